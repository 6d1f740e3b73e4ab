// Access to the loaded "resources.dat" (_G_dados) by the names of
// frame/recursos.h, and the check of its layout at start-up.
#ifndef VYRN_ACESSO_DADOS_H
#define VYRN_ACESSO_DADOS_H

#include "frame/definicoes.h"
#include "frame/recursos.h"

// True when a loaded "resources.dat" has every entry, item and frame the game
// addresses by index, with the right object types.
bool layoutRecursosValido(const DATAFILE* dados);

// The items of a top-level entry of _G_dados.
const DATAFILE* itensDados(int entrada);
// A picture of an archive entry by item index.
BITMAP* bitmapDados(int entrada, int item);
// Frame `quadro` of the animation at item `item` of an entry.
BITMAP* quadroDados(int entrada, int item, int quadro);
// A hot spot property ("HOTX"/"HOTY") of a datafile object; 0 when missing.
int propriedadeHot(const DATAFILE* objeto, char eixo);

#endif
