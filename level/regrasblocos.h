// The rules every row of tabelaBlocos must keep, checked under every
// combination of the conditions the row uses. The builder, the catalogue
// and the terrain drawing rely on them; a level designer runs the check
// after every change to the table.
#ifndef VYRN_REGRASBLOCOS_H
#define VYRN_REGRASBLOCOS_H

#include <string>
#include <vector>

#include "level/blocos.h"
#include "terrain/catalogo.h"

// Every state of the five flags that tells apart the loads of this row:
// one state when the row has no conditional entry, 2^k for k flags used.
// The flags the row does not use are false.
std::vector<EstadoCondicoes> combinacoesDaLinha(const LinhaTabelaBlocos& linha);

// The entries built in that state, in building order.
std::vector<const EntradaLinha*> entradasConstruidas(const LinhaTabelaBlocos& linha, const EstadoCondicoes& estado);

// A short text of a state ("gelo paredeFalsa ..."), for the reports.
std::string descreveEstado(const EstadoCondicoes& estado);

// What is wrong with a row, one text per fault; empty when the row keeps
// every rule. A row without entries keeps them all (it has no content).
std::vector<std::string> verificaLinhaBloco(short bloco);
// The same for any row; nome heads every text.
std::vector<std::string> verificaLinha(const LinhaTabelaBlocos& linha, const std::string& nome);

// Limits the rows are held to.
const short REGRA_MAX_LINHAS = CATALOGO_MAX_LINHAS;        // the catalogue's line slots
const short REGRA_MAX_POLIGONOS = CATALOGO_MAX_POLIGONOS;  // its polygon slots
const int REGRA_MAX_PONTOS = 132;  // the most points a row yields in any state: the table's own bound
const double REGRA_X_MIN = -100, REGRA_X_MAX = 500;
const double REGRA_Y_MIN = -100, REGRA_Y_MAX = 402;

#endif
