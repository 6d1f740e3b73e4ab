// The picture of one frame of play: backdrop, terrain, the props of each
// block, the climbers, snow, balloons, the progress-saved label and the clock.
#ifndef VYRN_JOGO_DESENHO_H
#define VYRN_JOGO_DESENHO_H

#include "screens/jogo.h"

// The whole scene of a play frame into alvo, at clock agora (the veils of
// the stages are drawn after it by the caller).
void desenhaCenaJogo(Jogo& j, BITMAP* alvo, unsigned long agora);

#endif
