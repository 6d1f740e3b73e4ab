// Where two blocks touch in a map, the terrain must go on across the edge
// exactly; where a block meets an empty cell or the map's outside, the side
// must be closed. Checked over all twelve maps and every condition state.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "apoio/juncoes.h"
#include "level/blocos.h"
#include "level/fase.h"
#include "level/regrasblocos.h"
#include "terrain/linha.h"

namespace {

std::string junta(const std::vector<std::string>& textos) {
    std::string s;
    for (const std::string& t : textos) s += "  " + t + "\n";
    return s;
}

bool usa(short bloco, char c1, char c2) {
    for (const EntradaLinha& e : tabelaBlocos[bloco].entradas)
        if (e.condicao == c1 || e.condicao == c2) return true;
    return false;
}

// Two blocks of one map share the map's flags; their ice is their own.
bool compativeis(short a, const EstadoCondicoes& ea, short b, const EstadoCondicoes& eb) {
    const std::tuple<char, char, bool, bool> bandeiras[] = {
        {CONDICAO_PAREDE_FALSA, CONDICAO_SEM_PAREDE_FALSA, ea.temParedeFalsa, eb.temParedeFalsa},
        {CONDICAO_CHAVE_USADA, CONDICAO_CHAVE_NAO_USADA, ea.chaveUsada, eb.chaveUsada},
        {CONDICAO_ESCADA1_USADA, CONDICAO_ESCADA1_USADA, ea.escada1Usada, eb.escada1Usada},
        {CONDICAO_ESCADA2_USADA, CONDICAO_ESCADA2_USADA, ea.escada2Usada, eb.escada2Usada},
    };
    for (const auto& [c1, c2, va, vb] : bandeiras)
        if (usa(a, c1, c2) && usa(b, c1, c2) && va != vb) return false;
    return true;
}

struct Vizinhos {
    short a, b;
    bool aoLado;  // b right of a; otherwise below
    bool operator<(const Vizinhos& o) const { return std::tie(a, b, aoLado) < std::tie(o.a, o.b, o.aoLado); }
};

struct LadoVazio {
    short bloco;
    LadoBloco lado;
    bool operator<(const LadoVazio& o) const { return std::tie(bloco, lado) < std::tie(o.bloco, o.lado); }
};

// Every pair of neighbours and every side without a neighbour, over the
// twelve maps.
void percorreMapas(std::set<Vizinhos>& pares, std::set<LadoVazio>& vazios) {
    for (const MapaCombinacao& m : todosOsMapas()) {
        Fase f;
        f.gera(m.facil, m.media, m.dificil);
        for (int x = -1; x <= f.dimHori(); ++x)
            for (int y = -1; y <= f.dimVert(); ++y) {
                const short b = f.blocoEm(x, y);
                if (b == BLOCO_NULO) continue;
                const short dir = f.blocoEm(x + 1, y), baixo = f.blocoEm(x, y + 1);
                if (dir != BLOCO_NULO) pares.insert({b, dir, true});
                if (baixo != BLOCO_NULO) pares.insert({b, baixo, false});
                if (dir == BLOCO_NULO) vazios.insert({b, LADO_DIR});
                if (baixo == BLOCO_NULO) vazios.insert({b, LADO_BAIXO});
                if (f.blocoEm(x - 1, y) == BLOCO_NULO) vazios.insert({b, LADO_ESQ});
                if (f.blocoEm(x, y - 1) == BLOCO_NULO) vazios.insert({b, LADO_CIMA});
            }
    }
}

bool temConteudo(short b) { return !tabelaBlocos[b].entradas.empty(); }

}  // namespace

TEST(Juncoes, VizinhosContinuamOTerrenoDoOutroLado) {
    std::set<Vizinhos> pares;
    std::set<LadoVazio> vazios;
    percorreMapas(pares, vazios);
    int conferidos = 0, esperando = 0;
    for (const Vizinhos& p : pares) {
        if (linhaDada(p.a) && linhaDada(p.b)) continue;  // the given rows keep their own joins
        if (!temConteudo(p.a) || !temConteudo(p.b)) {
            ++esperando;
            continue;
        }
        ++conferidos;
        for (const EstadoCondicoes& ea : estadosDaLinha(p.a))
            for (const EstadoCondicoes& eb : estadosDaLinha(p.b)) {
                if (!compativeis(p.a, ea, p.b, eb)) continue;
                // The key gaps open the way into block 60 only once the key is
                // used; before, the lowest floor of 45 and 56 covers it (rock
                // below), so nothing can cross.
                if (p.b == BLOCO_E_1 && (p.a == BLOCO_D1_3 || p.a == BLOCO_D2_5) && !ea.chaveUsada) continue;
                // Block 45's right gap wall meets the edge at 238.06 (its rock
                // at 237), 56's at 239: 60's wall crosses between them, at
                // 238.5, so each join is off by less than a pixel and a half.
                const bool fendaDireita = p.b == BLOCO_E_1 && (p.a == BLOCO_D1_3 || p.a == BLOCO_D2_5);
                // The shaft from 72 into 73: 73's top shows the sky, which is
                // pinned to the screen, and 72 keeps its dark cave back to its
                // bottom edge rather than show the mountains' foot under ground.
                // Only the background may differ there; never on one screen.
                const bool fundoDoPoco = p.a == BLOCO_E_13 && p.b == BLOCO_E_14 && !p.aoLado;
                const std::vector<std::string> faltas =
                    faltasDaJuncao(entradasConstruidas(tabelaBlocos[p.a], ea), entradasConstruidas(tabelaBlocos[p.b], eb),
                                   p.aoLado, fendaDireita ? 1.0 : 0.0, !fundoDoPoco);
                EXPECT_TRUE(faltas.empty()) << "block " << p.a << (p.aoLado ? " left of " : " above ") << p.b << " ("
                                            << descreveEstado(ea) << " / " << descreveEstado(eb) << "):\n"
                                            << junta(faltas);
            }
    }
    // Every pair of touching blocks of the twelve maps: 28 between parts and
    // 67 inside one.
    EXPECT_EQ(pares.size(), 95u);
    std::cout << "[ joins    ] " << conferidos << " pairs checked, " << esperando << " waiting for a row\n";
}

TEST(Juncoes, LadosSemVizinhoFechados) {
    std::set<Vizinhos> pares;
    std::set<LadoVazio> vazios;
    percorreMapas(pares, vazios);
    int conferidos = 0;
    for (const LadoVazio& v : vazios) {
        // The given rows' open sides toward empty cells are out of reach.
        if (linhaDada(v.bloco) || !temConteudo(v.bloco)) continue;
        ++conferidos;
        for (const EstadoCondicoes& e : estadosDaLinha(v.bloco)) {
            const std::vector<std::string> faltas =
                faltasDoLadoFechado(entradasConstruidas(tabelaBlocos[v.bloco], e), v.lado);
            EXPECT_TRUE(faltas.empty()) << "block " << v.bloco << " " << nomeLado(v.lado) << " side ("
                                        << descreveEstado(e) << "), facing no block:\n"
                                        << junta(faltas);
        }
    }
    std::cout << "[ joins    ] " << conferidos << " closed sides checked\n";
}

// The twelve maps reproduce the sides that are open in only some of them:
// block 5's right side meets 24 in the maps with the second medium part and
// nothing in the others.
TEST(Juncoes, MapasDaoOsVizinhosCertos) {
    std::set<Vizinhos> pares;
    std::set<LadoVazio> vazios;
    percorreMapas(pares, vazios);
    for (const Vizinhos& p : std::vector<Vizinhos>{{BLOCO_I_3, BLOCO_F1_2, false},
                                                   {BLOCO_I_3, BLOCO_F2_1, false},
                                                   {BLOCO_I_3, BLOCO_F3_1, false},
                                                   {BLOCO_F1_2, BLOCO_M2_1, true},
                                                   {BLOCO_F2_4, BLOCO_M3_1, false},
                                                   {BLOCO_M2_10, BLOCO_D1_2, false},
                                                   {BLOCO_M3_7, BLOCO_D2_1, false},
                                                   {BLOCO_E_1, BLOCO_D1_7, true},
                                                   {BLOCO_E_2, BLOCO_D2_8, true}})
        EXPECT_EQ(pares.count(p), 1u) << p.a << " " << p.b;
    for (const LadoVazio& v : std::vector<LadoVazio>{{BLOCO_F1_2, LADO_DIR},
                                                     {BLOCO_F1_3, LADO_BAIXO},
                                                     {BLOCO_M2_5, LADO_CIMA},
                                                     {BLOCO_E_9, LADO_ESQ},
                                                     {BLOCO_I_1, LADO_CIMA}})
        EXPECT_EQ(vazios.count(v), 1u) << v.bloco << " " << nomeLado(v.lado);
    EXPECT_EQ(vazios.count({BLOCO_M2_6, LADO_CIMA}), 0u);  // 7, 11 or 16 is always above 29
}

// The checker on small made-up edges: a sound join, then one fault at a time.
TEST(Juncoes, VerificadorApontaCadaFalta) {
    const EntradaLinha rochaCima = {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
                                    {{160, 200}, {160, 320}, {402, 320}, {402, 200}}};
    const EntradaLinha rochaBaixo = {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
                                     {{160, -20}, {160, 100}, {402, 100}, {402, -20}}};
    const EntradaLinha paredeCima = {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{160, 200}, {160, 320}}};
    const EntradaLinha paredeBaixo = {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{160, -20}, {160, 100}}};
    auto v = [](std::initializer_list<const EntradaLinha*> l) { return std::vector<const EntradaLinha*>(l); };
    EXPECT_TRUE(faltasDaJuncao(v({&paredeCima, &rochaCima}), v({&paredeBaixo, &rochaBaixo}), false).empty())
        << junta(faltasDaJuncao(v({&paredeCima, &rochaCima}), v({&paredeBaixo, &rochaBaixo}), false));

    const EntradaLinha paredeDesviada = {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{161, -20}, {161, 100}}};
    const EntradaLinha paredeOutroTipo = {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{160, -20}, {160, 100}}};
    const EntradaLinha paredeCurta = {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{160, -2}, {160, 100}}};
    const EntradaLinha rochaComFresta = {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
                                         {{163, -20}, {163, 100}, {402, 100}, {402, -20}}};
    const EntradaLinha fundo = {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
                                {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}};
    struct Caso {
        const char* falta;
        std::vector<const EntradaLinha*> baixo;
        const char* texto;
    };
    const Caso casos[] = {
        {"wall moved 1 px", v({&paredeDesviada, &rochaBaixo}), "nothing continues it"},
        {"wall of the other type", v({&paredeOutroTipo, &rochaBaixo}), "type 2"},
        {"wall starting 2 px above", v({&paredeCurta, &rochaBaixo}), "runs only 2.00 px"},
        {"rock leaves a gap", v({&paredeBaixo, &rochaComFresta}), "rock differs along 160.00-163.00"},
        {"background on one side only", v({&paredeBaixo, &fundo, &rochaBaixo}), "background differs along the open 0.00-160.00"},
    };
    for (const Caso& c : casos) {
        const std::string relatorio = junta(faltasDaJuncao(v({&paredeCima, &rochaCima}), c.baixo, false));
        EXPECT_NE(relatorio.find(c.texto), std::string::npos) << c.falta << ":\n" << relatorio;
    }

    // Side edges: a floor must reach 10 px past the edge.
    const EntradaLinha pisoEsq = {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{300, 200}, {404, 200}}};
    const EntradaLinha pisoDir = {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{-20, 200}, {100, 200}}};
    const EntradaLinha rochaEsq = {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{300, 200}, {404, 200}, {404, 302}, {300, 302}}};
    const EntradaLinha rochaDir = {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, 200}, {100, 200}, {100, 302}, {-20, 302}}};
    const std::string lado = junta(faltasDaJuncao(v({&pisoEsq, &rochaEsq}), v({&pisoDir, &rochaDir}), true));
    EXPECT_NE(lado.find("first entry 1 (type 1) at 200.00 runs only 4.00 px"), std::string::npos) << lado;
    EXPECT_EQ(lado.find("second entry"), std::string::npos) << lado;

    // The given blocks 2 and 3 miss by 4.3 px (the block change re-attaches
    // the climber to the new wall); the checker sees it.
    const EstadoCondicoes nada = {false, false, false, false, false};
    const std::string dadas = junta(faltasDaJuncao(entradasConstruidas(tabelaBlocos[BLOCO_I_2], nada),
                                                   entradasConstruidas(tabelaBlocos[BLOCO_I_3], nada), false));
    EXPECT_NE(dadas.find("first entry 5 (type 3) at 125.96 crosses the edge; nothing continues it"), std::string::npos)
        << dadas;
    EXPECT_NE(dadas.find("second entry 1 (type 3) at 130.26"), std::string::npos) << dadas;
    EXPECT_NE(dadas.find("rock differs along 125.96-130.26"), std::string::npos) << dadas;

    // A closed side: rock from end to end, nothing across.
    const EntradaLinha tudo = {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-2, -2}, {-2, 302}, {50, 302}, {50, -2}}};
    EXPECT_TRUE(faltasDoLadoFechado(v({&tudo}), LADO_ESQ).empty());
    const EntradaLinha quase = {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-2, -2}, {-2, 250}, {50, 250}, {50, -2}}};
    EXPECT_NE(junta(faltasDoLadoFechado(v({&quase}), LADO_ESQ)).find("open along 250.00-300.00"), std::string::npos);
    const EntradaLinha pisoFora = {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{-20, 100}, {30, 100}}};
    EXPECT_NE(junta(faltasDoLadoFechado(v({&pisoFora, &tudo}), LADO_ESQ)).find("entry 1 (type 1) at 100.00 leads across"),
              std::string::npos);
}

namespace {

// The narrowest opening the climber passes through, across or along it.
const double LARGURA_ALPINISTA = 24;

// The stretches of an edge that neither block covers with rock, at least as
// wide as the climber.
std::vector<std::pair<double, double>> aberturas(const LeituraBorda& a, const LeituraBorda& b) {
    std::vector<std::pair<double, double>> rocha = a.rocha;
    rocha.insert(rocha.end(), b.rocha.begin(), b.rocha.end());
    std::sort(rocha.begin(), rocha.end());
    std::vector<std::pair<double, double>> abertas;
    double ini = 0;
    for (const auto& r : rocha) {
        if (r.first > ini) abertas.push_back({ini, r.first});
        ini = std::max(ini, r.second);
    }
    if (ini < a.comprimento) abertas.push_back({ini, a.comprimento});
    std::vector<std::pair<double, double>> largas;
    for (const auto& p : abertas)
        if (p.second - p.first >= LARGURA_ALPINISTA) largas.push_back(p);
    return largas;
}

bool cruzaNelas(const LeituraBorda& l, const std::vector<std::pair<double, double>>& abertas, bool soParede) {
    for (const Cruzamento& c : l.linhas) {
        if (c.enfeite) continue;
        const bool parede = c.tipo == LC_TIPO_PAREDE_ESQ || c.tipo == LC_TIPO_PAREDE_DIR;
        const bool anda = c.tipo == LC_TIPO_PISO || c.tipo == LC_TIPO_EQUILIBRIO || c.tipo == LC_TIPO_GELO;
        if (!(parede || (!soParede && anda))) continue;
        for (const auto& p : abertas)
            if (c.onde >= p.first && c.onde <= p.second) return true;
    }
    return false;
}

// Whether the climber can go from block a into its neighbour b in some
// state of their conditions: down through any opening as wide as he is;
// up only by a wall that crosses such an opening; sideways along a floor,
// beam or wall that crosses one.
bool passa(short a, short b, LadoBloco lado) {
    const LadoBloco oposto = lado == LADO_CIMA ? LADO_BAIXO : lado == LADO_BAIXO ? LADO_CIMA : lado == LADO_ESQ ? LADO_DIR : LADO_ESQ;
    for (const EstadoCondicoes& ea : estadosDaLinha(a))
        for (const EstadoCondicoes& eb : estadosDaLinha(b)) {
            const LeituraBorda la = leBorda(entradasConstruidas(tabelaBlocos[a], ea), lado);
            const LeituraBorda lb = leBorda(entradasConstruidas(tabelaBlocos[b], eb), oposto);
            const std::vector<std::pair<double, double>> abertas = aberturas(la, lb);
            if (abertas.empty()) continue;
            if (lado == LADO_BAIXO) return true;
            const bool soParede = lado == LADO_CIMA;
            if (cruzaNelas(la, abertas, soParede) || cruzaNelas(lb, abertas, soParede)) return true;
        }
    return false;
}

}  // namespace

// In each of the twelve maps, every placed block can be reached from block 1
// through openings at least as wide as the climber.
TEST(Juncoes, TodoBlocoDoMapaAlcancadoDoBloco1) {
    for (const MapaCombinacao& m : todosOsMapas()) {
        SCOPED_TRACE(m.nome);
        Fase f;
        f.gera(m.facil, m.media, m.dificil);
        const int col = f.encontra(BLOCO_I_1, true), lin = f.encontra(BLOCO_I_1, false);
        std::set<std::pair<int, int>> vistos = {{col, lin}};
        std::vector<std::pair<int, int>> fila = {{col, lin}};
        while (!fila.empty()) {
            const auto [x, y] = fila.back();
            fila.pop_back();
            const short a = f.blocoEm(x, y);
            const std::tuple<int, int, LadoBloco> vizinhos[] = {
                {x, y + 1, LADO_BAIXO}, {x, y - 1, LADO_CIMA}, {x - 1, y, LADO_ESQ}, {x + 1, y, LADO_DIR}};
            for (const auto& [vx, vy, lado] : vizinhos) {
                const short b = f.blocoEm(vx, vy);
                if (b == BLOCO_NULO || vistos.count({vx, vy}) || !passa(a, b, lado)) continue;
                vistos.insert({vx, vy});
                fila.push_back({vx, vy});
            }
        }
        for (int x = 0; x < f.dimHori(); ++x)
            for (int y = 0; y < f.dimVert(); ++y) {
                if (f.blocoEm(x, y) == BLOCO_NULO) continue;
                EXPECT_EQ(vistos.count({x, y}), 1u) << "block " << f.blocoEm(x, y) << " cannot be reached from block 1";
            }
    }
}
