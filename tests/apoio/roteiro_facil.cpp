// The easy parts' routes: from the part's checkpoint (or the fall at the
// tutorial's end) down to the top of the medium part, each step reacting to
// where he is and what he is doing. Every soft landing costs its severity in
// oxygen, so after a landing that leaves him short he crouches to get it
// back, as a player does.
#include <gtest/gtest.h>

#include "apoio/roteiros_partes.h"

short primeiroBlocoDaMedia(const Fase& f) { return f.parte_media == PARTE_MEDIA_3 ? BLOCO_M3_1 : BLOCO_M2_6; }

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
                          [](const Protagonista& p) { return emPeOuCorrendo(p) && p.posx < 236; }))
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
    if (naParedeOuGolpeando(r.p())) {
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
    const bool pelaParede = naParedeOuGolpeando(r.p());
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
    ASSERT_TRUE(r.andaAte(+1, 208, BLOCO_F2_2)) << r.onde();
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
