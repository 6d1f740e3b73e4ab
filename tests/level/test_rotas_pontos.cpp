// The fixed points of the easy and medium parts against their terrain, read
// through the catalogue's own queries: where a resumed run puts the climber,
// where the ladders lie, where the stains and the extra pictures rest; and the
// rules of the lines he moves along, over every laid-out row.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "apoio/juncoes.h"
#include "level/blocos.h"
#include "level/fase.h"
#include "level/regrasblocos.h"
#include "terrain/catalogo.h"
#include "terrain/linha.h"

namespace {

void carrega(Catalogo& cat, short bloco, bool gelo) {
    Fase f;
    f.temParedeFalsa = true;
    cat.carregaBloco(bloco, &f, gelo);
}

// The height at x of the plain floor that passes closest to the height
// perto, or NADA_ABAIXO when no plain floor covers x.
double alturaDoPiso(Catalogo& cat, double x, double perto) {
    double melhor = NADA_ABAIXO;
    for (int i = 0; i < cat.depoisUltima; ++i) {
        LinhaCen& l = cat.linha[i];
        if (l.tipo != LC_TIPO_PISO || l.enfeite) continue;
        const double y = l.interpolaPiso(x, true);
        if (y != NADA_ABAIXO && std::fabs(y - perto) < std::fabs(melhor - perto)) melhor = y;
    }
    return melhor;
}

std::vector<PontoBloco> pontasDe(const EntradaLinha& e) { return {e.pontos.front(), e.pontos.back()}; }

double distancia(const PontoBloco& a, const PontoBloco& b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// Restores on a wall: facing right at (120, 10), the first collision test
// looks for a right-hand wall strictly right of x 100 at the heights -37,
// -12.1 and 4, and the wall must go on below his feet.
TEST(PontosDasPartes, RestauracoesNaParede) {
    for (short b : {BLOCO_F1_2, BLOCO_F2_1, BLOCO_F3_1, BLOCO_M2_6, BLOCO_M3_1}) {
        for (bool gelo : {true, false}) {
            SCOPED_TRACE(testing::Message() << "block " << b << (gelo ? " with ice" : " without ice"));
            Catalogo cat;
            carrega(cat, b, gelo);
            LinhaCen* parede = cat.detectaParede(120 - 20, 10 - 22.1, +1, 24.9, 16.1);
            ASSERT_NE(parede, nullptr);
            EXPECT_EQ(parede->tipo, LC_TIPO_PAREDE_DIR);
            EXPECT_LT(parede->interpolaParede(20), NADA_A_DIREITA) << "the wall ends above his feet";
            EXPECT_GT(parede->interpolaParede(10), 100.0);
        }
    }
}

// Restores on a floor: the nearest floor at or below y - 22.1 sampled at x
// and x +- 10 must be a plain floor that covers x itself.
TEST(PontosDasPartes, RestauracoesNoPiso) {
    struct Caso {
        short bloco;
        double x, y;
    };
    const Caso casos[] = {
        {BLOCO_M2_8, 15, 160},   // checkpoint 6
        {BLOCO_M2_1, 212, 100},  // checkpoint 7, carrying the ladder
        {BLOCO_M3_4, 40, 260},   // checkpoint 9
        {BLOCO_M3_5, 150, 100},  // checkpoint 10, carrying the ladder
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "block " << c.bloco);
        Catalogo cat;
        carrega(cat, c.bloco, true);
        LinhaCen* piso = cat.detectaPiso(c.x, c.y - 22.1, true, 10, 10);
        ASSERT_NE(piso, nullptr);
        EXPECT_EQ(piso->tipo, LC_TIPO_PISO);
        const double altura = piso->interpolaPiso(c.x, true);
        EXPECT_NE(altura, NADA_ABAIXO) << "the floor does not reach x " << c.x;
        EXPECT_GE(altura, c.y - 22.1);
    }
}

// The first ladder lies on a floor, its picture (36 x 10, centred on the
// pick-up point) resting on it, and walking there takes it: the feet within
// 20 px of the point in x and 47 px in y.
TEST(PontosDasPartes, EscadaDeitadaNoChao) {
    struct Caso {
        short bloco;
        double x, y;
    };
    for (const Caso& c : {Caso{BLOCO_M2_1, 212, 185}, Caso{BLOCO_M3_5, 150, 124}}) {
        SCOPED_TRACE(testing::Message() << "block " << c.bloco);
        Catalogo cat;
        carrega(cat, c.bloco, true);
        for (double x : {c.x - 18, c.x, c.x + 17}) {
            const double chao = alturaDoPiso(cat, x, c.y + 5);
            EXPECT_NEAR(chao, c.y + 5, 3) << "at x " << x;
            EXPECT_LT(std::fabs(chao - c.y), 47.0);
        }
    }
}

// Stains and the extra picture of blocks 32 and 40 (11 x 22, drawn from its
// top-left corner) rest on a floor.
TEST(PontosDasPartes, ManchasEFiguraExtraSobreOChao) {
    for (short b : {BLOCO_F1_1, BLOCO_F2_1, BLOCO_F3_3, BLOCO_M2_6, BLOCO_M3_2}) {
        SCOPED_TRACE(testing::Message() << "block " << b);
        const ManchaBloco& m = tabelaBlocos[b].mancha;
        ASSERT_TRUE(m.tem);
        Catalogo cat;
        carrega(cat, b, true);
        EXPECT_NEAR(alturaDoPiso(cat, m.posx, m.posy), m.posy, 2.0);
    }
    struct Figura {
        short bloco;
        int x, y;
    };
    for (const Figura& f : {Figura{BLOCO_M2_9, 220, 129}, Figura{BLOCO_M3_6, 164, 106}}) {
        SCOPED_TRACE(testing::Message() << "block " << f.bloco);
        Catalogo cat;
        carrega(cat, f.bloco, true);
        for (int x = f.x; x <= f.x + 10; x += 5) EXPECT_NEAR(alturaDoPiso(cat, x, f.y + 22), f.y + 22, 2.0) << "at x " << x;
    }
}

// The placed ladder of block 40 spans the gap between two floor ends, as in
// block 34.
TEST(PontosDasPartes, EscadaDoBloco40EntrePontasDePiso) {
    for (short b : {BLOCO_M2_11, BLOCO_M3_6}) {
        SCOPED_TRACE(testing::Message() << "block " << b);
        const EntradaLinha* escada = nullptr;
        std::vector<PontoBloco> pontas;
        for (const EntradaLinha& e : tabelaBlocos[b].entradas) {
            if (e.condicao == CONDICAO_ESCADA1_USADA) escada = &e;
            if (e.tipo == LC_TIPO_PISO && !e.enfeite)
                for (const PontoBloco& p : pontasDe(e)) pontas.push_back(p);
        }
        ASSERT_NE(escada, nullptr);
        for (const PontoBloco& fim : pontasDe(*escada)) {
            double melhor = 1e9;
            for (const PontoBloco& p : pontas) melhor = std::min(melhor, distancia(fim, p));
            EXPECT_LT(melhor, 0.01) << "ladder end (" << fim.x << ", " << fim.y << ")";
        }
    }
}

// Over every laid-out row other than the seven given ones (block 73 sets its
// spike pit's walls down on the spikes' ends), in every state: a beam ends within 10 px of a
// plain floor's end or at a block edge (nothing ends a beam); no collision
// wall ends within 20 px of a death line's or spikes' end (he would be set
// down on it standing); no two plain floors meet end to end (he would drop
// at the joint).
TEST(PontosDasPartes, LinhasPorOndeEleAnda) {
    for (short b = 1; b < QUANT_BLOCOS; ++b) {
        if (tabelaBlocos[b].entradas.empty() || linhaDada(b)) continue;
        for (const EstadoCondicoes& e : estadosDaLinha(b)) {
            SCOPED_TRACE(testing::Message() << "block " << b << " " << descreveEstado(e));
            std::vector<const EntradaLinha*> pisos, vigas, paredes, mortais;
            for (const EntradaLinha* en : entradasConstruidas(tabelaBlocos[b], e)) {
                if (en->enfeite) continue;
                if (en->tipo == LC_TIPO_PISO) pisos.push_back(en);
                if (en->tipo == LC_TIPO_EQUILIBRIO) vigas.push_back(en);
                if (en->tipo == LC_TIPO_PAREDE_ESQ || en->tipo == LC_TIPO_PAREDE_DIR) paredes.push_back(en);
                if (en->tipo == LC_TIPO_MORTE || en->tipo == LC_TIPO_ESPINHOS) mortais.push_back(en);
            }
            for (const EntradaLinha* v : vigas)
                for (const PontoBloco& fim : pontasDe(*v)) {
                    bool apoiada = fim.x <= 0 || fim.x >= 400;
                    for (const EntradaLinha* p : pisos)
                        for (const PontoBloco& q : pontasDe(*p)) apoiada = apoiada || distancia(fim, q) <= 10;
                    EXPECT_TRUE(apoiada) << "beam end (" << fim.x << ", " << fim.y << ") in the air";
                }
            for (const EntradaLinha* m : mortais)
                for (const EntradaLinha* w : paredes)
                    for (const PontoBloco& pm : pontasDe(*m))
                        for (const PontoBloco& pw : pontasDe(*w))
                            EXPECT_FALSE(distancia(pm, pw) < 20)
                                << "wall end (" << pw.x << ", " << pw.y << ") by the end (" << pm.x << ", " << pm.y
                                << ") of a deadly line";
            for (size_t i = 0; i < pisos.size(); ++i)
                for (size_t j = i + 1; j < pisos.size(); ++j)
                    for (const PontoBloco& a : pontasDe(*pisos[i]))
                        for (const PontoBloco& c : pontasDe(*pisos[j]))
                            EXPECT_FALSE(distancia(a, c) < 2) << "two floors meet at (" << a.x << ", " << a.y << ")";
        }
    }
}

// The rows of the easy and medium parts that other parts of the game count
// on: the unconditional entries by type (ornaments among them), every
// conditional entry with its position, type, condition and points, the
// ornaments and the stain.
TEST(PontosDasPartes, ResumoDasLinhasFaceisEMedias) {
    struct Condicional {
        int posicao;
        char tipo, condicao;
        short dirGelo;
        std::vector<std::pair<double, double>> pontos;
    };
    struct Resumo {
        short bloco;
        std::map<int, int> sempre;
        std::vector<Condicional> condicionais;
        int enfeites;
        ManchaBloco mancha;
    };
    const ManchaBloco nenhuma = {false, 0, 0, 0};
    const char G = CONDICAO_GELO;
    const Resumo resumos[] = {
        {BLOCO_F1_1,
         {{LC_TIPO_PISO, 2}, {LC_TIPO_PAREDE_ESQ, 1}, {LC_TIPO_PAREDE_DIR, 2}, {LC_TIPO_EQUILIBRIO, 1},
          {LC_TIPO_TETO, 1}, {LC_TIPO_MORTE, 1}, {LC_TIPO_POLIGONO_1, 1}, {LC_TIPO_POLIGONO_2, 1}},
         {}, 2, {true, 180, 242, 2}},
        {BLOCO_F1_3,
         {{LC_TIPO_PISO, 4}, {LC_TIPO_PAREDE_ESQ, 3}, {LC_TIPO_PAREDE_DIR, 3}, {LC_TIPO_OBSTETO, 1},
          {LC_TIPO_TETO, 2}, {LC_TIPO_POLIGONO_1, 2}, {LC_TIPO_POLIGONO_2, 1}},
         {{14, LC_TIPO_GELO, G, 1, {{249, 209}, {297, 209}}}}, 0, nenhuma},
        {BLOCO_F2_1, {{LC_TIPO_PISO, 1}, {LC_TIPO_PAREDE_DIR, 2}, {LC_TIPO_OBSTETO, 1}, {LC_TIPO_POLIGONO_1, 1}},
         {{5, LC_TIPO_GELO, G, -1, {{186.5, 111}, {234, 111}}}}, 0, {true, 120, 172, 1}},
        {BLOCO_F3_3,
         {{LC_TIPO_PISO, 1}, {LC_TIPO_PAREDE_ESQ, 1}, {LC_TIPO_PAREDE_DIR, 1}, {LC_TIPO_TETO, 1},
          {LC_TIPO_POLIGONO_1, 2}, {LC_TIPO_POLIGONO_2, 1}},
         {{3, LC_TIPO_GELO, G, -1, {{104, 80}, {152, 80}}}}, 0, {true, 36, 198, 2}},
        {BLOCO_M1_2,
         {{LC_TIPO_PAREDE_ESQ, 1}, {LC_TIPO_PAREDE_DIR, 1}, {LC_TIPO_TETO, 1}, {LC_TIPO_POLIGONO_1, 2},
          {LC_TIPO_POLIGONO_2, 1}},
         {{3, LC_TIPO_GELO, G, -1, {{193, 45}, {241, 45}}}}, 0, nenhuma},
        {BLOCO_M2_1, {{LC_TIPO_PISO, 1}, {LC_TIPO_PAREDE_DIR, 1}, {LC_TIPO_POLIGONO_1, 1}, {LC_TIPO_POLIGONO_2, 1}}, {},
         0, nenhuma},
        {BLOCO_M2_3,
         {{LC_TIPO_PAREDE_ESQ, 1}, {LC_TIPO_PAREDE_DIR, 1}, {LC_TIPO_POLIGONO_1, 2}, {LC_TIPO_POLIGONO_2, 1}},
         {{3, LC_TIPO_GELO, G, -1, {{116, 211}, {164, 211}}}}, 0, nenhuma},
        {BLOCO_M2_6, {{LC_TIPO_PISO, 1}, {LC_TIPO_PAREDE_DIR, 1}, {LC_TIPO_TETO, 1}, {LC_TIPO_POLIGONO_1, 2}},
         {{2, LC_TIPO_GELO, G, -1, {{150, 109}, {198, 109}}}}, 0, {true, 80, 234, 3}},
        {BLOCO_M3_1, {{LC_TIPO_PAREDE_DIR, 1}, {LC_TIPO_POLIGONO_1, 1}},
         {{2, LC_TIPO_GELO, G, -1, {{182, 157}, {230, 157}}}}, 0, nenhuma},
        {BLOCO_M3_2,
         {{LC_TIPO_PISO, 4}, {LC_TIPO_PAREDE_ESQ, 3}, {LC_TIPO_PAREDE_DIR, 3}, {LC_TIPO_OBSTETO, 1},
          {LC_TIPO_POLIGONO_1, 2}},
         {}, 0, {true, 96, 152, 3}},
        {BLOCO_M3_3,
         {{LC_TIPO_PISO, 3}, {LC_TIPO_PAREDE_ESQ, 3}, {LC_TIPO_PAREDE_DIR, 4}, {LC_TIPO_OBSTETO, 2},
          {LC_TIPO_TETO, 4}, {LC_TIPO_POLIGONO_1, 2}, {LC_TIPO_POLIGONO_2, 1}},
         {{9, LC_TIPO_GELO, G, 1, {{54, 133}, {102, 133}}}}, 0, nenhuma},
        {BLOCO_M3_5,
         {{LC_TIPO_PISO, 2}, {LC_TIPO_PAREDE_DIR, 2}, {LC_TIPO_TETO, 2}, {LC_TIPO_POLIGONO_1, 2},
          {LC_TIPO_POLIGONO_2, 1}},
         {}, 0, nenhuma},
        {BLOCO_M3_6,
         {{LC_TIPO_PISO, 3}, {LC_TIPO_PAREDE_ESQ, 3}, {LC_TIPO_PAREDE_DIR, 6}, {LC_TIPO_OBSTETO, 2},
          {LC_TIPO_TETO, 3}, {LC_TIPO_POLIGONO_1, 5}, {LC_TIPO_POLIGONO_2, 1}},
         {{7, LC_TIPO_EQUILIBRIO, CONDICAO_ESCADA1_USADA, 0, {{265, 254}, {338, 258}}}}, 3, nenhuma},
    };
    for (const Resumo& r : resumos) {
        SCOPED_TRACE(testing::Message() << "block " << r.bloco);
        const LinhaTabelaBlocos& linha = tabelaBlocos[r.bloco];
        std::map<int, int> sempre;
        int enfeites = 0;
        size_t achadas = 0;
        for (size_t i = 0; i < linha.entradas.size(); ++i) {
            const EntradaLinha& e = linha.entradas[i];
            if (e.enfeite) ++enfeites;
            if (e.condicao == CONDICAO_SEMPRE) {
                ++sempre[e.tipo];
                continue;
            }
            bool esperada = false;
            for (const Condicional& c : r.condicionais) {
                if (c.posicao != static_cast<int>(i + 1)) continue;
                esperada = true;
                ++achadas;
                EXPECT_EQ(e.tipo, c.tipo);
                EXPECT_EQ(e.condicao, c.condicao);
                EXPECT_EQ(e.dirGelo, c.dirGelo);
                std::vector<std::pair<double, double>> pontos;
                for (const PontoBloco& p : e.pontos) pontos.push_back({p.x, p.y});
                EXPECT_EQ(pontos, c.pontos);
            }
            EXPECT_TRUE(esperada) << "conditional entry " << i + 1 << " not in the summary";
        }
        EXPECT_EQ(achadas, r.condicionais.size());
        EXPECT_EQ(sempre, r.sempre);
        EXPECT_EQ(enfeites, r.enfeites);
        EXPECT_EQ(linha.mancha.tem, r.mancha.tem);
        if (r.mancha.tem) {
            EXPECT_EQ(linha.mancha.posx, r.mancha.posx);
            EXPECT_EQ(linha.mancha.posy, r.mancha.posy);
            EXPECT_EQ(linha.mancha.tipo, r.mancha.tipo);
        }
    }
}

// Where he walks or stands upright the drawn rock leaves room over his head:
// the tallest frame of his standing figure reaches 49 px above his feet, and
// his head is about 16 px wide. Sampled every 2 px along the floor (or ice)
// where he goes, short of the walls that stop him, in each state of the row.
TEST(PontosDasPartes, RochaDesenhadaNaoPassaPelaCabeca) {
    struct Caso {
        short bloco;
        char tipo;  // the line he stands on
        double de, ate;
        const char* onde;
    };
    const Caso casos[] = {
        {BLOCO_M2_6, LC_TIPO_GELO, 150, 186, "29: on the ice ledge, short of the entry wall"},
        {BLOCO_M2_6, LC_TIPO_PISO, 176, 400, "29: from under the ice through the tunnel to 30"},
        {BLOCO_M2_6, LC_TIPO_PISO, 0, 150, "29: the west slope under the fang, to 28"},
        {BLOCO_M2_9, LC_TIPO_PISO, 92, 306, "32: the grotto's floor, a body's width off its walls"},
        {BLOCO_M2_1, LC_TIPO_PISO, 160, 400, "24: the ladder cave's floor, from the shaft's lip to 25"},
        {BLOCO_M2_2, LC_TIPO_PISO, 0, 292, "25: the gallery from 24 to the chimney's lip"},
        {BLOCO_M2_7, LC_TIPO_PISO, 0, 92, "30: the tunnel from 29 to the first beam"},
        {BLOCO_M2_7, LC_TIPO_EQUILIBRIO, 100, 172, "30: the first beam, under the shaft from 26"},
        {BLOCO_M2_7, LC_TIPO_PISO, 180, 244, "30: between the beams"},
        {BLOCO_M2_7, LC_TIPO_EQUILIBRIO, 252, 291, "30: the second beam, over the chimney"},
        {BLOCO_M2_7, LC_TIPO_PISO, 299, 400, "30: past the chimney on to 31"},
        {BLOCO_M2_8, LC_TIPO_PISO, 0, 320, "31: the gallery from 30 to the foot of the chimney"},
        {BLOCO_M2_10, LC_TIPO_PISO, 168, 400, "33: the last cave's floor, from 34 to the drop"},
    };
    const double ALTURA = 49, MEIA_CABECA = 8;
    for (const Caso& c : casos) {
        for (const EstadoCondicoes& e : estadosDaLinha(c.bloco)) {
            SCOPED_TRACE(testing::Message() << c.onde << " (" << descreveEstado(e) << ")");
            const std::vector<const EntradaLinha*> entradas = entradasConstruidas(tabelaBlocos[c.bloco], e);
            const EntradaLinha* chao = nullptr;
            for (const EntradaLinha* en : entradas)
                if (en->tipo == c.tipo && !en->enfeite && en->pontos.front().x <= c.de && en->pontos.back().x >= c.ate)
                    chao = en;
            if (chao == nullptr) {
                // The ice is gone in this state: nothing to stand on.
                EXPECT_EQ(c.tipo, LC_TIPO_GELO) << "no line under the whole stretch";
                continue;
            }
            for (double x = c.de; x <= c.ate; x += 2) {
                const double pe = alturaDaEntrada(*chao, x);
                for (double dx : {-MEIA_CABECA, 0.0, MEIA_CABECA})
                    for (double h = 6; h <= ALTURA; h += 4.3)
                        EXPECT_FALSE(naRocha(entradas, x + dx, pe - h))
                            << "rock at (" << x + dx << ", " << pe - h << "), " << h << " px over his feet at x " << x;
            }
        }
    }
}
