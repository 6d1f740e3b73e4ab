// The easy parts' routes: from the part's checkpoint (or the fall at the
// tutorial's end) down to the top of the medium part, each step reacting to
// where he is and what he is doing. Every soft landing costs its severity in
// oxygen, so after a landing that leaves him short he crouches to get it
// back, as a player does.
#include <gtest/gtest.h>

#include "apoio/passos.h"
#include "apoio/roteiros_partes.h"

short primeiroBlocoDaMedia(const Fase& f) { return f.parte_media == PARTE_MEDIA_3 ? BLOCO_M3_1 : BLOCO_M2_6; }

namespace {

// Every easy part ends the same way: east along the last floor to the wall
// at its end, the axe into it and down into the medium part.
std::vector<Passo> desceParaAMedia(Rota& r, const std::string& parte, short bloco) {
    return emSequencia({
        caminhaAte(parte + ": east to the last wall", true, 300, bloco),
        descansaAbaixoDe(parte + ": the breath back before the last wall"),
        agarraComPiolet(parte + ": the axe into the last wall", true),
        Passo{parte + ": down into the medium part", sempreAs(soBaixo()),
              [&r](const Protagonista&) { return r.bloco() == primeiroBlocoDaMedia(r.fase()); }, 4000},
    });
}

}  // namespace

void rotaFacil(Rota& r) {
    if (r.fase().parte_facil == PARTE_FACIL_1) rotaFacil1(r);
    if (r.fase().parte_facil == PARTE_FACIL_2) rotaFacil2(r);
    if (r.fase().parte_facil == PARTE_FACIL_3) rotaFacil3(r);
}


void rotaFacil1(Rota& r) {
    r.percorre(emSequencia({
                   desceEDescansa("5: down the entry wall"),
                   caminhaAte("5: west to the floor's end", false, 114, BLOCO_F1_2),
                   desceDaBeira("5: lower onto its wall"),
                   desceEDescansa("5-4: down into 4"),
                   caminhaAte("4: west to the beam", false, 296, BLOCO_F1_1),
                   // Over the beam above the pit.
                   cruzaViga("4: over the beam above the pit", false, 236),
                   caminhaAte("4: west to the floor's end", false, 104, BLOCO_F1_1),
                   desceDaBeira("4: lower onto its wall"),
                   desceEDescansa("4-6: down into 6"),
                   confere("6: in block 6", [&r](const Protagonista&) { EXPECT_EQ(r.bloco(), BLOCO_F1_3); }),
                   caminhaAte("6: east to the ledge's end", true, 224, BLOCO_F1_3),
                   desceDaBeira("6: lower onto its wall"),
                   // Down the wall onto the ice; it breaks under him and he drops to the floor below.
                   desceEDescansa("6: down onto the ice"),
                   quedaPeloGelo("6: through the ice", 230),
                   caminhaAte("6: east to the wall", true, 320, BLOCO_F1_3),
                   descansaAbaixoDe("6: the breath back under the wall"),
                   agarraComPiolet("6: the axe into the wall", true),
                   sobeAteOPiso("6: up onto the floor above"),
                   caminhaAte("6: east to its end", true, 368, BLOCO_F1_3),
                   desceDaBeira("6: lower onto the wall into 7"),
                   soSe(naParedeOuGolpeando, desceEDescansa("6-7: down the wall into 7")),
                   caminhaAte("7: east into the block", true, 30, BLOCO_F1_4),
                   desceParaAMedia(r, "7", BLOCO_F1_4),
               }),
               cadaPassoUmQuadroAoMenos(), "easy part 1");
}

void rotaFacil2(Rota& r) {
    // Down the wall from the checkpoint he stands on the ice; dropped onto it
    // at the tutorial's end, he may have broken it already.
    const bool pelaParede = naParedeOuGolpeando(r.p());
    r.percorre(emSequencia({
                   desceEDescansa("8: down onto the ice"),
                   confere("8: on the ice",
                           [pelaParede](const Protagonista& p) {
                               if (pelaParede) {
                                   EXPECT_LT(p.posy, 115) << "he stands on the ice";
                               }
                           }),
                   quedaPeloGelo("8: through the ice", 150),
                   caminhaAte("8: west to the floor's end", false, 44, BLOCO_F2_1),
                   desceDaBeira("8: lower onto its wall"),
                   desceEDescansa("8-9: down into 9"),
                   confere("9: in block 9", [&r](const Protagonista&) { EXPECT_EQ(r.bloco(), BLOCO_F2_2); }),
                   caminhaAte("9: east to the ledge's end", true, 208, BLOCO_F2_2),
                   desceDaBeira("9: lower onto its wall"),
                   desceEDescansa("9: down to the floor below"),
                   caminhaAte("9: east to its end", true, 356, BLOCO_F2_2),
                   desceDaBeira("9: lower onto the wall into 10"),
                   desceEDescansa("9-10: down into 10"),
                   confere("10: in block 10", [&r](const Protagonista&) { EXPECT_EQ(r.bloco(), BLOCO_F2_3); }),
                   caminhaAte("10: west to the ledge's end", false, 134, BLOCO_F2_3),
                   desceDaBeira("10: lower onto its wall"),
                   desceEDescansa("10: down to the floor below"),
                   caminhaAte("10: west to its end", false, 64, BLOCO_F2_3),
                   desceDaBeira("10: lower onto the wall into 11"),
                   desceEDescansa("10-11: down into 11"),
                   confere("11: in block 11", [&r](const Protagonista&) { EXPECT_EQ(r.bloco(), BLOCO_F2_4); }),
                   desceParaAMedia(r, "11", BLOCO_F2_4),
               }),
               cadaPassoUmQuadroAoMenos(), "easy part 2");
}

void rotaFacil3(Rota& r) {
    r.percorre(emSequencia({
                   desceEDescansa("12: down the entry wall"),
                   caminhaAte("12: west to the floor's end", false, 154, BLOCO_F3_1),
                   desceDaBeira("12: lower onto its wall"),
                   desceEDescansa("12-14: down onto the ice of 14"),
                   confere("14: on the ice",
                           [&r](const Protagonista& p) {
                               EXPECT_EQ(r.bloco(), BLOCO_F3_3);
                               EXPECT_LT(p.posy, 85) << "he stands on the ice";
                           }),
                   quedaPeloGelo("14: through the ice", 110),
                   caminhaAte("14-13: west to the floor's end", false, 204, BLOCO_F3_2),
                   desceDaBeira("13: lower onto its wall"),
                   desceEDescansa("13-15: down into 15"),
                   confere("15: in block 15", [&r](const Protagonista&) { EXPECT_EQ(r.bloco(), BLOCO_F3_4); }),
                   desceParaAMedia(r, "16", BLOCO_F3_5),
               }),
               cadaPassoUmQuadroAoMenos(), "easy part 3");
}
