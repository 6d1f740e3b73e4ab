// The steps the hard parts' routes are written in, as lists that Rota runs
// (Rota::percorreDesde): each step holds the inputs it returns for the
// climber as he is, until its goal holds.
#ifndef VYRN_TESTES_APOIO_PASSOS_H
#define VYRN_TESTES_APOIO_PASSOS_H

#include <functional>
#include <string>
#include <vector>

#include "apoio/rota.h"
#include "level/fase.h"

bool noChao(const Protagonista& p);     // standing or walking on a floor line
bool naParede(const Protagonista& p);   // holding or climbing a wall
Passo andaAte(const std::string& nome, bool paraDireita, double x);          // walks until past x
Passo andaEquilibrandoAte(const std::string& nome, bool paraDireita, double x);
Passo desceParedeAte(const std::string& nome, std::function<bool(const Protagonista&)> fim);
Passo sobeParedeAte(const std::string& nome, std::function<bool(const Protagonista&)> fim);
Passo agachaEDesceNaParede(const std::string& nome);   // lowers himself from a floor's edge
Passo machadadaNaParede(const std::string& nome);      // swings the axe at a wall in front
Passo espera(const std::string& nome, std::function<bool(const Protagonista&)> fim);
Passo recuperaOxigenio(const std::string& nome, double ate);  // crouches until the gauge reaches it
// Axe strokes, a fresh press each, until fim holds.
Passo golpes(const std::string& nome, std::function<bool(const Protagonista&)> fim);
// The item selector moved to slot 2 (the key): up once shows it, a second press moves to the slot.
Passo escolheItem2(const std::string& nome);
// Nothing held until the selector's and the action's latches are clear.
Passo largaTudo(const std::string& nome);

// He is in that block.
bool emBloco(const Protagonista& p, short b);
// The map flags of a restore, in the order escada1Disponivel,
// escada2Disponivel, chaveDisponivel, escada1Usada, escada2Usada,
// chaveUsada, temParedeFalsa.
void bandeiras(Fase& f, const bool (&b)[7]);
// A hard part's steps from `desde` (Rota::percorreDesde), named "<parte> from
// its entry" or "<parte> from checkpoint N": he must use the key and reach block 60.
void percorreParteDificil(Rota& r, std::vector<Passo> passos, const std::string& desde, const std::string& parte,
                          char checkpoint);

#endif
