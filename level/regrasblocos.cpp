/*
 * Checks block-table rows against the builder's rules and returns each breach as a text.
 * verificaLinha first checks the stain and each entry on its own (type, condition, point count,
 * bounds, point order, ice-ledge shape). It then walks every on/off state of the flags the row's
 * conditions read, from combinacoesDaLinha. For each state it takes the entries that state builds,
 * via entradasConstruidas, and checks their order and totals against the catalogue limits. Faults
 * are only collected, so one call lists them all, and descreveEstado names the state in each
 * state-bound text.
 */
#include "level/regrasblocos.h"

#include <cmath>
#include <cstdio>

#include "frame/auxiliar.h"
#include "terrain/catalogo.h"

namespace {

// Flag indices: combinacoesDaLinha uses them as array slots, and gives the flags a row uses the
// bits of each combination in this order.
enum Bandeira { B_GELO, B_PAREDE_FALSA, B_CHAVE, B_ESCADA1, B_ESCADA2, QUANT_BANDEIRAS };

// The flag an entry's condition reads, or -1 for an unconditional entry.
int bandeiraDaCondicao(char condicao) {
    // The wall and no-wall conditions share one flag, as do the two key conditions, so a row that
    // tests both sides of a flag adds one bit, not two.
    switch (condicao) {
        case CONDICAO_GELO: return B_GELO;
        case CONDICAO_PAREDE_FALSA:
        case CONDICAO_SEM_PAREDE_FALSA: return B_PAREDE_FALSA;
        case CONDICAO_CHAVE_USADA:
        case CONDICAO_CHAVE_NAO_USADA: return B_CHAVE;
        case CONDICAO_ESCADA1_USADA: return B_ESCADA1;
        case CONDICAO_ESCADA2_USADA: return B_ESCADA2;
        default: return -1;
    }
}

bool ehPoligono(char tipo) { return tipo == LC_TIPO_POLIGONO_1 || tipo == LC_TIPO_POLIGONO_2; }

// Line types whose points must run by increasing x; the wall types of ordenadoPorY run by
// increasing y instead.
bool ordenadoPorX(char tipo) {
    switch (tipo) {
        case LC_TIPO_PISO:
        case LC_TIPO_EQUILIBRIO:
        case LC_TIPO_OBSTETO:
        case LC_TIPO_TETO:
        case LC_TIPO_GELO:
        case LC_TIPO_MORTE:
        case LC_TIPO_ESPINHOS:
        case LC_TIPO_GELO2: return true;
        default: return false;
    }
}

bool ordenadoPorY(char tipo) { return tipo == LC_TIPO_PAREDE_ESQ || tipo == LC_TIPO_PAREDE_DIR; }

// The types a row may hold: those inicia accepts, less the ornament type.
bool tipoAceito(char tipo) { return ordenadoPorX(tipo) || ordenadoPorY(tipo) || ehPoligono(tipo); }

// %g drops trailing zeros, so a ledge 48.0 long prints as 48 and one 47.5 long as 47.5.
std::string numero(double v) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%g", v);
    return texto;
}

// Appends to faltas without clearing it; posicao is 1-based, and every text starts with nome and
// the position, e.g. "block 12 entry 3: ". These checks ignore the condition, so they apply in
// every state.
void verificaEntrada(const EntradaLinha& e, int posicao, const std::string& nome, std::vector<std::string>& faltas) {
    const std::string onde = nome + " entry " + inttostr(posicao) + ": ";
    if (!tipoAceito(e.tipo)) faltas.push_back(onde + "type " + inttostr(e.tipo) + " is not a terrain type");
    if (e.condicao < 0 || e.condicao >= QUANT_CONDICOES)
        faltas.push_back(onde + "unknown condition " + inttostr(e.condicao));
    if (e.enfeite && ehPoligono(e.tipo)) faltas.push_back(onde + "a polygon cannot be an ornament");
    // Ice is drawn from the line's ends, which an ornament does not give.
    if (e.enfeite && (e.tipo == LC_TIPO_GELO || e.tipo == LC_TIPO_GELO2))
        faltas.push_back(onde + "an ice line cannot be an ornament");

    // Enough points for a segment, or for a surface.
    const size_t minimo = ehPoligono(e.tipo) ? 3 : 2;
    // An empty entry is reported here, and the loops below then find nothing to check.
    if (e.pontos.size() < minimo)
        faltas.push_back(onde + inttostr(static_cast<int>(e.pontos.size())) + " points, at least " +
                         inttostr(static_cast<int>(minimo)) + " needed");

    // Bounds of every point.
    for (size_t i = 0; i < e.pontos.size(); ++i) {
        const PontoBloco& p = e.pontos[i];
        // Written as a negated conjunction, so a NaN coordinate also counts as out of bounds.
        if (!(p.x >= REGRA_X_MIN && p.x <= REGRA_X_MAX && p.y >= REGRA_Y_MIN && p.y <= REGRA_Y_MAX))
            faltas.push_back(onde + "point (" + numero(p.x) + ", " + numero(p.y) + ") out of bounds");
    }

    // The order that inserePonto demands, and no segment under 1 px
    // (the strip drawing has nothing to draw there).
    for (size_t i = 1; i < e.pontos.size(); ++i) {
        const PontoBloco& a = e.pontos[i - 1];
        const PontoBloco& b = e.pontos[i];
        // The increase must be strict: x 10 then 10 is reported at point 2, since point numbers
        // are 1-based.
        if (ordenadoPorX(e.tipo) && !(b.x > a.x))
            faltas.push_back(onde + "x not increasing at point " + inttostr(static_cast<int>(i + 1)));
        if (ordenadoPorY(e.tipo) && !(b.y > a.y))
            faltas.push_back(onde + "y not increasing at point " + inttostr(static_cast<int>(i + 1)));
        // Checked for every type, so a polygon with two coincident consecutive points is reported
        // too.
        if (std::hypot(b.x - a.x, b.y - a.y) < 1.0)
            faltas.push_back(onde + "segment shorter than 1 px at point " + inttostr(static_cast<int>(i + 1)));
    }

    // An ice ledge is level, one ledge long, on its side, and only
    // there while the block's ice is intact.
    if (e.tipo == LC_TIPO_GELO) {
        if (e.dirGelo != 1 && e.dirGelo != -1) faltas.push_back(onde + "ice ledge without a side (dirGelo)");
        if (e.condicao != CONDICAO_GELO) faltas.push_back(onde + "ice ledge not conditional on the block's ice");
        if (e.pontos.size() != 2) {
            faltas.push_back(onde + "ice ledge with other than 2 points");
        } else {
            const double comprimento = e.pontos[1].x - e.pontos[0].x;
            if (e.pontos[0].y != e.pontos[1].y) faltas.push_back(onde + "ice ledge not level");
            // Exact comparison of the x difference: a ledge from 0 to 47.5 passes, one from 0 to
            // 47 does not.
            if (comprimento != 47.5 && comprimento != 48.0)
                faltas.push_back(onde + "ice ledge " + numero(comprimento) + " px long, not 47.5 or 48");
        }
    } else if (e.dirGelo != 0) {
        faltas.push_back(onde + "dirGelo on an entry that is no ice ledge");
    }
    if (e.tipo == LC_TIPO_GELO2 && e.condicao != CONDICAO_GELO)
        faltas.push_back(onde + "ice floor not conditional on the block's ice");
}

}  // namespace

// Marks the flags the row's conditions read, then counts from 0 to 2^k - 1 and gives bit i of the
// counter to the i-th used flag. For example, a row reading the ice and key conditions has k = 2
// and gives four states, and counter 2 sets only the key flag. Flags the row does not use stay
// false.
std::vector<EstadoCondicoes> combinacoesDaLinha(const LinhaTabelaBlocos& linha) {
    bool usada[QUANT_BANDEIRAS] = {};
    for (const EntradaLinha& e : linha.entradas) {
        const int b = bandeiraDaCondicao(e.condicao);
        if (b >= 0) usada[b] = true;
    }
    std::vector<int> bandeiras;
    for (int b = 0; b < QUANT_BANDEIRAS; ++b)
        if (usada[b]) bandeiras.push_back(b);

    std::vector<EstadoCondicoes> estados;
    for (unsigned combinacao = 0; combinacao < (1u << bandeiras.size()); ++combinacao) {
        bool valor[QUANT_BANDEIRAS] = {};
        for (size_t i = 0; i < bandeiras.size(); ++i) valor[bandeiras[i]] = (combinacao >> i) & 1u;
        // The brace order must follow the declaration order of the fields of EstadoCondicoes.
        estados.push_back({valor[B_GELO], valor[B_PAREDE_FALSA], valor[B_CHAVE], valor[B_ESCADA1], valor[B_ESCADA2]});
    }
    return estados;
}

// The pointers point into linha.entradas, so they are valid only while the row lives and its
// vector is unchanged.
std::vector<const EntradaLinha*> entradasConstruidas(const LinhaTabelaBlocos& linha, const EstadoCondicoes& estado) {
    std::vector<const EntradaLinha*> construidas;
    for (const EntradaLinha& e : linha.entradas)
        if (condicaoVale(e.condicao, estado)) construidas.push_back(&e);
    return construidas;
}

// The ladders appear only when used, so a state with neither ends after the key text.
std::string descreveEstado(const EstadoCondicoes& estado) {
    std::string texto;
    texto += estado.carregaGelo ? "gelo" : "semGelo";
    texto += estado.temParedeFalsa ? " paredeFalsa" : " semParedeFalsa";
    texto += estado.chaveUsada ? " chaveUsada" : " chaveNaoUsada";
    texto += estado.escada1Usada ? " escada1Usada" : "";
    texto += estado.escada2Usada ? " escada2Usada" : "";
    return texto;
}

// A block without a row is a fault of its own; any other row is checked under the name "block N".
std::vector<std::string> verificaLinhaBloco(short bloco) {
    const LinhaTabelaBlocos* linha = linhaDoBloco(bloco);
    if (!linha) return {"block " + inttostr(bloco) + " has no row"};
    return verificaLinha(*linha, "block " + inttostr(bloco));
}

std::vector<std::string> verificaLinha(const LinhaTabelaBlocos& linha, const std::string& nome) {
    std::vector<std::string> faltas;
    // Only pictures 1 to 3 exist, and the stain is checked only when mancha.tem is set.
    if (linha.mancha.tem && (linha.mancha.tipo < 1 || linha.mancha.tipo > 3))
        faltas.push_back(nome + ": stain picture " + inttostr(linha.mancha.tipo) + " does not exist");
    // The stain lies on the block (its picture is drawn from that corner).
    if (linha.mancha.tem && !(linha.mancha.posx >= REGRA_X_MIN && linha.mancha.posx <= REGRA_X_MAX &&
                              linha.mancha.posy >= REGRA_Y_MIN && linha.mancha.posy <= REGRA_Y_MAX))
        faltas.push_back(nome + ": stain at (" + inttostr(linha.mancha.posx) + ", " + inttostr(linha.mancha.posy) +
                         ") out of bounds");
    // With no entries nothing more is checked, so such a row reports at most its stain faults.
    if (linha.entradas.empty()) return faltas;

    int gelos = 0;
    for (size_t i = 0; i < linha.entradas.size(); ++i) {
        const EntradaLinha& e = linha.entradas[i];
        verificaEntrada(e, static_cast<int>(i + 1), nome, faltas);
        // Ledges are counted across all entries whatever their condition, so two ledges under
        // opposite conditions still count as two.
        if (e.tipo == LC_TIPO_GELO) ++gelos;
        // The ice floor may only be entry 1 in table order, whatever its condition.
        if (e.tipo == LC_TIPO_GELO2 && i != 0) faltas.push_back(nome + ": the ice floor is not the first entry");
    }
    if (gelos > 1) faltas.push_back(nome + ": " + inttostr(gelos) + " ice ledges, at most one");

    // Order and totals depend on which entries are built, so they are checked once per state; a
    // fault present in several states is reported once for each.
    for (const EstadoCondicoes& estado : combinacoesDaLinha(linha)) {
        const std::string onde = nome + " (" + descreveEstado(estado) + "): ";
        const std::vector<const EntradaLinha*> construidas = entradasConstruidas(linha, estado);
        int linhas = 0, poligonos = 0, fundos = 0, pontos = 0;
        bool poligonoJaVisto = false;
        for (const EntradaLinha* e : construidas) {
            pontos += static_cast<int>(e->pontos.size());
            if (ehPoligono(e->tipo)) {
                // The background comes first among the polygons.
                if (e->tipo == LC_TIPO_POLIGONO_2) {
                    ++fundos;
                    // Any earlier polygon, rock or background, makes a later background a fault,
                    // so the background must lead the polygons.
                    if (poligonoJaVisto) faltas.push_back(onde + "background polygon after rock");
                }
                poligonoJaVisto = true;
                ++poligonos;
            } else {
                // All lines before all polygons.
                if (poligonoJaVisto) faltas.push_back(onde + "a line after a polygon");
                ++linhas;
            }
        }
        if (fundos > 1) faltas.push_back(onde + inttostr(fundos) + " background polygons");
        // Rock is drawn last, and there is rock.
        if (poligonos == 0) faltas.push_back(onde + "no polygon");
        // A state that builds nothing is reported both here and as having no polygon.
        if (construidas.empty() || construidas.back()->tipo != LC_TIPO_POLIGONO_1)
            faltas.push_back(onde + "the last entry is not rock (LC_TIPO_POLIGONO_1)");
        // It fits the catalogue.
        if (linhas > REGRA_MAX_LINHAS) faltas.push_back(onde + inttostr(linhas) + " lines, more than the catalogue holds");
        if (poligonos > REGRA_MAX_POLIGONOS)
            faltas.push_back(onde + inttostr(poligonos) + " polygons, more than the catalogue holds");
        // The points of every built entry, lines and polygons together, are summed against one
        // bound.
        if (pontos > REGRA_MAX_PONTOS)
            faltas.push_back(onde + inttostr(pontos) + " points, more than a block load allocates");
    }
    return faltas;
}
