// The catalogue of one block and its collision queries.
#include "terrain/catalogo.h"

#include "terrain/erros.h"

namespace {
// One counter for all catalogues, so a versao value set by one catalogue is not taken again by any
// catalogue until the unsigned counter wraps.
unsigned int ultimaVersao = 0;
}  // namespace

Catalogo::Catalogo() { inicia(); }

Catalogo::~Catalogo() {
    // Only the slots below the two counts are freed; each of those took over its line's chain when
    // it was inserted.
    for (short i = 0; i < depoisUltima; ++i) linha[i].esvazia();
    for (short i = 0; i < depoisUltimoPoligono; ++i) poligono[i].esvazia();
}

// Sets the stain to (NADA_A_DIREITA, NADA_ABAIXO) and the debris height to NADA_ABAIXO, which the
// drawing methods read as none; unlike esvazia, it frees no chain.
void Catalogo::inicia() {
    depoisUltimoPoligono = 0;
    depoisUltima = 0;
    mancha.posx = static_cast<int>(NADA_A_DIREITA);
    mancha.posy = static_cast<int>(NADA_ABAIXO);
    mancha.tipo = 1;
    posyDetritos = NADA_ABAIXO;
    velyDetritos = 0.0;
    cronoDetritos = 0;
    versao = ++ultimaVersao;
}

void Catalogo::insereLinha(LinhaCen* novaLinha) {
    if (!novaLinha) return;
    // A catalogue already holding CATALOGO_MAX_LINHAS (25) lines refuses the new one and reports
    // code 21.
    if (depoisUltima >= CATALOGO_MAX_LINHAS) {
        relataErro("Catalogo::insereLinha() Erro ", ERRO_CATALOGO_MAX_LINHAS);
        novaLinha->esvazia();  // refused: nobody else would free its chain
        return;
    }
    // The slot copies the record and so holds the caller's chain; from here on, the catalogue's
    // esvazia or destructor frees it.
    linha[depoisUltima] = *novaLinha;
    ++depoisUltima;
    // A fresh value tells any holder of a picture drawn at the old versao that the terrain
    // changed.
    versao = ++ultimaVersao;
}

void Catalogo::inserePoligono(LinhaCen* novoPoligono) {
    if (!novoPoligono) return;
    // Polygons are capped at CATALOGO_MAX_POLIGONOS (10), and a refused polygon is reported with
    // code 22.
    if (depoisUltimoPoligono >= CATALOGO_MAX_POLIGONOS) {
        relataErro("Catalogo::inserePoligono() Erro ", ERRO_CATALOGO_MAX_POLIGONOS);
        novoPoligono->esvazia();
        return;
    }
    poligono[depoisUltimoPoligono] = *novoPoligono;
    ++depoisUltimoPoligono;
    versao = ++ultimaVersao;
}

// Frees every stored chain before zeroing the counts, so the slots can be filled again by
// insereLinha and inserePoligono.
void Catalogo::esvazia() {
    for (short i = 0; i < depoisUltima; ++i) linha[i].esvazia();
    for (short i = 0; i < depoisUltimoPoligono; ++i) poligono[i].esvazia();
    depoisUltima = 0;
    depoisUltimoPoligono = 0;
    mancha.posx = static_cast<int>(NADA_A_DIREITA);
    mancha.posy = static_cast<int>(NADA_ABAIXO);
    mancha.tipo = 1;
    posyDetritos = NADA_ABAIXO;
    velyDetritos = 0.0;
    versao = ++ultimaVersao;
}

namespace {

// The line types detectaPiso treats as floor. The broken-ice types LC_TIPO_GELO_OFF and
// LC_TIPO_GELO2_OFF are not among them, so broken ice no longer holds anyone up.
bool ehPisoDeteccao(int tip) {
    return tip == LC_TIPO_PISO || tip == LC_TIPO_EQUILIBRIO || tip == LC_TIPO_GELO || tip == LC_TIPO_MORTE ||
           tip == LC_TIPO_ESPINHOS || tip == LC_TIPO_GELO2;
}

}  // namespace

LinhaCen* Catalogo::detectaParede(double x, double y, short direcao, double folga_acima, double folga_abaixo) {
    static const char* const nome = "Catalogo::detectaParede() Erro ";
    // An empty catalogue is reported with code 14 and answers null.
    if (depoisUltima == 0) {
        relataErro(nome, ERRO_CATALOGO_CABECA_NULL);
        return nullptr;
    }
    if (direcao != -1 && direcao != 1) {
        relataErro(nome, ERRO_DIRECAO_INVALIDA);
        return nullptr;
    }
    if (folga_acima < 0 || folga_abaixo < 0) {
        relataErro(nome, ERRO_FOLGA_NEGATIVA);
        return nullptr;
    }

    // A search to the left (-1) considers only left walls, and a search to the right considers
    // only right walls.
    const int tipoProcurado = direcao == -1 ? LC_TIPO_PAREDE_ESQ : LC_TIPO_PAREDE_DIR;
    double x_candidato = direcao == -1 ? NADA_A_ESQUERDA : NADA_A_DIREITA;
    short candidato = -1;
    const double alturas[3] = {y, y - folga_acima, y + folga_abaixo};
    // A zero clearance skips that sample, so the height y alone is tested when both clearances are
    // 0.
    const bool tomada[3] = {true, folga_acima != 0, folga_abaixo != 0};
    for (short i = 0; i < depoisUltima; ++i) {
        if (linha[i].enfeite || linha[i].tipo != tipoProcurado) continue;
        for (int k = 0; k < 3; ++k) {
            if (!tomada[k]) continue;
            const double s = linha[i].interpolaParede(alturas[k]);
            // The nearest crossing strictly beyond x in the search direction wins. For example,
            // with x=100 and direcao 1, crossings at 130 and 120 leave 120 and its line.
            const bool melhor = direcao == -1 ? (x_candidato < s && s < x) : (x < s && s < x_candidato);
            if (melhor) {
                x_candidato = s;
                candidato = i;
            }
        }
    }
    return candidato < 0 ? nullptr : &linha[candidato];
}

LinhaCen* Catalogo::detectaPiso(double x, double y, bool queroPisoAbaixo, double folga_dir, double folga_esq) {
    static const char* const nome = "Catalogo::detectaPiso() Erro ";
    if (depoisUltima == 0) {
        relataErro(nome, ERRO_CATALOGO_CABECA_NULL);
        return nullptr;
    }
    if (folga_dir < 0 || folga_esq < 0) {
        relataErro(nome, ERRO_FOLGA_NEGATIVA);
        return nullptr;
    }

    double y_candidato = queroPisoAbaixo ? NADA_ABAIXO : NADA_ACIMA;
    short candidato = -1;
    const double xs[3] = {x, x + folga_dir, x - folga_esq};
    const bool tomada[3] = {true, folga_dir != 0, folga_esq != 0};
    for (short i = 0; i < depoisUltima; ++i) {
        if (linha[i].enfeite || !ehPisoDeteccao(linha[i].tipo)) continue;
        for (int k = 0; k < 3; ++k) {
            if (!tomada[k]) continue;
            const double s = linha[i].interpolaPiso(xs[k], queroPisoAbaixo);
            // Below, the smallest height at or under y wins; above, the largest at or over y wins.
            // For example, with y=200 looking down, samples at 210 and 205 give 205. Equality
            // counts, so a point resting on a floor finds it.
            const bool melhor = queroPisoAbaixo ? (y <= s && s < y_candidato) : (y_candidato < s && s <= y);
            if (melhor) {
                y_candidato = s;
                candidato = i;
            }
        }
    }
    return candidato < 0 ? nullptr : &linha[candidato];
}

LinhaCen* Catalogo::detectaObsTeto(double x, double y, double folga_dir, double folga_esq) {
    static const char* const nome = "Catalogo::detectaObsTeto() Erro ";
    if (depoisUltima == 0) {
        relataErro(nome, ERRO_CATALOGO_CABECA_NULL);
        return nullptr;
    }
    if (folga_dir < 0 || folga_esq < 0) {
        relataErro(nome, ERRO_FOLGA_NEGATIVA);
        return nullptr;
    }

    double y_candidato = NADA_ACIMA;
    short candidato = -1;
    const double xs[3] = {x, x + folga_dir, x - folga_esq};
    const bool tomada[3] = {true, folga_dir != 0, folga_esq != 0};
    for (short i = 0; i < depoisUltima; ++i) {
        if (linha[i].enfeite || linha[i].tipo != LC_TIPO_OBSTETO) continue;
        for (int k = 0; k < 3; ++k) {
            if (!tomada[k]) continue;
            // Ceiling obstacles are interpolated from below, and the nearest one at or above y
            // wins.
            const double s = linha[i].interpolaPiso(xs[k], false);
            if (y_candidato < s && s <= y) {
                y_candidato = s;
                candidato = i;
            }
        }
    }
    return candidato < 0 ? nullptr : &linha[candidato];
}

LinhaCen* Catalogo::detectaGelo() {
    if (depoisUltima == 0) {
        relataErro("Catalogo::detectaGelo() Erro ", ERRO_CATALOGO_CABECA_NULL);
        return nullptr;
    }
    // Returns the first non-decorative ice line in slot order, of either ice type.
    for (short i = 0; i < depoisUltima; ++i)
        if (!linha[i].enfeite && (linha[i].tipo == LC_TIPO_GELO || linha[i].tipo == LC_TIPO_GELO2)) return &linha[i];
    return nullptr;
}
