#include "assets/gerador/figuras.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/gerador/pintura.h"

namespace ger {

Roupa roupaOlek() {
    return {cor(196, 48, 38), cor(52, 58, 76), cor(236, 178, 40), cor(231, 180, 140), cor(70, 44, 30),
            cor(40, 40, 44)};
}
Roupa roupaGaspor() {
    return {cor(36, 110, 190), cor(70, 62, 52), cor(40, 150, 80), cor(222, 170, 128), cor(54, 40, 32),
            cor(120, 36, 30)};
}

namespace {

// Body measures (pixels): 47 px from the soles to the top of the cap.
constexpr float COXA = 10.5f, CANELA = 10.5f, TRONCO = 13.5f, BRACO = 8.0f, ANTEBRACO = 7.5f;
constexpr float R_CABECA = 4.4f;

struct P {
    float x, y;
};
P soma(P a, float ang, float l) { return {a.x + l * std::sin(ang), a.y + l * std::cos(ang)}; }

struct Traco {
    P a, b;
    float r;
    int c;
    bool disco;
};

struct Esqueleto {
    P quadril, joelho[2], pe[2], ponta[2], pescoco, cabeca, ombro, cotovelo[2], mao[2], machadoTopo;
};

Esqueleto monta(const Pose& p) {
    Esqueleto e{};
    e.quadril = {0, 0};
    for (int i = 0; i < 2; ++i) {
        e.joelho[i] = soma(e.quadril, p.coxa[i], COXA);
        e.pe[i] = soma(e.joelho[i], p.coxa[i] - p.joelho[i], CANELA);
        e.ponta[i] = {e.pe[i].x + 3.0f, e.pe[i].y};
    }
    e.pescoco = {TRONCO * std::sin(p.tronco), -TRONCO * std::cos(p.tronco)};
    e.cabeca = {e.pescoco.x + 4.8f * std::sin(p.tronco), e.pescoco.y - 4.8f * std::cos(p.tronco)};
    e.ombro = {e.pescoco.x - 0.3f, e.pescoco.y + 1.5f};
    for (int i = 0; i < 2; ++i) {
        e.cotovelo[i] = soma(e.ombro, p.braco[i], BRACO);
        e.mao[i] = soma(e.cotovelo[i], p.braco[i] + p.cotovelo[i], ANTEBRACO);
    }
    e.machadoTopo = {e.mao[1].x + 11.0f * std::sin(p.anguloMachado),
                     e.mao[1].y - 11.0f * std::cos(p.anguloMachado)};
    return e;
}

P gira(P q, P centro, float ang) {
    const float c = std::cos(ang), s = std::sin(ang);
    return {centro.x + (q.x - centro.x) * c - (q.y - centro.y) * s,
            centro.y + (q.x - centro.x) * s + (q.y - centro.y) * c};
}

}  // namespace

BITMAP* desenhaAlpinista(const Pose& p, const Roupa& r, int w, int h, int hotx, int hoty) {
    Esqueleto e = monta(p);
    const int escuroJ = escala(r.jaqueta, 0.72f), escuroC = escala(r.calca, 0.72f);
    const int escuroB = escala(r.bota, 0.8f), escuroL = escala(r.luva, 0.8f);
    std::vector<Traco> t;
    auto seg = [&t](P a, P b, float raio, int c) { t.push_back({a, b, raio, c, false}); };
    // Far limbs first, then the body, then the near limbs.
    if (p.pernas) {
        seg(e.quadril, e.joelho[0], 2.7f, escuroC);
        seg(e.joelho[0], e.pe[0], 2.3f, escuroC);
        seg(e.pe[0], e.ponta[0], 1.9f, escuroB);
    }
    if (p.corpo) {
        seg(e.ombro, e.cotovelo[0], 2.0f, escuroJ);
        seg(e.cotovelo[0], e.mao[0], 1.8f, escuroJ);
        seg(e.mao[0], e.mao[0], 1.7f, escuroL);
        seg({e.quadril.x, e.quadril.y - 1}, e.pescoco, 4.6f, r.jaqueta);
        seg(e.cabeca, e.cabeca, R_CABECA, r.pele);
    }
    if (p.pernas) {
        seg(e.quadril, e.joelho[1], 2.8f, r.calca);
        seg(e.joelho[1], e.pe[1], 2.4f, r.calca);
        seg(e.pe[1], e.ponta[1], 2.0f, r.bota);
    }
    if (p.corpo) {
        if (p.machado) {
            seg(e.mao[1], e.machadoTopo, 0.9f, cor(150, 110, 64));
        }
        seg(e.ombro, e.cotovelo[1], 2.1f, r.jaqueta);
        seg(e.cotovelo[1], e.mao[1], 1.9f, r.jaqueta);
        seg(e.mao[1], e.mao[1], 1.8f, r.luva);
    }

    // Turn the body about the hip, then put the contact point on the hot
    // spot: the bottom edge of the drawing under the feet (or knee), the top
    // of the hands when he hangs.
    auto roda = [&p](P q) { return gira(q, {0, 0}, p.giro); };
    float fundo = -1e9f, topoMaos = 1e9f;
    for (const auto& s : t) fundo = std::max({fundo, roda(s.a).y + s.r + 1, roda(s.b).y + s.r + 1});
    if (!p.pernas) {
        // Torso-only frames stand on the legs they are drawn over.
        for (int i = 0; i < 2; ++i)
            fundo = std::max({fundo, roda(e.pe[i]).y + 3.4f, roda(e.ponta[i]).y + 3.0f});
    }
    P apoio;
    P alvo = {hotx + 0.5f, static_cast<float>(hoty)};
    if (p.apoio == Pose::Apoio::Maos) {
        const P m0 = roda(e.mao[0]), m1 = roda(e.mao[1]);
        topoMaos = std::min(m0.y, m1.y) - 1.8f;
        apoio = {(m0.x + m1.x) / 2, topoMaos};
        alvo.y = hoty - 1.5f;
    } else if (p.apoio == Pose::Apoio::Quadril) {
        apoio = {0, 0};
    } else if (p.apoio == Pose::Apoio::Joelho) {
        const P j = roda(e.joelho[1]);
        apoio = {j.x, j.y + 2.8f + 1.0f};
    } else {
        // Between the two feet: a stride swings them about the hot spot, so
        // the body moves smoothly from frame to frame.
        const P p0 = roda(e.pe[0]), p1 = roda(e.pe[1]);
        apoio = {(p0.x + p1.x) / 2 + 1.0f, fundo};
    }
    auto mapa = [&](P q) {
        q = roda(q);
        return P{q.x - apoio.x + alvo.x, q.y - apoio.y + alvo.y};
    };

    BITMAP* b = tela(w, h);
    const int linha = cor(24, 20, 28);
    for (const auto& s : t) {  // outline pass
        const P a = mapa(s.a), c = mapa(s.b);
        membro(b, a.x, a.y, c.x, c.y, s.r + 1.0f, linha);
    }
    for (const auto& s : t) {
        const P a = mapa(s.a), c = mapa(s.b);
        membro(b, a.x, a.y, c.x, c.y, s.r, s.c);
    }
    if (p.corpo) {
        // Jacket shading, cap, eye and the axe head.
        const P pe = mapa(e.pescoco), q = mapa(e.quadril);
        membro(b, (pe.x + q.x) / 2 - 2, (pe.y + q.y) / 2, q.x - 2, q.y - 2, 1.2f, escuroJ);
        const P cab = mapa(e.cabeca);
        const P topo = mapa({e.cabeca.x - 0.3f, e.cabeca.y - 2.2f});
        membro(b, cab.x - 3.6f, (cab.y + topo.y) / 2, cab.x + 3.6f, (cab.y + topo.y) / 2, 1.2f, r.gorro);
        discoCheio(b, topo.x, topo.y, 3.3f, r.gorro);
        const P pom = mapa({e.cabeca.x - 1.0f, e.cabeca.y - 5.6f});
        discoCheio(b, pom.x, pom.y, 1.3f, cor(240, 240, 240));
        const P olho = mapa({e.cabeca.x + 2.2f, e.cabeca.y + 0.2f});
        _putpixel32(b, std::clamp(static_cast<int>(olho.x), 0, w - 1), std::clamp(static_cast<int>(olho.y), 0, h - 1),
                    cor(20, 20, 30));
        if (p.assustado) {
            const P boca = mapa({e.cabeca.x + 2.6f, e.cabeca.y + 2.4f});
            discoCheio(b, boca.x, boca.y, 0.9f, cor(60, 16, 16));
        }
        if (p.machado) {
            const P m = mapa(e.machadoTopo);
            const float ang = p.anguloMachado + p.giro;
            const float cx = std::cos(ang), sy = std::sin(ang);
            // The pick points forward, the adze back, across the shaft's top.
            membro(b, m.x - 2.5f * cx, m.y - 2.5f * sy, m.x + 5.0f * cx + 1.2f * sy, m.y + 5.0f * sy - 1.2f * cx,
                   1.0f, cor(190, 198, 210));
            discoCheio(b, m.x, m.y, 1.0f, cor(120, 128, 140));
        }
    }
    return b;
}

BITMAP* desenhaCarregandoGaspor(int quadro, int w, int h, int hotx, int hoty) {
    // Olek's upper body bent under the load (the legs come from the
    // walking-legs frames drawn under this picture), both hands back under
    // the companion's knees.
    Pose p;
    p.pernas = false;
    p.tronco = 0.55f;
    p.braco[0] = -0.75f, p.cotovelo[0] = 1.1f;
    p.braco[1] = -0.55f, p.cotovelo[1] = 1.2f;
    BITMAP* b = desenhaAlpinista(p, roupaOlek(), w, h, hotx, hoty);
    // Gaspor limp on his back: slumped forward over Olek's shoulder, his
    // thighs round Olek's waist, his lower legs and arms hanging.
    Pose g;
    g.tronco = 0.95f;
    g.coxa[0] = 1.25f, g.coxa[1] = 1.4f;
    g.joelho[0] = 1.5f, g.joelho[1] = 1.65f;
    g.braco[0] = 0.35f + 0.05f * (quadro % 2), g.braco[1] = 0.6f;
    g.cotovelo[0] = g.cotovelo[1] = 0.2f;
    g.apoio = Pose::Apoio::Quadril;
    BITMAP* gb = desenhaAlpinista(g, roupaGaspor(), w, h, hotx - 4, hoty - 30);
    // Gaspor is behind Olek: he shows only where Olek is not.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (_getpixel32(b, x, y) == rosa() && _getpixel32(gb, x, y) != rosa())
                _putpixel32(b, x, y, _getpixel32(gb, x, y));
    destroy_bitmap(gb);
    return b;
}

BITMAP* desenhaRosto(const Roupa& r, bool nervoso, bool barba, int w, int h) {
    BITMAP* b = tela(w, h);
    const float cx = w / 2.0f, cy = h * 0.56f, raio = std::min(w, h) * 0.36f;
    const int linha = cor(24, 20, 28);
    discoCheio(b, cx, cy + raio * 0.9f, raio * 1.05f, linha);  // collar
    discoCheio(b, cx, cy + raio * 0.9f, raio * 1.05f - 1.5f, r.jaqueta);
    discoCheio(b, cx, cy, raio + 1.5f, linha);
    discoCheio(b, cx, cy, raio, r.pele);
    if (barba) {
        for (int y = static_cast<int>(cy + raio * 0.3f); y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
                if (dx * dx + dy * dy < raio * raio) _putpixel32(b, x, y, cor(110, 72, 40));
            }
    }
    // Cap with a rolled brim and a pompom.
    for (int y = 0; y < static_cast<int>(cy - raio * 0.25f); ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            if (dx * dx + dy * dy < (raio + 1.5f) * (raio + 1.5f)) _putpixel32(b, x, y, r.gorro);
        }
    rectfill(b, static_cast<int>(cx - raio - 1), static_cast<int>(cy - raio * 0.45f), static_cast<int>(cx + raio + 1),
             static_cast<int>(cy - raio * 0.2f), escala(r.gorro, 0.8f));
    discoCheio(b, cx, cy - raio - 2.5f, 3.2f, linha);
    discoCheio(b, cx, cy - raio - 2.5f, 2.2f, cor(240, 240, 240));
    // Eyes and mouth.
    const float oy = cy + raio * 0.05f, ox = raio * 0.38f;
    for (int s = -1; s <= 1; s += 2) {
        if (nervoso) {
            discoCheio(b, cx + s * ox, oy, 2.4f, cor(250, 250, 250));
            discoCheio(b, cx + s * ox, oy, 1.1f, cor(20, 20, 30));
            membro(b, cx + s * (ox - 2), oy - 4.5f, cx + s * (ox + 2), oy - 3.0f, 0.6f, cor(60, 40, 30));
        } else {
            discoCheio(b, cx + s * ox, oy, 1.4f, cor(20, 20, 30));
        }
    }
    if (nervoso) {
        discoCheio(b, cx, cy + raio * 0.55f, 2.6f, cor(70, 20, 20));
    } else {
        membro(b, cx - 3, cy + raio * 0.5f, cx + 3, cy + raio * 0.5f, 0.6f, cor(90, 40, 36));
    }
    return b;
}

}  // namespace ger
