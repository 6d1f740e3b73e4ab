// The speech balloon and the texts of the dialogue ids.
#ifndef VYRN_BALAO_H
#define VYRN_BALAO_H

#include <allegro.h>

// The speech balloon of one dialogue id at the bottom (or top) of contexto.
void desenha_balao_fala(BITMAP* contexto, bool emCima, short qualFala);

// A one-colour band over the target at opacity a (0..255), as the library's
// translucent drawing of a picture of that colour gives it with
// set_trans_blender(0, 0, 0, a), within the target's clipping. A 32-bit
// memory target is blended in one pass with the library's sums; any other
// through the library. Either way the trans blender is left at full opacity.
void desenhaFaixaTranslucida(BITMAP* alvo, int x, int y, int w, int h, int cor, int a);

// The two lines of a dialogue id (empty when the id has no text of its own).
struct TextoFala {
    const char* linha1;
    const char* linha2;
};
TextoFala textoFala(short qualFala);

#endif
