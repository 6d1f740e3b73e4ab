// The game screen's speech balloons: the tutorial of the first three blocks
// and the few texts of the main game, walked through by one dialogue state
// (etapaIntroTuto). While a text is shown the climber stands still and the
// game waits for the action key.
#ifndef VYRN_JOGO_DIALOGO_H
#define VYRN_JOGO_DIALOGO_H

#include "screens/jogo.h"

// The action key (SPACE, ENTER, joystick button 0) closes the open balloon
// and moves the dialogue on. Runs in every stage, before the tutorial.
void fechaBalaoComAcao(Jogo& j);

// The tutorial's triggers, in tutorial play only; the last one starts the
// fade-out into the main game.
void gatilhosTutorial(Jogo& j, unsigned long agora);

// The first-item, useless-item and monument texts, right after the
// climber's motor (only while the game is not paused).
void textosEmJogo(Jogo& j);

#endif
