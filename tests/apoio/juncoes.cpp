/*
 * Checks whether neighbouring 400x300 blocks join up. leBorda reads one edge of a block's line
 * entries into two things: the stretches covered by rock and background polygons, and the points
 * where the other lines cross that edge. faltasDaJuncao compares the right or bottom edge of one
 * block with the left or top edge of the next, and it returns one English text per mismatch.
 * faltasDoLadoFechado checks an edge that must be sealed with rock. The remaining helpers list the
 * map difficulty mixes, name condition states, interpolate along floors and walls, copy a state
 * into a Fase, and test whether a point lies in rock.
 */
#include "apoio/juncoes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "level/regrasblocos.h"
#include "terrain/linha.h"

// This gives 3x2x2 = 12 mixes. For example, f=0, m=1, d=0 gives (0.1, 0.75, 0.25) with the label
// "F1 M3 D1".
std::vector<MapaCombinacao> todosOsMapas() {
    std::vector<MapaCombinacao> mapas;
    const double facil[] = {0.1, 0.5, 0.9}, media[] = {0.25, 0.75}, dificil[] = {0.25, 0.75};
    for (int f = 0; f < 3; ++f)
        for (int m = 0; m < 2; ++m)
            for (int d = 0; d < 2; ++d)
                mapas.push_back({facil[f], media[m], dificil[d],
                                 "F" + std::to_string(f + 1) + " M" + std::to_string(m + 2) + " D" +
                                     std::to_string(d + 1)});
    return mapas;
}

const char* nomeLado(LadoBloco lado) {
    switch (lado) {
        case LADO_CIMA: return "top";
        case LADO_BAIXO: return "bottom";
        case LADO_ESQ: return "left";
        default: return "right";
    }
}

namespace {

// The edge as a line: points are read as (t along the edge, s across it),
// s measured from the edge line, positive inside the block.
struct Eixo {
    bool vertical;  // a left or right edge: t is y
    double linha;   // the edge's coordinate
    double sinal;   // +1 when inside means a greater coordinate
};

Eixo eixoDoLado(LadoBloco lado) {
    switch (lado) {
        // A point's across value is positive inside the block. For example, y=290 against the
        // bottom edge gives (290-300)*-1 = 10.
        case LADO_CIMA: return {false, 0, +1};
        case LADO_BAIXO: return {false, 300, -1};
        case LADO_ESQ: return {true, 0, +1};
        default: return {true, 400, -1};
    }
}

double ao(const Eixo& e, const PontoBloco& p) { return e.vertical ? p.y : p.x; }
double atraves(const Eixo& e, const PontoBloco& p) { return ((e.vertical ? p.x : p.y) - e.linha) * e.sinal; }

bool ehPoligono(char tipo) { return tipo == LC_TIPO_POLIGONO_1 || tipo == LC_TIPO_POLIGONO_2; }

// Where a closed outline covers the edge line (even-odd rule; a vertex on the
// line counts on the inner side).
std::vector<std::pair<double, double>> cobertura(const std::vector<PontoBloco>& pts, const Eixo& e) {
    // Each outline side whose ends fall on opposite sides (s>=0 against s<0) adds the t where it
    // meets s=0, and the modulo closes the outline from its last point back to its first. The
    // sorted cuts are then paired as inside stretches. For example, a box from (10,-5) to (30,5)
    // against the top edge gives the cuts 10 and 30, so the stretch is [10,30]. An unpaired last
    // cut is dropped.
    std::vector<double> cortes;
    for (size_t i = 0; i < pts.size(); ++i) {
        const PontoBloco& a = pts[i];
        const PontoBloco& b = pts[(i + 1) % pts.size()];
        const double sa = atraves(e, a), sb = atraves(e, b);
        if ((sa >= 0) != (sb >= 0)) cortes.push_back(ao(e, a) + (ao(e, b) - ao(e, a)) * (0 - sa) / (sb - sa));
    }
    std::sort(cortes.begin(), cortes.end());
    std::vector<std::pair<double, double>> trechos;
    for (size_t i = 0; i + 1 < cortes.size(); i += 2) trechos.push_back({cortes[i], cortes[i + 1]});
    return trechos;
}

// Stretches are clipped to [0, comprimento], empty ones are dropped, and the sorted stretches that
// overlap or touch are merged. For example, [-5,20], [15,40] and [50,50] become [0,40].
std::vector<std::pair<double, double>> uniao(std::vector<std::pair<double, double>> t, double comprimento) {
    std::sort(t.begin(), t.end());
    std::vector<std::pair<double, double>> u;
    for (auto p : t) {
        p.first = std::max(p.first, 0.0);
        p.second = std::min(p.second, comprimento);
        if (p.second <= p.first) continue;
        if (!u.empty() && p.first <= u.back().second)
            u.back().second = std::max(u.back().second, p.second);
        else
            u.push_back(p);
    }
    return u;
}

}  // namespace

LeituraBorda leBorda(const std::vector<const EntradaLinha*>& entradas, LadoBloco lado) {
    const Eixo e = eixoDoLado(lado);
    LeituraBorda l;
    // A line counts only if it reaches strictly past the edge on both sides. posicao is the
    // entry's 1-based place in entradas and is reported as its entry number.
    l.comprimento = e.vertical ? 300 : 400;
    std::vector<std::pair<double, double>> rocha, fundo;
    int posicao = 0;
    for (const EntradaLinha* en : entradas) {
        ++posicao;
        if (ehPoligono(en->tipo)) {
            // Polygons of type POLIGONO_1 add to the rock coverage, and the other polygon type
            // adds to the background coverage.
            std::vector<std::pair<double, double>>& destino = en->tipo == LC_TIPO_POLIGONO_1 ? rocha : fundo;
            const std::vector<std::pair<double, double>> c = cobertura(en->pontos, e);
            destino.insert(destino.end(), c.begin(), c.end());
            continue;
        }
        double dentro = -1e9, fora = -1e9;
        for (const PontoBloco& p : en->pontos) {
            dentro = std::max(dentro, atraves(e, p));
            fora = std::max(fora, -atraves(e, p));
        }
        if (!(dentro > 0 && fora > 0)) continue;
        for (size_t i = 1; i < en->pontos.size(); ++i) {
            const double sa = atraves(e, en->pontos[i - 1]), sb = atraves(e, en->pontos[i]);
            // The crossing point is interpolated at s=0. The test also catches a segment that
            // starts exactly on the edge and leaves it. For example, s values of -4 and 6 at t
            // values of 100 and 110 give 100 + 10*4/10 = 104.
            if ((sa >= 0) != (sb >= 0) || (sa == 0 && sb != 0)) {
                const double onde = sa == sb ? ao(e, en->pontos[i - 1])
                                             : ao(e, en->pontos[i - 1]) +
                                                   (ao(e, en->pontos[i]) - ao(e, en->pontos[i - 1])) * (0 - sa) / (sb - sa);
                // A line crossing the edge's line beyond the block's corner is no
                // business of this edge.
                if (onde >= 0 && onde <= l.comprimento)
                    l.linhas.push_back({onde, en->tipo, en->enfeite, posicao, dentro, fora});
                // Only the first crossing of each line is recorded, even when the line crosses the
                // edge again later.
                break;
            }
        }
    }
    l.rocha = uniao(rocha, l.comprimento);
    l.fundo = uniao(fundo, l.comprimento);
    return l;
}

std::vector<EstadoCondicoes> estadosDaLinha(short bloco) { return combinacoesDaLinha(tabelaBlocos[bloco]); }

// Returns true for exactly these seven blocks and false for every other block.
bool linhaDada(short bloco) {
    switch (bloco) {
        case BLOCO_I_1:
        case BLOCO_I_2:
        case BLOCO_I_3:
        case BLOCO_M2_11:
        case BLOCO_D1_3:
        case BLOCO_D1_9:
        case BLOCO_E_14: return true;
        default: return false;
    }
}

namespace {

const double TOLERANCIA_ROCHA = 0.6;  // a seam narrower than this does not show
const double PONTAS = 2.0;            // the corners of an edge belong to two edges
// The largest difference in position, in px, at which two crossings on facing edges still count as
// the same line.
const double TOLERANCIA_LINHA = 0.05;

std::string num(double v) {
    char t[32];
    std::snprintf(t, sizeof t, "%.2f", v);
    return t;
}

bool dentroDe(const std::vector<std::pair<double, double>>& trechos, double t) {
    for (const auto& p : trechos)
        if (t >= p.first && t <= p.second) return true;
    return false;
}

// The stretches of [0, comprimento] where a and b disagree, as "x-y" texts,
// leaving out those too narrow to see and those at the corners. Only the
// points where naoConta is false are compared.
template <class Conta>
std::vector<std::string> diferencas(const std::vector<std::pair<double, double>>& a,
                                    const std::vector<std::pair<double, double>>& b, double comprimento,
                                    Conta conta, const std::vector<std::pair<double, double>>& maisCortes = {},
                                    double folga = 0) {
    // Every stretch end, plus 0 and comprimento, cuts the edge into pieces. Each piece is judged
    // at its midpoint, and adjacent bad pieces merge. For example, a=[0,100] and b=[0,99.5]
    // disagree only on [99.5,100]. That piece is 0.5 wide, which is within 0.6, so it is not
    // reported.
    std::vector<double> cortes = {0, comprimento};
    for (const auto* l : {&a, &b, &maisCortes})
        for (const auto& p : *l) {
            cortes.push_back(p.first);
            cortes.push_back(p.second);
        }
    std::sort(cortes.begin(), cortes.end());
    std::vector<std::pair<double, double>> ruins;
    for (size_t i = 0; i + 1 < cortes.size(); ++i) {
        const double ini = cortes[i], fim = cortes[i + 1];
        if (fim - ini <= 1e-9) continue;
        const double meio = (ini + fim) / 2;
        // Where conta says a point does not count, the piece is skipped whatever a and b say.
        if (!conta(meio) || dentroDe(a, meio) == dentroDe(b, meio)) continue;
        if (!ruins.empty() && std::fabs(ruins.back().second - ini) < 1e-9)
            ruins.back().second = fim;
        else
            ruins.push_back({ini, fim});
    }
    std::vector<std::string> textos;
    for (const auto& r : ruins) {
        if (r.second - r.first <= TOLERANCIA_ROCHA + folga) continue;
        if (r.second <= PONTAS || r.first >= comprimento - PONTAS) continue;
        textos.push_back(num(r.first) + "-" + num(r.second));
    }
    return textos;
}

bool ehColisao(char tipo) {
    switch (tipo) {
        case LC_TIPO_PISO:
        case LC_TIPO_PAREDE_ESQ:
        case LC_TIPO_PAREDE_DIR:
        case LC_TIPO_EQUILIBRIO:
        case LC_TIPO_GELO:
        case LC_TIPO_MORTE:
        case LC_TIPO_ESPINHOS:
        case LC_TIPO_GELO2: return true;
        default: return false;
    }
}

bool ehParede(char tipo) { return tipo == LC_TIPO_PAREDE_ESQ || tipo == LC_TIPO_PAREDE_DIR; }

std::string descreve(const Cruzamento& c) {
    return "entry " + std::to_string(c.entrada) + " (type " + std::to_string(c.tipo) + (c.enfeite ? ", ornament" : "") +
           ") at " + num(c.onde);
}

// How far a crossing line must run on past the edge.
double alcanceMinimo(const Cruzamento& c, bool aoLado) {
    // A wall must run at least 5 px into both blocks. Any other colliding line at a side-by-side
    // join must run at least 10 px, and the other lines have no minimum.
    if (ehParede(c.tipo)) return 5;
    if (aoLado && ehColisao(c.tipo)) return 10;
    return 0;
}

void comparaLinhas(const LeituraBorda& de, const LeituraBorda& para, const std::string& nomeDe,
                   const std::string& nomePara, bool aoLado, double folga, std::vector<std::string>& faltas) {
    // A crossing is matched by any crossing on the other edge with the same type and ornament
    // flag, within 0.05+folga px of it. The reach of each crossing on this edge is checked as
    // well.
    for (const Cruzamento& c : de.linhas) {
        bool achou = false;
        for (const Cruzamento& o : para.linhas)
            if (o.tipo == c.tipo && o.enfeite == c.enfeite && std::fabs(o.onde - c.onde) <= TOLERANCIA_LINHA + folga)
                achou = true;
        if (!achou) faltas.push_back(nomeDe + " " + descreve(c) + " crosses the edge; nothing continues it in " + nomePara);
        const double minimo = alcanceMinimo(c, aoLado);
        if (c.dentro < minimo || c.fora < minimo)
            faltas.push_back(nomeDe + " " + descreve(c) + " runs only " + num(std::min(c.dentro, c.fora)) +
                             " px past the edge (at least " + num(minimo) + ")");
    }
}

}  // namespace

std::vector<std::string> faltasDaJuncao(const std::vector<const EntradaLinha*>& a,
                                        const std::vector<const EntradaLinha*>& b, bool aoLado, double folga,
                                        bool comFundo) {
    // Side-by-side blocks compare the first block's right edge with the second block's left edge,
    // and stacked blocks compare bottom with top. Both edges have the same length, so
    // la.comprimento serves for both.
    const LeituraBorda la = leBorda(a, aoLado ? LADO_DIR : LADO_BAIXO);
    const LeituraBorda lb = leBorda(b, aoLado ? LADO_ESQ : LADO_CIMA);
    std::vector<std::string> faltas;
    for (const std::string& d : diferencas(la.rocha, lb.rocha, la.comprimento, [](double) { return true; }, {}, folga))
        faltas.push_back("rock differs along " + d);
    // Background is compared only where neither block has rock. Adding the rock ends as extra cuts
    // splits the pieces at rock boundaries, so no midpoint judges a piece that is partly rock.
    auto aberto = [&](double t) { return !dentroDe(la.rocha, t) && !dentroDe(lb.rocha, t); };
    std::vector<std::pair<double, double>> rochas = la.rocha;
    rochas.insert(rochas.end(), lb.rocha.begin(), lb.rocha.end());
    if (comFundo)
        for (const std::string& d : diferencas(la.fundo, lb.fundo, la.comprimento, aberto, rochas))
            faltas.push_back("background differs along the open " + d);
    comparaLinhas(la, lb, "first", "second", aoLado, folga, faltas);
    // Run in both directions, so a crossing that is unmatched in either block is reported.
    comparaLinhas(lb, la, "second", "first", aoLado, folga, faltas);
    return faltas;
}

std::vector<std::string> faltasDoLadoFechado(const std::vector<const EntradaLinha*>& entradas, LadoBloco lado) {
    const LeituraBorda l = leBorda(entradas, lado);
    std::vector<std::string> faltas;
    // Any stretch of the edge that rock does not cover, beyond the widths and corners diferencas
    // ignores, is reported as open. Any crossing by a colliding line that is not an ornament is
    // reported too.
    const std::vector<std::pair<double, double>> tudo = {{0, l.comprimento}};
    for (const std::string& d : diferencas(l.rocha, tudo, l.comprimento, [](double) { return true; }))
        faltas.push_back(std::string("open along ") + d);
    for (const Cruzamento& c : l.linhas)
        if (ehColisao(c.tipo) && !c.enfeite) faltas.push_back(descreve(c) + " leads across it");
    return faltas;
}

std::string sufixoEstado(const LinhaTabelaBlocos& linha, const EstadoCondicoes& e) {
    // Only conditions that some entry of this row uses add to the name, in the order ice, false
    // wall, key, ladder 1, ladder 2. For example, a row using only CONDICAO_GELO, with carregaGelo
    // true, gives "_gelo".
    bool usa[QUANT_CONDICOES] = {};
    for (const EntradaLinha& en : linha.entradas) usa[static_cast<int>(en.condicao)] = true;
    std::string s;
    if (usa[CONDICAO_GELO]) s += e.carregaGelo ? "_gelo" : "_semGelo";
    if (usa[CONDICAO_PAREDE_FALSA] || usa[CONDICAO_SEM_PAREDE_FALSA])
        s += e.temParedeFalsa ? "_paredeFalsa" : "_paredeQuebrada";
    if (usa[CONDICAO_CHAVE_USADA] || usa[CONDICAO_CHAVE_NAO_USADA]) s += e.chaveUsada ? "_chaveUsada" : "_chaveNaoUsada";
    if (usa[CONDICAO_ESCADA1_USADA]) s += e.escada1Usada ? "_escada1Usada" : "_semEscada1";
    if (usa[CONDICAO_ESCADA2_USADA]) s += e.escada2Usada ? "_escada2Usada" : "_semEscada2";
    return s;
}

// Uses the first segment whose x range holds x and interpolates linearly along it. For example,
// the points (0,100) and (40,120) give 105 at x=10. When no segment holds x, the result is
// NADA_ABAIXO.
double alturaDaEntrada(const EntradaLinha& piso, double x) {
    for (size_t i = 0; i + 1 < piso.pontos.size(); ++i) {
        const PontoBloco& a = piso.pontos[i];
        const PontoBloco& b = piso.pontos[i + 1];
        if (x >= a.x && x <= b.x) return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
    return NADA_ABAIXO;
}

// Works the same way along y, returning NADA_A_DIREITA when no segment holds y.
double xDaEntrada(const EntradaLinha& parede, double y) {
    for (size_t i = 0; i + 1 < parede.pontos.size(); ++i) {
        const PontoBloco& a = parede.pontos[i];
        const PontoBloco& b = parede.pontos[i + 1];
        if (y >= a.y && y <= b.y) return a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
    }
    return NADA_A_DIREITA;
}

void poeEstadoNoMapa(Fase& fase, const EstadoCondicoes& e) {
    fase.temParedeFalsa = e.temParedeFalsa;
    fase.chaveUsada = e.chaveUsada;
    // Each availability flag is set to the opposite of its used flag.
    fase.chaveDisponivel = !e.chaveUsada;
    fase.escada1Usada = e.escada1Usada;
    fase.escada1Disponivel = !e.escada1Usada;
    fase.escada2Usada = e.escada2Usada;
    fase.escada2Disponivel = !e.escada2Usada;
}

// A ray-crossing even-odd test is run on each rock polygon (type POLIGONO_1 only). The point is in
// rock when it lies inside any of them.
bool naRocha(const std::vector<const EntradaLinha*>& entradas, double x, double y) {
    for (const EntradaLinha* e : entradas) {
        if (e->tipo != LC_TIPO_POLIGONO_1) continue;
        bool dentro = false;
        const std::vector<PontoBloco>& p = e->pontos;
        for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
            if ((p[i].y > y) != (p[j].y > y) && x < p[j].x + (p[i].x - p[j].x) * (y - p[j].y) / (p[i].y - p[j].y))
                dentro = !dentro;
        if (dentro) return true;
    }
    return false;
}
