// What the scenery, the game pictures and the interface share: the item
// helpers, the palette and the rock, ice and outline shading they are drawn
// with.
//
// One look for all of them: cold blues, greys and whites for snow, ice and
// sky; grey-brown rock; light from the upper left, so every lump of rock and
// ice is bright on its upper-left side and dark on its lower-right; dark
// outlines on props so they read on snow; hard pixel edges, and nothing
// blended into the mask colour.
#ifndef VYRN_GERADOR_FIGURAS_COMUM_H
#define VYRN_GERADOR_FIGURAS_COMUM_H

#include <allegro.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "assets/gerador/figuras_tabela.h"
#include "assets/gerador/pintura.h"

namespace ger {

// One picture with its hot spot (-1: none), and an item that is one picture.
std::vector<Quadro> um(BITMAP* b, int hotx = -1, int hoty = -1);
Figura unica(const std::string& nome, std::function<BITMAP*()> f);

// The palette.
inline const int ROCHA = cor(118, 108, 98);
inline const int ROCHA_CLARA = cor(176, 164, 148);
inline const int ROCHA_ESCURA = cor(58, 52, 52);
inline const int CONTORNO_ROCHA = cor(34, 30, 32);
inline const int NEVE = cor(236, 242, 250);
inline const int NEVE_CLARA = cor(252, 253, 255);
inline const int SOMBRA_NEVE = cor(170, 188, 214);
inline const int GELO = cor(150, 206, 234);
inline const int GELO_CLARO = cor(222, 244, 255);
inline const int GELO_ESCURO = cor(70, 128, 176);
inline const int CONTORNO_GELO = cor(28, 58, 96);
inline const int SANGUE = cor(142, 12, 18);
inline const int TINTA = cor(20, 18, 26);
inline const int MADEIRA = cor(132, 88, 50);

float limita(float v);  // to [0, 1]
// Outside the picture or the mask colour.
bool vazio(BITMAP* b, int x, int y);

// Cellular noise that tiles with the period (px, py): one jittered point per
// cell of an nx x ny grid. Gives the distances to the nearest and the second
// nearest point and the nearest point's cell, for blocky rock and crusts.
class Celulas {
public:
    Celulas(uint32_t semente, int px, int py, int nx, int ny) : px_(px), py_(py), nx_(nx), ny_(ny) {
        Aleatorio a(semente);
        pontos_.resize(static_cast<size_t>(nx * ny));
        for (auto& p : pontos_) p = {static_cast<float>(a.entre(0.15, 0.85)), static_cast<float>(a.entre(0.15, 0.85))};
    }
    struct Resposta {
        float d1, d2;
        int id;
    };
    Resposta em(float x, float y) const {
        const float cw = static_cast<float>(px_) / nx_, ch = static_cast<float>(py_) / ny_;
        const int ix = static_cast<int>(std::floor(x / cw)), iy = static_cast<int>(std::floor(y / ch));
        Resposta r{1e9f, 1e9f, 0};
        for (int j = iy - 1; j <= iy + 1; ++j)
            for (int i = ix - 1; i <= ix + 1; ++i) {
                const int wi = ((i % nx_) + nx_) % nx_, wj = ((j % ny_) + ny_) % ny_;
                const auto& p = pontos_[static_cast<size_t>(wj * nx_ + wi)];
                const float dx = (i + p.first) * cw - x, dy = (j + p.second) * ch - y;
                const float d = std::sqrt(dx * dx + dy * dy);
                if (d < r.d1) {
                    r.d2 = r.d1;
                    r.d1 = d;
                    r.id = wj * nx_ + wi;
                } else if (d < r.d2) {
                    r.d2 = d;
                }
            }
        return r;
    }

private:
    int px_, py_, nx_, ny_;
    std::vector<std::pair<float, float>> pontos_;
};

// A tone in [0, 1) of cell `id` of a pattern drawn with `semente`.
float aleatorioDe(int id, uint32_t semente);

// Blocky rock shaded as a relief lit from the upper left: `h` is the height
// of the relief at a point (higher inside the blocks, low in the cracks).
// Returns a brightness around 0 (negative in shade).
template <class Altura>
float relevo(const Altura& h, float x, float y) {
    return (h(x + 1, y) - h(x - 1, y)) + (h(x, y + 1) - h(x, y - 1));
}

// The rock colour for a brightness t in [-1, 1] and a block tone.
int tomRocha(float t, float tom, int base = ROCHA);

// Darkens the pixels of a shape that touch the outside on its lower-right
// side more than on its upper-left one: an outline that keeps the light.
void contornoIluminado(BITMAP* b, int escuro, int claro);

// The key's gold medallion, d px across, a cameo portrait in it from 12 px: the
// key lying in the level, on the lit monument, on its item icon and as a
// balloon face.
BITMAP* medalhao(int d);

}  // namespace ger

#endif
