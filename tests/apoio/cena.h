// The game screen's record with both climbers built on a map of its own, for
// the dialogue and drawing tests: no entry, nothing read from files but the
// generated archive.
#ifndef VYRN_TESTES_APOIO_CENA_H
#define VYRN_TESTES_APOIO_CENA_H

#include <gtest/gtest.h>

#include "apoio/comum.h"
#include "climbers/coadjuvante.h"
#include "climbers/protagonista.h"
#include "level/fase.h"
#include "screens/jogo.h"

struct CenaJogo {
    Fase fase;
    Jogo j;

    // Olek built at (x, y) in block 1, Gaspor at his start below him.
    CenaJogo(double x, double y) {
        carregaRecursosTeste();
        fase.gera(0.0, 0.0, 0.0);
        j.Olek = new Protagonista(x, y, ESTADO_PAREDE, &fase, BLOCO_I_1, nullptr);
        j.Gaspor = new Coadjuvante(5, 278, ESTADO_PAREDE, &fase, BLOCO_I_1, j.Olek);
        j.Olek->coadju = j.Gaspor;
    }
    ~CenaJogo() {
        delete j.Gaspor;
        delete j.Olek;
    }
    CenaJogo(const CenaJogo&) = delete;
    CenaJogo& operator=(const CenaJogo&) = delete;

    // Moves him into the cell of bloco, on a new map made of the parts that
    // hold it (his catalogue keeps its lines).
    void noBloco(short bloco) {
        const double media = bloco >= BLOCO_M3_1 && bloco <= BLOCO_M3_8 ? 0.9 : 0.0;
        const double dificil = bloco >= BLOCO_D2_1 && bloco <= BLOCO_D2_8 ? 0.9 : 0.0;
        fase.gera(0.0, media, dificil);
        ASSERT_TRUE(fase.celulaDe(bloco, j.Olek->bloco_x, j.Olek->bloco_y));
    }
};

#endif
