// The game screen: one frame of play (the whole frame function: stages,
// motors, dialogue and drawing) in the costliest block of the table (every
// block with content under every state of its conditions measured in turn,
// the dearest kept), in each block and state in turn, and in block 1 with
// the companion and a balloon; and one entry of the screen, warm and the
// first of a fresh process. BM_Blit400x300 of the terrain benchmarks is the
// 400x300 blit beside them in the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <allegro.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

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
                short coluna, linha;
                if (_G_unicaFase.celulaDe(bloco, coluna, linha)) return;
            }
}

// The map's flags as a state of a block's conditions gives them: an item not
// yet used lies where it is found.
void poeEstado(const EstadoCondicoes& e) {
    Fase& f = _G_unicaFase;
    f.temParedeFalsa = e.temParedeFalsa;
    f.chaveUsada = e.chaveUsada;
    f.chaveDisponivel = !e.chaveUsada;
    f.escada1Usada = e.escada1Usada;
    f.escada1Disponivel = !e.escada1Usada;
    f.escada2Usada = e.escada2Usada;
    f.escada2Disponivel = !e.escada2Usada;
}

void poeNoBloco(Jogo& j, short bloco, double x, double y, const EstadoCondicoes& estado) {
    Protagonista& olek = *j.Olek;
    poeEstado(estado);
    short coluna, linha;
    if (_G_unicaFase.celulaDe(bloco, coluna, linha)) _G_unicaFase.temGelo[coluna][linha] = estado.carregaGelo;
    olek.poeNoBloco(bloco, x, y);
    olek.estado = ESTADO_CAINDO;
}

void abreBalao(Jogo& j) {
    j.etapaIntroTuto = IET_TEXTO1;
    j.mostrarBalao = true;
    j.esperandoAcaoTexto = true;
    j.pausaEngineProtag = true;
}

// The states of a block's conditions (one for a block without conditional
// entries).
std::vector<EstadoCondicoes> estadosDoBloco(short b) {
    const LinhaTabelaBlocos* linha = linhaDoBloco(b);
    if (!linha || linha->entradas.empty()) return {};
    return combinacoesDaLinha(*linha);
}

const EstadoCondicoes ESTADO_INICIAL{true, true, false, false, false};

// A visit in play in the given block and state, its frames 14 ms apart.
// When it leaves play (a fall, a death, another block) the caller puts it
// back with reentra, outside its timing.
struct VisitaEmJogo {
    Jogo j;
    bool fim = false;
    bool noPrimeiroBloco;
    short bloco;
    EstadoCondicoes estado;
    short emJogo;

    VisitaEmJogo(bool primeiro, short b, const EstadoCondicoes& e)
        : noPrimeiroBloco(primeiro), bloco(b), estado(e), emJogo(primeiro ? ET_ESPERA1 : ET_ESPERA2) {
        preparaUmaVez();
        mapaCom(bloco);
        _G_checkpointParaFase = noPrimeiroBloco ? 0 : CHECKPOINT_FACIL1;
        _G_telaAtual = TELA_JOGO;
        RLG_elapsed_time = 100000;
        entraJogo(j);
        reentra();
    }
    ~VisitaEmJogo() { saiJogo(j); }

    void recoloca() {
        j.etapa = emJogo;
        j.pausaEngineProtag = false;
        j.Olek->morreu = false;
        j.Olek->emEspinhos = false;
        _G_contagemRegressivaFase = CONTAGEM_INICIAL;
        _G_telaAtual = TELA_JOGO;
        if (noPrimeiroBloco) {
            abreBalao(j);
        } else {
            poeNoBloco(j, bloco, 200, 20, estado);
        }
    }
    // Put back, with the first frame after it run: the frame that enters a
    // block pays for drawing its still terrain, not one of the frames in it.
    void reentra() {
        recoloca();
        quadro();
    }
    bool foraDeJogo() const { return j.etapa != emJogo || j.Olek->blocoAtual() != bloco; }
    void quadro() {
        RLG_elapsed_time = RLG_elapsed_time + 14;
        quadroJogo(j, &fim);
    }
};

void umQuadro(benchmark::State& state, bool noPrimeiroBloco, short bloco,
              const EstadoCondicoes& estadoBloco = ESTADO_INICIAL) {
    VisitaEmJogo v(noPrimeiroBloco, bloco, estadoBloco);
    for (auto _ : state) {
        v.quadro();
        benchmark::ClobberMemory();
        if (v.foraDeJogo()) {
            state.PauseTiming();
            v.reentra();
            state.ResumeTiming();
        }
    }
    const Carga c = cargaDoBloco(bloco);
    state.SetLabel("block " + std::to_string(bloco) + " (" + descreveEstado(estadoBloco) + "): " +
                   std::to_string(c.entradas) + " entries, " + std::to_string(c.pontos) + " points");
}

// The costliest frame of play, found by measuring: every block with content
// under every state of its conditions, each over a few rounds of frames, the
// cheapest round of each kept (the least disturbed by the rest of the
// machine), and the dearest of those chosen. Measured once per process.
struct BlocoEEstado {
    short bloco = BLOCO_I_1;
    EstadoCondicoes estado = ESTADO_INICIAL;
    double usPorQuadro = 0;
};
BlocoEEstado blocoMaisCaro() {
    static bool medido = false;
    static BlocoEEstado maisCaro;
    if (medido) return maisCaro;
    const int RODADAS = 5, QUADROS = 40;
    std::vector<BlocoEEstado> medidas;
    for (short b = 1; b < QUANT_BLOCOS; ++b) {
        for (const EstadoCondicoes& e : estadosDoBloco(b)) {
            VisitaEmJogo v(false, b, e);
            for (int i = 0; i < 5; ++i) v.quadro();  // the caches settle
            v.reentra();
            double melhor = 1e30;
            for (int r = 0; r < RODADAS; ++r) {
                double total = 0;
                for (int i = 0; i < QUADROS; ++i) {
                    const auto t0 = std::chrono::steady_clock::now();
                    v.quadro();
                    total += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
                    if (v.foraDeJogo()) v.reentra();
                }
                melhor = std::min(melhor, total / QUADROS);
            }
            medidas.push_back({b, e, melhor});
        }
    }
    std::sort(medidas.begin(), medidas.end(),
              [](const BlocoEEstado& a, const BlocoEEstado& b) { return a.usPorQuadro > b.usPorQuadro; });
    std::fprintf(stderr, "dearest frames of play (us, cheapest of %d rounds of %d frames):\n", RODADAS, QUADROS);
    for (size_t i = 0; i < medidas.size() && i < 8; ++i)
        std::fprintf(stderr, "  block %2d (%s): %.1f\n", medidas[i].bloco, descreveEstado(medidas[i].estado).c_str(),
                     medidas[i].usPorQuadro);
    if (!medidas.empty()) maisCaro = medidas.front();
    medido = true;
    return maisCaro;
}

void BM_QuadroDeJogoBlocoMaisCaro(benchmark::State& state) {
    const BlocoEEstado m = blocoMaisCaro();
    umQuadro(state, false, m.bloco, m.estado);
}
BENCHMARK(BM_QuadroDeJogoBlocoMaisCaro)->Unit(benchmark::kMicrosecond);

// The row that builds the most points: not the dearest, but kept to compare.
void BM_QuadroDeJogoBlocoMaisCheio(benchmark::State& state) { umQuadro(state, false, blocoMaisCheio()); }
BENCHMARK(BM_QuadroDeJogoBlocoMaisCheio)->Unit(benchmark::kMicrosecond);

// Every row with content (ids 1 to 73) under each state of its conditions
// (the second argument numbers the states as combinacoesDaLinha gives them;
// pairs without content or past the row's states are skipped):
//   benchmarks --benchmark_filter=PorBloco
void BM_QuadroDeJogoPorBloco(benchmark::State& state) {
    const short bloco = static_cast<short>(state.range(0));
    const std::vector<EstadoCondicoes> estados = estadosDoBloco(bloco);
    const size_t n = static_cast<size_t>(state.range(1));
    if (n >= estados.size()) {
        state.SkipWithError(estados.empty() ? "no content" : "no such state");
        for (auto _ : state) {
        }
        return;
    }
    umQuadro(state, false, bloco, estados[n]);
}
BENCHMARK(BM_QuadroDeJogoPorBloco)
    ->ArgsProduct({benchmark::CreateDenseRange(1, QUANT_BLOCOS - 1, 1), benchmark::CreateDenseRange(0, 3, 1)})
    ->MinTime(0.05)
    ->Unit(benchmark::kMicrosecond);

void BM_QuadroDeJogoBloco1ComBalao(benchmark::State& state) { umQuadro(state, true, BLOCO_I_1); }
BENCHMARK(BM_QuadroDeJogoBloco1ComBalao)->Unit(benchmark::kMicrosecond);

// One entry: musics restarted, both fonts found in the archive, pictures
// taken, veils made, both climbers built with their catalogues, the restore.
// The exit is outside the timing.
void BM_EntradaDoJogo(benchmark::State& state) {
    preparaUmaVez();
    _G_checkpointParaFase = NENHUM_CHECKPOINT;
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
// The first entry of a fresh process, once: run it alone, in a process of
// its own, e.g. benchmarks --benchmark_filter=EntradaDoJogoPrimeira.
BENCHMARK(BM_EntradaDoJogo)->Name("BM_EntradaDoJogoPrimeira")->Iterations(1)->Unit(benchmark::kMicrosecond);

}  // namespace
