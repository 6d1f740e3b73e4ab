#include "screens/progresso.h"

#include "level/fase.h"

char _G_checkpointParaFase = NENHUM_CHECKPOINT;
bool _G_lembraEscada2 = false;
int _G_relogioCheckpoint = CONTAGEM_INICIAL;
int _G_contagemRegressivaFase = CONTAGEM_INICIAL;
bool _G_jaMostrouTextoPrimeiroItem = false;

void reiniciaProgresso() {
    _G_checkpointParaFase = NENHUM_CHECKPOINT;
    _G_contagemRegressivaFase = CONTAGEM_INICIAL;
    _G_lembraEscada2 = false;
    _G_jaMostrouTextoPrimeiroItem = false;
}
