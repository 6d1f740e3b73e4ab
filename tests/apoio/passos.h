// The steps routes are written in, as lists that Rota runs (Rota::percorre,
// or Rota::percorreDesde from a named step): each step holds the inputs it
// returns for the climber as he is, until its goal holds; and the inputs the
// steps are made of.
#ifndef VYRN_TESTES_APOIO_PASSOS_H
#define VYRN_TESTES_APOIO_PASSOS_H

#include <functional>
#include <initializer_list>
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

// Steps as the climbing routes take them, each played for a frame at least
// (cadaPassoUmQuadroAoMenos) and within its own frame limit; the helpers
// that make several steps name them after `nome`.
// Gets up after a landing (any key but down, once its animation ends) and
// waits until he stands still; no frame when he already does.
Passo firma(const std::string& nome);
// Down, or up, a wall until he is off it on a floor; then firm on his feet.
std::vector<Passo> desceAteOPiso(const std::string& nome, int maximo = 4000);
std::vector<Passo> sobeAteOPiso(const std::string& nome, int maximo = 4000);
// Walks that way until x passes alvo in block bloco, or until a wall stops
// him, he holds a wall or he falls; then two frames without keys.
std::vector<Passo> caminhaAte(const std::string& nome, bool paraDireita, double alvo, short bloco);
// Across a beam that way until he stands on a floor past x.
Passo cruzaViga(const std::string& nome, bool paraDireita, double alem);
// Crouches where he stands and lowers himself onto the wall under the edge
// (where the wall is short, he steps down off its foot and gets up).
std::vector<Passo> desceDaBeira(const std::string& nome);
// Turns to that side (when he faces the other) and hooks the wall there with
// the ice axe: he must hold it.
std::vector<Passo> agarraComPiolet(const std::string& nome, bool paraDireita);
// From a wall, the ice axe into the wall behind him across a chimney: he
// must hold a wall, and another line than before.
std::vector<Passo> saltaAChamine(const std::string& nome);
// With less oxygen than abaixoDe on arrival, on his feet or crouched:
// crouches until it is back near full, as a player does before a long wall.
std::vector<Passo> descansaAbaixoDe(const std::string& nome, double abaixoDe = 0.8);
// Down a wall to the floor at its foot, then the breath back if the landing cost it.
std::vector<Passo> desceEDescansa(const std::string& nome);
// The ice he stands on breaks under him: he waits through the drop until he
// is below y and no longer falling, gets up and gets his breath back.
std::vector<Passo> quedaPeloGelo(const std::string& nome, double y);
// Exactly so many frames with those inputs, or without keys.
Passo porQuadros(const std::string& nome, int quadros, std::function<Entrada(Protagonista&, int)> entrada);
Passo esperaQuadros(const std::string& nome, int quadros);
// The steps only if cond holds on arrival at the first of them; otherwise
// all are passed without a frame.
std::vector<Passo> soSe(std::function<bool(Protagonista&)> cond, std::vector<Passo> passos);
// Checks in the middle of a route, taking no frame: confere runs its own
// (non-fatal) expectations; exige ends the route as failed unless cond holds.
Passo confere(const std::string& nome, std::function<void(Protagonista&)> verifica);
Passo exige(const std::string& nome, std::function<bool(Protagonista&)> cond);

// A piece of a list of steps: one step, or the steps a helper makes.
struct Trecho {
    Trecho(Passo passo) { passos.push_back(std::move(passo)); }
    Trecho(std::vector<Passo> varios) : passos(std::move(varios)) {}
    std::vector<Passo> passos;
};
// The pieces one after another, as one list.
std::vector<Passo> emSequencia(std::initializer_list<Trecho> trechos);

// Inputs for a step of one's own, given him and the frame in the step (from 0).
// The same inputs in every frame.
std::function<Entrada(Protagonista&, int)> sempreAs(Entrada e);
// Walks as `andar` says, keeping his balance on a beam: there, up or down
// pulls the marker back toward the middle.
std::function<Entrada(Protagonista&, int)> equilibrando(Entrada andar);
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
