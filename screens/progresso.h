// The run progress the game screen keeps between its entries: the checkpoint,
// its countdown and the second ladder (level/progresso_corrida.h, where the map
// reads them too), the running countdown and the first item's text.
#ifndef VYRN_PROGRESSO_H
#define VYRN_PROGRESSO_H

#include "level/progresso_corrida.h"

extern int _G_contagemRegressivaFase;
extern bool _G_jaMostrouTextoPrimeiroItem;

// Back to a new run: no checkpoint, a full countdown, no second ladder
// remembered, the first item's text not yet shown. The countdown saved with
// the last checkpoint keeps its value: every later use first rewrites it.
void reiniciaProgresso();

#endif
