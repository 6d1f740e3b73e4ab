/*
 * Defines the running countdown and the first-item flag, and resets them with the checkpoint and
 * the second ladder for a new run.
 */
#include "screens/progresso.h"

#include "level/fase.h"

int _G_contagemRegressivaFase = CONTAGEM_INICIAL;
bool _G_jaMostrouTextoPrimeiroItem = false;

void reiniciaProgresso() {
    _G_checkpointParaFase = NENHUM_CHECKPOINT;
    _G_contagemRegressivaFase = CONTAGEM_INICIAL;
    _G_lembraEscada2 = false;
    _G_jaMostrouTextoPrimeiroItem = false;
}
