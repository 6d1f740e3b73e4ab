/*
 * The constructors set the position, at the origin by default.
 */
#include "terrain/objeto_jogo.h"

ObjetoJogo::ObjetoJogo() : posx(0.0), posy(0.0) {}
ObjetoJogo::ObjetoJogo(double x, double y) : posx(x), posy(y) {}
ObjetoJogo::~ObjetoJogo() {}
