// The medium parts' routes, from the part's entry or one of its checkpoints
// to the top of the hard part: the ice, the beams, the climb back up for the
// ladder, the chimney jumps, and the ladder placed over the gap.
#include <gtest/gtest.h>

#include "apoio/roteiros_partes.h"

short primeiroBlocoDaDificil(const Fase& f) { return f.parte_dificil == PARTE_DIFICIL_2 ? BLOCO_D2_1 : BLOCO_D1_2; }

namespace {

// On a beam, or hanging from its edge: falling onto it, holding it, pulling himself up.
bool naVigaOuNaBorda(const Protagonista& p) {
    return naViga(p) || p.estado == ESTADO_QUEDABORDA || p.estado == ESTADO_BORDA || p.estado == ESTADO_BORDALEVANTANDO;
}

// Across a beam that way until he stands on a floor past x.
bool cruzaViga(Rota& r, int lado, double alem) {
    return r.rodaAte(equilibrista(r.alpinista(), lado > 0 ? soDir() : soEsq()), [lado, alem](const Protagonista& p) {
        return emPeOuCorrendo(p) && (lado > 0 ? p.posx > alem : p.posx < alem);
    });
}

// Slot 2 (the ladder) chosen: up shows the selector, a second up moves to it.
bool escolheEscada(Rota& r) {
    r.rodaAte(emPassos({{1, soCima()}, {1, nada()}, {1, soCima()}, {1, nada()}}), [](const Protagonista&) { return false; },
              4);
    return r.p().itemAtual == 2;
}

// From 29's checkpoint on the wall down the ice and through the tunnel into 31.
void media2De29Ate31(Rota& r) {
    ASSERT_TRUE(r.desceAteOPiso()) << r.onde();
    EXPECT_LT(r.p().posy, 112) << "he stands on the ice";
    ASSERT_TRUE(r.segura(nada(), [](const Protagonista& p) { return p.posy > 150 && p.estado != ESTADO_CAINDO; }, 400))
        << r.onde();
    ASSERT_TRUE(r.firma() && r.descansa(0.6)) << r.onde();
    ASSERT_TRUE(r.andaAte(+1, 96, BLOCO_M2_7)) << r.onde();
    ASSERT_TRUE(cruzaViga(r, +1, 175)) << r.onde();
    ASSERT_TRUE(r.andaAte(+1, 250, BLOCO_M2_7)) << r.onde();
    ASSERT_TRUE(cruzaViga(r, +1, 294)) << r.onde();
}

// From the floor of 31 up the long chimney to 25 and left into 24, over the ladder to the floor's end.
void media2De31Ate24(Rota& r) {
    ASSERT_TRUE(r.andaAte(+1, 400, BLOCO_M2_8)) << r.onde();
    EXPECT_EQ(r.bloco(), BLOCO_M2_8);
    // Up the chimney of 31, 27 and 25 on its right-hand wall.
    ASSERT_TRUE(r.descansa(0.9)) << r.onde();
    ASSERT_TRUE(r.agarraComPiolet(+1)) << r.onde();
    ASSERT_TRUE(r.segura(soCima(), [&r](const Protagonista& p) { return r.bloco() == BLOCO_M2_2 && p.posy < 262; }, 6000))
        << r.onde();
    ASSERT_TRUE(r.segura(soCima(), [](const Protagonista& p) { return p.estado == ESTADO_PAREDE; }, 200)) << r.onde();
    ASSERT_TRUE(r.saltaAChamine()) << r.onde();
    ASSERT_TRUE(r.sobeAteOPiso()) << r.onde();
    ASSERT_TRUE(r.andaAte(-1, 154, BLOCO_M2_1)) << r.onde();
}

// From the end of 24's floor, carrying the ladder, down to the hard part.
void media2De24AteOFim(Rota& r) {
    // Left into 24, over the ladder, to the floor's end.
    EXPECT_TRUE(r.p().temEscada) << r.onde();
    EXPECT_FALSE(r.fase().escada1Disponivel);
    ASSERT_TRUE(r.desceDaBeira()) << r.onde();
    // Down into 26 and onto its ice; when it breaks he drops through to the
    // beam of 30 and hangs from it.
    ASSERT_TRUE(r.desceAteOPiso()) << r.onde();
    EXPECT_EQ(r.bloco(), BLOCO_M2_3);
    ASSERT_TRUE(r.segura(nada(), [](const Protagonista& p) { return naVigaOuNaBorda(p); }, 600)) << r.onde();
    EXPECT_EQ(r.bloco(), BLOCO_M2_7);
    ASSERT_TRUE(r.segura(nada(), [](const Protagonista& p) { return p.estado == ESTADO_BORDA; }, 200)) << r.onde();
    r.espera(50);
    ASSERT_TRUE(r.segura(soCima(), naViga, 300)) << r.onde();
    ASSERT_TRUE(cruzaViga(r, +1, 175)) << r.onde();
    ASSERT_TRUE(r.descansa(0.6)) << r.onde();
    ASSERT_TRUE(r.andaAte(+1, 246, BLOCO_M2_7)) << r.onde();
    ASSERT_TRUE(r.desceDaBeira()) << r.onde();
    // Down the left wall of the chimney into 34, across to its right wall.
    ASSERT_TRUE(r.segura(soBaixo(), [&r](const Protagonista& p) { return r.bloco() == BLOCO_M2_11 && p.posy > 50; }))
        << r.onde();
    ASSERT_TRUE(r.segura(nada(), [](const Protagonista& p) { return p.estado == ESTADO_PAREDE; }, 50)) << r.onde();
    ASSERT_TRUE(r.saltaAChamine()) << r.onde();
    ASSERT_TRUE(r.desceAteOPiso()) << r.onde();
    ASSERT_TRUE(r.andaAte(-1, 240, BLOCO_M2_11)) << r.onde();
    ASSERT_TRUE(r.descansa(0.9)) << r.onde();
    ASSERT_TRUE(escolheEscada(r)) << r.onde();
    r.espera(80);
    ASSERT_TRUE(r.segura(soAcao(), [&r](const Protagonista&) { return r.fase().escada1Usada; }, 3)) << r.onde();
    r.espera(5);
    ASSERT_TRUE(r.andaAte(-1, 228, BLOCO_M2_11)) << r.onde();
    ASSERT_TRUE(cruzaViga(r, -1, 136)) << r.onde();
    ASSERT_TRUE(r.andaAte(-1, 164, BLOCO_M2_10)) << r.onde();
    ASSERT_TRUE(r.descansa(0.9)) << r.onde();
    ASSERT_TRUE(r.desceDaBeira()) << r.onde();
    ASSERT_TRUE(r.segura(soBaixo(), [&r](const Protagonista&) { return r.bloco() == primeiroBlocoDaDificil(r.fase()); })) << r.onde();
}

// From 35's checkpoint on the wall down through 36 and 37 into 38.
void media3De35Ate38(Rota& r) {
    ASSERT_TRUE(r.desceAteOPiso()) << r.onde();
    EXPECT_EQ(r.bloco(), BLOCO_M3_2) << "the ice of 35 is out of his way";
    EXPECT_TRUE(r.fase().geloEm(r.fase().encontra(BLOCO_M3_1, true), r.fase().encontra(BLOCO_M3_1, false)));
    ASSERT_TRUE(r.andaAte(-1, 64, BLOCO_M3_2)) << r.onde();
    ASSERT_TRUE(r.desceDaBeira()) << r.onde();
    ASSERT_TRUE(r.desceAteOPiso() && r.descansa(0.6)) << r.onde();
    ASSERT_TRUE(r.andaAte(+1, 200, BLOCO_M3_2)) << r.onde();
    ASSERT_TRUE(r.agarraComPiolet(+1)) << r.onde();
    ASSERT_TRUE(r.sobeAteOPiso()) << r.onde();
    ASSERT_TRUE(r.andaAte(+1, 296, BLOCO_M3_2)) << r.onde();
    ASSERT_TRUE(r.desceDaBeira()) << r.onde();
    if (naParedeOuGolpeando(r.p())) {
        ASSERT_TRUE(r.desceAteOPiso()) << r.onde();
    }
    ASSERT_TRUE(r.andaAte(+1, 360, BLOCO_M3_2)) << r.onde();
    ASSERT_TRUE(r.desceDaBeira()) << r.onde();
    ASSERT_TRUE(r.desceAteOPiso() && r.descansa(0.6)) << r.onde();
    EXPECT_EQ(r.bloco(), BLOCO_M3_3);
    ASSERT_TRUE(r.andaAte(-1, 134, BLOCO_M3_3)) << r.onde();
    ASSERT_TRUE(r.desceDaBeira()) << r.onde();
    ASSERT_TRUE(r.desceAteOPiso()) << r.onde();
    EXPECT_LT(r.p().posy, 136) << "he stands on the ice";
    ASSERT_TRUE(r.segura(nada(), [](const Protagonista& p) { return p.posy > 170 && p.estado != ESTADO_CAINDO; }, 400))
        << r.onde();
    ASSERT_TRUE(r.firma() && r.descansa(0.6)) << r.onde();
    ASSERT_TRUE(r.andaAte(+1, 336, BLOCO_M3_3)) << r.onde();
    ASSERT_TRUE(r.desceDaBeira()) << r.onde();
    if (naParedeOuGolpeando(r.p())) {
        ASSERT_TRUE(r.desceAteOPiso()) << r.onde();
    }
}

// From the floor of 38 across its chimney and up to the ladder in 39.
void media3De38Ate39(Rota& r) {
    ASSERT_TRUE(r.andaAte(+1, 342, BLOCO_M3_4)) << r.onde();
    // Down the left wall of the chimney, across, and up to the way into 39.
    ASSERT_TRUE(r.descansa(0.9)) << r.onde();
    ASSERT_TRUE(r.desceDaBeira()) << r.onde();
    ASSERT_TRUE(r.saltaAChamine()) << r.onde();
    ASSERT_TRUE(r.sobeAteOPiso()) << r.onde();
    ASSERT_TRUE(r.andaAte(+1, 300, BLOCO_M3_5)) << r.onde();
    ASSERT_TRUE(r.descansa(0.9)) << r.onde();
    ASSERT_TRUE(r.agarraComPiolet(+1)) << r.onde();
    ASSERT_TRUE(r.sobeAteOPiso()) << r.onde();
    ASSERT_TRUE(r.andaAte(+1, 150, BLOCO_M3_5)) << r.onde();
    EXPECT_TRUE(r.p().temEscada) << r.onde();
}

// From 39's upper floor, carrying the ladder, down to the hard part.
void media3De39AteOFim(Rota& r) {
    // Back to 38 and down the chimney into 40.
    ASSERT_TRUE(r.andaAte(-1, 124, BLOCO_M3_5)) << r.onde();
    ASSERT_TRUE(r.desceDaBeira()) << r.onde();
    ASSERT_TRUE(r.desceAteOPiso()) << r.onde();
    ASSERT_TRUE(r.andaAte(-1, 380, BLOCO_M3_4)) << r.onde();
    ASSERT_TRUE(r.desceDaBeira()) << r.onde();
    ASSERT_TRUE(r.desceAteOPiso() && r.descansa(0.9)) << r.onde();
    EXPECT_EQ(r.bloco(), BLOCO_M3_6);
    ASSERT_TRUE(r.andaAte(-1, 350, BLOCO_M3_6)) << r.onde();
    ASSERT_TRUE(escolheEscada(r)) << r.onde();
    r.espera(80);
    ASSERT_TRUE(r.segura(soAcao(), [&r](const Protagonista&) { return r.fase().escada1Usada; }, 3)) << r.onde();
    r.espera(5);
    ASSERT_TRUE(r.andaAte(-1, 340, BLOCO_M3_6)) << r.onde();
    ASSERT_TRUE(cruzaViga(r, -1, 262)) << r.onde();
    ASSERT_TRUE(r.andaAte(-1, 100, BLOCO_M3_6)) << r.onde();
    ASSERT_TRUE(r.descansa(0.9)) << r.onde();
    ASSERT_TRUE(r.agarraComPiolet(-1)) << r.onde();
    ASSERT_TRUE(r.sobeAteOPiso()) << r.onde();
    ASSERT_TRUE(r.andaAte(-1, 144, BLOCO_M3_6)) << r.onde();
    ASSERT_TRUE(r.desceDaBeira()) << r.onde();
    ASSERT_TRUE(r.desceAteOPiso()) << r.onde();
    EXPECT_EQ(r.bloco(), BLOCO_M3_8);
    ASSERT_TRUE(r.andaAte(-1, 164, BLOCO_M3_7)) << r.onde();
    ASSERT_TRUE(r.descansa(0.9)) << r.onde();
    ASSERT_TRUE(r.desceDaBeira()) << r.onde();
    ASSERT_TRUE(r.segura(soBaixo(), [&r](const Protagonista&) { return r.bloco() == primeiroBlocoDaDificil(r.fase()); })) << r.onde();
}

}  // namespace

// The medium part of the map from its entry (0) or one of its checkpoints.
void rotaMedia(Rota& r, char desde) {
    const bool m2 = r.fase().parte_media == PARTE_MEDIA_2;
    if (desde == 0) {
        if (m2) media2De29Ate31(r); else media3De35Ate38(r);
        if (testing::Test::HasFatalFailure()) return;
    }
    if (desde == 0 || desde == CHECKPOINT_MEDIA2_B || desde == CHECKPOINT_MEDIA3_B) {
        if (desde) {
            ASSERT_TRUE(r.firma()) << r.onde();
        }
        if (m2) media2De31Ate24(r); else media3De38Ate39(r);
        if (testing::Test::HasFatalFailure()) return;
    } else if (desde == CHECKPOINT_MEDIA2_C || desde == CHECKPOINT_MEDIA3_C) {
        ASSERT_TRUE(r.firma()) << r.onde();
        if (m2) {
            ASSERT_TRUE(r.andaAte(-1, 154, BLOCO_M2_1)) << r.onde();
        }
    }
    if (m2) media2De24AteOFim(r); else media3De39AteOFim(r);
}
