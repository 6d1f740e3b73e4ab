// The introduction's route, in a run of the game: up block 1's wall until
// Gaspor falls, down into block 2 and its floor, left over the beam to the
// floor's end, down its wall into block 3, across to the left wall with the
// axe, down to the floor and off its east end, rested; the tutorial fades
// out as he falls into the easy part.
#include <gtest/gtest.h>

#include "apoio/partida.h"
#include "apoio/roteiros_partes.h"
#include "climbers/coadjuvante.h"
#include "screens/progresso.h"

void rotaIntroducao(Rota& r, Partida& jogo, char desde) {
    if (desde == NENHUM_CHECKPOINT) {
        ASSERT_TRUE(r.segura(soCima(), [&jogo](const Protagonista&) { return jogo.jogo().Gaspor->estado == ESTADO_CAINDO; },
                             70 * 30))
            << r.onde();
        ASSERT_TRUE(r.segura(nada(), [&jogo](const Protagonista&) { return jogo.jogo().Gaspor->posy > 300; }, 70 * 10))
            << r.onde();
    }
    ASSERT_TRUE(r.desceAteOPiso(70 * 60)) << r.onde();
    ASSERT_EQ(r.bloco(), BLOCO_I_2) << r.onde();
    ASSERT_TRUE(r.rodaAte(equilibrista(r.alpinista(), soEsq()),
                          [](const Protagonista& p) { return emPeOuCorrendo(p) && p.posx < 190; }))
        << r.onde();
    ASSERT_TRUE(r.andaAte(-1, 124, BLOCO_I_2)) << r.onde();
    ASSERT_TRUE(r.desceDaBeira()) << r.onde();
    ASSERT_TRUE(r.segura(soBaixo(), [&r](const Protagonista& p) { return r.bloco() == BLOCO_I_3 && p.posy > 61; }, 70 * 20))
        << r.onde();
    r.espera(20);
    ASSERT_TRUE(r.saltaAChamine()) << r.onde();
    ASSERT_TRUE(r.desceAteOPiso(70 * 30)) << r.onde();
    // The breath back before the drop into the easy part: a fall from the top
    // of its first block onto a low ledge costs much of the gauge.
    ASSERT_TRUE(r.descansa(0.99)) << r.onde();
    ASSERT_TRUE(r.andaAte(+1, 500, BLOCO_I_3)) << r.onde();
    // Off the floor's end: the fall, the fade and the main game's first block.
    ASSERT_TRUE(r.segura(nada(), [&r](const Protagonista&) { return r.bloco() != BLOCO_I_3; }, 70 * 10)) << r.onde();
}
