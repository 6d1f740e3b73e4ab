// Olek against the terrain: wall stops, floor ends, beams, landings, spikes
// and death lines, walls reached and left, the axe's grabs, block stops.
#include <gtest/gtest.h>

#include <cmath>

#include "apoio/alpinista.h"
#include "apoio/comum.h"
#include "climbers/coadjuvante.h"
#include "climbers/protagonista.h"

namespace {

// A level floor at y 200 spanning x 0 to 400. Several tests pair it with a wall, and it also
// serves as the block-sized floor in the screen-edge test.
const LinhaDada PISO_LONGO{LC_TIPO_PISO, {{0, 200}, {400, 200}}};

// True as soon as the state is anything but the given one. The climb-over test uses it to wait
// until ESTADO_FIMESCALA has been left.
bool mudouDe(const Protagonista& p, char estado) { return p.estado != estado; }

}  // namespace

// Each case walks toward a wall from x 200 and expects him to stop 10 px short of it. For the
// leaning wall from (300,100) to (320,200), the wall's x at y 153 is 300 + 20 × 53 / 100 = 310.6.
// Ten px short of that gives 300.6.
TEST(ProtagonistaColisao, ParaA10PixelsDaParedeMedidosNaCabeca) {
    struct Caso {
        const char* nome;
        LinhaDada parede;
        bool correndo;
        double xParado;
    };
    const Caso casos[] = {
        {"a direita, andando", {LC_TIPO_PAREDE_DIR, {{300, 50}, {300, 200}}}, false, 290},
        {"a direita, correndo", {LC_TIPO_PAREDE_DIR, {{300, 50}, {300, 200}}}, true, 290},
        {"a esquerda, andando", {LC_TIPO_PAREDE_ESQ, {{100, 50}, {100, 200}}}, false, 110},
        {"a esquerda, correndo", {LC_TIPO_PAREDE_ESQ, {{100, 50}, {100, 200}}}, true, 110},
        // Leaning over him: 47 px above his feet the wall is at x 310.6.
        {"negativa a direita", {LC_TIPO_PAREDE_DIR, {{300, 100}, {320, 200}}}, false, 300.6},
    };
    for (const Caso& c : casos) {
        const bool direita = c.parede.tipo == LC_TIPO_PAREDE_DIR;
        // He starts on PISO_LONGO at x 200, which is 100 px from the right wall and 100 px from
        // the left one.
        AlpinistaTeste t({PISO_LONGO, c.parede}, 200, 200, ESTADO_PISO);
        // One frame with no input runs a collision pass before any movement is asked for.
        t.roda(1, sempre(nada()));
        const Entrada ir = direita ? soDir() : soEsq();
        if (c.correndo) t.roda(8, emPassos({{3, ir}, {3, nada()}, {2, ir}}));
        // 400 frames of holding toward the wall. That covers the 100 px approach and then keeps
        // him pushing, so the stop must hold under continued input.
        auto tr = t.roda(400, sempre(ir));
        if (c.correndo) {
            EXPECT_NE(primeiroEm(tr, ESTADO_CORRENDO), nullptr) << c.nome;
        }
        EXPECT_EQ(tr.back().estado, ESTADO_PISO) << c.nome;
        // The stop is exact to 1e-9, not merely close.
        EXPECT_NEAR(tr.back().posx, c.xParado, 1e-9) << c.nome;
        EXPECT_DOUBLE_EQ(tr.back().posy, 200) << c.nome;
    }
}

TEST(ProtagonistaColisao, OPisoQueAcabaCarregaAte3PixelsAlem) {
    struct Caso {
        double alemDaPonta;
        char esperado;
    };
    // Offsets of 0, 3 and 3.9 px past the floor's end keep him standing; 4 and 6 px drop him. The
    // carry therefore ends somewhere between 3.9 and 4 px.
    for (const Caso c : {Caso{0, ESTADO_PISO}, Caso{3, ESTADO_PISO}, Caso{3.9, ESTADO_PISO}, Caso{4, ESTADO_CAINDO},
                         Caso{6, ESTADO_CAINDO}}) {
        // The floor runs from x 0 to 100, and he starts at 100 plus the offset.
        AlpinistaTeste t({{LC_TIPO_PISO, {{0, 200}, {100, 200}}}}, 100 + c.alemDaPonta, 200, ESTADO_PISO);
        // The guide is set by hand so the frame tests keeping a floor he already stands on, not
        // finding one.
        t.p().linhaGuia = &t.p().catalogo->linha[0];
        t.roda(1, sempre(nada()));
        EXPECT_EQ(t.p().estado, c.esperado) << c.alemDaPonta;
    }
}

// The floor ends at x 160 and he stands at 161. Beam a (y 200) starts 3 px back from him, beam b
// (y 205) 2 px back, and the far beam sits at y 215.
TEST(ProtagonistaColisao, DoPisoParaATraveAte10PixelsDaPonta) {
    const LinhaDada piso{LC_TIPO_PISO, {{0, 200}, {160, 200}}};
    const LinhaDada a{LC_TIPO_EQUILIBRIO, {{158, 200}, {300, 200}}};
    const LinhaDada b{LC_TIPO_EQUILIBRIO, {{159, 205}, {300, 205}}};
    const LinhaDada longe{LC_TIPO_EQUILIBRIO, {{150, 215}, {300, 215}}};
    auto naTrave = [](const Protagonista& p) {
        return p.estado == ESTADO_EQUILIBRIO || p.estado == ESTADO_EQUILIBRIOMOV;
    };
    {
        // Both within reach: the first in the catalogue wins.
        AlpinistaTeste t({piso, b, a}, 161, 200, ESTADO_PISO);
        t.p().linhaGuia = &t.p().catalogo->linha[0];
        t.roda(1, sempre(nada()));
        EXPECT_TRUE(naTrave(t.p()));
        // With the catalogue {piso, b, a}, entry 1 is b, so he ends at b's height of 205 even
        // though a is level with his feet.
        EXPECT_EQ(t.p().linhaGuia, &t.p().catalogo->linha[1]);
        EXPECT_DOUBLE_EQ(t.p().posy, 205);
        // Taking the beam leaves his balance offset within 0.05 of zero.
        EXPECT_LT(std::fabs(t.p().equilibrio_posx), 0.05);
    }
    {
        AlpinistaTeste t({piso, a, b}, 161, 200, ESTADO_PISO);
        t.p().linhaGuia = &t.p().catalogo->linha[0];
        t.roda(1, sempre(nada()));
        EXPECT_TRUE(naTrave(t.p()));
        // Swapping the beams' order swaps the winner: entry 1 is now a.
        EXPECT_EQ(t.p().linhaGuia, &t.p().catalogo->linha[1]);
    }
    {
        // 15 px below his feet: out of reach; he stays on the floor.
        AlpinistaTeste t({piso, longe}, 161, 200, ESTADO_PISO);
        t.p().linhaGuia = &t.p().catalogo->linha[0];
        t.roda(1, sempre(nada()));
        EXPECT_EQ(t.p().estado, ESTADO_PISO);
        // He keeps the floor as his guide even 1 px past its end, which agrees with the carry past
        // a floor's end.
        EXPECT_EQ(t.p().linhaGuia, &t.p().catalogo->linha[0]);
    }
    {
        // From past a beam's end onto a floor, at its first point and within 10 px of it.
        AlpinistaTeste t({{LC_TIPO_EQUILIBRIO, {{0, 200}, {100, 200}}}, {LC_TIPO_PISO, {{105, 200}, {300, 200}}}}, 103,
                         200, ESTADO_EQUILIBRIO);
        t.p().linhaGuia = &t.p().catalogo->linha[0];
        // He starts 3 px past the beam's end, 2 px short of the floor's first point. He walks
        // right for up to 50 frames until his guide is a floor.
        auto tr = t.rodaAte([](const Protagonista& p) { return p.linhaGuia && p.linhaGuia->tipo == LC_TIPO_PISO; }, 50,
                            sempre(soDir()));
        EXPECT_EQ(t.p().linhaGuia, &t.p().catalogo->linha[1]);
        EXPECT_GE(t.p().posx, 105);
        EXPECT_TRUE(t.p().estado == ESTADO_PISO || t.p().estado == ESTADO_PISOMOV);
    }
}

TEST(ProtagonistaColisao, PousoConformeAVelocidadeEOOxigenio) {
    struct Caso {
        const char* nome;
        int tipo;
        double stamina;
        double vely;
        char estado;
        double staminaDepois;
        bool morreu;
        char puffs;
    };
    const Caso casos[] = {
        {"a toda velocidade com oxigenio cheio", LC_TIPO_PISO, 1.0, 370, ESTADO_TOMBO, 0, true, 2},
        {"0.95 com 0.9", LC_TIPO_PISO, 0.9, 351.5, ESTADO_TOMBO, 0, true, 2},
        {"0.6 com 0.6: sem oxigenio mas vivo", LC_TIPO_PISO, 0.6, 222, ESTADO_TOMBO, 0, false, 2},
        {"0.4: pouso macio", LC_TIPO_PISO, 0.5, 148, ESTADO_AGACHADO, 0.1, false, 1},
        {"sem oxigenio, 0.7 mata", LC_TIPO_PISO, 0.0, 259, ESTADO_TOMBO, 0, true, 2},
        {"sem oxigenio, 0.6 nao mata", LC_TIPO_PISO, 0.0, 222, ESTADO_TOMBO, 0, false, 2},
        {"gelo", LC_TIPO_GELO, 1.0, 100, ESTADO_AGACHADO, 1.0 - 100 / 370.0, false, 1},
        {"espinhos devagar", LC_TIPO_ESPINHOS, 1.0, 20, ESTADO_TOMBO, 0, true, 0},
        {"linha da morte a toda velocidade", LC_TIPO_MORTE, 1.0, 370, ESTADO_ABISMO, 1.0, false, 0},
        {"trave", LC_TIPO_EQUILIBRIO, 1.0, 370, ESTADO_QUEDABORDA, 0.055, false, 1},
    };
    for (const Caso& c : casos) {
        // One line of the case's type at y 200, with him falling from 5 px above it at the case's
        // speed and oxygen.
        AlpinistaTeste t({{c.tipo, {{0, 200}, {400, 200}}}}, 200, 195, ESTADO_CAINDO);
        t.p().stamina = c.stamina;
        t.p().vely = c.vely;
        t.roda(1, sempre(nada()));
        const Protagonista& p = t.p();
        EXPECT_EQ(p.estado, c.estado) << c.nome;
        EXPECT_NEAR(p.stamina, c.staminaDepois, 1e-12) << c.nome;
        EXPECT_EQ(p.morreu, c.morreu) << c.nome;
        EXPECT_EQ(p.emEspinhos, c.tipo == LC_TIPO_ESPINHOS) << c.nome;
        // mostra_Shh maps to a puff count: 0 gives none, 2 gives two, and any other nonzero value
        // gives one.
        EXPECT_EQ(p.mostra_Shh == 0 ? 0 : 1 + (p.mostra_Shh == 2), c.puffs == 0 ? 0 : c.puffs) << c.nome;
        if (c.tipo == LC_TIPO_EQUILIBRIO) {
            // Caught at the beam's height, he slides off in the same frame.
            EXPECT_DOUBLE_EQ(p.posyPreQuedaBorda, 200);
            // On a beam his guide is still the beam, and the height he was caught at is kept in
            // posyPreQuedaBorda.
            EXPECT_EQ(p.linhaGuia, &p.catalogo->linha[0]);
        } else if (c.tipo != LC_TIPO_MORTE) {
            // Every other case except the death line leaves him standing on the line, with his
            // vertical speed cleared.
            EXPECT_DOUBLE_EQ(p.posy, 200) << c.nome;
            EXPECT_EQ(p.linhaGuia, &p.catalogo->linha[0]) << c.nome;
            EXPECT_DOUBLE_EQ(p.vely, 0) << c.nome;
        }
        // The bone sound plays only for a death on plain floor, so a spike death is silent here.
        // The hard-hit sound plays for every tumble.
        EXPECT_EQ(t.contaSom(SOM_BONE), c.morreu && c.tipo == LC_TIPO_PISO ? 1 : 0) << c.nome;
        EXPECT_EQ(t.contaSom(SOM_HARDHIT), c.estado == ESTADO_TOMBO ? 1 : 0) << c.nome;
    }
}

TEST(ProtagonistaColisao, QuedaDeUmaAlturaComOxigenioCheio) {
    struct Caso {
        double altura;
        char pouso;
        bool morre;
    };
    // 332.8 px/s^2 reaches the top speed of 370 px/s after about 206 px.
    for (const Caso c : {Caso{40, ESTADO_AGACHADO, false}, Caso{100, ESTADO_TOMBO, false},
                         Caso{150, ESTADO_TOMBO, false}, Caso{260, ESTADO_TOMBO, true}}) {
        // In a continuous fall, 40 px gives about 163 px/s (0.44 of top speed) and 100 px about
        // 258 (0.70). 150 px gives about 316 (0.85). 260 px is past the 206 px needed, so he lands
        // at the full 370, the speed that kills with full oxygen in the landing table.
        AlpinistaTeste t({{LC_TIPO_PISO, {{0, 290}, {400, 290}}}}, 200, 290 - c.altura, ESTADO_CAINDO);
        auto tr = t.rodaAte([](const Protagonista& p) { return p.estado != ESTADO_CAINDO; }, 300, sempre(nada()));
        EXPECT_EQ(t.p().estado, c.pouso) << c.altura;
        EXPECT_EQ(t.p().morreu, c.morre) << c.altura;
        if (c.morre) {
            // The landing marks him dead, but ESTADO_MORTE comes later. The test holds up and
            // waits up to 300 frames for it.
            t.rodaAte([](const Protagonista& p) { return p.estado == ESTADO_MORTE; }, 300, sempre(soCima()));
            EXPECT_EQ(t.p().estado, ESTADO_MORTE);
        }
    }
}

TEST(ProtagonistaColisao, NoPrimeiroBlocoNaoDesceAte68PixelsDoCompanheiro) {
    Fase f;
    f.gera(0.5, 0.1, 0.1);
    for (bool ativo : {true, false}) {
        // A generated stage placed on block BLOCO_I_1, with its lines then replaced by a single
        // right wall.
        AlpinistaTeste t(&f, BLOCO_I_1, 290, 120, ESTADO_PAREDE);
        t.poeLinhas({{LC_TIPO_PAREDE_DIR, {{300, 20}, {300, 300}}}});
        Coadjuvante gaspor;
        // The companion stands at the wall 278 px down. Only the active case must stop the
        // descent.
        gaspor.estado = ativo ? ESTADO_PAREDE : ESTADO_DESATIVADO;
        gaspor.posx = 300;
        gaspor.posy = 278;
        t.p().coadju = &gaspor;
        // 400 frames of holding down, enough to reach the stop or pass it.
        t.roda(400, sempre(soBaixo()));
        if (ativo) {
            EXPECT_EQ(t.p().estado, ESTADO_PAREDE);
            // The stop is 68.3 px above the companion: 278 − 68.3 = 209.7.
            EXPECT_NEAR(t.p().posy, 278 - 68.3, 1e-9);
        } else {
            // Without an active companion he passes more than 20 px below that stop.
            EXPECT_GT(t.p().posy, 278 - 68.3 + 20);
        }
        // The pointer is cleared before gaspor, a loop-local, goes out of scope.
        t.p().coadju = nullptr;
    }
}

TEST(ProtagonistaColisao, DesceDaParedeParaOPisoAoPe) {
    struct Caso {
        const char* nome;
        int tipoPiso;
        double pontaPiso;  // x of the floor's end by the wall (the wall's foot is at x 300)
        bool desce;
    };
    // A floor end 19 px past the wall's foot is reached, and 20 px is not. Ice reaches at least 25
    // px.
    const Caso casos[] = {
        {"piso ao pe da parede", LC_TIPO_PISO, 300, true},
        {"piso 19 px alem", LC_TIPO_PISO, 319, true},
        {"piso 20 px alem", LC_TIPO_PISO, 320, false},
        {"gelo 25 px alem", LC_TIPO_GELO, 325, true},
    };
    for (const Caso& c : casos) {
        AlpinistaTeste t({{LC_TIPO_PAREDE_DIR, {{300, 50}, {300, 250}}}, {c.tipoPiso, {{100, 250}, {c.pontaPiso, 250}}}},
                         290, 150, ESTADO_PAREDE);
        // Down is held until he is on neither wall state, for up to 600 frames.
        auto tr = t.rodaAte([](const Protagonista& p) { return p.estado != ESTADO_PAREDE && p.estado != ESTADO_PAREDEMOV; },
                            600, sempre(soBaixo()));
        if (c.desce) {
            EXPECT_EQ(t.p().estado, ESTADO_PISO) << c.nome;
            // He stands 200/19 ≈ 10.53 px inside the floor's end. For an end at 319 that is about
            // 308.47.
            EXPECT_NEAR(t.p().posx, c.pontaPiso - 200.0 / 19, 1e-9) << c.nome;
            EXPECT_DOUBLE_EQ(t.p().posy, 250) << c.nome;
            EXPECT_GE(t.contaSom(SOM_PASSO), 1) << c.nome;
        } else {
            // He climbs down past it to the wall's end, lets go and lands crouching.
            EXPECT_EQ(t.p().estado, ESTADO_AGACHADO) << c.nome;
        }
    }
}

TEST(ProtagonistaColisao, SobePorCimaDaParedeParaOQueHouverLa) {
    struct Caso {
        int tipo;
        char fim;
    };
    // Floor and both ice types end standing, a beam ends balancing, and spikes leave him falling.
    const Caso casos[] = {
        {LC_TIPO_PISO, ESTADO_PISO},
        {LC_TIPO_GELO, ESTADO_PISO},
        {LC_TIPO_GELO2, ESTADO_PISO},
        {LC_TIPO_EQUILIBRIO, ESTADO_EQUILIBRIO},
        {LC_TIPO_ESPINHOS, ESTADO_CAINDO},
    };
    for (const Caso& c : casos) {
        // The top line starts at the wall's top point (300,100) and runs right to x 400.
        AlpinistaTeste t({{LC_TIPO_PAREDE_DIR, {{300, 100}, {300, 250}}}, {c.tipo, {{300, 100}, {400, 100}}}}, 290,
                         180, ESTADO_PAREDE);
        // Up held all the way: the climb over the top is not undone by climbing.
        auto tr = t.rodaAte([](const Protagonista& p) { return mudouDe(p, ESTADO_FIMESCALA) && p.estado != ESTADO_PAREDE &&
                                                               p.estado != ESTADO_PAREDEMOV; },
                            800, sempre(soCima()));
        ASSERT_NE(primeiroEm(tr, ESTADO_FIMESCALA), nullptr) << c.tipo;
        // When the climb-over starts, his feet are no higher than 13 px above the top (y 87).
        EXPECT_GT(primeiroEm(tr, ESTADO_FIMESCALA)->posy, 100 - 13 + 0.0) << c.tipo;
        EXPECT_EQ(t.p().estado, c.fim) << c.tipo;
        if (c.fim != ESTADO_CAINDO) {
            // Like the step down onto a floor, he stands 200/19 px inside the line's end, here on
            // its far side.
            EXPECT_NEAR(t.p().posx, 300 + 200.0 / 19, 1e-9) << c.tipo;
            EXPECT_DOUBLE_EQ(t.p().posy, 100) << c.tipo;
            EXPECT_EQ(t.p().linhaGuia, &t.p().catalogo->linha[1]) << c.tipo;
        }
    }
}

TEST(ProtagonistaColisao, ObstaculoNoTetoSeguraOsPesAoSubir) {
    AlpinistaTeste t({{LC_TIPO_PAREDE_DIR, {{300, 20}, {300, 250}}}, {LC_TIPO_OBSTETO, {{270, 120}, {320, 120}}}}, 290,
                     200, ESTADO_PAREDE);
    t.roda(400, sempre(soCima()));
    EXPECT_TRUE(t.p().estado == ESTADO_PAREDE || t.p().estado == ESTADO_PAREDEMOV);
    // After 400 frames of climbing he is still on the wall, with his feet held between 0.283 px
    // above the obstacle's line and the line itself.
    EXPECT_GE(t.p().posy, 120 - 28.3 * 0.01);
    EXPECT_LE(t.p().posy, 120);
}

TEST(ProtagonistaColisao, OPioletAgarraAParedeAFrente) {
    // He stands 20 px left of a right wall whose lower point is 10 px below the floor.
    AlpinistaTeste t({PISO_LONGO, {LC_TIPO_PAREDE_DIR, {{300, 50}, {300, 210}}}}, 280, 200, ESTADO_PISO);
    t.roda(1, sempre(nada()));
    // Action is pressed, and the run lasts until he leaves both the floor swing and standing, for
    // up to 200 frames.
    auto tr = t.rodaAte([](const Protagonista& p) { return p.estado != ESTADO_PISOMACHADOACAO && p.estado != ESTADO_PISO; },
                        200, emPassos({{1, soAcao()}}));
    const Protagonista& p = t.p();
    EXPECT_EQ(p.estado, ESTADO_PAREDE);
    EXPECT_EQ(p.linhaGuia, &p.catalogo->linha[1]);
    EXPECT_DOUBLE_EQ(p.posx, 300);
    // Caught by the axe, he hangs on the wall with his feet 37.3 px above its lower point: 210 −
    // 37.3 = 172.7.
    EXPECT_NEAR(p.posy, 210 - 37.3, 1e-9);
    EXPECT_TRUE(p.mostra_Sp || p.frameAtual_Sp > 0);
    // The hit effect is drawn 4 px short of the wall.
    EXPECT_DOUBLE_EQ(p.pos_Sp[0], 296);
    EXPECT_EQ(t.contaSom(SOM_PIOLET_HIT), 1);
    // Out of reach (more than 29.7 px from the wall) the swing just ends.
    AlpinistaTeste longe({PISO_LONGO, {LC_TIPO_PAREDE_DIR, {{300, 50}, {300, 210}}}}, 265, 200, ESTADO_PISO);
    // Here he starts 35 px from the wall, so the swing ends back on the floor with no hit sound.
    longe.roda(1, sempre(nada()));
    longe.rodaAte([](const Protagonista& q) { return q.estado == ESTADO_PISO; }, 200, emPassos({{1, soAcao()}}));
    EXPECT_EQ(longe.p().estado, ESTADO_PISO);
    EXPECT_EQ(longe.contaSom(SOM_PIOLET_HIT), 0);
}

TEST(ProtagonistaColisao, NaChamineOPioletAlcancaAParedeDeTras) {
    struct Caso {
        double largura;
        bool pula;
    };
    // Chimney widths of 30 and 33.5 px let the axe reach the far wall; 40 px does not.
    for (const Caso c : {Caso{30, true}, Caso{33.5, true}, Caso{40, false}}) {
        AlpinistaTeste t({{LC_TIPO_PAREDE_ESQ, {{200, 50}, {200, 250}}}, {LC_TIPO_PAREDE_DIR, {{200 + c.largura, 50},
                                                                                          {200 + c.largura, 250}}}},
                         210, 150, ESTADO_PAREDE);
        // He faces the left wall he starts on, away from the right wall.
        t.p().direcao = -1;
        t.roda(1, sempre(nada()));
        ASSERT_EQ(t.p().linhaGuia, &t.p().catalogo->linha[0]);
        // The run stops at frame 4 of a wall animation that has not ended, then 100 idle frames
        // let any jump finish.
        t.rodaAte([](const Protagonista& p) { return p.estado == ESTADO_PAREDE && p.fimDaAnimacao == false &&
                                                     p.frameAtual == 4; },
                  200, emPassos({{1, soAcao()}}));
        t.roda(100, sempre(nada()));
        const Protagonista& p = t.p();
        EXPECT_EQ(p.estado, ESTADO_PAREDE) << c.largura;
        // Reaching the far wall makes it his guide, turns him to face it and puts his x on its
        // line.
        EXPECT_EQ(p.linhaGuia, &p.catalogo->linha[c.pula ? 1 : 0]) << c.largura;
        EXPECT_EQ(p.direcao, c.pula ? 1 : -1) << c.largura;
        EXPECT_DOUBLE_EQ(p.posx, c.pula ? 200 + c.largura : 200) << c.largura;
    }
}

TEST(ProtagonistaColisao, AgachadoNaBeiraDesceParaAParede) {
    // The floor ends at x 200 at the top of a left wall that drops 150 px from there. He stands 10
    // px from the edge.
    AlpinistaTeste t({{LC_TIPO_PISO, {{0, 100}, {200, 100}}}, {LC_TIPO_PAREDE_ESQ, {{200, 100}, {200, 250}}}}, 190, 100,
                     ESTADO_PISO);
    t.roda(1, sempre(nada()));
    // Five frames of down bring him to a crouch. Down together with action then lowers him over
    // the edge.
    t.roda(5, sempre(soBaixo()));
    ASSERT_EQ(t.p().estado, ESTADO_AGACHADO);
    Entrada e = soBaixo();
    e.acao = true;
    auto tr = t.rodaAte([](const Protagonista& p) { return p.estado == ESTADO_PAREDE; }, 300, sempre(e));
    ASSERT_NE(primeiroEm(tr, ESTADO_COMECAESCALA), nullptr);
    const Protagonista& p = t.p();
    EXPECT_EQ(p.estado, ESTADO_PAREDE);
    EXPECT_EQ(p.linhaGuia, &p.catalogo->linha[1]);
    // He hangs with his feet 16 px below the floor, at y 116.
    EXPECT_DOUBLE_EQ(p.posy, 116);
    EXPECT_DOUBLE_EQ(p.posx, 200);
    EXPECT_EQ(p.direcao, -1);
    // The descent onto the wall costs 0.02 of his oxygen.
    EXPECT_NEAR(p.stamina, 1.0 - 0.02, 1e-9);
}

// Where the wall he takes answers "nothing here" at his height (-40 for a
// left wall), his x stays as it was instead of taking that answer, which
// would drop him through the block's side.
TEST(ProtagonistaColisao, ParedeQueNaoChegaAAlturaDelePreservaOX) {
    struct Caso {
        const char* nome;
        std::vector<std::pair<double, double>> parede;  // a left wall
        bool agachado;  // lowered from the floor's edge, or attached after a block change
        double x, y;
    };
    const Caso casos[] = {
        // The crouch finds the wall 11 px under the edge; at his feet + 6 it has not begun.
        {"lowered from the edge", {{200, 110}, {200, 250}}, true, 190, 100},
        // A wall shorter than he is: lifted onto it, his feet come above its top.
        {"attached to a short wall", {{200, 60}, {200, 80}}, false, 205, 100},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // He is built with no lines, and the floor and the case's left wall are installed
        // afterwards.
        AlpinistaTeste t({}, c.x, c.y, c.agachado ? ESTADO_PISO : ESTADO_PAREDE);
        t.poeLinhas({{LC_TIPO_PISO, {{0, 100}, {200, 100}}}, {LC_TIPO_PAREDE_ESQ, c.parede}});
        t.p().direcao = -1;
        if (c.agachado) {
            t.roda(1, sempre(nada()));
            t.roda(5, sempre(soBaixo()));
            Entrada e = soBaixo();
            e.acao = true;
            t.roda(1, sempre(e));
            ASSERT_EQ(t.p().estado, ESTADO_COMECAESCALA);
        } else {
            // Collisions run once on their own, without a frame's movement.
            t.p().testaColisoes();
            EXPECT_EQ(t.p().linhaGuia, &t.p().catalogo->linha[1]);
            // As with the axe grab, his feet are put 37.3 px above the wall's lower point: 80 −
            // 37.3 = 42.7.
            EXPECT_NEAR(t.p().posy, 80 - 37.3, 1e-9);
        }
        // In both cases x is exactly where he started, not the wall's answer.
        EXPECT_DOUBLE_EQ(t.p().posx, c.x);
    }
}

TEST(ProtagonistaColisao, PisoAchadoAoLadoNaoPoeOsPesNoNada) {
    // He is 5 px past the floor's end; the search finds it 10 px to his left.
    AlpinistaTeste t({{LC_TIPO_PISO, {{0, 200}, {100, 200}}}}, 105, 190, ESTADO_PISO);
    auto tr = t.roda(1, sempre(nada()));
    EXPECT_EQ(t.p().estado, ESTADO_CAINDO);
    // He starts 10 px above the floor's height. He falls from y 190 instead of being put on the
    // floor he was found beside.
    EXPECT_DOUBLE_EQ(t.p().posy, 190);
    // No move to a neighbouring block is queued.
    EXPECT_EQ(t.p().proximoBloco, PROXIMO_NENHUM);
}

TEST(ProtagonistaColisao, EstadoDePisoNumaTraveOuEmEspinhos) {
    {
        AlpinistaTeste t({{LC_TIPO_EQUILIBRIO, {{0, 200}, {400, 200}}}}, 200, 200, ESTADO_PISO);
        auto tr = t.roda(2, sempre(soDir()));
        // In a floor state on a beam line, the very first frame already gives the balance-walking
        // state.
        EXPECT_EQ(tr[0].estado, ESTADO_EQUILIBRIOMOV);
        EXPECT_EQ(t.p().estado, ESTADO_EQUILIBRIOMOV);
        EXPECT_GT(t.p().posx, 200);
    }
    {
        AlpinistaTeste t({{LC_TIPO_ESPINHOS, {{0, 200}, {400, 200}}}}, 200, 200, ESTADO_PISO);
        t.roda(1, sempre(nada()));
        // Standing on spikes kills him at once in a tumble.
        EXPECT_EQ(t.p().estado, ESTADO_TOMBO);
        EXPECT_TRUE(t.p().morreu);
        EXPECT_TRUE(t.p().emEspinhos);
    }
    {
        // Stepping off a wall onto a death line at its foot: into the abyss.
        AlpinistaTeste t({{LC_TIPO_PAREDE_DIR, {{300, 50}, {300, 250}}}, {LC_TIPO_MORTE, {{100, 250}, {300, 250}}}}, 290,
                         150, ESTADO_PAREDE);
        t.rodaAte([](const Protagonista& p) { return p.estado == ESTADO_MORTE; }, 800, sempre(soBaixo()));
        EXPECT_EQ(t.p().estado, ESTADO_MORTE);
        EXPECT_TRUE(t.p().morreu);
        // He falls more than 47 px past the death line before ESTADO_MORTE.
        EXPECT_GT(t.p().posy, 250 + 47);
    }
}

TEST(ProtagonistaColisao, CaidoFicaA20PixelsDaParede) {
    // He is lying 5 px from the wall, with the floor set as his guide.
    AlpinistaTeste t({PISO_LONGO, {LC_TIPO_PAREDE_DIR, {{300, 50}, {300, 200}}}}, 295, 200, ESTADO_TOMBO);
    t.p().linhaGuia = &t.p().catalogo->linha[0];
    t.roda(1, sempre(nada()));
    // He is pushed back to 20 px from the wall: 300 − 20 = 280.
    EXPECT_DOUBLE_EQ(t.p().posx, 280);
    EXPECT_EQ(t.p().estado, ESTADO_TOMBO);
}

TEST(ProtagonistaColisao, ParadasDeBlocos) {
    Fase f;
    // Each case walks left from x 250 for 300 frames on a full-width floor, with the stage's
    // fake-wall flag set per case.
    f.gera(0.5, 0.1, 0.9);
    struct Caso {
        short bloco;
        bool paredeFalsa;
        double parada;  // -1: walks on
    };
    const Caso casos[] = {
        {BLOCO_D2_3, true, 183},
        {BLOCO_D2_8, true, 191},
        {BLOCO_D2_8, false, -1},
    };
    for (const Caso& c : casos) {
        f.temParedeFalsa = c.paredeFalsa;
        AlpinistaTeste t(&f, c.bloco, 250, 250, ESTADO_PISO);
        t.poeLinhas({{LC_TIPO_PISO, {{0, 250}, {400, 250}}}});
        t.roda(300, sempre(soEsq()));
        if (c.parada >= 0) {
            // Each block with the fake wall stops him at its own exact x.
            EXPECT_DOUBLE_EQ(t.p().posx, c.parada) << c.bloco;
        } else {
            // Without the fake wall he walks past x 183.
            EXPECT_LT(t.p().posx, 183) << c.bloco;
        }
    }
}

TEST(ProtagonistaColisao, PelaBordaDaTelaParaOBlocoVizinho) {
    Fase f;
    f.gera(0.5, 0.1, 0.1);
    // He starts 10 px from the right edge of the 400 px block, walking right.
    AlpinistaTeste t(&f, BLOCO_I_3, 390, 200, ESTADO_PISO);
    t.poeLinhas({PISO_LONGO});
    const short x = t.p().bloco_x;
    auto tr = t.rodaAte([](const Protagonista& p) { return p.proximoBloco != PROXIMO_NENHUM; }, 100, sempre(soDir()));
    EXPECT_EQ(t.p().proximoBloco, PROXIMO_DIR);
    // While the move is pending, his guide is cleared and he is past x 400.
    EXPECT_EQ(t.p().linhaGuia, nullptr);
    EXPECT_GT(t.p().posx, 400);
    t.roda(1, sempre(soDir()));
    // One more frame moves him one block right, and blocoAtual matches the stage's block at the
    // new coordinates.
    EXPECT_EQ(t.p().bloco_x, x + 1);
    EXPECT_EQ(t.p().blocoAtual(), f.blocoEm(x + 1, t.p().bloco_y));
}

TEST(ProtagonistaColisao, NosBlocosProntosUmRoteiroLongoNaoAbreCaixaDeErro) {
    // From the middle of every floor of the laid-out blocks: walking, turning,
    // crouching, swings, the selector and long holds of up and down, until he
    // has fallen, climbed or left the block. Every query he makes must be one
    // the terrain answers without a report.
    const short blocos[] = {BLOCO_I_1, BLOCO_I_2, BLOCO_I_3, BLOCO_M2_11, BLOCO_D1_3, BLOCO_D1_9, BLOCO_E_14};
    // The steps add up to 1982 frames, all within the 2500-frame run.
    const Roteiro roteiro = emPassos({{200, soDir()}, {100, soEsq()}, {8, soEsq()}, {4, nada()}, {200, soEsq()},
                                      {50, soBaixo()}, {20, soAcao()}, {100, soCima()}, {300, soDir()},
                                      {500, soBaixo()}, {500, soCima()}});
    int percursos = 0;
    for (short b : blocos) {
        Fase f;
        f.gera(0.5, b == BLOCO_M2_11 ? 0.1 : 0.9, 0.1);
        Catalogo c;
        c.carregaBloco(b, &f, true);
        // Every non-decorative floor line of the loaded block gives one run. He starts at the
        // midpoint between the line's two ends, at the line's height there.
        for (int i = 0; i < c.depoisUltima; ++i) {
            LinhaCen& l = c.linha[i];
            if (l.tipo != LC_TIPO_PISO || l.enfeite) continue;
            const double x = (l.obtemExtremo(true)->posx + l.obtemExtremo(false)->posx) / 2;
            const double y = l.interpolaPiso(x, true);
            // Messages are cleared before each run, so only that run's reports count.
            limpaMensagens();
            AlpinistaTeste t(&f, b, x, y, ESTADO_PISO);
            t.roda(2500, roteiro);
            ++percursos;
            // gtest builds the failure message only when the expectation fails, so front() is read
            // only when the list is not empty.
            EXPECT_TRUE(mensagens().empty()) << "block " << b << " floor " << i << ": " << mensagens().front()[0];
            // Whatever the script leads to, his state stays in the range from ESTADO_PISO to
            // ESTADO_LEVANTANDO.
            EXPECT_GE(t.p().estado, ESTADO_PISO);
            EXPECT_LE(t.p().estado, ESTADO_LEVANTANDO);
            EXPECT_TRUE(std::isfinite(t.p().posx) && std::isfinite(t.p().posy));
        }
    }
    // The seven blocks together must offer at least 8 floors, so the test cannot pass by running
    // too few.
    EXPECT_GE(percursos, 8);
}
