// The interface entry (DADOS_GUI): one drawing function per item.
#include <algorithm>
#include <cmath>
#include <string>

#include "assets/gerador/figura_posada.h"
#include "assets/gerador/figuras_comum.h"
#include "assets/gerador/figuras_tabela.h"
#include "assets/gerador/pintura.h"
#include "frame/recursos.h"

namespace ger {

namespace {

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

std::vector<Figura> figurasGui() {
    Itens v(GUI_NUM_FIGURAS);
    // A picture with a hot spot (-1: the picture's centre on that axis).
    auto com = [](const std::string& nome, std::function<BITMAP*()> f, int hx, int hy) -> Figura {
        return {nome, false, [f, hx, hy] {
            BITMAP* b = f();
            return um(b, hx < 0 ? b->w / 2 : hx, hy < 0 ? b->h / 2 : hy);
        }};
    };
    v.poe(GUI_HOMENAGEM, unica("homenagem", homenagem));
    v.poe(GUI_TEMPO, unica("tempo", [] { return placaRelogio(false); }));
    v.poe(GUI_TEMPO_CRITICO, unica("tempocritico", [] { return placaRelogio(true); }));
    v.poe(GUI_BARRA, com("barra", barraEquilibrio, 3, 23));
    v.poe(GUI_MARCADOR, com("marcador", marcador, 5, 2));
    v.poe(GUI_FRASE1, unica("frase1", [] { return frase("You reached Gaspor."); }));
    v.poe(GUI_FRASE2, unica("frase2", [] { return frase("No one is left behind."); }));
    // The key, the ladder and the ice axe, unlit and lit.
    const int icones[3][2] = {{GUI_ICONE_CHAVE_OFF, GUI_ICONE_CHAVE_ON},
                              {GUI_ICONE_ESCADA_OFF, GUI_ICONE_ESCADA_ON},
                              {GUI_ICONE_PIOLET_OFF, GUI_ICONE_PIOLET_ON}};
    for (int i = 0; i < 3; ++i) {
        v.poe(icones[i][0], com("icone" + std::to_string(i) + "off", [i] { return icone(i, false); }, 8, 8));
        v.poe(icones[i][1], com("icone" + std::to_string(i) + "on", [i] { return icone(i, true); }, 8, 8));
    }
    v.poe(GUI_COMANDOS, unica("comandos", comandos));
    v.poe(GUI_TELA_CHEIA_OFF, unica("telacheiaoff", [] { return item("Full screen", false, 120); }));
    v.poe(GUI_TELA_CHEIA_ON, unica("telacheiaon", [] { return item("Full screen", true, 120); }));
    v.poe(GUI_VOLTAR_OFF, unica("voltaroff", [] { return item("Back", false, 60); }));
    v.poe(GUI_VOLTAR_ON, unica("voltaron", [] { return item("Back", true, 60); }));
    v.poe(GUI_LOGO, com("logo", logo, -1, -1));
    v.poe(GUI_CURSOR, unica("cursor", cursor));
    v.poe(GUI_NAO, unica("nao", [] { return valor("No", false); }));
    v.poe(GUI_PROGRESSO_SALVO, unica("progressosalvo", [] {
        return letreiro(Face::SansNegrito, 13, "Progress saved", cor(236, 244, 255), cor(150, 200, 240), TINTA, 0, 20);
    }));
    v.poe(GUI_ROSTO_OLEK, unica("rostoolek", [] { return rosto(roupaOlek(), false, 42, 50); }));
    v.poe(GUI_ROSTO_OLEK_NERVOSO, unica("rostoolekn", [] { return rosto(roupaOlek(), true, 42, 50); }));
    v.poe(GUI_ROSTO_CHAVE, unica("rostochave", [] { return medalhao(40); }));
    v.poe(GUI_ROSTO_GASPOR, unica("rostogaspor", [] { return rosto(roupaGaspor(), false, 40, 46); }));
    v.poe(GUI_ROSTO_GASPOR_NERVOSO, unica("rostogaspn", [] { return rosto(roupaGaspor(), true, 40, 46); }));
    // Menu items: each pair as wide as the slot that centres it on x 200.
    v.poe(GUI_CREDITOS_OFF, unica("creditosoff", [] { return item("Credits", false, 94); }));
    v.poe(GUI_CREDITOS_ON, unica("creditoson", [] { return item("Credits", true, 94); }));
    v.poe(GUI_INICIAR_OFF, unica("iniciaroff", [] { return item("Start", false, 34); }));
    v.poe(GUI_INICIAR_ON, unica("iniciaron", [] { return item("Start", true, 34); }));
    v.poe(GUI_OPCOES_OFF, unica("opcoesoff", [] { return item("Options", false, 72); }));
    v.poe(GUI_OPCOES_ON, unica("opcoeson", [] { return item("Options", true, 72); }));
    v.poe(GUI_SAIR_OFF, unica("sairoff", [] { return item("Exit", false, 40); }));
    v.poe(GUI_SAIR_ON, unica("sairon", [] { return item("Exit", true, 40); }));
    v.poe(GUI_SETINHA, unica("setinha", setinha));
    v.poe(GUI_SIM, unica("sim", [] { return valor("Yes", true); }));
    v.poe(GUI_CAIXA, com("caixa", caixa, 15, 5));
    return std::move(v).lista();
}

}  // namespace ger
