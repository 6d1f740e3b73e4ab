// The scripted player of the route proofs and the play-throughs: a climber
// of the real motor (alone in a generated map, or the game's own in a whole
// run) driven step by step by what he is doing and where he is, each step
// holding its keys until its goal holds, at 1/70 s a frame, keeping the
// time and the lowest oxygen seen. A route is written either as calls to
// the steps below, one after another, or as a named list of steps
// (percorreDesde) that can be taken up at any of them, as a restored
// checkpoint does.
#ifndef VYRN_TESTES_APOIO_ROTA_H
#define VYRN_TESTES_APOIO_ROTA_H

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "apoio/alpinista.h"
#include "level/fase.h"

// The nearest whole millisecond to a frame of 1/70 s: the frame time of every route.
constexpr unsigned int QUADRO_ROTA_MS = 14;

// One step of a list: the inputs it holds, read against the climber in every
// frame, and the goal that ends it.
struct Passo {
    std::string nome;
    std::function<Entrada(const Protagonista&)> entrada;
    std::function<bool(const Protagonista&)> feito;
};

class Rota {
public:
    // A map of the three draws, the climber restored at (x, y) in that block.
    Rota(double facil, double media, double dificil, short bloco, double x, double y, short estado, char direcao);
    // Over a climber and a map that are someone else's: a run of the game, or a
    // climber the test has restored on a map of its own.
    Rota(Escalada& t, Fase& fase) : t_(&t), fase_(&fase) {}

    Protagonista& p() { return t_->p(); }
    Escalada& alpinista() { return *t_; }
    Fase& fase() { return *fase_; }

    // Holds e until ate holds (true) or maximo frames pass or he dies (false).
    bool segura(const Entrada& e, const std::function<bool(const Protagonista&)>& ate, int maximo = 4000);
    // Runs a script of the fixture's own kind until ate holds (its frame
    // number counts from 0 in each call).
    bool rodaAte(const Roteiro& r, const std::function<bool(const Protagonista&)>& ate, int maximo = 4000);
    // The rows of the frames that the last rodaAte ran.
    const std::vector<QuadroTraco>& feitos() const { return feitos_; }

    // Down on a wall until he stands or crouches on a floor (or lands).
    bool desceAteOPiso(int maximo = 4000);
    // Up on a wall until he stands on the floor at its top.
    bool sobeAteOPiso(int maximo = 4000);
    // Walks that way until x passes alvo (in block bloco) or he stops at a wall.
    bool andaAte(int lado, double alvo, short bloco, int maximo = 4000);
    // Crouches where he stands and lowers himself onto the wall under the edge.
    bool desceDaBeira();
    // Turns to that side and hooks the wall there with the ice axe.
    bool agarraComPiolet(int lado);
    // From a wall, the ice axe into the wall behind him across a chimney.
    bool saltaAChamine();
    // Gets up after a landing and waits until he stands still.
    bool firma();
    // On a floor with less oxygen than abaixoDe: crouches until it is back
    // near full, as a player does before a long wall.
    bool descansa(double abaixoDe = 0.8);
    // Waits without keys.
    void espera(int quadros);

    // Runs `passos` from the one named `desde`, first waiting (as a restored
    // climber does) until his first collision test finds his line; each
    // frame first skips every step already done. Prints the time and the
    // lowest oxygen as `nome`; a step left undone or his death is a fatal
    // failure. With VYRN_TRACO set, every frame is printed too.
    void percorreDesde(std::vector<Passo> passos, const std::string& desde, const std::string& nome);

    bool vivo() const;
    short bloco() { return t_->p().blocoAtual(); }
    double segundos() const;
    double menorOxigenio() const { return menorOxigenio_; }
    std::string onde();
    // Prints the part's time and the lowest oxygen as `parte`.
    void relata(const char* parte) const;
    // The map as a picture at a quarter of the size with the way he went
    // drawn over it, written as blocos-png/rota_<nome>.png beside the build.
    bool salvaAtlas(const std::string& nome);

private:
    Fase faseCriada_;
    std::unique_ptr<AlpinistaTeste> criado_;
    Escalada* t_ = nullptr;
    Fase* fase_ = nullptr;
    double menorOxigenio_ = 1.0;
    int quadros_ = 0;
    std::vector<QuadroTraco> feitos_;
    void anota();
};

bool estaNaParede(const Protagonista& p);
bool estaNoPiso(const Protagonista& p);

#endif
