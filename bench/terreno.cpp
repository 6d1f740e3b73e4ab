// Per-frame cost of drawing one block's terrain (20 lines and 4 polygons) and
// of moving and drawing 600 snowflakes, next to one 400x300 blit.
#include <benchmark/benchmark.h>

#include <allegro.h>

#include "frame/auxiliar.h"
#include "frame/definicoes.h"
#include "terrain/desenho_bloco.h"
#include "terrain/neve.h"

namespace {

// Loads the archive once per process through the static local, yet points _G_dados at it on every
// call so the drawing code finds its pictures; a null result makes both drawing benchmarks skip.
DATAFILE* cenario() {
    static DATAFILE* dados = load_datafile(VYRN_GAME_DIR "/resources.dat");
    _G_dados = dados;
    return dados;
}

// Builds one scene line of the given type, every point a surface point, with `dir` as its ice
// direction; the two polygon types go to the catalogue's polygons and every other type to its
// lines.
void poe(Catalogo& c, int tipo, std::initializer_list<std::pair<double, double>> pontos, short dir = 1) {
    LinhaCen l;
    l.inicia(tipo);
    for (const auto& p : pontos) l.inserePonto(p.first, p.second, PC_TIPO_SUPERFICIE, false);
    l.dirGelo = dir;
    l.conclui();
    if (tipo == LC_TIPO_POLIGONO_1 || tipo == LC_TIPO_POLIGONO_2)
        c.inserePoligono(&l);
    else
        c.insereLinha(&l);
}

// A busy block: floors, walls, ceilings, beams, spikes and ice over rock.
void montaBloco(Catalogo& c) {
    poe(c, LC_TIPO_GELO2, {{20, 130}, {70, 130}});  // first: the only slot whose ice floor is drawn
    // Spans the whole 400x300 block, behind the three smaller polygons.
    poe(c, LC_TIPO_POLIGONO_2, {{0, 0}, {400, 0}, {400, 300}, {0, 300}});
    poe(c, LC_TIPO_POLIGONO_1, {{0, 200}, {120, 210}, {130, 300}, {0, 300}});
    poe(c, LC_TIPO_POLIGONO_1, {{150, 240}, {260, 230}, {280, 300}, {140, 300}});
    poe(c, LC_TIPO_POLIGONO_1, {{300, 120}, {400, 110}, {400, 300}, {310, 300}});
    poe(c, LC_TIPO_PISO, {{0, 200}, {60, 205}, {120, 210}});
    poe(c, LC_TIPO_PISO, {{150, 240}, {200, 236}, {260, 230}});
    poe(c, LC_TIPO_PISO, {{300, 120}, {350, 115}, {400, 110}});
    poe(c, LC_TIPO_PISO, {{10, 60}, {80, 62}});
    poe(c, LC_TIPO_PISO, {{90, 90}, {140, 100}});
    poe(c, LC_TIPO_PISO, {{200, 80}, {260, 85}});
    poe(c, LC_TIPO_PAREDE_ESQ, {{120, 210}, {130, 300}});
    poe(c, LC_TIPO_PAREDE_DIR, {{150, 240}, {140, 300}});
    poe(c, LC_TIPO_PAREDE_DIR, {{300, 120}, {310, 300}});
    poe(c, LC_TIPO_PAREDE_ESQ, {{80, 62}, {82, 140}});
    poe(c, LC_TIPO_TETO, {{0, 20}, {150, 25}});
    poe(c, LC_TIPO_TETO, {{200, 30}, {400, 20}});
    poe(c, LC_TIPO_EQUILIBRIO, {{120, 210}, {150, 211}});
    poe(c, LC_TIPO_EQUILIBRIO, {{260, 230}, {300, 200}});
    poe(c, LC_TIPO_ESPINHOS, {{160, 170}, {240, 170}});
    poe(c, LC_TIPO_ESPINHOS, {{20, 280}, {100, 280}});
    poe(c, LC_TIPO_GELO, {{236, 71}, {284, 71}});
    // The same ice as the line above but facing the other way.
    poe(c, LC_TIPO_GELO, {{330, 60}, {378, 60}}, -1);
    poe(c, LC_TIPO_MORTE, {{0, 299}, {400, 299}});  // invisible: the 20th line
}

void BM_TerrenoDeUmBloco(benchmark::State& state) {
    if (!cenario()) {
        state.SkipWithError("no resources.dat");
        return;
    }
    BITMAP* tela = create_bitmap(400, 300);
    Catalogo c;
    montaBloco(c);
    benchmark::DoNotOptimize(c.depoisUltima);
    for (auto _ : state) {
        // Moves the game clock 16 ms per frame, so drawing that depends on time sees it pass as in
        // play.
        RLG_elapsed_time += 16;
        desenhaTerrenoBloco(tela, c);
        benchmark::ClobberMemory();
    }
    // Reports the catalogue's counts; montaBloco inserts 20 lines and 4 polygons.
    state.counters["lines"] = c.depoisUltima;
    state.counters["polygons"] = c.depoisUltimoPoligono;
    destroy_bitmap(tela);
}
BENCHMARK(BM_TerrenoDeUmBloco)->Unit(benchmark::kMicrosecond);

void BM_Neve600(benchmark::State& state) {
    if (!cenario()) {
        state.SkipWithError("no resources.dat");
        return;
    }
    BITMAP* tela = create_bitmap(400, 300);
    // Kept across runs of the benchmark; inicia(600) at each run starts it again at 600 flakes.
    static Neve neve;
    neve.inicia(600);
    // One 60 Hz frame per atualiza, so each iteration is one frame's move.
    RLG_dt = 1.0 / 60;
    for (auto _ : state) {
        neve.atualiza();
        neve.desenha(tela);
        benchmark::ClobberMemory();
    }
    destroy_bitmap(tela);
}
BENCHMARK(BM_Neve600)->Unit(benchmark::kMicrosecond);

// The reference cost: a plain copy of one filled 400x300 bitmap onto another, the size of the back
// buffer.
void BM_Blit400x300(benchmark::State& state) {
    BITMAP* origem = create_bitmap(400, 300);
    BITMAP* destino = create_bitmap(400, 300);
    clear_to_color(origem, makecol(10, 20, 30));
    for (auto _ : state) {
        blit(origem, destino, 0, 0, 0, 0, 400, 300);
        benchmark::ClobberMemory();
    }
    destroy_bitmap(origem);
    destroy_bitmap(destino);
}
BENCHMARK(BM_Blit400x300)->Unit(benchmark::kMicrosecond);

}  // namespace
