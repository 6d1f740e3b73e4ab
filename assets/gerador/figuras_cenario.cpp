// The scenery and terrain entry (DADOS_CENARIO): one drawing function per item.
#include <algorithm>
#include <cmath>
#include <string>

#include "assets/gerador/figuras_comum.h"
#include "assets/gerador/figuras_tabela.h"
#include "assets/gerador/pintura.h"
#include "frame/recursos.h"

namespace ger {

namespace {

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

}  // namespace

std::vector<Figura> figurasCenario() {
    Itens v(CEN_NUM_ITENS);
    const int tamanhos[CEN_NUM_DETRITOS][2] = {{16, 14}, {20, 18}, {14, 16}, {18, 14}, {22, 20}, {16, 18}};
    for (int i = 0; i < CEN_NUM_DETRITOS; ++i)
        v.poe(CEN_DETRITO1 + i, unica("detrito" + std::to_string(i + 1), [=] {
            return pedra(tamanhos[i][0], tamanhos[i][1], 200 + static_cast<uint32_t>(i));
        }));
    v.poe(CEN_ESPINHOS, unica("espinhos", espinhos));
    const int flocos[CEN_NUM_FLOCOS] = {7, 5, 5, 3, 2};
    for (int i = 0; i < CEN_NUM_FLOCOS; ++i)
        v.poe(CEN_FLOCO1 + i, unica("floco" + std::to_string(i + 1), [=] { return floco(flocos[i]); }));
    v.poe(CEN_FUNDO, unica("fundo", fundo));
    v.poe(CEN_GELO, {"bordagelo", true, [] {
        std::vector<Quadro> q;
        for (int i = 0; i < 3; ++i) q.push_back({bordaGelo(i), 0, 4});
        return q;
    }});
    v.poe(CEN_GELO2, {"chaogelo", true, [] {
        std::vector<Quadro> q;
        for (int i = 0; i < 3; ++i) q.push_back({chaoGelo(i), 0, 4});
        return q;
    }});
    const int cacos[CEN_NUM_CACOS][2] = {{9, 7}, {7, 6}, {11, 8}, {6, 5}, {8, 9}};
    for (int i = 0; i < CEN_NUM_CACOS; ++i)
        v.poe(CEN_CACO1 + i, unica("caco" + std::to_string(i + 1), [=] {
            return caco(cacos[i][0], cacos[i][1], 300 + static_cast<uint32_t>(i));
        }));
    v.poe(CEN_MANCHA1, unica("mancha1", [] { return mancha(22, 12, 401); }));
    v.poe(CEN_MANCHA2, unica("mancha2", [] { return mancha(18, 10, 402); }));
    v.poe(CEN_MANCHA3, unica("mancha3", [] { return mancha(14, 9, 403); }));
    v.poe(CEN_PAREDE_FALSA, unica("paredefalsa", [] { return paredeFalsa(46, 113, 501); }));
    v.poe(CEN_PAREDE_FALSA2, unica("paredefalsa2", [] { return paredeFalsa(55, 80, 502); }));
    v.poe(CEN_PADRAO_ROCHA, unica("padraorocha", padraoRocha));
    v.poe(CEN_BORDA, unica("bordarocha", bordaRocha));
    v.poe(CEN_CHAO, unica("texturachao", [] { return faixaChao(64, 40, 6, 602, ROCHA, 3, false); }));
    v.poe(CEN_EQUILIBRIO, unica("viga", viga));
    v.poe(CEN_TEXTURA_NEVE, unica("texturaneve", padraoMontanha));
    v.poe(CEN_PAREDE_DIR, unica("paredeDir", [] { return parede(true); }));
    v.poe(CEN_PAREDE_ESQ, unica("paredeEsq", [] { return parede(false); }));
    v.poe(CEN_TETO, unica("teto", teto));
    return std::move(v).lista();
}

}  // namespace ger
