/*
 * Fills, moves and draws the snowfall. Neve::inicia places up to 600 flakes at random on the 400
 * by 300 screen, giving each of the five kinds a one-in-five share. atualiza and desenha then pass
 * over those flakes each frame. A Floco drifts left at a gusty speed, falls at a steady one, and
 * wraps back in from the right and top.
 */
#include "terrain/neve.h"

#include "frame/acesso_dados.h"
#include "frame/auxiliar.h"
#include "terrain/erros.h"

namespace {

// Scenery picture of each flake kind (index by id_flocos).
const int figuraDoFloco[6] = {-1, CEN_FLOCO4, CEN_FLOCO5, CEN_FLOCO2, CEN_FLOCO3, CEN_FLOCO1};

}  // namespace

void Floco::inicia(short tip, double x, double y) {
    if (tip < FLOCO_PEQ_1 || tip > FLOCO_GND) relataErroValorFatal(tip, ": Floco::inicia() Erro ", ERRO_FLOCO_INVALIDO);
    tipo = static_cast<char>(tip);
    posx = x;
    posy = y;
    velx = -23.0;
    vely = 84.0;
}

void Floco::atualiza() {
    // A new gust every frame: between one and three times the drift.
    const double u = aleatorioUnif();
    // For example, u = 0.5 and a 16 ms step move the flake 2 x -23 x 0.016, about 0.74 px left.
    posx += (1 + 2 * u) * velx * RLG_dt;
    posy += vely * RLG_dt;
    if (posx < 0) posx += 400;
    if (posy > 300) posy -= 300;
}

void Floco::desenha(BITMAP* contexto) {
    if (tipo < FLOCO_PEQ_1 || tipo > FLOCO_GND) return;
    draw_sprite(contexto, bitmapDados(DADOS_CENARIO, figuraDoFloco[static_cast<int>(tipo)]), static_cast<int>(posx),
                static_cast<int>(posy));
}

void Neve::inicia(int quantFlocos) {
    // An out-of-range count is reported without stopping, and the flakes already falling stay.
    if (quantFlocos > NEVE_MAX_FLOCOS || quantFlocos < 0) {
        relataErro("Neve::inicia() Erro ", ERRO_MUITOS_FLOCOS);
        return;
    }
    quantidade_flocos = static_cast<short>(quantFlocos);
    for (int i = 0; i < quantFlocos; ++i) {
        // Each flake takes eight draws and uses three; the rest still advance the shared sequence,
        // so removing them changes every value drawn afterwards.
        aleatorioUnif();
        aleatorioUnif();
        const double x = 400 * aleatorioUnif();
        aleatorioUnif();
        aleatorioUnif();
        const double y = 300 * aleatorioUnif();
        aleatorioUnif();
        aleatorioUnif();
        const double escolhedor = aleatorioUnif();
        short tipo;
        // Steps of 0.2 pick the kind; for example, 0.55 gives FLOCO_MED_1.
        if (escolhedor < 0.2)
            tipo = FLOCO_PEQ_1;
        else if (escolhedor < 0.4)
            tipo = FLOCO_PEQ_2;
        else if (escolhedor < 0.6)
            tipo = FLOCO_MED_1;
        else if (escolhedor < 0.8)
            tipo = FLOCO_MED_2;
        else
            tipo = FLOCO_GND;
        floco[i].inicia(tipo, x, y);
    }
}

void Neve::atualiza() {
    for (short i = 0; i < quantidade_flocos; ++i) floco[i].atualiza();
}

void Neve::desenha(BITMAP* contexto) {
    for (short i = 0; i < quantidade_flocos; ++i) floco[i].desenha(contexto);
}
