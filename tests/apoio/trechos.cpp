/*
 * Helpers for the legs: three state tests, three scripts that turn the climber's state into keys,
 * and the runner that plays each leg through Rota::rodaAte with its script, end test and frame
 * limit, then gathers that leg's frames, prints where he stopped and checks the end.
 */
#include "apoio/trechos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

bool emPe(Protagonista& p) { return p.estado == ESTADO_PISO || p.estado == ESTADO_PISOMOV; }
bool naViga(Protagonista& p) { return p.estado == ESTADO_EQUILIBRIO || p.estado == ESTADO_EQUILIBRIOMOV; }
bool agarradoNaParede(Protagonista& p) { return p.estado == ESTADO_PAREDE || p.estado == ESTADO_PAREDEMOV; }

Entrada andaRumoA(Protagonista& p, double x) {
    Entrada e;
    // The 2 px dead zone on each side of x stops him once close: aiming at 100 from 101.5 presses
    // neither key.
    if (p.posx > x + 2) e.esq = true;
    if (p.posx < x - 2) e.dir = true;
    // Each frame on a beam, up is held when equilibrio_posx is positive and down otherwise,
    // whether or not he is also walking.
    if (naViga(p)) {
        if (p.equilibrio_posx > 0)
            e.cima = true;
        else
            e.baixo = true;
    }
    return e;
}

Entrada desceDaBorda(Protagonista& p, int quadro) {
    Entrada e;
    if (p.estado == ESTADO_AGACHADO) {
        e.baixo = true;
        // The action key pulses with the frame number: on for frames 0-3, off for 4-7, on for
        // 8-11; frame 5 gives (5/4)%2 = 1, so it is off.
        e.acao = (quadro / 4) % 2 == 0;
    } else if (emPe(p)) {
        e.baixo = true;
    }
    return e;
}

Entrada descansa(Protagonista& p, int) {
    Entrada e;
    // Down is held only while standing, walking or crouched; in any other state the script presses
    // nothing.
    e.baixo = p.estado == ESTADO_PISO || p.estado == ESTADO_AGACHADO || p.estado == ESTADO_PISOMOV;
    return e;
}

void percorre(Rota& r, const std::vector<Trecho>& trechos, int& quadros, double& menorOxigenio) {
    for (const Trecho& tr : trechos) {
        SCOPED_TRACE(tr.nome);
        r.rodaAte([&](int quadro, unsigned int) { return tr.roteiro(r.p(), quadro); },
                  [&](const Protagonista&) { return tr.fim(r.p()); }, tr.maximo);
        const std::vector<QuadroTraco>& feito = r.feitos();
        // The minimum covers every frame of the leg, so a dip that recovers before the leg ends is
        // still kept.
        for (const QuadroTraco& q : feito) menorOxigenio = std::min(menorOxigenio, q.stamina);
        if (std::getenv("VYRN_ROTA"))
            for (const QuadroTraco& q : feito)
                std::printf("  %d b%d (%.1f, %.1f) e%d f%d d%d o%.2f\n", q.quadro, q.bloco, q.posx, q.posy, q.estado,
                            q.frameAtual, q.direcao, q.stamina);
        // quadros keeps adding across legs, so the time printed is since the first leg: quadros *
        // QUADRO_ROTA_MS / 1000.
        quadros += static_cast<int>(feito.size());
        Protagonista& p = r.p();
        std::printf("[ route    ] %s: block %d (%.1f, %.1f) state %d oxygen %.2f after %.1f s\n", tr.nome,
                    p.blocoAtual(), p.posx, p.posy, p.estado, p.stamina, quadros * QUADRO_ROTA_MS / 1000.0);
        // The end test is checked again because the leg may stop at its frame limit; ASSERT
        // returns from percorre, so no later leg runs.
        ASSERT_TRUE(tr.fim(p)) << "stopped in block " << p.blocoAtual() << " at (" << p.posx << ", " << p.posy
                               << ") state " << static_cast<int>(p.estado);
    }
}
