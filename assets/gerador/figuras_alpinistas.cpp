// The climbers' entries (DADOS_OLEK, DADOS_GASPOR): every animation as a list
// of poses keyed per frame. The frames face right; the game mirrors them
// about the feet.
#include <cmath>

#include "assets/gerador/figura_posada.h"
#include "assets/gerador/figuras_tabela.h"
#include "assets/gerador/pintura.h"
#include "frame/recursos.h"

namespace ger {

namespace {

// A frame canvas and its hot spot.
struct Tela {
    int w, h, hotx, hoty;
};
constexpr Tela PADRAO{32, 49, 16, 48};    // balance legs and torso (the composites are 32x49)
constexpr Tela NORMAL{44, 49, 22, 48};    // standing, walking, crouching: room for the pack and a stride
constexpr Tela CARREGA{33, 49, 16, 48};   // the ending's carrying body over the walking legs
constexpr Tela QUEDA{50, 62, 24, 60};     // falling: arms above the head
constexpr Tela PAREDE{38, 62, 31, 60};    // on a wall to his right: the toes touch the wall on the hot spot column
constexpr Tela MACHADO{54, 64, 20, 62};   // axe swing on a floor: room in front and above
constexpr Tela PAREDEMAC{70, 64, 54, 62}; // axe swing on a wall: the blow reaches behind him
constexpr Tela DEITADO{66, 49, 12, 48};   // hard landing: he pitches forward onto his front
constexpr Tela PENDURADO{36, 62, 18, 3};  // hanging from a beam: the hands on the hot spot
constexpr Tela SUBINDO{40, 104, 20, 54};  // pulling up: hands, then knee, then feet on the beam
constexpr Tela DESCENDO{50, 52, 28, 50};  // lowering from a floor's edge onto the wall below
constexpr Tela FIMESCALA{46, 64, 16, 62}; // climbing over a wall top that is 13 px above his feet

Pose corpo(float tronco, float c0, float j0, float c1, float j1, float b0, float e0, float b1, float e1) {
    Pose p;
    p.tronco = tronco;
    p.coxa[0] = c0, p.joelho[0] = j0, p.coxa[1] = c1, p.joelho[1] = j1;
    p.braco[0] = b0, p.cotovelo[0] = e0, p.braco[1] = b1, p.cotovelo[1] = e1;
    return p;
}

Pose comMachado(Pose p, float angulo) {
    p.machado = true;
    p.anguloMachado = angulo;
    return p;
}

Pose plano(Pose p) {
    p.pePlano[0] = p.pePlano[1] = true;
    return p;
}

// The axe carried in the near hand by its head, the shaft down and a
// little forward like a walking stick.
Pose bengala(Pose p, float angulo = PI - 0.12f) {
    p = comMachado(p, angulo);
    p.pelaCabeca = true;
    return p;
}

Pose emPe() { return plano(corpo(0.05f, -0.07f, 0.06f, 0.1f, 0.1f, -0.1f, 0.3f, 0.08f, 0.35f)); }

// Crouching depth 0 (standing) .. 1 (squatting on the heels).
Pose agachado(float t) {
    Pose p = corpo(0.08f + 0.42f * t, 0.1f + 1.2f * t, 0.15f + 2.1f * t, 0.2f + 1.2f * t, 0.2f + 2.1f * t,
                   0.15f + 0.45f * t, 0.35f + 0.2f * t, 0.25f + 0.5f * t, 0.35f + 0.25f * t);
    p.cabeca = -0.25f * t;
    return plano(p);
}

// Walking: eight frames a stride; the heel of the leading foot meets the
// snow at frames 1 and 5 (legs widest apart), the swinging leg passes under
// the hip with its knee lifted at frames 3 and 7. Arms swing against legs.
Pose andando(int q, float passada, float joelhos = 1.0f) {
    const float f = 2 * PI * (q - 1) / 8.0f;
    const float s = std::cos(f), l = std::sin(f);
    // The knees give a little as the body passes over the standing foot,
    // so the head bobs by a pixel or two rather than by the full stride.
    const float passa = 0.4f * (1 - std::fabs(s));
    Pose p = corpo(0.12f, passada * s, 0.1f + passa + joelhos * 0.75f * std::max(0.0f, -l) + 0.15f * std::max(0.0f, -s),
                   -passada * s, 0.1f + passa + joelhos * 0.75f * std::max(0.0f, l) + 0.15f * std::max(0.0f, s),
                   -0.5f * s, 0.35f + 0.2f * std::max(0.0f, -s), 0.5f * s, 0.35f + 0.2f * std::max(0.0f, s));
    // The foot behind the body is flat on the snow; the leading foot lands
    // heel first and the lifted one trails its toes.
    for (int i = 0; i < 2; ++i) {
        const float ang = i == 0 ? passada * s : -passada * s;
        const bool atras = ang < -0.05f, levantado = (i == 0 ? -l : l) > 0.3f;
        p.pePlano[i] = atras && !levantado;
        p.tornozelo[i] = levantado ? 0.45f : 0.0f;
    }
    return p;
}

// On a wall to his right, climbing up: eight frames a cycle. At frame 0
// the axe bites high up and the near foot has just stepped up; at frame 4
// the far hand grips high and the far foot steps. Between, the body rises
// on the high foot (the lowest foot stays on the hot spot), and frames 3
// and 7 are the quick moves of the free foot and hand.
Pose naParede(int q) {
    static const float pe[8] = {11.5f, 13.5f, 15.5f, 17.5f, 17.5f, 17.5f, 17.5f, 14.0f};
    static const float mao[8] = {-23.0f, -20.5f, -18.0f, -15.5f, -13.5f, -16.5f, -20.0f, -22.5f};
    static const float ang[8] = {-0.15f, -0.15f, -0.15f, -0.2f, -0.75f, -0.55f, -0.35f, -0.2f};
    Pose p;
    p.tronco = 0.2f;
    p.cabeca = -0.45f;
    const int o = (q + 4) % 8;
    pernaAte(p, 1, q == 7 ? 2.5f : 3.8f, pe[q]);
    pernaAte(p, 0, o == 7 ? 2.5f : 3.8f, pe[o]);
    bracoAte(p, 1, q >= 4 && q <= 6 ? 6.6f : 7.6f, mao[q]);
    bracoAte(p, 0, o >= 4 && o <= 6 ? 6.6f : 7.6f, mao[o]);
    p.tornozelo[0] = p.tornozelo[1] = -0.2f;
    p.pePlano[0] = p.pePlano[1] = true;
    p.apoio = Pose::Apoio::Ponta;
    return comMachado(p, ang[q]);
}

// Climbing down is the climb up played backwards, keyed so that a foot
// lands at frames 0 and 4.
Pose naParedeDescendo(int q) { return naParede((14 - q) % 8); }

Pose caindo(int q, bool machado) {
    static const float bb[4] = {2.2f, 2.7f, 2.4f, 2.8f}, bf[4] = {2.0f, 2.4f, 2.9f, 2.5f};
    static const float cf[4] = {0.3f, 0.6f, 0.4f, 0.7f}, cn[4] = {-0.1f, 0.2f, -0.3f, 0.1f};
    Pose p = corpo(-0.12f, cf[q], 1.0f + 0.2f * (q % 2), cn[q], 0.5f + 0.3f * ((q + 1) % 2), bb[q], 0.4f, bf[q], 0.3f);
    p.cabeca = -0.3f;
    p.assustado = true;
    p.tornozelo[0] = p.tornozelo[1] = 0.4f;
    return machado ? comMachado(p, 0.25f + 0.2f * (q % 2)) : p;
}

// Axe swing on a floor: ready, raise, wind up behind the head, the blow at
// frame 3 (the pick forward at chest height, where a wall or an ice slab
// is struck), the long hold at frame 4, recover.
Pose golpePiso(int q) {
    static const float br[7] = {0.7f, 2.2f, 3.0f, 1.65f, 1.45f, 1.0f, 0.55f};
    static const float co[7] = {0.6f, 0.9f, 1.2f, 0.0f, 0.1f, 0.5f, 0.5f};
    static const float ma[7] = {1.6f, -0.2f, -1.6f, 1.45f, 1.9f, 2.3f, 2.6f};
    static const float tr[7] = {0.08f, 0.0f, -0.12f, 0.35f, 0.3f, 0.15f, 0.08f};
    Pose p = emPe();
    p.tronco = tr[q];
    p.coxa[1] = q >= 3 && q <= 4 ? 0.5f : 0.2f;
    p.joelho[1] = q >= 3 && q <= 4 ? 0.6f : 0.25f;
    p.coxa[0] = q >= 3 && q <= 4 ? -0.3f : -0.1f;
    p.braco[1] = br[q];
    p.cotovelo[1] = co[q];
    p.braco[0] = q >= 2 && q <= 4 ? -0.6f : 0.2f;
    p.cotovelo[0] = 0.5f;
    p.cabeca = q == 2 ? -0.2f : 0.0f;
    return comMachado(p, ma[q]);
}

// Axe swing on a wall: the far hand keeps hold, he turns from the rock,
// swings over his shoulder and strikes behind him at frame 3.
Pose golpeParede(int q) {
    Pose p = naParede(2);
    static const float br[6] = {2.6f, 3.0f, 2.9f, -1.5f, -1.35f, 0.6f};
    static const float co[6] = {0.2f, 0.6f, 1.0f, 0.1f, 0.1f, 0.6f};
    static const float ma[6] = {0.3f, 0.9f, 1.4f, -1.9f, -2.2f, -0.4f};
    static const float tr[6] = {0.16f, 0.05f, -0.05f, -0.45f, -0.4f, -0.1f};
    p.tronco = tr[q];
    p.braco[1] = br[q];
    p.cotovelo[1] = co[q];
    p.braco[0] = 2.6f;
    p.cotovelo[0] = 0.1f;
    p.cabeca = q >= 3 && q <= 4 ? 0.2f : -0.3f;
    return comMachado(p, ma[q]);
}

std::vector<Quadro> quadros(int n, const Tela& t, const Roupa& r, const std::function<Pose(int)>& pose) {
    std::vector<Quadro> v;
    for (int q = 0; q < n; ++q) v.push_back({desenhaAlpinista(pose(q), r, t.w, t.h, t.hotx, t.hoty), t.hotx, t.hoty});
    return v;
}

Figura anim(const std::string& nome, int n, Tela t, std::function<Pose(int)> pose, Roupa r = roupaOlek()) {
    return {nome, true, [=] { return quadros(n, t, r, pose); }};
}

// Lying on his front: the feet on the hot spot, the body stretched forward
// along the snow, the toes dug in.
Pose deitado(float bracos) {
    Pose p = corpo(0, 0.42f, 0.1f, 0.36f, 0.05f, 0.35f + bracos, 0.2f, PI - 0.35f - bracos, 0.1f);
    p.giro = PI / 2;
    p.cabeca = 0.35f;
    return p;
}

// On his knees and hands, the toes behind on the snow.
Pose deQuatro(float tronco) {
    Pose p;
    p.tronco = tronco;
    p.cabeca = -0.6f;
    pernaAte(p, 1, -7.2f, 7.6f);
    pernaAte(p, 0, -6.4f, 7.6f);
    bracoAte(p, 1, 12.0f * std::sin(tronco) + 1.5f, 9.8f);
    bracoAte(p, 0, 12.0f * std::sin(tronco) - 0.5f, 9.8f);
    return p;
}

// The axe held along the forearm while he falls or gets up, never below
// his body.
Pose machadoJunto(Pose p) { return comMachado(p, 0.3f - 0.7f * p.giro); }

// Hard landing: the impact squat, the knees give, he pitches forward onto
// his knees and hands, then lies on his front; frame 5 is lying still (he
// stays so when the fall killed him).
Pose tombo(int q, bool machado) {
    Pose p;
    switch (q) {
        case 0: p = agachado(0.75f); break;
        case 1: p = agachado(1.0f); p.tronco = 0.75f; p.braco[0] = 0.9f, p.braco[1] = 1.0f; break;
        case 2: p = deQuatro(1.0f); break;
        case 3: {  // onto the hands and chest
            p = corpo(0.2f, 0.5f, 1.2f, 0.4f, 1.0f, 1.6f, 0.5f, 1.5f, 0.4f);
            p.giro = 1.1f;
            break;
        }
        case 4: p = deitado(0.25f); break;
        default: p = deitado(0.0f); p.cabeca = 0.55f; break;
    }
    return machado ? machadoJunto(p) : p;
}

// Getting up after a hard landing: pushing up from the snow, on all fours,
// kneeling up, rising (the standing frame follows).
Pose levantando(int q, bool machado) {
    Pose p;
    switch (q) {
        case 0: p = deitado(0.0f); p.giro = 1.4f; bracoAte(p, 0, 9.0f, -1.0f); bracoAte(p, 1, 10.0f, -1.5f); break;
        case 1: p = deQuatro(1.15f); break;
        case 2: p = agachado(1.0f); p.tronco = 0.7f; break;
        default: p = agachado(0.45f); break;
    }
    if (!machado) return p;
    return q < 2 ? machadoJunto(p) : bengala(p, PI - 0.5f);
}

// Hanging from a beam by both hands: frame 0 the catch (arms bent, legs
// swung forward), 1 swinging back, 2 the hanging frame.
Pose pendurado(int q) {
    static const float pe[3] = {0.55f, -0.25f, 0.12f}, tr[3] = {0.05f, -0.15f, -0.08f}, alto[3] = {-22.0f, -26.0f, -26.0f};
    Pose p = corpo(tr[q], pe[q], 0.5f, pe[q] + 0.2f, 0.25f, 0, 0, 0, 0);
    // The beam runs in front of his face: the hands a little ahead of the
    // head, which tips back to look up at them.
    bracoAte(p, 1, 5.5f, alto[q]);
    bracoAte(p, 0, 3.8f, alto[q] - 0.3f);
    p.cabeca = -0.5f;
    p.tornozelo[0] = p.tornozelo[1] = 0.5f;
    p.apoio = Pose::Apoio::Maos;
    return p;
}

// Pulling up onto the beam: the hanging, the pull, the chin over, a knee on
// the beam, the other foot up, the foot planted (footstep at 5), rising.
Pose subindo(int q) {
    Pose p;
    switch (q) {
        case 0: return pendurado(2);
        case 1:
            p = corpo(0.05f, 0.5f, 0.9f, 0.3f, 0.5f, PI - 0.2f, -1.4f, PI - 0.1f, -1.5f);
            p.apoio = Pose::Apoio::Maos;
            p.cabeca = -0.4f;
            return p;
        case 2:
            p = corpo(0.25f, 0.9f, 1.4f, 0.3f, 0.6f, 0.6f, 1.9f, 0.5f, 2.0f);
            p.apoio = Pose::Apoio::Maos;
            return p;
        case 3:
            p = corpo(0.55f, -0.2f, 0.3f, 1.7f, 2.6f, 0.7f, 0.1f, 0.6f, 0.1f);
            p.apoio = Pose::Apoio::Joelho;
            return p;
        case 4:
            p = corpo(0.6f, 0.8f, 2.6f, 1.6f, 2.7f, 0.9f, 0.1f, 0.8f, 0.1f);
            p.apoio = Pose::Apoio::Joelho;
            return p;
        case 5: p = agachado(1.0f); p.tronco = 0.7f; return p;
        case 6: return agachado(0.6f);
        default: return agachado(0.2f);
    }
}

// A pose placed by its joints, in pixels from the hot spot (x forward, y
// down): the hip, both ankles and both hands.
struct Apoios {
    float quadril[2], pePerto[2], peLonge[2], maoPerto[2], maoLonge[2];
};
Pose colocado(float tronco, const Apoios& a, bool espelho = false) {
    Pose p;
    p.tronco = tronco;
    p.espelho = espelho;  // then x runs to the left: he faces that way
    const float hx = a.quadril[0], hy = a.quadril[1];
    pernaAte(p, 1, a.pePerto[0] - hx, a.pePerto[1] - hy);
    pernaAte(p, 0, a.peLonge[0] - hx, a.peLonge[1] - hy);
    bracoAte(p, 1, a.maoPerto[0] - hx, a.maoPerto[1] - hy);
    bracoAte(p, 0, a.maoLonge[0] - hx, a.maoLonge[1] - hy);
    p.apoio = Pose::Apoio::Quadril;
    p.dx = espelho ? -hx : hx;
    p.dy = hy + alturaQuadril();
    return p;
}

// Lowering from the edge of a floor onto the wall below: facing the drop
// he crouches, turns round (facing the rock), a foot feels over the edge
// (footstep at 3) and he grips the edge, ready to let himself down.
Pose descendo(int q) {
    Pose p;
    switch (q) {
        case 0: p = emPe(); break;
        case 1: p = agachado(0.5f); break;
        case 2: p = agachado(0.9f); p.espelho = true; p.braco[0] = p.braco[1] = 0.9f; break;
        case 3:  // kneeling at the edge facing the rock, a foot over the drop
            p = colocado(0.95f, {{3, -11}, {-5.5f, -4}, {1, -3.5f}, {11, -2.5f}, {9, -2.5f}}, true);
            p.tornozelo[1] = 0.6f;
            break;
        default:  // gripping the edge, ready to let himself down
            p = colocado(1.05f, {{1.5f, -8.5f}, {-1.5f, -3.5f}, {1, -3.5f}, {8.5f, -2.2f}, {10.5f, -2.2f}}, true);
            p.cabeca = -0.5f;
            break;
    }
    return p;
}

// Climbing over the top of the wall, which is 13 px above his feet and
// starts at the hot spot's column: he leans over it with his hands flat on
// the top, puts the near foot up (footstep at 3) and rises onto it; the
// trailing foot stays on the rock until the standing frame follows.
Pose fimEscala(int q) {
    static const Apoios a[6] = {
        {{-8, -19}, {-6, -9}, {-6.5f, -4.5f}, {4, -15}, {7, -15}},
        {{-6, -21}, {-2, -12}, {-6.5f, -4.5f}, {6, -15}, {9, -15}},
        {{-3, -22}, {1.5f, -17.5f}, {-6, -4.5f}, {8, -15}, {10, -15}},
        {{-1, -22.5f}, {3, -16.5f}, {-5.5f, -4.5f}, {9, -15.5f}, {11, -15.5f}},
        {{1, -23}, {4, -16.5f}, {-5, -4.2f}, {8, -17}, {9, -17}},
        {{3, -23}, {5, -16.5f}, {-4.5f, -4}, {12, -24}, {-4, -26}},
    };
    static const float tr[6] = {0.75f, 0.7f, 0.6f, 0.55f, 0.45f, 0.3f};
    Pose p = colocado(tr[q], a[q]);
    p.cabeca = -0.3f;
    p.tornozelo[0] = 0.7f;  // the trailing toes on the rock
    p.pePlano[1] = q >= 2;
    return p;
}

}  // namespace

std::vector<Figura> figurasOlek() {
    Itens v(OLEK_NUM_ANIMACOES);
    v.poe(OLEK_AGACHADO, anim("ag", 3, NORMAL, [](int q) { return agachado(0.4f + 0.3f * q); }));
    v.poe(OLEK_AGACHADO_LEVANTA, anim("aglev", 1, NORMAL, [](int) { return agachado(0.45f); }));
    v.poe(OLEK_AGACHADO_MAC, anim("agmac", 3, NORMAL, [](int q) {
        return bengala(agachado(0.4f + 0.3f * q), PI - 0.3f - 0.15f * q);
    }));
    v.poe(OLEK_AGACHADO_LEVANTA_MAC,
          anim("aglevmac", 1, NORMAL, [](int) { return bengala(agachado(0.45f), PI - 0.4f); }));
    v.poe(OLEK_BORDA, anim("borda", 3, PENDURADO, pendurado));
    v.poe(OLEK_BORDA_SOBE, anim("bordasobe", 8, SUBINDO, subindo));
    v.poe(OLEK_CAI, anim("cai", 4, QUEDA, [](int q) { return caindo(q, false); }));
    v.poe(OLEK_CAI_MAC, anim("caimac", 4, QUEDA, [](int q) { return caindo(q, true); }));
    v.poe(OLEK_DESCE_BEIRA, anim("descebeira", 5, DESCENDO, descendo));
    v.poe(OLEK_CARREGA, {"carrega", true, [] {
        return std::vector<Quadro>{{desenhaCarregandoGaspor(0, CARREGA.w, CARREGA.h, CARREGA.hotx, CARREGA.hoty),
                                    CARREGA.hotx, CARREGA.hoty}};
    }});
    v.poe(OLEK_EQUILIBRIO_PERNAS, anim("eqpernas", 8, PADRAO, [](int q) {
        // Short careful steps along the line; the hip stays put so
        // the torso (and the ending's carrying body) sit on it.
        Pose p = andando(q, 0.2f, 0.6f);
        p.corpo = false;
        p.apoio = Pose::Apoio::Quadril;
        return p;
    }));
    v.poe(OLEK_EQUILIBRIO_TRONCO, anim("eqtronco", 3, PADRAO, [](int q) {
        // Arms out for balance; 0 leans forward, 2 back.
        const float l = 0.3f * (1 - q);
        Pose p = corpo(l, 0, 0, 0, 0, -1.05f + 0.45f * l, 0.8f, 1.1f + 0.45f * l, -0.85f);
        p.cabeca = -0.5f * l;
        p.pernas = false;
        p.apoio = Pose::Apoio::Quadril;
        return p;
    }));
    v.poe(OLEK_PAREDE_DESCE, anim("paredece", 8, PAREDE, naParedeDescendo));
    v.poe(OLEK_PAREDE_SOBE, anim("paredesobe", 8, PAREDE, naParede));
    v.poe(OLEK_PAREDE_MAC, anim("paredemac", 6, PAREDEMAC, golpeParede));
    v.poe(OLEK_FIM_ESCALADA, anim("fimescala", 6, FIMESCALA, fimEscala));
    v.poe(OLEK_LEVANTA, anim("levanta", 4, DEITADO, [](int q) { return levantando(q, false); }));
    v.poe(OLEK_LEVANTA_MAC, anim("levantamac", 4, DEITADO, [](int q) { return levantando(q, true); }));
    v.poe(OLEK_EM_PE, anim("empe", 1, NORMAL, [](int) { return emPe(); }));
    v.poe(OLEK_EM_PE_MAC, anim("empemac", 1, NORMAL, [](int) {
        Pose p = emPe();
        p.braco[1] = 0.3f, p.cotovelo[1] = 0.3f;
        return bengala(p);
    }));
    v.poe(OLEK_PISO_MAC, anim("pisomac", 7, MACHADO, golpePiso));
    v.poe(OLEK_ANDA, anim("anda", 8, NORMAL, [](int q) { return andando(q, 0.46f); }));
    v.poe(OLEK_ANDA_MAC, anim("andamac", 8, NORMAL, [](int q) {
        Pose p = andando(q, 0.46f);
        p.braco[1] = 0.3f + 0.6f * p.braco[1];
        p.cotovelo[1] = 0.35f;
        return bengala(p, PI - 0.1f - 0.5f * p.braco[1]);
    }));
    v.poe(OLEK_TOMBO, anim("tombo", 6, DEITADO, [](int q) { return tombo(q, false); }));
    v.poe(OLEK_TOMBO_MAC, anim("tombomac", 6, DEITADO, [](int q) { return tombo(q, true); }));
    return std::move(v).lista();
}

std::vector<Figura> figurasGaspor() {
    const Roupa g = roupaGaspor();
    Itens v(GASPOR_NUM_ITENS);
    v.poe(GASPOR_ANDANDO, anim("gandando", 8, NORMAL, [](int q) { return andando(q, 0.42f); }, g));
    v.poe(GASPOR_CAI, anim("gcai", 4, QUEDA, [](int q) {
        // Torn off the wall on his right: tipping back, both hands
        // still reaching for the rock.
        Pose p = caindo((q + 1) % 4, false);
        p.tronco = -0.2f - 0.08f * q;
        p.braco[1] = 2.3f - 0.1f * q, p.braco[0] = 2.0f + 0.15f * (q % 2);
        p.cotovelo[0] = p.cotovelo[1] = 0.2f;
        return p;
    }, g));
    v.poe(GASPOR_PAREDE, anim("gparede", 8, PAREDE, naParede, g));
    v.poe(GASPOR_MORTO, {"gmorto", false, [g] {
        // Lying on his back in the snow, one knee up, arms flung out.
        Pose p = corpo(0, 0.15f, 0.3f, 0.9f, 1.6f, 2.2f, 0.4f, 1.3f, 0.8f);
        p.giro = -PI / 2;
        p.cabeca = -0.3f;
        p.mochila = false;
        p.tornozelo[0] = p.tornozelo[1] = 0.8f;
        return std::vector<Quadro>{{desenhaAlpinista(p, g, 64, 34, 56, 32)}};
    }});
    return std::move(v).lista();
}

}  // namespace ger
