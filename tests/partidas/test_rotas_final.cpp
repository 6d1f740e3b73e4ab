// The final part crossed by a scripted climber, from the foot of the key gap
// to the companion: each leg of the route is a script that reacts to where
// he is and what he is doing, run at 70 frames a second with the real motor,
// collision test and drawing (the route is in apoio/roteiro_final.cpp). The
// test reports the part's time and the lowest oxygen he had on the way.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "apoio/alpinista.h"
#include "apoio/comum.h"
#include "apoio/roteiros_partes.h"
#include "apoio/passos.h"
#include "climbers/protagonista.h"
#include "level/blocos.h"
#include "level/fase.h"

namespace {

const double FACIL1 = 0.1, MEDIA2 = 0.1, DIFICIL2 = 0.9;

// The map as the hard part leaves it: the key used, the false wall
// broken, the first ladder placed, the second still lying in 66.
void saiDaParteDificil(Fase& f) {
    f.gera(FACIL1, MEDIA2, DIFICIL2);
    f.chaveDisponivel = false;
    f.chaveUsada = true;
    f.temParedeFalsa = false;
    f.escada1Disponivel = false;
    f.escada1Usada = true;
    f.escada2Disponivel = true;
    f.escada2Usada = false;
}

}  // namespace

TEST(RotaFinal, DaFendaDaChaveAteOCompanheiro) {
    if (!carregaRecursosTeste()) GTEST_SKIP() << "resources.dat has not been generated";
    Fase f;
    saiDaParteDificil(f);
    // He comes down the right wall of the key gap of 56 into 60.
    AlpinistaTeste t(&f, BLOCO_E_1, 239, 10, ESTADO_PAREDE, QUADRO_ROTA_MS);
    t.p().direcao = 1;
    Rota r(t, f);
    rotaFinal(r, 0);
}

// Checkpoint 17 puts him on the left wall of 60 facing left: the ice ledge
// takes him off the wall, gives way, and the beam of 61 catches him.
TEST(RotaFinal, DoPontoDeControleDoPoco) {
    if (!carregaRecursosTeste()) GTEST_SKIP() << "resources.dat has not been generated";
    Fase f;
    saiDaParteDificil(f);
    AlpinistaTeste t(&f, BLOCO_E_1, 180, 10, ESTADO_PAREDE, QUADRO_ROTA_MS);
    t.p().direcao = -1;
    Rota r(t, f);
    rotaFinal(r, CHECKPOINT_FINAL_A);
}

// Checkpoint 18 puts him on the lower cave's floor of 66, with the ladder
// when he had it (the ice floor is then broken) and without it (the ice
// floor and the ladder are back): then he climbs back to the shelf with the
// axe, takes the ladder, and goes on.
TEST(RotaFinal, DoPontoDeControleDaCaverna) {
    if (!carregaRecursosTeste()) GTEST_SKIP() << "resources.dat has not been generated";
    for (bool comEscada : {true, false}) {
        SCOPED_TRACE(comEscada ? "with the ladder" : "without the ladder");
        Fase f;
        saiDaParteDificil(f);
        if (comEscada) {
            f.escada2Disponivel = false;
            f.apagaGeloEm(f.encontra(BLOCO_E_7, true), f.encontra(BLOCO_E_7, false));
        }
        AlpinistaTeste t(&f, BLOCO_E_7, 200, 230, ESTADO_PISO, QUADRO_ROTA_MS);
        t.p().direcao = 1;
        if (comEscada) {
            t.p().temEscada = true;
            t.p().evolucaoItem = 2;
        }
        Rota r(t, f);
        rotaFinal(r, CHECKPOINT_FINAL_B);
        if (HasFatalFailure()) return;
    }
}

// Off the route, east of the lower cave: the gallery of 67, down a step,
// up its wall with the axe onto the ledge under 64, and west along the
// ledge to its brink, where the stop holds him at x 248 however long he
// keeps walking.
TEST(RotaFinal, GaleriaLateralAteABeiraDoPatamar) {
    if (!carregaRecursosTeste()) GTEST_SKIP() << "resources.dat has not been generated";
    Fase f;
    saiDaParteDificil(f);
    AlpinistaTeste t(&f, BLOCO_E_7, 200, 230, ESTADO_PISO, QUADRO_ROTA_MS);
    t.p().direcao = 1;
    Rota r(t, f);
    const std::vector<Passo> galeria = {
        {"east into the gallery of 67", [](Protagonista& p, int) { return andaRumoA(p, p.blocoAtual() == BLOCO_E_8 ? 97 : 500); },
         [](Protagonista& p) { return p.blocoAtual() == BLOCO_E_8 && emPe(p) && p.posx > 94; }, 70 * 20},
        {"lowered onto the step's face", desceDaBorda, seguraParede, 70 * 5},
        {"down the step",
         desceNaParede,
         [](Protagonista& p) { return emPe(p) && p.posy > 270; }, 70 * 10},
        {"east until the wall stops him",
         sempreAs(soDir()),
         [](Protagonista& p) { return p.estado == ESTADO_PISO && p.direcao == 1 && p.posx > 215; }, 70 * 10},
        {"onto the wall with the axe",
         machadadasDePe,
         seguraParede, 70 * 5},
        {"up the wall and over onto the ledge",
         sobeNaParede,
         [](Protagonista& p) { return emPe(p) && p.posy < 70; }, 70 * 20},
        {"west to the ledge's brink",
         sempreAs(soEsq()),
         [](Protagonista& p) { return emPe(p) && p.posx < 249; }, 70 * 10},
    };
    r.percorre(galeria, cadaPassoUmQuadroAoMenos(), "side gallery of 67 to the ledge's brink");
    if (testing::Test::HasFatalFailure()) return;
    // Two more seconds walking west: the stop keeps him on the ledge.
    const std::vector<QuadroTraco> depois = t.roda(140, sempre(soEsq()));
    for (const QuadroTraco& r : depois) {
        EXPECT_EQ(r.bloco, BLOCO_E_8);
        EXPECT_GE(r.posx, 247.9);
        EXPECT_LT(r.posy, 70);
        EXPECT_NE(r.estado, ESTADO_CAINDO);
    }
    // On up into the cave of 64: the wall over the ledge's east end, the
    // axe across the chimney to its west wall, the ledge at its top, the
    // long beam over the spikes and back: stepping off the beam at its east
    // end he is held at x 287, on the ledge, not short of it.
    const std::vector<Passo> caverna = {
        {"east until the wall over the ledge stops him",
         sempreAs(soDir()),
         [](Protagonista& p) { return p.estado == ESTADO_PISO && p.direcao == 1 && p.posx > 325; }, 70 * 10},
        {"onto that wall with the axe",
         machadadasDePe,
         seguraParede, 70 * 5},
        {"up into 64, beside the chimney's west wall",
         sobeNaParede,
         [](Protagonista& p) { return p.blocoAtual() == BLOCO_E_5 && seguraParede(p) && p.posy < 200; }, 70 * 20},
        {"across the chimney with the axe",
         machadadasNaParede,
         [](Protagonista& p) { return seguraParede(p) && p.direcao == -1; }, 70 * 5},
        {"up the west wall onto the ledge",
         sobeNaParede,
         [](Protagonista& p) { return emPe(p) && p.posy < 150; }, 70 * 20},
        {"a rest on the ledge", descansa, [](Protagonista& p) { return p.stamina > 0.97; }, 70 * 10},
        {"west over the long beam", [](Protagonista& p, int) { return andaRumoA(p, 193); },
         [](Protagonista& p) { return emPe(p) && p.posx < 200; }, 70 * 20},
        {"a rest on the pillar", descansa, [](Protagonista& p) { return p.stamina > 0.97; }, 70 * 10},
        {"back east over the beam", [](Protagonista& p, int) { return andaRumoA(p, 300); },
         [](Protagonista& p) { return emPe(p) && p.posx > 286; }, 70 * 20},
    };
    r.percorre(caverna, cadaPassoUmQuadroAoMenos(), "on up into the cave of 64");
    if (testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(t.p().blocoAtual(), BLOCO_E_5);
    EXPECT_GE(t.p().posx, 287);
}

// The way round the ice floor: from the gallery floor at the foot of 63's
// shaft west into the grotto of 62, down its shaft into 65, east into the
// lower cave of 66, back up to the ladder and on to the companion.
TEST(RotaFinal, PelaGrutaDe62E65) {
    if (!carregaRecursosTeste()) GTEST_SKIP() << "resources.dat has not been generated";
    Fase f;
    saiDaParteDificil(f);
    AlpinistaTeste t(&f, BLOCO_E_4, 176, 284, ESTADO_PISO, QUADRO_ROTA_MS);
    t.p().direcao = -1;
    Rota r(t, f);
    rotaFinalPelaGruta(r);
    if (HasFatalFailure()) return;
    // He went round it: the ice floor of 66 still lies over the shelf.
    EXPECT_TRUE(f.temGelo[f.encontra(BLOCO_E_7, true)][f.encontra(BLOCO_E_7, false)]);
}

// The crevasse beside the floor where the companion lies: down the slab past
// its lip into 72, where its ledge catches him; back up the face under the
// companion's floor, and onto that floor. And from the ledge's far brink on
// down into 73, whose wall gives out over the spikes.
TEST(RotaFinal, PelaFendaAte72EDeVolta) {
    if (!carregaRecursosTeste()) GTEST_SKIP() << "resources.dat has not been generated";
    Fase f;
    saiDaParteDificil(f);
    AlpinistaTeste t(&f, BLOCO_E_9, 159, 57, ESTADO_PISO, QUADRO_ROTA_MS);
    t.p().direcao = -1;
    Rota r(t, f);
    const std::vector<Passo> fenda = {
        {"lowered onto the slab", desceDaBorda, seguraParede, 70 * 5},
        {"down the slab past the crevasse's lip, off its foot onto the ledge of 72",
         desceNaParede,
         [](Protagonista& p) {
             return p.blocoAtual() == BLOCO_E_13 && !seguraParede(p) && p.estado != ESTADO_CAINDO && p.posy > 140;
         },
         70 * 40},
        {"west until the face stops him",
         sempreAs(soEsq()),
         [](Protagonista& p) { return p.estado == ESTADO_PISO && p.direcao == -1 && p.posx < 100; }, 70 * 10},
        {"onto the face with the axe",
         machadadasDePe,
         seguraParede, 70 * 5},
        {"up the face into 68, onto the floor where the companion lies",
         sobeNaParede,
         [](Protagonista& p) { return p.blocoAtual() == BLOCO_E_9 && emPe(p) && p.posy < 290; }, 70 * 30},
        {"west to him", [](Protagonista& p, int) { return andaRumoA(p, 40); },
         [](Protagonista& p) { return p.blocoAtual() == BLOCO_E_9 && emPe(p) && p.posx < 74; }, 70 * 10},
    };
    r.percorre(fenda, cadaPassoUmQuadroAoMenos(), "down the crevasse into 72 and back up");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(t.p().morreu);
}

TEST(RotaFinal, DaBeiraDe72AosEspinhosDe73) {
    if (!carregaRecursosTeste()) GTEST_SKIP() << "resources.dat has not been generated";
    Fase f;
    saiDaParteDificil(f);
    AlpinistaTeste t(&f, BLOCO_E_13, 150, 150, ESTADO_PISO, QUADRO_ROTA_MS);
    t.p().direcao = 1;
    Rota r(t, f);
    const std::vector<Passo> poco = {
        {"east to the brink over the shaft", [](Protagonista& p, int) { return andaRumoA(p, 194); },
         [](Protagonista& p) { return emPe(p) && p.posx > 190; }, 70 * 10},
        {"lowered onto the shaft's wall", desceDaBorda, seguraParede, 70 * 5},
        {"down the shaft into 73, until its wall gives out over the spikes",
         desceNaParede,
         [](Protagonista& p) { return p.blocoAtual() == BLOCO_E_14 && p.morreu; }, 70 * 40},
    };
    ComoPercorrer como = cadaPassoUmQuadroAoMenos();
    como.terminaNaMorte = true;
    r.percorre(poco, como, "from the brink of 72 to the spikes of 73");
    if (HasFatalFailure()) return;
    // He lies on the spikes at the bottom of 73, not on the way down.
    EXPECT_GT(t.p().posy, 240);
    EXPECT_GT(t.p().posx, 140);
    EXPECT_LT(t.p().posx, 267);
}
