// The catalogue's blood stain and the debris of a broken false wall.
#include "frame/acesso_dados.h"
#include "frame/auxiliar.h"
#include "terrain/catalogo.h"

void Catalogo::desenhaManchaSangue(BITMAP* contexto) {
    if (mancha.posx == NADA_A_DIREITA && mancha.posy == NADA_ABAIXO) return;
    int item;
    if (mancha.tipo == 1)
        item = CEN_MANCHA1;
    else if (mancha.tipo == 2 || mancha.tipo == 3)
        item = CEN_MANCHA2;
    else
        return;
    draw_sprite(contexto, bitmapDados(DADOS_CENARIO, item), mancha.posx, mancha.posy);
}

void Catalogo::desenhaDetritos(BITMAP* contexto, double posx) {
    // Offsets of the six pieces from the wall's x and the debris height, one
    // layout per false wall; the first wall has no sixth piece.
    struct Peca {
        int x, y;
    };
    static const Peca parede144[5] = {{8, 3}, {22, 20}, {4, 51}, {0, 29}, {23, 42}};
    static const Peca parede159[6] = {{4, 0}, {57, 1}, {49, 29}, {6, 47}, {30, 60}, {21, 16}};
    static const int amplitude[6] = {5, 5, 4, 3, 2, 4};

    const Peca* pecas;
    int quantPecas;
    if (posx == 144.0) {
        pecas = parede144;
        quantPecas = 5;
    } else if (posx == 159.0) {
        pecas = parede159;
        quantPecas = 6;
    } else {
        return;  // no false wall stands anywhere else
    }

    if (posyDetritos >= NADA_ABAIXO) return;
    velyDetritos += 380 * RLG_dt;
    posyDetritos += velyDetritos * RLG_dt;

    int jitter[6];
    for (int i = 0; i < 6; ++i) jitter[i] = static_cast<int>(amplitude[i] * aleatorioUnif());

    // Hidden in one frame whenever more than 29 ms have passed since the last
    // hidden one: they flicker as they fall.
    if (static_cast<unsigned int>(RLG_elapsed_time) - cronoDetritos > 29u) {
        cronoDetritos = static_cast<unsigned int>(RLG_elapsed_time);
        return;
    }

    const int X = static_cast<int>(posx);
    const int Y = static_cast<int>(posyDetritos);
    for (int i = 0; i < quantPecas; ++i)
        draw_sprite(contexto, bitmapDados(DADOS_CENARIO, CEN_DETRITO1 + i), X + pecas[i].x, Y + pecas[i].y + jitter[i]);
}
