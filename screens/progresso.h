// The run progress the game screen keeps between its entries.
#ifndef VYRN_PROGRESSO_H
#define VYRN_PROGRESSO_H

const int CONTAGEM_INICIAL = 1501;  // the countdown of a new run: 25 minutes and 1 second

extern char _G_checkpointParaFase;
extern bool _G_lembraEscada2;  // also read by Fase::refazGelos (level/)
extern int _G_relogioCheckpoint;
extern int _G_contagemRegressivaFase;
extern bool _G_jaMostrouTextoPrimeiroItem;

// Back to a new run: no checkpoint, a full countdown, no second ladder
// remembered, the first item's text not yet shown. The countdown saved with
// the last checkpoint keeps its value: every later use first rewrites it.
void reiniciaProgresso();

#endif
