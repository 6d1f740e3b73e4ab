/*
 * Builds and draws the snowy slope and steps the climbers' walk. iniciaEncosta sets the textures
 * and geometry once, and desenhaEncosta draws every frame from that state and the scroll the
 * caller moves. avancaPasso and quadroAnimacao pick the walk frame.
 */
#include "screens/menu_cenario.h"

#include <algorithm>
#include <cmath>

#include "frame/acesso_dados.h"
#include "frame/auxiliar.h"
#include "frame/sprites.h"

void iniciaEncosta(Encosta& e, double dx, double dy) {
    e.bmpTexturaChao = bitmapDados(DADOS_CENARIO, CEN_CHAO);
    e.bmpTexturaNeve = bitmapDados(DADOS_CENARIO, CEN_TEXTURA_NEVE);
    // For a run of 350 and a rise of -110, the angle is about -0.30 rad and the length about 366.9
    // px.
    e.angChao = std::atan2(dy, dx);
    e.distChao = std::sqrt(dx * dx + dy * dy);
    e.hotyChao = static_cast<int>(0.17 * e.bmpTexturaChao->h);
    e.posxChao = 0.0;
    e.posxTexturaNeve = e.bmpTexturaNeve->w;
    e.posyTexturaNeve = e.bmpTexturaNeve->h;
}

void desenhaEncosta(BITMAP* alvo, const Encosta& e, int largura, const int pontos[6], int px, int py) {
    const int w = e.bmpTexturaChao->w;
    // Rebuilt every frame and cleared to magenta, so the parts the tiles don't reach stay
    // see-through when the strip is pivoted.
    BITMAP* trechoChao = create_bitmap(largura, e.bmpTexturaChao->h);
    if (trechoChao) {
        clear_to_color(trechoChao, makecol(255, 0, 255));
        // Two tiles more than fit, to cover the left shift of up to one width that posxChao gives.
        const int quant = std::max(static_cast<int>(e.distChao / w), largura / w);
        for (int i = 0; i < quant + 2; ++i) blit(e.bmpTexturaChao, trechoChao, 0, 0, i * w + static_cast<int>(e.posxChao), 0, w, e.bmpTexturaChao->h);
    }

    drawing_mode(DRAW_MODE_COPY_PATTERN, e.bmpTexturaNeve, static_cast<int>(e.posxTexturaNeve),
                 static_cast<int>(e.posyTexturaNeve));
    polygon(alvo, 3, pontos, makecol(255, 0, 255));
    solid_mode();

    if (trechoChao) {
        pivotaSprite(alvo, trechoChao, px, py, 0, e.hotyChao, ftofix(radtoallegang(-e.angChao)));
        destroy_bitmap(trechoChao);
    }
}

void avancaPasso(unsigned& quadro, unsigned long& cronometro, unsigned long agora, unsigned long tempo) {
    if (agora - cronometro > tempo) {
        ++quadro;
        cronometro = agora;
    }
    if (quadro >= 8) quadro = 0;
}

const DATAFILE* quadroAnimacao(int entrada, int item, unsigned quadro) {
    return &static_cast<const DATAFILE*>(itensDados(entrada)[item].dat)[quadro];
}
