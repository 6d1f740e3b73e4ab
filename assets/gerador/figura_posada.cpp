#include "assets/gerador/figura_posada.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "assets/gerador/pintura.h"

namespace ger {

Roupa roupaOlek() {
    Roupa r{cor(200, 46, 36), cor(48, 54, 84), cor(240, 180, 36), cor(234, 182, 142), cor(92, 56, 34),
            cor(46, 44, 52)};
    r.mochila = cor(74, 96, 58);
    r.barba = cor(112, 70, 38);
    return r;
}
Roupa roupaGaspor() {
    Roupa r{cor(236, 128, 24), cor(92, 70, 54), cor(36, 122, 86), cor(226, 170, 128), cor(60, 42, 34),
            cor(132, 38, 30)};
    r.mochila = cor(156, 112, 54);
    r.abas = true;
    return r;
}

namespace {

// Body measures (pixels): 47 px from the soles to the top of the cap,
// outline included.
constexpr float COXA = 9.3f, CANELA = 9.1f, TRONCO = 12.6f, BRACO = 7.4f, ANTEBRACO = 6.8f;
constexpr float R_CABECA = 4.3f, PE = 2.5f, R_MAO = 1.8f;

const int CONTORNO = makecol32(26, 20, 34);
int sombraAzul() { return cor(46, 36, 78); }

struct P {
    float x, y;
};
P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
P operator*(P a, float k) { return {a.x * k, a.y * k}; }
// A direction from the vertical: 0 points down, positive swings forward.
P abaixo(float ang) { return {std::sin(ang), std::cos(ang)}; }

// Light from the upper left, the same for every picture of the game.
const P LUZ = {-0.55f, -0.835f};

// Three flat tones of one colour, and the dark that separates parts.
int clara(int c) { return mistura(c, cor(255, 246, 226), 0.3f); }
int escura(int c) { return mistura(c, sombraAzul(), 0.42f); }
int traco(int c) { return mistura(c, CONTORNO, 0.72f); }

// One filled shape of the figure. `grupo` orders the parts back to front;
// where a part borders one behind it, a dark line runs on the part behind.
struct Forma {
    enum class Tipo { Capsula, Disco } tipo;
    P a, b;
    float r;
    int cor;
    int grupo;
    bool plana = false;                     // one tone, no shading
    P corteN = {0, 0};                      // keep only where dot(p - a, corteN) lies in [corteMin, corteMax]
    float corteMin = -1e9f, corteMax = 1e9f;
};

struct Folha {
    static constexpr int W = 200, H = 200, OX = 100, OY = 120;  // the hip sits on (OX, OY)
    std::vector<int> c = std::vector<int>(W * H, -1);
    std::vector<int> g = std::vector<int>(W * H, -1);
    std::vector<bool> linhaNao = std::vector<bool>(64, false);
};

void pinta(Folha& f, const Forma& s) {
    const float ax = s.a.x + Folha::OX, ay = s.a.y + Folha::OY, bx = s.b.x + Folha::OX, by = s.b.y + Folha::OY;
    const int x0 = static_cast<int>(std::floor(std::min(ax, bx) - s.r)) - 1;
    const int x1 = static_cast<int>(std::ceil(std::max(ax, bx) + s.r)) + 1;
    const int y0 = static_cast<int>(std::floor(std::min(ay, by) - s.r)) - 1;
    const int y1 = static_cast<int>(std::ceil(std::max(ay, by) + s.r)) + 1;
    const float vx = bx - ax, vy = by - ay, l2 = vx * vx + vy * vy;
    for (int y = std::max(0, y0); y <= std::min(Folha::H - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(Folha::W - 1, x1); ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            float t = 0;
            if (s.tipo == Forma::Tipo::Capsula && l2 > 1e-6f)
                t = std::clamp(((px - ax) * vx + (py - ay) * vy) / l2, 0.0f, 1.0f);
            const float cx = ax + vx * t, cy = ay + vy * t;
            const float dx = px - cx, dy = py - cy;
            if (dx * dx + dy * dy > s.r * s.r) continue;
            const float k = (px - ax) * s.corteN.x + (py - ay) * s.corteN.y;
            if (k < s.corteMin || k > s.corteMax) continue;
            int c = s.cor;
            if (!s.plana) {
                const float l = (dx * LUZ.x + dy * LUZ.y) / std::max(0.8f, s.r);
                c = l > 0.38f ? clara(s.cor) : (l < -0.42f ? escura(s.cor) : s.cor);
            }
            f.c[y * Folha::W + x] = c;
            f.g[y * Folha::W + x] = s.grupo;
        }
}

// The dark lines between parts, then the outline round the whole figure.
void contorna(Folha& f) {
    std::vector<int> c = f.c;
    for (int y = 1; y < Folha::H - 1; ++y)
        for (int x = 1; x < Folha::W - 1; ++x) {
            const int i = y * Folha::W + x, gi = f.g[i];
            if (gi < 0) continue;
            const int viz[4] = {i - 1, i + 1, i - Folha::W, i + Folha::W};
            for (int v : viz)
                if (f.g[v] > gi && !f.linhaNao[static_cast<size_t>(f.g[v])]) {
                    c[i] = traco(f.c[i]);
                    break;
                }
        }
    for (int y = 1; y < Folha::H - 1; ++y)
        for (int x = 1; x < Folha::W - 1; ++x) {
            const int i = y * Folha::W + x;
            if (f.g[i] >= 0) continue;
            const int viz[4] = {i - 1, i + 1, i - Folha::W, i + Folha::W};
            for (int v : viz)
                if (f.g[v] >= 0) {
                    c[i] = CONTORNO;
                    break;
                }
        }
    f.c = c;
}

struct Figura {
    Folha folha;
    std::vector<P> solas;  // sole centres (for the feet contact), in sheet units around the hip
    std::vector<P> maos;
    P joelho{0, 0};
};

struct Desenhista {
    const Pose& p;
    Figura& fig;
    int grupo = 0;
    explicit Desenhista(const Pose& pose, Figura& f) : p(pose), fig(f) {}

    // Facing-right body coordinates to the sheet: turned about the hip,
    // then mirrored when he faces left.
    P map(P q) const {
        const float c = std::cos(p.giro), s = std::sin(p.giro);
        P r{q.x * c - q.y * s, q.x * s + q.y * c};
        if (p.espelho) r.x = -r.x;
        return r;
    }
    P mapV(P v) const { return map(v); }  // a direction (the hip is the origin)

    int novo(bool semLinha = false) {
        ++grupo;
        auto& nao = fig.folha.linhaNao;
        if (nao.size() <= static_cast<size_t>(grupo)) nao.resize(static_cast<size_t>(grupo) + 1, false);
        nao[static_cast<size_t>(grupo)] = semLinha;
        return grupo;
    }
    void capsula(P a, P b, float r, int c, bool plana = false) {
        Forma f{Forma::Tipo::Capsula, map(a), map(b), r, c, grupo};
        f.plana = plana;
        pinta(fig.folha, f);
    }
    void disco(P a, float r, int c, bool plana = false) {
        Forma f{Forma::Tipo::Disco, map(a), map(a), r, c, grupo};
        f.plana = plana;
        pinta(fig.folha, f);
    }
    // A disc cut to the band where dot(q - centre, n) lies in [k0, k1].
    void fatia(P centro, float r, P n, float k0, float k1, int c, bool plana = false) {
        Forma f{Forma::Tipo::Disco, map(centro), map(centro), r, c, grupo};
        f.plana = plana;
        f.corteN = mapV(n);
        f.corteMin = k0, f.corteMax = k1;
        pinta(fig.folha, f);
    }
};

struct Esqueleto {
    P quadril{0, 0}, joelho[2], tornozelo[2], pe[2], baixoPe[2], pescoco, ombro, cotovelo[2], mao[2], cabeca;
    P cima, frente, cimaCab, frenteCab;  // torso and head axes
};

Esqueleto monta(const Pose& p) {
    Esqueleto e;
    for (int i = 0; i < 2; ++i) {
        e.joelho[i] = e.quadril + abaixo(p.coxa[i]) * COXA;
        const float canela = p.coxa[i] - p.joelho[i];
        e.tornozelo[i] = e.joelho[i] + abaixo(canela) * CANELA;
        const float a = p.pePlano[i] ? 0.0f : canela - p.tornozelo[i];
        e.pe[i] = {std::cos(a), -std::sin(a)};
        e.baixoPe[i] = {-e.pe[i].y, e.pe[i].x};
    }
    e.cima = {std::sin(p.tronco), -std::cos(p.tronco)};
    e.frente = {std::cos(p.tronco), std::sin(p.tronco)};
    e.pescoco = e.cima * TRONCO + e.frente * 0.4f;
    e.ombro = e.cima * (TRONCO - 2.2f) + e.frente * (-0.6f);
    for (int i = 0; i < 2; ++i) {
        e.cotovelo[i] = e.ombro + abaixo(p.braco[i]) * BRACO;
        e.mao[i] = e.cotovelo[i] + abaixo(p.braco[i] + p.cotovelo[i]) * ANTEBRACO;
    }
    const float ac = p.tronco + p.cabeca;
    e.cimaCab = {std::sin(ac), -std::cos(ac)};
    e.frenteCab = {std::cos(ac), std::sin(ac)};
    e.cabeca = e.pescoco + e.cimaCab * (R_CABECA + 0.9f);
    return e;
}

int tonsLonge(int c) { return mistura(c, sombraAzul(), 0.28f); }

void perna(Desenhista& d, const Esqueleto& e, const Roupa& r, int i, bool longe) {
    const int calca = longe ? tonsLonge(r.calca) : r.calca, bota = longe ? tonsLonge(r.bota) : r.bota;
    d.novo();
    d.capsula(e.quadril, e.joelho[i], 2.6f, calca);
    d.capsula(e.joelho[i], e.tornozelo[i], 2.2f, calca);
    d.novo();
    const P t = e.tornozelo[i], f = e.pe[i], b = e.baixoPe[i];
    d.capsula(t + (e.joelho[i] - t) * 0.12f, t + b * 0.7f + f * 0.3f, 2.0f, bota);
    d.capsula(t + b * 1.2f - f * 0.9f, t + b * 1.2f + f * 3.4f, 1.3f, bota);
    d.capsula(t + b * 2.0f - f * 1.2f, t + b * 2.0f + f * 3.8f, 0.55f, escala(bota, 0.55f), true);  // sole
}

void braco(Desenhista& d, const Esqueleto& e, const Roupa& r, int i, bool longe) {
    const int j = longe ? tonsLonge(r.jaqueta) : r.jaqueta;
    d.novo();
    d.capsula(e.ombro, e.cotovelo[i], 1.95f, j);
    d.capsula(e.cotovelo[i], e.mao[i], 1.75f, j);
}

void mao(Desenhista& d, const Esqueleto& e, const Roupa& r, int i, bool longe) {
    d.novo();
    d.disco(e.mao[i], R_MAO, longe ? tonsLonge(r.luva) : r.luva);
}

void machado(Desenhista& d, const Esqueleto& e, const Pose& p) {
    // Swing grip: the fist near the spike, the head out along the shaft.
    // Walking grip: the fist on the head, the spike down like a cane.
    const float a = p.pelaCabeca ? p.anguloMachado + PI : p.anguloMachado;
    const P u = {std::sin(a), -std::cos(a)};   // along the shaft, to the head
    const P fr = {std::cos(a), std::sin(a)};   // the pick's side
    const P base = p.pelaCabeca ? e.mao[1] - u * 11.0f : e.mao[1] - u * 2.2f;
    const P topo = p.pelaCabeca ? e.mao[1] + u * 0.6f : e.mao[1] + u * 10.5f;
    d.novo();
    d.capsula(base, topo, 0.75f, cor(64, 84, 132));
    d.disco(base - u * 0.4f, 0.7f, cor(176, 184, 196), true);  // the spike
    d.novo();
    d.capsula(topo - fr * 2.3f, topo + fr * 3.0f, 0.95f, cor(196, 204, 216));
    d.capsula(topo + fr * 3.0f, topo + fr * 4.6f - u * 1.1f, 0.7f, cor(196, 204, 216));  // the pick curves down
}

void cabeca(Desenhista& d, const Esqueleto& e, const Roupa& r, const Pose& p) {
    const P c = e.cabeca, up = e.cimaCab, fr = e.frenteCab;
    if (r.abas) {  // the flap hangs behind the ear, under the cap
        d.novo();
        d.capsula(c - fr * 1.5f + up * 0.5f, c - fr * 1.8f - up * 3.2f, 1.55f, r.gorro);
    }
    d.novo();
    d.disco(c, R_CABECA, r.pele);
    d.disco(c + fr * (R_CABECA - 0.2f) - up * 0.9f, 1.05f, r.pele);  // nose
    if (r.barba >= 0) d.fatia(c + fr * 0.2f, R_CABECA + 0.2f, up, -99.0f, -2.0f, r.barba);
    d.disco(c + fr * 2.2f - up * 0.4f, 0.55f, cor(24, 20, 30), true);  // eye
    if (p.assustado) d.disco(c + fr * 2.9f - up * 2.4f, 0.7f, cor(70, 18, 20), true);
    // The cap, down to the brow and wider than the head.
    d.novo(true);
    const float brim = 0.5f;
    const P capa = c + up * 0.5f - fr * 0.2f;
    d.fatia(capa, R_CABECA + 0.6f, up, brim - 0.5f, 99.0f, r.gorro);
    if (r.abas) {
        d.fatia(capa, R_CABECA + 0.9f, up, brim - 0.7f, brim + 0.6f, cor(236, 226, 200), true);  // fur rim
    } else {
        d.disco(capa + up * (R_CABECA + 0.5f) - fr * 1.4f, 1.35f, cor(244, 244, 240));  // pompom
    }
    // The goggles pushed up on the cap: the strap round it, the lens in front.
    d.novo(true);
    const float fita = r.abas ? brim + 1.4f : brim;
    d.fatia(capa, R_CABECA + 0.7f, up, fita - 0.2f, fita + 0.8f, cor(52, 50, 62), true);
    d.disco(capa + fr * (R_CABECA - 0.1f) + up * (fita + 0.4f), 1.3f, cor(110, 200, 236), true);
    d.disco(capa + fr * (R_CABECA - 0.5f) + up * (fita + 0.9f), 0.45f, cor(250, 252, 255), true);
}

void mochila(Desenhista& d, const Esqueleto& e, const Roupa& r) {
    auto T = [&e](float a, float b) { return e.cima * a + e.frente * b; };
    d.novo();
    d.capsula(T(4.6f, -6.2f), T(10.6f, -6.3f), 3.2f, r.mochila);
    d.capsula(T(10.4f, -6.5f), T(11.8f, -5.9f), 2.5f, escala(r.mochila, 0.82f));  // lid
    d.disco(T(14.2f, -6.6f), 1.9f, cor(132, 160, 196));                           // rolled mat
    d.capsula(T(7.4f, -9.2f), T(7.4f, -9.2f), 0.7f, escala(r.mochila, 0.6f), true); // buckle
}

void tronco(Desenhista& d, const Esqueleto& e, const Roupa& r) {
    auto T = [&e](float a, float b) { return e.cima * a + e.frente * b; };
    d.novo();
    d.capsula(T(-0.4f, -0.6f), T(2.2f, 0.2f), 3.7f, r.calca);  // seat
    d.novo();
    d.capsula(T(2.2f, -0.2f), T(8.6f, 0.1f), 4.35f, r.jaqueta);
    d.capsula(T(8.6f, 0.1f), T(TRONCO - 1.8f, 0.0f), 3.8f, r.jaqueta);
    d.capsula(T(1.4f, -3.8f), T(1.4f, 3.6f), 0.6f, escala(r.jaqueta, 0.62f), true);  // hem and harness
    d.capsula(T(3.2f, 3.9f), T(TRONCO - 2.0f, 3.6f), 0.5f, escala(r.jaqueta, 0.8f), true);  // zip
}

void figura(Figura& fig, const Pose& p, const Roupa& r) {
    const Esqueleto e = monta(p);
    Desenhista d(p, fig);
    if (p.corpo) {
        braco(d, e, r, 0, true);
        mao(d, e, r, 0, true);
    }
    if (p.pernas) perna(d, e, r, 0, true);
    if (p.corpo && p.mochila) mochila(d, e, r);
    if (p.corpo) {
        tronco(d, e, r);
        cabeca(d, e, r, p);
    } else if (p.pernas) {
        d.novo();
        d.capsula({0, -0.6f}, {0, 1.0f}, 3.7f, r.calca);
    }
    if (p.pernas) perna(d, e, r, 1, false);
    if (p.corpo) {
        braco(d, e, r, 1, false);
        if (p.machado) machado(d, e, p);
        mao(d, e, r, 1, false);
    }
    contorna(fig.folha);
    for (int i = 0; i < 2; ++i) {
        // Where the boot meets the ground: the middle of the sole when it
        // is flat, else the toe or the heel, whichever is lower.
        const P t = e.tornozelo[i], f = e.pe[i], b = e.baixoPe[i];
        const P sola = d.map(t + b * PE + f * 1.3f), ponta = d.map(t + b * PE + f * 3.8f),
                calcanhar = d.map(t + b * PE - f * 1.2f);
        const float baixo = std::max({sola.y, ponta.y, calcanhar.y});
        fig.solas.push_back(sola.y >= baixo - 0.6f ? sola : (ponta.y > calcanhar.y ? ponta : calcanhar));
        fig.maos.push_back(d.map(e.mao[i]));
    }
    fig.joelho = d.map(e.joelho[1]);
}

int linhaMaisBaixa(const Folha& f) {
    for (int y = Folha::H - 1; y >= 0; --y)
        for (int x = 0; x < Folha::W; ++x)
            if (f.c[y * Folha::W + x] >= 0) return y;
    return Folha::OY;
}

}  // namespace

namespace {
// Two segments from the origin to (x, y): the first segment's angle and
// the second's, both from the vertical (0 down, positive forward).
// The knee bends forward; the elbow hangs below the reach, or behind it
// when the hand reaches overhead.
void alcance(float x, float y, float l1, float l2, float& a1, float& a2, bool cotovelo = false) {
    const float d = std::clamp(std::hypot(x, y), std::fabs(l1 - l2) + 0.01f, (l1 + l2) * 0.999f);
    const float alvo = std::atan2(x, y);
    const float alfa = std::acos(std::clamp((l1 * l1 + d * d - l2 * l2) / (2 * l1 * d), -1.0f, 1.0f));
    a1 = alvo + alfa;
    if (cotovelo) {
        if (std::fabs(alvo) > 2.3f) a1 = alvo > 0 ? alvo + alfa : alvo - alfa;
        else a1 = std::cos(alvo + alfa) > std::cos(alvo - alfa) ? alvo + alfa : alvo - alfa;
    }
    const P j = abaixo(a1) * l1;
    const P fim = abaixo(alvo) * d;
    a2 = std::atan2(fim.x - j.x, fim.y - j.y);
}
}  // namespace

void pernaAte(Pose& p, int i, float x, float y) {
    float a1, a2;
    alcance(x, y, COXA, CANELA, a1, a2);
    p.coxa[i] = a1;
    p.joelho[i] = a1 - a2;
}

void bracoAte(Pose& p, int i, float x, float y) {
    const P cima = {std::sin(p.tronco), -std::cos(p.tronco)}, frente = {std::cos(p.tronco), std::sin(p.tronco)};
    const P ombro = cima * (TRONCO - 2.2f) + frente * (-0.6f);
    float a1, a2;
    alcance(x - ombro.x, y - ombro.y, BRACO, ANTEBRACO, a1, a2, true);
    p.braco[i] = a1;
    p.cotovelo[i] = a2 - a1;
}

float alturaQuadril() {
    static const float h = [] {
        Figura f;
        Pose p;
        p.corpo = false;
        p.pePlano[0] = p.pePlano[1] = true;
        figura(f, p, roupaOlek());
        return static_cast<float>(linhaMaisBaixa(f.folha) + 1 - Folha::OY);
    }();
    return h;
}

BITMAP* desenhaAlpinista(const Pose& p, const Roupa& r, int w, int h, int hotx, int hoty) {
    Figura fig;
    figura(fig, p, r);
    const Folha& f = fig.folha;
    // The sheet pixel that lands on the hot spot column, and the sheet row
    // that lands on the hot spot's row.
    int ax = Folha::OX, ay = Folha::OY;
    const int fundo = linhaMaisBaixa(f);
    switch (p.apoio) {
        case Pose::Apoio::Pes: {
            const float baixo = std::max(fig.solas[0].y, fig.solas[1].y);
            float soma = 0;
            int n = 0;
            for (const P& s : fig.solas)
                if (s.y > baixo - 2.5f) soma += s.x, ++n;
            ax = static_cast<int>(std::floor(soma / n + Folha::OX));
            ay = fundo + 1;
            break;
        }
        case Pose::Apoio::Ponta: {
            int direita = 0;
            for (int y = fundo - 5; y <= fundo; ++y)
                for (int x = 0; x < Folha::W; ++x)
                    if (f.c[y * Folha::W + x] >= 0) direita = std::max(direita, x);
            ax = direita + 2;
            ay = fundo + 1;
            break;
        }
        case Pose::Apoio::Maos: {
            const float topo = std::min(fig.maos[0].y, fig.maos[1].y) - R_MAO;
            ax = static_cast<int>(std::floor((fig.maos[0].x + fig.maos[1].x) / 2 + Folha::OX));
            ay = static_cast<int>(std::floor(topo + Folha::OY)) - 1 + 3;
            break;
        }
        case Pose::Apoio::Joelho:
            ax = static_cast<int>(std::floor(fig.joelho.x + Folha::OX));
            ay = static_cast<int>(std::floor(fig.joelho.y + 2.6f + Folha::OY)) + 2;
            break;
        case Pose::Apoio::Quadril:
            // Never below the line he stands on (a heel strike reaches a
            // little lower than the straight leg).
            ay = std::max(Folha::OY + static_cast<int>(alturaQuadril()), fundo + 1 + static_cast<int>(std::lround(p.dy)));
            break;
    }
    const int sx = hotx - ax + static_cast<int>(std::lround(p.dx));
    const int sy = hoty - ay + static_cast<int>(std::lround(p.dy));
    BITMAP* b = tela(w, h);
    int fora = 0;
    for (int y = 0; y < Folha::H; ++y)
        for (int x = 0; x < Folha::W; ++x) {
            const int c = f.c[y * Folha::W + x];
            if (c < 0) continue;
            const int tx = x + sx, ty = y + sy;
            if (tx < 0 || ty < 0 || tx >= w || ty >= h) {
                ++fora;
                continue;
            }
            _putpixel32(b, tx, ty, c);
        }
    if (fora > 0 && std::getenv("VYRN_FIGURAS_AVISA")) {
        int topo = 0;
        while (topo < Folha::H && std::none_of(f.c.begin() + topo * Folha::W, f.c.begin() + (topo + 1) * Folha::W, [](int c) { return c >= 0; })) ++topo;
        std::fprintf(stderr, "figuras: %d pixels cut off a %dx%d frame (figure %d px tall)\n", fora, w, h, fundo - topo + 1);
    }
    return b;
}

BITMAP* desenhaCarregandoGaspor(int quadro, int w, int h, int hotx, int hoty) {
    // Gaspor limp on Olek's back: his hip at Olek's lower back, slumped
    // forward with his head on Olek's shoulder, his thighs round Olek's
    // waist, his shins and arms hanging. Olek bends under the load, his
    // hands under the companion's knees. Olek's legs come from the walking
    // legs frame drawn under this picture (same canvas, same hip).
    const P quadrilG = {-10.5f, -1.5f};
    Pose g;
    g.tronco = 0.5f;
    g.cabeca = 0.55f;
    g.coxa[0] = 1.35f, g.coxa[1] = 1.5f;
    g.joelho[0] = 1.45f, g.joelho[1] = 1.6f;
    g.braco[0] = 0.5f + 0.05f * (quadro % 2), g.braco[1] = 0.75f;
    g.cotovelo[0] = g.cotovelo[1] = 0.3f;
    g.tornozelo[0] = g.tornozelo[1] = 0.6f;
    g.mochila = false;
    g.apoio = Pose::Apoio::Quadril;
    g.dx = quadrilG.x, g.dy = quadrilG.y;
    const Esqueleto eg = monta(g);
    BITMAP* gb = desenhaAlpinista(g, roupaGaspor(), w, h, hotx, hoty);
    Pose p;
    p.pernas = false;
    p.mochila = false;
    p.tronco = 0.4f;
    p.cabeca = -0.35f;
    const P joelhoG = quadrilG + eg.joelho[1];
    bracoAte(p, 1, joelhoG.x + 0.5f, joelhoG.y + 1.5f);
    bracoAte(p, 0, joelhoG.x - 1.0f, joelhoG.y + 1.0f);
    p.apoio = Pose::Apoio::Quadril;
    BITMAP* b = desenhaAlpinista(p, roupaOlek(), w, h, hotx, hoty);
    // Gaspor is behind Olek: he shows only where Olek is not.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (_getpixel32(b, x, y) == rosa() && _getpixel32(gb, x, y) != rosa())
                _putpixel32(b, x, y, _getpixel32(gb, x, y));
    destroy_bitmap(gb);
    return b;
}

BITMAP* desenhaMochilaMenu(const Roupa& r) {
    // A tall expedition pack: the climber's own pack (in his frame, drawn
    // over this) becomes its lower pocket; a sleeping mat rides on top,
    // above his head. Drawn on the figure's sheet with its corner on the
    // hip point, so it gets the same tones, lines and outline.
    const int w = 14, h = 24;
    Figura fig;
    Pose p;
    Desenhista d(p, fig);
    d.novo();
    d.capsula({7.0f, 9.0f}, {7.0f, 20.0f}, 5.2f, r.mochila);
    d.capsula({4.2f, 14.0f}, {4.2f, 19.0f}, 0.6f, escala(r.mochila, 0.62f), true);  // side strap
    d.novo();
    d.capsula({7.0f, 6.6f}, {7.0f, 8.2f}, 4.6f, escala(r.mochila, 0.82f));  // lid
    d.novo();
    d.capsula({3.2f, 3.0f}, {10.8f, 3.0f}, 2.1f, cor(132, 160, 196));  // mat
    contorna(fig.folha);
    BITMAP* b = tela(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int c = fig.folha.c[(y + Folha::OY) * Folha::W + x + Folha::OX];
            if (c >= 0) _putpixel32(b, x, y, c);
        }
    return b;
}

}  // namespace ger
