/*
 * Frame steps shared by the screens. The presentation step can be swapped through
 * defineApresentacao, and finalizaQuadro always clears and times the buffer afterwards.
 */
#include "screens/quadro.h"

#include "frame/controles.h"

namespace {
void (*apresentacao)() = nullptr;
}

void atualizaTempoQuadro() {
    const unsigned long t = RLG_elapsed_time;
    const double agora = static_cast<double>(t) / 1000.0;
    // RLG_dt is in seconds: a clock of 2500 ms after a last time of 2.48 gives 0.02.
    RLG_dt = agora - RLG_last_time;
    RLG_last_time = agora;
}

void apresentaQuadro() {
    vsync();
    blit(_G_bufferTela, screen, 0, 0, 0, 0, SCREEN_W, SCREEN_H);
}

void preparaProximoQuadro() {
    rectfill(_G_bufferTela, 0, 0, 400, 300, makecol(0, 0, 0));
    atualizaTempoQuadro();
}

void defineApresentacao(void (*apresenta)()) { apresentacao = apresenta; }

void finalizaQuadro() {
    if (apresentacao)
        apresentacao();
    else
        apresentaQuadro();
    preparaProximoQuadro();
}

int opacidadeVeuSubindo(unsigned long fim, unsigned long agora, unsigned long duracao) {
    // Counts down to 0 at fim: 750 ms left of 1000 gives 191 (191.25 cut down).
    return static_cast<int>(static_cast<double>(fim - agora) / duracao * 255);
}

int opacidadeVeuDescendo(unsigned long inicio, unsigned long agora, unsigned long duracao) {
    return static_cast<int>(static_cast<double>(agora - inicio) / duracao * 255);
}

void desenhaVeu(BITMAP* alvo, BITMAP* veu, int a) {
    // With no veil bitmap the target is left untouched.
    if (!veu) return;
    set_trans_blender(0, 0, 0, a);
    draw_trans_sprite(alvo, veu, 0, 0);
}

bool teclaAcao(bool aceitaEnter, bool aceitaMouse) {
    if (acaoSegurada()) return true;
    if (aceitaEnter && key[KEY_ENTER]) return true;
    if (aceitaMouse && (mouse_b & 1)) return true;
    return false;
}

void testaSaida(bool* fdjogo) {
    if (key[KEY_ESC]) *fdjogo = true;
    if (_G_close_button_pressed) *fdjogo = true;
}
