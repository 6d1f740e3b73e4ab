// The easy parts crossed by a scripted player with the real motor: from the
// part's checkpoint to the top of the medium part, alive, each step reacting
// to where he is and what he is doing. Every soft landing costs its severity
// in oxygen, so after a landing that leaves him short he crouches to get it
// back, as a player does. Each test reports the part's time and the lowest
// oxygen.
#include <gtest/gtest.h>

#include <iostream>

#include "apoio/roteiros_partes.h"

namespace {

void relata(const char* parte, Rota& r) {
    std::cout << "[ route    ] " << parte << ": " << r.segundos() << " s, lowest oxygen " << r.menorOxigenio() << "\n";
}

}  // namespace

void rotaFacil1(Rota& r);
void rotaFacil2(Rota& r);
void rotaFacil3(Rota& r);

void rotaFacil(Rota& r) {
    if (r.fase().parte_facil == PARTE_FACIL_1) rotaFacil1(r);
    if (r.fase().parte_facil == PARTE_FACIL_2) rotaFacil2(r);
    if (r.fase().parte_facil == PARTE_FACIL_3) rotaFacil3(r);
}

void rotaFacil1(Rota& r) {
    ASSERT_TRUE(r.desceAteOPiso() && r.descansa(0.6)) << r.onde();
    ASSERT_TRUE(r.andaAte(-1, 114, BLOCO_F1_2)) << r.onde();
    ASSERT_TRUE(r.desceDaBeira()) << r.onde();
    ASSERT_TRUE(r.desceAteOPiso() && r.descansa(0.6)) << r.onde();
    ASSERT_TRUE(r.andaAte(-1, 296, BLOCO_F1_1)) << r.onde();
    // Over the beam above the pit.
    ASSERT_TRUE(r.rodaAte(equilibrista(r.alpinista(), soEsq()),
                          [](const Protagonista& p) { return estaNoPiso(p) && p.posx < 236; }))
        << r.onde();
    ASSERT_TRUE(r.andaAte(-1, 104, BLOCO_F1_1)) << r.onde();
    ASSERT_TRUE(r.desceDaBeira()) << r.onde();
    ASSERT_TRUE(r.desceAteOPiso() && r.descansa(0.6)) << r.onde();
    EXPECT_EQ(r.bloco(), BLOCO_F1_3);
    ASSERT_TRUE(r.andaAte(+1, 224, BLOCO_F1_3)) << r.onde();
    ASSERT_TRUE(r.desceDaBeira()) << r.onde();
    // Down the wall onto the ice; it breaks under him and he drops to the floor below.
    ASSERT_TRUE(r.desceAteOPiso() && r.descansa(0.6)) << r.onde();
    ASSERT_TRUE(r.segura(nada(), [](const Protagonista& p) { return p.posy > 230 && !(p.estado == ESTADO_CAINDO); }, 400))
        << r.onde();
    ASSERT_TRUE(r.firma() && r.descansa(0.6)) << r.onde();
    ASSERT_TRUE(r.andaAte(+1, 320, BLOCO_F1_3)) << r.onde();
    ASSERT_TRUE(r.descansa()) << r.onde();
    ASSERT_TRUE(r.agarraComPiolet(+1)) << r.onde();
    ASSERT_TRUE(r.sobeAteOPiso()) << r.onde();
    ASSERT_TRUE(r.andaAte(+1, 368, BLOCO_F1_3)) << r.onde();
    ASSERT_TRUE(r.desceDaBeira()) << r.onde();
    if (estaNaParede(r.p())) {
        ASSERT_TRUE(r.desceAteOPiso() && r.descansa(0.6)) << r.onde();
    }
    ASSERT_TRUE(r.andaAte(+1, 30, BLOCO_F1_4)) << r.onde();
    ASSERT_TRUE(r.andaAte(+1, 300, BLOCO_F1_4)) << r.onde();
    ASSERT_TRUE(r.descansa()) << r.onde();
    ASSERT_TRUE(r.agarraComPiolet(+1)) << r.onde();
    ASSERT_TRUE(r.segura(soBaixo(), [&r](const Protagonista&) { return r.bloco() == primeiroBlocoDaMedia(r.fase()); })) << r.onde();
}

void rotaFacil2(Rota& r) {
    // Down the wall from the checkpoint he stands on the ice; dropped onto it
    // at the tutorial's end, he may have broken it already.
    const bool pelaParede = estaNaParede(r.p());
    ASSERT_TRUE(r.desceAteOPiso() && r.descansa(0.6)) << r.onde();
    if (pelaParede) {
        EXPECT_LT(r.p().posy, 115) << "he stands on the ice";
    }
    ASSERT_TRUE(r.segura(nada(), [](const Protagonista& p) { return p.posy > 150 && p.estado != ESTADO_CAINDO; }, 400))
        << r.onde();
    ASSERT_TRUE(r.firma() && r.descansa(0.6)) << r.onde();
    ASSERT_TRUE(r.andaAte(-1, 44, BLOCO_F2_1)) << r.onde();
    ASSERT_TRUE(r.desceDaBeira()) << r.onde();
    ASSERT_TRUE(r.desceAteOPiso() && r.descansa(0.6)) << r.onde();
    EXPECT_EQ(r.bloco(), BLOCO_F2_2);
    ASSERT_TRUE(r.andaAte(+1, 296, BLOCO_F2_2)) << r.onde();
    ASSERT_TRUE(r.desceDaBeira()) << r.onde();
    ASSERT_TRUE(r.desceAteOPiso() && r.descansa(0.6)) << r.onde();
    ASSERT_TRUE(r.andaAte(+1, 356, BLOCO_F2_2)) << r.onde();
    ASSERT_TRUE(r.desceDaBeira()) << r.onde();
    ASSERT_TRUE(r.desceAteOPiso() && r.descansa(0.6)) << r.onde();
    EXPECT_EQ(r.bloco(), BLOCO_F2_3);
    ASSERT_TRUE(r.andaAte(-1, 134, BLOCO_F2_3)) << r.onde();
    ASSERT_TRUE(r.desceDaBeira()) << r.onde();
    ASSERT_TRUE(r.desceAteOPiso() && r.descansa(0.6)) << r.onde();
    ASSERT_TRUE(r.andaAte(-1, 64, BLOCO_F2_3)) << r.onde();
    ASSERT_TRUE(r.desceDaBeira()) << r.onde();
    ASSERT_TRUE(r.desceAteOPiso() && r.descansa(0.6)) << r.onde();
    EXPECT_EQ(r.bloco(), BLOCO_F2_4);
    ASSERT_TRUE(r.andaAte(+1, 300, BLOCO_F2_4)) << r.onde();
    ASSERT_TRUE(r.descansa()) << r.onde();
    ASSERT_TRUE(r.agarraComPiolet(+1)) << r.onde();
    ASSERT_TRUE(r.segura(soBaixo(), [&r](const Protagonista&) { return r.bloco() == primeiroBlocoDaMedia(r.fase()); }))
        << r.onde();
}

void rotaFacil3(Rota& r) {
    ASSERT_TRUE(r.desceAteOPiso() && r.descansa(0.6)) << r.onde();
    ASSERT_TRUE(r.andaAte(-1, 154, BLOCO_F3_1)) << r.onde();
    ASSERT_TRUE(r.desceDaBeira()) << r.onde();
    ASSERT_TRUE(r.desceAteOPiso() && r.descansa(0.6)) << r.onde();
    EXPECT_EQ(r.bloco(), BLOCO_F3_3);
    EXPECT_LT(r.p().posy, 85) << "he stands on the ice";
    ASSERT_TRUE(r.segura(nada(), [](const Protagonista& p) { return p.posy > 110 && p.estado != ESTADO_CAINDO; }, 400))
        << r.onde();
    ASSERT_TRUE(r.firma() && r.descansa(0.6)) << r.onde();
    ASSERT_TRUE(r.andaAte(-1, 204, BLOCO_F3_2)) << r.onde();
    ASSERT_TRUE(r.desceDaBeira()) << r.onde();
    ASSERT_TRUE(r.desceAteOPiso() && r.descansa(0.6)) << r.onde();
    EXPECT_EQ(r.bloco(), BLOCO_F3_4);
    ASSERT_TRUE(r.andaAte(+1, 300, BLOCO_F3_5)) << r.onde();
    ASSERT_TRUE(r.descansa()) << r.onde();
    ASSERT_TRUE(r.agarraComPiolet(+1)) << r.onde();
    ASSERT_TRUE(r.segura(soBaixo(), [&r](const Protagonista&) { return r.bloco() == primeiroBlocoDaMedia(r.fase()); })) << r.onde();
}

// Easy part 1: down from block 5's checkpoint, left through 4 over the beam,
// down to 6, the ice step, the pillar, then 7 and its shaft.
TEST(RotasFaceis, ParteFacil1) {
    Rota r(0.1, 0.25, 0.25, BLOCO_F1_2, 120, 10, ESTADO_PAREDE, 1);
    rotaFacil1(r);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(estaNaParede(r.p())) << r.onde();
    relata("easy part 1", r);
    EXPECT_TRUE(r.salvaAtlas("facil1"));
}

// Easy part 2: block 8's ice ledge under the wall from the introduction,
// then the column of 9, 10 and 11, floor ends and walls all the way down.
TEST(RotasFaceis, ParteFacil2) {
    Rota r(0.5, 0.75, 0.25, BLOCO_F2_1, 120, 10, ESTADO_PAREDE, 1);
    rotaFacil2(r);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(estaNaParede(r.p())) << r.onde();
    relata("easy part 2", r);
    EXPECT_TRUE(r.salvaAtlas("facil2"));
}

// Easy part 3: down 12's shaft onto 14's ice ledge, left down the slope
// through 13, down to 15 and right to 16's shaft.
TEST(RotasFaceis, ParteFacil3) {
    Rota r(0.9, 0.25, 0.25, BLOCO_F3_1, 120, 10, ESTADO_PAREDE, 1);
    rotaFacil3(r);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(estaNaParede(r.p())) << r.onde();
    relata("easy part 3", r);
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
            ASSERT_TRUE(r.segura(nada(), [](const Protagonista& p) { return p.estado != ESTADO_CAINDO; }, 400)) << r.onde();
            ASSERT_TRUE(r.firma()) << r.onde();
            // Whatever broke under him has dropped him by now.
            r.espera(200);
            ASSERT_TRUE(r.firma()) << r.onde();
            EXPECT_TRUE(r.vivo()) << r.onde();
            EXPECT_EQ(r.bloco(), c.bloco);
            EXPECT_LT(r.p().posy, 200) << r.onde();
        }
    }
}
