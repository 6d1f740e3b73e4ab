// The medium parts crossed by a scripted player with the real motor, from
// the part's first checkpoint to the top of the hard part: the ice, the
// beams, the climb back up for the ladder, the chimney jumps, and the ladder
// placed over the gap (the routes are in apoio/roteiro_media.cpp). Each test
// reports the part's time and lowest oxygen.
#include <gtest/gtest.h>

#include "apoio/roteiros_partes.h"

// Medium part 2: 29's ice, the tunnel over the two beams to 31, up the long
// chimney to 25 and 24 for the ladder, down 26's ice onto the beam of 30,
// into 34 by the chimney, the ladder over the gap, and 33's shaft.
TEST(RotasMedias, ParteMedia2) {
    Rota r(0.1, 0.25, 0.25, BLOCO_M2_6, 120, 10, ESTADO_PAREDE, 1);
    rotaMedia(r, 0);
    if (HasFatalFailure()) return;
    r.relata("medium part 2");
    EXPECT_TRUE(r.salvaAtlas("media2"));
}

// Resumed at checkpoint 6 (block 31, 29's ice gone) and at checkpoint 7
// (block 24 with the ladder, 29's ice gone): each reaches the hard part.
TEST(RotasMedias, ParteMedia2DosCheckpoints) {
    {
        Rota r(0.1, 0.25, 0.25, BLOCO_M2_8, 15, 160, ESTADO_PISO, 1);
        r.fase().refazGelos(CHECKPOINT_MEDIA2_B);
        rotaMedia(r, CHECKPOINT_MEDIA2_B);
        if (HasFatalFailure()) return;
        r.relata("medium part 2 from checkpoint 6");
    }
    {
        Rota r(0.1, 0.25, 0.25, BLOCO_M2_1, 212, 100, ESTADO_PISO, -1);
        r.fase().refazGelos(CHECKPOINT_MEDIA2_C);
        r.fase().escada1Disponivel = false;
        r.p().temEscada = true;
        r.p().evolucaoItem = 2;
        rotaMedia(r, CHECKPOINT_MEDIA2_C);
        if (HasFatalFailure()) return;
        r.relata("medium part 2 from checkpoint 7");
    }
}

// Medium part 3: 35's straight wall past the ice, the slab, the overhang and
// the steps of 36, 37's ice, the chimney of 38 up to the ladder in 39, back
// down to 40, the ladder over its gap, up the pillar and down to 42 and 41.
TEST(RotasMedias, ParteMedia3) {
    Rota r(0.1, 0.75, 0.25, BLOCO_M3_1, 120, 10, ESTADO_PAREDE, 1);
    rotaMedia(r, 0);
    if (HasFatalFailure()) return;
    r.relata("medium part 3");
    EXPECT_TRUE(r.salvaAtlas("media3"));
}

// Resumed at checkpoint 9 (block 38, the ice of 35 and 37 gone) and at
// checkpoint 10 (block 39 with the ladder): each reaches the hard part.
TEST(RotasMedias, ParteMedia3DosCheckpoints) {
    {
        Rota r(0.1, 0.75, 0.25, BLOCO_M3_4, 40, 260, ESTADO_PISO, 1);
        r.fase().refazGelos(CHECKPOINT_MEDIA3_B);
        rotaMedia(r, CHECKPOINT_MEDIA3_B);
        if (HasFatalFailure()) return;
        r.relata("medium part 3 from checkpoint 9");
    }
    {
        Rota r(0.1, 0.75, 0.25, BLOCO_M3_5, 150, 100, ESTADO_PISO, -1);
        r.fase().refazGelos(CHECKPOINT_MEDIA3_C);
        r.fase().escada1Disponivel = false;
        r.p().temEscada = true;
        r.p().evolucaoItem = 2;
        rotaMedia(r, CHECKPOINT_MEDIA3_C);
        if (HasFatalFailure()) return;
        r.relata("medium part 3 from checkpoint 10");
    }
}
