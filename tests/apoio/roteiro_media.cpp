// The medium parts' routes, from the part's entry or one of its checkpoints
// to the top of the hard part: the ice, the beams, the climb back up for the
// ladder, the chimney jumps, and the ladder placed over the gap.
#include <gtest/gtest.h>

#include "apoio/passos.h"
#include "apoio/roteiros_partes.h"

short primeiroBlocoDaDificil(const Fase& f) { return f.parte_dificil == PARTE_DIFICIL_2 ? BLOCO_D2_1 : BLOCO_D1_2; }

namespace {

// On a beam, or hanging from its edge: falling onto it, holding it, pulling himself up.
bool naVigaOuNaBorda(const Protagonista& p) {
    return naViga(p) || p.estado == ESTADO_QUEDABORDA || p.estado == ESTADO_BORDA || p.estado == ESTADO_BORDALEVANTANDO;
}

// The ladder laid over the gap in front of him: slot 2 (the ladder) chosen
// (up shows the selector, a second up moves to it), then the action.
std::vector<Passo> poeAEscada(Rota& r, const std::string& nome) {
    return {porQuadros(nome + " (choose the ladder)", 4,
                       [](const Protagonista&, int quadro) { return quadro % 2 == 0 ? soCima() : nada(); }),
            exige(nome + " (the ladder chosen)", [](const Protagonista& p) { return p.itemAtual == 2; }),
            esperaQuadros(nome + " (the selector closes)", 80),
            {nome, sempreAs(soAcao()), [&r](const Protagonista&) { return r.fase().escada1Usada; }, 3},
            esperaQuadros(nome + " (laid)", 5)};
}

// Both medium parts end the same way: west to the last floor's end, the
// breath back, and down its wall into the hard part.
std::vector<Passo> desceParaADificil(Rota& r, const std::string& parte, short bloco) {
    return emSequencia({
        caminhaAte(parte + ": west to the last floor's end", false, 164, bloco),
        descansaAbaixoDe(parte + ": the breath back before the last wall", 0.9),
        desceDaBeira(parte + ": lower onto the last wall"),
        Passo{parte + ": down into the hard part", sempreAs(soBaixo()),
              [&r](const Protagonista&) { return r.bloco() == primeiroBlocoDaDificil(r.fase()); }, 4000},
    });
}

// From 29's checkpoint on the wall down the ice and through the tunnel into 31.
std::vector<Passo> media2De29Ate31(Rota& r) {
    return emSequencia({
        desceAteOPiso("29: down the checkpoint wall"),
        confere("29: on the ice", [&r](const Protagonista&) { EXPECT_LT(r.p().posy, 112) << "he stands on the ice"; }),
        quedaPeloGelo("29-30: through the ice", 150),
        caminhaAte("30: east to the first beam", true, 96, BLOCO_M2_7),
        cruzaViga("30: over the first beam", true, 175),
        caminhaAte("30: east to the second beam", true, 250, BLOCO_M2_7),
        cruzaViga("30-31: over the second beam", true, 294),
    });
}

// From the floor of 31 up the long chimney to 25 and left into 24, over the ladder to the floor's end.
std::vector<Passo> media2De31Ate24(Rota& r) {
    return emSequencia({
        caminhaAte("31: east to the chimney", true, 400, BLOCO_M2_8),
        confere("31: in block 31", [&r](const Protagonista&) { EXPECT_EQ(r.bloco(), BLOCO_M2_8); }),
        // Up the chimney of 31, 27 and 25 on its right-hand wall.
        descansaAbaixoDe("31: the breath back under the chimney", 0.9),
        agarraComPiolet("31: the axe into the chimney's right wall", true),
        Passo{"31-25: up the chimney", sempreAs(soCima()),
              [&r](const Protagonista& p) { return r.bloco() == BLOCO_M2_2 && p.posy < 262; }, 6000},
        Passo{"25: up until he holds still", sempreAs(soCima()),
              [](const Protagonista& p) { return p.estado == ESTADO_PAREDE; }, 200},
        saltaAChamine("25: the axe into the left wall"),
        sobeAteOPiso("25: up onto the floor"),
        caminhaAte("25-24: west into 24", false, 154, BLOCO_M2_1),
    });
}

// From the end of 24's floor, carrying the ladder, down to the hard part.
std::vector<Passo> media2De24AteOFim(Rota& r) {
    return emSequencia({
        // Left into 24, over the ladder, to the floor's end.
        confere("24: the ladder taken",
                [&r](const Protagonista&) {
                    EXPECT_TRUE(r.p().temEscada) << r.onde();
                    EXPECT_FALSE(r.fase().escada1Disponivel);
                }),
        desceDaBeira("24: lower onto the wall into 26"),
        // Down into 26 and onto its ice; when it breaks he drops through to the
        // beam of 30 and hangs from it.
        desceAteOPiso("24-26: down onto the ice"),
        confere("26: in block 26", [&r](const Protagonista&) { EXPECT_EQ(r.bloco(), BLOCO_M2_3); }),
        Passo{"26-30: through the ice onto the beam", sempreAs(nada()),
              [](const Protagonista& p) { return naVigaOuNaBorda(p); }, 600},
        confere("30: in block 30", [&r](const Protagonista&) { EXPECT_EQ(r.bloco(), BLOCO_M2_7); }),
        Passo{"30: hanging from the beam", sempreAs(nada()),
              [](const Protagonista& p) { return p.estado == ESTADO_BORDA; }, 200},
        esperaQuadros("30: hang on", 50),
        Passo{"30: up onto the beam", sempreAs(soCima()), [](const Protagonista& p) { return naViga(p); }, 300},
        cruzaViga("30: over the beam", true, 175),
        descansaAbaixoDe("30: the breath back", 0.6),
        caminhaAte("30: east to the chimney", true, 246, BLOCO_M2_7),
        desceDaBeira("30: lower onto its left wall"),
        // Down the left wall of the chimney into 34, across to its right wall.
        Passo{"30-34: down the chimney", sempreAs(soBaixo()),
              [&r](const Protagonista& p) { return r.bloco() == BLOCO_M2_11 && p.posy > 50; }, 4000},
        Passo{"34: hold still", sempreAs(nada()), [](const Protagonista& p) { return p.estado == ESTADO_PAREDE; }, 50},
        saltaAChamine("34: the axe into the right wall"),
        desceAteOPiso("34: down to the floor"),
        caminhaAte("34: west to the gap", false, 240, BLOCO_M2_11),
        descansaAbaixoDe("34: the breath back at the gap", 0.9),
        poeAEscada(r, "34: the ladder over the gap"),
        caminhaAte("34: west onto the ladder", false, 228, BLOCO_M2_11),
        cruzaViga("34-33: over the ladder", false, 136),
        desceParaADificil(r, "33", BLOCO_M2_10),
    });
}

// From 35's checkpoint on the wall down through 36 and 37 into 38.
std::vector<Passo> media3De35Ate38(Rota& r) {
    return emSequencia({
        desceAteOPiso("35: down the checkpoint wall"),
        confere("36: past the ice of 35",
                [&r](const Protagonista&) {
                    EXPECT_EQ(r.bloco(), BLOCO_M3_2) << "the ice of 35 is out of his way";
                    EXPECT_TRUE(
                        r.fase().geloEm(r.fase().encontra(BLOCO_M3_1, true), r.fase().encontra(BLOCO_M3_1, false)));
                }),
        caminhaAte("36: west to the floor's end", false, 64, BLOCO_M3_2),
        desceDaBeira("36: lower onto its wall"),
        desceEDescansa("36: down to the floor below"),
        caminhaAte("36: east to the wall", true, 200, BLOCO_M3_2),
        agarraComPiolet("36: the axe into the wall", true),
        sobeAteOPiso("36: up onto the floor above"),
        caminhaAte("36: east to its end", true, 296, BLOCO_M3_2),
        desceDaBeira("36: lower onto the wall below"),
        soSe(naParedeOuGolpeando, desceAteOPiso("36: down to the floor below")),
        caminhaAte("36: east to the next end", true, 360, BLOCO_M3_2),
        desceDaBeira("36: lower onto the wall into 37"),
        desceEDescansa("36-37: down into 37"),
        confere("37: in block 37", [&r](const Protagonista&) { EXPECT_EQ(r.bloco(), BLOCO_M3_3); }),
        caminhaAte("37: west to the ledge's end", false, 134, BLOCO_M3_3),
        desceDaBeira("37: lower onto its wall"),
        desceAteOPiso("37: down onto the ice"),
        confere("37: on the ice", [&r](const Protagonista&) { EXPECT_LT(r.p().posy, 136) << "he stands on the ice"; }),
        quedaPeloGelo("37: through the ice", 170),
        caminhaAte("37: east to the floor's end", true, 336, BLOCO_M3_3),
        desceDaBeira("37: lower onto the wall into 38"),
        soSe(naParedeOuGolpeando, desceAteOPiso("37-38: down into 38")),
    });
}

// From the floor of 38 across its chimney and up to the ladder in 39.
std::vector<Passo> media3De38Ate39(Rota& r) {
    return emSequencia({
        caminhaAte("38: east to the chimney", true, 342, BLOCO_M3_4),
        // Down the left wall of the chimney, across, and up to the way into 39.
        descansaAbaixoDe("38: the breath back at the chimney", 0.9),
        desceDaBeira("38: lower onto its left wall"),
        saltaAChamine("38: the axe into its right wall"),
        sobeAteOPiso("38-39: up onto the floor of 39"),
        caminhaAte("39: east to the wall", true, 300, BLOCO_M3_5),
        descansaAbaixoDe("39: the breath back under the wall", 0.9),
        agarraComPiolet("39: the axe into the wall", true),
        sobeAteOPiso("39: up onto the upper floor"),
        caminhaAte("39: east along the upper floor", true, 150, BLOCO_M3_5),
        confere("39: the ladder taken", [&r](const Protagonista&) { EXPECT_TRUE(r.p().temEscada) << r.onde(); }),
    });
}

// From 39's upper floor, carrying the ladder, down to the hard part.
std::vector<Passo> media3De39AteOFim(Rota& r) {
    return emSequencia({
        // Back to 38 and down the chimney into 40.
        caminhaAte("39: west to the floor's end", false, 124, BLOCO_M3_5),
        desceDaBeira("39: lower onto its wall"),
        desceAteOPiso("39: down to the floor below"),
        caminhaAte("39-38: west to the chimney", false, 380, BLOCO_M3_4),
        desceDaBeira("38: lower into the chimney"),
        desceAteOPiso("38-40: down the chimney into 40"),
        descansaAbaixoDe("40: the breath back", 0.9),
        confere("40: in block 40", [&r](const Protagonista&) { EXPECT_EQ(r.bloco(), BLOCO_M3_6); }),
        caminhaAte("40: west to the gap", false, 350, BLOCO_M3_6),
        poeAEscada(r, "40: the ladder over the gap"),
        caminhaAte("40: west onto the ladder", false, 340, BLOCO_M3_6),
        cruzaViga("40: over the ladder", false, 262),
        caminhaAte("40: west to the wall", false, 100, BLOCO_M3_6),
        descansaAbaixoDe("40: the breath back under the wall", 0.9),
        agarraComPiolet("40: the axe into the wall", false),
        sobeAteOPiso("40: up onto the floor above"),
        caminhaAte("40: west to its end", false, 144, BLOCO_M3_6),
        desceDaBeira("40: lower onto its wall"),
        desceAteOPiso("40-42: down into 42"),
        confere("42: in block 42", [&r](const Protagonista&) { EXPECT_EQ(r.bloco(), BLOCO_M3_8); }),
        desceParaADificil(r, "42-41", BLOCO_M3_7),
    });
}

}  // namespace

// The medium part of the map from its entry (0) or one of its checkpoints.
void rotaMedia(Rota& r, char desde) {
    const bool m2 = r.fase().parte_media == PARTE_MEDIA_2;
    std::vector<Passo> passos;
    const auto junta = [&passos](const std::vector<Passo>& trecho) {
        passos.insert(passos.end(), trecho.begin(), trecho.end());
    };
    if (desde == 0) junta(m2 ? media2De29Ate31(r) : media3De35Ate38(r));
    if (desde == 0 || desde == CHECKPOINT_MEDIA2_B || desde == CHECKPOINT_MEDIA3_B) {
        if (desde) junta({firma("on his feet at the checkpoint")});
        junta(m2 ? media2De31Ate24(r) : media3De38Ate39(r));
    } else if (desde == CHECKPOINT_MEDIA2_C || desde == CHECKPOINT_MEDIA3_C) {
        junta({firma("on his feet at the checkpoint")});
        if (m2) junta(caminhaAte("24: west to the floor's end", false, 154, BLOCO_M2_1));
    }
    junta(m2 ? media2De24AteOFim(r) : media3De39AteOFim(r));
    r.percorre(passos, cadaPassoUmQuadroAoMenos(), m2 ? "medium part 2" : "medium part 3");
}
