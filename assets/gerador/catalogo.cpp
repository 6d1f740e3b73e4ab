// Entries 2 (scenery and terrain), 5 (game pictures and effects) and 6 (the
// interface): one drawing function per item.
#include "assets/gerador/catalogo.h"

#include <algorithm>
#include <cmath>

#include "assets/gerador/figuras.h"
#include "assets/gerador/pintura.h"

namespace ger {

namespace {

constexpr float PI = 3.14159265f;

// Wraps one bitmap as a single-frame list; a hotspot of -1 is passed through unchanged here, while
// figurasGui's com swaps negatives for the bitmap's centre before calling this.
std::vector<Quadro> um(BITMAP* b, int hotx = -1, int hoty = -1) { return {{b, hotx, hoty}}; }
// Captures the drawing function by value and defers it: no bitmap exists until the returned
// Figura's generator runs, and each run draws a new one. The false flag marks a single picture;
// the frame-list entries below pass true.
Figura unica(const std::string& nome, std::function<BITMAP*()> f) {
    return {nome, false, [f] { return um(f()); }};
}

// Shared palette built once with cor; later shades come from escala and mistura of these rather
// than new literals.
const int ROCHA = cor(112, 104, 98);
const int NEVE = cor(236, 242, 250);
const int SOMBRA_NEVE = cor(176, 192, 214);
const int GELO = cor(168, 214, 236);
const int SANGUE = cor(150, 14, 18);
const int TINTA = cor(24, 20, 28);

// --- scenery --------------------------------------------------------------

// An irregular stone of about w x h.
BITMAP* pedra(int w, int h, uint32_t semente) {
    BITMAP* b = tela(w, h);
    Aleatorio a(semente);
    // Seven vertices around an ellipse centred in the picture: each angle is jittered by up to
    // 0.25 rad and each radius is 75 to 100 percent of the half-size minus 1 px, so the polygon
    // stays inside the bitmap. For w 16 the horizontal reach is at most 8 ± 7, i.e. x 1 to 15.
    std::vector<Ponto> pts;
    const int n = 7;
    for (int i = 0; i < n; ++i) {
        const float ang = 2 * PI * i / n + static_cast<float>(a.entre(-0.25, 0.25));
        const float r = static_cast<float>(a.entre(0.75, 1.0));
        pts.push_back({w / 2.0f + (w / 2.0f - 1) * r * std::cos(ang), h / 2.0f + (h / 2.0f - 1) * r * std::sin(ang)});
    }
    // Fill first, then shade with the same seed, then outline with a darker ROCHA, so the outline
    // sits over the shaded body.
    poligonoCheio(b, pts, ROCHA);
    sombreiaRocha(b, ROCHA, semente);
    contorno(b, escala(ROCHA, 0.45f));
    return b;
}

BITMAP* espinhos() {
    // Height 18: with the 40-px floor texture the strip pivot row 19 is also
    // the floor's own pivot row.
    BITMAP* b = tela(32, 18);
    // Four spikes, each 8 px wide, tile the 32 px width with points on row 1 and bases at 17.5;
    // the second triangle repaints the right half of each spike darker.
    for (int i = 0; i < 4; ++i) {
        const float x = i * 8.0f;
        poligonoCheio(b, {{x + 0.5f, 17.5f}, {x + 4.0f, 1.0f}, {x + 7.5f, 17.5f}}, cor(150, 150, 158));
        poligonoCheio(b, {{x + 4.0f, 1.0f}, {x + 7.5f, 17.5f}, {x + 4.5f, 17.5f}}, cor(96, 96, 106));
    }
    return b;
}

BITMAP* floco(int tam) {
    BITMAP* b = tela(tam, tam);
    const float c = tam / 2.0f;
    // Size picks the detail: 7 or more gets a cross, two shaded diagonals and a 1 px white centre;
    // 5 or 6 gets the cross and centre only; anything smaller is a plain disc filling the picture.
    // With figurasCenario's sizes (7, 5, 5, 3, 2), floco1 is the full star, floco2-3 crosses,
    // floco4-5 discs.
    if (tam >= 5) {
        membro(b, c, 0.5f, c, tam - 0.5f, 0.4f, NEVE);
        membro(b, 0.5f, c, tam - 0.5f, c, 0.4f, NEVE);
        if (tam >= 7) {
            membro(b, 1.5f, 1.5f, tam - 1.5f, tam - 1.5f, 0.35f, SOMBRA_NEVE);
            membro(b, tam - 1.5f, 1.5f, 1.5f, tam - 1.5f, 0.35f, SOMBRA_NEVE);
        }
        discoCheio(b, c, c, 1.0f, cor(255, 255, 255));
    } else {
        discoCheio(b, c, c, tam / 2.0f, NEVE);
    }
    return b;
}

// A mountain skyline over 400 px: ridged noise gives sharp peaks.
std::vector<float> cumes(uint32_t semente, float base, float altura) {
    // Three noise sources with seeds semente, +1 and +2 give coarse, medium and fine detail; each
    // is sampled on a different row (0, 2, 4).
    Ruido r1(semente, 400, 8, 80), r2(semente + 1, 400, 8, 40), r3(semente + 2, 400, 8, 10);
    std::vector<float> v(400);
    for (int x = 0; x < 400; ++x) {
        // crista folds noise around its midpoint: n = 0.5 gives 1, n = 0 or 1 gives 0, so
        // mid-range noise becomes sharp crests.
        auto crista = [](float n) { return 1 - std::fabs(2 * n - 1); };
        // The weights sum to 1 (0.6 + 0.3 + 0.1), so with noise in 0..1 h stays in 0..1 and the
        // ridge lies between base - altura and base; the fine layer is left unfolded.
        const float h = 0.6f * crista(r1.em(x, 0)) + 0.3f * crista(r2.em(x, 2)) + 0.1f * r3.em(x, 4);
        // Screen y grows downwards, so subtracting raises the ridge above base.
        v[static_cast<size_t>(x)] = base - altura * h;
    }
    return v;
}

BITMAP* fundo() {
    // Sky gradient and two ranges of far mountains, lit from the left, snow
    // on the high slopes: fully opaque.
    BITMAP* b = telaCheia(400, 300, 0);
    for (int y = 0; y < 300; ++y) {
        // t runs from 0 on row 0 to 1 on row 299, one colour per row.
        const float t = y / 299.0f;
        hline(b, 0, y, 399, mistura(cor(52, 66, 116), cor(182, 190, 214), t));
    }
    // One range: noise seed, baseline and amplitude of the ridge, its light and dark colours, and
    // neve, the fraction of the height above base that carries snow.
    struct Serra {
        uint32_t semente;
        float base, altura;
        int claro, escuro;
        float neve;
    };
    // The nearer range (base 250) comes second and overwrites the farther one wherever its ridge
    // is higher on screen.
    const Serra serras[2] = {{41, 190, 110, cor(168, 178, 206), cor(120, 128, 162), 0.55f},
                             {47, 250, 90, cor(122, 130, 164), cor(88, 94, 128), 0.75f}};
    for (const auto& s : serras) {
        const std::vector<float> topo = cumes(s.semente, s.base, s.altura);
        for (int x = 0; x < 400; ++x) {
            const float t0 = topo[static_cast<size_t>(x)];
            // Slopes facing the light (rising to the right) are brighter.
            const float inclinacao = topo[static_cast<size_t>(std::min(x + 5, 399))] - topo[static_cast<size_t>(std::max(x - 5, 0))];
            // Example: a ridge 10 px lower at x+5 than at x-5 gives 0.5 + 0.6 = 1.1, clamped to 1;
            // a level ridge gives 0.5.
            const float luz = std::clamp(0.5f + inclinacao * 0.06f, 0.0f, 1.0f);
            const int face = mistura(s.escuro, s.claro, luz);
            const int neve = mistura(cor(186, 196, 224), cor(242, 246, 252), luz);
            // Bottom of the snow band. Example: base 190, t0 100, neve 0.55 gives 100 + 90 * 0.45
            // + 4 = 144.5.
            const float fundoNeve = t0 + (s.base - t0) * (1 - s.neve) + 4;
            // Each column is painted from its ridge down to the last row, so everything under the
            // ridge is opaque mountain.
            for (int y = static_cast<int>(t0); y < 300; ++y) {
                // The face colour moves toward the range's mid tone with depth below the ridge,
                // the factor reaching 1 sixty rows down.
                int c = mistura(face, mistura(s.claro, s.escuro, 0.5f), (y - t0) / 60.0f);
                // Inside the snow band the blend factor climbs from 0 at the ridge toward 1 at
                // fundoNeve, so snow gives way to rock gradually rather than at a hard line.
                if (y < fundoNeve) c = mistura(neve, c, (y - t0) / (fundoNeve - t0 + 1));
                _putpixel32(b, x, y, c);
            }
        }
    }
    return b;
}

// The ice ledge: its top line 4-5 px below the picture's top, fixed to a
// wall on its left; frame 0 intact, 1 cracking, 2 cracked.
BITMAP* bordaGelo(int quadro) {
    BITMAP* b = tela(51, 24);
    // A flat top from x 0 to 50 on row 4, tapering underneath to a point at the bottom left, where
    // it meets the wall.
    poligonoCheio(b, {{0, 4}, {50, 4}, {50, 8}, {38, 12}, {22, 17}, {8, 22}, {0, 23}}, GELO);
    // Two bright rows on the top surface, painted before contorno runs.
    hline(b, 0, 4, 50, cor(230, 246, 255));
    hline(b, 0, 5, 49, cor(210, 236, 250));
    contorno(b, cor(70, 120, 150));
    const int fenda = cor(40, 80, 110);
    // Frames accumulate: frame 2 keeps frame 1's crack and adds more, and its last stroke starts
    // at (29, 14), the end of frame 1's crack, so the two join.
    if (quadro >= 1) {
        line(b, 30, 5, 27, 10, fenda);
        line(b, 27, 10, 29, 14, fenda);
    }
    if (quadro >= 2) {
        line(b, 14, 5, 17, 11, fenda);
        line(b, 17, 11, 13, 18, fenda);
        line(b, 40, 5, 38, 9, fenda);
        line(b, 29, 14, 24, 16, fenda);
    }
    return b;
}

// The ice floor slab: tileable, its top line on row 4.
BITMAP* chaoGelo(int quadro) {
    BITMAP* b = tela(68, 28);
    // Rows 4 to 27 are filled per pixel; a pixel is skipped when y > 20 + 6n, which for noise in
    // 0..1 leaves a ragged underside ending between rows 20 and 26.
    Ruido r(53, 68, 28, 17);
    for (int y = 4; y < 28; ++y)
        for (int x = 0; x < 68; ++x) {
            const float n = r.em(x, y);
            if (y > 20 + 6 * n) continue;
            // Rows 4 and 5 form the bright top surface; below them the factor 0.85 + 0.3n varies
            // the ice brightness.
            _putpixel32(b, x, y, y < 6 ? cor(232, 246, 255) : escala(GELO, 0.85f + 0.3f * n));
        }
    const int fenda = cor(40, 80, 110);
    // Cumulative cracking as in bordaGelo; frame 2's stroke from (24, 12) branches off a point on
    // frame 1's crack.
    if (quadro >= 1) {
        line(b, 20, 4, 24, 12, fenda);
        line(b, 24, 12, 21, 18, fenda);
    }
    if (quadro >= 2) {
        line(b, 46, 4, 42, 10, fenda);
        line(b, 42, 10, 47, 17, fenda);
        line(b, 24, 12, 33, 14, fenda);
        line(b, 5, 4, 8, 11, fenda);
    }
    return b;
}

BITMAP* caco(int w, int h, uint32_t semente) {
    BITMAP* b = tela(w, h);
    Aleatorio a(semente);
    // Four corners, one on each edge (left, top, right, bottom) at seeded positions, so each seed
    // yields a different quadrilateral shard.
    poligonoCheio(b,
                  {{0, static_cast<float>(a.entre(0, h / 2.0))},
                   {static_cast<float>(a.entre(w / 3.0, w - 1.0)), 0},
                   {w - 1.0f, static_cast<float>(a.entre(h / 2.0, h - 1.0))},
                   {static_cast<float>(a.entre(0, w / 2.0)), h - 1.0f}},
                  GELO);
    contorno(b, cor(70, 120, 150));
    // A single highlight pixel at the centre.
    putpixel(b, w / 2, h / 2, cor(240, 250, 255));
    return b;
}

BITMAP* mancha(int w, int h, uint32_t semente) {
    BITMAP* b = tela(w, h);
    Aleatorio a(semente);
    // Nine large discs clustered in the middle half horizontally and middle 40 percent vertically,
    // radius 15 to 35 percent of the height, form the pool.
    for (int i = 0; i < 9; ++i)
        discoCheio(b, static_cast<float>(a.entre(w * 0.25, w * 0.75)), static_cast<float>(a.entre(h * 0.3, h * 0.7)),
                   static_cast<float>(a.entre(h * 0.15, h * 0.35)), SANGUE);
    // Five slightly darker 1 px specks anywhere inside a 1 px margin.
    for (int i = 0; i < 5; ++i)
        discoCheio(b, static_cast<float>(a.entre(1, w - 2.0)), static_cast<float>(a.entre(1, h - 2.0)), 1.0f,
                   escala(SANGUE, 0.8f));
    return b;
}

BITMAP* paredeFalsa(int w, int h, uint32_t semente) {
    // A wall of stacked blocks with a visible crack: it can be broken.
    BITMAP* b = tela(w, h);
    // Two columns are left empty on each side of the wall.
    rectfill(b, 2, 0, w - 3, h - 1, ROCHA);
    sombreiaRocha(b, ROCHA, semente);
    const int junta = escala(ROCHA, 0.5f);
    // Mortar lines every 12 rows from row 10; vertical joints are 18 px apart and shift by 9 px on
    // alternate courses. Example: y 10 gives x 8, 26, 44; y 22 gives 17, 35. Each vertical joint
    // spans the 11 rows above its line.
    for (int y = 10; y < h; y += 12) {
        hline(b, 2, y, w - 3, junta);
        for (int x = ((y / 12) % 2) * 9 + 8; x < w - 3; x += 18) vline(b, x, y - 11, y, junta);
    }
    // Two strokes from near the top centre form the crack.
    line(b, w / 2, 3, w / 2 - 5, h / 3, cor(40, 34, 30));
    line(b, w / 2 - 5, h / 3, w / 2 + 4, h / 2, cor(40, 34, 30));
    contorno(b, escala(ROCHA, 0.4f));
    return b;
}

BITMAP* padraoRocha() {
    // Background rock behind the terrain: dark, tileable, opaque, 128x128.
    BITMAP* b = telaCheia(128, 128, 0);
    // Three noise scales (32, 16, 4) weighted 0.45, 0.35, 0.2, summing to 1; with n in 0..1 the
    // brightness factor runs from 0.72 to 1.28 around the base grey.
    Ruido g(61, 128, 128, 32), m(63, 128, 128, 16), f(67, 128, 128, 4);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const float n = 0.45f * g.em(x, y) + 0.35f * m.em(x, y) + 0.2f * f.em(x, y);
            _putpixel32(b, x, y, escala(cor(66, 62, 70), 0.72f + 0.56f * n));
        }
    return b;
}

BITMAP* padraoMontanha() {
    // The mountain's snow-covered mass: wind-shaded snow with rock showing
    // through here and there; tileable, opaque, 128x128.
    BITMAP* b = telaCheia(128, 128, 0);
    Ruido g(71, 128, 128, 32), m(73, 128, 128, 16), f(79, 128, 128, 4);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const float n = 0.5f * g.em(x, y) + 0.35f * m.em(x, y) + 0.15f * f.em(x, y);
            // Where combined noise passes 0.7 rock shows through, shaded by the fine layer alone;
            // elsewhere snow is blended by n * 1.25, which reaches 0.875 at the 0.7 threshold.
            const int c = n > 0.7f ? escala(ROCHA, 0.65f + 0.5f * f.em(x, y)) : mistura(NEVE, SOMBRA_NEVE, n * 1.25f);
            _putpixel32(b, x, y, c);
        }
    return b;
}

// Tileable ground strip: snow above `neve` rows, rock below, pink under a
// ragged bottom edge.
BITMAP* faixa(int w, int h, int neve, uint32_t semente, int rocha) {
    BITMAP* b = tela(w, h);
    // r shapes the outline (top, bottom, snow line) from different rows of one noise; t, seeded
    // semente + 3, textures the rock.
    Ruido r(semente, w, 8, 8), t(semente + 3, w, h, 4);
    for (int x = 0; x < w; ++x) {
        // The top edge wanders between rows 1 and 3 per column.
        const int topo = static_cast<int>(1 + 2 * r.em(x, 0));
        // The bottom edge rises by up to a quarter of the height. Example: texturachao (h 40) ends
        // each column between rows 29 and 39; pixels below are left as tela made them.
        const int baixo = static_cast<int>(h - 1 - (h / 4.0f) * r.em(x, 5));
        for (int y = topo; y <= baixo; ++y) {
            int c;
            // Snow reaches row neve plus 0 to 2 px of noise; its first pixel in each column is
            // white and the snow shades over 8 rows.
            if (y < neve + static_cast<int>(2 * r.em(x, 2))) c = y == topo ? cor(255, 255, 255) : mistura(NEVE, SOMBRA_NEVE, (y - topo) / 8.0f);
            else c = escala(rocha, 0.7f + 0.5f * t.em(x, y));
            _putpixel32(b, x, y, c);
        }
    }
    return b;
}

BITMAP* parede(bool rochaADireita) {
    // Vertical strip, tileable upwards: rock on one side with a snowy lip.
    const int w = 24, h = 32;
    BITMAP* b = tela(w, h);
    // Outline noise depends on the side (seed 81 or 83), so the two walls differ; the rock texture
    // seed 85 is shared.
    Ruido r(rochaADireita ? 81 : 83, 8, h, 8), t(85, w, h, 4);
    for (int y = 0; y < h; ++y) {
        // Each row starts 2 to 4 px in from the open side; the first two pixels filled after that
        // form the snow lip.
        const int borda = static_cast<int>(2 + 2 * r.em(0, y));
        for (int i = borda; i < w; ++i) {
            // With rock on the right, i counts from the left edge; otherwise from the right, so
            // the lip always faces away from the rock.
            const int x = rochaADireita ? i : w - 1 - i;
            const int c = i < borda + 2 ? mistura(NEVE, SOMBRA_NEVE, 0.5f) : escala(ROCHA, 0.65f + 0.5f * t.em(x, y));
            _putpixel32(b, x, y, c);
        }
    }
    return b;
}

BITMAP* teto() {
    // Overhang underside: rock above row 20 (the pivot row), icicles below.
    BITMAP* b = tela(32, 24);
    Ruido t(91, 32, 24, 4);
    // Rows 0 to 19 are solid rock.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 32; ++x) _putpixel32(b, x, y, escala(ROCHA, 0.6f + 0.5f * t.em(x, y)));
    // Four icicles at x 3, 11, 19, 27, each 3 px wide on row 19 and pointed at row 23.
    for (int x = 3; x < 32; x += 8) poligonoCheio(b, {{x - 1.5f, 19}, {x + 1.5f, 19}, {x + 0.0f, 23}}, GELO);
    return b;
}

// --- game pictures ----------------------------------------------------------

BITMAP* escada(int w, int h) {
    BITMAP* b = tela(w, h);
    const int trilho = cor(196, 200, 206), degrau = cor(150, 154, 164);
    // Bars 2 px wide every 6 px are the rungs, set between two 2 px rails on the top and bottom
    // rows, so the ladder lies horizontally.
    for (int x = 3; x < w - 2; x += 6) rectfill(b, x, 1, x + 1, h - 2, degrau);
    rectfill(b, 0, 0, w - 1, 1, trilho);
    rectfill(b, 0, h - 2, w - 1, h - 1, trilho);
    return b;
}

BITMAP* medalhao(int d) {
    BITMAP* b = tela(d, d);
    const float c = d / 2.0f;
    // Concentric discs: a 1 px dark rim, the gold body, a pale face at 55 percent of the radius,
    // then a small portrait a little above centre.
    discoCheio(b, c, c, c, cor(120, 84, 20));
    discoCheio(b, c, c, c - 1, cor(222, 180, 60));
    discoCheio(b, c, c, c * 0.55f, cor(240, 224, 180));
    discoCheio(b, c, c - c * 0.12f, c * 0.22f, cor(110, 80, 50));  // a tiny portrait
    return b;
}

BITMAP* mochila(int w, int h, int c) {
    BITMAP* b = tela(w, h);
    // Body from row 3 down, a rounded top from a disc centred on row 4, a darker strap across the
    // middle and the mat on rows 0-2; contorno runs last over all of it.
    rectfill(b, 1, 3, w - 2, h - 1, c);
    discoCheio(b, w / 2.0f, 4, w / 2.0f - 1, c);
    rectfill(b, 2, h / 2, w - 3, h / 2 + 1, escala(c, 0.7f));
    rectfill(b, w / 2 - 2, 0, w / 2 + 1, 2, cor(200, 200, 210));  // rolled mat
    contorno(b, TINTA);
    return b;
}

BITMAP* monumento(bool aceso) {
    // A cairn with a cross; once the key is used a medallion shines on it.
    BITMAP* b = tela(46, 52);
    poligonoCheio(b, {{2, 51}, {8, 30}, {18, 22}, {30, 23}, {39, 32}, {44, 51}}, ROCHA);
    sombreiaRocha(b, ROCHA, 95);
    // The cross is drawn after sombreiaRocha and before contorno.
    rectfill(b, 21, 2, 24, 25, cor(90, 70, 50));
    rectfill(b, 15, 8, 30, 11, cor(90, 70, 50));
    contorno(b, escala(ROCHA, 0.4f));
    if (aceso) {
        discoCheio(b, 22.5f, 36, 6, cor(255, 240, 170));
        // The 9 px medallion placed at (18, 32) is centred at (22.5, 36.5), over the glow disc;
        // the temporary bitmap is destroyed once draw_sprite has drawn it.
        BITMAP* m = medalhao(9);
        draw_sprite(b, m, 18, 32);
        destroy_bitmap(m);
    } else {
        discoCheio(b, 22.5f, 36, 3.5f, cor(40, 34, 30));  // an empty socket
    }
    return b;
}

std::vector<Quadro> sangueMorte() {
    // Spreading under the head of a climber lying to the right of his feet.
    std::vector<Quadro> v;
    // Six frames with radius 2, 4.2, 6.4, 8.6, 10.8 and 13.
    for (int q = 0; q < 6; ++q) {
        BITMAP* b = tela(60, 10);
        const float r = 2 + 2.2f * q;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 60; ++x) {
                // A flat ellipse centred at (44, 4): half-width 1.4r and half-height 0.35r,
                // floored at 1.5 so early frames are more than one row. Frame 5 gives half-width
                // 18.2, spanning x 25.8 to 62.2, clipped to the 60 px picture.
                const float dx = (x + 0.5f - 44) / (r * 1.4f), dy = (y + 0.5f - 4) / std::max(1.5f, r * 0.35f);
                // The inner part (normalised squared distance under 0.5) is full blood colour, the
                // outer ring darker.
                if (dx * dx + dy * dy <= 1) _putpixel32(b, x, y, dx * dx + dy * dy < 0.5f ? SANGUE : escala(SANGUE, 0.75f));
            }
        // Every frame shares the hotspot (4, 3).
        v.push_back({b, 4, 3});
    }
    return v;
}

std::vector<Quadro> bandeirinha() {
    // The extra animation: a prayer flag line fluttering.
    std::vector<Quadro> v;
    const int cores[5] = {cor(40, 90, 200), cor(240, 240, 240), cor(200, 40, 40), cor(40, 160, 70), cor(240, 200, 40)};
    for (int q = 0; q < 4; ++q) {
        BITMAP* b = tela(40, 16);
        // The cord slopes from row 2 to row 4 across 40 px; the flag tops follow it at 0.4 px per
        // flag.
        line(b, 0, 2, 39, 4, cor(60, 50, 40));
        for (int i = 0; i < 5; ++i) {
            const float x = 2 + i * 7.5f, y = 2.5f + i * 0.4f;
            // The phase steps a quarter turn per frame, so the four frames complete one sine cycle
            // and loop; the +i offset puts neighbouring flags out of step. The bottom-left corner
            // moves by onda and the bottom-right by half of it, so each flag shears.
            const float onda = 1.5f * std::sin(q * PI / 2 + i);
            poligonoCheio(b, {{x, y}, {x + 6, y}, {x + 6 + onda * 0.5f, y + 9}, {x + onda, y + 9}}, cores[i]);
        }
        // Hotspot at the bottom centre.
        v.push_back({b, 20, 15});
    }
    return v;
}

std::vector<Quadro> nuvemNeve() {
    // The puff a landing throws up: grows, thins, vanishes after frame 6.
    std::vector<Quadro> v;
    // One Aleatorio feeds all frames, so each frame draws new positions rather than rescaling the
    // previous ones.
    Aleatorio a(101);
    for (int q = 0; q < 7; ++q) {
        BITMAP* b = tela(34, 20);
        // Fewer, smaller discs each frame: 14 at radius 3.2 in frame 0, 8 at 1.1 in frame 6, so
        // the floor of 1 is not reached.
        const int n = 14 - q;
        for (int i = 0; i < n; ++i) {
            // Horizontal spread is 4 + 2.2q either side of x 17; the upward reach is 3 + 1.8q
            // above row 18.
            const float x = 17 + static_cast<float>(a.entre(-1, 1)) * (4 + 2.2f * q);
            const float y = 18 - static_cast<float>(a.entre(0, 1)) * (3 + 1.8f * q);
            // i % 3 * 0.3 gives blend steps 0, 0.3 and 0.6 for shade variety.
            discoCheio(b, x, y, std::max(1.0f, 3.2f - 0.35f * q), mistura(NEVE, SOMBRA_NEVE, i % 3 * 0.3f));
        }
        v.push_back({b, 17, 19});
    }
    return v;
}

std::vector<Quadro> sprayPiolet() {
    // Chips of snow flying back from the strike point on the wall (right).
    std::vector<Quadro> v;
    Aleatorio a(107);
    for (int q = 0; q < 4; ++q) {
        BITMAP* b = tela(18, 16);
        for (int i = 0; i < 9; ++i) {
            // Distance from the strike point is exactly 2 in frame 0 and up to 2 + 3.5q later,
            // e.g. 7.25 to 12.5 in frame 3.
            const float d = 2 + 3.5f * q * static_cast<float>(a.entre(0.6, 1.0));
            // Angles between 0.7 pi and 1.3 pi point leftwards from (16, 8).
            const float ang = static_cast<float>(a.entre(PI * 0.7, PI * 1.3));
            // Chips shrink from radius 1.2 to 0.8 from frame 2 on.
            discoCheio(b, 16 + d * std::cos(ang), 8 + d * std::sin(ang), q < 2 ? 1.2f : 0.8f, NEVE);
        }
        // The hotspot is the strike point.
        v.push_back({b, 16, 8});
    }
    return v;
}

BITMAP* garrafa() {
    // The extra picture: a thermos flask left in the snow.
    BITMAP* b = tela(10, 20);
    // Green body, pale cap on rows 1-4 and a light band on rows 10-12, then the outline.
    rectfill(b, 1, 5, 8, 19, cor(40, 120, 70));
    rectfill(b, 2, 1, 7, 4, cor(200, 200, 210));
    rectfill(b, 1, 10, 8, 12, cor(230, 230, 230));
    contorno(b, TINTA);
    return b;
}

// --- interface --------------------------------------------------------------

const int ROTULO_OFF = cor(200, 206, 220);
// item picks one of these two label colours by on.
const int ROTULO_ON = cor(255, 226, 90);

BITMAP* item(const std::string& s, bool on, int minW, int px = 15) {
    // Height 22 for every menu item; minW comes from each caller, which passes the same value for
    // a label's off and on versions.
    return rotulo(Face::SansNegrito, px, s, on ? ROTULO_ON : ROTULO_OFF, on ? cor(90, 40, 0) : TINTA, minW, 22);
}

BITMAP* placaRelogio(bool critico) {
    // The plate behind the clock digits (minutes end at x 18, seconds at
    // x 36 of the screen; the plate sits at (4, 4)): red when time is short.
    BITMAP* b = tela(37, 17);
    // Rows 1 to 15 blend between topo and base with factor y / 15, which reaches 1 on row 15.
    const int topo = critico ? cor(150, 28, 30) : cor(36, 56, 96), base = critico ? cor(90, 12, 16) : cor(18, 28, 54);
    for (int y = 1; y < 16; ++y) hline(b, 1, y, 35, mistura(topo, base, y / 15.0f));
    rect(b, 0, 0, 36, 16, critico ? cor(255, 130, 120) : cor(140, 170, 210));
    // The four corner pixels of the 1 px frame are overwritten with rosa().
    putpixel(b, 0, 0, rosa());
    putpixel(b, 36, 0, rosa());
    putpixel(b, 0, 16, rosa());
    putpixel(b, 36, 16, rosa());
    return b;
}

BITMAP* icone(int qual, bool selecionado) {
    // 16x16 item icons: 0 key, 1 ladder, 2 ice axe.
    BITMAP* b = tela(16, 16);
    // Selected icons get a 1 px yellow frame around a dark fill; unselected ones fill only rows
    // and columns 1-14, leaving the outer ring as tela made it.
    if (selecionado) {
        rectfill(b, 0, 0, 15, 15, cor(255, 220, 90));
        rectfill(b, 1, 1, 14, 14, cor(60, 50, 30));
    } else {
        rectfill(b, 1, 1, 14, 14, cor(30, 34, 50));
    }
    // Any qual other than 0 or 1 draws the ice axe.
    if (qual == 0) {
        // The key is the 10 px medallion at (3, 3), drawn from a temporary bitmap freed right
        // after.
        BITMAP* m = medalhao(10);
        draw_sprite(b, m, 3, 3);
        destroy_bitmap(m);
    } else if (qual == 1) {
        vline(b, 5, 2, 13, cor(200, 204, 210));
        vline(b, 10, 2, 13, cor(200, 204, 210));
        // Rungs on rows 4, 7 and 10 between rails at x 5 and 10.
        for (int y = 4; y < 13; y += 3) hline(b, 5, y, 10, cor(150, 154, 164));
    } else {
        // Two parallel strokes form the shaft and two more the head across its top.
        line(b, 4, 13, 10, 3, cor(160, 120, 70));
        line(b, 5, 13, 11, 3, cor(160, 120, 70));
        line(b, 7, 2, 13, 5, cor(200, 208, 220));
        line(b, 7, 3, 13, 6, cor(200, 208, 220));
    }
    return b;
}

BITMAP* logo() {
    const std::string s = "Vyrnhold";
    const int px = 52;
    // The width is the measured text width plus 8 px of margin each side.
    const int w = larguraTexto(Face::SerifNegrito, px, s) + 16, h = 78;
    BITMAP* b = tela(w, h);
    // A mountain outline behind the word.
    poligonoCheio(b, {{8, 62}, {w * 0.35f, 6}, {w * 0.5f, 26}, {w * 0.62f, 12}, {w - 8.0f, 62}}, cor(70, 90, 130));
    poligonoCheio(b, {{w * 0.35f, 6}, {w * 0.42f, 16}, {w * 0.3f, 18}}, NEVE);
    poligonoCheio(b, {{w * 0.62f, 12}, {w * 0.68f, 20}, {w * 0.57f, 19}}, NEVE);
    // The word is drawn after the mountain, so the letters cover it.
    escreve(b, Face::SerifNegrito, px, s, 8, 60, cor(230, 240, 255), TINTA);
    // Ice-blue shading on the lower half of the letters.
    for (int y = 40; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // This pass must follow escreve: it reads the drawn pixels and tints only those with
            // red above 200 and blue above 240, which the letter colour (230, 240, 255) passes and
            // the mountain (70, 90, 130) does not; the snow caps would pass but lie above row 40.
            // The factor is 0 on row 40 and 1 on row 64.
            const int c = _getpixel32(b, x, y);
            if (c != rosa() && getr32(c) > 200 && getb32(c) > 240) _putpixel32(b, x, y, mistura(c, cor(140, 196, 240), (y - 40) / 24.0f));
        }
    return b;
}

BITMAP* cursor() {
    BITMAP* b = tela(10, 14);
    // Arrow pointer with its tip at (0, 0).
    poligonoCheio(b, {{0, 0}, {0, 12}, {3, 9}, {6, 13}, {8, 12}, {5, 8}, {9, 8}}, cor(255, 255, 255));
    contorno(b, TINTA);
    return b;
}

BITMAP* comandos() {
    // Six lines; the loop bound in this function must match this array.
    static const char* linhas[] = {"Arrows: walk and climb", "Twice: run", "Down: crouch", "Up: choose item",
                                   "Space: ice axe / use", "Esc: leave"};
    BITMAP* b = tela(146, 100);
    rectfill(b, 0, 0, 145, 99, cor(20, 28, 48));
    rect(b, 0, 0, 145, 99, cor(140, 170, 210));
    // Lines start at y 17 and step 15 px, the last at 92 inside the 100 px box; -1 is passed as
    // the background argument.
    for (int i = 0; i < 6; ++i) escreve(b, Face::Sans, 11, linhas[i], 7, 17 + i * 15, cor(230, 236, 248), -1);
    return b;
}

BITMAP* homenagem() {
    // The tribute picture: a summit at dawn with a flag and a cairn.
    BITMAP* b = telaCheia(170, 110, 0);
    // Gradient from row 0 to row 109, one colour per row.
    for (int y = 0; y < 110; ++y) hline(b, 0, y, 169, mistura(cor(240, 170, 110), cor(70, 80, 140), y / 109.0f));
    poligonoCheio(b, {{0, 109}, {60, 30}, {85, 50}, {110, 20}, {169, 109}}, cor(90, 96, 130));
    poligonoCheio(b, {{110, 20}, {122, 38}, {100, 34}}, NEVE);
    poligonoCheio(b, {{60, 30}, {70, 43}, {52, 41}}, NEVE);
    // Flagpole on the highest peak at (110, 20), pennant at its top.
    vline(b, 110, 4, 20, cor(60, 50, 40));
    poligonoCheio(b, {{111, 4}, {124, 7}, {111, 11}}, cor(200, 40, 40));
    rect(b, 0, 0, 169, 109, cor(230, 220, 200));
    return b;
}

BITMAP* caixa() {
    // The oxygen gauge frame: 31x11, the inside left transparent.
    BITMAP* b = tela(31, 11);
    rect(b, 0, 0, 30, 10, cor(230, 236, 248));
    putpixel(b, 0, 0, rosa());
    putpixel(b, 30, 0, rosa());
    putpixel(b, 0, 10, rosa());
    putpixel(b, 30, 10, rosa());
    return b;
}

BITMAP* barraEquilibrio() {
    BITMAP* b = tela(7, 47);
    // Dark track with light border on x 1-5, rows 1-45; the green zone covers rows 20-26 and the
    // white tick spans all 7 px on row 23, where figurasGui puts the hotspot (3, 23).
    rectfill(b, 1, 1, 5, 45, cor(30, 34, 50));
    rect(b, 1, 1, 5, 45, cor(200, 210, 230));
    rectfill(b, 2, 20, 4, 26, cor(60, 170, 80));  // the safe middle
    hline(b, 0, 23, 6, cor(255, 255, 255));
    return b;
}

BITMAP* marcador() {
    BITMAP* b = tela(11, 5);
    // Downward triangle with its tip at (5, 4); figurasGui's hotspot (5, 2) lies on its centre
    // line.
    poligonoCheio(b, {{0, 0}, {10, 0}, {5, 4}}, cor(255, 200, 60));
    return b;
}

BITMAP* setinha() {
    BITMAP* b = tela(7, 4);
    // Small downward triangle, tip at (3, 3).
    poligonoCheio(b, {{0, 0}, {6, 0}, {3, 3}}, cor(255, 255, 255));
    return b;
}

BITMAP* frase(const std::string& s) {
    // Height 30 and minW 0 for the closing sentences.
    return rotulo(Face::SerifNegrito, 20, s, cor(250, 246, 230), TINTA, 0, 30);
}

}  // namespace

std::vector<Figura> figurasCenario() {
    std::vector<Figura> v;
    // Width and height of the six debris stones; seed 200 + i gives each its own shape.
    const int tamanhos[6][2] = {{16, 14}, {20, 18}, {14, 16}, {18, 14}, {22, 20}, {16, 18}};
    for (int i = 0; i < 6; ++i)
        v.push_back(unica("detrito" + std::to_string(i + 1),
                          [=] { return pedra(tamanhos[i][0], tamanhos[i][1], 200 + static_cast<uint32_t>(i)); }));
    v.push_back(unica("espinhos", espinhos));
    // Sizes for floco1 to floco5; floco shows how size picks the detail.
    const int flocos[5] = {7, 5, 5, 3, 2};
    for (int i = 0; i < 5; ++i) v.push_back(unica("floco" + std::to_string(i + 1), [=] { return floco(flocos[i]); }));
    v.push_back(unica("fundo", fundo));
    // The ledge's three cracking stages as one animation; each frame's hotspot (0, 4) lies on the
    // top line drawn on row 4.
    v.push_back({"bordagelo", true, [] {
                     std::vector<Quadro> q;
                     for (int i = 0; i < 3; ++i) q.push_back({bordaGelo(i), 0, 4});
                     return q;
                 }});
    // The floor's three stages likewise, with the hotspot on its row-4 top line.
    v.push_back({"chaogelo", true, [] {
                     std::vector<Quadro> q;
                     for (int i = 0; i < 3; ++i) q.push_back({chaoGelo(i), 0, 4});
                     return q;
                 }});
    // Sizes for the five shards; seeds 300 + i.
    const int cacos[5][2] = {{9, 7}, {7, 6}, {11, 8}, {6, 5}, {8, 9}};
    for (int i = 0; i < 5; ++i)
        v.push_back(unica("caco" + std::to_string(i + 1),
                          [=] { return caco(cacos[i][0], cacos[i][1], 300 + static_cast<uint32_t>(i)); }));
    // Three stains of decreasing size, each with its own seed.
    v.push_back(unica("mancha1", [] { return mancha(22, 12, 401); }));
    v.push_back(unica("mancha2", [] { return mancha(18, 10, 402); }));
    v.push_back(unica("mancha3", [] { return mancha(14, 9, 403); }));
    v.push_back(unica("paredefalsa", [] { return paredeFalsa(46, 113, 501); }));
    v.push_back(unica("paredefalsa2", [] { return paredeFalsa(55, 80, 502); }));
    v.push_back(unica("padraorocha", padraoRocha));
    // bordarocha and viga share the strip generator with texturachao, using 3 snow rows over 12
    // px; viga takes a bluer rock colour.
    v.push_back(unica("bordarocha", [] { return faixa(32, 12, 3, 601, cor(90, 86, 92)); }));
    v.push_back(unica("texturachao", [] { return faixa(64, 40, 9, 602, ROCHA); }));
    v.push_back(unica("viga", [] { return faixa(32, 12, 3, 603, cor(120, 150, 170)); }));
    v.push_back(unica("texturaneve", padraoMontanha));
    // true puts the rock on the right.
    v.push_back(unica("paredeDir", [] { return parede(true); }));
    v.push_back(unica("paredeEsq", [] { return parede(false); }));
    v.push_back(unica("teto", teto));
    return v;
}

std::vector<Figura> figurasGfx() {
    // Single pictures go through unica; animated ones pass true and a list-building function
    // directly.
    return {
        unica("bloodsplash", [] { return mancha(24, 16, 701); }),
        unica("extra", garrafa),
        {"deathblood", true, sangueMorte},
        {"delta", true, bandeirinha},
        unica("escada", [] { return escada(84, 8); }),
        unica("itemchave", [] { return medalhao(10); }),
        unica("itemescada", [] { return escada(36, 10); }),
        unica("mochilaolek", [] { return mochila(12, 20, cor(70, 90, 60)); }),
        unica("mochilagaspor", [] { return mochila(12, 19, cor(150, 110, 50)); }),
        unica("monumentooff", [] { return monumento(false); }),
        unica("monumentoon", [] { return monumento(true); }),
        {"snowhardhit", true, nuvemNeve},
        {"snowpiolet", true, sprayPiolet},
    };
}

std::vector<Figura> figurasGui() {
    std::vector<Figura> v;
    // com serves entries needing a set hotspot: a negative coordinate becomes the centre of the
    // drawn bitmap, computed only when the generator runs and the size is known.
    auto com = [&v](const std::string& nome, std::function<BITMAP*()> f, int hx, int hy) {
        v.push_back({nome, false, [f, hx, hy] {
                         BITMAP* b = f();
                         return um(b, hx < 0 ? b->w / 2 : hx, hy < 0 ? b->h / 2 : hy);
                     }});
    };
    // The trailing numbers are each entry's position in v, so inserting or reordering entries
    // shifts every later number.
    v.push_back(unica("homenagem", homenagem));                                  // 0
    v.push_back(unica("tempo", [] { return placaRelogio(false); }));             // 1
    v.push_back(unica("tempocritico", [] { return placaRelogio(true); }));       // 2
    com("barra", barraEquilibrio, 3, 23);                                        // 3
    com("marcador", marcador, 5, 2);                                             // 4
    v.push_back(unica("frase1", [] { return frase("You made it out alive!"); }));  // 5
    v.push_back(unica("frase2", [] { return frase("No one is left behind."); }));  // 6
    // Each icon adds an off then an on entry, hotspot (8, 8), the centre of 16x16.
    for (int i = 0; i < 3; ++i) {                                                 // 7-12
        com("icone" + std::to_string(i) + "off", [i] { return icone(i, false); }, 8, 8);
        com("icone" + std::to_string(i) + "on", [i] { return icone(i, true); }, 8, 8);
    }
    v.push_back(unica("comandos", comandos));                                    // 13
    v.push_back(unica("telacheiaoff", [] { return item("Full screen", false, 120); }));  // 14
    v.push_back(unica("telacheiaon", [] { return item("Full screen", true, 120); }));    // 15
    v.push_back(unica("voltaroff", [] { return item("Back", false, 60); }));             // 16
    v.push_back(unica("voltaron", [] { return item("Back", true, 60); }));               // 17
    // Negative coordinates centre the hotspot, since the logo's width depends on the measured
    // text.
    com("logo", logo, -1, -1);                                                   // 18
    v.push_back(unica("cursor", cursor));                                        // 19
    v.push_back(unica("nao", [] { return item("No", false, 40); }));            // 20
    v.push_back(unica("progressosalvo", [] {                                     // 21
        return rotulo(Face::SansNegrito, 14, "progress saved", cor(230, 240, 255), TINTA, 0, 20);
    }));
    // The plain and n entries of each face differ only in the second argument to desenhaRosto.
    v.push_back(unica("rostoolek", [] { return desenhaRosto(roupaOlek(), false, true, 42, 50); }));         // 22
    v.push_back(unica("rostoolekn", [] { return desenhaRosto(roupaOlek(), true, true, 42, 50); }));         // 23
    v.push_back(unica("rostochave", [] { return medalhao(40); }));                                          // 24
    v.push_back(unica("rostogaspor", [] { return desenhaRosto(roupaGaspor(), false, false, 40, 46); }));    // 25
    v.push_back(unica("rostogaspn", [] { return desenhaRosto(roupaGaspor(), true, false, 40, 46); }));      // 26
    // Menu items: each pair as wide as the slot that centres it on x 200.
    v.push_back(unica("creditosoff", [] { return item("Credits", false, 94); }));   // 27
    v.push_back(unica("creditoson", [] { return item("Credits", true, 94); }));     // 28
    v.push_back(unica("iniciaroff", [] { return item("Start", false, 34); }));  // 29
    v.push_back(unica("iniciaron", [] { return item("Start", true, 34); }));    // 30
    v.push_back(unica("opcoesoff", [] { return item("Options", false, 72); }));     // 31
    v.push_back(unica("opcoeson", [] { return item("Options", true, 72); }));       // 32
    v.push_back(unica("sairoff", [] { return item("Exit", false, 40); }));          // 33
    v.push_back(unica("sairon", [] { return item("Exit", true, 40); }));            // 34
    v.push_back(unica("setinha", setinha));                                         // 35
    v.push_back(unica("sim", [] { return item("Yes", false, 40); }));              // 36
    // Hotspot (15, 5) is the centre of the 31x11 frame.
    com("caixa", caixa, 15, 5);                                                     // 37
    return v;
}

}  // namespace ger
