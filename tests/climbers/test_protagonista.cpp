// Olek's record and controls: construction, the small operations, the inputs.
#include <gtest/gtest.h>

#include <cmath>

#include "apoio/alpinista.h"
#include "apoio/comum.h"
#include "climbers/protagonista.h"

namespace {

const LinhaDada PISO_LONGO{LC_TIPO_PISO, {{0, 200}, {400, 200}}};

Entrada ambos() {
    Entrada e;
    e.dir = e.esq = true;
    return e;
}

Entrada esqComG() {
    Entrada e;
    e.esq = true;
    e.g = true;
    return e;
}

}  // namespace

TEST(ProtagonistaRegistro, ConstrucaoComoATelaDeJogoFaz) {
    Fase f;
    f.gera(0.5, 0.1, 0.1);
    AlpinistaTeste t(&f, BLOCO_I_2, 120, 150, ESTADO_PAREDE);
    Protagonista& p = t.p();
    EXPECT_EQ(p.estado, ESTADO_PAREDE);
    EXPECT_DOUBLE_EQ(p.posx, 120);
    EXPECT_DOUBLE_EQ(p.posy, 150);
    EXPECT_DOUBLE_EQ(p.posyAnt, 150);
    EXPECT_DOUBLE_EQ(p.stamina_posx, 120);
    EXPECT_DOUBLE_EQ(p.stamina_posy, 150 - 47);
    EXPECT_EQ(p.bloco_x, f.encontra(BLOCO_I_2, true));
    EXPECT_EQ(p.bloco_y, f.encontra(BLOCO_I_2, false));
    EXPECT_EQ(p.blocoAtual(), BLOCO_I_2);
    EXPECT_EQ(p.linhaGuia, nullptr);
    ASSERT_NE(p.catalogo, nullptr);
    // His catalogue holds what the block builder loads for that block.
    Catalogo esperado;
    esperado.carregaBloco(BLOCO_I_2, &f, true);
    EXPECT_EQ(p.catalogo->depoisUltima, esperado.depoisUltima);
    EXPECT_GT(p.catalogo->depoisUltima, 0);
    EXPECT_EQ(p.sprites, static_cast<DATAFILE*>(_G_dados[DADOS_OLEK].dat));
    EXPECT_DOUBLE_EQ(p.stamina, 1.0);
    EXPECT_EQ(p.direcao, 1);
    EXPECT_EQ(p.direcaoVert, -1);
    EXPECT_EQ(p.itemAtual, 1);
    EXPECT_EQ(p.evolucaoItem, 1);
    EXPECT_DOUBLE_EQ(p.equilibrio_fator, 0.15);
    EXPECT_DOUBLE_EQ(p.stamina_angulo, M_PI);
    EXPECT_DOUBLE_EQ(p.stamina_raio, 46.0);
    EXPECT_DOUBLE_EQ(p.altura_stamina_centro, 36.4);
    EXPECT_DOUBLE_EQ(p.pos_Db[0], -40.0);
    EXPECT_EQ(p.equilibrio_marcador_posx, -40);
    EXPECT_EQ(p.proximoBloco, PROXIMO_NENHUM);
    EXPECT_EQ(p.coadju, nullptr);
}

TEST(ProtagonistaRegistro, SemArgumentosNaoTemCatalogoEOsCamposSemValorComecamEmZero) {
    carregaRecursosTeste();
    Protagonista p;
    EXPECT_EQ(p.catalogo, nullptr);
    EXPECT_EQ(p.estado, ESTADO_DESATIVADO);
    EXPECT_DOUBLE_EQ(p.posx, 0);
    EXPECT_DOUBLE_EQ(p.posy, 0);
    EXPECT_DOUBLE_EQ(p.posyAnt, 0);
    EXPECT_DOUBLE_EQ(p.velx, 0);
    EXPECT_DOUBLE_EQ(p.vely, 0);
    EXPECT_DOUBLE_EQ(p.equilibrio_fator, 0);
    EXPECT_DOUBLE_EQ(p.equilibrio_posx, 0);
    EXPECT_DOUBLE_EQ(p.equilibrio_posy, 0);
    EXPECT_DOUBLE_EQ(p.equilibrio_ruido_aleatorio, 0);
    EXPECT_EQ(p.blocoAtual(), 0);
    // Nothing to meet and nowhere to go: the motor and the collision test
    // leave him be, and no box is shown.
    limpaMensagens();
    RLG_dt = 0.01;
    p.estado = ESTADO_PISO;
    p.posx = 100;
    p.posy = 100;
    p.testaColisoes();
    p.atualizaMotor();
    EXPECT_TRUE(mensagens().empty());
    EXPECT_FALSE(p.mudaBloco());
}

TEST(ProtagonistaRegistro, BlocoAtualSemMapaOuForaDaGrade) {
    AlpinistaTeste t(nullptr, BLOCO_NULO, 100, 100, ESTADO_PISO);
    EXPECT_EQ(t.p().blocoAtual(), 0);
    Fase naoGerada;
    t.p().fase = &naoGerada;
    EXPECT_EQ(t.p().blocoAtual(), 0);
    Fase f;
    f.gera(0.5, 0.9, 0.1);
    t.p().fase = &f;
    t.p().bloco_x = -1;
    EXPECT_EQ(t.p().blocoAtual(), BLOCO_NULO);
    t.p().bloco_x = f.dimHori();
    EXPECT_EQ(t.p().blocoAtual(), BLOCO_NULO);
    t.p().fase = nullptr;
}

TEST(ProtagonistaRegistro, TrocarAnimacaoSoTrocaOEstado) {
    AlpinistaTeste t({PISO_LONGO}, 100, 200, ESTADO_TOMBO);
    Protagonista& p = t.p();
    p.fimDaAnimacao = true;
    p.frameAtual = 4;
    p.cronometroAnim = 1234;
    p.trocarAnimacao(ESTADO_PISO);
    EXPECT_EQ(p.estado, ESTADO_PISO);
    EXPECT_FALSE(p.fimDaAnimacao);
    EXPECT_EQ(p.frameAtual, 4);
    EXPECT_EQ(p.cronometroAnim, 1234u);
}

TEST(ProtagonistaRegistro, ConectaNaLinha) {
    AlpinistaTeste t({{LC_TIPO_PISO, {{0, 200}, {100, 220}}},
                      {LC_TIPO_PAREDE_DIR, {{300, 50}, {300, 150}}},
                      {LC_TIPO_EQUILIBRIO, {{150, 180}, {250, 180}}}},
                     50, 190, ESTADO_PISO);
    Protagonista& p = t.p();
    LinhaCen* piso = &p.catalogo->linha[0];
    LinhaCen* parede = &p.catalogo->linha[1];
    LinhaCen* trave = &p.catalogo->linha[2];

    p.conectaNaLinha(nullptr);
    EXPECT_EQ(p.linhaGuia, nullptr);

    p.conectaNaLinha(piso);
    EXPECT_EQ(p.linhaGuia, piso);
    EXPECT_DOUBLE_EQ(p.posy, 210);

    // A line beside his feet but not under them leaves his height alone.
    p.posx = 140;
    p.posy = 177;
    p.conectaNaLinha(piso);
    EXPECT_DOUBLE_EQ(p.posy, 177);
    p.conectaNaLinha(trave);
    EXPECT_DOUBLE_EQ(p.posy, 177);

    // Feet below a wall's lowest point are lifted to 37.3 above it.
    p.posx = 290;
    p.posy = 170;
    p.conectaNaLinha(parede);
    EXPECT_EQ(p.linhaGuia, parede);
    EXPECT_DOUBLE_EQ(p.posy, 150 - 37.3);
    EXPECT_DOUBLE_EQ(p.posx, 300);

    // Feet above the wall's top: the wall has no x there and his stays.
    p.posx = 290;
    p.posy = 45;
    p.conectaNaLinha(parede);
    EXPECT_DOUBLE_EQ(p.posx, 290);
    EXPECT_DOUBLE_EQ(p.posy, 45);
}

TEST(ProtagonistaRegistro, ConferePortais) {
    struct Caso {
        char estado;
        double x, y;
        char esperado;
    };
    const Caso casos[] = {
        {ESTADO_PISO, 200, -0.5, PROXIMO_CIMA},      {ESTADO_PISO, 500, -0.5, PROXIMO_CIMA},
        {ESTADO_PISO, 200, 310, PROXIMO_BAIXO},      {ESTADO_PAREDE, 200, 310, PROXIMO_BAIXO},
        {ESTADO_CAINDO, 200, 310, PROXIMO_NENHUM},   {ESTADO_CAINDO, 200, 330.5, PROXIMO_BAIXO},
        {ESTADO_PISO, 400.5, 200, PROXIMO_DIR},      {ESTADO_PISO, -0.5, 200, PROXIMO_ESQ},
        {ESTADO_PISO, 400, 300, PROXIMO_NENHUM},     {ESTADO_ABISMO, 200, 400, PROXIMO_NENHUM},
        {ESTADO_ABISMO, -10, -10, PROXIMO_NENHUM},
    };
    AlpinistaTeste t({PISO_LONGO}, 100, 200, ESTADO_PISO);
    Protagonista& p = t.p();
    for (const Caso& c : casos) {
        p.estado = c.estado;
        p.posx = c.x;
        p.posy = c.y;
        p.proximoBloco = PROXIMO_NENHUM;
        p.linhaGuia = &p.catalogo->linha[0];
        const bool mudou = p.conferePortais();
        EXPECT_EQ(p.proximoBloco, c.esperado) << int(c.estado) << " " << c.x << "," << c.y;
        EXPECT_EQ(mudou, c.esperado != PROXIMO_NENHUM);
        EXPECT_EQ(p.linhaGuia == nullptr, mudou);
    }
}

TEST(ProtagonistaControles, AndaParaOLadoSegurado) {
    AlpinistaTeste t({PISO_LONGO}, 200, 200, ESTADO_PISO);
    // The first frame attaches him to the floor; he walks from the second.
    auto tr = t.roda(101, sempre(soDir()));
    EXPECT_EQ(tr.back().estado, ESTADO_PISOMOV);
    EXPECT_NEAR(tr.back().posx, 200 + 34.3, 1e-6);
    EXPECT_DOUBLE_EQ(tr.back().posy, 200);
    EXPECT_EQ(tr.back().direcao, 1);
    tr = t.roda(50, sempre(soEsq()));
    EXPECT_NEAR(tr.back().posx, 200 + 34.3 / 2, 1e-6);
    EXPECT_EQ(tr.back().direcao, -1);
    tr = t.roda(1, sempre(nada()));
    EXPECT_EQ(tr.back().estado, ESTADO_PISO);
    EXPECT_DOUBLE_EQ(t.p().velx, 0);
}

TEST(ProtagonistaControles, PeloJoystickSoQuandoHaJoystick) {
    AlpinistaTeste t({PISO_LONGO}, 200, 200, ESTADO_PISO);
    Entrada e = soDir();
    e.peloJoystick = true;
    auto tr = t.roda(51, sempre(e));
    EXPECT_NEAR(tr.back().posx, 200 + 34.3 / 2, 1e-6);
    // The same stick without a joystick found does nothing.
    const double x = t.p().posx;
    joy[0].stick[0].axis[0].pos = 100;
    _G_temJoystick = false;
    t.p().atualizaMotor();
    EXPECT_DOUBLE_EQ(t.p().posx, x);
    joy[0].stick[0].axis[0].pos = 0;
}

TEST(ProtagonistaControles, OsDoisLadosJuntosNaoAndamNemCorrem) {
    AlpinistaTeste t({PISO_LONGO}, 200, 200, ESTADO_PISO);
    // Both pressed, released, and pressed again within the double tap's time.
    auto tr = t.roda(60, emPassos({{5, ambos()}, {5, nada()}, {5, ambos()}, {5, nada()}, {40, ambos()}}));
    for (const QuadroTraco& q : tr) {
        EXPECT_EQ(q.estado, ESTADO_PISO) << q.quadro;
        EXPECT_DOUBLE_EQ(q.posx, 200);
    }
}

TEST(ProtagonistaControles, ToqueDuploParaCorrer) {
    struct Caso {
        int segundoToqueMs;  // after the first press
        bool corre;
    };
    for (const Caso c : {Caso{100, true}, Caso{250, true}, Caso{280, true}, Caso{300, false}, Caso{400, false}}) {
        AlpinistaTeste t({PISO_LONGO}, 300, 200, ESTADO_PISO);
        t.roda(1, sempre(nada()));  // on the floor
        // Left pressed for 50 ms, released, pressed again c.segundoToqueMs after the first press.
        const int solto = c.segundoToqueMs / 10 - 5;
        auto tr = t.roda(5 + solto + 3, emPassos({{5, soEsq()}, {solto, nada()}, {3, soEsq()}}));
        EXPECT_EQ(tr.back().estado == ESTADO_CORRENDO, c.corre) << c.segundoToqueMs;
        if (c.corre) {
            // Running: 72.3 px/s.
            const double x = t.p().posx;
            t.roda(100, sempre(soEsq()));
            EXPECT_NEAR(x - t.p().posx, 72.3, 1e-6);
            EXPECT_EQ(t.p().estado, ESTADO_CORRENDO);
        }
    }
}

TEST(ProtagonistaControles, ToqueVencidoComecaOutroToqueDuplo) {
    AlpinistaTeste t({PISO_LONGO}, 300, 200, ESTADO_PISO);
    t.roda(1, sempre(nada()));
    // The press at 300 ms comes too late; released and pressed again 200 ms later, it runs.
    auto tr = t.roda(60, emPassos({{5, soEsq()}, {25, nada()}, {5, soEsq()}, {15, nada()}, {10, soEsq()}}));
    EXPECT_EQ(tr[34].estado, ESTADO_PISOMOV);
    EXPECT_EQ(tr.back().estado, ESTADO_CORRENDO);
}

TEST(ProtagonistaControles, SomEscondidoUmaVezPorBloco) {
    Fase f;
    f.gera(0.1, 0.1, 0.1);
    AlpinistaTeste t(&f, BLOCO_F1_1, 20, 200, ESTADO_PISO);
    t.poeLinhas({PISO_LONGO});
    // He walks out over the left edge; the change is made at the next frame's start.
    t.rodaAte([](const Protagonista& p) { return p.proximoBloco != PROXIMO_NENHUM; }, 100, sempre(esqComG()));
    EXPECT_EQ(t.contaSom(SOM_EASTEREGG), 1);
    t.roda(10, sempre(esqComG()));
    ASSERT_NE(t.traco().back().bloco, BLOCO_F1_1);
    EXPECT_EQ(t.contaSom(SOM_EASTEREGG), 2);
}

TEST(ProtagonistaRegistro, NaLargadaAgarraAParedeDoPrimeiroBloco) {
    // As the game screen builds him: (5, 180) on a wall, in block 1.
    Fase f;
    f.gera(0.5, 0.1, 0.1);
    AlpinistaTeste t(&f, BLOCO_I_1, 5, 180, ESTADO_PAREDE);
    t.roda(1, sempre(nada()));
    Protagonista& p = t.p();
    ASSERT_NE(p.linhaGuia, nullptr);
    EXPECT_EQ(p.linhaGuia->tipo, LC_TIPO_PAREDE_DIR);
    EXPECT_DOUBLE_EQ(p.posx, p.linhaGuia->interpolaParede(180));
    EXPECT_EQ(p.frameAtual, 4);
    // Climbing in block 1 costs no oxygen and the wall cannot be let go.
    p.stamina = 0.5;
    t.roda(100, sempre(soCima()));
    EXPECT_DOUBLE_EQ(p.stamina, 0.5);
    t.roda(20, sempre(soEsq()));
    EXPECT_EQ(p.estado, ESTADO_PAREDE);
}
