// The second hard part crossed by a scripted climber, from its first
// checkpoint at the top of block 52 to the key gap of block 56 and down into
// block 60: the ice ledge of block 55 broken from the wall, the long drop of
// block 56, the false wall and the key of block 59, the climb back up to the
// monument of block 54, and down again through the gap the key opens (the route is in
// apoio/roteiro_dificil2.cpp).
#include <gtest/gtest.h>

#include "apoio/passos.h"
#include "apoio/roteiros_partes.h"
#include "level/fase.h"

TEST(RotasDificil2, DoCheckpointDoBloco52AteOBloco60) {
    Fase f;
    f.gera(0.2, 0.3, 0.8);  // hard part 2
    ASSERT_EQ(f.parte_dificil, PARTE_DIFICIL_2);
    bandeiras(f, {false, true, true, true, false, false, true});
    f.refazGelos(CHECKPOINT_DIFICIL2_A);
    AlpinistaTeste t(&f, BLOCO_D2_1, 120, 10, ESTADO_PAREDE, QUADRO_ROTA_MS);
    Rota r(t, f);
    rotaDificil2(r, CHECKPOINT_DIFICIL2_A);
}

TEST(RotasDificil2, DoCheckpointDoBloco56AteOBloco60) {
    Fase f;
    f.gera(0.5, 0.6, 0.7);
    bandeiras(f, {false, true, true, true, false, false, true});
    f.refazGelos(CHECKPOINT_DIFICIL2_B);
    AlpinistaTeste t(&f, BLOCO_D2_5, 180, 130, ESTADO_PISO, QUADRO_ROTA_MS);
    t.p().direcao = -1;
    Rota r(t, f);
    rotaDificil2(r, CHECKPOINT_DIFICIL2_B);
}

TEST(RotasDificil2, DoCheckpointDoBloco59ComAChaveAteOBloco60) {
    Fase f;
    f.gera(0.9, 0.1, 0.6);
    bandeiras(f, {false, true, false, true, false, false, false});
    f.refazGelos(CHECKPOINT_DIFICIL2_C);
    AlpinistaTeste t(&f, BLOCO_D2_8, 66, 250, ESTADO_PISO, QUADRO_ROTA_MS);
    t.p().direcao = 1;
    t.p().temChave = true;
    t.p().evolucaoItem = 2;
    Rota r(t, f);
    rotaDificil2(r, CHECKPOINT_DIFICIL2_C);
}
