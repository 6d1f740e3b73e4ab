// The final part's rows (60-72): the counts other pieces of the game rely
// on, and the places where the game puts the climber, his items and the
// props, checked against the terrain with the catalogue's own queries.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "apoio/comum.h"
#include "level/blocos.h"
#include "level/fase.h"
#include "level/regrasblocos.h"
#include "terrain/catalogo.h"
#include "terrain/linha.h"

namespace {

const short PRIMEIRO_FINAL = BLOCO_E_1, ULTIMO_DESENHADO = BLOCO_E_13;

void carrega(Catalogo& cat, short bloco, bool gelo, bool escada2 = false) {
    Fase f;
    f.temParedeFalsa = false;
    f.chaveUsada = true;
    f.escada1Usada = true;
    f.escada2Usada = escada2;
    cat.carregaBloco(bloco, &f, gelo);
}

std::vector<LinhaCen*> linhasDoTipo(Catalogo& cat, char tipo) {
    std::vector<LinhaCen*> v;
    for (short i = 0; i < cat.depoisUltima; ++i)
        if (cat.linha[i].tipo == tipo && !cat.linha[i].enfeite) v.push_back(&cat.linha[i]);
    return v;
}

struct Extremos {
    double x0, y0, x1, y1;
};
Extremos extremos(LinhaCen* l) {
    ApontadorPontoCen a = l->obtemExtremo(true), b = l->obtemExtremo(false);
    return {a->posx, a->posy, b->posx, b->posy};
}

}  // namespace

// Counts by type of the entries always built, the conditional entries by
// position with their points, the ornaments, and no stain.
TEST(BlocosFinais, ResumoDasLinhas) {
    struct Condicional {
        int posicao;
        int tipo;
        int condicao;
        std::vector<PontoBloco> pontos;
        char dirGelo;
    };
    struct Resumo {
        short bloco;
        std::map<int, int> sempre;
        std::vector<Condicional> condicionais;
        int enfeites;
    };
    const Resumo resumos[] = {
        {BLOCO_E_1,
         {{LC_TIPO_PAREDE_ESQ, 1}, {LC_TIPO_PAREDE_DIR, 1}, {LC_TIPO_POLIGONO_1, 2}, {LC_TIPO_POLIGONO_2, 1}},
         {{3, LC_TIPO_GELO, CONDICAO_GELO, {{173, 170}, {221, 170}}, 1}}, 0},
        {BLOCO_E_5,
         {{LC_TIPO_PISO, 5}, {LC_TIPO_PAREDE_ESQ, 4}, {LC_TIPO_PAREDE_DIR, 4}, {LC_TIPO_EQUILIBRIO, 2},
          {LC_TIPO_OBSTETO, 3}, {LC_TIPO_TETO, 4}, {LC_TIPO_ESPINHOS, 1}, {LC_TIPO_POLIGONO_1, 1},
          {LC_TIPO_POLIGONO_2, 1}},
         {}, 0},
        {BLOCO_E_7,
         {{LC_TIPO_PISO, 3}, {LC_TIPO_PAREDE_ESQ, 2}, {LC_TIPO_PAREDE_DIR, 2}, {LC_TIPO_TETO, 1},
          {LC_TIPO_POLIGONO_1, 3}, {LC_TIPO_POLIGONO_2, 1}},
         {{1, LC_TIPO_GELO2, CONDICAO_GELO, {{179, 83}, {247, 83}}, 0}}, 0},
        {BLOCO_E_8,
         {{LC_TIPO_PISO, 3}, {LC_TIPO_PAREDE_ESQ, 3}, {LC_TIPO_PAREDE_DIR, 2}, {LC_TIPO_OBSTETO, 1},
          {LC_TIPO_TETO, 1}, {LC_TIPO_ESPINHOS, 1}, {LC_TIPO_POLIGONO_1, 2}, {LC_TIPO_POLIGONO_2, 1}},
         {}, 0},
        {BLOCO_E_9,
         {{LC_TIPO_PISO, 2}, {LC_TIPO_PAREDE_ESQ, 2}, {LC_TIPO_PAREDE_DIR, 2}, {LC_TIPO_TETO, 2},
          {LC_TIPO_POLIGONO_1, 3}, {LC_TIPO_POLIGONO_2, 1}},
         {}, 0},
        {BLOCO_E_11,
         {{LC_TIPO_PISO, 2}, {LC_TIPO_PAREDE_ESQ, 3}, {LC_TIPO_PAREDE_DIR, 2}, {LC_TIPO_EQUILIBRIO, 1},
          {LC_TIPO_TETO, 5}, {LC_TIPO_MORTE, 1}, {LC_TIPO_POLIGONO_1, 4}, {LC_TIPO_POLIGONO_2, 1}},
         {{8, LC_TIPO_EQUILIBRIO, CONDICAO_ESCADA2_USADA, {{192, 69}, {278, 78}}, 0}}, 1},
    };
    for (const Resumo& r : resumos) {
        SCOPED_TRACE(testing::Message() << "block " << r.bloco);
        const LinhaTabelaBlocos& linha = tabelaBlocos[r.bloco];
        std::map<int, int> sempre;
        std::vector<const EntradaLinha*> condicionais;
        std::vector<int> posicoes;
        int enfeites = 0;
        for (size_t i = 0; i < linha.entradas.size(); ++i) {
            const EntradaLinha& e = linha.entradas[i];
            if (e.condicao == CONDICAO_SEMPRE) {
                ++sempre[e.tipo];
            } else {
                condicionais.push_back(&e);
                posicoes.push_back(static_cast<int>(i + 1));
            }
            if (e.enfeite) ++enfeites;
        }
        EXPECT_EQ(sempre, r.sempre);
        EXPECT_EQ(enfeites, r.enfeites);
        ASSERT_EQ(condicionais.size(), r.condicionais.size());
        for (size_t i = 0; i < condicionais.size(); ++i) {
            const Condicional& c = r.condicionais[i];
            EXPECT_EQ(posicoes[i], c.posicao);
            EXPECT_EQ(condicionais[i]->tipo, c.tipo);
            EXPECT_EQ(condicionais[i]->condicao, c.condicao);
            EXPECT_EQ(condicionais[i]->dirGelo, c.dirGelo);
            ASSERT_EQ(condicionais[i]->pontos.size(), c.pontos.size());
            for (size_t k = 0; k < c.pontos.size(); ++k) {
                EXPECT_EQ(condicionais[i]->pontos[k].x, c.pontos[k].x);
                EXPECT_EQ(condicionais[i]->pontos[k].y, c.pontos[k].y);
            }
        }
    }
    // Block 64 holds the most lines of the table, and no row of the part has a stain.
    int linhas64 = 0;
    for (const EntradaLinha& e : tabelaBlocos[BLOCO_E_5].entradas)
        if (e.tipo != LC_TIPO_POLIGONO_1 && e.tipo != LC_TIPO_POLIGONO_2) ++linhas64;
    EXPECT_EQ(linhas64, 23);
    for (short b = PRIMEIRO_FINAL; b <= BLOCO_E_14; ++b) {
        EXPECT_FALSE(tabelaBlocos[b].mancha.tem) << "block " << b;
        EXPECT_FALSE(tabelaBlocos[b].entradas.empty()) << "block " << b;
        EXPECT_TRUE(verificaLinhaBloco(b).empty()) << "block " << b;
    }
}

// Where the checkpoints of the part put him back: in 60 on the left shaft
// wall, facing left, with the wall going on below him; in 66 standing on the
// lower cave's floor, below the height that raises the checkpoint.
TEST(BlocosFinais, RetornosDosPontosDeControle) {
    Catalogo cat;
    carrega(cat, BLOCO_E_1, true);
    LinhaCen* parede = cat.detectaParede(180 + 20, 10 - 22.1, -1, 24.9, 16.1);
    ASSERT_NE(parede, nullptr);
    EXPECT_EQ(parede->tipo, LC_TIPO_PAREDE_ESQ);
    EXPECT_GT(extremos(parede).y1, 10);
    EXPECT_NEAR(parede->interpolaParede(10), 175.3, 0.5);

    for (bool gelo : {true, false}) {
        Catalogo c66;
        carrega(c66, BLOCO_E_7, gelo);
        LinhaCen* piso = c66.detectaPiso(200, 230 - 22.1, true, 10, 10);
        ASSERT_NE(piso, nullptr);
        EXPECT_EQ(piso->tipo, LC_TIPO_PISO);
        const double y = piso->interpolaPiso(200, true);
        EXPECT_GT(y, 170);
        EXPECT_LT(y, 300);
    }
}

// The second ladder: a floor under it within the pick-up's 11.05 px, its
// picture (36 x 10, centred on (212, 133)) resting on that floor, the ice
// floor above it, and what a climber falling through the slot of 63 meets.
TEST(BlocosFinais, EscadaDoBloco66SobOChaoDeGelo) {
    Catalogo cat;
    carrega(cat, BLOCO_E_7, true);
    ASSERT_EQ(cat.linha[0].tipo, LC_TIPO_GELO2);
    for (double x : {193.0, 212.0, 231.0}) {
        LinhaCen* sob = cat.detectaPiso(x, 84, true, 0, 0);
        ASSERT_NE(sob, nullptr) << x;
        EXPECT_EQ(sob->tipo, LC_TIPO_PISO);
        const double y = sob->interpolaPiso(x, true);
        EXPECT_LT(std::fabs(y - 133), 11.05) << x;
        EXPECT_GE(y, 133 + 5) << "the ladder's picture would sink into the floor";
        EXPECT_LE(y, 133 + 5 + 2) << "the ladder's picture would float";
    }
    // Falling through the slot (x 190-226) he lands on the ice floor first.
    for (double x : {191.0, 205.0, 225.0}) {
        LinhaCen* primeiro = cat.detectaPiso(x, 0, true, 0, 0);
        ASSERT_NE(primeiro, nullptr);
        EXPECT_EQ(primeiro->tipo, LC_TIPO_GELO2) << x;
    }
    // The drop onto it starts on 63's slot floors at y 285: 15 px to the
    // edge, the 22.63 px the change of block adds, and 83 px in 66: a hard
    // landing (it cracks the ice) that a rested climber lives through.
    Catalogo c63;
    carrega(c63, BLOCO_E_4, true);
    LinhaCen* borda = c63.detectaPiso(189, 250, true, 0, 0);
    ASSERT_NE(borda, nullptr);
    const double altura = (300 - borda->interpolaPiso(189, true)) + 22.63 + 83;
    const double r = std::sqrt(2 * 332.8 * altura) / 370.0;
    EXPECT_GT(r, 0.5);
    EXPECT_LT(r, 0.8);
    // And nothing in 63 stands under the slot.
    for (double x : {191.0, 205.0, 225.0}) EXPECT_EQ(c63.detectaPiso(x, 0, true, 0, 0), nullptr) << x;
}

// Block 70: the ladder's beam joins the ends of the chasm's two floors, and
// the beam that is always there lies low enough to be drawn; every fall into
// the chasm ends on the death line.
TEST(BlocosFinais, Bloco70AbismoEEscada) {
    Catalogo cat;
    carrega(cat, BLOCO_E_11, true, true);
    std::vector<LinhaCen*> vigas = linhasDoTipo(cat, LC_TIPO_EQUILIBRIO);
    ASSERT_EQ(vigas.size(), 2u);
    EXPECT_GE(extremos(vigas[0]).y0, 150);
    std::vector<LinhaCen*> pisos = linhasDoTipo(cat, LC_TIPO_PISO);
    ASSERT_EQ(pisos.size(), 2u);
    const Extremos esq = extremos(pisos[0]), dir = extremos(pisos[1]);
    EXPECT_EQ(esq.x1, 192);
    EXPECT_EQ(esq.y1, 69);
    EXPECT_EQ(dir.x0, 278);
    EXPECT_EQ(dir.y0, 78);
    EXPECT_GT(dir.x1, 400);  // the right floor goes on into 71
    for (double x = 194; x < 282; x += 8) {
        LinhaCen* l = cat.detectaPiso(x, 90, true, 0, 0);
        ASSERT_NE(l, nullptr) << x;
        EXPECT_EQ(l->tipo, LC_TIPO_MORTE) << x;
    }
}

// Block 68: the lying companion's picture (64 x 34 from (11, 251)) rests on
// the floor; that floor ends at the brink of the crevasse that runs down
// into 72, and its brink is the top of a face that a climber on the slab
// across the crevasse reaches with the axe (33.6 px) and climbs onto it.
TEST(BlocosFinais, Bloco68ChaoDoFim) {
    Catalogo cat;
    carrega(cat, BLOCO_E_9, true);
    for (double x : {12.0, 40.0, 73.0}) {
        LinhaCen* l = cat.detectaPiso(x, 240, true, 0, 0);
        ASSERT_NE(l, nullptr) << x;
        EXPECT_EQ(l->tipo, LC_TIPO_PISO);
        const double y = l->interpolaPiso(x, true);
        EXPECT_GE(y, 251 + 34 - 1) << x;
        EXPECT_LE(y, 251 + 34 + 3) << x;
    }
    LinhaCen* chao = cat.detectaPiso(40, 240, true, 0, 0);
    ASSERT_NE(chao, nullptr);
    const Extremos fim = extremos(chao);
    EXPECT_GE(fim.x1, 75) << "the companion's picture would hang over the crevasse";
    LinhaCen* face = nullptr;
    for (LinhaCen* p : linhasDoTipo(cat, LC_TIPO_PAREDE_ESQ)) {
        const Extremos e = extremos(p);
        if (e.x0 == fim.x1 && e.y0 == fim.y1) face = p;
    }
    ASSERT_NE(face, nullptr) << "no face under the floor's brink";
    EXPECT_GE(extremos(face).y1, 300) << "the face must go on down into 72";
    // The slab runs down past the brink and on into 72, across the crevasse
    // from the face, near enough for the axe.
    bool laje = false;
    for (LinhaCen* p : linhasDoTipo(cat, LC_TIPO_PAREDE_DIR)) {
        const Extremos e = extremos(p);
        if (e.y1 < 300) continue;
        for (double y = fim.y1 + 8; y < 300; y += 2) {
            const double d = p->interpolaParede(y) - face->interpolaParede(y);
            EXPECT_GT(d, 24) << "the crevasse narrower than he is at y " << y;
            EXPECT_LE(d, 33.6) << "out of the axe's reach at y " << y;
        }
        laje = true;
    }
    EXPECT_TRUE(laje);
}

// Rules the climber's motor relies on, over every row of the part: each beam
// end lies within 10 px of a plain floor's end or past a block edge; no wall
// ends within 20 px of the end of a line that kills; the fixed stops of 64
// and 67 meet a floor only at its left end.
TEST(BlocosFinais, RegrasDoMotorNasLinhasDaParte) {
    for (short b = PRIMEIRO_FINAL; b <= ULTIMO_DESENHADO; ++b) {
        for (bool escada2 : {false, true}) {
            SCOPED_TRACE(testing::Message() << "block " << b << (escada2 ? " with the ladder" : ""));
            Catalogo cat;
            carrega(cat, b, true, escada2);
            std::vector<LinhaCen*> pisos = linhasDoTipo(cat, LC_TIPO_PISO);
            auto pertoDeFimDePiso = [&](double x, double y) {
                if (x <= 0 || x >= 400) return true;
                for (LinhaCen* p : pisos) {
                    const Extremos e = extremos(p);
                    if (std::hypot(e.x0 - x, e.y0 - y) <= 10 || std::hypot(e.x1 - x, e.y1 - y) <= 10) return true;
                }
                return false;
            };
            for (LinhaCen* v : linhasDoTipo(cat, LC_TIPO_EQUILIBRIO)) {
                const Extremos e = extremos(v);
                EXPECT_TRUE(pertoDeFimDePiso(e.x0, e.y0)) << "beam from (" << e.x0 << ", " << e.y0 << ")";
                EXPECT_TRUE(pertoDeFimDePiso(e.x1, e.y1)) << "beam to (" << e.x1 << ", " << e.y1 << ")";
            }
            // A beam laid with the block (not a placed ladder) starts just past
            // the end of the floor it leaves, by less than the 4 px the floor
            // still carries him: he steps onto it before he would walk off, and
            // stepping off it he is not caught by it again.
            if (!escada2)
                for (LinhaCen* v : linhasDoTipo(cat, LC_TIPO_EQUILIBRIO)) {
                    const Extremos e = extremos(v);
                    for (LinhaCen* p : pisos) {
                        const Extremos q = extremos(p);
                        if (std::hypot(q.x1 - e.x0, q.y1 - e.y0) <= 10) {
                            EXPECT_TRUE(e.x0 > q.x1 && e.x0 < q.x1 + 4) << "beam from x " << e.x0 << ", floor to " << q.x1;
                        }
                        if (std::hypot(q.x0 - e.x1, q.y0 - e.y1) <= 10) {
                            EXPECT_TRUE(e.x1 < q.x0 && e.x1 > q.x0 - 4) << "beam to x " << e.x1 << ", floor from " << q.x0;
                        }
                    }
                }
            std::vector<LinhaCen*> mortais = linhasDoTipo(cat, LC_TIPO_ESPINHOS);
            for (LinhaCen* m : linhasDoTipo(cat, LC_TIPO_MORTE)) mortais.push_back(m);
            for (char tipo : {LC_TIPO_PAREDE_ESQ, LC_TIPO_PAREDE_DIR})
                for (LinhaCen* w : linhasDoTipo(cat, tipo))
                    for (LinhaCen* m : mortais) {
                        const Extremos pw = extremos(w), pm = extremos(m);
                        for (double mx : {pm.x0, pm.x1}) {
                            const double my = mx == pm.x0 ? pm.y0 : pm.y1;
                            EXPECT_GE(std::hypot(pw.x1 - mx, pw.y1 - my), 20)
                                << "wall foot (" << pw.x1 << ", " << pw.y1 << ")";
                        }
                    }
        }
    }
    // Fixed stops: 64 (|y - 146| < 22.1, 257 < x <= 287) and 67 (|y - 49| < 22.1, 218 < x <= 248).
    struct Parada {
        short bloco;
        double y, xMin, xMax;
    };
    for (const Parada& p : {Parada{BLOCO_E_5, 146, 257, 287}, Parada{BLOCO_E_8, 49, 218, 248}}) {
        SCOPED_TRACE(testing::Message() << "block " << p.bloco);
        Catalogo cat;
        carrega(cat, p.bloco, true);
        for (LinhaCen* l : linhasDoTipo(cat, LC_TIPO_PISO)) {
            for (double x = p.xMin + 1; x <= p.xMax; x += 2) {
                const double y = l->interpolaPiso(x, true);
                EXPECT_FALSE(y < 300 && std::fabs(y - p.y) < 22.1) << "a floor runs through the stop at x " << x;
            }
        }
        // The floor at the stop's height begins just right of it.
        bool bordaAoLado = false;
        for (LinhaCen* l : linhasDoTipo(cat, LC_TIPO_PISO)) {
            const Extremos e = extremos(l);
            if (std::fabs(e.y0 - p.y) < 22.1 && e.x0 > p.xMax && e.x0 <= p.xMax + 4) bordaAoLado = true;
        }
        EXPECT_TRUE(bordaAoLado);
    }
}
