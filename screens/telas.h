// The screens of the game, in the order the screen loop tests them.
#ifndef VYRN_TELAS_H
#define VYRN_TELAS_H

#include <vector>

#include "frame/main.h"

const std::vector<TelaDoLaco>& telasDoJogo();

#endif
