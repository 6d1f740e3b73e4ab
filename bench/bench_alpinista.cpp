// One frame of the player's climber (atualizaMotor + desenha: his collision
// tests, the gauge and the effects) in the busiest laid-out block, 51, walking
// to and fro along its lower floor, holding its right wall, or falling through
// it facing left (the mirrored trail); and balancing on the beam of block 2,
// the busiest block with one (the composite of legs and torso). Compare with
// BM_Blit400x300 of the same run.
#include <benchmark/benchmark.h>

#include <allegro.h>

#include "climbers/protagonista.h"
#include "frame/definicoes.h"
#include "level/fase.h"

namespace {

// A few frames to attach him to his line and set him going.
void aquece(Protagonista& olek, BITMAP* tela, int tecla) {
    for (int i = 0; i < 5; ++i) {
        key[tecla] = 1;
        RLG_elapsed_time += 10;
        olek.atualizaMotor();
        olek.desenha(tela);
    }
}

DATAFILE* recursos() {
    static DATAFILE* dados = load_datafile(VYRN_GAME_DIR "/resources.dat");
    _G_dados = dados;
    return dados;
}

void BM_QuadroDoAlpinistaAndando(benchmark::State& state) {
    if (!recursos()) {
        state.SkipWithError("resources.dat has not been generated");
        return;
    }
    Fase fase;
    fase.gera(0.5, 0.1, 0.1);  // holds block 51
    Protagonista olek(240, 273, ESTADO_PISO, &fase, BLOCO_D1_9, nullptr);
    BITMAP* tela = create_bitmap(400, 300);
    RLG_elapsed_time = 100000;
    RLG_dt = 0.01;
    int sentido = KEY_RIGHT;
    aquece(olek, tela, sentido);
    for (auto _ : state) {
        // Turn at each end of the stretch.
        if (olek.posx > 330) sentido = KEY_LEFT;
        if (olek.posx < 230) sentido = KEY_RIGHT;
        key[KEY_RIGHT] = sentido == KEY_RIGHT;
        key[KEY_LEFT] = sentido == KEY_LEFT;
        RLG_elapsed_time += 10;
        olek.atualizaMotor();
        olek.desenha(tela);
        benchmark::DoNotOptimize(tela->line[0]);
    }
    key[KEY_RIGHT] = key[KEY_LEFT] = 0;
    if (olek.estado != ESTADO_PISOMOV) state.SkipWithError("he left the floor");
    destroy_bitmap(tela);
}
BENCHMARK(BM_QuadroDoAlpinistaAndando)->Unit(benchmark::kMicrosecond);

void BM_QuadroDoAlpinistaNaParede(benchmark::State& state) {
    if (!recursos()) {
        state.SkipWithError("resources.dat has not been generated");
        return;
    }
    Fase fase;
    fase.gera(0.5, 0.1, 0.1);
    // On the block's right rock face, climbing up and down a stretch of it.
    Protagonista olek(350, 190, ESTADO_PAREDE, &fase, BLOCO_D1_9, nullptr);
    BITMAP* tela = create_bitmap(400, 300);
    RLG_elapsed_time = 100000;
    RLG_dt = 0.01;
    int sentido = KEY_UP;
    aquece(olek, tela, sentido);
    for (auto _ : state) {
        if (olek.posy < 160) sentido = KEY_DOWN;
        if (olek.posy > 200) sentido = KEY_UP;
        key[KEY_UP] = sentido == KEY_UP;
        key[KEY_DOWN] = sentido == KEY_DOWN;
        RLG_elapsed_time += 10;
        olek.atualizaMotor();
        olek.desenha(tela);
        benchmark::DoNotOptimize(tela->line[0]);
    }
    key[KEY_UP] = key[KEY_DOWN] = 0;
    if (olek.estado != ESTADO_PAREDEMOV) state.SkipWithError("he left the wall");
    destroy_bitmap(tela);
}
BENCHMARK(BM_QuadroDoAlpinistaNaParede)->Unit(benchmark::kMicrosecond);

// Falling from the top of the block, facing left: the trail is a mirrored
// copy made each frame. Put back at the top before he lands.
void BM_QuadroDoAlpinistaCaindo(benchmark::State& state) {
    if (!recursos()) {
        state.SkipWithError("resources.dat has not been generated");
        return;
    }
    Fase fase;
    fase.gera(0.5, 0.1, 0.1);
    Protagonista olek(200, 20, ESTADO_CAINDO, &fase, BLOCO_D1_9, nullptr);
    olek.direcao = -1;
    BITMAP* tela = create_bitmap(400, 300);
    RLG_elapsed_time = 100000;
    RLG_dt = 0.01;
    int quadros = 0, caindo = 0;
    for (auto _ : state) {
        if (olek.posy > 120) {
            olek.posy = olek.posyAnt = 20;
            olek.vely = 0;
        }
        RLG_elapsed_time += 10;
        olek.atualizaMotor();
        olek.desenha(tela);
        benchmark::DoNotOptimize(tela->line[0]);
        ++quadros;
        caindo += olek.estado == ESTADO_CAINDO;
    }
    if (caindo != quadros) state.SkipWithError("he stopped falling");
    destroy_bitmap(tela);
}
BENCHMARK(BM_QuadroDoAlpinistaCaindo)->Unit(benchmark::kMicrosecond);

// Standing on a beam: the meter and the legs-and-torso composite each frame.
void BM_QuadroDoAlpinistaEquilibrio(benchmark::State& state) {
    if (!recursos()) {
        state.SkipWithError("resources.dat has not been generated");
        return;
    }
    Fase fase;
    fase.gera(0.5, 0.1, 0.1);
    Protagonista olek(221, 204, ESTADO_EQUILIBRIO, &fase, BLOCO_I_2, nullptr);
    BITMAP* tela = create_bitmap(400, 300);
    RLG_elapsed_time = 100000;
    RLG_dt = 0.01;
    int quadros = 0, naTrave = 0;
    for (auto _ : state) {
        // Held in the middle of the curve, so the noise never throws him off.
        olek.equilibrio_posx = 0;
        RLG_elapsed_time += 10;
        olek.atualizaMotor();
        olek.desenha(tela);
        benchmark::DoNotOptimize(tela->line[0]);
        ++quadros;
        naTrave += olek.estado == ESTADO_EQUILIBRIO;
    }
    if (naTrave != quadros) state.SkipWithError("he left the beam");
    destroy_bitmap(tela);
}
BENCHMARK(BM_QuadroDoAlpinistaEquilibrio)->Unit(benchmark::kMicrosecond);

}  // namespace
