// The introduction's route, in a run of the game: up block 1's wall until
// Gaspor falls, down into block 2 and its floor, left over the beam to the
// floor's end, down its wall into block 3, across to the left wall with the
// axe, down to the floor and off its east end, rested; the tutorial fades
// out as he falls into the easy part.
#include <gtest/gtest.h>

#include "apoio/partida.h"
#include "apoio/passos.h"
#include "apoio/roteiros_partes.h"
#include "climbers/coadjuvante.h"
#include "screens/progresso.h"

void rotaIntroducao(Rota& r, Partida& jogo, char desde) {
    std::vector<Passo> passos;
    if (desde == NENHUM_CHECKPOINT)
        passos = {{"1: up the wall until Gaspor falls", sempreAs(soCima()),
                   [&jogo](const Protagonista&) { return jogo.jogo().Gaspor->estado == ESTADO_CAINDO; }, 70 * 30},
                  {"1: watch him fall out of sight", sempreAs(nada()),
                   [&jogo](const Protagonista&) { return jogo.jogo().Gaspor->posy > 300; }, 70 * 10}};
    const std::vector<Passo> resto = emSequencia({
        desceAteOPiso("1-2: down onto the floor of 2", 70 * 60),
        exige("2: on the floor of 2", [](const Protagonista& p) { return emBloco(p, BLOCO_I_2); }),
        cruzaViga("2: west over the beam", false, 190),
        caminhaAte("2: west to the floor's end", false, 124, BLOCO_I_2),
        desceDaBeira("2: lower onto its wall"),
        Passo{"2-3: down the wall into 3", sempreAs(soBaixo()),
              [](const Protagonista& p) { return emBloco(p, BLOCO_I_3) && p.posy > 61; }, 70 * 20},
        esperaQuadros("3: hold on the wall", 20),
        saltaAChamine("3: the axe into the left wall"),
        desceAteOPiso("3: down to the floor", 70 * 30),
        // The breath back before the drop into the easy part: a fall from the top
        // of its first block onto a low ledge costs much of the gauge.
        descansaAbaixoDe("3: the breath back", 0.99),
        caminhaAte("3: east off the floor's end", true, 500, BLOCO_I_3),
        // Off the floor's end: the fall, the fade and the main game's first block.
        Passo{"3: the fall into the easy part", sempreAs(nada()),
              [](const Protagonista& p) { return !emBloco(p, BLOCO_I_3); }, 70 * 10},
    });
    passos.insert(passos.end(), resto.begin(), resto.end());
    r.percorre(passos, cadaPassoUmQuadroAoMenos(), "the introduction");
}
