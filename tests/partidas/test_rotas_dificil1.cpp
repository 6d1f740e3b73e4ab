// The first hard part crossed by a scripted climber from its first checkpoint
// at the top of block 44, through the false wall of block 51, the ice of block
// 50 broken from the wall beside it and the key of block 49, to the lowest
// floor of block 45; then up its left wall (resting on its upright stretch)
// to the monument of block 43, where the key opens the gap, and back down
// through the gap into block 60 (the route is in apoio/roteiro_dificil1.cpp).
#include <gtest/gtest.h>

#include "apoio/passos.h"
#include "apoio/roteiros_partes.h"
#include "level/fase.h"

TEST(RotasDificil1, DoCheckpointDoBloco44PelaChaveAteOBloco60) {
    Fase f;
    f.gera(0.2, 0.3, 0.1);  // hard part 1
    ASSERT_EQ(f.parte_dificil, PARTE_DIFICIL_1);
    bandeiras(f, {false, true, true, true, false, false, true});
    f.refazGelos(CHECKPOINT_DIFICIL1_A);
    AlpinistaTeste t(&f, BLOCO_D1_2, 120, 10, ESTADO_PAREDE, QUADRO_ROTA_MS);
    Rota r(t, f);
    rotaDificil1(r, CHECKPOINT_DIFICIL1_A);
    EXPECT_FALSE(f.temParedeFalsa);
}

TEST(RotasDificil1, DoCheckpointDoBloco51PelaChaveAteOBloco60) {
    Fase f;
    f.gera(0.7, 0.6, 0.2);
    bandeiras(f, {false, true, true, true, false, false, true});
    f.refazGelos(CHECKPOINT_DIFICIL1_B);
    AlpinistaTeste t(&f, BLOCO_D1_9, 340, 10, ESTADO_PAREDE, QUADRO_ROTA_MS);
    t.p().direcao = -1;
    Rota r(t, f);
    rotaDificil1(r, CHECKPOINT_DIFICIL1_B);
}

TEST(RotasDificil1, DoCheckpointDoBloco49ComAChaveAteOBloco60) {
    Fase f;
    f.gera(0.4, 0.9, 0.3);
    bandeiras(f, {false, true, false, true, false, false, true});
    f.refazGelos(CHECKPOINT_DIFICIL1_C);
    AlpinistaTeste t(&f, BLOCO_D1_7, 79, 256, ESTADO_PISO, QUADRO_ROTA_MS);
    t.p().direcao = -1;
    t.p().temChave = true;
    t.p().evolucaoItem = 2;
    Rota r(t, f);
    rotaDificil1(r, CHECKPOINT_DIFICIL1_C);
}
