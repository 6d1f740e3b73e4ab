// The final part crossed by a scripted climber, from the foot of the key gap
// to the companion: each leg of the route is a script that reacts to where
// he is and what he is doing, run at 70 frames a second with the real motor,
// collision test and drawing. The test reports the part's time and the
// lowest oxygen he had on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "climbers/protagonista.h"
#include "level/blocos.h"
#include "level/fase.h"
#include "tests/apoio.h"
#include "tests/apoio_alpinista.h"

namespace {

const double FACIL1 = 0.1, MEDIA2 = 0.1, DIFICIL2 = 0.9;
// 1000/70 is about 14.29 ms, truncated to 14. Reported times are frames * 14 ms.
const unsigned int QUADRO_MS = 14;  // 1/70 s

// Still or walking on a floor; several leg ends require this.
bool emPe(Protagonista& p) { return p.estado == ESTADO_PISO || p.estado == ESTADO_PISOMOV; }
bool naViga(Protagonista& p) {
    return p.estado == ESTADO_EQUILIBRIO || p.estado == ESTADO_EQUILIBRIOMOV;
}
bool naParede(Protagonista& p) { return p.estado == ESTADO_PAREDE || p.estado == ESTADO_PAREDEMOV; }

// One leg of the route: a script and the state that ends it.
struct Trecho {
    const char* nome;
    std::function<Entrada(Protagonista&, int quadro)> roteiro;
    std::function<bool(Protagonista&)> fim;
    // The most frames a leg may take before rodaAte stops; for example, 70 * 40 is 40 s at 70
    // frames a second.
    int maximo;
};

// Walks toward x (stopping within 2 px), keeping his balance on beams.
Entrada andaAte(Protagonista& p, double x) {
    Entrada e;
    // Inside x ± 2 neither side key is pressed, so he stops within 2 px of x.
    if (p.posx > x + 2) e.esq = true;
    if (p.posx < x - 2) e.dir = true;
    // On a beam, every frame presses up when equilibrio_posx > 0 and down otherwise, together with
    // the walk keys.
    if (naViga(p)) {
        if (p.equilibrio_posx > 0)
            e.cima = true;
        else
            e.baixo = true;
    }
    return e;
}

// Crouches, then holds the action key: he lowers himself onto the wall
// under the floor's edge.
Entrada desceDaBorda(Protagonista& p, int quadro) {
    Entrada e;
    if (p.estado == ESTADO_AGACHADO) {
        e.baixo = true;
        // Action is held on frames 0-3 and released on frames 4-7 of each 8-frame cycle, so it is
        // pressed again and again while he stays crouched.
        e.acao = (quadro / 4) % 2 == 0;
    } else if (emPe(p)) {
        e.baixo = true;
    }
    return e;
}

// Crouches until his oxygen is back.
Entrada descansa(Protagonista& p, int) {
    Entrada e;
    // Down is held only on the floor states. In any other state no key is pressed, so he is left
    // to settle.
    e.baixo = p.estado == ESTADO_PISO || p.estado == ESTADO_AGACHADO || p.estado == ESTADO_PISOMOV;
    return e;
}

}  // namespace

TEST(RotaFinal, DaFendaDaChaveAteOCompanheiro) {
    // The test is skipped, not failed, when the resource file is absent.
    if (!carregaRecursosTeste()) GTEST_SKIP() << "resources.dat has not been generated";
    Fase f;
    f.gera(FACIL1, MEDIA2, DIFICIL2);
    // As the hard part leaves the map: the key used, the false wall broken,
    // the first ladder placed, the second still lying in 66.
    f.chaveDisponivel = false;
    f.chaveUsada = true;
    f.temParedeFalsa = false;
    f.escada1Disponivel = false;
    f.escada1Usada = true;
    f.escada2Disponivel = true;
    f.escada2Usada = false;
    // He comes down the right wall of the key gap of 56 into 60.
    AlpinistaTeste t(&f, BLOCO_E_1, 229, 10, ESTADO_PAREDE, QUADRO_MS);
    t.p().direcao = 1;
    // Oxygen starts full, so menorOxigenio measures only what the route uses.
    t.p().stamina = 1.0;

    // Lowest stamina over every recorded frame of every leg.
    double menorOxigenio = 1.0;
    const std::vector<Trecho> trechos = {
        {"down the shaft's right wall to the gallery of 61",
         [](Protagonista& p, int) {
             Entrada e;
             e.baixo = naParede(p);
             return e;
         },
         [](Protagonista& p) { return p.blocoAtual() == BLOCO_E_2 && p.estado == ESTADO_AGACHADO; }, 70 * 40},
        {"a rest on the gallery's right floor", descansa, [](Protagonista& p) { return p.stamina > 0.95; }, 70 * 10},
        {"over the beam to the left floor", [](Protagonista& p, int) { return andaAte(p, 177); },
         [](Protagonista& p) { return emPe(p) && p.posx < 179 && p.posy < 130; }, 70 * 20},
        {"lowered onto the shaft's left wall", desceDaBorda, naParede, 70 * 5},
        {"down the shaft to the slot of 63",
         [](Protagonista& p, int) {
             Entrada e;
             e.baixo = naParede(p);
             return e;
         },
         [](Protagonista& p) { return p.blocoAtual() == BLOCO_E_4 && !naParede(p) && p.posy > 250; }, 70 * 30},
        {"a rest before the drop", descansa, [](Protagonista& p) { return p.stamina > 0.99; }, 70 * 10},
        {"off the slot's edge onto the ice floor of 66",
         [](Protagonista& p, int) {
             Entrada e;
             e.dir = emPe(p) || p.estado == ESTADO_AGACHADO;
             return e;
         },
         [](Protagonista& p) { return p.blocoAtual() == BLOCO_E_7 && p.estado == ESTADO_TOMBO; }, 70 * 10},
        {"up, the ice gives way, onto the ladder's shelf",
         [](Protagonista& p, int q) {
             Entrada e;
             // Up is pulsed 4 frames on and 4 off, but only while he lies in ESTADO_TOMBO.
             e.cima = p.estado == ESTADO_TOMBO && (q / 4) % 2 == 0;
             return e;
         },
         [](Protagonista& p) { return p.temEscada && p.posy > 130 && (emPe(p) || p.estado == ESTADO_AGACHADO); },
         70 * 20},
        {"a rest on the shelf", descansa, [](Protagonista& p) { return p.stamina > 0.9; }, 70 * 10},
        {"to the shelf's left end", [](Protagonista& p, int) { return andaAte(p, 172); },
         [](Protagonista& p) { return emPe(p) && p.posx < 174; }, 70 * 10},
        {"lowered onto the shelf's face", desceDaBorda, naParede, 70 * 5},
        {"down to the lower cave",
         [](Protagonista& p, int) {
             Entrada e;
             e.baixo = naParede(p);
             return e;
         },
         [](Protagonista& p) { return p.posy > 200 && !naParede(p) && p.estado != ESTADO_CAINDO; }, 70 * 20},
        {"west through the hole into 71 and on into 70",
         [](Protagonista& p, int) {
             // Near the top of BLOCO_E_12 he first walks right to x 100. Elsewhere he aims at -50,
             // off the left side, so he keeps walking west across block edges.
             if (p.blocoAtual() == BLOCO_E_12 && p.posy < 50) return andaAte(p, 100);
             return andaAte(p, -50);
         },
         [](Protagonista& p) { return p.blocoAtual() == BLOCO_E_11 && emPe(p) && p.posx < 300; }, 70 * 60},
        {"a rest above the chasm", descansa, [](Protagonista& p) { return p.stamina > 0.95; }, 70 * 10},
        {"the ladder laid across the chasm, facing left",
         [&f](Protagonista& p, int q) {
             Entrada e;
             if (p.estado == ESTADO_AGACHADO) return e;  // let him stand up first
             // Keys are released on frames 3-5 of every 6, so each press starts fresh.
             const bool solta = (q / 3) % 2 == 1;
             // Below item 2, up presses step the item. At item 2, action presses lay the ladder
             // and stop once escada2Usada is set.
             if (p.itemAtual < 2) e.cima = !solta;
             else e.acao = !solta && !f.escada2Usada;
             return e;
         },
         [&f](Protagonista& p) { return f.escada2Usada && !p.temEscada && emPe(p); }, 70 * 10},
        {"over the ladder and down the slope", [](Protagonista& p, int) { return andaAte(p, 60); },
         [](Protagonista& p) { return emPe(p) && p.posx < 62 && p.posx > 40; }, 70 * 30},
        {"a rest before the long beam", descansa, [](Protagonista& p) { return p.stamina > 0.97; }, 70 * 10},
        {"over the long beam into 69", [](Protagonista& p, int) { return andaAte(p, -50); },
         [](Protagonista& p) { return p.blocoAtual() == BLOCO_E_10 && emPe(p); }, 70 * 60},
        {"up the slope into 68, to the top of the slab",
         [](Protagonista& p, int) {
             // Inside BLOCO_E_9 he aims at x 158. Before that he keeps heading west.
             if (p.blocoAtual() == BLOCO_E_9) return andaAte(p, 158);
             return andaAte(p, -50);
         },
         [](Protagonista& p) { return p.blocoAtual() == BLOCO_E_9 && emPe(p) && p.posx < 160; }, 70 * 60},
        {"lowered onto the slab he fell down", desceDaBorda, naParede, 70 * 5},
        {"down the slab to the floor where he lies",
         [](Protagonista& p, int) {
             Entrada e;
             e.baixo = naParede(p);
             return e;
         },
         [](Protagonista& p) { return p.blocoAtual() == BLOCO_E_9 && p.posx < 74 && !naParede(p); }, 70 * 30},
    };
    // Frames summed over all legs, for the elapsed times in the printed lines.
    int quadros = 0;
    for (const Trecho& tr : trechos) {
        SCOPED_TRACE(tr.nome);
        // q0 counts only this leg's frames, so the pulsing patterns in the scripts restart at 0
        // for each leg.
        int q0 = 0;
        // A leg stops when its end holds, when he dies or enters ESTADO_ABISMO, or after maximo
        // frames.
        const std::vector<QuadroTraco> feito = t.rodaAte(
            [&](const Protagonista&) { Protagonista& p = t.p(); return tr.fim(p) || p.estado == ESTADO_MORTE || p.estado == ESTADO_ABISMO; },
            tr.maximo, [&](int, unsigned int) { return tr.roteiro(t.p(), q0++); });
        for (const QuadroTraco& r : feito) menorOxigenio = std::min(menorOxigenio, r.stamina);
        // Setting VYRN_ROTA prints every frame's block, position, state, frame, direction and
        // oxygen.
        if (std::getenv("VYRN_ROTA"))
            for (const QuadroTraco& r : feito)
                std::printf("  %d b%d (%.1f, %.1f) e%d f%d d%d o%.2f\n", r.quadro, r.bloco, r.posx, r.posy, r.estado,
                            r.frameAtual, r.direcao, r.stamina);
        quadros += static_cast<int>(feito.size());
        Protagonista& p = t.p();
        std::printf("[ route    ] %s: block %d (%.1f, %.1f) state %d oxygen %.2f after %.1f s\n", tr.nome,
                    p.blocoAtual(), p.posx, p.posy, p.estado, p.stamina, quadros * QUADRO_MS / 1000.0);
        // ASSERT ends the test here, since later legs rely on this one having finished in place.
        // The message gives where he stopped.
        ASSERT_TRUE(tr.fim(p)) << "stopped in block " << p.blocoAtual() << " at (" << p.posx << ", " << p.posy
                               << ") state " << static_cast<int>(p.estado);
    }
    // Total time for the part and the lowest oxygen seen.
    std::printf("[ route    ] final part: %.1f s, lowest oxygen %.2f\n", quadros * QUADRO_MS / 1000.0, menorOxigenio);
}
