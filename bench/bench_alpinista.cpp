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

DATAFILE* recursos() {
    static DATAFILE* dados = load_datafile(VYRN_GAME_DIR "/resources.dat");
    _G_dados = dados;
    return dados;
}

// Frames of play in block 51 of a map holding it, the input chosen per frame
// by `tecla` (which key to hold); `esperado` is the state he should keep.
template <typename Escolha>
void quadros(benchmark::State& state, double x, double y, short estado, char esperado, Escolha tecla) {
    if (!recursos()) {
        state.SkipWithError("resources.dat has not been generated");
        return;
    }
    Fase fase;
    fase.gera(0.5, 0.1, 0.1);
    Protagonista olek(x, y, estado, &fase, BLOCO_D1_9, nullptr);
    BITMAP* tela = create_bitmap(400, 300);
    RLG_elapsed_time = 100000;
    RLG_dt = 0.01;
    auto quadro = [&]() {
        const int k = tecla(olek);
        for (int t : {KEY_RIGHT, KEY_LEFT, KEY_UP, KEY_DOWN}) key[t] = t == k;
        RLG_elapsed_time += 10;
        olek.atualizaMotor();
        olek.desenha(tela);
    };
    // A few frames attach him to his line and set him going.
    for (int i = 0; i < 5; ++i) quadro();
    for (auto _ : state) {
        quadro();
        benchmark::DoNotOptimize(tela->line[0]);
    }
    for (int t : {KEY_RIGHT, KEY_LEFT, KEY_UP, KEY_DOWN}) key[t] = 0;
    if (olek.estado != esperado) state.SkipWithError("he left his line");
    destroy_bitmap(tela);
}

// To and fro along the lower floor.
void BM_QuadroDoAlpinistaAndando(benchmark::State& state) {
    int sentido = KEY_RIGHT;
    quadros(state, 240, 273, ESTADO_PISO, ESTADO_PISOMOV, [&sentido](const Protagonista& p) {
        if (p.posx > 330) sentido = KEY_LEFT;
        if (p.posx < 230) sentido = KEY_RIGHT;
        return sentido;
    });
}
BENCHMARK(BM_QuadroDoAlpinistaAndando)->Unit(benchmark::kMicrosecond);

// Up and down a stretch of the right rock face.
void BM_QuadroDoAlpinistaNaParede(benchmark::State& state) {
    int sentido = KEY_UP;
    quadros(state, 350, 190, ESTADO_PAREDE, ESTADO_PAREDEMOV, [&sentido](const Protagonista& p) {
        if (p.posy < 160) sentido = KEY_DOWN;
        if (p.posy > 200) sentido = KEY_UP;
        return sentido;
    });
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
    Protagonista olek(60, 20, ESTADO_CAINDO, &fase, BLOCO_D1_9, nullptr);  // clear air down to y 229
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
