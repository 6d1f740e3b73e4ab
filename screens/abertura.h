// The opening: the tribute text between two fades, then the menu.
#ifndef VYRN_ABERTURA_H
#define VYRN_ABERTURA_H

#include "frame/definicoes.h"
#include "platform/alfont.h"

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
// One frame into the back buffer at clock `agora`, with the action key down
// or not: the buffer cleared, the stages and their drawing, then ESC and the
// close button (which set the quit flag).
void quadroAbertura(Abertura& a, unsigned long agora, bool acao, bool* fdjogo);
void saiAbertura(Abertura& a);

// The screen: entry, frames until it hands over or the game quits, exit.
void tela_abertura(bool* fdjogo);

#endif
