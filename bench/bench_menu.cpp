// One frame of the menu page (the slope, both climbers, 130 flakes, the
// items) and one frame of the ending (the slope, the carrying climber, 90
// flakes, the overlay and both pictures), each into the back buffer; the
// 400x300 blit they compare with is BM_Blit400x300.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <allegro.h>

#include "frame/definicoes.h"
#include "frame/musica.h"
#include "platform/alfont.h"
#include "screens/final.h"
#include "screens/menu.h"

namespace {

// The game's folder is the working folder: the screens open their font and
// musics from there, as the game does.
void preparaJogo() {
    static bool pronto = false;
    if (pronto) return;
    pronto = true;
    if (chdir(VYRN_GAME_DIR) != 0) return;
    _G_dados = load_datafile("resources.dat");
    alfont_init();
    windMP3.carregar(MUSICA_WIND);
    heroiMP3.carregar(MUSICA_HEROI);
    _G_bufferTela = create_bitmap(400, 300);
}

}  // namespace

static void BM_QuadroMenu(benchmark::State& estado) {
    preparaJogo();
    _G_telaAtual = TELA_MENU;
    RLG_elapsed_time = 1000;
    RLG_dt = 0.016;
    Menu m;
    entraMenu(m);
    bool sair = false;
    unsigned long t = 2000;  // waiting for input
    for (auto _ : estado) {
        clear_to_color(_G_bufferTela, makecol(0, 0, 0));
        quadroMenu(m, t, 0, 0, &sair);
        t += 16;
        benchmark::DoNotOptimize(_G_bufferTela->line[150][0]);
    }
    saiMenu(m);
}
BENCHMARK(BM_QuadroMenu)->Unit(benchmark::kMicrosecond);

static void BM_QuadroFinal(benchmark::State& estado) {
    preparaJogo();
    _G_telaAtual = TELA_FINAL;
    RLG_elapsed_time = 1000;
    RLG_dt = 0.016;
    Final f;
    entraFinal(f);
    // The pictures shown, the longest stage.
    f.etapa = 2;
    f.fimFadeIn = 0xFFFFFFF0ul;
    unsigned long t = 10000;
    for (auto _ : estado) {
        clear_to_color(_G_bufferTela, makecol(0, 0, 0));
        quadroFinal(f, t);
        t += 16;
        benchmark::DoNotOptimize(_G_bufferTela->line[150][0]);
    }
    saiFinal(f);
}
BENCHMARK(BM_QuadroFinal)->Unit(benchmark::kMicrosecond);
