// What the join checks and the map pictures share: the twelve maps, and a
// reading of one block edge (rock along it, the lines that cross it).
#ifndef VYRN_TESTES_APOIO_JUNCOES_H
#define VYRN_TESTES_APOIO_JUNCOES_H

#include <string>
#include <utility>
#include <vector>

#include "level/blocos.h"
#include "level/fase.h"

// One of the twelve maps: the three draws that choose its parts, and a name
// ("F1 M2 D1").
struct MapaCombinacao {
    double facil, media, dificil;
    std::string nome;
};
std::vector<MapaCombinacao> todosOsMapas();

// The sides of a block.
enum LadoBloco { LADO_CIMA, LADO_BAIXO, LADO_ESQ, LADO_DIR };
const char* nomeLado(LadoBloco lado);

// A line that crosses an edge: where (x along a top or bottom edge, y along
// a side edge), its type and ornament flag, and how far it runs past the
// edge on each side (inside the block, outside it).
struct Cruzamento {
    double onde;
    char tipo;
    bool enfeite;
    int entrada;     // its position in the row, from 1
    double dentro;   // how far it reaches into the block from the edge
    double fora;     // how far beyond the edge
};

// The edge of one built block: rock and background as intervals along it
// (0 to 400 or 0 to 300), and the lines crossing it.
struct LeituraBorda {
    std::vector<std::pair<double, double>> rocha;
    std::vector<std::pair<double, double>> fundo;
    std::vector<Cruzamento> linhas;
    double comprimento;
};
LeituraBorda leBorda(const std::vector<const EntradaLinha*>& entradas, LadoBloco lado);

// What is wrong where block a meets block b: b below a (aoLado false) or b
// right of a (aoLado true). Rock must cover the same stretches of the edge,
// the background the same stretches of its open part, every line crossing
// it must cross it on the other side at the same place with the same type,
// and run on past it (walls 5 px, floors across a side edge 10 px). folga
// widens what counts as the same place, for lines and rock alike; with
// comFundo false the background is left out.
std::vector<std::string> faltasDaJuncao(const std::vector<const EntradaLinha*>& a,
                                        const std::vector<const EntradaLinha*>& b, bool aoLado, double folga = 0,
                                        bool comFundo = true);

// Whether (x, y) lies inside one of the rock outlines built (even-odd rule).
bool naRocha(const std::vector<const EntradaLinha*>& entradas, double x, double y);

// The height of a floor-like entry at x, and the x of a wall entry at y,
// between their points (both ends included); NADA_ABAIXO or NADA_A_DIREITA
// off the entry.
double alturaDaEntrada(const EntradaLinha& piso, double x);
double xDaEntrada(const EntradaLinha& parede, double y);

// The map's flags as a state of a block's conditions gives them; an item
// already used no longer lies where it is found. The ice is each cell's own.
void poeEstadoNoMapa(Fase& fase, const EstadoCondicoes& e);

// What is wrong with a side that no block continues: rock over the whole
// edge and no collision line across it.
std::vector<std::string> faltasDoLadoFechado(const std::vector<const EntradaLinha*>& entradas, LadoBloco lado);

// The condition states worth checking for one block of a map: every state of
// the flags its row uses.
std::vector<EstadoCondicoes> estadosDaLinha(short bloco);

// The seven rows given in full (their joins among themselves are left as
// they are).
bool linhaDada(short bloco);

// The flags this row uses, as they stand in this state ("_gelo", "_chaveUsada"),
// for the names of its pictures.
std::string sufixoEstado(const LinhaTabelaBlocos& linha, const EstadoCondicoes& e);

#endif
