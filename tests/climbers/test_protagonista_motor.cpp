// Olek's state machine: the handlers' motion, oxygen, timing and transitions,
// driven frame by frame through the climber fixture.
#include <gtest/gtest.h>

#include <cmath>

#include "apoio/alpinista.h"
#include "apoio/comum.h"
#include "climbers/protagonista.h"

namespace {

const LinhaDada PISO_LONGO{LC_TIPO_PISO, {{0, 200}, {400, 200}}};
// A vertical wall on his right from y 50 to 250, standing on a floor at its foot far away.
const LinhaDada PAREDE_DIR{LC_TIPO_PAREDE_DIR, {{300, 50}, {300, 250}}};
// The same wall leaning 30 degrees over him.
const LinhaDada NEGATIVA_DIR{LC_TIPO_PAREDE_DIR, {{250, 50}, {250 + 200 * std::tan(M_PI / 6), 250}}};
const LinhaDada TRAVE{LC_TIPO_EQUILIBRIO, {{50, 150}, {350, 150}}};

}  // namespace

TEST(ProtagonistaMotor, NadaEnquantoUmaMudancaDeBlocoEspera) {
    AlpinistaTeste t({PISO_LONGO}, 200, 200, ESTADO_PISO);
    t.roda(1, sempre(nada()));
    t.p().proximoBloco = PROXIMO_DIR;
    key[KEY_RIGHT] = 1;
    t.p().atualizaMotor();
    key[KEY_RIGHT] = 0;
    EXPECT_DOUBLE_EQ(t.p().posx, 200);
    EXPECT_EQ(t.p().estado, ESTADO_PISO);
}

TEST(ProtagonistaMotor, AndarSegueARampa) {
    // 30 degrees down to the right: along the floor at 34.3 px/s, so cos 30 of it across.
    AlpinistaTeste t({{LC_TIPO_PISO, {{0, 100}, {400, 100 + 400 * std::tan(M_PI / 6)}}}}, 100, 150, ESTADO_PISO);
    t.roda(1, sempre(nada()));
    const double x0 = t.p().posx;
    auto tr = t.roda(100, sempre(soDir()));
    EXPECT_NEAR(tr.back().posx - x0, 34.3 * std::cos(M_PI / 6), 1e-6);
    EXPECT_NEAR(tr.back().posy, 100 + tr.back().posx * std::tan(M_PI / 6), 1e-9);
}

TEST(ProtagonistaMotor, GolpeDePioletNoPiso) {
    AlpinistaTeste t({PISO_LONGO}, 200, 200, ESTADO_PISO);
    t.roda(1, sempre(nada()));
    // Holding the action swings once: the latch waits for a release.
    auto tr = t.rodaAte([](const Protagonista& p) { return p.estado == ESTADO_PISO; }, 200,
                        emPassos({{1, soAcao()}, {199, soAcao()}}));
    ASSERT_EQ(tr.front().estado, ESTADO_PISOMACHADOACAO);
    EXPECT_EQ(tr.back().estado, ESTADO_PISO);
    EXPECT_NEAR(tr.back().stamina, 1.0 - 0.02, 1e-9);
    EXPECT_EQ(t.contaSom(SOM_PIOLET_AR), 1);
    // Back on his feet only in the frame after the drawing ended the swing.
    ASSERT_GE(tr.size(), 2u);
    EXPECT_TRUE(tr[tr.size() - 2].fimDaAnimacao);
    EXPECT_EQ(tr[tr.size() - 2].frameAtual, 6);
    t.roda(20, sempre(soAcao()));
    EXPECT_EQ(t.contaSom(SOM_PIOLET_AR), 1);
    t.roda(1, sempre(nada()));
    t.roda(1, sempre(soAcao()));
    EXPECT_EQ(t.contaSom(SOM_PIOLET_AR), 2);
}

TEST(ProtagonistaMotor, GolpeDePioletPrecisaDeMaisQue002DeOxigenio) {
    struct Caso {
        char estado;
        double stamina;
        char esperado;
    };
    const Caso casos[] = {
        {ESTADO_PISO, 0.02, ESTADO_PISO},
        {ESTADO_PISO, 0.021, ESTADO_PISOMACHADOACAO},
        {ESTADO_PAREDE, 0.02, ESTADO_PAREDE},
        {ESTADO_PAREDE, 0.021, ESTADO_PAREDEMACHADO},
    };
    for (const Caso& c : casos) {
        AlpinistaTeste t({PISO_LONGO, PAREDE_DIR}, c.estado == ESTADO_PISO ? 100 : 290, c.estado == ESTADO_PISO ? 200 : 150,
                         c.estado);
        t.roda(1, sempre(nada()));
        t.p().stamina = c.stamina;
        // One frame: no time for the oxygen a standing or vertical-wall climber regains.
        RLG_dt = 0;
        key[KEY_SPACE] = 1;
        t.p().atualizaMotor();
        key[KEY_SPACE] = 0;
        EXPECT_EQ(t.p().estado, c.esperado) << int(c.estado) << " " << c.stamina;
    }
}

TEST(ProtagonistaMotor, CorrerSemOxigenioViraAndar) {
    AlpinistaTeste t({PISO_LONGO}, 300, 200, ESTADO_PISO);
    t.roda(1, sempre(nada()));
    t.roda(8, emPassos({{3, soEsq()}, {3, nada()}, {2, soEsq()}}));
    ASSERT_EQ(t.p().estado, ESTADO_CORRENDO);
    // Past the double tap's 290 ms, which would start the run again.
    t.roda(30, sempre(soEsq()));
    ASSERT_EQ(t.p().estado, ESTADO_CORRENDO);
    t.p().stamina = 0.003;  // 0.002 a frame
    auto tr = t.roda(3, sempre(soEsq()));
    EXPECT_EQ(tr[0].estado, ESTADO_CORRENDO);
    EXPECT_EQ(tr[1].estado, ESTADO_PISOMOV);
    // Running took it below 0; the gauge's drawing brought it back to 0.
    EXPECT_DOUBLE_EQ(tr[1].stamina, 0.0);
    EXPECT_EQ(tr[2].estado, ESTADO_PISOMOV);
}

TEST(ProtagonistaMotor, OxigenioNaParede) {
    Fase f;
    f.gera(0.5, 0.1, 0.1);
    struct Caso {
        const char* nome;
        LinhaDada parede;
        bool primeiroBloco;
        double porSegundo;
    };
    const Caso casos[] = {
        {"vertical", PAREDE_DIR, false, 0.04},
        {"negativa de 30 graus", NEGATIVA_DIR, false, -0.205},
        {"vertical no primeiro bloco", PAREDE_DIR, true, 0.0},
        {"negativa no primeiro bloco", NEGATIVA_DIR, true, 0.0},
    };
    for (const Caso& c : casos) {
        AlpinistaTeste t(c.primeiroBloco ? &f : nullptr, c.primeiroBloco ? BLOCO_I_1 : BLOCO_NULO, 250, 150,
                         ESTADO_PAREDE);
        t.poeLinhas({c.parede});
        t.roda(1, sempre(nada()));
        ASSERT_EQ(t.p().linhaGuia, &t.p().catalogo->linha[0]) << c.nome;
        t.p().stamina = 0.5;
        t.roda(100, sempre(nada()));
        EXPECT_EQ(t.p().estado, ESTADO_PAREDE) << c.nome;
        EXPECT_NEAR(t.p().stamina, 0.5 + c.porSegundo, 1e-9) << c.nome;
    }
}

TEST(ProtagonistaMotor, SemOxigenioNaNegativaElesolta) {
    AlpinistaTeste t({NEGATIVA_DIR}, 250, 150, ESTADO_PAREDE);
    t.roda(1, sempre(nada()));
    const double x = t.p().posx, y = t.p().posy;
    t.p().stamina = 0.001;
    auto tr = t.rodaAte([](const Protagonista& p) { return p.estado != ESTADO_PAREDE; }, 10, sempre(nada()));
    const Protagonista& p = t.p();
    EXPECT_EQ(p.estado, ESTADO_CAINDO);
    EXPECT_DOUBLE_EQ(p.stamina, 0.0);
    // Pushed off the wall: 10 px away from it and 22.1 lower, then the first
    // gravity step of the fall in the same frame.
    EXPECT_DOUBLE_EQ(p.posx, x - 10);
    EXPECT_NEAR(p.posyAnt, y + 22.1, 1e-9);
}

TEST(ProtagonistaMotor, EscalarESoltarAParede) {
    Fase f;
    f.gera(0.5, 0.1, 0.1);
    for (bool primeiroBloco : {false, true}) {
        AlpinistaTeste t(primeiroBloco ? &f : nullptr, primeiroBloco ? BLOCO_I_1 : BLOCO_NULO, 290, 150, ESTADO_PAREDE);
        t.poeLinhas({PAREDE_DIR});
        t.roda(1, sempre(nada()));
        auto tr = t.roda(100, sempre(soCima()));
        EXPECT_EQ(tr.back().estado, ESTADO_PAREDEMOV);
        EXPECT_NEAR(tr.back().posy, 150 - 28.3, 1e-9);
        EXPECT_DOUBLE_EQ(tr.back().posx, 300);
        EXPECT_EQ(t.p().direcaoVert, -1);
        t.roda(50, sempre(soBaixo()));
        EXPECT_NEAR(t.p().posy, 150 - 28.3 / 2, 1e-9);
        EXPECT_EQ(t.p().direcaoVert, 1);
        t.roda(1, sempre(nada()));
        EXPECT_EQ(t.p().estado, ESTADO_PAREDE);
        EXPECT_DOUBLE_EQ(t.p().vely, 0);
        // Facing the wall on his right, pressing left lets go, except in the first block.
        const double y = t.p().posy;
        t.roda(1, sempre(soEsq()));
        if (primeiroBloco) {
            EXPECT_EQ(t.p().estado, ESTADO_PAREDE);
        } else {
            EXPECT_EQ(t.p().estado, ESTADO_CAINDO);
            EXPECT_DOUBLE_EQ(t.p().posx, 290);
            EXPECT_NEAR(t.p().posyAnt, y + 22.1, 1e-9);
        }
    }
}

TEST(ProtagonistaMotor, AgacharELevantar) {
    AlpinistaTeste t({PISO_LONGO}, 200, 200, ESTADO_PISO);
    t.roda(1, sempre(nada()));
    t.p().stamina = 0.3;
    auto tr = t.roda(100, sempre(soBaixo()));
    EXPECT_EQ(tr.front().estado, ESTADO_AGACHADO);
    EXPECT_EQ(tr.back().estado, ESTADO_AGACHADO);
    // 0.52 a second from the second frame (the first one crouched).
    EXPECT_NEAR(tr.back().stamina, 0.3 + 0.52 * 0.99, 1e-9);
    tr = t.rodaAte([](const Protagonista& p) { return p.estado == ESTADO_PISO; }, 100, sempre(nada()));
    ASSERT_NE(primeiroEm(tr, ESTADO_AGACHADOLEVANTA), nullptr);
    EXPECT_EQ(tr.back().estado, ESTADO_PISO);
}

TEST(ProtagonistaMotor, TomboSoLevantaComOxigenioEUmaTeclaQueNaoSejaBaixo) {
    AlpinistaTeste t({PISO_LONGO}, 200, 200, ESTADO_TOMBO);
    t.roda(100, sempre(soBaixo()));  // the landing animation has long ended
    EXPECT_EQ(t.p().estado, ESTADO_TOMBO);
    t.p().stamina = 0.09;
    // 0.01 more takes half a second at 0.02 a second.
    auto tr = t.rodaAte([](const Protagonista& p) { return p.estado != ESTADO_TOMBO; }, 100, sempre(soCima()));
    EXPECT_EQ(tr.back().estado, ESTADO_LEVANTANDO);
    EXPECT_NEAR(tr.size() * 0.01, 0.5, 0.011);
    tr = t.rodaAte([](const Protagonista& p) { return p.estado == ESTADO_PISO; }, 100, sempre(nada()));
    EXPECT_EQ(tr.back().estado, ESTADO_PISO);
}

TEST(ProtagonistaMotor, TomboDeUmMortoViraMorteComSangue) {
    AlpinistaTeste t({PISO_LONGO}, 200, 200, ESTADO_TOMBO);
    t.roda(1, sempre(nada()));
    t.p().morreu = true;
    t.p().stamina = 0;
    auto tr = t.rodaAte([](const Protagonista& p) { return p.estado == ESTADO_MORTE; }, 200, sempre(soCima()));
    ASSERT_EQ(tr.back().estado, ESTADO_MORTE);
    EXPECT_TRUE(t.p().mostra_Db);
    EXPECT_DOUBLE_EQ(t.p().pos_Db[0], 200);
    t.roda(200, sempre(soCima()));
    EXPECT_EQ(t.p().estado, ESTADO_MORTE);
    EXPECT_DOUBLE_EQ(t.p().stamina, 0);
}

TEST(ProtagonistaMotor, PenduradoNaBorda) {
    Fase f;
    f.gera(0.5, 0.1, 0.1);
    struct Caso {
        bool bloco2;
        Entrada entrada;
        char fim;
    };
    const Caso casos[] = {
        {false, nada(), ESTADO_CAINDO},
        {true, nada(), ESTADO_BORDA},
        {false, soCima(), ESTADO_BORDALEVANTANDO},
    };
    for (const Caso& c : casos) {
        AlpinistaTeste t(c.bloco2 ? &f : nullptr, c.bloco2 ? BLOCO_I_2 : BLOCO_NULO, 200, 150, ESTADO_QUEDABORDA);
        t.poeLinhas({TRAVE});
        Protagonista& p = t.p();
        p.linhaGuia = &p.catalogo->linha[0];
        p.posyPreQuedaBorda = 150;
        // He slides 26.4 px and catches the edge.
        auto tr = t.rodaAte([](const Protagonista& q) { return q.estado == ESTADO_BORDA; }, 100, sempre(nada()));
        ASSERT_EQ(p.estado, ESTADO_BORDA);
        EXPECT_DOUBLE_EQ(p.posy, 150);
        EXPECT_EQ(t.contaSom(SOM_PIOLET_HIT), 1);
        EXPECT_DOUBLE_EQ(p.stamina, 0.11);
        const unsigned int pegou = t.agora();
        tr = t.rodaAte([](const Protagonista& q) { return q.estado != ESTADO_BORDA; }, 300, sempre(c.entrada));
        EXPECT_EQ(p.estado, c.fim);
        if (c.fim == ESTADO_CAINDO) {
            // 0.11 lasts 1.375 s at 0.08 a second; he drops 47 px.
            EXPECT_NEAR((t.agora() - pegou) / 1000.0, 1.375, 0.011);
            EXPECT_NEAR(p.posyAnt, 150 + 47, 1e-9);
        } else if (c.fim == ESTADO_BORDA) {
            EXPECT_DOUBLE_EQ(p.stamina, 0);
        } else {
            // Up pulls him onto the beam once he has hung there 650 ms.
            EXPECT_GT(t.agora() - pegou, 650u);
            EXPECT_LT(t.agora() - pegou, 700u);
            t.rodaAte([](const Protagonista& q) { return q.estado != ESTADO_BORDALEVANTANDO; }, 300, sempre(nada()));
            EXPECT_EQ(p.estado, ESTADO_EQUILIBRIO);
            // Balanced from the middle, with one frame of the beam's noise on it.
            EXPECT_LT(std::fabs(p.equilibrio_posx), 0.05);
        }
    }
}

TEST(ProtagonistaMotor, TraveCurvaCresceAndandoERuidoCaiComOxigenio) {
    AlpinistaTeste t({TRAVE}, 60, 150, ESTADO_EQUILIBRIO);
    t.roda(2, sempre(nada()));
    ASSERT_EQ(t.p().linhaGuia, &t.p().catalogo->linha[0]);
    EXPECT_NEAR(t.p().equilibrio_ruido_aleatorio, 0.6, 1e-12);
    // Walking raises k from 0.15 to 4.3 in about 2.77 s.
    t.roda(270, equilibrista(t, soDir()));
    EXPECT_EQ(t.p().estado, ESTADO_EQUILIBRIOMOV);
    EXPECT_LT(t.p().equilibrio_fator, 4.3);
    EXPECT_GT(t.p().equilibrio_fator, 4.2);
    t.roda(10, equilibrista(t, soDir()));
    EXPECT_DOUBLE_EQ(t.p().equilibrio_fator, 4.3);
    EXPECT_NEAR(t.p().posx, 60 + 22.6 * 2.8, 1e-6);
    // Standing, k falls back to 0.15 in a tenth of a second; less oxygen, more noise.
    t.p().stamina = 0.5;
    t.roda(1, equilibrista(t, nada()));
    EXPECT_NEAR(t.p().equilibrio_fator, 4.3 - 0.4, 1e-9);
    EXPECT_NEAR(t.p().equilibrio_ruido_aleatorio, 1.205, 1e-12);
    t.roda(10, equilibrista(t, nada()));
    EXPECT_DOUBLE_EQ(t.p().equilibrio_fator, 0.15);
}

TEST(ProtagonistaMotor, SemEquilibrioEscorregaDaTrave) {
    AlpinistaTeste t({TRAVE}, 200, 150, ESTADO_EQUILIBRIO);
    auto tr = t.rodaAte([](const Protagonista& p) { return p.estado != ESTADO_EQUILIBRIO; }, 6000, sempre(nada()));
    ASSERT_EQ(t.p().estado, ESTADO_QUEDABORDA);
    EXPECT_GT(std::fabs(t.p().equilibrio_posx), 1.0);
    // Then he hangs from the edge of it.
    t.rodaAte([](const Protagonista& p) { return p.estado != ESTADO_QUEDABORDA; }, 100, sempre(nada()));
    EXPECT_EQ(t.p().estado, ESTADO_BORDA);
    EXPECT_DOUBLE_EQ(t.p().posy, 150);
}

TEST(ProtagonistaMotor, AlemDaPontaDaTraveGuardaAAltura) {
    AlpinistaTeste t({{LC_TIPO_EQUILIBRIO, {{100, 150}, {200, 160}}}}, 150, 155, ESTADO_EQUILIBRIO);
    auto tr = t.rodaAte([](const Protagonista& p) { return p.posx > 230; }, 500, equilibrista(t, soDir()));
    EXPECT_EQ(t.p().estado, ESTADO_EQUILIBRIOMOV);
    double ultimaNaTrave = 0;
    for (const QuadroTraco& q : tr)
        if (q.posx < 200) ultimaNaTrave = q.posy;
    EXPECT_GT(ultimaNaTrave, 159.9);
    EXPECT_DOUBLE_EQ(t.p().posy, ultimaNaTrave);
}

TEST(ProtagonistaMotor, LinhaDaMorteDeixaCair47PixelsEMata) {
    AlpinistaTeste t({{LC_TIPO_MORTE, {{0, 250}, {400, 250}}}}, 200, 100, ESTADO_CAINDO);
    auto tr = t.rodaAte([](const Protagonista& p) { return p.estado == ESTADO_MORTE; }, 500, sempre(nada()));
    ASSERT_NE(primeiroEm(tr, ESTADO_ABISMO), nullptr);
    ASSERT_EQ(t.p().estado, ESTADO_MORTE);
    const QuadroTraco& antes = tr[tr.size() - 2];
    EXPECT_EQ(antes.estado, ESTADO_ABISMO);
    EXPECT_LE(antes.posy, 250 + 47);
    EXPECT_GT(t.p().posy, 250 + 47);
    EXPECT_TRUE(t.p().morreu);
    EXPECT_FALSE(t.p().emEspinhos);
    EXPECT_TRUE(t.p().mostra_Db);
    EXPECT_DOUBLE_EQ(t.p().stamina, 0);
    EXPECT_EQ(t.p().proximoBloco, PROXIMO_NENHUM);
}
