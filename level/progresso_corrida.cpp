/*
 * Defines the run-progress globals, each starting as a new run with the full countdown.
 */
#include "level/progresso_corrida.h"

#include "level/fase.h"

char _G_checkpointParaFase = NENHUM_CHECKPOINT;
int _G_relogioCheckpoint = CONTAGEM_INICIAL;
bool _G_lembraEscada2 = false;
