// The screens and what they share: the frame end, fade veils, the action key.
#ifndef VYRN_TELAS_H
#define VYRN_TELAS_H

#include "frame/definicoes.h"
#include "platform/alfont.h"

// The common end of every frame: wait for the retrace, show the back buffer,
// clear it, and measure the frame time.
void finalizaQuadro();
// The timing half of the frame end, on its own.
void atualizaTempoQuadro();

// Opacity of a lifting veil (picture fading in) that ends at `fim`, and of a
// falling veil (picture fading out) that began at `inicio`, over `duracao` ms.
int opacidadeVeuSubindo(unsigned long fim, unsigned long agora, unsigned long duracao);
int opacidadeVeuDescendo(unsigned long inicio, unsigned long agora, unsigned long duracao);
// Draws a veil over the whole target at opacity a (0..255).
void desenhaVeu(BITMAP* alvo, BITMAP* veu, int a);

// SPACE, ENTER (when aceitaEnter), joystick 0 button 0 (when one is present)
// and the left mouse button (when aceitaMouse).
bool teclaAcao(bool aceitaEnter, bool aceitaMouse);

// The opening: the tribute text between two fades, then the menu.
struct Abertura {
    BITMAP* fadeBmp = nullptr;
    ALFONT_FONT* fonteTempestaSeven = nullptr;
    unsigned long inicioFadeIn = 0;
    unsigned long fimFadeIn = 0;
    unsigned long inicioTexto = 0;
    unsigned long inicioFadeOut = 0;
    short etapa = 0;
    bool podeTeclarEnter = true;
};
void entraAbertura(Abertura& a);
// One frame of the opening's stages and drawing into the back buffer, at
// clock `agora`, with the action key down or not.
void quadroAbertura(Abertura& a, unsigned long agora, bool acao);
void saiAbertura(Abertura& a);

void tela_abertura(bool* fdjogo);

#endif
