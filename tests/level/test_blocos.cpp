/*
 * Tests the terrain block table, its rule checker, the list of condition combinations, and
 * Catalogo::carregaBloco, which builds a block's lines and polygons from a table row and the map's
 * flags. Built chains are read back into plain values (LinhaLida, CatalogoLido), and the same
 * shape is derived from the table through entradasConstruidas, so a load can be compared with its
 * row point by point. The table tests run first, then the builder tests. The builder tests vary
 * the map flags (false wall, key, ladders) plus the separate ice argument, and check the counts,
 * the shapes found by the detectors, the stain and the reset between loads.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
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

// The seven rows with terrain that the builder tests walk through.
const short BLOCOS_DADOS[] = {BLOCO_I_1, BLOCO_I_2, BLOCO_I_3, BLOCO_M2_11, BLOCO_D1_3, BLOCO_D1_9, BLOCO_E_14};

std::string junta(const std::vector<std::string>& textos) {
    std::string s;
    // One report line per fault, so a failure prints the checker's whole report.
    for (const std::string& t : textos) s += t + "\n";
    return s;
}

// What a built line holds, read back through its chain.
struct LinhaLida {
    char tipo;
    bool enfeite;
    short dirGelo;
    std::vector<std::pair<double, double>> pontos;
    // Stays true only if the chain is well formed, as checked in le.
    bool extremosMarcados;  // first and last point PC_TIPO_EXTREMO, the others PC_TIPO_SUPERFICIE
    bool operator==(const LinhaLida& o) const {
        return std::tie(tipo, enfeite, dirGelo, pontos, extremosMarcados) ==
               std::tie(o.tipo, o.enfeite, o.dirGelo, o.pontos, o.extremosMarcados);
    }
};

// enfeite is cleared only around the two obtemExtremo calls and restored before the walk. A line
// returned by this function is left as it was found.
LinhaLida le(LinhaCen& l) {
    LinhaLida lida{l.tipo, l.enfeite, l.dirGelo, {}, true};
    // obtemExtremo refuses ornaments; read them as plain lines.
    const bool enfeite = l.enfeite;
    l.enfeite = false;
    PontoCen* primeiro = l.obtemExtremo(true);
    PontoCen* ultimo = l.obtemExtremo(false);
    l.enfeite = enfeite;
    // Follows posterior from the first end until a null or a disconnected point. Every point on
    // the way is recorded and its type checked against its place.
    for (PontoCen* p = primeiro; p && p->tipo != PC_TIPO_DESLIGADO; p = p->posterior) {
        lida.pontos.push_back({p->posx, p->posy});
        const bool ponta = p == primeiro || p == ultimo;
        if (p->tipo != (ponta ? PC_TIPO_EXTREMO : PC_TIPO_SUPERFICIE)) lida.extremosMarcados = false;
    }
    // The chain must also have a last end, and the point before the first must be a disconnected
    // one.
    if (!ultimo || (primeiro && primeiro->anterior->tipo != PC_TIPO_DESLIGADO)) lida.extremosMarcados = false;
    return lida;
}

struct CatalogoLido {
    std::vector<LinhaLida> linhas;
    std::vector<LinhaLida> poligonos;
    int manchaX, manchaY, manchaTipo;
    bool operator==(const CatalogoLido& o) const {
        return std::tie(linhas, poligonos, manchaX, manchaY, manchaTipo) ==
               std::tie(o.linhas, o.poligonos, o.manchaX, o.manchaY, o.manchaTipo);
    }
};

CatalogoLido le(Catalogo& c) {
    CatalogoLido lido{{}, {}, c.mancha.posx, c.mancha.posy, c.mancha.tipo};
    // Only the slots before depoisUltima and depoisUltimoPoligono are read. Slots past them are
    // ignored.
    for (int i = 0; i < c.depoisUltima; ++i) lido.linhas.push_back(le(c.linha[i]));
    for (int i = 0; i < c.depoisUltimoPoligono; ++i) lido.poligonos.push_back(le(c.poligono[i]));
    return lido;
}

// What the table says a load must give.
CatalogoLido esperadoDaTabela(short bloco, const EstadoCondicoes& estado) {
    const LinhaTabelaBlocos& linha = tabelaBlocos[bloco];
    // A row with no stain expects the default stain, 440, 340, type 1.
    CatalogoLido c{{}, {}, 440, 340, 1};
    if (linha.mancha.tem) c = {{}, {}, linha.mancha.posx, linha.mancha.posy, linha.mancha.tipo};
    for (const EntradaLinha* e : entradasConstruidas(linha, estado)) {
        // Only ice lines keep the table's side. Every other built line is expected to report
        // dirGelo 1, and all ends to be marked.
        LinhaLida l{e->tipo, e->enfeite, e->tipo == LC_TIPO_GELO ? e->dirGelo : short(1), {}, true};
        for (const PontoBloco& p : e->pontos) l.pontos.push_back({p.x, p.y});
        (e->tipo >= LC_TIPO_POLIGONO_1 ? c.poligonos : c.linhas).push_back(l);
    }
    return c;
}

// Copies only the map flags. carregaGelo is not one of them and is passed to carregaBloco on its
// own.
void ajustaMapa(Fase& f, const EstadoCondicoes& e) {
    f.temParedeFalsa = e.temParedeFalsa;
    f.chaveUsada = e.chaveUsada;
    f.escada1Usada = e.escada1Usada;
    f.escada2Usada = e.escada2Usada;
}

}  // namespace

// ---- the table and its rules ----

TEST(TabelaBlocos, CadaLinhaComConteudoCumpreAsRegras) {
    int comConteudo = 0;
    // Every id in the table is checked, including the empty ones, and at least the seven given
    // rows must have content.
    for (short b = 0; b < QUANT_BLOCOS; ++b) {
        const std::vector<std::string> faltas = verificaLinhaBloco(b);
        EXPECT_TRUE(faltas.empty()) << junta(faltas);
        if (!tabelaBlocos[b].entradas.empty()) ++comConteudo;
    }
    EXPECT_GE(comConteudo, 7);
    for (short b : BLOCOS_DADOS) EXPECT_FALSE(tabelaBlocos[b].entradas.empty()) << b;
    // No terrain, ever: the null block and the blocks of the medium part
    // that is never placed.
    for (short b : {0, 19, 20, 21, 22, 23}) EXPECT_TRUE(tabelaBlocos[b].entradas.empty()) << b;
    // One below and one past the table both give no row.
    EXPECT_EQ(linhaDoBloco(-1), nullptr);
    EXPECT_EQ(linhaDoBloco(QUANT_BLOCOS), nullptr);
    EXPECT_EQ(linhaDoBloco(BLOCO_E_14), &tabelaBlocos[BLOCO_E_14]);
}

// The checker itself: a sound row, then one fault at a time.
TEST(RegrasBlocos, VerificadorApontaCadaFalta) {
    // A sound row: floor, a 48 px level ice ledge that depends on the ice, wall, background, then
    // rock last. Each case below changes a single thing.
    const EntradaLinha piso = {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{0, 100}, {400, 100}}};
    const EntradaLinha parede = {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{50, 0}, {50, 300}}};
    const EntradaLinha gelo = {LC_TIPO_GELO, CONDICAO_GELO, false, -1, {{100, 50}, {148, 50}}};
    const EntradaLinha fundo = {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
                                {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}};
    const EntradaLinha rocha = {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{0, 100}, {400, 100}, {400, 302}}};
    auto com = [](std::vector<EntradaLinha> e) { return LinhaTabelaBlocos{e, {false, 440, 340, 1}}; };
    // Changes a copy, so the named entries above stay sound for the next case.
    auto mexe = [](EntradaLinha e, auto muda) {
        muda(e);
        return e;
    };

    EXPECT_TRUE(verificaLinha(com({piso, gelo, parede, fundo, rocha}), "sound").empty())
        << junta(verificaLinha(com({piso, gelo, parede, fundo, rocha}), "sound"));

    // 26 floors, or 11 polygons, go just past the limits the reports name.
    std::vector<EntradaLinha> vinteSeisLinhas(26, piso);
    vinteSeisLinhas.push_back(rocha);
    std::vector<EntradaLinha> onzePoligonos(11, rocha);
    // 133 points: a floor of 130 over the rock's 3.
    EntradaLinha pisoLongo = piso;
    pisoLongo.pontos.clear();
    for (int i = 0; i < 130; ++i) pisoLongo.pontos.push_back({i * 3.0, 100});

    struct Caso {
        const char* falta;
        LinhaTabelaBlocos linha;
        const char* texto;  // part of the report
    };
    // Where a fault appears only under some conditions, the report names the combination in
    // parentheses, as in the key-only rock.
    const Caso casos[] = {
        {"line after polygon", com({piso, rocha, parede, rocha}), "a line after a polygon"},
        {"background after rock", com({piso, rocha, fundo, rocha}), "background polygon after rock"},
        {"ends with background", com({piso, rocha, fundo}), "last entry is not rock"},
        {"no polygon", com({piso}), "no polygon"},
        {"rock only with the key",
         com({piso, mexe(rocha, [](EntradaLinha& e) { e.condicao = CONDICAO_CHAVE_USADA; })}),
         "(semGelo semParedeFalsa chaveNaoUsada): no polygon"},
        {"last rock only while the wall stands",
         com({piso, fundo, rocha, mexe(rocha, [](EntradaLinha& e) { e.condicao = CONDICAO_PAREDE_FALSA; }),
              mexe(piso, [](EntradaLinha& e) { e.condicao = CONDICAO_SEM_PAREDE_FALSA; })}),
         "semParedeFalsa chaveNaoUsada): a line after a polygon"},
        {"floor going back", com({mexe(piso, [](EntradaLinha& e) { e.pontos = {{0, 0}, {50, 0}, {50, 10}}; }), rocha}),
         "x not increasing at point 3"},
        {"wall going up", com({mexe(parede, [](EntradaLinha& e) { e.pontos = {{50, 10}, {50, 5}}; }), rocha}),
         "y not increasing at point 2"},
        {"one-point line", com({mexe(piso, [](EntradaLinha& e) { e.pontos = {{0, 0}}; }), rocha}),
         "1 points, at least 2"},
        {"two-point polygon", com({piso, mexe(rocha, [](EntradaLinha& e) { e.pontos = {{0, 0}, {9, 9}}; })}),
         "2 points, at least 3"},
        {"too many lines", com(vinteSeisLinhas), "26 lines"},
        {"too many polygons", com(onzePoligonos), "11 polygons"},
        {"too many points", com({pisoLongo, rocha}), "133 points"},
        {"too many points only with the ice", com({mexe(pisoLongo, [](EntradaLinha& e) { e.condicao = CONDICAO_GELO; }), rocha}),
         "(gelo semParedeFalsa chaveNaoUsada): 133 points"},
        {"point out of bounds", com({mexe(piso, [](EntradaLinha& e) { e.pontos = {{-101, 0}, {10, 0}}; }), rocha}),
         "(-101, 0) out of bounds"},
        {"point below the bounds",
         com({piso, mexe(rocha, [](EntradaLinha& e) { e.pontos = {{0, 0}, {10, 403}, {0, 300}}; })}),
         "(10, 403) out of bounds"},
        {"tiny segment", com({mexe(piso, [](EntradaLinha& e) { e.pontos = {{0, 0}, {0.5, 0.5}, {10, 0}}; }), rocha}),
         "shorter than 1 px at point 2"},
        {"ice always there", com({mexe(gelo, [](EntradaLinha& e) { e.condicao = CONDICAO_SEMPRE; }), rocha}),
         "not conditional on the block's ice"},
        {"ice too short", com({mexe(gelo, [](EntradaLinha& e) { e.pontos = {{100, 50}, {140, 50}}; }), rocha}),
         "40 px long"},
        {"ice sloping", com({mexe(gelo, [](EntradaLinha& e) { e.pontos = {{100, 50}, {148, 51}}; }), rocha}),
         "not level"},
        {"ice without a side", com({mexe(gelo, [](EntradaLinha& e) { e.dirGelo = 0; }), rocha}), "without a side"},
        {"two ice ledges", com({gelo, gelo, rocha}), "2 ice ledges"},
        {"side on a floor", com({mexe(piso, [](EntradaLinha& e) { e.dirGelo = 1; }), rocha}),
         "dirGelo on an entry that is no ice ledge"},
        {"ice floor not first",
         com({piso, {LC_TIPO_GELO2, CONDICAO_GELO, false, 0, {{179, 83}, {247, 83}}}, rocha}),
         "ice floor is not the first entry"},
        {"ornament type", com({mexe(piso, [](EntradaLinha& e) { e.tipo = LC_TIPO_ENFEITE; }), rocha}),
         "type 5 is not a terrain type"},
        {"broken ice type", com({mexe(gelo, [](EntradaLinha& e) { e.tipo = LC_TIPO_GELO_OFF; }), rocha}),
         "type 9 is not a terrain type"},
        {"unknown condition", com({mexe(piso, [](EntradaLinha& e) { e.condicao = 8; }), rocha}),
         "unknown condition 8"},
        {"ornamental polygon", com({piso, mexe(rocha, [](EntradaLinha& e) { e.enfeite = true; })}),
         "cannot be an ornament"},
        {"ornamental ice ledge", com({mexe(gelo, [](EntradaLinha& e) { e.enfeite = true; }), rocha}),
         "an ice line cannot be an ornament"},
        {"ornamental ice floor", com({{LC_TIPO_GELO2, CONDICAO_GELO, true, 0, {{179, 83}, {247, 83}}}, rocha}),
         "an ice line cannot be an ornament"},
        {"stain that does not exist", LinhaTabelaBlocos{{piso, rocha}, {true, 10, 10, 4}}, "stain picture 4"},
        {"stain far off the block", LinhaTabelaBlocos{{piso, rocha}, {true, 2147483600, 10, 1}},
         "stain at (2147483600, 10) out of bounds"},
        {"stain above the block", LinhaTabelaBlocos{{piso, rocha}, {true, 10, -101, 2}}, "stain at (10, -101) out of bounds"},
    };
    // Only a part of each report is matched, so a change in wording elsewhere in a report does not
    // break the case.
    for (const Caso& c : casos) {
        const std::string relatorio = junta(verificaLinha(c.linha, "row"));
        EXPECT_NE(relatorio.find(c.texto), std::string::npos) << c.falta << ":\n" << relatorio;
    }
}

TEST(RegrasBlocos, CombinacoesSoDasCondicoesUsadas) {
    // A row with no conditions gives one combination. A row that uses only ice, or only the key,
    // gives two.
    EXPECT_EQ(combinacoesDaLinha(tabelaBlocos[BLOCO_I_1]).size(), 1u);
    EXPECT_EQ(combinacoesDaLinha(tabelaBlocos[BLOCO_E_14]).size(), 2u);
    EXPECT_EQ(combinacoesDaLinha(tabelaBlocos[BLOCO_D1_3]).size(), 2u);
    // Ice and both key conditions: the two key conditions share one flag, so there are 2×2 = 4
    // combinations. All flags the row does not use stay false.
    const LinhaTabelaBlocos duas = {{{LC_TIPO_PISO, CONDICAO_GELO, false, 0, {{0, 0}, {1, 0}}},
                                     {LC_TIPO_PISO, CONDICAO_CHAVE_NAO_USADA, false, 0, {{0, 0}, {1, 0}}},
                                     {LC_TIPO_PISO, CONDICAO_CHAVE_USADA, false, 0, {{0, 0}, {1, 0}}}},
                                    {false, 440, 340, 1}};
    const std::vector<EstadoCondicoes> estados = combinacoesDaLinha(duas);
    ASSERT_EQ(estados.size(), 4u);
    std::set<std::pair<bool, bool>> vistos;
    for (const EstadoCondicoes& e : estados) {
        vistos.insert({e.carregaGelo, e.chaveUsada});
        EXPECT_FALSE(e.temParedeFalsa || e.escada1Usada || e.escada2Usada);
    }
    EXPECT_EQ(vistos.size(), 4u);
}

// Counts by type of the entries always built, the conditional entries by
// position, the ornaments and the stain of the seven rows summarised below.
TEST(TabelaBlocos, ResumoDasSeteLinhas) {
    struct Resumo {
        short bloco;
        std::map<int, int> sempre;
        // Position counted from 1 in table order, so the ice ledge at index 1 of BLOCO_E_14
        // appears as 2.
        std::vector<std::tuple<int, int, int>> condicionais;  // position from 1, type, condition
        int enfeites;
        ManchaBloco mancha;
    };
    const ManchaBloco nenhuma = {false, 0, 0, 0};
    const Resumo resumos[] = {
        {BLOCO_I_1, {{LC_TIPO_PAREDE_DIR, 1}, {LC_TIPO_OBSTETO, 1}, {LC_TIPO_POLIGONO_1, 1}}, {}, 0, nenhuma},
        {BLOCO_I_2,
         {{LC_TIPO_PISO, 2}, {LC_TIPO_PAREDE_ESQ, 1}, {LC_TIPO_PAREDE_DIR, 3}, {LC_TIPO_EQUILIBRIO, 1},
          {LC_TIPO_OBSTETO, 1}, {LC_TIPO_TETO, 1}, {LC_TIPO_MORTE, 1}, {LC_TIPO_POLIGONO_1, 1}},
         {}, 2, {true, 137, 202, 1}},
        {BLOCO_I_3,
         {{LC_TIPO_PISO, 1}, {LC_TIPO_PAREDE_ESQ, 2}, {LC_TIPO_PAREDE_DIR, 3}, {LC_TIPO_OBSTETO, 2},
          {LC_TIPO_TETO, 2}, {LC_TIPO_POLIGONO_1, 2}, {LC_TIPO_POLIGONO_2, 1}},
         {}, 1, nenhuma},
        {BLOCO_M2_11,
         {{LC_TIPO_PISO, 2}, {LC_TIPO_PAREDE_ESQ, 2}, {LC_TIPO_PAREDE_DIR, 1}, {LC_TIPO_TETO, 3},
          {LC_TIPO_MORTE, 1}, {LC_TIPO_POLIGONO_1, 3}, {LC_TIPO_POLIGONO_2, 1}},
         {{4, LC_TIPO_EQUILIBRIO, CONDICAO_ESCADA1_USADA}}, 1, nenhuma},
        {BLOCO_D1_3,
         {{LC_TIPO_PISO, 1}, {LC_TIPO_PAREDE_ESQ, 1}, {LC_TIPO_PAREDE_DIR, 1}, {LC_TIPO_TETO, 1},
          {LC_TIPO_POLIGONO_1, 1}, {LC_TIPO_POLIGONO_2, 1}},
         {{2, LC_TIPO_PISO, CONDICAO_CHAVE_NAO_USADA},
          {3, LC_TIPO_PISO, CONDICAO_CHAVE_USADA},
          {4, LC_TIPO_PAREDE_ESQ, CONDICAO_CHAVE_USADA},
          {5, LC_TIPO_PAREDE_DIR, CONDICAO_CHAVE_USADA},
          {6, LC_TIPO_PISO, CONDICAO_CHAVE_USADA},
          {11, LC_TIPO_POLIGONO_1, CONDICAO_CHAVE_NAO_USADA},
          {12, LC_TIPO_POLIGONO_1, CONDICAO_CHAVE_USADA},
          {13, LC_TIPO_POLIGONO_1, CONDICAO_CHAVE_USADA}},
         0, nenhuma},
        {BLOCO_D1_9,
         {{LC_TIPO_PISO, 2}, {LC_TIPO_PAREDE_ESQ, 1}, {LC_TIPO_PAREDE_DIR, 3}, {LC_TIPO_OBSTETO, 1},
          {LC_TIPO_TETO, 2}, {LC_TIPO_POLIGONO_1, 1}, {LC_TIPO_POLIGONO_2, 1}},
         {{1, LC_TIPO_PISO, CONDICAO_PAREDE_FALSA},
          {2, LC_TIPO_PISO, CONDICAO_SEM_PAREDE_FALSA},
          {3, LC_TIPO_TETO, CONDICAO_SEM_PAREDE_FALSA},
          {4, LC_TIPO_PAREDE_DIR, CONDICAO_PAREDE_FALSA},
          {5, LC_TIPO_TETO, CONDICAO_PAREDE_FALSA},
          {8, LC_TIPO_PAREDE_ESQ, CONDICAO_PAREDE_FALSA},
          {9, LC_TIPO_PAREDE_ESQ, CONDICAO_SEM_PAREDE_FALSA},
          {10, LC_TIPO_PAREDE_ESQ, CONDICAO_SEM_PAREDE_FALSA},
          {19, LC_TIPO_POLIGONO_1, CONDICAO_SEM_PAREDE_FALSA},
          {20, LC_TIPO_POLIGONO_1, CONDICAO_PAREDE_FALSA},
          {21, LC_TIPO_POLIGONO_1, CONDICAO_SEM_PAREDE_FALSA}},
         2, nenhuma},
        {BLOCO_E_14,
         {{LC_TIPO_PAREDE_ESQ, 2}, {LC_TIPO_PAREDE_DIR, 2}, {LC_TIPO_TETO, 2}, {LC_TIPO_ESPINHOS, 1},
          {LC_TIPO_POLIGONO_1, 1}, {LC_TIPO_POLIGONO_2, 1}},
         {{2, LC_TIPO_GELO, CONDICAO_GELO}}, 0, nenhuma},
    };
    for (const Resumo& r : resumos) {
        SCOPED_TRACE(testing::Message() << "block " << r.bloco);
        const LinhaTabelaBlocos& linha = tabelaBlocos[r.bloco];
        std::map<int, int> sempre;
        std::vector<std::tuple<int, int, int>> condicionais;
        int enfeites = 0;
        // Unconditional entries are counted by type. Conditional ones are kept in order with their
        // position, type and condition.
        for (size_t i = 0; i < linha.entradas.size(); ++i) {
            const EntradaLinha& e = linha.entradas[i];
            if (e.condicao == CONDICAO_SEMPRE)
                ++sempre[e.tipo];
            else
                condicionais.emplace_back(static_cast<int>(i + 1), e.tipo, e.condicao);
            if (e.enfeite) ++enfeites;
        }
        EXPECT_EQ(sempre, r.sempre);
        EXPECT_EQ(condicionais, r.condicionais);
        EXPECT_EQ(enfeites, r.enfeites);
        EXPECT_EQ(linha.mancha.tem, r.mancha.tem);
        if (r.mancha.tem) {
            EXPECT_EQ(linha.mancha.posx, r.mancha.posx);
            EXPECT_EQ(linha.mancha.posy, r.mancha.posy);
            EXPECT_EQ(linha.mancha.tipo, r.mancha.tipo);
        }
    }
    // The one ice ledge so far, mirrored.
    EXPECT_EQ(tabelaBlocos[BLOCO_E_14].entradas[1].dirGelo, -1);
}

// Seven blocks have a blood stain (five of them in rows laid out later).
TEST(TabelaBlocos, AsSeteManchas) {
    const std::map<short, std::tuple<int, int, int>> manchas = {
        {BLOCO_I_2, {137, 202, 1}},  {BLOCO_F1_1, {180, 242, 2}}, {BLOCO_F2_1, {120, 172, 1}},
        {BLOCO_F3_3, {36, 198, 2}},  {BLOCO_M2_6, {80, 234, 3}},  {BLOCO_M3_2, {96, 152, 3}},
        {BLOCO_D2_1, {130, 126, 1}},
    };
    for (short b = 0; b < QUANT_BLOCOS; ++b) {
        const ManchaBloco& m = tabelaBlocos[b].mancha;
        const auto achada = manchas.find(b);
        // Checked both ways: a block has a stain exactly when it is in the map above.
        ASSERT_EQ(m.tem, achada != manchas.end()) << b;
        if (m.tem) {
            EXPECT_EQ(std::make_tuple(m.posx, m.posy, int(m.tipo)), achada->second) << b;
        }
    }
}

// ---- the block builder ----

TEST(CarregaBloco, ContagensDeLinhasEPoligonosPorCondicao) {
    struct Caso {
        short bloco;
        bool gelo, paredeFalsa, chaveUsada, escada1, escada2;
        int linhas, poligonos;
    };
    const Caso casos[] = {
        {BLOCO_E_14, false, true, false, false, false, 7, 2},
        {BLOCO_E_14, true, true, false, false, false, 8, 2},
        {BLOCO_D1_3, true, true, false, false, false, 5, 3},
        {BLOCO_D1_3, true, true, true, false, false, 8, 4},
        {BLOCO_D1_9, true, true, false, false, false, 13, 3},
        {BLOCO_D1_9, true, false, false, false, false, 13, 4},
        {BLOCO_M2_11, true, true, false, false, false, 9, 4},
        {BLOCO_M2_11, true, true, false, true, false, 10, 4},
        {BLOCO_M2_11, true, true, false, false, true, 9, 4},  // the second ladder is not placed here
        {BLOCO_I_1, false, false, true, true, true, 2, 1},
    };
    limpaMensagens();
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "block " << c.bloco);
        Fase f;
        // The braced values follow EstadoCondicoes' field order, the same order as the Caso
        // fields.
        ajustaMapa(f, {c.gelo, c.paredeFalsa, c.chaveUsada, c.escada1, c.escada2});
        Catalogo cat;
        // The same gelo value goes both into the map state and into the ice argument.
        cat.carregaBloco(c.bloco, &f, c.gelo);
        EXPECT_EQ(cat.depoisUltima, c.linhas);
        EXPECT_EQ(cat.depoisUltimoPoligono, c.poligonos);
    }
    EXPECT_TRUE(mensagens().empty());
}

// Every given row under every combination of its conditions: the lines and
// polygons in table order, point for point, with their ornament flag, ice
// side and marked ends, and the stain.
TEST(CarregaBloco, CatalogoIgualATabelaEmCadaCombinacao) {
    limpaMensagens();
    for (short b : BLOCOS_DADOS) {
        // Every combination the row's conditions allow, each traced with descreveEstado.
        for (const EstadoCondicoes& e : combinacoesDaLinha(tabelaBlocos[b])) {
            SCOPED_TRACE(testing::Message() << "block " << b << " " << descreveEstado(e));
            Fase f;
            ajustaMapa(f, e);
            Catalogo cat;
            cat.carregaBloco(b, &f, e.carregaGelo);
            EXPECT_EQ(le(cat), esperadoDaTabela(b, e));
        }
    }
    EXPECT_TRUE(mensagens().empty());
}

TEST(CarregaBloco, GeloDoBloco73ESuaQueda) {
    Fase f;
    Catalogo cat;
    cat.carregaBloco(BLOCO_E_14, &f, true);
    // With ice, the ledge takes slot 1 and the block has 8 lines.
    ASSERT_EQ(cat.depoisUltima, 8);
    LinhaCen& gelo = cat.linha[1];
    EXPECT_EQ(gelo.tipo, LC_TIPO_GELO);
    EXPECT_EQ(gelo.dirGelo, -1);
    EXPECT_DOUBLE_EQ(gelo.posyGeloCaco, 71.0);
    EXPECT_EQ(gelo.cronometroGelo, 0);
    EXPECT_EQ(cat.detectaGelo(), &cat.linha[1]);
    // The first polygon is the background, the rock follows.
    EXPECT_EQ(cat.poligono[0].tipo, LC_TIPO_POLIGONO_2);
    EXPECT_EQ(cat.poligono[1].tipo, LC_TIPO_POLIGONO_1);

    // Reloaded without ice, the entries after it move up one slot, so slot 1 is now a ceiling and
    // no ice is found.
    cat.carregaBloco(BLOCO_E_14, &f, false);
    EXPECT_EQ(cat.detectaGelo(), nullptr);
    EXPECT_EQ(cat.linha[1].tipo, LC_TIPO_TETO);
}

// Where the conditions open and close the terrain, as a climber meets it.
TEST(CarregaBloco, PassagensDaChaveEDaParedeFalsa) {
    Fase f;
    Catalogo cat;
    // Block 45: the lowest floor runs whole from x 76 to 425 until the key
    // is used; then a hole opens between x 175 and 240.
    f.chaveUsada = false;
    cat.carregaBloco(BLOCO_D1_3, &f, true);
    LinhaCen* chao = cat.detectaPiso(200, 230, true, 0, 0);
    ASSERT_NE(chao, nullptr);
    EXPECT_DOUBLE_EQ(chao->interpolaPiso(200, true), 258.5);
    EXPECT_NE(cat.detectaPiso(420, 260, true, 0, 0), nullptr);
    f.chaveUsada = true;
    cat.carregaBloco(BLOCO_D1_3, &f, true);
    EXPECT_EQ(cat.detectaPiso(200, 230, true, 0, 0), nullptr);
    EXPECT_NE(cat.detectaPiso(170, 230, true, 0, 0), nullptr);
    EXPECT_NE(cat.detectaPiso(245, 250, true, 0, 0), nullptr);
    LinhaCen* bordaEsq = cat.detectaParede(200, 290, -1, 0, 0);
    LinhaCen* bordaDir = cat.detectaParede(200, 290, 1, 0, 0);
    ASSERT_NE(bordaEsq, nullptr);
    ASSERT_NE(bordaDir, nullptr);
    EXPECT_DOUBLE_EQ(bordaEsq->interpolaParede(290), 175.0);
    EXPECT_NEAR(bordaDir->interpolaParede(290), 238.6, 0.1);

    // Block 51: with the false wall standing the floor ends at (161, 224),
    // under an ornamental wall face; broken, it goes on to (213, 223) and
    // the far wall leaves an opening between heights 141 and 223.
    f.temParedeFalsa = true;
    cat.carregaBloco(BLOCO_D1_9, &f, true);
    EXPECT_EQ(cat.detectaPiso(190, 200, true, 0, 0), nullptr);
    EXPECT_NE(cat.detectaPiso(150, 200, true, 0, 0), nullptr);
    EXPECT_TRUE(cat.linha[1].enfeite);
    EXPECT_EQ(cat.linha[1].tipo, LC_TIPO_PAREDE_DIR);
    LinhaCen* paredeLonga = cat.detectaParede(250, 180, -1, 0, 0);
    ASSERT_NE(paredeLonga, nullptr);
    EXPECT_NEAR(paredeLonga->interpolaParede(180), 226.7, 0.1);

    f.temParedeFalsa = false;
    cat.carregaBloco(BLOCO_D1_9, &f, true);
    LinhaCen* piso = cat.detectaPiso(190, 200, true, 0, 0);
    ASSERT_NE(piso, nullptr);
    EXPECT_NEAR(piso->interpolaPiso(190, true), 223.4, 0.1);
    // Between heights 141 and 223 no wall stands left of x 250 any more.
    EXPECT_EQ(cat.detectaParede(250, 180, -1, 0, 0), nullptr);
    EXPECT_NE(cat.detectaParede(250, 120, -1, 0, 0), nullptr);
    EXPECT_NE(cat.detectaParede(250, 250, -1, 0, 0), nullptr);
}

TEST(CarregaBloco, ManchaDoBloco2EBloco1SemMancha) {
    // A block without a stain must replace the previous block's stain with the default, not keep
    // it.
    Fase f;
    Catalogo cat;
    cat.carregaBloco(BLOCO_I_2, &f, true);
    EXPECT_EQ(cat.mancha.posx, 137);
    EXPECT_EQ(cat.mancha.posy, 202);
    EXPECT_EQ(cat.mancha.tipo, 1);
    cat.carregaBloco(BLOCO_I_1, &f, true);
    EXPECT_EQ(cat.mancha.posx, 440);
    EXPECT_EQ(cat.mancha.posy, 340);
    EXPECT_EQ(cat.mancha.tipo, 1);
}

// Ids without terrain (and ids outside the table) empty the catalogue,
// stain and debris included, and say nothing.
TEST(CarregaBloco, IdsSemTerrenoEsvaziamTudo) {
    limpaMensagens();
    Fase f;
    Catalogo cat;
    for (short id : {0, 19, 23, -1, 74, -32768, 32767}) {
        SCOPED_TRACE(id);
        // A real block with moved debris is loaded first, so the reset of lines, stain and debris
        // can be seen.
        cat.carregaBloco(BLOCO_I_2, &f, true);
        cat.posyDetritos = 12.0;
        cat.velyDetritos = 50.0;
        cat.carregaBloco(id, &f, true);
        EXPECT_EQ(cat.depoisUltima, 0);
        EXPECT_EQ(cat.depoisUltimoPoligono, 0);
        EXPECT_EQ(cat.mancha.posx, 440);
        EXPECT_EQ(cat.mancha.posy, 340);
        EXPECT_EQ(cat.mancha.tipo, 1);
        EXPECT_DOUBLE_EQ(cat.posyDetritos, 340.0);
        EXPECT_DOUBLE_EQ(cat.velyDetritos, 0.0);
    }
    EXPECT_TRUE(mensagens().empty());
}

// Nothing of an earlier load survives: loading twice equals loading once,
// whatever came before (the old chains are freed: LeakSanitizer).
TEST(CarregaBloco, CarregarDuasVezesIgualAUmaVez) {
    Fase f;
    f.temParedeFalsa = false;
    f.chaveUsada = true;
    f.escada1Usada = true;
    for (short b : BLOCOS_DADOS) {
        SCOPED_TRACE(b);
        Catalogo umaVez;
        umaVez.carregaBloco(b, &f, true);
        Catalogo duasVezes;
        // The largest row is loaded first, so any leftover slot would show in the second
        // comparison.
        duasVezes.carregaBloco(BLOCO_D1_9, &f, true);  // the largest given row first
        duasVezes.carregaBloco(b, &f, true);
        duasVezes.carregaBloco(b, &f, true);
        EXPECT_EQ(le(duasVezes), le(umaVez));
    }
}

// The callers pass the one map; without one the block is built as in a
// fresh run: false wall standing, key and ladders unused.
TEST(CarregaBloco, SemMapaComoNumaCorridaNova) {
    Catalogo cat;
    // 3 polygons with the false wall standing, 5 lines with the key unused, 9 with the first
    // ladder unused.
    cat.carregaBloco(BLOCO_D1_9, nullptr, true);
    EXPECT_EQ(cat.depoisUltimoPoligono, 3);
    cat.carregaBloco(BLOCO_D1_3, nullptr, true);
    EXPECT_EQ(cat.depoisUltima, 5);
    cat.carregaBloco(BLOCO_M2_11, nullptr, true);
    EXPECT_EQ(cat.depoisUltima, 9);
    cat.carregaBloco(BLOCO_E_14, nullptr, false);
    EXPECT_EQ(cat.depoisUltima, 7);
}

// The builder reads the map's flags and writes none of them.
TEST(CarregaBloco, NaoMudaOMapa) {
    Fase& f = _G_unicaFase;
    // The shared global map is generated and then its flags are set, and the location of
    // BLOCO_D1_9 is looked up. encontra gives x with true and y with false.
    f.gera(0.1, 0.2, 0.3);
    f.chaveUsada = true;
    f.temParedeFalsa = false;
    const int x = f.encontra(BLOCO_D1_9, true), y = f.encontra(BLOCO_D1_9, false);
    Catalogo cat;
    cat.carregaBloco(f.blocoEm(x, y), &f, f.geloEm(x, y));
    // Four polygons: the broken false wall was read from the map.
    EXPECT_EQ(cat.depoisUltimoPoligono, 4);
    EXPECT_TRUE(f.chaveUsada);
    EXPECT_FALSE(f.temParedeFalsa);
    EXPECT_FALSE(f.escada1Usada);
    EXPECT_TRUE(f.geloEm(x, y));
}
