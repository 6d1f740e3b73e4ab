// The run progress kept between the game screen's entries: the checkpoint a
// run resumes from, the countdown saved with it, and whether the second
// ladder was placed before it. The game screen writes them
// (screens/progresso.h); the map reads the ladder when it resets its ice for
// a resumed run (Fase::refazGelos).
#ifndef VYRN_PROGRESSO_CORRIDA_H
#define VYRN_PROGRESSO_CORRIDA_H

const int CONTAGEM_INICIAL = 1501;  // the countdown of a new run: 25 minutes and 1 second

extern char _G_checkpointParaFase;  // an id_checkpoints value; NENHUM_CHECKPOINT for a new run
extern int _G_relogioCheckpoint;    // the countdown when that checkpoint was raised
extern bool _G_lembraEscada2;       // the second ladder was placed before it

#endif
