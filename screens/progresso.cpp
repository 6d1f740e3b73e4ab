#include "screens/progresso.h"

char _G_checkpointParaFase = 0;
bool _G_lembraEscada2 = false;
int _G_relogioCheckpoint = 1501;
int _G_contagemRegressivaFase = 1501;
bool _G_jaMostrouTextoPrimeiroItem = false;
