// The scripted player of the route proofs and the play-throughs: a climber
// of the real motor (alone in a generated map, or the game's own in a whole
// run) driven step by step by what he is doing and where he is, each step
// holding its keys until its goal holds, at 1/70 s a frame, keeping the
// time and the lowest oxygen seen. A route is a list of named steps
// (Passo, apoio/passos.h) that Rota runs (percorre), and that can be taken
// up at any of them, as a restored checkpoint does (percorreDesde).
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

// What he is doing, each check named by the states it takes.
// Holding a wall or climbing it (not mid-swing).
bool seguraParede(const Protagonista& p);
// The same, and the line he follows is a wall (a restored climber holds a
// wall before his first collision test finds it).
bool seguraLinhaDeParede(const Protagonista& p);
// Holding a wall, climbing it, or swinging the axe on it.
bool naParedeOuGolpeando(const Protagonista& p);
// Standing or walking.
bool emPe(const Protagonista& p);
// The same, and the line under him is a floor or ice (not a beam).
bool emPeNaLinhaDePiso(const Protagonista& p);
// Standing, walking or running.
bool emPeOuCorrendo(const Protagonista& p);
// Keeping his balance on a beam, still or walking.
bool naViga(const Protagonista& p);

// One step of a route: the inputs it holds, read against the climber in
// every frame (with the frame number in the step, from 0), and the goal that
// ends it.
struct Passo {
    std::string nome;
    std::function<Entrada(Protagonista&, int quadro)> entrada;
    std::function<bool(Protagonista&)> feito;
    // The frames it may take; 0: as many as the whole route may.
    int maximo = 0;
    // Its goal is tested on arrival too, so a goal that already holds takes
    // no frame (even where each step takes one at least).
    bool semQuadroSeFeito = false;
    // A check, not a move: its goal must hold on arrival (it may run checks
    // of its own), and it takes no frame.
    bool verificacao = false;
    // Played only if this holds on arrival; otherwise passed without a frame.
    std::function<bool(Protagonista&)> seNaChegada = nullptr;
};

// How a list of steps is run.
struct ComoPercorrer {
    // Each step is played for at least one frame before its goal is tested;
    // otherwise a step whose goal already holds is skipped without a frame,
    // as a list taken up at a restored checkpoint needs.
    bool umQuadroPorPasso = false;
    // The route ends with one frame without keys after the last step's goal
    // holds (the steps are passed only at the start of a frame).
    bool quadroSemTeclasNoFim = false;
    // The frames the whole route may take.
    int maximo = 70 * 60 * 15;
    // The last step ends in his death (a fall the test means him to die of);
    // otherwise his death is a fatal failure.
    bool terminaNaMorte = false;
};

class Rota {
public:
    // A map of the three draws, the climber restored at (x, y) in that block.
    Rota(double facil, double media, double dificil, short bloco, double x, double y, short estado, char direcao);
    // Over a climber and a map that are someone else's: a run of the game, or a
    // climber the test has restored on a map of its own.
    Rota(Escalada& t, Fase& fase) : t_(&t), fase_(&fase) {}

    Protagonista& p() { return t_->p(); }
    Fase& fase() { return *fase_; }

    // Runs the steps one after another, each until its goal holds; after
    // every frame he moves on past each step whose goal holds, and past the
    // steps skipped or checked on arrival. A step left undone (at its own
    // frame limit or the route's), a check that does not hold, or his death
    // is a fatal failure. Prints the time and the lowest oxygen as `nome` (and,
    // with VYRN_ROTA set, where each step ends; with VYRN_TRACO, every frame).
    void percorre(const std::vector<Passo>& passos, const ComoPercorrer& como, const std::string& nome);
    // The steps from the one named `desde`, first waiting (as a restored
    // climber does) until his first collision test finds his line; steps
    // whose goal already holds are skipped, and one frame without keys ends it.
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
    void anota();
};

#endif
