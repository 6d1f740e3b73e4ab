// The rows of the hard parts and the final part as other parts of the game
// rely on them: counts of the entries always built by type, the conditional
// entries with their places and points, the ornaments; and the places where
// a checkpoint puts the climber, which must find his line there.
#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

#include "level/blocos.h"
#include "climbers/protagonista.h"
#include "level/fase.h"
#include "screens/jogo.h"
#include "terrain/catalogo.h"

namespace {

// One expected conditional entry of a block's row. An empty pontos skips the point check. dirGelo
// is compared only when tipo is LC_TIPO_GELO, so the 0 given to obsteto and LC_TIPO_GELO2 entries
// is never read.
struct Condicional {
    int posicao;  // from 1
    int tipo;
    int condicao;
    std::vector<std::pair<double, double>> pontos;  // empty: not checked
    short dirGelo;
};

// The expected summary of one row: how many entries of each type carry CONDICAO_SEMPRE, every
// other entry in row order, and how many entries of any condition are flagged enfeite.
struct Resumo {
    short bloco;
    std::map<int, int> sempre;
    std::vector<Condicional> condicionais;
    int enfeites;
};

// Walks the row once, tallying always-built entries by type and listing each other entry as
// (position, type, condition), then compares both against the summary. The lists are compared as
// whole vectors, so the expected conditionals must be given in row order, with none missing or
// extra.
void confere(const Resumo& r) {
    SCOPED_TRACE(testing::Message() << "block " << r.bloco);
    const LinhaTabelaBlocos& linha = tabelaBlocos[r.bloco];
    // An empty row would leave every tally at zero, so the block stops here rather than being
    // compared with empty results.
    ASSERT_FALSE(linha.entradas.empty());
    std::map<int, int> sempre;
    std::vector<std::tuple<int, int, int>> achadas, esperadas;
    int enfeites = 0;
    for (size_t i = 0; i < linha.entradas.size(); ++i) {
        const EntradaLinha& e = linha.entradas[i];
        if (e.condicao == CONDICAO_SEMPRE)
            ++sempre[e.tipo];
        else
            achadas.emplace_back(static_cast<int>(i + 1), e.tipo, e.condicao);
        // Ornaments are counted apart from the condition, so a conditional ornament shows up both
        // in achadas and in this count.
        if (e.enfeite) ++enfeites;
    }
    for (const Condicional& c : r.condicionais) {
        esperadas.emplace_back(c.posicao, c.tipo, c.condicao);
        // A position past the row's end is not indexed; the comparison of achadas with esperadas
        // still reports it, since no found entry can have that position.
        if (c.posicao > static_cast<int>(linha.entradas.size())) continue;
        const EntradaLinha& e = linha.entradas[c.posicao - 1];
        if (!c.pontos.empty()) {
            std::vector<std::pair<double, double>> pontos;
            // The points become plain pairs so that order, count and exact values are all
            // compared. For example, entry 6 of BLOCO_D1_5 must be exactly (140, 68) then (188,
            // 68).
            for (const PontoBloco& p : e.pontos) pontos.push_back({p.x, p.y});
            EXPECT_EQ(pontos, c.pontos) << "entry " << c.posicao;
        }
        if (c.tipo == LC_TIPO_GELO) {
            EXPECT_EQ(e.dirGelo, c.dirGelo) << "entry " << c.posicao;
        }
    }
    // Map equality: a type listed in the summary but never built fails, and so does a built type
    // the summary leaves out.
    EXPECT_EQ(sempre, r.sempre);
    EXPECT_EQ(achadas, esperadas);
    EXPECT_EQ(enfeites, r.enfeites);
    // Only BLOCO_D2_1 may carry a mancha; the flag set on any other listed block fails.
    EXPECT_FALSE(linha.mancha.tem && r.bloco != BLOCO_D2_1);
}

}  // namespace

// Each summary pairs a block with its always-built counts, its conditional entries and its
// ornament count. In BLOCO_D2_5, with the key unused, entry 2 is one floor from x 67 to 420. With
// the key used, that floor is split into entries 3 and 4, ending at x 175 and starting at 239, and
// walls 5 and 6 drop from those ends down to y 320.
TEST(RotasResumo, LinhasDasPartesDificeisEFinal) {
    const Resumo resumos[] = {
        {BLOCO_D1_1,
         {{LC_TIPO_PISO, 1}, {LC_TIPO_PAREDE_ESQ, 2}, {LC_TIPO_PAREDE_DIR, 1}, {LC_TIPO_OBSTETO, 2}, {LC_TIPO_TETO, 1},
          {LC_TIPO_POLIGONO_1, 1}, {LC_TIPO_POLIGONO_2, 1}},
         {},
         0},
        {BLOCO_D1_5,
         {{LC_TIPO_PISO, 1}, {LC_TIPO_PAREDE_ESQ, 1}, {LC_TIPO_PAREDE_DIR, 1}, {LC_TIPO_TETO, 2},
          {LC_TIPO_POLIGONO_1, 3}, {LC_TIPO_POLIGONO_2, 1}},
         {{6, LC_TIPO_GELO, CONDICAO_GELO, {{140, 68}, {188, 68}}, -1}},
         0},
        {BLOCO_D1_7,
         {{LC_TIPO_PISO, 2}, {LC_TIPO_PAREDE_ESQ, 1}, {LC_TIPO_PAREDE_DIR, 1}, {LC_TIPO_OBSTETO, 1}, {LC_TIPO_TETO, 1},
          {LC_TIPO_POLIGONO_1, 1}, {LC_TIPO_POLIGONO_2, 1}},
         {{7, LC_TIPO_GELO, CONDICAO_GELO, {{212, 123}, {260, 123}}, -1}},
         0},
        {BLOCO_D1_8,
         {{LC_TIPO_PISO, 3}, {LC_TIPO_PAREDE_ESQ, 1}, {LC_TIPO_PAREDE_DIR, 1}, {LC_TIPO_TETO, 1},
          {LC_TIPO_POLIGONO_1, 2}, {LC_TIPO_POLIGONO_2, 1}},
         {{7, LC_TIPO_GELO, CONDICAO_GELO, {{114, 183}, {162, 183}}, 1},
          {8, LC_TIPO_OBSTETO, CONDICAO_GELO, {{102, 226}, {124, 226}}, 0}},
         0},
        {BLOCO_D2_1,
         {{LC_TIPO_PISO, 2}, {LC_TIPO_PAREDE_ESQ, 1}, {LC_TIPO_PAREDE_DIR, 4}, {LC_TIPO_TETO, 1}, {LC_TIPO_POLIGONO_1, 2}},
         {},
         0},
        {BLOCO_D2_3,
         {{LC_TIPO_PISO, 2}, {LC_TIPO_PAREDE_ESQ, 2}, {LC_TIPO_PAREDE_DIR, 2}, {LC_TIPO_EQUILIBRIO, 1},
          {LC_TIPO_OBSTETO, 1}, {LC_TIPO_TETO, 2}, {LC_TIPO_MORTE, 1}, {LC_TIPO_POLIGONO_1, 1}, {LC_TIPO_POLIGONO_2, 1}},
         {},
         3},
        {BLOCO_D2_4,
         {{LC_TIPO_PISO, 3}, {LC_TIPO_PAREDE_ESQ, 2}, {LC_TIPO_PAREDE_DIR, 2}, {LC_TIPO_TETO, 1},
          {LC_TIPO_POLIGONO_1, 3}, {LC_TIPO_POLIGONO_2, 1}},
         {{9, LC_TIPO_GELO, CONDICAO_GELO, {{270, 100}, {318, 100}}, 1},
          {10, LC_TIPO_OBSTETO, CONDICAO_GELO, {{260, 160}, {280, 160}}, 0}},
         0},
        {BLOCO_D2_5,
         {{LC_TIPO_PISO, 1}, {LC_TIPO_PAREDE_ESQ, 1}, {LC_TIPO_PAREDE_DIR, 1}, {LC_TIPO_TETO, 1},
          {LC_TIPO_POLIGONO_1, 1}, {LC_TIPO_POLIGONO_2, 1}},
         {{2, LC_TIPO_PISO, CONDICAO_CHAVE_NAO_USADA, {{67, 243}, {209, 249}, {300, 247}, {400, 258}, {420, 258}}, 0},
          {3, LC_TIPO_PISO, CONDICAO_CHAVE_USADA, {{67, 243}, {175, 249}}, 0},
          {4, LC_TIPO_PISO, CONDICAO_CHAVE_USADA, {{239, 249}, {300, 247}, {400, 258}, {420, 258}}, 0},
          {5, LC_TIPO_PAREDE_ESQ, CONDICAO_CHAVE_USADA, {{175, 249}, {175, 320}}, 0},
          {6, LC_TIPO_PAREDE_DIR, CONDICAO_CHAVE_USADA, {{239, 249}, {239, 320}}, 0},
          {11, LC_TIPO_POLIGONO_1, CONDICAO_CHAVE_NAO_USADA, {}, 0},
          {12, LC_TIPO_POLIGONO_1, CONDICAO_CHAVE_USADA, {}, 0},
          {13, LC_TIPO_POLIGONO_1, CONDICAO_CHAVE_USADA, {}, 0}},
         0},
        {BLOCO_D2_7,
         {{LC_TIPO_PISO, 3}, {LC_TIPO_PAREDE_ESQ, 3}, {LC_TIPO_PAREDE_DIR, 4}, {LC_TIPO_OBSTETO, 1}, {LC_TIPO_TETO, 1},
          {LC_TIPO_POLIGONO_1, 2}, {LC_TIPO_POLIGONO_2, 1}},
         {{13, LC_TIPO_GELO, CONDICAO_GELO, {{41, 180}, {89, 180}}, -1}},
         1},
        {BLOCO_D2_8,
         {{LC_TIPO_PISO, 6}, {LC_TIPO_PAREDE_ESQ, 4}, {LC_TIPO_PAREDE_DIR, 4}, {LC_TIPO_EQUILIBRIO, 1},
          {LC_TIPO_OBSTETO, 2}, {LC_TIPO_TETO, 3}, {LC_TIPO_MORTE, 1}, {LC_TIPO_POLIGONO_1, 1}, {LC_TIPO_POLIGONO_2, 1}},
         {},
         0},
        {BLOCO_E_1,
         {{LC_TIPO_PAREDE_ESQ, 1}, {LC_TIPO_PAREDE_DIR, 1}, {LC_TIPO_POLIGONO_1, 2}, {LC_TIPO_POLIGONO_2, 1}},
         {{3, LC_TIPO_GELO, CONDICAO_GELO, {{173, 170}, {221, 170}}, 1}},
         0},
        {BLOCO_E_5,
         {{LC_TIPO_PISO, 5}, {LC_TIPO_PAREDE_ESQ, 4}, {LC_TIPO_PAREDE_DIR, 4}, {LC_TIPO_EQUILIBRIO, 2},
          {LC_TIPO_OBSTETO, 3}, {LC_TIPO_TETO, 4}, {LC_TIPO_ESPINHOS, 1}, {LC_TIPO_POLIGONO_1, 1},
          {LC_TIPO_POLIGONO_2, 1}},
         {},
         0},
        {BLOCO_E_8,
         {{LC_TIPO_PISO, 3}, {LC_TIPO_PAREDE_ESQ, 3}, {LC_TIPO_PAREDE_DIR, 2}, {LC_TIPO_OBSTETO, 1}, {LC_TIPO_TETO, 1},
          {LC_TIPO_ESPINHOS, 1}, {LC_TIPO_POLIGONO_1, 2}, {LC_TIPO_POLIGONO_2, 1}},
         {},
         0},
        {BLOCO_E_7,
         {{LC_TIPO_PISO, 3}, {LC_TIPO_PAREDE_ESQ, 2}, {LC_TIPO_PAREDE_DIR, 2}, {LC_TIPO_TETO, 1},
          {LC_TIPO_POLIGONO_1, 3}, {LC_TIPO_POLIGONO_2, 1}},
         {{1, LC_TIPO_GELO2, CONDICAO_GELO, {{179, 83}, {247, 83}}, 0}},
         0},
        {BLOCO_E_9,
         {{LC_TIPO_PISO, 2}, {LC_TIPO_PAREDE_ESQ, 2}, {LC_TIPO_PAREDE_DIR, 2}, {LC_TIPO_TETO, 2},
          {LC_TIPO_POLIGONO_1, 3}, {LC_TIPO_POLIGONO_2, 1}},
         {},
         0},
        {BLOCO_E_11,
         {{LC_TIPO_PISO, 2}, {LC_TIPO_PAREDE_ESQ, 3}, {LC_TIPO_PAREDE_DIR, 2}, {LC_TIPO_EQUILIBRIO, 1},
          {LC_TIPO_TETO, 5}, {LC_TIPO_MORTE, 1}, {LC_TIPO_POLIGONO_1, 4}, {LC_TIPO_POLIGONO_2, 1}},
         {{8, LC_TIPO_EQUILIBRIO, CONDICAO_ESCADA2_USADA, {{192, 69}, {278, 78}}, 0}},
         1},
    };
    // A failed ASSERT inside confere returns only from confere, so the remaining blocks are still
    // checked. The SCOPED_TRACE names the block in each failure.
    for (const Resumo& r : resumos) confere(r);
}

// A restored checkpoint leaves him without a line; the first collision test
// looks for a floor under his feet (from 22.1 px above them) or a wall
// beside him (20 px behind him, on the side he faces). The place, state,
// facing and map flags are the rows the game screen restores
// (restauroDoCheckpoint), so a checkpoint moved off its line fails here.
TEST(RotasResumo, CheckpointsAchamSuaLinha) {
    // One checkpoint and the value its line must give where he stands.
    struct Caso {
        char checkpoint;
        double esperado;  // the floor's height, or the wall's x
    };
    // Floor values are held to within 0.1 px, and wall positions to within 0.5 px.
    const Caso casos[] = {
        {CHECKPOINT_DIFICIL1_A, 160},   {CHECKPOINT_DIFICIL1_C, 265.8}, {CHECKPOINT_DIFICIL2_A, 160},
        {CHECKPOINT_DIFICIL2_B, 131},   {CHECKPOINT_DIFICIL2_C, 259.55}, {CHECKPOINT_FINAL_A, 175.33},
        {CHECKPOINT_FINAL_B, 236},
    };
    for (const Caso& c : casos) {
        // The restored flags are copied into a fresh Fase before carregaBloco is handed it. The
        // block is therefore loaded under the checkpoint's own state rather than a default map's.
        const RestauroCheckpoint& r = restauroDoCheckpoint(c.checkpoint);
        SCOPED_TRACE(testing::Message() << "checkpoint " << int(c.checkpoint) << ", block " << r.bloco);
        Fase f;
        f.escada1Disponivel = r.escada1Disponivel;
        f.escada2Disponivel = r.escada2Disponivel;
        f.chaveDisponivel = r.chaveDisponivel;
        f.escada1Usada = r.escada1Usada;
        f.escada2Usada = r.escada2Usada;
        f.chaveUsada = r.chaveUsada;
        f.temParedeFalsa = r.temParedeFalsa;
        Catalogo cat;
        cat.carregaBloco(r.bloco, &f, false);
        // A row that keeps his facing leaves it as he is built: to the right.
        const short direcao = r.direcao != 0 ? r.direcao : 1;
        if (r.estado == ESTADO_PISO) {
            // The probe starts 22.1 px above his feet at his x. The line found must be a floor,
            // and its height at his x must match the expected value.
            LinhaCen* l = cat.detectaPiso(r.x, r.y - 22.1, true, 10, 10);
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(l->tipo, LC_TIPO_PISO);
            EXPECT_NEAR(l->interpolaPiso(r.x, true), c.esperado, 0.1);
        } else {
            // Every state other than floor must be wall. A failed ASSERT here, or at either
            // nullptr check, ends the whole test, so the later checkpoints go unchecked.
            ASSERT_EQ(r.estado, ESTADO_PAREDE);
            // The probe starts 20 px behind him, at x − 20 when he faces right (1) and at x + 20
            // when he faces left (−1). The wall found must be the one on his facing side, and its
            // x at his y must match the expected value.
            LinhaCen* l = cat.detectaParede(r.x - 20.0 * direcao, r.y - 22.1, direcao, 24.9, 16.1);
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(l->tipo, direcao == 1 ? LC_TIPO_PAREDE_DIR : LC_TIPO_PAREDE_ESQ);
            EXPECT_NEAR(l->interpolaParede(r.y), c.esperado, 0.5);
        }
    }
}
