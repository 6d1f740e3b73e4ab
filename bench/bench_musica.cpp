// The music's share of a frame: one musicaMP3::atualiza at 60 frames a second
// (decoding 1/60 s of audio, reading a block from "streams.dat" when asked).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "frame/definicoes.h"
#include "frame/musica.h"
#include "platform/almp3.h"

namespace {

unsigned long g_relogio = 0;
unsigned long relogio() { return g_relogio; }

void BM_AtualizaMusicaPorQuadro(benchmark::State& estado) {
    if (chdir(VYRN_GAME_DIR) != 0) {
        estado.SkipWithError("no game folder");
        return;
    }
    almp3_set_clock(relogio);
    musicaMP3 m{};
    m.carregar(static_cast<int>(estado.range(0)));
    m.tocar();
    unsigned quadro = 0;
    for (auto _ : estado) {
        g_relogio += (quadro++ % 3 == 0) ? 16 : 17;  // 60 Hz on average
        m.atualiza();
    }
    m.parar();
    m.destruir();
    almp3_set_clock(nullptr);
}
BENCHMARK(BM_AtualizaMusicaPorQuadro)->Arg(MUSICA_AVALANCHE)->Arg(MUSICA_WIND)->Unit(benchmark::kMicrosecond);

}  // namespace
