// The game screen: one frame of play (the whole frame function: stages,
// motors, dialogue and drawing) in the busiest laid-out block and in block 1
// with the companion and a balloon, and one entry of the screen, which loads
// its two bitmap fonts from "resources.dat". BM_Blit400x300 of the terrain
// benchmarks is the 400x300 blit beside them in the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <allegro.h>

#include <string>

#include "climbers/coadjuvante.h"
#include "climbers/protagonista.h"
#include "frame/definicoes.h"
#include "frame/musica.h"
#include "level/fase.h"
#include "platform/almp3.h"
#include "screens/jogo.h"

namespace {

unsigned long relogioDoJogo() { return RLG_elapsed_time; }

// The game folder as the working directory, the archives and musics loaded,
// a back buffer, and a map holding every laid-out block.
void preparaUmaVez() {
    static bool pronto = false;
    if (pronto) return;
    if (chdir(VYRN_GAME_DIR) != 0) return;
    _G_dados = load_datafile("resources.dat");
    almp3_set_clock(relogioDoJogo);
    avalancheMP3.carregar(MUSICA_AVALANCHE);
    windMP3.carregar(MUSICA_WIND);
    deathMP3.carregar(MUSICA_DEATH);
    heroiMP3.carregar(MUSICA_HEROI);
    _G_bufferTela = create_bitmap(400, 300);
    _G_unicaFase.gera(0.1, 0.1, 0.1);
    pronto = true;
}

// The laid-out block of the map with the most lines and polygons.
short blocoMaisCheio() {
    short melhor = BLOCO_I_1;
    int mais = -1;
    Catalogo c;
    for (int x = 0; x < _G_unicaFase.dimHori(); ++x)
        for (int y = 0; y < _G_unicaFase.dimVert(); ++y) {
            const short b = _G_unicaFase.blocoEm(x, y);
            if (b == BLOCO_NULO) continue;
            c.carregaBloco(b, &_G_unicaFase, true);
            const int n = c.depoisUltima + c.depoisUltimoPoligono;
            if (n > mais) {
                mais = n;
                melhor = b;
            }
        }
    return melhor;
}

void poeNoBloco(Jogo& j, short bloco, double x, double y) {
    Protagonista& olek = *j.Olek;
    olek.bloco_x = static_cast<short>(_G_unicaFase.encontra(bloco, true));
    olek.bloco_y = static_cast<short>(_G_unicaFase.encontra(bloco, false));
    olek.catalogo->carregaBloco(bloco, &_G_unicaFase, true);
    olek.linhaGuia = nullptr;
    olek.posx = x;
    olek.posy = y;
    olek.estado = ESTADO_CAINDO;
}

void abreBalao(Jogo& j) {
    j.etapaIntroTuto = IET_TEXTO1;
    j.mostrarBalao = true;
    j.esperandoAcaoTexto = true;
    j.pausaEngineProtag = true;
}

// A visit in play from the given place; then frames, one per iteration, at
// a 14 ms step. When the visit leaves play (a fall, a death) it is put back,
// outside the timing.
void umQuadro(benchmark::State& state, bool noPrimeiroBloco) {
    preparaUmaVez();
    const short bloco = noPrimeiroBloco ? static_cast<short>(BLOCO_I_1) : blocoMaisCheio();
    const short emJogo = noPrimeiroBloco ? ET_ESPERA1 : ET_ESPERA2;
    _G_checkpointParaFase = noPrimeiroBloco ? 0 : CHECKPOINT_FACIL1;
    _G_telaAtual = TELA_JOGO;
    RLG_elapsed_time = 100000;
    Jogo j;
    entraJogo(j);
    bool fim = false;
    auto recoloca = [&] {
        j.etapa = emJogo;
        j.pausaEngineProtag = false;
        j.Olek->morreu = false;
        j.Olek->emEspinhos = false;
        _G_contagemRegressivaFase = 1501;
        _G_telaAtual = TELA_JOGO;
        if (noPrimeiroBloco) {
            abreBalao(j);
        } else {
            poeNoBloco(j, bloco, 200, 20);
        }
    };
    recoloca();
    for (auto _ : state) {
        RLG_elapsed_time = RLG_elapsed_time + 14;
        quadroJogo(j, &fim);
        benchmark::ClobberMemory();
        if (j.etapa != emJogo || j.Olek->blocoAtual() != bloco) {
            state.PauseTiming();
            recoloca();
            state.ResumeTiming();
        }
    }
    state.SetLabel("block " + std::to_string(bloco));
    saiJogo(j);
}

void BM_QuadroDeJogoBlocoMaisCheio(benchmark::State& state) { umQuadro(state, false); }
BENCHMARK(BM_QuadroDeJogoBlocoMaisCheio)->Unit(benchmark::kMicrosecond);

void BM_QuadroDeJogoBloco1ComBalao(benchmark::State& state) { umQuadro(state, true); }
BENCHMARK(BM_QuadroDeJogoBloco1ComBalao)->Unit(benchmark::kMicrosecond);

// One entry: musics restarted, both fonts loaded by name, pictures taken,
// veils made, both climbers built with their catalogues, the restore. The
// exit is outside the timing.
void BM_EntradaDoJogo(benchmark::State& state) {
    preparaUmaVez();
    _G_checkpointParaFase = 0;
    for (auto _ : state) {
        Jogo j;
        entraJogo(j);
        benchmark::DoNotOptimize(o2font);
        state.PauseTiming();
        saiJogo(j);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EntradaDoJogo)->Unit(benchmark::kMicrosecond);

}  // namespace
