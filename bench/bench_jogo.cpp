// The game screen: one frame of play (the whole frame function: stages,
// motors, dialogue and drawing) in the busiest block of the table (the most
// points built; also every block in turn) and in block 1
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
#include "level/blocos.h"
#include "level/fase.h"
#include "level/regrasblocos.h"
#include "platform/almp3.h"
#include "screens/jogo.h"

namespace {

unsigned long relogioDoJogo() { return RLG_elapsed_time; }

// The game folder as the working directory, the archives and musics loaded,
// a back buffer.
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
    pronto = true;
}

// What a block's busiest load holds: the entries and points built under the
// state of its conditions that builds the most points.
struct Carga {
    int entradas = 0;
    int pontos = 0;
};
Carga cargaDoBloco(short b) {
    Carga maior;
    const LinhaTabelaBlocos* linha = linhaDoBloco(b);
    if (!linha) return maior;
    for (const EstadoCondicoes& estado : combinacoesDaLinha(*linha)) {
        Carga c;
        for (const EntradaLinha* e : entradasConstruidas(*linha, estado)) {
            ++c.entradas;
            c.pontos += static_cast<int>(e->pontos.size());
        }
        if (c.pontos > maior.pontos) maior = c;
    }
    return maior;
}

// The row with content (of all the table, laid out or not) that builds the
// most points; ties go to more entries.
short blocoMaisCheio() {
    short melhor = BLOCO_I_1;
    Carga mais;
    for (short b = 0; b < QUANT_BLOCOS; ++b) {
        const Carga c = cargaDoBloco(b);
        if (c.pontos > mais.pontos || (c.pontos == mais.pontos && c.entradas > mais.entradas)) {
            mais = c;
            melhor = b;
        }
    }
    return melhor;
}

// A map that holds the block: the draws of the parts tried in turn.
void mapaCom(short bloco) {
    for (double f : {0.1, 0.5, 0.9})
        for (double m : {0.1, 0.5, 0.9})
            for (double d : {0.1, 0.5, 0.9}) {
                _G_unicaFase.gera(f, m, d);
                if (_G_unicaFase.blocoEm(_G_unicaFase.encontra(bloco, true), _G_unicaFase.encontra(bloco, false)) ==
                    bloco)
                    return;
            }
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
void umQuadro(benchmark::State& state, bool noPrimeiroBloco, short bloco) {
    preparaUmaVez();
    mapaCom(bloco);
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
        _G_contagemRegressivaFase = CONTAGEM_INICIAL;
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
    const Carga c = cargaDoBloco(bloco);
    state.SetLabel("block " + std::to_string(bloco) + ": " + std::to_string(c.entradas) + " entries, " +
                   std::to_string(c.pontos) + " points");
    saiJogo(j);
}

void BM_QuadroDeJogoBlocoMaisCheio(benchmark::State& state) { umQuadro(state, false, blocoMaisCheio()); }
BENCHMARK(BM_QuadroDeJogoBlocoMaisCheio)->Unit(benchmark::kMicrosecond);

// Every row with content in turn (ids 1 to 73; the empty ones are skipped),
// to find the block whose frame really costs most:
//   benchmarks --benchmark_filter=PorBloco
void BM_QuadroDeJogoPorBloco(benchmark::State& state) {
    const short bloco = static_cast<short>(state.range(0));
    if (cargaDoBloco(bloco).entradas == 0) {
        state.SkipWithError("no content");
        for (auto _ : state) {
        }
        return;
    }
    umQuadro(state, false, bloco);
}
BENCHMARK(BM_QuadroDeJogoPorBloco)->DenseRange(1, QUANT_BLOCOS - 1)->MinTime(0.05)->Unit(benchmark::kMicrosecond);

void BM_QuadroDeJogoBloco1ComBalao(benchmark::State& state) { umQuadro(state, true, BLOCO_I_1); }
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
