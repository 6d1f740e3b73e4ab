// What every screen's frame shares: the frame end, the fade veils and the
// action key.
#ifndef VYRN_QUADRO_H
#define VYRN_QUADRO_H

#include "frame/definicoes.h"

// The common end of every frame: apresentaQuadro, then preparaProximoQuadro.
// While a headless run is going on (screens/headless.h) the run's own step
// takes the place of apresentaQuadro.
void finalizaQuadro();
// First half: wait for the retrace and show the back buffer on the screen.
void apresentaQuadro();
// Second half: clear the back buffer and time the frame.
void preparaProximoQuadro();
// The timing of the second half on its own: RLG_dt and RLG_last_time from the clock.
void atualizaTempoQuadro();
// What finalizaQuadro runs in place of apresentaQuadro; null puts the display back.
void defineApresentacao(void (*apresenta)());

// Opacity of a lifting veil (picture fading in) that ends at `fim`, and of a
// falling veil (picture fading out) that began at `inicio`, over `duracao` ms.
int opacidadeVeuSubindo(unsigned long fim, unsigned long agora, unsigned long duracao);
int opacidadeVeuDescendo(unsigned long inicio, unsigned long agora, unsigned long duracao);
// Draws a veil over the whole target at opacity a (0..255).
void desenhaVeu(BITMAP* alvo, BITMAP* veu, int a);

// The loop every screen runs: its entry, then, while the quit flag is clear
// and `daTela` still accepts the current screen number, one pass of its
// frame and the common frame end; then its exit. The screen's record lives
// for the length of the loop.
template <class Registro, class DaTela, class Entra, class Quadro, class Sai>
void rodaTela(bool* fdjogo, DaTela daTela, Entra entra, Quadro quadro, Sai sai) {
    Registro r;
    entra(r);
    while (!*fdjogo && daTela(_G_telaAtual)) {
        quadro(r);
        finalizaQuadro();
    }
    sai(r);
}

// SPACE, ENTER (when aceitaEnter), joystick 0 button 0 (when one is present)
// and the left mouse button (when aceitaMouse).
bool teclaAcao(bool aceitaEnter, bool aceitaMouse);

// ESC held or the window's close button pressed: the quit flag is set.
void testaSaida(bool* fdjogo);

#endif
