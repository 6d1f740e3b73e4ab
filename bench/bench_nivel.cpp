// The level map and the block builder: one gera, and one load of the
// largest row laid out so far (block 51 with its false wall standing:
// 13 lines, 3 polygons, 116 points).
#include <benchmark/benchmark.h>

#include "frame/definicoes.h"
#include "level/fase.h"
#include "terrain/catalogo.h"

static void BM_FaseGera(benchmark::State& estado) {
    Fase f;
    double d = 0.0;
    for (auto _ : estado) {
        // Walk through the twelve maps.
        d += 0.0833;
        if (d > 1.0) d -= 1.0;
        f.gera(d, 1.0 - d, d * d);
        benchmark::DoNotOptimize(f.malha);
    }
}
BENCHMARK(BM_FaseGera);

// With its own three draws (36 generator steps each at the worst clock).
static void BM_FaseGeraSorteada(benchmark::State& estado) {
    Fase f;
    RLG_elapsed_time = 36;
    for (auto _ : estado) {
        f.gera();
        benchmark::DoNotOptimize(f.malha);
    }
    RLG_elapsed_time = 0;
}
BENCHMARK(BM_FaseGeraSorteada);

static void BM_CarregaBlocoMaior(benchmark::State& estado) {
    Fase f;
    f.temParedeFalsa = true;
    Catalogo cat;
    for (auto _ : estado) {
        cat.carregaBloco(BLOCO_D1_9, &f, true);
        benchmark::DoNotOptimize(cat.depoisUltima);
    }
}
BENCHMARK(BM_CarregaBlocoMaior);
