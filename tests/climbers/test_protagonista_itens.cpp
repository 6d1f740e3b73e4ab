// What Olek does to the world: items picked up, chosen and used, ice that
// cracks and breaks, the false walls, and the move from block to block.
#include <gtest/gtest.h>

#include <cmath>

#include "apoio/alpinista.h"
#include "apoio/comum.h"
#include "climbers/protagonista.h"

namespace {

// Maps holding the blocks the tests need (easy, medium, hard draws).
const double FACIL2 = 0.5, MEDIA2 = 0.1, MEDIA3 = 0.9, DIFICIL1 = 0.1, DIFICIL2 = 0.9;

// Builds a floor line running from x 0 to 400 at height y. A climber placed at (x, y) with any x
// in that span therefore starts standing on it.
LinhaDada pisoEm(double y) { return {LC_TIPO_PISO, {{0, y}, {400, y}}}; }

// He stands in a block facing `direcao`, carrying what he is given, with that slot selected.
void carrega(Protagonista& p, bool escada, bool chave, char slot, char direcao) {
    p.temEscada = escada;
    p.temChave = chave;
    // The slot count is the ice axe plus one per item carried, since each bool adds 0 or 1. For
    // example, a ladder and a key give 1 + 1 + 1 = 3 slots, and a bare axe gives 1.
    p.evolucaoItem = static_cast<char>(1 + escada + chave);
    p.itemAtual = slot;
    p.direcao = direcao;
}

}  // namespace

// Each case sets him down on a floor at his own feet in a map that contains the block. After two
// idle frames it checks whether the item moved from the map to him. The 18 px and 21 px rows
// bracket the reach horizontally, and the 144/145 rows bracket it vertically.
TEST(ProtagonistaItens, PegaOItemComOsPesPertoDoLugar) {
    struct Caso {
        double media, dificil;
        short bloco;
        double x, y;
        bool pega;
        bool chave;
    };
    const Caso casos[] = {
        {MEDIA2, DIFICIL1, BLOCO_M2_1, 230, 185, true, false},   // 18 px off
        {MEDIA2, DIFICIL1, BLOCO_M2_1, 233, 185, false, false},  // 21 px off
        {MEDIA2, DIFICIL1, BLOCO_M2_1, 212, 230, true, false},
        {MEDIA3, DIFICIL1, BLOCO_M3_5, 160, 124, true, false},
        {MEDIA2, DIFICIL1, BLOCO_E_7, 212, 144, true, false},  // within 11.05 of y 133
        {MEDIA2, DIFICIL1, BLOCO_E_7, 212, 145, false, false},
        {MEDIA2, DIFICIL1, BLOCO_D1_7, 88, 256, true, true},
        {MEDIA2, DIFICIL1, BLOCO_D1_7, 90, 256, false, true},
        {MEDIA2, DIFICIL2, BLOCO_D2_8, 70, 290, true, true},
    };
    for (const Caso& c : casos) {
        Fase f;
        f.gera(FACIL2, c.media, c.dificil);
        f.temParedeFalsa = false;  // the key of block 59 lies behind the false wall
        AlpinistaTeste t(&f, c.bloco, c.x, c.y, ESTADO_PISO);
        t.poeLinhas({pisoEm(c.y)});
        t.roda(2, sempre(nada()));
        const Protagonista& p = t.p();
        // Key cases read temChave; every other case reads temEscada.
        const bool tem = c.chave ? p.temChave : p.temEscada;
        EXPECT_EQ(tem, c.pega) << c.bloco << " " << c.x << "," << c.y;
        // He starts with the axe alone, so a pickup lifts the slot count from 1 to 2 and a miss
        // leaves it at 1.
        EXPECT_EQ(p.evolucaoItem, c.pega ? 2 : 1);
        // A pickup clears the flag for that item. Block BLOCO_E_7 holds the second ladder and
        // every other non-key case the first, so the flag must be the exact opposite of pega.
        const bool disponivel = c.chave ? f.chaveDisponivel
                                : c.bloco == BLOCO_E_7 ? f.escada2Disponivel
                                                       : f.escada1Disponivel;
        EXPECT_EQ(disponivel, !c.pega);
        // The pickup sound plays once, and only when something is taken.
        EXPECT_EQ(t.contaSom(SOM_MENUOK), c.pega ? 1 : 0);
    }
}

TEST(ProtagonistaItens, SeletorDeItens) {
    AlpinistaTeste t({pisoEm(200)}, 200, 200, ESTADO_PISO);
    // One idle frame first, so the presses that follow start from a settled standing state.
    t.roda(1, sempre(nada()));
    Protagonista& p = t.p();
    // With the ice axe alone: up shows the selector, a second up changes nothing.
    t.roda(1, sempre(soCima()));
    EXPECT_TRUE(p.exibirTrocaItem);
    EXPECT_EQ(p.itemAtual, 1);
    // A released frame comes before the second up, so the press is a fresh one. With only one slot
    // the selection still has nowhere to go.
    t.roda(2, emPassos({{1, nada()}, {1, soCima()}}));
    EXPECT_EQ(p.itemAtual, 1);
    // Hidden 800 ms after the last press.
    auto tr = t.rodaAte([](const Protagonista& q) { return !q.exibirTrocaItem; }, 200, sempre(nada()));
    // Each frame advances 10 ms, so the frame count times 10 gives the time the selector stayed
    // up, with one frame of tolerance.
    EXPECT_NEAR(tr.size() * 10.0, 800, 10.0);

    carrega(p, true, false, 1, 1);
    // The first up shows the hidden selector and the second up moves to slot 2. The release frames
    // between them make each up a separate press.
    t.roda(4, emPassos({{1, soCima()}, {1, nada()}, {1, soCima()}, {1, nada()}}));
    EXPECT_EQ(p.itemAtual, 2);
    EXPECT_TRUE(p.exibirTrocaItem);
    // Down while shown moves down a slot; while hidden it crouches.
    t.roda(1, sempre(soBaixo()));
    EXPECT_EQ(p.itemAtual, 1);
    EXPECT_EQ(p.estado, ESTADO_PISO);
    t.rodaAte([](const Protagonista& q) { return !q.exibirTrocaItem; }, 200, sempre(nada()));
    t.roda(1, sempre(soBaixo()));
    EXPECT_EQ(p.estado, ESTADO_AGACHADO);
}

// Each case stands him in a block facing left or right with the ladder selected and presses the
// action once. Where it serves, the ladder is added as a balance beam whose two ends are checked
// against x1, y1 and x2, y2. Elsewhere he keeps the ladder and the useless-item text is raised.
TEST(ProtagonistaItens, EscadaViraTraveOndeServe) {
    struct Caso {
        double media;
        short bloco;
        double x;
        char direcao;
        bool segunda;
        bool serve;
        double x1, y1, x2, y2;
    };
    const Caso casos[] = {
        {MEDIA2, BLOCO_M2_11, 200, -1, false, true, 140, 254, 225, 262},
        {MEDIA2, BLOCO_M2_11, 270, -1, false, false, 0, 0, 0, 0},
        {MEDIA2, BLOCO_M2_11, 200, 1, false, false, 0, 0, 0, 0},
        {MEDIA3, BLOCO_M3_6, 360, -1, false, true, 265, 254, 338, 258},
        {MEDIA2, BLOCO_E_11, 300, -1, true, true, 192, 69, 278, 78},
        {MEDIA2, BLOCO_M2_1, 100, -1, false, false, 0, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        Fase f;
        f.gera(FACIL2, c.media, DIFICIL1);
        AlpinistaTeste t(&f, c.bloco, c.x, 150, ESTADO_PISO);
        t.poeLinhas({pisoEm(150)});
        t.roda(1, sempre(nada()));
        Protagonista& p = t.p();
        carrega(p, true, false, 2, c.direcao);
        // depoisUltima is read before the action. A beam that gets added therefore sits at
        // linha[antes], and the count grows by exactly one.
        const short antes = p.catalogo->depoisUltima;
        t.roda(1, sempre(soAcao()));
        EXPECT_EQ(p.estado, ESTADO_PISO);
        EXPECT_EQ(p.mostraTextoItemInutil, !c.serve) << c.bloco << " " << c.x;
        EXPECT_EQ(p.temEscada, !c.serve);
        EXPECT_EQ(p.evolucaoItem, c.serve ? 1 : 2);
        EXPECT_EQ(p.itemAtual, c.serve ? 1 : 2);
        // The case that uses BLOCO_E_11 sets segunda, so it is checked against the second ladder's
        // flag.
        EXPECT_EQ(c.segunda ? f.escada2Usada : f.escada1Usada, c.serve);
        ASSERT_EQ(p.catalogo->depoisUltima, antes + (c.serve ? 1 : 0));
        if (c.serve) {
            LinhaCen& trave = p.catalogo->linha[antes];
            EXPECT_EQ(trave.tipo, LC_TIPO_EQUILIBRIO);
            EXPECT_DOUBLE_EQ(trave.obtemExtremo(true)->posx, c.x1);
            EXPECT_DOUBLE_EQ(trave.obtemExtremo(true)->posy, c.y1);
            EXPECT_DOUBLE_EQ(trave.obtemExtremo(false)->posx, c.x2);
            EXPECT_DOUBLE_EQ(trave.obtemExtremo(false)->posy, c.y2);
        }
        // The action is latched: holding it does not try again.
        p.mostraTextoItemInutil = false;
        t.roda(5, sempre(soAcao()));
        EXPECT_FALSE(p.mostraTextoItemInutil);
    }
}

TEST(ProtagonistaItens, AEscadaPostaAtravessaOVaoDoBloco34) {
    Fase f;
    f.gera(FACIL2, MEDIA2, DIFICIL1);
    // No lines are set here, so he stands on the block's own lines as the map produced them.
    AlpinistaTeste t(&f, BLOCO_M2_11, 120, 254, ESTADO_PISO);
    Protagonista& p = t.p();
    t.roda(1, sempre(nada()));
    ASSERT_NE(p.linhaGuia, nullptr);
    carrega(p, true, false, 2, -1);
    t.roda(1, sempre(soAcao()));
    ASSERT_TRUE(f.escada1Usada);
    // Over the ladder to the floor beyond it, keeping his balance.
    auto tr = t.rodaAte([](const Protagonista& q) { return q.posx > 240 || q.estado == ESTADO_QUEDABORDA; }, 1500,
                        equilibrista(t, soDir()));
    EXPECT_NE(primeiroEm(tr, ESTADO_EQUILIBRIOMOV), nullptr);
    EXPECT_GT(p.posx, 240);
    ASSERT_NE(p.linhaGuia, nullptr);
    EXPECT_EQ(p.linhaGuia->tipo, LC_TIPO_PISO);
    // Loaded again, the block has the ladder in it.
    Catalogo c;
    c.carregaBloco(BLOCO_M2_11, &f, true);
    EXPECT_EQ(c.depoisUltima, p.catalogo->depoisUltima);
}

TEST(ProtagonistaItens, AChaveAbreSoNasPortas) {
    struct Caso {
        short bloco;
        double x;
        char direcao;
        bool abre;
    };
    const Caso casos[] = {
        {BLOCO_D2_3, 190, -1, true}, {BLOCO_D2_3, 210, -1, false}, {BLOCO_D2_3, 190, 1, false},
        {BLOCO_D1_1, 90, -1, true},  {BLOCO_D1_1, 110, -1, false}, {BLOCO_E_1, 50, -1, false},
    };
    for (const Caso& c : casos) {
        Fase f;
        // DIFICIL2 is drawn only for the BLOCO_D2_3 cases so that this block is in the map; the
        // BLOCO_D1 cases use DIFICIL1.
        f.gera(FACIL2, MEDIA2, c.bloco == BLOCO_D2_3 ? DIFICIL2 : DIFICIL1);
        AlpinistaTeste t(&f, c.bloco, c.x, 150, ESTADO_PISO);
        t.poeLinhas({pisoEm(150)});
        t.roda(1, sempre(nada()));
        Protagonista& p = t.p();
        // Key only, so slot 2 is the key. The cases differ only in where he stands and which way
        // he faces.
        carrega(p, false, true, 2, c.direcao);
        t.roda(1, sempre(soAcao()));
        EXPECT_EQ(f.chaveUsada, c.abre) << c.bloco << " " << c.x;
        EXPECT_EQ(p.temChave, !c.abre);
        EXPECT_EQ(p.mostraTextoChaveInutil, !c.abre);
        // Opening plays the wall-breaking sound once, and a useless attempt plays nothing.
        EXPECT_EQ(t.contaSom(SOM_PAREDEQUEBRA), c.abre ? 1 : 0);
    }
}

TEST(ProtagonistaItens, EscadaEChaveJuntasTemTresCasas) {
    Fase f;
    f.gera(FACIL2, MEDIA2, DIFICIL2);
    // The false wall is removed, as in the pickup cases, so the key of block 59 can be reached.
    f.temParedeFalsa = false;
    AlpinistaTeste t(&f, BLOCO_D2_8, 66, 250, ESTADO_PISO);
    t.poeLinhas({pisoEm(250)});
    Protagonista& p = t.p();
    carrega(p, true, false, 1, -1);
    t.roda(2, sempre(nada()));  // picks up the key of block 59
    ASSERT_TRUE(p.temChave);
    EXPECT_TRUE(p.temEscada);
    EXPECT_EQ(p.evolucaoItem, 3);
    // Up three times with releases between them. The first press shows the selector and the next
    // two move it from 1 to 2 to 3.
    t.roda(6, emPassos({{1, soCima()}, {1, nada()}, {1, soCima()}, {1, nada()}, {1, soCima()}, {1, nada()}}));
    EXPECT_EQ(p.itemAtual, 3);
    // In block 54 at the door the third slot is the key.
    AlpinistaTeste porta(&f, BLOCO_D2_3, 190, 150, ESTADO_PISO);
    porta.poeLinhas({pisoEm(150)});
    porta.roda(1, sempre(nada()));
    carrega(porta.p(), true, true, 3, -1);
    porta.roda(1, sempre(soAcao()));
    EXPECT_TRUE(f.chaveUsada);
    EXPECT_FALSE(porta.p().temChave);
    EXPECT_TRUE(porta.p().temEscada);
    EXPECT_EQ(porta.p().evolucaoItem, 2);
    // Using the key drops the count from 3 to 2 and returns the selection to slot 1.
    EXPECT_EQ(porta.p().itemAtual, 1);
}

// He already holds a ladder and stands on the second one's spot, which the pickup test shows to be
// within reach. The map keeps it, the count stays 2, and no sound plays.
TEST(ProtagonistaItens, UmaSegundaEscadaFicaOndeEsta) {
    Fase f;
    f.gera(FACIL2, MEDIA2, DIFICIL1);
    AlpinistaTeste t(&f, BLOCO_E_7, 212, 133, ESTADO_PISO);
    t.poeLinhas({pisoEm(133)});
    carrega(t.p(), true, false, 1, 1);
    t.roda(2, sempre(nada()));
    EXPECT_TRUE(f.escada2Disponivel);
    EXPECT_EQ(t.p().evolucaoItem, 2);
    EXPECT_EQ(t.contaSom(SOM_MENUOK), 0);
}

TEST(ProtagonistaItens, GeloQuebra1150msDepoisDoPrimeiroToque) {
    Fase f;
    f.gera(FACIL2, MEDIA2, DIFICIL1);
    for (bool ficaEmCima : {true, false}) {
        AlpinistaTeste t(&f, BLOCO_I_3, 185, 200, ESTADO_PISO);
        // Ice from x 100 to 200 and floor from 200 to 400, both at y 200. He starts on the ice at
        // x 185, 15 px from the floor.
        t.poeLinhas({{LC_TIPO_GELO, {{100, 200}, {200, 200}}}, {LC_TIPO_PISO, {{200, 200}, {400, 200}}}});
        const short bx = t.p().bloco_x, by = t.p().bloco_y;
        // His map cell is marked as having ice, so the test can see breaking clear it.
        f.temGelo[bx][by] = true;
        LinhaCen* gelo = &t.p().catalogo->linha[0];
        t.roda(2, sempre(nada()));
        ASSERT_EQ(t.p().linhaGuia, gelo);
        const unsigned int tocou = t.agora();
        // The timer holds the absolute time of the break: the time of the touch plus 1150 ms.
        EXPECT_EQ(gelo->cronometroGelo, static_cast<int>(tocou + 1150));
        EXPECT_EQ(t.contaSom(SOM_ICECRACK), 1);
        // Off it onto the floor, or waiting on it: it breaks at its time all the same.
        auto tr = t.rodaAte([gelo](const Protagonista&) { return gelo->tipo != LC_TIPO_GELO; }, 300,
                            sempre(ficaEmCima ? nada() : soDir()));
        EXPECT_EQ(gelo->tipo, LC_TIPO_GELO_OFF);
        // After breaking, the timer is reset to -1, the line turns off and the map cell loses its
        // ice.
        EXPECT_EQ(gelo->cronometroGelo, -1);
        EXPECT_NEAR(t.agora() - tocou, 1150.0, 10.0);
        EXPECT_FALSE(f.temGelo[bx][by]);
        EXPECT_EQ(t.contaSom(SOM_ICEBREAK), 1);
        if (ficaEmCima) {
            EXPECT_EQ(t.p().estado, ESTADO_CAINDO);
        } else {
            // Already on the floor beyond it.
            EXPECT_NE(t.p().estado, ESTADO_CAINDO);
            EXPECT_EQ(t.p().linhaGuia, &t.p().catalogo->linha[1]);
        }
    }
}

TEST(ProtagonistaItens, SoOPrimeiroGeloDoBlocoQuebraComOTempo) {
    // Two ice lines; he starts on the second, from x 100 to 300.
    AlpinistaTeste t({{LC_TIPO_GELO, {{0, 100}, {50, 100}}}, {LC_TIPO_GELO, {{100, 200}, {300, 200}}}}, 200, 200,
                     ESTADO_PISO);
    LinhaCen* segundo = &t.p().catalogo->linha[1];
    // 300 frames run 3 s, well past 1150 ms. The second line got a timer and still stands, and he
    // is still on his feet.
    t.roda(300, sempre(nada()));
    EXPECT_EQ(t.p().linhaGuia, segundo);
    EXPECT_GT(segundo->cronometroGelo, 0);
    EXPECT_EQ(segundo->tipo, LC_TIPO_GELO);
    EXPECT_EQ(t.p().estado, ESTADO_PISO);
}

TEST(ProtagonistaItens, CorrerNaoTocaOGelo) {
    AlpinistaTeste t({{LC_TIPO_GELO, {{0, 200}, {400, 200}}}}, 350, 200, ESTADO_PISO);
    LinhaCen* gelo = &t.p().catalogo->linha[0];
    // Guide line and state are forced, so the first frame already counts as standing on the ice.
    t.p().linhaGuia = gelo;
    t.p().estado = ESTADO_PISO;
    // The first tap walks a frame (and touches the ice); the run then does not.
    t.roda(8, emPassos({{1, soEsq()}, {3, nada()}, {4, soEsq()}}));
    ASSERT_EQ(t.p().estado, ESTADO_CORRENDO);
    // The timer set by that walking frame is zeroed, so any touch during the run would show as a
    // new value.
    gelo->cronometroGelo = 0;
    t.roda(100, sempre(soEsq()));
    EXPECT_EQ(t.p().estado, ESTADO_CORRENDO);
    EXPECT_EQ(gelo->cronometroGelo, 0);
}

TEST(ProtagonistaItens, GeloQuebradoAPioletNosBlocos55E50) {
    struct Caso {
        double dificil;
        short bloco;
        bool obstaculoLongeSai;
    };
    // Both blocks share the same line layout; they differ only in whether the far obstacle at y 60
    // is disabled too.
    for (const Caso c : {Caso{DIFICIL2, BLOCO_D2_4, false}, Caso{DIFICIL1, BLOCO_D1_8, true}}) {
        Fase f;
        f.gera(FACIL2, MEDIA2, c.dificil);
        AlpinistaTeste t(&f, c.bloco, 290, 150, ESTADO_PAREDE);
        t.poeLinhas({{LC_TIPO_PAREDE_DIR, {{300, 20}, {300, 280}}},
                     {LC_TIPO_GELO, {{200, 150}, {260, 150}}},
                     {LC_TIPO_OBSTETO, {{260, 170}, {290, 170}}},
                     {LC_TIPO_OBSTETO, {{100, 60}, {150, 60}}}});
        t.roda(1, sempre(nada()));
        Protagonista& p = t.p();
        LinhaCen* gelo = &p.catalogo->linha[1];
        ASSERT_EQ(p.linhaGuia, &p.catalogo->linha[0]);
        // Moves the shared clock forward by depois ms, forces the wall-axe state at frame 3 and
        // runs the collision test directly. This is the hit of one swing without waiting for the
        // animation.
        auto golpe = [&](unsigned int depois) {
            RLG_elapsed_time = t.agora() + depois;
            p.estado = ESTADO_PAREDEMACHADO;
            p.frameAtual = 3;
            p.testaColisoes();
        };
        golpe(10);
        const unsigned int primeiro = t.agora();
        // agora now reads the clock golpe set. The first hit gives the ice 575 ms until it can
        // break.
        EXPECT_EQ(gelo->cronometroGelo, static_cast<int>(primeiro + 575));
        EXPECT_EQ(t.contaSom(SOM_ICECRACK), 1);
        // A second hit at 500 ms, before the 575 ms are up, leaves the ice whole.
        golpe(500);
        EXPECT_EQ(gelo->tipo, LC_TIPO_GELO);
        // Time alone never breaks it here.
        p.estado = ESTADO_PAREDE;
        t.roda(20, sempre(nada()));
        EXPECT_EQ(gelo->tipo, LC_TIPO_GELO);
        // A hit after the 575 ms breaks it. The obstacle under its end is turned off at the same
        // moment.
        golpe(10);
        EXPECT_EQ(gelo->tipo, LC_TIPO_GELO_OFF);
        EXPECT_EQ(p.catalogo->linha[2].tipo, LC_TIPO_DESLIGADO);
        EXPECT_EQ(p.catalogo->linha[3].tipo, c.obstaculoLongeSai ? LC_TIPO_DESLIGADO : LC_TIPO_OBSTETO);
        EXPECT_EQ(t.contaSom(SOM_ICEBREAK), 1);
    }
}

TEST(ProtagonistaItens, GeloQueRachaNoTomboQuebraAoLevantar) {
    AlpinistaTeste t({{LC_TIPO_GELO2, {{0, 200}, {400, 200}}}}, 200, 195, ESTADO_CAINDO);
    LinhaCen* gelo = &t.p().catalogo->linha[0];
    // A fall speed of 300 makes a hard landing. The soft case below uses 100.
    t.p().vely = 300;
    t.roda(1, sempre(nada()));
    ASSERT_EQ(t.p().estado, ESTADO_TOMBO);
    // On this ice type the timer is set to 1 on the crack, not to a time, and 300 further frames
    // do not break it.
    EXPECT_EQ(gelo->cronometroGelo, 1);
    EXPECT_EQ(t.contaSom(SOM_ICECRACK), 1);
    t.roda(300, sempre(nada()));
    EXPECT_EQ(gelo->tipo, LC_TIPO_GELO2);
    // Only getting up breaks it: he passes through ESTADO_LEVANTANDO and then falls.
    auto tr = t.rodaAte([](const Protagonista& p) { return p.estado == ESTADO_CAINDO; }, 300, sempre(soCima()));
    ASSERT_NE(primeiroEm(tr, ESTADO_LEVANTANDO), nullptr);
    EXPECT_EQ(t.p().estado, ESTADO_CAINDO);
    EXPECT_EQ(gelo->tipo, LC_TIPO_GELO2_OFF);
    // A soft landing does not crack it.
    AlpinistaTeste macio({{LC_TIPO_GELO2, {{0, 200}, {400, 200}}}}, 200, 195, ESTADO_CAINDO);
    macio.p().vely = 100;
    macio.roda(1, sempre(nada()));
    EXPECT_EQ(macio.p().estado, ESTADO_AGACHADO);
    // The soft landing ends in a crouch and leaves the timer at 0.
    EXPECT_EQ(macio.p().catalogo->linha[0].cronometroGelo, 0);
}

TEST(ProtagonistaItens, PioletDerrubaAParedeFalsaDoBloco51) {
    Fase f;
    f.gera(FACIL2, MEDIA2, DIFICIL1);
    AlpinistaTeste t(&f, BLOCO_D1_9, 140, 230, ESTADO_PISO);
    Protagonista& p = t.p();
    // He walks to the wall and stops at it (x 156 while the wall stands).
    t.roda(100, sempre(soDir()));
    ASSERT_DOUBLE_EQ(p.posx, 156);
    LinhaCen* piso = p.linhaGuia;
    ASSERT_EQ(piso, &p.catalogo->linha[0]);
    // He swings and the loop waits until he stands again. The wall falls and its sound plays once.
    t.rodaAte([](const Protagonista& q) { return q.estado == ESTADO_PISO; }, 200, emPassos({{1, soAcao()}}));
    EXPECT_FALSE(f.temParedeFalsa);
    EXPECT_EQ(t.contaSom(SOM_PAREDEQUEBRA), 1);
    EXPECT_DOUBLE_EQ(p.catalogo->posyDetritos, 142);
    // The block without the wall: his slot holds the floor that goes on through it.
    EXPECT_EQ(p.linhaGuia, piso);
    EXPECT_DOUBLE_EQ(piso->obtemExtremo(false)->posx, 213);
    t.roda(100, sempre(soDir()));
    EXPECT_GT(p.posx, 171);
}

TEST(ProtagonistaItens, MudaBlocoPoeNaBordaOpostaECarregaOBloco) {
    Fase f;
    f.gera(FACIL2, MEDIA2, DIFICIL1);
    struct Caso {
        char direcao;
        int dx, dy;
        double x, y, gaugeX, gaugeY;
    };
    const Caso casos[] = {
        {PROXIMO_CIMA, 0, -1, 200, 300 - 22.1 / 3, 0, 300 - 22.1 / 3},
        {PROXIMO_BAIXO, 0, 1, 200, 22.1 / 3, 0, 22.1 / 3},
        {PROXIMO_ESQ, -1, 0, 390, 150, 380, 0},
        {PROXIMO_DIR, 1, 0, 10, 150, 20, 0},
    };
    for (const Caso& c : casos) {
        AlpinistaTeste t(&f, BLOCO_I_2, 200, 150, ESTADO_CAINDO);
        Protagonista& p = t.p();
        const short bx = p.bloco_x, by = p.bloco_y;
        // Both fields are set to known values first, so the test can see the block change clear
        // the flag and move the gauge.
        p._onceSomEasterEgg = true;
        p.stamina_posx = p.stamina_posy = 0;
        // With no pending direction nothing changes and false is returned.
        EXPECT_FALSE(p.mudaBloco());
        p.proximoBloco = c.direcao;
        // Crossing puts him at the opposite edge. For up, that is y 300 - 22.1 / 3, near the
        // bottom of the new block; for left, x 390.
        EXPECT_TRUE(p.mudaBloco());
        EXPECT_EQ(p.proximoBloco, PROXIMO_NENHUM);
        EXPECT_FALSE(p._onceSomEasterEgg);
        EXPECT_EQ(p.bloco_x, bx + c.dx);
        EXPECT_EQ(p.bloco_y, by + c.dy);
        EXPECT_DOUBLE_EQ(p.posx, c.x);
        EXPECT_DOUBLE_EQ(p.posy, c.y);
        EXPECT_DOUBLE_EQ(p.stamina_posx, c.gaugeX);
        EXPECT_DOUBLE_EQ(p.stamina_posy, c.gaugeY);
        Catalogo esperado;
        // The expected count comes from loading the new block straight from the map with that
        // cell's ice flag. The live catalogue must match it.
        esperado.carregaBloco(f.blocoEm(p.bloco_x, p.bloco_y), &f, f.geloEm(p.bloco_x, p.bloco_y));
        EXPECT_EQ(p.catalogo->depoisUltima, esperado.depoisUltima);
        // He keeps falling across the change.
        EXPECT_EQ(p.estado, ESTADO_CAINDO);
    }
}

TEST(ProtagonistaItens, PelaBordaDoMapaNaoLeNemEscreveForaDaGrade) {
    // Easy 2, medium 3 and hard 1 put block 73 in the map's first column.
    Fase f;
    f.gera(FACIL2, MEDIA3, DIFICIL1);
    ASSERT_EQ(f.encontra(BLOCO_E_14, true), 0);
    AlpinistaTeste t(&f, BLOCO_E_14, 5, 150, ESTADO_PISO);
    // The floor reaches x -20, so walking left carries him past the block's edge and out of the
    // map's first column.
    t.poeLinhas({{LC_TIPO_PISO, {{-20, 150}, {400, 150}}}});
    // Messages are cleared here, so the final check covers only what happens off the grid.
    limpaMensagens();
    t.rodaAte([](const Protagonista& p) { return p.bloco_x < 0; }, 100, sempre(soEsq()));
    Protagonista& p = t.p();
    ASSERT_EQ(p.bloco_x, -1);
    // Column -1 is outside the map. There is no block there, and the catalogue has no lines.
    EXPECT_EQ(p.blocoAtual(), BLOCO_NULO);
    EXPECT_EQ(p.catalogo->depoisUltima, 0);
    // Nothing holds him there: he falls, without a box.
    t.roda(20, sempre(soEsq()));
    EXPECT_EQ(p.estado, ESTADO_CAINDO);
    // Ice broken out there clears nothing in the map.
    t.poeLinhas({{LC_TIPO_GELO, {{300, 200}, {400, 200}}}});
    p.estado = ESTADO_PISO;
    p.posx = 350;
    p.posy = 200;
    t.roda(150, sempre(nada()));
    EXPECT_EQ(p.catalogo->linha[0].tipo, LC_TIPO_GELO_OFF);
    for (int x = 0; x < f.dimHori(); ++x)
        for (int y = 0; y < f.dimVert(); ++y) EXPECT_TRUE(f.temGelo[x][y]) << x << "," << y;
    EXPECT_TRUE(mensagens().empty());
}
