// Scripted players for the route proofs: a list of steps, each with the
// inputs it holds and the condition that ends it, read against the climber
// in every frame, so the script reacts to where he is and what he does.
#ifndef VYRN_TESTES_APOIO_PASSOS_H
#define VYRN_TESTES_APOIO_PASSOS_H

#include <functional>
#include <string>
#include <vector>

#include "level/fase.h"
#include "apoio/alpinista.h"

struct Passo {
    std::string nome;
    std::function<Entrada(const Protagonista&)> entrada;
    std::function<bool(const Protagonista&)> feito;
};

// Runs the steps in order; each frame first skips every step already done.
class Piloto {
public:
    Piloto(Escalada& t, std::vector<Passo> passos) : t_(t), passos_(std::move(passos)) {}
    Roteiro roteiro();
    bool terminou() const { return atual_ >= passos_.size(); }
    std::string passoAtual() const { return terminou() ? "(done)" : passos_[atual_].nome; }
    double menorOxigenio() const { return menorOxigenio_; }

private:
    Escalada& t_;
    std::vector<Passo> passos_;
    size_t atual_ = 0;
    double menorOxigenio_ = 1.0;
};

// Steps used by every route.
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

// Runs `passos` from the one named `desde`, first waiting (as a restored
// climber does) until his first collision test finds his line; prints the
// time and the lowest oxygen as `nome`; a step left undone or his death is a
// fatal failure. With VYRN_TRACO set, every frame is printed too.
void percorreDesde(Escalada& t, std::vector<Passo> passos, const std::string& desde, const std::string& nome);

// He is in that block.
bool emBloco(const Protagonista& p, short b);
// The map flags of a restore, in the order escada1Disponivel,
// escada2Disponivel, chaveDisponivel, escada1Usada, escada2Usada,
// chaveUsada, temParedeFalsa.
void bandeiras(Fase& f, const bool (&b)[7]);
// A hard part's steps from `desde` (percorreDesde), named "<parte> from its
// entry" or "<parte> from checkpoint N": he must use the key and reach block 60.
void percorreParteDificil(Escalada& t, Fase& f, std::vector<Passo> passos, const std::string& desde,
                          const std::string& parte, char checkpoint);

#endif
