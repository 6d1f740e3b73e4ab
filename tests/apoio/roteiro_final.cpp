// The final part's route, from block 60 (the foot of either key gap, or
// restored at checkpoint 17 or 18) to the companion, as groups of steps:
// each step a script that reacts to where he is and what he is doing,
// played for a frame at least and ended as it says.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "apoio/roteiros_partes.h"
#include "apoio/passos.h"
#include "level/blocos.h"

namespace {

// The legs of the route, from where each group starts.
std::vector<Passo> pelaParedeDireitaAte61() {
    // A single step down the right wall. It ends only once he is both in BLOCO_E_2 and crouched,
    // so reaching the block while still on the wall or falling does not end it.
    return {
        {"down the shaft's right wall to the gallery of 61",
         desceNaParede,
         [](Protagonista& p) { return p.blocoAtual() == BLOCO_E_2 && p.estado == ESTADO_AGACHADO; }, 70 * 40},
    };
}
// Starts where pelaParedeDireitaAte61 ends. The walk aims at x 177 and stops below 179. The posy <
// 130 bound makes it end only at the floor's height, not at that x further down.
std::vector<Passo> daGaleriaDe61AoPocoEsquerdo() {
    return {
        {"a rest on the gallery's right floor", descansa, [](Protagonista& p) { return p.stamina > 0.95; }, 70 * 10},
        {"over the beam to the left floor", [](Protagonista& p, int) { return andaRumoA(p, 177); },
         [](Protagonista& p) { return emPe(p) && p.posx < 179 && p.posy < 130; }, 70 * 20},
    };
}
std::vector<Passo> doPocoAoFundoDe66() {
    return {
        {"lowered onto the shaft's left wall", desceDaBorda, seguraParede, 70 * 5},
        {"down the shaft to the slot of 63",
         desceNaParede,
         [](Protagonista& p) {
             // Being in BLOCO_E_4 is not enough: he must also be off the wall, not falling and
             // below y 280, that is, landed in the slot.
             return p.blocoAtual() == BLOCO_E_4 && !seguraParede(p) && p.estado != ESTADO_CAINDO && p.posy > 280;
         },
         70 * 30},
        {"a rest before the drop", descansa, [](Protagonista& p) { return p.stamina > 0.99; }, 70 * 10},
        {"off the slot's edge onto the ice floor of 66",
         [](Protagonista& p, int) {
             Entrada e;
             // Right is pressed only while he stands or crouches, so once he leaves the edge the
             // input stops and the fall runs on its own to the tumble.
             e.dir = emPe(p) || p.estado == ESTADO_AGACHADO;
             return e;
         },
         [](Protagonista& p) { return p.blocoAtual() == BLOCO_E_7 && p.estado == ESTADO_TOMBO; }, 70 * 10},
        {"up, the ice gives way, onto the ladder's shelf",
         [](Protagonista& p, int q) {
             Entrada e;
             // Up is pressed only in ESTADO_TOMBO, and in runs of four: q 0 to 3 press, 4 to 7
             // release, 8 to 11 press. The key is let go between runs instead of held.
             e.cima = p.estado == ESTADO_TOMBO && (q / 4) % 2 == 0;
             return e;
         },
         [](Protagonista& p) { return p.temEscada && p.posy > 130 && (emPe(p) || p.estado == ESTADO_AGACHADO); },
         70 * 20},
        {"a rest on the shelf", descansa, [](Protagonista& p) { return p.stamina > 0.9; }, 70 * 10},
    };
}
// Shared by every start: walk to x 172, lower onto the face, and climb down until he is off the
// wall, not falling and below y 200.
std::vector<Passo> daPrateleiraAoFundoDe66() {
    return {
        {"to the shelf's left end", [](Protagonista& p, int) { return andaRumoA(p, 172); },
         [](Protagonista& p) { return emPe(p) && p.posx < 174; }, 70 * 10},
        {"lowered onto the shelf's face", desceDaBorda, seguraParede, 70 * 5},
        {"down to the lower cave",
         desceNaParede,
         [](Protagonista& p) { return p.posy > 200 && !seguraParede(p) && p.estado != ESTADO_CAINDO; }, 70 * 20},
    };
}
std::vector<Passo> doFundoDe66AoCompanheiro(Fase& f) {
    return {
        {"west through the hole into 71 and on into 70",
         [](Protagonista& p, int) {
             // In BLOCO_E_12 above y 50 he heads for x 100. Anywhere else the target -50 keeps him
             // walking west until he stands in BLOCO_E_11 west of x 300.
             if (p.blocoAtual() == BLOCO_E_12 && p.posy < 50) return andaRumoA(p, 100);
             return andaRumoA(p, -50);
         },
         [](Protagonista& p) { return p.blocoAtual() == BLOCO_E_11 && emPe(p) && p.posx < 300; }, 70 * 60},
        {"a rest above the chasm", descansa, [](Protagonista& p) { return p.stamina > 0.95; }, 70 * 10},
        {"the ladder laid across the chasm, facing left",
         [&f](Protagonista& p, int q) {
             Entrada e;
             if (p.estado == ESTADO_AGACHADO) return e;  // let him stand up first
             const bool solta = (q / 3) % 2 == 1;
             // (q / 3) % 2 presses for q 0 to 2 and releases for 3 to 5. Below item 2 the pulses
             // go to up, and from item 2 on to action. Action stops once escada2Usada is set.
             if (p.itemAtual < 2) e.cima = !solta;
             else e.acao = !solta && !f.escada2Usada;
             return e;
         },
         [&f](Protagonista& p) { return f.escada2Usada && !p.temEscada && emPe(p); }, 70 * 10},
        {"over the ladder and down the slope", [](Protagonista& p, int) { return andaRumoA(p, 60); },
         [](Protagonista& p) { return emPe(p) && p.posx < 62 && p.posx > 40; }, 70 * 30},
        {"a rest before the long beam", descansa, [](Protagonista& p) { return p.stamina > 0.97; }, 70 * 10},
        {"over the long beam into 69", [](Protagonista& p, int) { return andaRumoA(p, -50); },
         [](Protagonista& p) { return p.blocoAtual() == BLOCO_E_10 && emPe(p); }, 70 * 60},
        {"up the slope into 68, to the top of the slab",
         [](Protagonista& p, int) {
             // West by the -50 target until BLOCO_E_9, then to x 158. The step ends just short of
             // that, below 160.
             if (p.blocoAtual() == BLOCO_E_9) return andaRumoA(p, 158);
             return andaRumoA(p, -50);
         },
         [](Protagonista& p) { return p.blocoAtual() == BLOCO_E_9 && emPe(p) && p.posx < 160; }, 70 * 60},
        {"a rest at the top of the slab", descansa, [](Protagonista& p) { return p.stamina > 0.95; }, 70 * 10},
        {"lowered onto the slab he fell down", desceDaBorda, seguraParede, 70 * 5},
        {"down the slab to the crevasse, beside the face of his floor",
         desceNaParede,
         [](Protagonista& p) { return p.blocoAtual() == BLOCO_E_9 && seguraParede(p) && p.posy > 294; }, 70 * 30},
        {"across the crevasse with the axe",
         machadadasNaParede,
         // Near the face's top the axe's bite pulls him straight up onto the floor.
         [](Protagonista& p) {
             // Either outcome of the strokes ends it: holding the wall facing left, or already
             // standing on the floor. The next step ends on that same standing condition.
             return (seguraParede(p) && p.direcao == -1) || (p.blocoAtual() == BLOCO_E_9 && emPe(p) && p.posy < 290);
         },
         70 * 5},
        {"up the face onto the floor where he lies",
         sobeNaParede,
         [](Protagonista& p) { return p.blocoAtual() == BLOCO_E_9 && emPe(p) && p.posy < 290; }, 70 * 10},
        {"west to him", [](Protagonista& p, int) { return andaRumoA(p, 40); },
         [](Protagonista& p) { return p.blocoAtual() == BLOCO_E_9 && emPe(p) && p.posx < 74; }, 70 * 10},
    };
}

// The start from checkpoint 17 or from the first hard part's gap. He goes down the left wall of
// 60, is caught by the beam of 61 when the ledge gives way, and is pulled up. It ends resting on
// the left floor, where doPocoAoFundoDe66 begins.
std::vector<Passo> doPontoDeControleDoPocoAoPocoEsquerdo() {
    return {
        {"down the left wall onto the ice ledge",
         desceNaParede,
         [](Protagonista& p) { return p.blocoAtual() == BLOCO_E_1 && !seguraParede(p) && p.posy > 160; }, 70 * 20},
        {"the ledge gives way and the beam of 61 catches him", sempreAs(nada()),
         [](Protagonista& p) { return p.blocoAtual() == BLOCO_E_2 && p.estado == ESTADO_BORDA; }, 70 * 10},
        {"pulled up onto the beam",
         [](Protagonista& p, int) {
             Entrada e;
             // Up is pressed only while he hangs in ESTADO_BORDA; the step ends on naViga.
             e.cima = p.estado == ESTADO_BORDA;
             return e;
         },
         naViga, 70 * 5},
        {"off the beam onto the left floor", [](Protagonista& p, int) { return andaRumoA(p, 177); },
         [](Protagonista& p) { return emPe(p) && p.posx < 179 && p.posy < 130; }, 70 * 20},
        {"a rest on the left floor", descansa, [](Protagonista& p) { return p.stamina > 0.95; }, 70 * 10},
    };
}
// Back up from the lower cave of 66 to the ladder on the shelf.
std::vector<Passo> daCavernaAPrateleira() {
    // The walk east ends in ESTADO_PISO facing right past x 155. machadadasDePe then only has to
    // catch the face. The group ends with the ladder in hand and stamina above 0.9.
    return {
        {"west along the floor, under the shelf", [](Protagonista& p, int) { return andaRumoA(p, 140); },
         [](Protagonista& p) { return emPe(p) && p.posx < 143; }, 70 * 10},
        {"back east until the shelf's face stops him",
         sempreAs(soDir()),
         [](Protagonista& p) { return p.estado == ESTADO_PISO && p.direcao == 1 && p.posx > 155; }, 70 * 10},
        {"onto the shelf's face with the axe",
         machadadasDePe,
         seguraParede, 70 * 5},
        {"up the face and over onto the shelf",
         sobeNaParede,
         [](Protagonista& p) { return emPe(p) && p.posy < 140; }, 70 * 20},
        {"to the ladder", [](Protagonista& p, int) { return andaRumoA(p, 212); },
         [](Protagonista& p) { return p.temEscada; }, 70 * 10},
        {"a rest on the shelf", descansa, [](Protagonista& p) { return p.stamina > 0.9; }, 70 * 10},
    };
}

// From the gallery floor at the foot of 63's shaft, round by 62 and 65 to
// the lower cave of 66.
std::vector<Passo> daGaleriaDe63AFundoDe66PelaGruta() {
    // The walk target depends on the block: x 143 in BLOCO_E_3, else -50 to keep going west.
    // Later, 99 in BLOCO_E_7 and 500 elsewhere carry him east the same way.
    return {
        {"west along the gallery into the grotto of 62, to the brink of its shaft",
         [](Protagonista& p, int) { return andaRumoA(p, p.blocoAtual() == BLOCO_E_3 ? 143 : -50); },
         [](Protagonista& p) { return p.blocoAtual() == BLOCO_E_3 && emPe(p) && p.posx < 146; }, 70 * 20},
        {"a rest in the grotto", descansa, [](Protagonista& p) { return p.stamina > 0.95; }, 70 * 10},
        {"lowered onto the shaft's east wall", desceDaBorda, seguraParede, 70 * 5},
        {"down the shaft into 65",
         desceNaParede,
         [](Protagonista& p) {
             return p.blocoAtual() == BLOCO_E_6 && !seguraParede(p) && p.estado != ESTADO_CAINDO && p.posy > 150;
         },
         70 * 20},
        {"a rest under the overhang", descansa, [](Protagonista& p) { return p.stamina > 0.95; }, 70 * 10},
        {"east along the passage into 66, to its brink",
         [](Protagonista& p, int) { return andaRumoA(p, p.blocoAtual() == BLOCO_E_7 ? 99 : 500); },
         [](Protagonista& p) { return p.blocoAtual() == BLOCO_E_7 && emPe(p) && p.posx > 94; }, 70 * 30},
        {"off the brink into the lower cave", [](Protagonista& p, int) { return andaRumoA(p, 130); },
         [](Protagonista& p) {
             // Aiming at x 130 takes him off the brink. The step ends once he is below y 230 in
             // BLOCO_E_7, standing or crouched.
             return p.blocoAtual() == BLOCO_E_7 && p.posy > 230 && (emPe(p) || p.estado == ESTADO_AGACHADO);
         },
         70 * 10},
    };
}

// Every group of legs in turn as one route, each leg played for a frame at
// least, then the part's result.
void percorreGrupos(Rota& r, const std::vector<std::vector<Passo>>& grupos, const char* quem) {
    std::vector<Passo> passos;
    // Groups are joined in the order given, so each must begin where the one before it ends.
    for (const auto& g : grupos) passos.insert(passos.end(), g.begin(), g.end());
    r.percorre(passos, cadaPassoUmQuadroAoMenos(), quem);
    // After a fatal failure the route was cut short, so the end-state checks below would only add
    // failures.
    if (testing::Test::HasFatalFailure()) return;
    Protagonista& p = r.p();
    const Fase& f = r.fase();
    // The one end state every route must reach: in BLOCO_E_9 west of x 74, upright or crouched,
    // with the second ladder used and no longer available.
    EXPECT_EQ(p.blocoAtual(), BLOCO_E_9);
    EXPECT_LT(p.posx, 74);
    EXPECT_TRUE(emPe(p) || p.estado == ESTADO_AGACHADO);
    EXPECT_TRUE(f.escada2Usada);
    EXPECT_FALSE(f.escada2Disponivel);
}

}  // namespace

// The final part from the hard part's exit (0) or one of its checkpoints, to
// the floor where the companion lies. From checkpoint 18 he goes back up for
// the ladder when he does not carry it.
void rotaFinal(Rota& r, char checkpoint) {
    Fase& f = r.fase();
    std::vector<std::vector<Passo>> grupos;
    std::string quem = "final part from the key gap";
    if (checkpoint == CHECKPOINT_FINAL_B) {
        // The ladder is checked once, at the start. Without it he first climbs from the lower cave
        // back to the shelf, then goes down again.
        const bool comEscada = r.p().temEscada;
        quem = comEscada ? "final part from checkpoint 18 with the ladder" : "final part from checkpoint 18 without it";
        if (!comEscada) {
            grupos.push_back(daCavernaAPrateleira());
            grupos.push_back(daPrateleiraAoFundoDe66());
        }
    } else {
        // Checkpoint 17 and the gap of the first hard part leave him on the
        // left wall of 60, the key gap of the second on its right wall.
        if (checkpoint == CHECKPOINT_FINAL_A || r.p().posx < 207) {
            quem = checkpoint ? "final part from checkpoint 17" : "final part from the gap of block 45";
            grupos.push_back(doPontoDeControleDoPocoAoPocoEsquerdo());
        } else {
            grupos.push_back(pelaParedeDireitaAte61());
            grupos.push_back(daGaleriaDe61AoPocoEsquerdo());
        }
        // Both starts meet at the left shaft and share the way down to the lower cave.
        grupos.push_back(doPocoAoFundoDe66());
        grupos.push_back(daPrateleiraAoFundoDe66());
    }
    // Every start ends with this group, so percorreGrupos checks one end state for all.
    grupos.push_back(doFundoDe66AoCompanheiro(f));
    percorreGrupos(r, grupos, quem.c_str());
}

void rotaFinalPelaGruta(Rota& r) {
    // This way reaches the lower cave without the ladder, so he goes back up to the shelf for it,
    // as from checkpoint 18 without it.
    std::vector<std::vector<Passo>> grupos = {daGaleriaDe63AFundoDe66PelaGruta(), daCavernaAPrateleira(),
                                               daPrateleiraAoFundoDe66(), doFundoDe66AoCompanheiro(r.fase())};
    percorreGrupos(r, grupos, "final part round by the grotto of 62");
}
