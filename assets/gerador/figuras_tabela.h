// The table of every picture of "resources.dat": per archive entry, its items
// in index order, each with the function that draws it. A later art pass can
// replace one drawing at a time without touching the layout.
#ifndef VYRN_GERADOR_FIGURAS_TABELA_H
#define VYRN_GERADOR_FIGURAS_TABELA_H

#include <allegro.h>

#include <functional>
#include <string>
#include <vector>

namespace ger {

struct Quadro {
    BITMAP* bmp = nullptr;
    int hotx = -1, hoty = -1;  // -1: no hot spot property
};

struct Figura {
    std::string nome;   // object name stem, unique in the archive
    bool animacao;      // a nested datafile of frames, or one picture
    std::function<std::vector<Quadro>()> desenha;
};

std::vector<Figura> figurasOlek();     // entry 0, items 0-24
std::vector<Figura> figurasCenario();  // entry 2, items 0-32
std::vector<Figura> figurasGfx();      // entry 5, items 0-12
std::vector<Figura> figurasGui();      // entry 6, items 0-37
std::vector<Figura> figurasGaspor();   // entry 7, items 0-3

}  // namespace ger

#endif
