// The game pictures and effects entry (DADOS_GFX): one drawing function per
// item.
#include <algorithm>
#include <cmath>

#include "assets/gerador/figura_posada.h"
#include "assets/gerador/figuras_comum.h"
#include "assets/gerador/figuras_tabela.h"
#include "assets/gerador/pintura.h"
#include "frame/recursos.h"

namespace ger {

namespace {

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

}  // namespace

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

std::vector<Figura> figurasGfx() {
    Itens v(GFX_NUM_ITENS);
    v.poe(GFX_BLOODSPLASH, unica("bloodsplash", respingo));
    v.poe(GFX_EXTRA, unica("extra", garrafa));
    v.poe(GFX_DEATHBLOOD, {"deathblood", true, sangueMorte});
    v.poe(GFX_DELTA, {"delta", true, bandeirinha});
    v.poe(GFX_ESCADA, unica("escada", [] { return escada(84, 8); }));
    v.poe(GFX_ITEM_CHAVE, unica("itemchave", [] { return medalhao(10); }));
    v.poe(GFX_ITEM_ESCADA, unica("itemescada", [] { return escada(36, 10); }));
    // The menu's packs come with the climbers' own clothes and pack colours.
    v.poe(GFX_MOCHILA_OLEK, unica("mochilaolek", [] { return desenhaMochilaMenu(roupaOlek()); }));
    v.poe(GFX_MOCHILA_GASPOR, unica("mochilagaspor", [] { return desenhaMochilaMenu(roupaGaspor()); }));
    v.poe(GFX_MONUMENTO_OFF, unica("monumentooff", [] { return monumento(false); }));
    v.poe(GFX_MONUMENTO_ON, unica("monumentoon", [] { return monumento(true); }));
    v.poe(GFX_SNOWHARDHIT, {"snowhardhit", true, nuvemNeve});
    v.poe(GFX_SNOWPIOLET, {"snowpiolet", true, sprayPiolet});
    return std::move(v).lista();
}

}  // namespace ger
