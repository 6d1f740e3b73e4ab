// The passages the routes take through rock, measured on the drawn rock.
#include <gtest/gtest.h>

#include <vector>

#include "apoio/juncoes.h"
#include "level/blocos.h"
#include "level/fase.h"
#include "level/regrasblocos.h"
#include "terrain/linha.h"

// Where the way goes up or down through the rock, the drawn rock leaves him
// room: at every height of each shaft, slot and hole,
// the open span around the line he follows is at least as wide as he is
// (24 px), in every state of the row. He is moved by the lines, not by the
// drawn rock, so only this sees a passage drawn narrower than he is.
TEST(PassagensDesenhadas, MaisLargasQueEle) {
    struct Passagem {
        short bloco;
        const char* onde;
        double x, yIni, yFim;
    };
    const Passagem passagens[] = {
        {BLOCO_D2_2, "the shaft beside the slab down to 55", 320, 158, 300},
        {BLOCO_E_1, "the shaft under the key gaps", 205, 0, 300},
        {BLOCO_E_2, "the shaft through the cave", 205, 0, 300},
        {BLOCO_E_3, "the grotto's shaft down to 65", 115, 250, 300},
        {BLOCO_E_4, "the shaft down to the gallery", 205, 0, 236},
        {BLOCO_E_4, "the slot over the ice floor", 208, 286, 300},
        {BLOCO_E_5, "the chimney up from 67", 335, 150, 300},
        {BLOCO_E_6, "the shaft down from 62", 115, 0, 110},
        {BLOCO_E_7, "the funnel from the slot onto the ice floor", 208, 0, 82},
        {BLOCO_E_7, "the hole down into 71", 33, 262, 300},
        {BLOCO_E_8, "the chimney up into 64", 335, 0, 58},
    };
    const double LARGURA = 24;
    for (const Passagem& p : passagens)
        for (const EstadoCondicoes& e : combinacoesDaLinha(tabelaBlocos[p.bloco])) {
            SCOPED_TRACE(testing::Message() << "block " << p.bloco << ", " << p.onde << " (" << descreveEstado(e) << ")");
            const std::vector<const EntradaLinha*> entradas = entradasConstruidas(tabelaBlocos[p.bloco], e);
            for (double y = p.yIni; y <= p.yFim; y += 2) {
                ASSERT_FALSE(naRocha(entradas, p.x, y)) << "drawn rock across the way at y " << y;
                double esq = p.x, dir = p.x;
                while (esq > p.x - 200 && !naRocha(entradas, esq - 0.5, y)) esq -= 0.5;
                while (dir < p.x + 200 && !naRocha(entradas, dir + 0.5, y)) dir += 0.5;
                EXPECT_GE(dir - esq, LARGURA) << "open only from x " << esq << " to " << dir << " at y " << y;
            }
        }
}
