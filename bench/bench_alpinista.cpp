// One frame of the player's climber (atualizaMotor + desenha: his collision
// tests, the gauge and the effects) in the busiest laid-out block, 51, walking
// to and fro along its lower floor or holding its right wall. Compare with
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

}  // namespace
