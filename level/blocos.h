// The terrain of every block id, as data: one row per id, each an ordered
// list of lines and polygons with their points, and the block's blood stain.
// Catalogo::carregaBloco turns a row into the lines of a catalogue.
#ifndef VYRN_BLOCOS_H
#define VYRN_BLOCOS_H

#include <vector>

#include "level/fase.h"

// When an entry of a row is built.
enum id_condicoes {
    CONDICAO_SEMPRE = 0,        // always
    CONDICAO_GELO,              // the block's ice is intact (carregaGelo)
    CONDICAO_PAREDE_FALSA,      // the false wall still stands
    CONDICAO_SEM_PAREDE_FALSA,  // the false wall has been broken
    CONDICAO_CHAVE_USADA,       // the key has been used
    CONDICAO_CHAVE_NAO_USADA,   // the key has not been used
    CONDICAO_ESCADA1_USADA,     // the first ladder has been placed
    CONDICAO_ESCADA2_USADA      // the second ladder has been placed
};
const char QUANT_CONDICOES = CONDICAO_ESCADA2_USADA + 1;

// One point, in block pixels (origin top-left, y down).
struct PontoBloco {
    double x;
    double y;
};

// One line or polygon of a block.
struct EntradaLinha {
    char tipo;      // id_linhas
    char condicao;  // id_condicoes
    bool enfeite;   // an ornament: drawn, never met by a collision query
    short dirGelo;  // ice ledges only: -1 draws the ledge mirrored, +1 not; 0 on every other entry
    std::vector<PontoBloco> pontos;  // appended in this order
};

// A row's blood stain, when it has one.
struct ManchaBloco {
    bool tem;
    int posx;
    int posy;
    char tipo;  // which stain picture
};

struct LinhaTabelaBlocos {
    std::vector<EntradaLinha> entradas;
    ManchaBloco mancha;
};

// Indexed by the block id, 0 to 73.
extern const LinhaTabelaBlocos tabelaBlocos[QUANT_BLOCOS];

// The row of an id, or null for an id outside 0..73.
const LinhaTabelaBlocos* linhaDoBloco(short bloco);

// The state that decides the conditional entries of a load.
struct EstadoCondicoes {
    bool carregaGelo;
    bool temParedeFalsa;
    bool chaveUsada;
    bool escada1Usada;
    bool escada2Usada;
};

// Whether an entry with that condition is built in that state (an unknown
// condition never is).
bool condicaoVale(char condicao, const EstadoCondicoes& estado);

// The block builder's work for any row: the catalogue emptied, then the
// row's stain and the entries that hold in that state, in table order.
// Catalogo::carregaBloco does this with the row of its id.
class Catalogo;
void constroiLinhaBloco(Catalogo& catalogo, const LinhaTabelaBlocos& linha, const EstadoCondicoes& estado);

#endif
