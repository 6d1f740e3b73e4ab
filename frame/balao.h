// The speech balloon and the texts of the dialogue ids.
#ifndef VYRN_BALAO_H
#define VYRN_BALAO_H

#include <allegro.h>

// The speech balloon of one dialogue id at the bottom (or top) of contexto.
void desenha_balao_fala(BITMAP* contexto, bool emCima, short qualFala);

// The two lines of a dialogue id (empty when the id has no text of its own).
struct TextoFala {
    const char* linha1;
    const char* linha2;
};
TextoFala textoFala(short qualFala);

#endif
