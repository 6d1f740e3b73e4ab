// The steps routes are written in, as lists that Rota runs (Rota::percorre,
// or Rota::percorreDesde from a named step): each step holds the inputs it
// returns for the climber as he is, until its goal holds; and the inputs the
// steps are made of.
#ifndef VYRN_TESTES_APOIO_PASSOS_H
#define VYRN_TESTES_APOIO_PASSOS_H

#include <functional>
#include <string>
#include <vector>

#include "apoio/rota.h"
#include "level/fase.h"

Passo andaAte(const std::string& nome, bool paraDireita, double x);          // walks until past x
Passo andaEquilibrandoAte(const std::string& nome, bool paraDireita, double x);
Passo desceParedeAte(const std::string& nome, std::function<bool(Protagonista&)> fim);
Passo sobeParedeAte(const std::string& nome, std::function<bool(Protagonista&)> fim);
Passo agachaEDesceNaParede(const std::string& nome);   // lowers himself from a floor's edge
Passo machadadaNaParede(const std::string& nome);      // swings the axe at a wall in front
Passo espera(const std::string& nome, std::function<bool(Protagonista&)> fim);
Passo recuperaOxigenio(const std::string& nome, double ate);  // crouches until the gauge reaches it
// Axe strokes, a fresh press each, until fim holds.
Passo golpes(const std::string& nome, std::function<bool(Protagonista&)> fim);
// The item selector moved to slot 2 (the key): up once shows it, a second press moves to the slot.
Passo escolheItem2(const std::string& nome);
// Nothing held until the selector's and the action's latches are clear.
Passo largaTudo(const std::string& nome);

// Inputs for a step of one's own, given him and the frame in the step (from 0).
// The same inputs in every frame.
std::function<Entrada(Protagonista&, int)> sempreAs(Entrada e);
// Walks toward x (stopping within 2 px), keeping his balance on beams.
Entrada andaRumoA(const Protagonista& p, double x);
// Crouches, then presses the action key every fourth frame (down held): he
// lowers himself onto the wall under the floor's edge.
Entrada desceDaBorda(const Protagonista& p, int quadro);
// Crouches where he stands (down held while standing or crouched).
Entrada descansa(const Protagonista& p, int quadro);
// Down, or up, held while he holds a wall.
Entrada desceNaParede(const Protagonista& p, int quadro);
Entrada sobeNaParede(const Protagonista& p, int quadro);
// The action key pressed every fourth frame while he stands, or while he
// holds a wall: the axe into the wall in front, or across a chimney.
Entrada machadadasDePe(const Protagonista& p, int quadro);
Entrada machadadasNaParede(const Protagonista& p, int quadro);

// Each step played for a frame at least, and each must end as it says
// within its own frame limit (Passo::maximo).
ComoPercorrer cadaPassoUmQuadroAoMenos();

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
