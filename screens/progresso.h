// The run progress the game screen keeps between its entries.
#ifndef VYRN_PROGRESSO_H
#define VYRN_PROGRESSO_H

extern char _G_checkpointParaFase;
extern bool _G_lembraEscada2;  // also read by Fase::refazGelos (level/)
extern int _G_relogioCheckpoint;
extern int _G_contagemRegressivaFase;
extern bool _G_jaMostrouTextoPrimeiroItem;

#endif
