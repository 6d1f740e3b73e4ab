// The snowy slope that the menu pages and the ending stand their climbers on:
// the snow pattern under the slope, the ground strip along it, and the walk
// of a climber in place.
#ifndef VYRN_MENU_CENARIO_H
#define VYRN_MENU_CENARIO_H

#include "frame/definicoes.h"

struct Encosta {
    BITMAP* bmpTexturaChao = nullptr;  // tiled along the slope
    BITMAP* bmpTexturaNeve = nullptr;  // fill pattern under the slope
    double angChao = 0.0;              // slope, radians (negative: rising to the right)
    double distChao = 0.0;             // length of the slope, px
    int hotyChao = 0;                  // pivot row of the ground strip
    double posxChao = 0.0;             // scroll of the ground texture inside the strip
    double posxTexturaNeve = 0.0;      // anchor of the snow pattern
    double posyTexturaNeve = 0.0;
};

// Takes the two textures from the scenery entry and sets the slope from its
// run and rise (dy negative: rising to the right); the scroll starts at 0 and
// the snow anchor at the pattern's width and height.
void iniciaEncosta(Encosta& e, double dx, double dy);

// Draws the snow pattern into the triangle `pontos` (three x, y pairs), then
// a ground strip `largura` px long filled with the texture repeated from the
// scroll offset, turned along the slope with its row hotyChao at its left end
// on (px, py).
void desenhaEncosta(BITMAP* alvo, const Encosta& e, int largura, const int pontos[6], int px, int py);

// The walk in place: the frame (0-7) moves on by one when more than `tempo`
// ms have passed since the stamp, which then takes the clock.
void avancaPasso(unsigned& quadro, unsigned long& cronometro, unsigned long agora, unsigned long tempo);

// Frame `quadro` of an animation (a nested datafile) of an archive entry.
const DATAFILE* quadroAnimacao(int entrada, int item, unsigned quadro);

#endif
