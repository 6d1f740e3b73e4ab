/*
 * Tests how Fase builds a map from three draws in [0, 1]: one picks the easy part, one the medium
 * part and one the hard part. gera lays the introduction, the three chosen parts and the final
 * part on the grid malha, which holds block ids and is indexed [column][row]. It also builds a
 * matching ice grid, temGelo. The helpers in the anonymous namespace find where each block was
 * placed, list each part's ids and give one draw in each range, which yields twelve combinations.
 * The tests cover the draw thresholds, a full cell-by-cell layout, the map rules, the flags,
 * regeneration, how many draws gera takes, ice rebuilt by checkpoint, encontra and reads outside
 * the grid. Tests that touch the globals RLG_elapsed_time or _G_lembraEscada2 reset them before
 * returning.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "apoio/comum.h"
#include "frame/auxiliar.h"
#include "level/fase.h"
#include "screens/progresso.h"

namespace {

// A grid position, in the same column/row order that encontra reports with true and false.
struct Celula {
    int coluna;
    int linha;
};

// Where every placed block lies, checking on the way that none is placed twice.
std::map<short, Celula> celulasDosBlocos(const Fase& f) {
    // Keyed by block id, so a second placement of the same id would overwrite the first; the check
    // below reports it first.
    std::map<short, Celula> onde;
    for (int x = 0; x < f.dimHori(); ++x)
        for (int y = 0; y < f.dimVert(); ++y) {
            const short b = f.malha[x][y];
            if (b == BLOCO_NULO) continue;
            // A failed check here does not stop the scan; the later cell is the one kept.
            EXPECT_EQ(onde.count(b), 0u) << "block " << b << " placed twice";
            onde[b] = {x, y};
        }
    return onde;
}

// Inclusive at both ends, so faixa(4, 7) gives 4, 5, 6, 7; it gives an empty list when de > ate.
std::vector<short> faixa(short de, short ate) {
    std::vector<short> v;
    for (short b = de; b <= ate; ++b) v.push_back(b);
    return v;
}

// The blocks of each part a map can hold.
std::vector<short> blocosDaParte(short parte) {
    // Ids 17 to 23 belong to no part listed here; the map rules test expects them never to be
    // placed.
    switch (parte) {
        case PARTE_FACIL_1: return faixa(4, 7);
        case PARTE_FACIL_2: return faixa(8, 11);
        case PARTE_FACIL_3: return faixa(12, 16);
        case PARTE_MEDIA_2: return faixa(24, 34);
        case PARTE_MEDIA_3: return faixa(35, 42);
        case PARTE_DIFICIL_1: return faixa(43, 51);
        case PARTE_DIFICIL_2: return faixa(52, 59);
        default: return {};
    }
}

// The draws that pick each part: one value inside each third or half.
struct Combinacao {
    double facil, media, dificil;
};
// 3 easy values × 2 medium × 2 hard = 12 draws. Easy switches at 1/3 and 2/3 and the others at
// 0.5, so each draw picks a different triple of parts.
std::vector<Combinacao> todasAsCombinacoes() {
    std::vector<Combinacao> v;
    for (double f : {0.1, 0.5, 0.9})
        for (double m : {0.2, 0.7})
            for (double d : {0.2, 0.7}) v.push_back({f, m, d});
    return v;
}

}  // namespace

// Draws 0.2, 0.7 and 0.1 fall in the first third, the upper half and the lower half, giving parts
// easy 1, medium 3 and hard 1; block 73 then lands in column 1, row 18.
TEST(FaseGera, SorteiosInjetadosDaoPartesTamanhoEBloco73) {
    Fase f;
    f.gera(0.2, 0.7, 0.1);
    EXPECT_EQ(f.parte_facil, PARTE_FACIL_1);
    EXPECT_EQ(f.parte_media, PARTE_MEDIA_3);
    EXPECT_EQ(f.parte_dificil, PARTE_DIFICIL_1);
    EXPECT_EQ(f.dimHori(), 11);
    EXPECT_EQ(f.dimVert(), 20);
    EXPECT_EQ(f.encontra(BLOCO_E_14, true), 1);
    EXPECT_EQ(f.encontra(BLOCO_E_14, false), 18);
    EXPECT_EQ(f.malha[1][18], BLOCO_E_14);
}

// Each boundary value picks the higher part, and nextafter toward 0 gives the largest double below
// it, which still picks the lower part; 0 and 1 themselves must also map to a part.
TEST(FaseGera, LimitesDosSorteios) {
    struct Caso {
        double facil, media, dificil;
        short pf, pm, pd;
    };
    const double umTerco = 1.0 / 3.0;
    const Caso casos[] = {
        {umTerco, 0.5, 0.5, PARTE_FACIL_2, PARTE_MEDIA_3, PARTE_DIFICIL_2},
        {std::nextafter(umTerco, 0.0), std::nextafter(0.5, 0.0), std::nextafter(0.5, 0.0), PARTE_FACIL_1,
         PARTE_MEDIA_2, PARTE_DIFICIL_1},
        {2.0 / 3.0, 0.0, 1.0, PARTE_FACIL_3, PARTE_MEDIA_2, PARTE_DIFICIL_2},
        {std::nextafter(2.0 / 3.0, 0.0), 1.0, 0.0, PARTE_FACIL_2, PARTE_MEDIA_3, PARTE_DIFICIL_1},
        {0.0, 0.0, 0.0, PARTE_FACIL_1, PARTE_MEDIA_2, PARTE_DIFICIL_1},
        {1.0, 1.0, 1.0, PARTE_FACIL_3, PARTE_MEDIA_3, PARTE_DIFICIL_2},
    };
    for (const Caso& c : casos) {
        Fase f;
        f.gera(c.facil, c.media, c.dificil);
        EXPECT_EQ(f.parte_facil, c.pf) << c.facil;
        EXPECT_EQ(f.parte_media, c.pm) << c.media;
        EXPECT_EQ(f.parte_dificil, c.pd) << c.dificil;
    }
}

// Parts 1, 5 and 7: 12 columns by 17 rows, every cell as laid out here.
TEST(FaseGera, ExemploPartes1_5_7CelulaACelula) {
    // Each row lists (block, column) pairs and every cell not listed must hold BLOCO_NULO; the
    // last row is wholly empty.
    const std::vector<std::vector<std::pair<short, int>>> linhas = {
        {{1, 7}},
        {{2, 7}},
        {{3, 7}},
        {{4, 6}, {5, 7}, {24, 8}, {25, 9}},
        {{6, 6}, {7, 7}, {26, 8}, {27, 9}},
        {{28, 6}, {29, 7}, {30, 8}, {31, 9}},
        {{32, 6}, {33, 7}, {34, 8}},
        {{43, 5}, {44, 7}},
        {{45, 5}, {46, 6}, {47, 7}, {48, 8}},
        {{60, 5}, {49, 6}, {50, 7}, {51, 8}},
        {{61, 5}},
        {{62, 4}, {63, 5}, {64, 6}},
        {{65, 4}, {66, 5}, {67, 6}},
        {{68, 2}, {69, 3}, {70, 4}, {71, 5}},
        {{72, 2}},
        {{73, 2}},
        {},
    };
    Fase f;
    f.gera(0.1, 0.2, 0.3);
    ASSERT_EQ(f.parte_facil, PARTE_FACIL_1);
    ASSERT_EQ(f.parte_media, PARTE_MEDIA_2);
    ASSERT_EQ(f.parte_dificil, PARTE_DIFICIL_1);
    ASSERT_EQ(f.dimHori(), 12);
    ASSERT_EQ(f.dimVert(), 17);
    // The ASSERTs above stop the test before this loop if the grid is not 12 by 17, so the fixed
    // bounds stay inside malha.
    for (int y = 0; y < 17; ++y) {
        std::vector<short> esperado(12, BLOCO_NULO);
        for (const auto& [bloco, coluna] : linhas[y]) esperado[coluna] = bloco;
        for (int x = 0; x < 12; ++x) EXPECT_EQ(f.malha[x][y], esperado[x]) << "column " << x << " row " << y;
    }
}

TEST(FaseGera, AsDozeCombinacoesCumpremAsRegrasDoMapa) {
    // Filled with the part triple of each combination; the size check at the end proves that all
    // twelve triples differ.
    std::set<std::vector<short>> partesVistas;
    for (const Combinacao& c : todasAsCombinacoes()) {
        Fase f;
        f.gera(c.facil, c.media, c.dificil);
        SCOPED_TRACE(testing::Message() << "parts " << f.parte_facil << " " << f.parte_media << " " << f.parte_dificil);
        partesVistas.insert({f.parte_facil, f.parte_media, f.parte_dificil});
        EXPECT_GE(f.dimHori(), 9);
        EXPECT_LE(f.dimHori(), 12);
        EXPECT_GE(f.dimVert(), 17);
        EXPECT_LE(f.dimVert(), 25);

        const std::map<short, Celula> onde = celulasDosBlocos(f);
        // Exactly the introduction, the three parts and the final part:
        // every one of their blocks placed, so none fell outside the grid.
        std::set<short> esperados;
        for (short b : faixa(1, 3)) esperados.insert(b);
        for (short p : {f.parte_facil, f.parte_media, f.parte_dificil})
            for (short b : blocosDaParte(p)) esperados.insert(b);
        // The final part is ids 60 to 73, 14 blocks.
        for (short b : faixa(60, 73)) esperados.insert(b);
        std::set<short> colocados;
        for (const auto& [b, cel] : onde) colocados.insert(b);
        EXPECT_EQ(colocados, esperados);
        // 3 introduction + 14 final = 17, plus the smallest parts 4 + 8 + 8 gives 37, and plus the
        // largest parts 5 + 11 + 9 gives 42.
        EXPECT_GE(onde.size(), 37u);
        EXPECT_LE(onde.size(), 42u);
        for (short b : faixa(17, 23)) EXPECT_EQ(onde.count(b), 0u) << b;

        // A freshly generated map has ice in every cell.
        for (int x = 0; x < f.dimHori(); ++x)
            for (int y = 0; y < f.dimVert(); ++y) EXPECT_TRUE(f.temGelo[x][y]);
        // The introduction stands in the start column, rows 0 to 2.
        EXPECT_EQ(onde.at(BLOCO_I_1).linha, 0);
        // Block 2 shares block 1's column, which ties the three introduction blocks to the start
        // column.
        EXPECT_EQ(onde.at(BLOCO_I_2).coluna, onde.at(BLOCO_I_1).coluna);
        EXPECT_EQ(onde.at(BLOCO_I_3).linha, 2);
    }
    EXPECT_EQ(partesVistas.size(), 12u);
}

TEST(FaseGera, BandeirasDoMapaNovoEEscada2UsadaMantida) {
    for (bool escada2 : {false, true}) {
        Fase f;
        // Each flag starts opposite to what gera must leave, so every expected value below can
        // only come from a write by gera.
        f.escada1Disponivel = f.escada2Disponivel = f.chaveDisponivel = false;
        f.escada1Usada = f.chaveUsada = true;
        f.temParedeFalsa = false;
        f.escada2Usada = escada2;
        f.gera(0.5, 0.5, 0.5);
        EXPECT_TRUE(f.foiGerada());
        EXPECT_TRUE(f.escada1Disponivel);
        EXPECT_TRUE(f.escada2Disponivel);
        EXPECT_TRUE(f.chaveDisponivel);
        EXPECT_FALSE(f.escada1Usada);
        EXPECT_FALSE(f.chaveUsada);
        EXPECT_TRUE(f.temParedeFalsa);
        // gera leaves escada2Usada as it was, whichever value it held.
        EXPECT_EQ(f.escada2Usada, escada2);
    }
}

// A second gera replaces the first map: its grids are gone (LeakSanitizer
// would report them) and the new one has its own size and ice.
TEST(FaseGera, DuasVezesDeixaUmMapaSo) {
    Fase f;
    f.gera(0.9, 0.7, 0.7);  // 3, 6, 8
    const short largura = f.dimHori();
    // Clearing ice on the first map shows that the second map's ice at (0, 0) is freshly made.
    f.apagaGeloEm(0, 0);
    f.gera(0.5, 0.2, 0.2);  // 2, 5, 7
    EXPECT_NE(f.dimHori(), largura);
    EXPECT_EQ(f.parte_facil, PARTE_FACIL_2);
    EXPECT_TRUE(f.geloEm(0, 0));
    // Parts 2, 5 and 7 give 3 + 4 + 11 + 9 + 14 = 41 placed blocks.
    EXPECT_EQ(celulasDosBlocos(f).size(), 3u + 4u + 11u + 9u + 14u);
}

// gera takes exactly three draws of aleatorioUnif2, easy part first.
TEST(FaseGera, TresSorteiosDoGerador) {
    // Each clock value gets its own seed, and that same seed is set again before gera, so both
    // runs start from the same sequence.
    for (unsigned long relogio : {0ul, 5ul, 36ul, 40ul}) {
        RLG_elapsed_time = relogio;
        semeiaAleatorio(777 + relogio);
        const double a = aleatorioUnif2(), b = aleatorioUnif2(), c = aleatorioUnif2();
        // The value drawn after the three draws; it matches after gera only if gera took exactly
        // three.
        const int depois = sorteio();
        Fase esperado;
        esperado.gera(a, b, c);

        semeiaAleatorio(777 + relogio);
        Fase f;
        f.gera();
        EXPECT_EQ(sorteio(), depois) << "clock " << relogio;
        EXPECT_EQ(f.parte_facil, esperado.parte_facil);
        EXPECT_EQ(f.parte_media, esperado.parte_media);
        EXPECT_EQ(f.parte_dificil, esperado.parte_dificil);
    }
    // Puts the clock back to 0 so later tests start from that value.
    RLG_elapsed_time = 0;
}

TEST(FaseRefazGelos, CadaCheckpointDaTabela) {
    struct Caso {
        int checkpoint;
        bool lembraEscada2;
        // For example, CHECKPOINT_MEDIA3_B with 37 means blocks 35 to 37 have broken ice and
        // blocks 38 and up have ice.
        short intactoDepois;        // ice intact exactly in the blocks after this id
        std::vector<short> quebrados;  // ... but for these
    };
    // Only the last row sets lembraEscada2; at the FINAL_B checkpoint that also leaves BLOCO_E_7
    // broken, along with BLOCO_E_1.
    const Caso casos[] = {
        {NENHUM_CHECKPOINT, false, -1, {}},
        {CHECKPOINT_FACIL1, false, 3, {}},
        {CHECKPOINT_FACIL2, false, 7, {}},
        {CHECKPOINT_FACIL3, false, 11, {}},
        {CHECKPOINT_MEDIA2_A, false, 23, {}},
        {CHECKPOINT_MEDIA2_B, false, 23, {BLOCO_M2_6}},
        {CHECKPOINT_MEDIA2_C, false, 23, {BLOCO_M2_6}},
        {CHECKPOINT_MEDIA3_A, false, 34, {}},
        {CHECKPOINT_MEDIA3_B, false, 37, {}},
        {CHECKPOINT_MEDIA3_C, false, 38, {}},
        {CHECKPOINT_DIFICIL1_A, false, 42, {}},
        {CHECKPOINT_DIFICIL1_B, false, 48, {}},
        {CHECKPOINT_DIFICIL1_C, false, 51, {}},
        {CHECKPOINT_DIFICIL2_A, false, 51, {}},
        {CHECKPOINT_DIFICIL2_B, false, 51, {BLOCO_D2_4}},
        {CHECKPOINT_DIFICIL2_C, false, 51, {BLOCO_D2_4, BLOCO_D2_7}},
        {CHECKPOINT_FINAL_A, false, 59, {}},
        {CHECKPOINT_FINAL_B, false, 59, {BLOCO_E_1}},
        {CHECKPOINT_FINAL_B, true, 59, {BLOCO_E_1, BLOCO_E_7}},
    };
    // Saved so the global can be put back after the loops.
    const bool lembravaAntes = _G_lembraEscada2;
    for (const Combinacao& comb : todasAsCombinacoes()) {
        Fase f;
        f.gera(comb.facil, comb.media, comb.dificil);
        for (const Caso& c : casos) {
            SCOPED_TRACE(testing::Message() << "checkpoint " << c.checkpoint << " lembraEscada2 " << c.lembraEscada2);
            // Start from broken ice everywhere so that "true" must be written.
            for (int x = 0; x < f.dimHori(); ++x)
                for (int y = 0; y < f.dimVert(); ++y) f.apagaGeloEm(x, y);
            _G_lembraEscada2 = c.lembraEscada2;
            // refazGelos takes a char, so every checkpoint is narrowed before the call.
            f.refazGelos(static_cast<char>(c.checkpoint));
            for (int x = 0; x < f.dimHori(); ++x)
                for (int y = 0; y < f.dimVert(); ++y) {
                    const short id = f.malha[x][y];
                    bool esperado = id > c.intactoDepois;
                    for (short q : c.quebrados)
                        if (id == q) esperado = false;
                    ASSERT_EQ(f.temGelo[x][y], esperado) << "block " << id;
                }
        }
    }
    _G_lembraEscada2 = lembravaAntes;
}

// The tutorial checkpoint and unknown ones leave the ice as it was.
TEST(FaseRefazGelos, CheckpointsQueNaoMudamNada) {
    Fase f;
    f.gera(0.1, 0.7, 0.7);
    for (int x = 0; x < f.dimHori(); ++x)
        for (int y = 0; y < f.dimVert(); ++y)
            if ((x + y) % 2) f.apagaGeloEm(x, y);
    for (int cp : {static_cast<int>(CHECKPOINT_TUTORIAL), 19, 100, -1}) {
        f.refazGelos(static_cast<char>(cp));
        for (int x = 0; x < f.dimHori(); ++x)
            for (int y = 0; y < f.dimVert(); ++y) ASSERT_EQ(f.temGelo[x][y], (x + y) % 2 == 0) << cp;
    }
    Fase semMapa;
    // On a map that was never generated there is no ice grid, and refazGelos leaves temGelo null.
    semMapa.refazGelos(NENHUM_CHECKPOINT);  // visits no cell
    EXPECT_EQ(semMapa.temGelo, nullptr);
}

TEST(FaseEncontra, CelulaDoBlocoAusenteESemMapa) {
    // Clears the message log so the counts below see only this test's messages.
    limpaMensagens();
    Fase f;
    f.gera(0.9, 0.2, 0.7);  // 3, 5, 8
    const std::map<short, Celula> onde = celulasDosBlocos(f);
    for (short b : {BLOCO_I_1, BLOCO_M2_11, BLOCO_D2_8, BLOCO_E_14}) {
        EXPECT_EQ(f.encontra(b, true), onde.at(b).coluna) << b;
        EXPECT_EQ(f.encontra(b, false), onde.at(b).linha) << b;
    }
    EXPECT_EQ(f.encontra(BLOCO_M1_4, true), 0);
    // An absent block reads as 0, the same as column 0 or row 0, and logs no message; a map that
    // was never generated also returns 0 but logs one message.
    EXPECT_EQ(f.encontra(BLOCO_D1_1, false), 0);  // hard part 1 is not in this map
    EXPECT_TRUE(mensagens().empty());

    Fase naoGerada;
    EXPECT_EQ(naoGerada.encontra(BLOCO_I_1, true), 0);
    ASSERT_EQ(mensagens().size(), 1u);
    EXPECT_EQ(mensagens()[0], (Mensagem{"Fase::encontra() Erro ", "18", ""}));
}

// Blocks 68, 72 and 73 lie in column 0 of the map easy 2 + medium 3 + hard 1:
// the cell left of them is outside the grid and must read as nothing.
TEST(FaseCelulas, ForaDaGradeLeBlocoNuloSemGeloENuncaEEscrita) {
    Fase f;
    f.gera(0.5, 0.7, 0.2);
    ASSERT_EQ(f.parte_facil, PARTE_FACIL_2);
    ASSERT_EQ(f.parte_media, PARTE_MEDIA_3);
    ASSERT_EQ(f.parte_dificil, PARTE_DIFICIL_1);
    for (short b : {BLOCO_E_9, BLOCO_E_13, BLOCO_E_14}) {
        const int x = f.encontra(b, true), y = f.encontra(b, false);
        ASSERT_EQ(x, 0) << b;
        EXPECT_EQ(f.blocoEm(x, y), b);
        EXPECT_TRUE(f.geloEm(x, y));
        EXPECT_EQ(f.blocoEm(x - 1, y), BLOCO_NULO);
        EXPECT_FALSE(f.geloEm(x - 1, y));
        // A write outside the grid must be ignored; the all-ice check below confirms that no cell
        // inside changed.
        f.apagaGeloEm(x - 1, y);
    }
    // The last pair is the lowest and the highest value a short can hold.
    const Celula fora[] = {{-1, 0}, {0, -1}, {f.dimHori(), 0}, {0, f.dimVert()}, {-32768, 32767}};
    for (const Celula& c : fora) {
        EXPECT_EQ(f.blocoEm(c.coluna, c.linha), BLOCO_NULO);
        EXPECT_FALSE(f.geloEm(c.coluna, c.linha));
        f.apagaGeloEm(c.coluna, c.linha);
    }
    // Nothing inside changed.
    for (int x = 0; x < f.dimHori(); ++x)
        for (int y = 0; y < f.dimVert(); ++y) EXPECT_TRUE(f.temGelo[x][y]);
    // Inside, clearing works.
    f.apagaGeloEm(0, f.encontra(BLOCO_E_14, false));
    EXPECT_FALSE(f.geloEm(0, f.encontra(BLOCO_E_14, false)));

    Fase naoGerada;
    EXPECT_EQ(naoGerada.blocoEm(0, 0), BLOCO_NULO);
    EXPECT_FALSE(naoGerada.geloEm(0, 0));
    // On a map that was never generated, reads give BLOCO_NULO and no ice, and clearing ice must
    // not touch any grid.
    naoGerada.apagaGeloEm(0, 0);
}

