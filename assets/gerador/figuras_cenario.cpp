// Entries 2 (scenery and terrain), 5 (game pictures and effects) and 6 (the
// interface): one drawing function per item.
//
// One look for all of them: cold blues, greys and whites for snow, ice and
// sky; grey-brown rock; light from the upper left, so every lump of rock and
// ice is bright on its upper-left side and dark on its lower-right; dark
// outlines on props so they read on snow; hard pixel edges, and nothing
// blended into the mask colour.
#include "assets/gerador/figuras_tabela.h"

#include <algorithm>
#include <cmath>

#include "assets/gerador/figuras.h"
#include "assets/gerador/pintura.h"

namespace ger {

namespace {

std::vector<Quadro> um(BITMAP* b, int hotx = -1, int hoty = -1) { return {{b, hotx, hoty}}; }
Figura unica(const std::string& nome, std::function<BITMAP*()> f) {
    return {nome, false, [f] { return um(f()); }};
}

// The palette.
const int ROCHA = cor(118, 108, 98);
const int ROCHA_CLARA = cor(176, 164, 148);
const int ROCHA_ESCURA = cor(58, 52, 52);
const int CONTORNO_ROCHA = cor(34, 30, 32);
const int NEVE = cor(236, 242, 250);
const int NEVE_CLARA = cor(252, 253, 255);
const int SOMBRA_NEVE = cor(170, 188, 214);
const int GELO = cor(150, 206, 234);
const int GELO_CLARO = cor(222, 244, 255);
const int GELO_ESCURO = cor(70, 128, 176);
const int CONTORNO_GELO = cor(28, 58, 96);
const int SANGUE = cor(142, 12, 18);
const int TINTA = cor(20, 18, 26);
const int MADEIRA = cor(132, 88, 50);

float limita(float v) { return std::clamp(v, 0.0f, 1.0f); }
bool vazio(BITMAP* b, int x, int y) {
    return x < 0 || y < 0 || x >= b->w || y >= b->h || _getpixel32(b, x, y) == rosa();
}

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

float aleatorioDe(int id, uint32_t semente) {
    Aleatorio a(semente * 7919u + static_cast<uint32_t>(id) * 104729u);
    a.proximo();
    return static_cast<float>(a.unif());
}

// Blocky rock shaded as a relief lit from the upper left: `h` is the height
// of the relief at a point (higher inside the blocks, low in the cracks).
// Returns a brightness around 0 (negative in shade).
template <class Altura>
float relevo(const Altura& h, float x, float y) {
    return (h(x + 1, y) - h(x - 1, y)) + (h(x, y + 1) - h(x, y - 1));
}

// The rock colour for a brightness t in [-1, 1] and a block tone.
int tomRocha(float t, float tom, int base = ROCHA) {
    const int c = escala(base, 0.82f + 0.36f * tom);
    return t >= 0 ? mistura(c, ROCHA_CLARA, limita(t)) : mistura(c, ROCHA_ESCURA, limita(-t));
}

// A rock face of stacked blocks, tileable with (px, py), written into the
// non-pink pixels (or all pixels) of b from the origin (ox, oy).
void pintaRochaEmBlocos(BITMAP* b, uint32_t semente, int px, int py, int nx, int ny, int base, bool tudo,
                        float contraste = 1.0f) {
    Celulas cel(semente, px, py, nx, ny);
    Ruido fino(semente + 11, px, py, 4), grosso(semente + 13, px, py, std::max(8, px / 4));
    auto altura = [&](float x, float y) {
        const auto r = cel.em(x, y);
        return std::min(r.d2 - r.d1, 5.0f) * 0.9f + 1.2f * fino.em(x, y);
    };
    for (int y = 0; y < b->h; ++y)
        for (int x = 0; x < b->w; ++x) {
            if (!tudo && _getpixel32(b, x, y) == rosa()) continue;
            const auto r = cel.em(x, y);
            const float fenda = r.d2 - r.d1;
            float t = contraste * 0.28f * relevo(altura, x, y) + 0.25f * (grosso.em(x, y) - 0.5f);
            const float tom = aleatorioDe(r.id, semente);
            int c = tomRocha(t, tom, base);
            if (fenda < 1.1f) c = mistura(c, CONTORNO_ROCHA, 0.55f);
            else if (fenda < 2.0f) c = mistura(c, ROCHA_ESCURA, 0.25f);
            _putpixel32(b, x, y, c);
        }
}

// Darkens the pixels of a shape that touch the outside on its lower-right
// side more than on its upper-left one: an outline that keeps the light.
void contornoIluminado(BITMAP* b, int escuro, int claro) {
    std::vector<std::pair<int, int>> borda;
    for (int y = 0; y < b->h; ++y)
        for (int x = 0; x < b->w; ++x) {
            if (vazio(b, x, y)) continue;
            const bool fora = vazio(b, x - 1, y) || vazio(b, x + 1, y) || vazio(b, x, y - 1) || vazio(b, x, y + 1);
            if (!fora) continue;
            const bool sombra = vazio(b, x + 1, y) || vazio(b, x, y + 1);
            borda.push_back({y * b->w + x, sombra ? escuro : claro});
        }
    for (auto [p, c] : borda) _putpixel32(b, p % b->w, p / b->w, c);
}

// --- scenery --------------------------------------------------------------

// An irregular stone of about w x h, lit from the upper left.
BITMAP* pedra(int w, int h, uint32_t semente) {
    BITMAP* b = tela(w, h);
    Aleatorio a(semente);
    std::vector<Ponto> pts;
    const int n = 8;
    const float giro = static_cast<float>(a.entre(0, 2 * PI));
    for (int i = 0; i < n; ++i) {
        const float ang = giro + 2 * PI * i / n + static_cast<float>(a.entre(-0.2, 0.2));
        const float r = static_cast<float>(a.entre(0.7, 1.0));
        pts.push_back({w / 2.0f + (w / 2.0f - 0.8f) * r * std::cos(ang), h / 2.0f + (h / 2.0f - 0.8f) * r * std::sin(ang)});
    }
    poligonoCheio(b, pts, ROCHA);
    // Shade each pixel by its place in the stone: facets from the centre,
    // brighter towards the upper left.
    Ruido fino(semente + 5, 32, 32, 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (vazio(b, x, y)) continue;
            const float dx = (x + 0.5f - w / 2.0f) / (w / 2.0f), dy = (y + 0.5f - h / 2.0f) / (h / 2.0f);
            const float facetas = std::floor((std::atan2(dy, dx) + PI) / (2 * PI) * 5);
            float t = -0.8f * (dx + dy) + 0.35f * (aleatorioDe(static_cast<int>(facetas), semente) - 0.5f) +
                      0.25f * (fino.em(x, y) - 0.5f);
            // Four flat tones, as a pixel artist would shade a stone.
            t = std::round(t * 2.0f) / 2.0f;
            _putpixel32(b, x, y, tomRocha(t, 0.5f));
        }
    contornoIluminado(b, CONTORNO_ROCHA, escala(ROCHA, 0.55f));
    return b;
}

BITMAP* espinhos() {
    // A row of ice spikes. Height 18: with the 40-px floor texture the
    // strip's pivot row 19 is also the floor's own pivot row.
    BITMAP* b = tela(32, 18);
    const int alturas[4] = {15, 11, 16, 12};
    const float larguras[4] = {3.6f, 3.0f, 3.8f, 3.2f};
    for (int i = 0; i < 4; ++i) {
        const float x = 4 + i * 8.0f, topo = 17.0f - alturas[i];
        const float l = larguras[i];
        poligonoCheio(b, {{x - l, 17.5f}, {x, topo}, {x + l, 17.5f}}, GELO);
        // Lit left face, shaded right face, a bright edge on the ridge.
        poligonoCheio(b, {{x, topo}, {x + l, 17.5f}, {x + 0.5f, 17.5f}}, GELO_ESCURO);
        line(b, static_cast<int>(x - 1), static_cast<int>(topo + 4), static_cast<int>(x - l + 1.5f), 16, GELO_CLARO);
    }
    contornoIluminado(b, CONTORNO_GELO, cor(110, 170, 210));
    // The bases stand in the floor's snow: no outline along the bottom row.
    for (int x = 0; x < 32; ++x)
        if (!vazio(b, x, 17)) _putpixel32(b, x, 17, mistura(GELO, NEVE, 0.5f));
    // Tips catch the light.
    for (int i = 0; i < 4; ++i) putpixel(b, 4 + i * 8, 17 - alturas[i] + 1, cor(255, 255, 255));
    return b;
}

BITMAP* floco(int tam) {
    // A flake with a faint blue rim, so it reads on snow as well as on sky.
    BITMAP* b = tela(tam, tam);
    const float c = tam / 2.0f;
    const int aro = cor(168, 186, 212);
    if (tam >= 7) {
        for (int k = 0; k < 3; ++k) {
            const float ang = k * PI / 3;
            membro(b, c - 3 * std::cos(ang), c - 3 * std::sin(ang), c + 3 * std::cos(ang), c + 3 * std::sin(ang), 0.45f,
                   NEVE);
        }
        discoCheio(b, c, c, 1.2f, NEVE_CLARA);
        for (int y = 0; y < tam; ++y)
            for (int x = 0; x < tam; ++x)
                if (!vazio(b, x, y) && (vazio(b, x + 1, y) || vazio(b, x, y + 1)) && _getpixel32(b, x, y) != NEVE_CLARA)
                    _putpixel32(b, x, y, aro);
    } else if (tam >= 5) {
        membro(b, c, 0.7f, c, tam - 0.7f, 0.5f, NEVE);
        membro(b, 0.7f, c, tam - 0.7f, c, 0.5f, NEVE);
        putpixel(b, tam / 2, tam / 2, NEVE_CLARA);
        putpixel(b, tam / 2 + 1, tam / 2 + 1, aro);
    } else if (tam >= 3) {
        discoCheio(b, c, c, 1.5f, NEVE);
        putpixel(b, 1, 1, NEVE_CLARA);
        putpixel(b, 2, 2, aro);
    } else {
        clear_to_color(b, NEVE);
        putpixel(b, 1, 1, aro);
    }
    return b;
}

// A mountain skyline over 400 px: ridged noise gives sharp peaks.
std::vector<float> cumes(uint32_t semente, float base, float altura) {
    Ruido r1(semente, 400, 8, 100), r2(semente + 1, 400, 8, 40), r3(semente + 2, 400, 8, 13), r4(semente + 3, 400, 8, 5);
    std::vector<float> v(400);
    for (int x = 0; x < 400; ++x) {
        auto crista = [](float n) { return 1 - std::fabs(2 * n - 1); };
        const float h = 0.62f * crista(r1.em(x, 0)) + 0.26f * crista(r2.em(x, 2)) + 0.08f * crista(r3.em(x, 4)) +
                        0.04f * r4.em(x, 6);
        v[static_cast<size_t>(x)] = base - altura * h;
    }
    return v;
}

int ceu(float y) {
    // Deep blue overhead, pale at the horizon.
    const float t = limita(y / 230.0f);
    if (t < 0.55f) return mistura(cor(38, 52, 104), cor(92, 112, 162), t / 0.55f);
    return mistura(cor(92, 112, 162), cor(196, 204, 224), (t - 0.55f) / 0.45f);
}

BITMAP* fundo() {
    // Sky, thin high clouds, three ranges of peaks (far ones paler, hazier),
    // snow on the heights, faces lit from the left, mist in the valleys;
    // fully opaque.
    BITMAP* b = telaCheia(400, 300, 0);
    Ruido nuvem(31, 400, 300, 50), nuvemFina(33, 400, 300, 12);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            int c = ceu(static_cast<float>(y));
            // Streaks of cirrus: stretched noise, thin bands.
            const float n = nuvem.em(x * 0.5f, y * 3.0f) * 0.7f + nuvemFina.em(x * 0.5f, y * 2.0f) * 0.3f;
            float banda = limita((n - 0.58f) * 4.0f) * limita(1 - std::fabs(y - 70.0f) / 60.0f);
            banda = std::round(banda * 3.0f) / 3.0f;  // two or three crisp tones per cloud
            c = mistura(c, cor(214, 220, 238), banda * 0.55f);
            _putpixel32(b, x, y, c);
        }
    struct Serra {
        uint32_t semente;
        float base, altura;
        int claro, escuro;
        float neve, nevoa;  // how far down the snow reaches; how much sky colour
    };
    const Serra serras[3] = {{41, 205, 125, cor(206, 212, 234), cor(142, 152, 186), 0.8f, 0.5f},
                             {47, 250, 85, cor(176, 186, 214), cor(92, 102, 142), 0.5f, 0.28f},
                             {53, 300, 55, cor(132, 140, 174), cor(56, 62, 96), 0.3f, 0.12f}};
    for (const auto& s : serras) {
        const std::vector<float> topo = cumes(s.semente, s.base, s.altura);
        Ruido sulco(s.semente + 9, 400, 300, 6), neveR(s.semente + 17, 400, 300, 9);
        auto t = [&topo](int x) { return topo[static_cast<size_t>(std::clamp(x, 0, 399))]; };
        for (int x = 0; x < 400; ++x) {
            const float t0 = t(x);
            for (int y = static_cast<int>(std::ceil(t0)); y < 300; ++y) {
                const float fundoY = y - t0;
                // The face's slope seen from further down is that of a wider
                // stretch of ridge: broad faces, no column streaks.
                const int d = 2 + static_cast<int>(fundoY * 0.6f);
                const float inclinacao = (t(x + d) - t(x - d)) / (2.0f * d);
                // Gullies run down the faces, slanted with them.
                const float g = sulco.em(x + fundoY * inclinacao * 2.0f, y * 0.35f);
                float luz = limita(0.5f + inclinacao * 1.6f + 0.3f * (g - 0.5f));
                // Flat bands of light, as a painted pixel backdrop has.
                luz = std::round(luz * 5.0f) / 5.0f;
                int face = mistura(s.escuro, s.claro, luz);
                // Snow down to a ragged line, thinner on steep faces.
                const float linhaNeve = s.altura * s.neve * (0.6f + 0.6f * neveR.em(x, y * 0.5f)) *
                                        (1.0f - 0.5f * limita(std::fabs(inclinacao)));
                if (fundoY < linhaNeve) {
                    const int neve = mistura(cor(170, 184, 218), cor(248, 250, 255), luz);
                    face = fundoY < linhaNeve - 2 ? neve : mistura(neve, face, 0.5f);
                }
                // Haze: towards the sky colour with distance and down into
                // the valleys.
                const float nevoa = limita(s.nevoa + 0.5f * limita((fundoY - 30) / 70.0f));
                face = mistura(face, ceu(std::min<float>(y, 230)), nevoa);
                _putpixel32(b, x, y, face);
            }
            // A crisp bright rim along the sunlit ridges.
            if (t(x + 1) > t(x - 1) + 0.3f && t0 >= 0) {
                const int y = static_cast<int>(std::ceil(t0));
                if (y < 300) _putpixel32(b, x, y, mistura(_getpixel32(b, x, y), cor(255, 255, 255), 0.6f));
            }
        }
    }
    return b;
}

// Ice with its own light: bright at the upper left, deep blue below.
int tomGelo(float t) {
    return t >= 0 ? mistura(GELO, GELO_CLARO, limita(t)) : mistura(GELO, GELO_ESCURO, limita(-t));
}

// A crack: a dark line with a bright lip on its lit side.
void fenda(BITMAP* b, const std::vector<Ponto>& pts) {
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        const int x1 = static_cast<int>(pts[i].first), y1 = static_cast<int>(pts[i].second);
        const int x2 = static_cast<int>(pts[i + 1].first), y2 = static_cast<int>(pts[i + 1].second);
        line(b, x1 - 1, y1, x2 - 1, y2, GELO_CLARO);
    }
    for (size_t i = 0; i + 1 < pts.size(); ++i)
        line(b, static_cast<int>(pts[i].first), static_cast<int>(pts[i].second), static_cast<int>(pts[i + 1].first),
             static_cast<int>(pts[i + 1].second), CONTORNO_GELO);
}

// The ice ledge: its top line 4-5 px below the picture's top, grown out of
// a wall on its left; frame 0 intact, 1 cracking, 2 about to break.
BITMAP* bordaGelo(int quadro) {
    BITMAP* b = tela(51, 24);
    const std::vector<Ponto> forma = {{0, 3}, {49, 3}, {50, 5}, {47, 8}, {40, 10}, {36, 14}, {31, 12}, {24, 16},
                                      {20, 15}, {14, 20}, {9, 19}, {5, 23}, {0, 23}};
    poligonoCheio(b, forma, GELO);
    Ruido r(131, 64, 32, 6);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 51; ++x) {
            if (vazio(b, x, y)) continue;
            // Brighter near the top and the wall, bluer in its depth.
            float t = 0.9f - (y - 3) * 0.12f - x * 0.006f + 0.4f * (r.em(x, y) - 0.5f);
            int c = tomGelo(t);
            if (y <= 4) c = y == 3 ? NEVE_CLARA : NEVE;  // a dusting of snow on top
            _putpixel32(b, x, y, c);
        }
    // Streaks of trapped air.
    line(b, 6, 8, 16, 7, GELO_CLARO);
    line(b, 22, 9, 32, 8, GELO_CLARO);
    contornoIluminado(b, CONTORNO_GELO, cor(90, 150, 196));
    for (int x = 1; x < 49; ++x) _putpixel32(b, x, 3, NEVE_CLARA);
    if (quadro >= 1) fenda(b, {{30, 5}, {27, 9}, {29, 12}});
    if (quadro >= 2) {
        fenda(b, {{14, 5}, {17, 10}, {13, 15}, {14, 19}});
        fenda(b, {{41, 5}, {38, 8}});
        fenda(b, {{29, 12}, {24, 14}});
        // A chip has gone from the tip.
        for (int y = 5; y < 11; ++y)
            for (int x = 45; x < 51; ++x)
                if (x - 45 > 10 - y) _putpixel32(b, x, y, rosa());
        contornoIluminado(b, CONTORNO_GELO, cor(90, 150, 196));
    }
    return b;
}

// The ice floor slab: tileable along its 68 px, its top line on row 4.
BITMAP* chaoGelo(int quadro) {
    const int W = 68, H = 28;
    BITMAP* b = tela(W, H);
    Ruido r(53, W, H, 17), f(57, W, H, 4);
    for (int x = 0; x < W; ++x) {
        const int baixo = static_cast<int>(19 + 7 * r.em(x, 0));
        for (int y = 4; y <= baixo; ++y) {
            float t = 0.8f - (y - 4) * 0.09f + 0.35f * (f.em(x, y) - 0.5f);
            int c = tomGelo(t);
            if (y == 4) c = NEVE_CLARA;
            else if (y == 5) c = mistura(NEVE, GELO_CLARO, 0.5f);
            if (y == baixo) c = CONTORNO_GELO;
            else if (y == baixo - 1) c = GELO_ESCURO;
            _putpixel32(b, x, y, c);
        }
    }
    // Air streaks that meet across the tile's edge.
    line(b, 0, 10, 9, 9, GELO_CLARO);
    line(b, 60, 10, 67, 10, GELO_CLARO);
    line(b, 30, 13, 44, 12, GELO_CLARO);
    if (quadro >= 1) fenda(b, {{20, 5}, {24, 11}, {21, 17}});
    if (quadro >= 2) {
        fenda(b, {{46, 5}, {42, 10}, {47, 16}, {45, 21}});
        fenda(b, {{24, 11}, {33, 14}, {36, 19}});
        fenda(b, {{6, 5}, {9, 11}, {7, 15}});
    }
    return b;
}

BITMAP* caco(int w, int h, uint32_t semente) {
    // A shard of ice: a bright facet and a dark one, outlined.
    BITMAP* b = tela(w, h);
    Aleatorio a(semente);
    const Ponto p0 = {0.3f, static_cast<float>(a.entre(0, h / 2.0))};
    const Ponto p1 = {static_cast<float>(a.entre(w / 3.0, w - 1.0)), 0.3f};
    const Ponto p2 = {w - 0.7f, static_cast<float>(a.entre(h / 2.0, h - 1.0))};
    const Ponto p3 = {static_cast<float>(a.entre(0, w / 2.0)), h - 0.7f};
    poligonoCheio(b, {p0, p1, p2, p3}, GELO);
    poligonoCheio(b, {p1, p2, p3}, mistura(GELO, GELO_ESCURO, 0.6f));
    contornoIluminado(b, CONTORNO_GELO, cor(90, 150, 196));
    putpixel(b, static_cast<int>(p1.first), static_cast<int>(p1.second) + 1, NEVE_CLARA);
    putpixel(b, w / 3, h / 3, NEVE_CLARA);
    return b;
}

BITMAP* mancha(int w, int h, uint32_t semente) {
    // Blood soaked into snow: a dark core, lighter where it thins out, a few
    // drops around.
    BITMAP* b = tela(w, h);
    BITMAP* cerne = tela(w, h);
    Aleatorio a(semente);
    // Flattened blots: the stain lies on the ground, seen from the side.
    auto elipse = [](BITMAP* alvo, float ex, float ey, float rx, float ry, int c) {
        for (int y = 0; y < alvo->h; ++y)
            for (int x = 0; x < alvo->w; ++x) {
                const float dx = (x + 0.5f - ex) / rx, dy = (y + 0.5f - ey) / ry;
                if (dx * dx + dy * dy <= 1) _putpixel32(alvo, x, y, c);
            }
    };
    for (int i = 0; i < 9; ++i) {
        const float x = static_cast<float>(a.entre(w * 0.22, w * 0.78)), y = static_cast<float>(a.entre(h * 0.4, h * 0.65));
        const float r = static_cast<float>(a.entre(h * 0.22, h * 0.4));
        elipse(b, x, y, r * 1.3f, r * 0.6f, cor(190, 40, 46));
        elipse(cerne, x, y, r * 0.8f, r * 0.36f, SANGUE);
    }
    for (int i = 0; i < 6; ++i)
        discoCheio(b, static_cast<float>(a.entre(1, w - 2.0)), static_cast<float>(a.entre(h * 0.5, h - 1.5)),
                   static_cast<float>(a.entre(0.6, 1.1)), SANGUE);
    draw_sprite(b, cerne, 0, 0);
    destroy_bitmap(cerne);
    // Where it soaks out into the snow the edge is paler, not outlined.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!vazio(b, x, y) && _getpixel32(b, x, y) != SANGUE &&
                (vazio(b, x + 1, y) || vazio(b, x, y + 1) || vazio(b, x - 1, y) || vazio(b, x, y - 1)))
                _putpixel32(b, x, y, cor(206, 84, 96));
    return b;
}

BITMAP* paredeFalsa(int w, int h, uint32_t semente) {
    // Loose rock piled up in an opening of the rock face: boulders of mixed
    // sizes, each lit from the upper left and outlined, deep shadow in the
    // gaps between them, a little snow caught on top. It looks like it
    // would come down at one good blow.
    BITMAP* b = tela(w, h);
    Aleatorio a(semente);
    // The dark behind the boulders, with ragged sides.
    for (int y = 0; y < h; ++y) {
        const int e = 1 + a.inteiro(0, 2), d = 1 + a.inteiro(0, 2);
        hline(b, e, y, w - 1 - d, cor(26, 22, 26));
    }
    // Rows of boulders, staggered, from the bottom (the biggest) up.
    int y = h;
    int linha = 0;
    while (y > 0) {
        const int alto = std::max(9, 17 - linha / 2 + a.inteiro(-2, 2));
        int x = (linha % 2) ? -a.inteiro(3, 7) : -a.inteiro(0, 3);
        while (x < w) {
            const int largo = a.inteiro(12, 20);
            BITMAP* p = pedra(largo, alto + a.inteiro(0, 3), semente * 31 + static_cast<uint32_t>(linha * 17 + x + 40));
            draw_sprite(b, p, x, y - p->h + a.inteiro(0, 2));
            destroy_bitmap(p);
            x += largo - a.inteiro(2, 4);
        }
        y -= alto - 3;
        ++linha;
    }
    // Keep the boulders inside the opening's outline.
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx)
            if (xx == 0 || xx == w - 1) _putpixel32(b, xx, yy, rosa());
    // Snow caught on the top of the pile.
    Ruido fino(semente + 3, 64, 8, 3);
    for (int x = 0; x < w; ++x)
        for (int yy = 0; yy < 6; ++yy)
            if (!vazio(b, x, yy)) {
                if (fino.em(x, 0) > 0.35f) {
                    _putpixel32(b, x, yy, NEVE_CLARA);
                    if (yy + 1 < h) _putpixel32(b, x, yy + 1, SOMBRA_NEVE);
                }
                break;
            }
    return b;
}

BITMAP* padraoRocha() {
    // The back wall of the caves behind the terrain: dark layered rock in
    // flat blocks, lit from the upper left, its cracks fading in and out;
    // darker and cooler than the rock in front. Tileable, opaque.
    const int N = 256;
    BITMAP* b = telaCheia(N, N, 0);
    Celulas cel(61, N, N, 5, 14);
    Ruido fino(63, N, N, 4), grosso(65, N, N, 64), meio(67, N, N, 16);
    auto altura = [&](float x, float y) {
        const auto r = cel.em(x, y);
        return std::min(r.d2 - r.d1, 6.0f) * 0.7f + 1.4f * fino.em(x, y) + 2.0f * meio.em(x, y);
    };
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            const auto r = cel.em(x, y);
            const float fenda = r.d2 - r.d1;
            const float t = 0.1f * relevo(altura, x, y) + 0.35f * (grosso.em(x, y) - 0.5f);
            int c = tomRocha(t, 0.5f + 0.5f * (aleatorioDe(r.id, 61) - 0.5f), cor(92, 86, 86));
            // Cracks: sharp where the noise says so, soft elsewhere.
            const float nitidez = meio.em(x * 2.0f, y * 2.0f);
            if (fenda < 1.2f && nitidez > 0.45f) c = mistura(c, CONTORNO_ROCHA, 0.6f * (nitidez - 0.3f));
            else if (fenda < 2.2f && nitidez > 0.6f) c = mistura(c, ROCHA_ESCURA, 0.2f);
            c = mistura(escala(c, 0.55f), cor(36, 40, 58), 0.3f);
            _putpixel32(b, x, y, c);
        }
    return b;
}

BITMAP* padraoMontanha() {
    // The mountain's snow-covered mass: wind-packed snow in long soft
    // drifts lit on their upper side, blue in their hollows, sparkles, and
    // here and there a rock poking out (lit on its upper left, snow on its
    // top, a shadow to its lower right). Tileable, opaque.
    const int N = 256;
    BITMAP* b = telaCheia(N, N, 0);
    Ruido dobra(71, N, N, 64), dobra2(73, N, N, 32), f(79, N, N, 8), grao(83, N, N, 2), largo(85, N, N, 128);
    // The drifts: a height made of wavy ridges across the slope.
    auto altura = [&](float x, float y) {
        const float fase = (y + 26.0f * dobra.em(x, y) + 10.0f * dobra2.em(x, y)) * 2 * PI / 32.0f;
        const float onda = std::sin(fase + 0.6f * std::sin(fase));  // steeper on the lee side
        return 3.0f * onda + 2.0f * f.em(x, y);
    };
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            float luz = 0.62f + 0.22f * relevo(altura, x, y) + 0.25f * (largo.em(x, y) - 0.5f) +
                        0.06f * (grao.em(x, y) - 0.5f);
            luz = limita(luz);
            const int c = luz > 0.5f ? mistura(NEVE, NEVE_CLARA, (luz - 0.5f) * 2) : mistura(SOMBRA_NEVE, NEVE, luz * 2);
            _putpixel32(b, x, y, c);
        }
    // Sparkles.
    Aleatorio a(97);
    for (int i = 0; i < 160; ++i) {
        const int x = a.inteiro(0, N - 1), y = a.inteiro(0, N - 1);
        _putpixel32(b, x, y, NEVE_CLARA);
    }
    // Rocks breaking through the snow: a few, of different sizes, drawn
    // whole (wrapping round the tile's edges).
    struct R {
        int x, y, w, h;
    };
    const R rochas[] = {{40, 52, 20, 12}, {170, 30, 12, 8}, {120, 150, 26, 14}, {220, 200, 14, 9}, {30, 210, 9, 6},
                        {250, 110, 16, 10}};
    uint32_t sem = 900;
    for (const R& r : rochas) {
        BITMAP* p = pedra(r.w, r.h, sem++);
        // Snow lies on the rock's top.
        for (int y = 0; y < p->h; ++y)
            for (int x = 0; x < p->w; ++x) {
                if (vazio(p, x, y)) continue;
                const bool topo = vazio(p, x, y - 1) || vazio(p, x, y - 2);
                if (topo && y < p->h / 2) _putpixel32(p, x, y, vazio(p, x, y - 1) ? NEVE_CLARA : NEVE);
            }
        // Its shadow on the snow, to the lower right, then the rock.
        for (int y = 0; y < p->h; ++y)
            for (int x = 0; x < p->w; ++x)
                if (!vazio(p, x, y))
                    for (int k = 1; k <= 2; ++k) {
                        const int X = (r.x + x + k) % N, Y = (r.y + y + k) % N;
                        if (vazio(p, x + k, y + k)) _putpixel32(b, X, Y, mistura(_getpixel32(b, X, Y), SOMBRA_NEVE, 0.45f));
                    }
        for (int y = 0; y < p->h; ++y)
            for (int x = 0; x < p->w; ++x)
                if (!vazio(p, x, y)) _putpixel32(b, (r.x + x) % N, (r.y + y) % N, _getpixel32(p, x, y));
        destroy_bitmap(p);
    }
    return b;
}

// Tileable ground strip: a snow cap heaped over the pivot row `linha`, a
// band of packed snow, then rock in blocks, ending in a ragged bottom edge.
BITMAP* faixaChao(int w, int h, int linha, uint32_t semente, int rocha, int espessuraNeve, bool gelo) {
    BITMAP* b = tela(w, h);
    Ruido r(semente, w, 8, 8), r2(semente + 1, w, 8, 16), r3(semente + 2, w, 8, 16);
    for (int x = 0; x < w; ++x) {
        const int baixo = static_cast<int>(h - 1 - (h * 0.3f) * r3.em(x, 5));
        vline(b, x, 0, baixo, rocha);
    }
    pintaRochaEmBlocos(b, semente + 5, w, 64, std::max(2, w / 14), 5, rocha, false);
    for (int x = 0; x < w; ++x) {
        const int topo = std::max(0, linha - 4 - static_cast<int>(2.5f * r2.em(x, 1)));
        const int fundoNeve = linha + espessuraNeve + static_cast<int>(3 * r.em(x, 3));
        for (int y = 0; y < topo; ++y) _putpixel32(b, x, y, rosa());
        for (int y = topo; y <= fundoNeve && y < h; ++y) {
            int c;
            if (y == topo) c = NEVE_CLARA;
            else if (y < linha + 1) c = mistura(NEVE_CLARA, NEVE, (y - topo) / 4.0f);
            else c = mistura(NEVE, SOMBRA_NEVE, limita((y - linha) / static_cast<float>(espessuraNeve + 2)));
            if (gelo && y == fundoNeve) c = GELO;
            _putpixel32(b, x, y, c);
        }
        // The snow's underside: a blue shadow on the rock just below it.
        if (fundoNeve + 1 < h && !vazio(b, x, fundoNeve + 1))
            _putpixel32(b, x, fundoNeve + 1, mistura(_getpixel32(b, x, fundoNeve + 1), cor(40, 48, 80), 0.55f));
    }
    // Deeper rock is darker.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int c = _getpixel32(b, x, y);
            if (c == rosa() || y <= linha + espessuraNeve + 3) continue;
            _putpixel32(b, x, y, escala(c, 1.0f - 0.35f * (y - linha) / static_cast<float>(h - linha)));
        }
    // Outline the ragged underside.
    for (int x = 0; x < w; ++x)
        for (int y = h - 1; y > linha; --y)
            if (!vazio(b, x, y)) {
                _putpixel32(b, x, y, CONTORNO_ROCHA);
                break;
            }
    return b;
}

BITMAP* parede(bool rochaADireita) {
    // Vertical strip, tileable upwards. The face runs down the pivot column
    // (a quarter in from the open side): a crust of frost on the face, rock
    // in blocks behind it, the far side ragged and outlined. Lit from the
    // left: a face looking left (rock on the right) catches the light, one
    // looking right is in shade.
    const int w = 24, h = 64;
    BITMAP* b = tela(w, h);
    Ruido r(rochaADireita ? 81 : 83, 8, h, 8), r2(rochaADireita ? 87 : 89, 8, h, 6);
    // i: columns from the face (0) inwards.
    for (int y = 0; y < h; ++y) {
        const int face = 2 + static_cast<int>(2.5f * r.em(0, y));
        const int fundoR = w - 1 - static_cast<int>(3 * r2.em(0, y));
        for (int i = face; i <= fundoR; ++i) _putpixel32(b, rochaADireita ? i : w - 1 - i, y, ROCHA);
    }
    pintaRochaEmBlocos(b, rochaADireita ? 191 : 193, w, h, 1, 3, ROCHA, false);
    for (int y = 0; y < h; ++y) {
        int face = 0;
        while (face < w && vazio(b, rochaADireita ? face : w - 1 - face, y)) ++face;
        // The face itself: lit or in shade, with frost on it.
        for (int k = 0; k < 3 && face + k < w; ++k) {
            const int x = rochaADireita ? face + k : w - 1 - face - k;
            int c = _getpixel32(b, x, y);
            if (k == 0) c = rochaADireita ? mistura(NEVE, SOMBRA_NEVE, 0.3f) : cor(44, 40, 46);
            else if (k == 1) c = rochaADireita ? mistura(c, ROCHA_CLARA, 0.7f) : mistura(c, SOMBRA_NEVE, 0.35f);
            else c = rochaADireita ? mistura(c, ROCHA_CLARA, 0.3f) : mistura(c, ROCHA_ESCURA, 0.4f);
            _putpixel32(b, x, y, c);
        }
        // The far side's outline.
        int fim = w - 1;
        while (fim > 0 && vazio(b, rochaADireita ? fim : w - 1 - fim, y)) --fim;
        _putpixel32(b, rochaADireita ? fim : w - 1 - fim, y, CONTORNO_ROCHA);
    }
    return b;
}

BITMAP* teto() {
    // Overhang underside: rock above the pivot row 19, then a dark lip and
    // icicles of mixed lengths hanging below it.
    const int W = 64, H = 24, LINHA = 19;
    BITMAP* b = tela(W, H);
    Ruido r(91, W, 8, 8);
    for (int x = 0; x < W; ++x) vline(b, x, static_cast<int>(3 * r.em(x, 0)), LINHA, ROCHA);
    pintaRochaEmBlocos(b, 93, W, 64, 5, 3, ROCHA, false);
    for (int x = 0; x < W; ++x) {
        // Underside in shade, a dark lip on the line.
        for (int y = LINHA - 3; y <= LINHA; ++y)
            _putpixel32(b, x, y, mistura(_getpixel32(b, x, y), ROCHA_ESCURA, 0.3f + 0.2f * (y - LINHA + 3)));
        _putpixel32(b, x, LINHA, CONTORNO_ROCHA);
        // Snow on the top edge (the overhang's upper surface).
        for (int y = 0; y < H; ++y)
            if (!vazio(b, x, y)) {
                _putpixel32(b, x, y, NEVE);
                if (y + 1 < H) _putpixel32(b, x, y + 1, mistura(NEVE, SOMBRA_NEVE, 0.5f));
                break;
            }
    }
    const int xs[7] = {4, 12, 19, 27, 37, 46, 56};
    const int comp[7] = {4, 2, 4, 3, 4, 2, 3};
    for (int i = 0; i < 7; ++i) {
        const float x = xs[i] + 0.5f;
        poligonoCheio(b, {{x - 1.6f, LINHA + 0.5f}, {x + 1.6f, LINHA + 0.5f}, {x, LINHA + 0.5f + comp[i]}}, GELO);
        putpixel(b, xs[i] - 1, LINHA + 1, GELO_CLARO);
        putpixel(b, xs[i] + 1, LINHA + 1, GELO_ESCURO);
        putpixel(b, xs[i], LINHA + comp[i], CONTORNO_GELO);
    }
    return b;
}

BITMAP* viga() {
    // A wooden beam across a gap: a squared log with its grain, dark ends of
    // the planks' joints, iron bands, snow along its top; the climber
    // balances on row 2 (the pivot row).
    const int W = 64, H = 12;
    BITMAP* b = tela(W, H);
    Ruido grao(111, W, H, 8), fino(113, W, 16, 2);
    for (int y = 1; y < H - 1; ++y)
        for (int x = 0; x < W; ++x) {
            // Lit top face, shaded underside.
            const float t = 0.3f - (y - 1) * 0.09f;
            const float veio = std::sin(x * 2 * PI * 2 / W + 6.0f * grao.em(x, y) + y * 1.3f);
            int c = escala(MADEIRA, 0.9f + 0.12f * veio + 0.08f * (fino.em(x, y) - 0.5f));
            c = t >= 0 ? mistura(c, cor(196, 150, 100), t) : mistura(c, cor(52, 32, 22), -t);
            _putpixel32(b, x, y, c);
        }
    // Snow on top (rows 0-2), lumpy.
    for (int x = 0; x < W; ++x) {
        const bool monte = fino.em(x, 0) > 0.55f;
        _putpixel32(b, x, monte ? 0 : 1, NEVE_CLARA);
        _putpixel32(b, x, 1, monte ? NEVE : NEVE_CLARA);
        _putpixel32(b, x, 2, mistura(NEVE, SOMBRA_NEVE, 0.4f));
        _putpixel32(b, x, H - 1, TINTA);
        _putpixel32(b, x, H - 2, mistura(_getpixel32(b, x, H - 2), TINTA, 0.5f));
    }
    // Two iron bands per tile.
    for (int x0 : {14, 46}) {
        for (int y = 3; y < H - 1; ++y) {
            _putpixel32(b, x0, y, cor(66, 70, 80));
            _putpixel32(b, x0 + 1, y, cor(120, 126, 140));
            _putpixel32(b, x0 + 2, y, cor(40, 42, 50));
        }
        putpixel(b, x0 + 1, 6, cor(190, 196, 206));
    }
    // A split in the wood.
    line(b, 26, 6, 34, 7, cor(60, 36, 24));
    return b;
}

BITMAP* bordaRocha() {
    // The rim along the edge of the caves' back wall: a crust of rock over
    // the outline, snow on its top.
    const int W = 64, H = 12, LINHA = 9;
    BITMAP* b = tela(W, H);
    Ruido r(121, W, 8, 8);
    for (int x = 0; x < W; ++x) vline(b, x, 2 + static_cast<int>(3 * r.em(x, 0)), H - 1 - static_cast<int>(2 * r.em(x, 4)), ROCHA);
    pintaRochaEmBlocos(b, 123, W, 64, 5, 6, escala(ROCHA, 0.8f), false);
    for (int x = 0; x < W; ++x) {
        for (int y = 0; y < H; ++y)
            if (!vazio(b, x, y)) {
                _putpixel32(b, x, y, NEVE_CLARA);
                if (y + 1 < H) _putpixel32(b, x, y + 1, mistura(NEVE, SOMBRA_NEVE, 0.4f));
                break;
            }
        for (int y = H - 1; y > LINHA - 3; --y)
            if (!vazio(b, x, y)) {
                _putpixel32(b, x, y, CONTORNO_ROCHA);
                break;
            }
    }
    return b;
}

// --- game pictures ----------------------------------------------------------

BITMAP* escada(int w, int h) {
    // An aluminium ladder seen from above, laid flat: two rails and rungs,
    // dark outline, the upper rail catching the light.
    BITMAP* b = tela(w, h);
    const int aluminio = cor(184, 190, 200), claro = cor(236, 240, 246), escuro = cor(110, 116, 130);
    for (int x = 3; x < w - 3; x += 6) {
        vline(b, x, 2, h - 3, aluminio);
        vline(b, x + 1, 2, h - 3, escuro);
    }
    for (int y : {0, h - 3}) {
        rectfill(b, 0, y, w - 1, y + 2, aluminio);
        hline(b, 1, y, w - 2, claro);
        hline(b, 1, y + 2, w - 2, escuro);
    }
    contornoIluminado(b, TINTA, cor(60, 64, 76));
    return b;
}

BITMAP* medalhao(int d) {
    // A gold medallion with a portrait in its oval, lit from the upper left.
    BITMAP* b = tela(d, d);
    const float c = d / 2.0f;
    discoCheio(b, c, c, c, cor(96, 64, 14));
    for (int y = 0; y < d; ++y)
        for (int x = 0; x < d; ++x) {
            const float dx = x + 0.5f - c, dy = y + 0.5f - c;
            const float r = std::sqrt(dx * dx + dy * dy);
            if (r > c - 1) continue;
            const float t = -(dx + dy) / (2 * c);
            int ouro = t >= 0 ? mistura(cor(214, 168, 52), cor(255, 240, 160), t * 1.6f)
                              : mistura(cor(214, 168, 52), cor(140, 96, 24), -t * 1.6f);
            if (r > c * 0.62f && r < c * 0.72f) ouro = escala(ouro, 0.75f);  // an engraved ring
            _putpixel32(b, x, y, ouro);
        }
    if (d >= 12) {
        // The portrait: a cameo of a head and shoulders on ivory.
        for (int y = 0; y < d; ++y)
            for (int x = 0; x < d; ++x) {
                const float dx = (x + 0.5f - c) / (c * 0.5f), dy = (y + 0.5f - c) / (c * 0.6f);
                if (dx * dx + dy * dy <= 1) _putpixel32(b, x, y, mistura(cor(242, 230, 200), cor(200, 180, 140), (dy + 1) / 2));
            }
        discoCheio(b, c, c - c * 0.12f, c * 0.2f, cor(96, 70, 50));
        for (int y = static_cast<int>(c + c * 0.12f); y < static_cast<int>(c + c * 0.55f); ++y)
            for (int x = 0; x < d; ++x) {
                const float dx = (x + 0.5f - c) / (c * 0.36f), dy = (y + 0.5f - c) / (c * 0.6f);
                if (std::fabs(dx) < 1 - 0.3f * (1 - dy) && dx * dx * 0.2f + dy * dy <= 1) _putpixel32(b, x, y, cor(96, 70, 50));
            }
    } else {
        discoCheio(b, c, c, c * 0.42f, cor(236, 222, 186));
        putpixel(b, d / 2, d / 2, cor(110, 80, 50));
        putpixel(b, d / 2 - 1, d / 2, cor(110, 80, 50));
    }
    putpixel(b, static_cast<int>(c * 0.55f), static_cast<int>(c * 0.55f), cor(255, 255, 230));
    contornoIluminado(b, cor(60, 36, 8), cor(150, 104, 30));
    return b;
}

BITMAP* monumento(bool aceso) {
    // A climber's grave: a cairn of stones under a wooden cross with a
    // plaque. Once the key is used its medallion hangs on the cross,
    // shining.
    BITMAP* b = tela(46, 52);
    // The cross.
    rectfill(b, 21, 3, 24, 27, cor(110, 76, 44));
    rectfill(b, 13, 9, 32, 12, cor(110, 76, 44));
    vline(b, 21, 3, 27, cor(160, 118, 76));
    hline(b, 13, 9, 32, cor(160, 118, 76));
    vline(b, 24, 13, 27, cor(70, 46, 26));
    hline(b, 13, 12, 20, cor(70, 46, 26));
    hline(b, 25, 12, 32, cor(70, 46, 26));
    // Snow on the arms.
    hline(b, 13, 8, 32, NEVE);
    hline(b, 21, 2, 24, NEVE);
    // The cairn: a pile of stacked stones, lit from the upper left, snow
    // on its top, the cross standing out of it.
    BITMAP* pilha = tela(46, 52);
    poligonoCheio(pilha, {{0.5f, 51.5f}, {3, 42}, {8, 34}, {15, 28}, {22, 25}, {29, 27}, {36, 33}, {42, 41}, {45.5f, 51.5f}}, ROCHA);
    Celulas cel(951, 46, 52, 4, 5);
    auto altura = [&](float x, float y) {
        const auto r = cel.em(x, y);
        return std::sqrt(std::max(0.0f, std::min(r.d2 - r.d1, 8.0f))) * 2.0f;
    };
    for (int y = 0; y < 52; ++y)
        for (int x = 0; x < 46; ++x) {
            if (vazio(pilha, x, y)) continue;
            const auto r = cel.em(x, y);
            const float t = 0.35f * relevo(altura, x, y) - 0.3f * (x - 23) / 23.0f;
            int c = tomRocha(t, aleatorioDe(r.id, 951));
            if (r.d2 - r.d1 < 1.2f) c = CONTORNO_ROCHA;
            _putpixel32(pilha, x, y, c);
        }
    for (int x = 0; x < 46; ++x)
        for (int y = 0; y < 52; ++y)
            if (!vazio(pilha, x, y)) {
                _putpixel32(pilha, x, y, NEVE_CLARA);
                if (x > 6 && x < 40) _putpixel32(pilha, x, y + 1, NEVE);
                if (x > 12 && x < 32) _putpixel32(pilha, x, y + 2, mistura(NEVE, SOMBRA_NEVE, 0.5f));
                break;
            }
    draw_sprite(b, pilha, 0, 0);
    destroy_bitmap(pilha);
    // The cross's foot goes into the pile.
    rectfill(b, 21, 24, 24, 27, cor(110, 76, 44));
    vline(b, 24, 24, 27, cor(70, 46, 26));
    // The plaque at the cross's foot.
    rectfill(b, 17, 16, 28, 21, cor(150, 150, 160));
    hline(b, 18, 16, 27, cor(200, 200, 210));
    rect(b, 17, 16, 28, 21, TINTA);
    hline(b, 19, 18, 26, cor(70, 70, 80));
    hline(b, 19, 20, 24, cor(70, 70, 80));
    if (aceso) {
        // A warm glow round the medallion and the medallion itself.
        for (int y = 0; y < 52; ++y)
            for (int x = 0; x < 46; ++x) {
                const float d = std::hypot(x + 0.5f - 23, y + 0.5f - 11.0f);
                if (d < 9 && !vazio(b, x, y)) _putpixel32(b, x, y, mistura(_getpixel32(b, x, y), cor(255, 236, 150), 0.55f * (1 - d / 9)));
            }
        BITMAP* m = medalhao(9);
        draw_sprite(b, m, 18, 7);
        destroy_bitmap(m);
        putpixel(b, 22, 3, cor(255, 250, 210));
        putpixel(b, 13, 14, cor(255, 250, 210));
        putpixel(b, 32, 6, cor(255, 250, 210));
    } else {
        // An empty hook on the cross where something belongs.
        rectfill(b, 21, 11, 24, 14, cor(60, 40, 24));
        putpixel(b, 22, 12, cor(20, 16, 14));
        putpixel(b, 23, 12, cor(20, 16, 14));
    }
    contornoIluminado(b, TINTA, escala(ROCHA, 0.5f));
    return b;
}

std::vector<Quadro> sangueMorte() {
    // Blood spreading under the head of the dead climber. The game draws it
    // plain when he faces left and mirrored about the hot spot when he faces
    // right; he lies with his head about 30 px ahead of his feet, so the
    // stored pool spreads to the left of the hot spot (his feet, 3 px under
    // the line he lies on). A dark pool with a darker rim, a glossy
    // highlight, a thin run towards the feet.
    std::vector<Quadro> v;
    const float cx = 24, cy = 5;
    for (int q = 0; q < 6; ++q) {
        BITMAP* b = tela(60, 10);
        const float r = 2.5f + 2.4f * q;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 60; ++x) {
                const float wob = 1.0f + 0.12f * std::sin(x * 0.9f + q);
                const float dx = (x + 0.5f - cx) / (r * 1.5f * wob), dy = (y + 0.5f - cy) / std::max(1.6f, r * 0.32f);
                const float d = dx * dx + dy * dy;
                if (d <= 1) _putpixel32(b, x, y, d < 0.55f ? SANGUE : cor(100, 8, 14));
            }
        if (q >= 3) {
            // A run trickling off towards the feet.
            const float r2 = 1.5f + (q - 3) * 1.6f;
            for (int y = 0; y < 10; ++y)
                for (int x = 0; x < 60; ++x) {
                    const float dx = (x + 0.5f - (cx + r * 1.3f)) / (r2 * 1.7f), dy = (y + 0.5f - (cy + 1.5f)) / 1.5f;
                    if (dx * dx + dy * dy <= 1 && vazio(b, x, y)) _putpixel32(b, x, y, cor(100, 8, 14));
                }
        }
        putpixel(b, static_cast<int>(cx) - 2, static_cast<int>(cy) - 1, cor(212, 96, 96));
        if (q >= 2) putpixel(b, static_cast<int>(cx) - 1, static_cast<int>(cy) - 1, cor(186, 58, 62));
        v.push_back({b, 52, 8});
    }
    return v;
}

std::vector<Quadro> bandeirinha() {
    // The extra animation: a line of prayer flags fluttering in the wind.
    std::vector<Quadro> v;
    const int cores[5] = {cor(40, 90, 200), cor(240, 240, 236), cor(200, 40, 40), cor(40, 160, 70), cor(240, 200, 40)};
    for (int q = 0; q < 4; ++q) {
        BITMAP* b = tela(42, 17);
        line(b, 0, 2, 41, 4, cor(60, 50, 40));
        for (int i = 0; i < 5; ++i) {
            const float x = 2 + i * 7.8f, y = 2.6f + i * 0.4f;
            const float onda = 1.6f * std::sin(q * PI / 2 + i * 1.3f);
            const std::vector<Ponto> p = {{x, y}, {x + 6, y}, {x + 6 + onda * 0.6f, y + 9}, {x + onda, y + 9}};
            poligonoCheio(b, p, cores[i]);
            // The fold in shade.
            line(b, static_cast<int>(x + 3 + onda * 0.4f), static_cast<int>(y + 1), static_cast<int>(x + 3 + onda),
                 static_cast<int>(y + 8), escala(cores[i], 0.7f));
        }
        contornoIluminado(b, TINTA, cor(60, 56, 60));
        v.push_back({b, 21, 16});
    }
    return v;
}

std::vector<Quadro> nuvemNeve() {
    // The puff a landing throws up: a burst of snow that spreads sideways,
    // rises a little, thins out and is gone after frame 6.
    std::vector<Quadro> v;
    for (int q = 0; q < 7; ++q) {
        BITMAP* b = tela(36, 22);
        Aleatorio a(101);
        const int n = 16;
        for (int i = 0; i < n; ++i) {
            const float lado = static_cast<float>(a.entre(-1, 1));
            const float alto = static_cast<float>(a.entre(0, 1));
            const float x = 18 + lado * (3 + 2.3f * q);
            const float y = 20.5f - alto * (2 + 1.6f * q) - q * 0.4f;
            const float r = std::max(0.8f, 3.4f - 0.42f * q + static_cast<float>(a.entre(-0.5, 0.5)));
            if (q >= 4 && i % (8 - q) == 0) continue;  // thinning out
            discoCheio(b, x, y, r, i % 3 == 0 ? SOMBRA_NEVE : NEVE);
            discoCheio(b, x - r * 0.35f, y - r * 0.35f, r * 0.45f, NEVE_CLARA);
        }
        // A soft blue rim on the lower right of each clump.
        for (int y = 0; y < b->h; ++y)
            for (int x = 0; x < b->w; ++x)
                if (!vazio(b, x, y) && (vazio(b, x + 1, y) || vazio(b, x, y + 1)) && _getpixel32(b, x, y) != NEVE_CLARA)
                    _putpixel32(b, x, y, cor(150, 170, 204));
        v.push_back({b, 18, 21});
    }
    return v;
}

std::vector<Quadro> sprayPiolet() {
    // Chips of ice and snow flying back from the strike point on the wall
    // (on the right): a flash and a burst, then a fan of chips that spreads,
    // thins and drops.
    std::vector<Quadro> v;
    for (int q = 0; q < 4; ++q) {
        BITMAP* b = tela(22, 20);
        Aleatorio a(107);
        if (q <= 1) {
            // The flash of the blow: a small star.
            const float r = q == 0 ? 3.5f : 2.5f;
            membro(b, 18 - r, 10, 18 + r * 0.6f, 10, 0.55f, NEVE_CLARA);
            membro(b, 18, 10 - r, 18, 10 + r, 0.55f, NEVE_CLARA);
            discoCheio(b, 18, 10, 1.3f, cor(255, 255, 255));
        }
        for (int i = 0; i < 14; ++i) {
            const float d = 1.5f + (3.0f + 0.4f * q) * q * static_cast<float>(a.entre(0.15, 1.0));
            const float ang = static_cast<float>(a.entre(PI * 0.72, PI * 1.28));
            const float x = 18 + d * std::cos(ang), y = 10 + d * std::sin(ang) + 0.7f * q * q;
            if (q == 3 && i % 3 == 0) continue;  // thinning out
            const float r = q < 2 ? 1.2f : (q == 2 ? 0.9f : 0.7f);
            discoCheio(b, x, y, r, i % 3 == 0 ? GELO : NEVE);
            if (i % 2 == 0 && !vazio(b, static_cast<int>(x), static_cast<int>(y)))
                putpixel(b, static_cast<int>(x + 1), static_cast<int>(y + 1), cor(120, 150, 196));
        }
        v.push_back({b, 18, 10});
    }
    return v;
}

// Blood splashed over the clock in the death stages: a blot thrown at
// the glass with drops and streaks flung out from it.
BITMAP* respingo() {
    BITMAP* b = tela(24, 16);
    Aleatorio a(701);
    discoCheio(b, 11, 8, 4.5f, SANGUE);
    for (int i = 0; i < 7; ++i) {
        const float ang = static_cast<float>(a.entre(0, 2 * PI));
        const float d = static_cast<float>(a.entre(3.5, 9.0));
        membro(b, 11, 8, 11 + d * std::cos(ang) * 1.2f, 8 + d * std::sin(ang) * 0.7f, 0.7f, SANGUE);
        discoCheio(b, 11 + (d + 1.5f) * std::cos(ang) * 1.2f, 8 + (d + 1.5f) * std::sin(ang) * 0.7f,
                   static_cast<float>(a.entre(0.6, 1.3)), SANGUE);
    }
    // A run dripping down from the blot.
    membro(b, 12, 10, 12, 15, 0.8f, SANGUE);
    discoCheio(b, 12, 14.5f, 1.1f, SANGUE);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x)
            if (!vazio(b, x, y) && (vazio(b, x + 1, y) || vazio(b, x, y + 1))) _putpixel32(b, x, y, cor(90, 4, 10));
    putpixel(b, 9, 6, cor(214, 90, 96));
    putpixel(b, 10, 6, cor(180, 50, 56));
    return b;
}

BITMAP* garrafa() {
    // The extra picture: a thermos flask left standing in the snow.
    BITMAP* b = tela(11, 22);
    for (int y = 6; y < 21; ++y)
        for (int x = 1; x < 10; ++x) {
            const float t = 0.45f - (x - 1) / 8.0f * 0.9f;
            const int base = cor(36, 120, 72);
            _putpixel32(b, x, y, t >= 0 ? mistura(base, cor(120, 210, 150), t) : mistura(base, cor(14, 50, 30), -t));
        }
    rectfill(b, 2, 1, 8, 5, cor(190, 194, 204));  // the cup lid
    vline(b, 3, 1, 5, cor(236, 240, 246));
    vline(b, 8, 1, 5, cor(120, 124, 134));
    rectfill(b, 1, 11, 9, 13, cor(226, 226, 222));  // label
    hline(b, 3, 12, 7, cor(200, 40, 40));
    hline(b, 0, 21, 10, NEVE);  // snow round its foot
    hline(b, 0, 20, 1, NEVE);
    hline(b, 9, 20, 10, NEVE);
    contornoIluminado(b, TINTA, cor(40, 44, 52));
    return b;
}

// --- interface --------------------------------------------------------------

// Text painted with a vertical gradient, a dark outline and a drop shadow
// to the lower right, centred in a picture of at least minW x minH.
BITMAP* letreiro(Face f, int px, const std::string& s, int topo, int base, int contornoC, int minW, int minH,
                 bool sublinhado = false, int corSublinhado = 0) {
    const int tw = larguraTexto(f, px, s);
    const int w = std::max(minW, tw + 3), h = std::max(minH, ascendente(f, px) + descendente(f, px) + 4);
    BITMAP* b = tela(w, h);
    const int asc = ascendente(f, px);
    const int yBase = (h - (asc + descendente(f, px))) / 2 + asc - (sublinhado ? 1 : 0);
    const int x0 = (w - tw) / 2;
    // The shadow, then the text with its outline over it.
    escreve(b, f, px, s, x0 + 1, yBase + 1, cor(8, 8, 16), cor(8, 8, 16));
    BITMAP* t = tela(w, h);
    escreve(t, f, px, s, x0, yBase, cor(255, 255, 255), contornoC);
    const int yTopo = yBase - asc + 2, yFim = yBase;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int c = _getpixel32(t, x, y);
            if (c == rosa()) continue;
            // The white coverage tells the text from its outline.
            const float cob = (getg32(c) - getg32(contornoC)) / std::max(1.0f, 255.0f - getg32(contornoC));
            const int grad = mistura(topo, base, (y - yTopo) / std::max(1.0f, static_cast<float>(yFim - yTopo)));
            _putpixel32(b, x, y, mistura(contornoC, grad, limita(cob)));
        }
    destroy_bitmap(t);
    if (sublinhado) {
        const int y = h - 3;
        hline(b, x0, y, x0 + tw - 1, corSublinhado);
        hline(b, x0 + 1, y + 1, x0 + tw, cor(8, 8, 16));
    }
    return b;
}

// Menu and options items: unselected in cold grey-blue, selected in warm
// gold with a bright outline glow and an underline; both states the same
// size. Light serif bold at 13 px keeps "Start" inside the 34-px slot that
// centres it.
BITMAP* item(const std::string& s, bool on, int minW) {
    if (on) return letreiro(Face::SerifNegrito, 13, s, cor(255, 246, 190), cor(250, 170, 40), cor(96, 40, 0), minW, 22, true, cor(255, 200, 70));
    return letreiro(Face::SerifNegrito, 13, s, cor(196, 206, 224), cor(120, 134, 164), cor(16, 20, 34), minW, 22, false);
}

// The full-screen setting's value: "Yes" bright and icy, "No" dim.
BITMAP* valor(const std::string& s, bool sim) {
    if (sim) return letreiro(Face::SerifNegrito, 13, s, cor(240, 252, 255), cor(120, 210, 250), cor(10, 40, 70), 40, 22);
    return letreiro(Face::SerifNegrito, 13, s, cor(170, 176, 192), cor(110, 116, 136), cor(16, 20, 34), 40, 22);
}

BITMAP* placaRelogio(bool critico) {
    // The plate behind the clock digits (minutes end at x 18, seconds at
    // x 36 of the screen; the plate sits at (4, 4)): a bevelled dark-blue
    // plate, deep red when time is short, with a small stopwatch symbol on
    // its right end.
    BITMAP* b = tela(37, 17);
    const int topo = critico ? cor(168, 34, 36) : cor(46, 70, 118), base = critico ? cor(84, 10, 14) : cor(16, 26, 52);
    for (int y = 1; y < 16; ++y) hline(b, 1, y, 35, mistura(topo, base, y / 15.0f));
    const int claro = critico ? cor(255, 150, 130) : cor(150, 180, 222), escuro = critico ? cor(60, 4, 8) : cor(8, 12, 28);
    hline(b, 1, 0, 35, claro);
    vline(b, 0, 1, 15, claro);
    hline(b, 1, 16, 35, escuro);
    vline(b, 36, 1, 15, escuro);
    // An inset well where the digits go.
    rect(b, 2, 2, 34, 14, escala(base, 0.7f));
    // The stopwatch: over the seconds' right edge, small and dim so the
    // white digits stay clear.
    (void)escuro;
    return b;
}

BITMAP* icone(int qual, bool selecionado) {
    // 16x16 item icons: 0 key (medallion), 1 ladder, 2 ice axe. Not
    // selected: dim, on a dark slate. Selected: bright, in a gold frame.
    BITMAP* b = tela(16, 16);
    if (selecionado) {
        rectfill(b, 0, 0, 15, 15, cor(255, 214, 80));
        hline(b, 0, 15, 15, cor(160, 110, 20));
        vline(b, 15, 0, 15, cor(160, 110, 20));
        rectfill(b, 1, 1, 14, 14, cor(70, 56, 30));
        rectfill(b, 2, 2, 13, 13, cor(96, 78, 40));
    } else {
        rectfill(b, 1, 1, 14, 14, cor(20, 24, 36));
        rect(b, 1, 1, 14, 14, cor(70, 80, 104));
    }
    BITMAP* f = tela(16, 16);
    if (qual == 0) {
        BITMAP* m = medalhao(10);
        draw_sprite(f, m, 3, 3);
        destroy_bitmap(m);
    } else if (qual == 1) {
        for (int x : {5, 10}) {
            vline(f, x, 2, 13, cor(214, 220, 230));
            vline(f, x + 1, 2, 13, cor(130, 136, 150));
        }
        for (int y = 4; y < 13; y += 3) hline(f, 6, y, 9, cor(170, 176, 188));
    } else {
        // The shaft (wood), the steel head with pick and adze.
        line(f, 4, 13, 10, 4, cor(170, 120, 70));
        line(f, 5, 13, 11, 4, cor(110, 74, 40));
        line(f, 6, 2, 14, 6, cor(220, 228, 240));
        line(f, 6, 3, 13, 7, cor(140, 150, 170));
        putpixel(f, 14, 7, cor(140, 150, 170));
        line(f, 6, 2, 4, 5, cor(220, 228, 240));
        putpixel(f, 4, 13, cor(200, 204, 214));
    }
    if (!selecionado)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const int c = _getpixel32(f, x, y);
                if (c != rosa()) _putpixel32(f, x, y, mistura(c, cor(60, 70, 96), 0.45f));
            }
    draw_sprite(b, f, 0, 0);
    destroy_bitmap(f);
    return b;
}

BITMAP* logo() {
    // "Vyrnhold" in heavy serif letters of ice, over a snowy peak, with a
    // dark outline and a drop shadow; HOTX is its horizontal centre.
    const std::string s = "Vyrnhold";
    const int px = 54;
    const int tw = larguraTexto(Face::SerifNegrito, px, s);
    const int w = tw + 20, h = 96;
    BITMAP* b = tela(w, h);
    // The peak behind the word: lit left face, shaded right face, snow cap.
    const float cx = w * 0.42f;
    const std::vector<Ponto> montanha = {{30, 66}, {cx - 30, 34}, {cx - 20, 38}, {cx, 4}, {cx + 24, 30}, {cx + 36, 24},
                                         {w - 30.0f, 66}};
    poligonoCheio(b, montanha, cor(84, 100, 140));
    poligonoCheio(b, {{cx, 4}, {cx + 24, 30}, {cx + 36, 24}, {w - 30.0f, 66}, {cx + 4, 66}}, cor(56, 66, 104));
    poligonoCheio(b, {{cx, 4}, {cx - 12, 22}, {cx - 6, 20}, {cx - 1, 26}, {cx + 5, 19}, {cx + 12, 22}}, NEVE);
    poligonoCheio(b, {{cx, 4}, {cx + 12, 22}, {cx + 5, 19}, {cx + 2, 14}}, SOMBRA_NEVE);
    poligonoCheio(b, {{cx + 36, 24}, {cx + 30, 31}, {cx + 38, 30}, {cx + 44, 34}}, NEVE);
    // A bank of cloud hides the foot of the peak behind the letters.
    for (int y = 56; y < h; ++y)
        for (int x = 0; x < w; ++x) _putpixel32(b, x, y, rosa());
    Aleatorio nuvem(181);
    for (float x = 22; x < w - 22; x += 6.5f) {
        const float r = static_cast<float>(nuvem.entre(4.5, 7.0));
        const float y = 57 + static_cast<float>(nuvem.entre(-1.5, 1.5));
        discoCheio(b, x, y, r, SOMBRA_NEVE);
        discoCheio(b, x - r * 0.25f, y - r * 0.3f, r * 0.72f, NEVE);
        discoCheio(b, x - r * 0.45f, y - r * 0.5f, r * 0.3f, NEVE_CLARA);
    }
    // Outline the ridge and the cloud's edge (only where it meets the
    // outside).
    std::vector<int> borda;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (!vazio(b, x, y) && (vazio(b, x - 1, y) || vazio(b, x + 1, y) || vazio(b, x, y - 1) || vazio(b, x, y + 1)))
                borda.push_back(y * w + x);
    for (int p : borda) _putpixel32(b, p % w, p / w, cor(20, 26, 48));
    const int yBase = 78;
    // Shadow, then the letters: white at the top, ice blue below, with
    // a frosty highlight line.
    escreve(b, Face::SerifNegrito, px, s, 12, yBase + 2, cor(6, 8, 18), cor(6, 8, 18));
    BITMAP* t = tela(w, h);
    escreve(t, Face::SerifNegrito, px, s, 10, yBase, cor(255, 255, 255), TINTA);
    const int asc = ascendente(Face::SerifNegrito, px);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int c = _getpixel32(t, x, y);
            if (c == rosa()) continue;
            const float cob = (getg32(c) - getg32(TINTA)) / (255.0f - getg32(TINTA));
            const float v = limita((y - (yBase - asc * 0.78f)) / (asc * 0.78f));
            int grad = v < 0.45f ? mistura(NEVE_CLARA, cor(206, 230, 248), v / 0.45f)
                                 : mistura(cor(150, 200, 236), cor(58, 112, 170), (v - 0.45f) / 0.55f);
            _putpixel32(b, x, y, mistura(TINTA, grad, limita(cob)));
        }
    // The highlight: a bright pixel line at the letters' upper-left edges.
    for (int y = 1; y < h; ++y)
        for (int x = 1; x < w; ++x) {
            const int c = _getpixel32(t, x, y);
            if (c == rosa() || getg32(c) < 230) continue;
            const int acima = _getpixel32(t, x - 1, y - 1);
            if (acima != rosa() && getg32(acima) < 120) _putpixel32(b, x, y, NEVE_CLARA);
        }
    destroy_bitmap(t);
    return b;
}

BITMAP* cursor() {
    // An arrow pointer, tip at its top-left pixel: white, dark outline,
    // shaded on its right side.
    BITMAP* b = tela(11, 16);
    poligonoCheio(b, {{0.5f, 0.5f}, {0.5f, 13}, {3.6f, 10}, {6, 15}, {8.2f, 14}, {5.8f, 9.2f}, {9.8f, 9.2f}}, cor(255, 255, 255));
    poligonoCheio(b, {{3.6f, 10}, {6, 15}, {8.2f, 14}, {5.8f, 9.2f}}, cor(200, 212, 232));
    contorno(b, TINTA);
    return b;
}

// A small key cap with a symbol: 0 left, 1 right, 2 up, 3 down arrows.
void tecla(BITMAP* b, int x, int y, int w, int simbolo, const char* texto = nullptr) {
    const int h = 13;
    rectfill(b, x, y, x + w - 1, y + h - 1, cor(196, 204, 220));
    rectfill(b, x + 1, y + 1, x + w - 2, y + h - 3, cor(234, 238, 246));
    hline(b, x + 1, y + h - 2, x + w - 2, cor(130, 140, 162));
    rect(b, x, y, x + w - 1, y + h - 1, TINTA);
    const int cx = x + w / 2, cy = y + 5;
    const int sc = cor(30, 40, 70);
    if (texto) {
        escreve(b, Face::SansNegrito, 8, texto, x + (w - larguraTexto(Face::SansNegrito, 8, texto)) / 2, y + 9, sc, -1);
        return;
    }
    switch (simbolo) {
        case 0: poligonoCheio(b, {{cx - 3.0f, cy + 0.5f}, {cx + 2.0f, cy - 3.0f}, {cx + 2.0f, cy + 4.0f}}, sc); break;
        case 1: poligonoCheio(b, {{cx + 3.0f, cy + 0.5f}, {cx - 2.0f, cy - 3.0f}, {cx - 2.0f, cy + 4.0f}}, sc); break;
        case 2: poligonoCheio(b, {{cx + 0.5f, cy - 3.0f}, {cx - 3.0f, cy + 2.5f}, {cx + 4.0f, cy + 2.5f}}, sc); break;
        default: poligonoCheio(b, {{cx + 0.5f, cy + 4.0f}, {cx - 3.0f, cy - 1.5f}, {cx + 4.0f, cy - 1.5f}}, sc); break;
    }
}

BITMAP* comandos() {
    // The controls the climber reads, each with its key caps: arrows walk
    // and climb, a double tap runs, down crouches, up opens the item
    // selector, space swings the ice axe or uses the item, Esc leaves.
    const int W = 146, H = 108;
    BITMAP* b = tela(W, H);
    for (int y = 0; y < H; ++y) hline(b, 1, y, W - 2, mistura(cor(26, 36, 64), cor(12, 16, 32), y / (H - 1.0f)));
    rect(b, 0, 0, W - 1, H - 1, cor(130, 160, 206));
    hline(b, 1, 1, W - 2, cor(70, 92, 136));
    putpixel(b, 0, 0, rosa());
    putpixel(b, W - 1, 0, rosa());
    putpixel(b, 0, H - 1, rosa());
    putpixel(b, W - 1, H - 1, rosa());
    const int texto = cor(226, 232, 246), x0 = 56;
    int y = 5;
    // Walk / climb.
    tecla(b, 5, y, 12, 0);
    tecla(b, 18, y, 12, 2);
    tecla(b, 31, y, 12, 3);
    tecla(b, 44 - 1, y, 12, 1);
    escreve(b, Face::Sans, 10, "walk, climb", x0 + 2, y + 10, texto, -1);
    y += 17;
    // Double tap to run.
    tecla(b, 3, y, 11, 0);
    tecla(b, 14, y, 11, 0);
    escreve(b, Face::SansNegrito, 9, "/", 27, y + 10, cor(150, 170, 210), -1);
    tecla(b, 32, y, 11, 1);
    tecla(b, 43, y, 11, 1);
    escreve(b, Face::Sans, 10, "twice: run", x0 + 2, y + 10, texto, -1);
    y += 17;
    tecla(b, 24, y, 12, 3);
    escreve(b, Face::Sans, 10, "crouch", x0 + 2, y + 10, texto, -1);
    y += 17;
    tecla(b, 24, y, 12, 2);
    escreve(b, Face::Sans, 10, "choose item", x0 + 2, y + 10, texto, -1);
    y += 17;
    tecla(b, 5, y, 50, 0, "SPACE");
    escreve(b, Face::Sans, 10, "ice axe, use", x0 + 2, y + 10, texto, -1);
    y += 17;
    tecla(b, 17, y, 24, 0, "ESC");
    escreve(b, Face::Sans, 10, "leave", x0 + 2, y + 10, texto, -1);
    return b;
}

// A face for the speech balloon in the climber's own clothes, lit from the
// upper left: his hat (a knitted cap with a pompom, or a trapper hat with
// ear flaps), goggles pushed up on it, beard if he has one, a scarf if not;
// frightened: wide eyes, raised brows, open mouth, a bead of sweat.
BITMAP* rosto(const Roupa& r, bool nervoso, int w, int h) {
    const bool barba = r.barba >= 0, abas = r.abas;
    BITMAP* b = tela(w, h);
    const float cx = w / 2.0f, cy = h * 0.55f, rx = w * 0.33f, ry = h * 0.33f;
    auto luz = [](int c, float t) { return t >= 0 ? mistura(c, escala(c, 1.35f), t) : mistura(c, escala(c, 0.6f), -t); };
    // Collar of the jacket.
    for (int y = static_cast<int>(cy + ry * 0.75f); y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = (x + 0.5f - cx) / (rx * 1.45f), dy = (y + 0.5f - h) / (h - cy - ry * 0.5f);
            if (dx * dx + dy * dy <= 1) _putpixel32(b, x, y, luz(r.jaqueta, -dx * 0.5f - 0.1f));
        }
    // The head.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1) _putpixel32(b, x, y, luz(r.pele, -(dx + dy) * 0.35f));
        }
    if (barba) {
        for (int y = static_cast<int>(cy + ry * 0.15f); y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float dx = (x + 0.5f - cx) / (rx * 1.02f), dy = (y + 0.5f - cy) / (ry * 1.08f);
                if (dx * dx + dy * dy <= 1 && !vazio(b, x, y)) _putpixel32(b, x, y, luz(r.barba, -dx * 0.3f));
            }
    } else {
        for (int y = static_cast<int>(cy + ry * 0.82f); y < std::min(h, static_cast<int>(cy + ry * 1.2f)); ++y)
            hline(b, static_cast<int>(cx - rx * 1.05f), y, static_cast<int>(cx + rx * 1.05f), luz(r.luva, 0.1f));
    }
    // The hat.
    const float topoChapeu = cy - ry * 0.22f;
    for (int y = 0; y < static_cast<int>(topoChapeu); ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = (x + 0.5f - cx) / (rx * 1.08f), dy = (y + 0.5f - cy) / (ry * 1.12f);
            if (dx * dx + dy * dy <= 1) _putpixel32(b, x, y, luz(r.gorro, -(dx + dy) * 0.4f));
        }
    // Ribbing on the cuff.
    const int yPunho = static_cast<int>(topoChapeu) - 3;
    rectfill(b, static_cast<int>(cx - rx * 1.08f), yPunho, static_cast<int>(cx + rx * 1.08f), static_cast<int>(topoChapeu), escala(r.gorro, 0.82f));
    for (int x = static_cast<int>(cx - rx); x < cx + rx; x += 2) vline(b, x, yPunho, static_cast<int>(topoChapeu), escala(r.gorro, 0.68f));
    if (!abas) {
        // The pompom: a round woolly ball, lit on its upper left.
        const float py = cy - ry * 1.12f - 1.5f;
        discoCheio(b, cx, py, 4.3f, cor(200, 204, 214));
        discoCheio(b, cx - 0.6f, py - 0.6f, 3.4f, cor(240, 242, 246));
        discoCheio(b, cx - 1.4f, py - 1.4f, 1.4f, cor(255, 255, 255));
        putpixel(b, static_cast<int>(cx) + 2, static_cast<int>(py) + 1, cor(176, 180, 192));
    } else {
        // Ear flaps.
        for (int s = -1; s <= 1; s += 2) {
            const float ex = cx + s * rx * 0.98f;
            poligonoCheio(b, {{ex - 3, topoChapeu - 1}, {ex + 3, topoChapeu - 1}, {ex + 2, cy + ry * 0.45f}, {ex - 2, cy + ry * 0.45f}},
                          escala(r.gorro, s < 0 ? 1.0f : 0.75f));
        }
    }
    // Goggles pushed up on the hat: strap, two lenses.
    const int yOculos = yPunho - 4;
    hline(b, static_cast<int>(cx - rx * 1.08f), yOculos + 2, static_cast<int>(cx + rx * 1.08f), cor(40, 40, 46));
    for (int s = -1; s <= 1; s += 2) {
        const float gx = cx + s * rx * 0.42f;
        discoCheio(b, gx, yOculos + 2, 3.3f, cor(40, 40, 46));
        discoCheio(b, gx, yOculos + 2, 2.3f, barba ? cor(230, 140, 40) : cor(90, 170, 220));
        putpixel(b, static_cast<int>(gx) - 1, yOculos + 1, cor(255, 250, 220));
    }
    // Eyes, brows, nose, mouth.
    const float oy = cy + ry * 0.02f, ox = rx * 0.4f;
    for (int s = -1; s <= 1; s += 2) {
        const float ex = cx + s * ox;
        if (nervoso) {
            discoCheio(b, ex, oy, 2.6f, cor(250, 250, 250));
            discoCheio(b, ex, oy + 0.3f, 1.2f, cor(20, 20, 30));
            membro(b, ex - 2.2f, oy - 4.8f + s * 0.0f, ex + 2.2f, oy - 5.4f, 0.55f, cor(60, 36, 24));
        } else {
            discoCheio(b, ex, oy, 1.5f, cor(250, 250, 250));
            discoCheio(b, ex + 0.4f, oy, 1.0f, cor(20, 20, 30));
            membro(b, ex - 2.2f, oy - 3.4f, ex + 2.2f, oy - 3.4f + s * 0.5f, 0.5f, cor(70, 44, 28));
        }
    }
    // Nose: a lit bridge and a shaded tip.
    membro(b, cx, oy + 1, cx + 0.8f, oy + 4.5f, 0.9f, escala(r.pele, 0.82f));
    putpixel(b, static_cast<int>(cx) - 1, static_cast<int>(oy) + 2, escala(r.pele, 1.2f));
    const float my = cy + ry * 0.55f;
    if (nervoso) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float dx = (x + 0.5f - cx) / 2.6f, dy = (y + 0.5f - my) / 2.2f;
                if (dx * dx + dy * dy <= 1) _putpixel32(b, x, y, dy < -0.4f ? cor(240, 240, 236) : cor(70, 16, 18));
            }
        // A bead of sweat at the temple.
        discoCheio(b, cx + rx * 0.85f, oy - 3, 1.3f, cor(200, 230, 255));
        putpixel(b, static_cast<int>(cx + rx * 0.85f), static_cast<int>(oy) - 5, cor(200, 230, 255));
    } else {
        membro(b, cx - 3, my, cx + 3, my - 0.6f, 0.55f, cor(90, 36, 32));
    }
    contornoIluminado(b, TINTA, cor(40, 34, 40));
    return b;
}

BITMAP* homenagem() {
    // The tribute picture: a summit at dawn, lit from the left by the rising
    // sun, a cairn with an ice axe planted beside it and a line of prayer
    // flags in the foreground; in a thin gold frame.
    const int W = 170, H = 110;
    BITMAP* b = telaCheia(W, H, 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float t = y / 80.0f;
            int c = t < 1 ? mistura(cor(40, 48, 104), cor(236, 148, 112), t * t) : cor(236, 148, 112);
            // Warmer round the sun.
            const float d = std::hypot(x - 30.0f, y - 78.0f);
            c = mistura(c, cor(255, 222, 170), limita(1 - d / 60.0f) * 0.7f);
            _putpixel32(b, x, y, c);
        }
    discoCheio(b, 30, 78, 7, cor(255, 244, 214));
    // Far range, hazy violet.
    std::vector<float> longe(W), perto(W);
    Ruido r1(141, W, 8, 40), r2(143, W, 8, 12);
    for (int x = 0; x < W; ++x) longe[static_cast<size_t>(x)] = 80 - 16 * r1.em(x, 0) - 5 * r2.em(x, 2);
    for (int x = 0; x < W; ++x)
        for (int y = static_cast<int>(longe[static_cast<size_t>(x)]); y < H; ++y)
            _putpixel32(b, x, y, mistura(cor(170, 120, 150), cor(120, 96, 140), (y - 60) / 50.0f));
    // The summit: a peak at x 112, lit left face (warm snow), shaded right
    // face (cool), rock showing low on the shaded side.
    for (int x = 0; x < W; ++x) {
        const float dx = x - 112.0f;
        perto[static_cast<size_t>(x)] = dx < 0 ? 16 + (-dx) * 0.9f + 6 * r2.em(x, 4) : 16 + dx * 1.2f + 5 * r2.em(x, 6);
    }
    Ruido sulco(147, W, H, 5);
    for (int x = 0; x < W; ++x)
        for (int y = std::max(0, static_cast<int>(perto[static_cast<size_t>(x)])); y < H; ++y) {
            const float dx = x - 112.0f + (y - 16) * 0.15f;
            const bool lado = dx < 0;
            const float g = sulco.em(x + y * 0.5f, y * 0.3f);
            int c = lado ? mistura(cor(255, 226, 204), cor(232, 170, 160), limita((y - 16) / 90.0f + 0.3f * g))
                         : mistura(cor(150, 140, 190), cor(96, 86, 140), limita((y - 16) / 80.0f + 0.3f * g));
            if (!lado && g > 0.68f && y > 50) c = cor(70, 58, 84);
            _putpixel32(b, x, y, c);
        }
    // The foreground ridge, dark against the light, with the cairn and axe.
    for (int x = 0; x < W; ++x) {
        const int topo = static_cast<int>(96 - 8 * std::sin(x * 0.03f) - 3 * r2.em(x, 7));
        vline(b, x, topo, H - 1, cor(40, 34, 56));
        _putpixel32(b, x, topo, cor(240, 200, 180));
    }
    poligonoCheio(b, {{20, 96}, {24, 84}, {30, 80}, {36, 84}, {40, 96}}, cor(54, 46, 66));
    hline(b, 25, 82, 34, cor(255, 230, 210));
    hline(b, 27, 81, 32, cor(255, 240, 224));
    line(b, 46, 92, 48, 72, cor(30, 24, 22));
    line(b, 43, 72, 52, 71, cor(200, 206, 220));
    putpixel(b, 43, 73, cor(200, 206, 220));
    // The flag line from the cairn to the right edge.
    const int cores[5] = {cor(40, 90, 200), cor(240, 240, 236), cor(200, 40, 40), cor(40, 160, 70), cor(240, 200, 40)};
    for (int x = 31; x < W; ++x) {
        const float y = 80 + (x - 31) * 0.06f + 8 * std::sin((x - 31) / (W - 31.0f) * PI);
        _putpixel32(b, x, static_cast<int>(y), cor(40, 32, 40));
    }
    for (int i = 0; i < 12; ++i) {
        const int x = 38 + i * 11;
        const float y = 80 + (x - 31) * 0.06f + 8 * std::sin((x - 31) / (W - 31.0f) * PI) + 1;
        poligonoCheio(b, {{x + 0.0f, y}, {x + 6.0f, y + 0.5f}, {x + 5.5f, y + 7}, {x + 0.5f, y + 6.5f}}, cores[i % 5]);
        vline(b, x + 5, static_cast<int>(y + 1), static_cast<int>(y + 6), escala(cores[i % 5], 0.7f));
    }
    // The frame.
    rect(b, 0, 0, W - 1, H - 1, cor(214, 174, 80));
    rect(b, 1, 1, W - 2, H - 2, cor(96, 64, 24));
    return b;
}

BITMAP* caixa() {
    // The oxygen gauge frame: 31x11, the inside left transparent for the
    // bar drawn under it; a bevelled steel rim with end caps.
    BITMAP* b = tela(31, 11);
    const int claro = cor(236, 242, 252), medio = cor(160, 172, 196), escuro = cor(70, 80, 104);
    hline(b, 1, 0, 29, claro);
    vline(b, 0, 1, 9, claro);
    hline(b, 1, 10, 29, escuro);
    vline(b, 30, 1, 9, escuro);
    putpixel(b, 0, 0, rosa());
    putpixel(b, 30, 0, rosa());
    putpixel(b, 0, 10, rosa());
    putpixel(b, 30, 10, rosa());
    // Tick marks at the quarters along the bottom rim.
    for (int x : {8, 15, 22}) putpixel(b, x, 10, medio);
    return b;
}

BITMAP* barraEquilibrio() {
    // The balance meter: a vertical gauge, green in the safe middle, amber
    // then red towards both ends, with a bevelled rim.
    BITMAP* b = tela(7, 47);
    for (int y = 2; y <= 44; ++y) {
        const float d = std::fabs(y - 23.0f) / 21.0f;
        const int c = d < 0.3f ? cor(60, 190, 90) : (d < 0.7f ? cor(230, 180, 40) : cor(210, 50, 40));
        hline(b, 2, y, 4, escala(c, 0.8f));
        putpixel(b, 2, y, escala(c, 1.2f));
    }
    rect(b, 1, 1, 5, 45, cor(20, 22, 34));
    vline(b, 0, 2, 44, cor(200, 210, 232));
    vline(b, 6, 2, 44, cor(80, 90, 116));
    hline(b, 0, 23, 6, cor(255, 255, 255));
    return b;
}

BITMAP* marcador() {
    // The marker that slides along the bar: a small arrow pointing at it.
    BITMAP* b = tela(11, 5);
    poligonoCheio(b, {{0, 0}, {10, 0}, {5, 4}}, cor(255, 210, 70));
    hline(b, 1, 0, 9, cor(255, 246, 190));
    contornoIluminado(b, TINTA, cor(120, 80, 10));
    return b;
}

BITMAP* setinha() {
    // The blinking "press the action key" arrow in the balloon's corner.
    BITMAP* b = tela(7, 5);
    poligonoCheio(b, {{0, 0}, {6, 0}, {3, 3}}, cor(255, 255, 255));
    hline(b, 1, 0, 5, cor(255, 226, 120));
    contornoIluminado(b, cor(120, 130, 160), cor(200, 210, 230));
    return b;
}

BITMAP* frase(const std::string& s) {
    return letreiro(Face::SerifNegrito, 20, s, cor(255, 250, 232), cor(240, 196, 120), TINTA, 0, 32);
}

}  // namespace

std::vector<Figura> figurasCenario() {
    std::vector<Figura> v;
    const int tamanhos[6][2] = {{16, 14}, {20, 18}, {14, 16}, {18, 14}, {22, 20}, {16, 18}};
    for (int i = 0; i < 6; ++i)
        v.push_back(unica("detrito" + std::to_string(i + 1),
                          [=] { return pedra(tamanhos[i][0], tamanhos[i][1], 200 + static_cast<uint32_t>(i)); }));
    v.push_back(unica("espinhos", espinhos));
    const int flocos[5] = {7, 5, 5, 3, 2};
    for (int i = 0; i < 5; ++i) v.push_back(unica("floco" + std::to_string(i + 1), [=] { return floco(flocos[i]); }));
    v.push_back(unica("fundo", fundo));
    v.push_back({"bordagelo", true, [] {
                     std::vector<Quadro> q;
                     for (int i = 0; i < 3; ++i) q.push_back({bordaGelo(i), 0, 4});
                     return q;
                 }});
    v.push_back({"chaogelo", true, [] {
                     std::vector<Quadro> q;
                     for (int i = 0; i < 3; ++i) q.push_back({chaoGelo(i), 0, 4});
                     return q;
                 }});
    const int cacos[5][2] = {{9, 7}, {7, 6}, {11, 8}, {6, 5}, {8, 9}};
    for (int i = 0; i < 5; ++i)
        v.push_back(unica("caco" + std::to_string(i + 1),
                          [=] { return caco(cacos[i][0], cacos[i][1], 300 + static_cast<uint32_t>(i)); }));
    v.push_back(unica("mancha1", [] { return mancha(22, 12, 401); }));
    v.push_back(unica("mancha2", [] { return mancha(18, 10, 402); }));
    v.push_back(unica("mancha3", [] { return mancha(14, 9, 403); }));
    v.push_back(unica("paredefalsa", [] { return paredeFalsa(46, 113, 501); }));
    v.push_back(unica("paredefalsa2", [] { return paredeFalsa(55, 80, 502); }));
    v.push_back(unica("padraorocha", padraoRocha));
    v.push_back(unica("bordarocha", bordaRocha));
    v.push_back(unica("texturachao", [] { return faixaChao(64, 40, 6, 602, ROCHA, 3, false); }));
    v.push_back(unica("viga", viga));
    v.push_back(unica("texturaneve", padraoMontanha));
    v.push_back(unica("paredeDir", [] { return parede(true); }));
    v.push_back(unica("paredeEsq", [] { return parede(false); }));
    v.push_back(unica("teto", teto));
    return v;
}

std::vector<Figura> figurasGfx() {
    return {
        unica("bloodsplash", respingo),
        unica("extra", garrafa),
        {"deathblood", true, sangueMorte},
        {"delta", true, bandeirinha},
        unica("escada", [] { return escada(84, 8); }),
        unica("itemchave", [] { return medalhao(10); }),
        unica("itemescada", [] { return escada(36, 10); }),
        // The menu's packs come with the climbers' own clothes and pack colours.
        unica("mochilaolek", [] { return desenhaMochilaMenu(roupaOlek()); }),
        unica("mochilagaspor", [] { return desenhaMochilaMenu(roupaGaspor()); }),
        unica("monumentooff", [] { return monumento(false); }),
        unica("monumentoon", [] { return monumento(true); }),
        {"snowhardhit", true, nuvemNeve},
        {"snowpiolet", true, sprayPiolet},
    };
}

std::vector<Figura> figurasGui() {
    std::vector<Figura> v;
    auto com = [&v](const std::string& nome, std::function<BITMAP*()> f, int hx, int hy) {
        v.push_back({nome, false, [f, hx, hy] {
                         BITMAP* b = f();
                         return um(b, hx < 0 ? b->w / 2 : hx, hy < 0 ? b->h / 2 : hy);
                     }});
    };
    v.push_back(unica("homenagem", homenagem));                                  // 0
    v.push_back(unica("tempo", [] { return placaRelogio(false); }));             // 1
    v.push_back(unica("tempocritico", [] { return placaRelogio(true); }));       // 2
    com("barra", barraEquilibrio, 3, 23);                                        // 3
    com("marcador", marcador, 5, 2);                                             // 4
    v.push_back(unica("frase1", [] { return frase("You reached Gaspor."); }));              // 5
    v.push_back(unica("frase2", [] { return frase("No one is left behind."); }));           // 6
    for (int i = 0; i < 3; ++i) {                                                 // 7-12
        com("icone" + std::to_string(i) + "off", [i] { return icone(i, false); }, 8, 8);
        com("icone" + std::to_string(i) + "on", [i] { return icone(i, true); }, 8, 8);
    }
    v.push_back(unica("comandos", comandos));                                    // 13
    v.push_back(unica("telacheiaoff", [] { return item("Full screen", false, 120); }));  // 14
    v.push_back(unica("telacheiaon", [] { return item("Full screen", true, 120); }));    // 15
    v.push_back(unica("voltaroff", [] { return item("Back", false, 60); }));             // 16
    v.push_back(unica("voltaron", [] { return item("Back", true, 60); }));               // 17
    com("logo", logo, -1, -1);                                                   // 18
    v.push_back(unica("cursor", cursor));                                        // 19
    v.push_back(unica("nao", [] { return valor("No", false); }));                 // 20
    v.push_back(unica("progressosalvo", [] {                                     // 21
        return letreiro(Face::SansNegrito, 13, "Progress saved", cor(236, 244, 255), cor(150, 200, 240), TINTA, 0, 20);
    }));
    v.push_back(unica("rostoolek", [] { return rosto(roupaOlek(), false, 42, 50); }));         // 22
    v.push_back(unica("rostoolekn", [] { return rosto(roupaOlek(), true, 42, 50); }));         // 23
    v.push_back(unica("rostochave", [] { return medalhao(40); }));                                   // 24
    v.push_back(unica("rostogaspor", [] { return rosto(roupaGaspor(), false, 40, 46); }));    // 25
    v.push_back(unica("rostogaspn", [] { return rosto(roupaGaspor(), true, 40, 46); }));      // 26
    // Menu items: each pair as wide as the slot that centres it on x 200.
    v.push_back(unica("creditosoff", [] { return item("Credits", false, 94); }));   // 27
    v.push_back(unica("creditoson", [] { return item("Credits", true, 94); }));     // 28
    v.push_back(unica("iniciaroff", [] { return item("Start", false, 34); }));      // 29
    v.push_back(unica("iniciaron", [] { return item("Start", true, 34); }));        // 30
    v.push_back(unica("opcoesoff", [] { return item("Options", false, 72); }));     // 31
    v.push_back(unica("opcoeson", [] { return item("Options", true, 72); }));       // 32
    v.push_back(unica("sairoff", [] { return item("Exit", false, 40); }));          // 33
    v.push_back(unica("sairon", [] { return item("Exit", true, 40); }));            // 34
    v.push_back(unica("setinha", setinha));                                         // 35
    v.push_back(unica("sim", [] { return valor("Yes", true); }));                  // 36
    com("caixa", caixa, 15, 5);                                                     // 37
    return v;
}

}  // namespace ger
