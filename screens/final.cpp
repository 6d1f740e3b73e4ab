/*
 * Draws the ending scene every frame (backdrop, a slope scrolling uphill, the carrying climber,
 * snow, a dim veil), then steps a stage machine in Final::etapa. The scene fades in with the
 * music, the two pictures fade in and stay up, then everything fades out and hands over to the
 * credits. quadroFinal must store the clock in tempoAtual before the step reads it. tela_final
 * drives entry, frame and exit through rodaTela while the screen is TELA_FINAL.
 */
#include "screens/final.h"

#include <algorithm>
#include <cmath>

#include "frame/acesso_dados.h"
#include "frame/musica.h"
#include "screens/quadro.h"

namespace {

// Keeps a veil opacity valid once the clock runs past its window: 270 becomes 255, -10 becomes 0.
int limitaAlfa(int a) { return std::clamp(a, 0, 255); }

void desenhaFiguras(const Final& f, bool translucidas) {
    BITMAP* buf = _G_bufferTela;
    // Centres the phrase on the 400x300 screen, so a 120x40 picture goes to (140, 130).
    const int fx = 200 - f.bmpFrase2->w / 2, fy = 150 - f.bmpFrase2->h / 2;
    if (translucidas) {
        draw_trans_sprite(buf, f.bmpFrase2, fx, fy);
        draw_trans_sprite(buf, f.bmpHomenagem, 225, 180);
    } else {
        draw_sprite(buf, f.bmpFrase2, fx, fy);
        draw_sprite(buf, f.bmpHomenagem, 225, 180);
    }
}

void desenhaCena(Final& f, unsigned long agora) {
    BITMAP* buf = _G_bufferTela;
    draw_sprite(buf, f.bmpFundo, 0, 0);

    // Up the slope, the other way from the menu and slower.
    Encosta& e = f.chao;
    // 22.6 pixels a second; at a frame time of 1/70 s that is about 0.32 pixels a frame.
    const double passo = 22.6 * RLG_dt;
    e.posxChao += passo;
    if (e.posxChao > e.bmpTexturaChao->w) e.posxChao = 0;
    // The ground moves only in x, while the snow texture moves along the slope's angle; each wraps
    // to 0 past its own texture's size.
    e.posxTexturaNeve += std::cos(e.angChao) * passo;
    e.posyTexturaNeve += std::sin(e.angChao) * passo;
    if (e.posxTexturaNeve > e.bmpTexturaNeve->w) e.posxTexturaNeve = 0;
    if (e.posyTexturaNeve > e.bmpTexturaNeve->h) e.posyTexturaNeve = 0;

    // The strip starts one snow-texture width back along the slope, so the
    // empty start it has while the texture scrolls right lies off the snow;
    // it is long enough to reach the slope's far end from there, however wide
    // that texture is.
    static const int pontosPoli[6] = {20, 305, 400, 230, 400, 300};
    const int w = e.bmpTexturaNeve->w;
    const int largura = static_cast<int>(e.distChao) + std::max(e.bmpTexturaChao->w, w);
    // For example, at angle 0 with a 64-wide snow texture the strip starts at (-44, 305).
    desenhaEncosta(buf, e, largura, pontosPoli, static_cast<int>(20 - std::cos(e.angChao) * w),
                   static_cast<int>(305 - std::sin(e.angChao) * w));

    avancaPasso(f.frameOlek, f.cronometroOlek, agora, 209);
    int hotx = 0, hoty = 0;
    // A new picture each frame, destroyed right after drawing; when it cannot be made, the climber
    // is skipped for that frame.
    if (BITMAP* bmpAtual = compoeOlekCarregando(f, f.frameOlek, &hotx, &hoty)) {
        draw_sprite_h_flip(buf, bmpAtual, 200 + hotx - FINAL_LARGURA_OLEK, 267 - hoty);
        destroy_bitmap(bmpAtual);
    }

    // The snow stays still for the first 120 ms of the fade-in, but it is drawn in every frame.
    if (f.etapa != 0 || agora - f.inicioFadeIn > 120) f.snow.atualiza();
    f.snow.desenha(buf);
    desenhaVeu(buf, f.fadeBmp, 100);
    if (f.etapa >= 2) desenhaFiguras(f, false);
}

void passoDaEtapa(Final& f) {
    BITMAP* buf = _G_bufferTela;
    const unsigned long t = f.tempoAtual;
    // The stage checks are sequential, so a stage that ends in one call lets the next stage run in
    // that same call.
    if (f.etapa == 0 && t < f.fimFadeIn) {
        const int a = limitaAlfa(opacidadeVeuSubindo(f.fimFadeIn, t, 3100));
        desenhaVeu(buf, f.fadeBmp, a);
        // The music volume is the complement of the veil, so a full veil leaves it silent.
        heroiMP3.ajustaVol(255 - a);
    }
    if (f.etapa == 0 && t >= f.fimFadeIn) {
        f.etapa = 1;
        f.fimFadeIn = t + 1800;
        heroiMP3.ajustaVol(254);
    }
    if (f.etapa == 1 && t < f.fimFadeIn) {
        const int a = limitaAlfa(opacidadeVeuSubindo(f.fimFadeIn, t, 1800));
        // The pictures' alpha is the complement of the stage's opacity; desenhaFiguras(true)
        // applies it through this blender.
        set_trans_blender(0, 0, 0, 255 - a);
        desenhaFiguras(f, true);
    }
    if (f.etapa == 1 && t >= f.fimFadeIn) {
        desenhaFiguras(f, false);
        f.etapa = 2;
        f.fimFadeIn = t + 42000;
    }
    // No latch: a key still held when the pictures are up ends them at once.
    // ENTER is no key here.
    if (f.etapa == 2 && (t >= f.fimFadeIn || teclaAcao(false, false) || key[KEY_ESC])) {
        f.inicioFadeOut = t;
        f.etapa = 3;
    }
    if (f.etapa == 3 && t < f.inicioFadeOut + 1800) {
        const int a = limitaAlfa(opacidadeVeuDescendo(f.inicioFadeOut, t, 1800));
        desenhaVeu(buf, f.fadeBmp, a);
        heroiMP3.ajustaVol(255 - a);
    }
    if (f.etapa == 3 && t >= f.inicioFadeOut + 1800) {
        f.etapa = 4;
        heroiMP3.ajustaVol(0);
    }
    if (f.etapa == 4) {
        // Stage 4 keeps itself, so any frame still run paints black until the screen changes.
        rectfill(buf, 0, 0, 400, 300, makecol(0, 0, 0));
        _G_telaAtual = TELA_CREDITOS;
    }
}

}  // namespace

// The caller owns the returned picture. The magenta fill is the library's mask colour in
// true-colour modes, so pixels neither layer covers stay transparent when drawn. hotx and hoty are
// written even when null is returned.
BITMAP* compoeOlekCarregando(const Final& f, unsigned quadro, int* hotx, int* hoty) {
    const DATAFILE* spritePerna = quadroAnimacao(DADOS_OLEK, OLEK_EQUILIBRIO_PERNAS, quadro);
    *hotx = propriedadeHot(spritePerna, 'X');
    *hoty = propriedadeHot(spritePerna, 'Y');
    BITMAP* bmpAtual = create_bitmap(FINAL_LARGURA_OLEK, FINAL_ALTURA_OLEK);
    if (!bmpAtual) return nullptr;
    clear_to_color(bmpAtual, makecol(255, 0, 255));
    draw_sprite(bmpAtual, static_cast<BITMAP*>(spritePerna->dat), 0, 0);
    draw_sprite(bmpAtual, f.bmpOlekCostasGaspor, 0, 0);
    return bmpAtual;
}

// The fade-in lasts 3100 ms from now, the same span the first stage uses. Only fadeBmp is made
// here; the other pictures come from the loaded archives.
void entraFinal(Final& f) {
    const unsigned long agora = RLG_elapsed_time;
    f.fadeBmp = create_bitmap(400, 300);
    if (f.fadeBmp) clear_to_color(f.fadeBmp, makecol(0, 0, 0));
    f.bmpFundo = bitmapDados(DADOS_CENARIO, CEN_FUNDO);
    f.bmpOlekCostasGaspor = quadroDados(DADOS_OLEK, OLEK_CARREGA, 0);
    f.bmpFrase2 = bitmapDados(DADOS_GUI, GUI_FRASE2);
    f.bmpHomenagem = bitmapDados(DADOS_GUI, GUI_HOMENAGEM);
    f.frameOlek = 0;
    f.cronometroOlek = agora;
    iniciaEncosta(f.chao, 380, -75);
    f.snow.inicia(90);
    f.inicioFadeIn = agora;
    f.fimFadeIn = agora + 3100;
    f.etapa = 0;
    heroiMP3.rebobinar();
    heroiMP3.tocar();
}

// The scene comes first so the stage's veil and pictures lie over it; tempoAtual is set here
// because passoDaEtapa reads the clock from it.
void quadroFinal(Final& f, unsigned long agora) {
    desenhaCena(f, agora);
    f.tempoAtual = agora;
    passoDaEtapa(f);
}

void saiFinal(Final& f) {
    heroiMP3.parar();
    clear_to_color(_G_bufferTela, makecol(0, 0, 0));
    destroy_bitmap(f.fadeBmp);
    f.fadeBmp = nullptr;
}

void tela_final(bool* fdjogo) {
    rodaTela<Final>(
        fdjogo, [](short tela) { return tela == TELA_FINAL; }, entraFinal,
        [fdjogo](Final& f) {
            poll_joystick();
            heroiMP3.atualiza();
            clear_bitmap(_G_bufferTela);
            clear_to_color(_G_bufferTela, makecol(0, 0, 0));
            quadroFinal(f, RLG_elapsed_time);
            if (_G_close_button_pressed) *fdjogo = true;
        },
        saiFinal);
}
