// The TrueType font kept in the archive, and the title logo.
#ifndef VYRN_FONTES_H
#define VYRN_FONTES_H

#include "frame/definicoes.h"
#include "platform/alfont.h"

// Makes a text-kit font from a font object of the "GUI" entry of
// "resources.dat"; reports and returns null when it cannot.
ALFONT_FONT* carregarFonteTTF(const char* qualFonte);

// The title logo, centred on its hot spot, 7 px below the top.
void desenha_logo(BITMAP* contexto);

#endif
