// The terrain of a block drawn in the order of a frame of play: sky and
// backdrop, polygons, ceilings and walls, then floors, balance beams, spikes
// and ice ledges, the blood stain, and the ice floor. The game screen, the
// drawing tests and the benchmarks all draw a block through here.
#ifndef VYRN_DESENHO_BLOCO_H
#define VYRN_DESENHO_BLOCO_H

#include <allegro.h>

#include <functional>

#include "terrain/catalogo.h"

// The sky colour and the backdrop picture over the whole target.
void desenhaCeuEFundo(BITMAP* alvo);

struct OpcoesDesenhoBloco {
    // Whether a balance line is drawn (the game screen leaves out those that
    // stand for placed ladders, which it draws as pictures); empty: all are.
    std::function<bool(LinhaCen& linha)> desenhaEquilibrio;
    // Drawn after the blood stain and before the ice floor (the game screen's
    // props of that layer); empty: nothing.
    std::function<void(BITMAP* alvo)> antesDoGeloChao;
};

// The catalogue's polygons and lines, its stain and its ice floor, in that
// order. Only an ice floor in the first line slot is drawn.
void desenhaTerrenoBloco(BITMAP* alvo, Catalogo& c, const OpcoesDesenhoBloco& opcoes = {});

#endif
