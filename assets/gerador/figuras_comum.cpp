/*
 * Implements the shared item helpers and shading. A bitmap is wrapped into a one-picture item; a
 * cell id and seed give a repeatable tone; a brightness and tone give a rock colour; and an
 * outline pass, built on vazio's test, recolours a shape's edge pixels.
 */
#include "assets/gerador/figuras_comum.h"

#include <algorithm>

namespace ger {

std::vector<Quadro> um(BITMAP* b, int hotx, int hoty) { return {{b, hotx, hoty}}; }
Figura unica(const std::string& nome, std::function<BITMAP*()> f) {
    // The drawing function runs only when the item's builder is called.
    return {nome, false, [f] { return um(f()); }};
}

float limita(float v) { return std::clamp(v, 0.0f, 1.0f); }
bool vazio(BITMAP* b, int x, int y) {
    return x < 0 || y < 0 || x >= b->w || y >= b->h || _getpixel32(b, x, y) == rosa();
}

float aleatorioDe(int id, uint32_t semente) {
    // Seed and id together pick the generator's state; its first draw is discarded.
    Aleatorio a(semente * 7919u + static_cast<uint32_t>(id) * 104729u);
    a.proximo();
    return static_cast<float>(a.unif());
}

int tomRocha(float t, float tom, int base) {
    // A tone in [0, 1) scales the base by 0.82 to 1.18.
    const int c = escala(base, 0.82f + 0.36f * tom);
    return t >= 0 ? mistura(c, ROCHA_CLARA, limita(t)) : mistura(c, ROCHA_ESCURA, limita(-t));
}

void contornoIluminado(BITMAP* b, int escuro, int claro) {
    std::vector<std::pair<int, int>> borda;
    for (int y = 0; y < b->h; ++y)
        for (int x = 0; x < b->w; ++x) {
            if (vazio(b, x, y)) continue;
            const bool fora = vazio(b, x - 1, y) || vazio(b, x + 1, y) || vazio(b, x, y - 1) || vazio(b, x, y + 1);
            if (!fora) continue;
            // An empty right or lower neighbour picks the dark colour; if only the left or upper
            // one is empty, the light colour.
            const bool sombra = vazio(b, x + 1, y) || vazio(b, x, y + 1);
            borda.push_back({y * b->w + x, sombra ? escuro : claro});
        }
    for (auto [p, c] : borda) _putpixel32(b, p % b->w, p / b->w, c);
}

}  // namespace ger
