// The easy parts crossed by a scripted player with the real motor, from the
// part's checkpoint to the top of the medium part, alive (the routes are in
// apoio/roteiro_facil.cpp). Each test reports the part's time and the lowest
// oxygen.
#include <gtest/gtest.h>

#include "apoio/passos.h"
#include "apoio/roteiros_partes.h"

// Easy part 1: down from block 5's checkpoint, left through 4 over the beam,
// down to 6, the ice step, the pillar, then 7 and its shaft.
TEST(RotasFaceis, ParteFacil1) {
    Rota r(0.1, 0.25, 0.25, BLOCO_F1_2, 120, 10, ESTADO_PAREDE, 1);
    rotaFacil1(r);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(naParedeOuGolpeando(r.p())) << r.onde();
    r.relata("easy part 1");
    EXPECT_TRUE(r.salvaAtlas("facil1"));
}

// Easy part 2: block 8's ice ledge under the wall from the introduction,
// then the column of 9, 10 and 11, floor ends and walls all the way down.
TEST(RotasFaceis, ParteFacil2) {
    Rota r(0.5, 0.75, 0.25, BLOCO_F2_1, 120, 10, ESTADO_PAREDE, 1);
    rotaFacil2(r);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(naParedeOuGolpeando(r.p())) << r.onde();
    r.relata("easy part 2");
    EXPECT_TRUE(r.salvaAtlas("facil2"));
}

// Easy part 3: down 12's shaft onto 14's ice ledge, left down the slope
// through 13, down to 15 and right to 16's shaft.
TEST(RotasFaceis, ParteFacil3) {
    Rota r(0.9, 0.25, 0.25, BLOCO_F3_1, 120, 10, ESTADO_PAREDE, 1);
    rotaFacil3(r);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(naParedeOuGolpeando(r.p())) << r.onde();
    r.relata("easy part 3");
    EXPECT_TRUE(r.salvaAtlas("facil3"));
}

// The tutorial hands him over falling from rest at the top of 5, 8 or 12,
// somewhere under the shaft of block 3 (x 191 to 203): he lands alive with
// the oxygen he has there, even on the ice ledge of 8, which breaks when he
// gets up and drops him onto the floor below.
TEST(RotasFaceis, AQuedaDoFimDoTutorial) {
    struct Caso {
        double facil;
        short bloco;
    };
    for (const Caso& c : {Caso{0.1, BLOCO_F1_2}, Caso{0.5, BLOCO_F2_1}, Caso{0.9, BLOCO_F3_1}}) {
        for (double x : {191.0, 197.0, 203.0}) {
            SCOPED_TRACE(testing::Message() << "block " << c.bloco << " x " << x);
            Rota r(c.facil, 0.25, 0.25, c.bloco, x, 22.1 / 3, ESTADO_CAINDO, 1);
            r.p().vely = 0;
            r.percorre({{"the landing", sempreAs(nada()),
                         [](const Protagonista& p) { return p.estado != ESTADO_CAINDO; }, 400},
                        firma("on his feet"),
                        // Whatever broke under him has dropped him by now.
                        esperaQuadros("whatever broke under him", 200),
                        firma("on his feet again")},
                       cadaPassoUmQuadroAoMenos(), "the fall at the tutorial's end");
            if (HasFatalFailure()) return;
            EXPECT_TRUE(r.vivo()) << r.onde();
            EXPECT_EQ(r.bloco(), c.bloco);
            EXPECT_LT(r.p().posy, 200) << r.onde();
        }
    }
}
