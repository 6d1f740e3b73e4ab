// Entries 0 (Olek) and 7 (Gaspor): every animation as a list of poses.
#include <cmath>

#include "assets/gerador/catalogo.h"
#include "assets/gerador/figuras.h"
#include "assets/gerador/pintura.h"

namespace ger {

namespace {

constexpr float PI = 3.14159265f;

// A frame canvas and its hot spot.
struct Tela {
    int w, h, hotx, hoty;
};
constexpr Tela PADRAO{32, 49, 16, 48};   // standing, walking, crouching
constexpr Tela ALTA{34, 60, 17, 58};     // arms above the head: walls, falls
constexpr Tela MACHADO{48, 62, 20, 60};  // axe swings: room in front and above
constexpr Tela DEITADO{72, 49, 52, 48};  // lying: the body stretches back from the feet
constexpr Tela PENDURADO{32, 62, 16, 3}; // hanging from a beam: the hands on the hot spot
constexpr Tela SUBINDO{40, 112, 20, 56}; // pulling up: hands, then knee, then feet on the beam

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

Pose emPe() { return corpo(0.04f, -0.06f, 0.05f, 0.08f, 0.08f, -0.12f, 0.25f, 0.12f, 0.3f); }

// Crouching depth 0 (standing) .. 1 (squatting).
Pose agachado(float t) {
    return corpo(0.1f + 0.35f * t, 0.15f + 1.05f * t, 0.2f + 1.9f * t, 0.25f + 1.05f * t, 0.25f + 1.9f * t,
                 0.2f + 0.3f * t, 0.5f, 0.3f + 0.3f * t, 0.5f);
}

// Walking: eight frames a stride; the feet meet the snow at frames 1 and 5
// (legs widest apart), the swinging leg lifts its knee at frames 3 and 7.
Pose andando(int q, float passada) {
    const float f = 2 * PI * (q - 1) / 8.0f;
    const float s = std::cos(f), l = std::sin(f);
    return corpo(0.1f, passada * s, 0.12f + 0.95f * std::max(0.0f, -l), -passada * s,
                 0.12f + 0.95f * std::max(0.0f, l), -0.45f * s, 0.4f, 0.45f * s, 0.4f);
}

// On a wall to his right: reaching up one hand after the other.
Pose naParede(int q) {
    const float f = 2 * PI * q / 8.0f, s = std::sin(f);
    Pose p = corpo(0.18f, 0.55f + 0.45f * s, 0.9f + 0.5f * s, 0.55f - 0.45f * s, 0.9f - 0.5f * s, 2.3f - 0.35f * s,
                   0.4f, 2.3f + 0.35f * s, 0.5f);
    return comMachado(p, 0.9f + 0.3f * s);
}

Pose caindo(int q, bool machado) {
    const float s = std::sin(q * 1.7f);
    Pose p = corpo(-0.1f, 0.3f + 0.2f * s, 0.9f, -0.2f - 0.2f * s, 0.6f, 2.5f + 0.3f * s, 0.3f, 2.2f - 0.4f * s, 0.4f);
    return machado ? comMachado(p, 0.6f) : p;
}

// Axe swing: ready, wind up behind the head, the blow at frame 3, recover.
Pose golpe(int q, bool parede) {
    static const float bracos[7] = {0.6f, 2.2f, 2.9f, 1.6f, 1.3f, 1.0f, 0.7f};
    static const float machados[7] = {0.8f, -0.6f, -1.3f, 1.9f, 2.2f, 1.5f, 1.0f};
    Pose p = parede ? naParede(0) : emPe();
    if (!parede) p.coxa[1] = 0.35f, p.joelho[1] = 0.3f, p.tronco = q == 3 ? 0.35f : 0.12f;
    p.braco[1] = bracos[q];
    p.cotovelo[1] = q == 2 ? 0.8f : 0.2f;
    p.braco[0] = parede ? 2.4f : 0.3f;
    return comMachado(p, parede ? machados[q] - 0.5f : machados[q]);
}

std::vector<Quadro> quadros(int n, const Tela& t, const Roupa& r, const std::function<Pose(int)>& pose) {
    std::vector<Quadro> v;
    for (int q = 0; q < n; ++q) v.push_back({desenhaAlpinista(pose(q), r, t.w, t.h, t.hotx, t.hoty), t.hotx, t.hoty});
    return v;
}

Figura anim(const std::string& nome, int n, Tela t, std::function<Pose(int)> pose, Roupa r = roupaOlek()) {
    return {nome, true, [=] { return quadros(n, t, r, pose); }};
}

Pose hardLanding(int q, bool machado) {
    // Impact squat, knees give, sitting, falling back, lying; 5 = lying still.
    static const float giros[6] = {0, 0, -0.5f, -1.1f, -1.57f, -1.57f};
    Pose p = agachado(q < 2 ? 0.7f + 0.3f * q : 0.9f - 0.18f * (q - 2));
    p.giro = giros[q];
    if (q >= 4) p.braco[0] = 2.0f, p.braco[1] = q == 5 ? 1.2f : 1.6f, p.cotovelo[1] = 0.2f;
    if (q >= 4) p.tronco = 0;
    if (q == 4) p.coxa[0] = 0.1f, p.coxa[1] = -0.06f, p.joelho[0] = 0.3f, p.joelho[1] = 0.0f;
    if (q == 5) p.coxa[0] = 0.05f, p.coxa[1] = -0.06f, p.joelho[0] = 0.1f, p.joelho[1] = 0.0f;
    return machado ? comMachado(p, p.braco[1] + 0.2f) : p;
}

Pose levantando(int q, bool machado) {
    static const float giros[4] = {-1.2f, -0.5f, 0, 0};
    Pose p = agachado(q < 3 ? 1.0f - 0.2f * q : 0.15f);
    p.giro = giros[q];
    return machado ? comMachado(p, 2.6f) : p;
}

}  // namespace

std::vector<Figura> figurasOlek() {
    const float machadoBaixo = 2.7f;  // shaft hanging down and forward from the hand
    return {
        anim("ag", 3, PADRAO, [](int q) { return agachado(0.45f + 0.27f * q); }),
        anim("aglev", 1, PADRAO, [](int) { return agachado(0.45f); }),
        anim("agmac", 3, PADRAO, [=](int q) { return comMachado(agachado(0.45f + 0.27f * q), machadoBaixo - 0.6f); }),
        anim("aglevmac", 1, PADRAO, [=](int) { return comMachado(agachado(0.45f), machadoBaixo - 0.4f); }),
        anim("borda", 3, PENDURADO,
             [](int q) {
                 Pose p = corpo(0, 0.35f - 0.3f * q, 0.3f, 0.25f - 0.25f * q, 0.2f, PI - 0.45f, 0.2f, PI - 0.3f, 0.1f);
                 p.apoio = Pose::Apoio::Maos;
                 return p;
             }),
        anim("bordasobe", 8, SUBINDO,
             [](int q) {
                 if (q < 3) {  // pulling up on the arms
                     Pose p = corpo(0.05f, 0.2f + 0.3f * q, 0.3f + 0.4f * q, 0.1f, 0.2f, PI - 0.4f * q, -0.5f * q,
                                    PI - 0.4f * q, -0.6f * q);
                     p.apoio = Pose::Apoio::Maos;
                     return p;
                 }
                 if (q < 5) {  // a knee on the beam
                     Pose p = corpo(0.3f, 0.1f, 0.4f, 1.5f, 2.6f, 0.6f, 0.3f, 0.5f, 0.3f);
                     p.apoio = Pose::Apoio::Joelho;
                     if (q == 4) p.tronco = 0.5f;
                     return p;
                 }
                 return agachado(0.8f - 0.35f * (q - 5));  // up on the feet
             }),
        anim("cai", 4, ALTA, [](int q) { return caindo(q, false); }),
        anim("caimac", 4, ALTA, [](int q) { return caindo(q, true); }),
        anim("descebeira", 5, ALTA,
             [](int q) {
                 if (q < 3) return agachado(0.3f + 0.3f * q);
                 return naParede(q == 3 ? 2 : 0);
             }),
        {"carrega", true, [] { return std::vector<Quadro>{{desenhaCarregandoGaspor(0, 33, 49, 16, 48), 16, 48}}; }},
        anim("eqpernas", 8, PADRAO,
             [](int q) {
                 Pose p = andando(q, 0.22f);
                 p.corpo = false;
                 return p;
             }),
        anim("eqtronco", 3, PADRAO,
             [](int q) {
                 // Arms out for balance; 0 and 2 lean to either side.
                 Pose p = corpo(0.28f * (1 - q), 0, 0.05f, 0, 0.05f, -1.45f + 0.25f * (1 - q), 0.2f,
                                1.45f + 0.25f * (1 - q), 0.2f);
                 p.pernas = false;
                 return p;
             }),
        anim("paredece", 8, ALTA, [](int q) { return naParede(7 - q); }),
        anim("paredesobe", 8, ALTA, [](int q) { return naParede(q); }),
        anim("paredemac", 6, MACHADO, [](int q) { return golpe(q, true); }),
        anim("fimescala", 6, ALTA,
             [](int q) {
                 if (q == 0) return naParede(2);
                 if (q == 1) return corpo(0.4f, 1.6f, 2.2f, 0.2f, 0.3f, 1.4f, 0.6f, 1.6f, 0.5f);
                 return agachado(1.0f - 0.22f * (q - 1));
             }),
        anim("levanta", 4, DEITADO, [](int q) { return levantando(q, false); }),
        anim("levantamac", 4, DEITADO, [](int q) { return levantando(q, true); }),
        anim("empe", 1, PADRAO, [](int) { return emPe(); }),
        anim("empemac", 1, PADRAO, [=](int) { return comMachado(emPe(), machadoBaixo); }),
        anim("pisomac", 7, MACHADO, [](int q) { return golpe(q, false); }),
        anim("anda", 8, PADRAO, [](int q) { return andando(q, 0.42f); }),
        anim("andamac", 8, PADRAO, [=](int q) { return comMachado(andando(q, 0.42f), machadoBaixo); }),
        anim("tombo", 6, DEITADO, [](int q) { return hardLanding(q, false); }),
        anim("tombomac", 6, DEITADO, [](int q) { return hardLanding(q, true); }),
    };
}

std::vector<Figura> figurasGaspor() {
    const Roupa g = roupaGaspor();
    return {
        anim("gandando", 8, PADRAO, [](int q) { return andando(q, 0.4f); }, g),
        anim("gcai", 4, ALTA, [](int q) { return caindo(q, false); }, g),
        anim("gparede", 8, ALTA, [](int q) { return naParede(q); }, g),
        {"gmorto", false,
         [g] {
             Pose p = corpo(0, 0.1f, 0.2f, 0.3f, 0.6f, 1.9f, 0.3f, 1.2f, 0.5f);
             p.giro = -1.57f;
             return std::vector<Quadro>{{desenhaAlpinista(p, g, 54, 24, 48, 22)}};
         }},
    };
}

}  // namespace ger
