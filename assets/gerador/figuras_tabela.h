// The table of every picture of "resources.dat": per archive entry, its items
// in index order, each with the function that draws it, put at the index
// frame/recursos.h names for it. A later art pass can replace one drawing at
// a time without touching the layout.
#ifndef VYRN_GERADOR_FIGURAS_TABELA_H
#define VYRN_GERADOR_FIGURAS_TABELA_H

#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ger {

struct Quadro {
    BITMAP* bmp = nullptr;
    int hotx = -1, hoty = -1;  // -1: no hot spot property
};

struct Figura {
    std::string nome;       // object name stem, unique in the archive
    bool animacao = false;  // a nested datafile of frames, or one picture
    std::function<std::vector<Quadro>()> desenha;
};

// The items of one entry as they are placed: each goes to the index that
// frame/recursos.h names for it. An index outside the entry or placed twice
// stops the generator here; one left without a picture, as the entry is
// written.
class Itens {
public:
    explicit Itens(int quantos) : figuras_(static_cast<size_t>(quantos)) {}
    void poe(int item, Figura f) {
        if (item < 0 || item >= static_cast<int>(figuras_.size()) || figuras_[static_cast<size_t>(item)].desenha) {
            std::fprintf(stderr, "gerador_recursos: %s cannot go to item %d: outside the entry or taken\n",
                         f.nome.c_str(), item);
            std::exit(1);
        }
        figuras_[static_cast<size_t>(item)] = std::move(f);
    }
    std::vector<Figura> lista() && { return std::move(figuras_); }

private:
    std::vector<Figura> figuras_;
};

std::vector<Figura> figurasOlek();     // DADOS_OLEK: OLEK_NUM_ANIMACOES items
std::vector<Figura> figurasCenario();  // DADOS_CENARIO: CEN_NUM_ITENS
std::vector<Figura> figurasGfx();      // DADOS_GFX: GFX_NUM_ITENS
std::vector<Figura> figurasGui();      // DADOS_GUI: the GUI_NUM_FIGURAS pictures
std::vector<Figura> figurasGaspor();   // DADOS_GASPOR: GASPOR_NUM_ITENS

}  // namespace ger

#endif
