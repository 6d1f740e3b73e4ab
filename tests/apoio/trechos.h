// The legs the final part's route is written in: each a script of its own
// (it gets the climber and the leg's frame number, from 0), the state that
// ends it and the frames it may take, run one after another through Rota.
// A leg is always played for at least one frame, and each must end as it
// says, where a list of Passo skips the steps already done.
#ifndef VYRN_TESTES_APOIO_TRECHOS_H
#define VYRN_TESTES_APOIO_TRECHOS_H

#include <functional>
#include <vector>

#include "apoio/rota.h"

// One leg of the route: a script and the state that ends it.
struct Trecho {
    const char* nome;
    std::function<Entrada(Protagonista&, int quadro)> roteiro;
    std::function<bool(Protagonista&)> fim;
    int maximo;
};

bool emPe(Protagonista& p);              // standing or walking
bool naViga(Protagonista& p);            // on a balance line
bool agarradoNaParede(Protagonista& p);  // holding or climbing a wall (not mid-swing)

// Walks toward x (stopping within 2 px), keeping his balance on beams.
Entrada andaRumoA(Protagonista& p, double x);
// Crouches, then holds the action key: he lowers himself onto the wall
// under the floor's edge.
Entrada desceDaBorda(Protagonista& p, int quadro);
// Crouches until his oxygen is back.
Entrada descansa(Protagonista& p, int quadro);

// Runs the legs one after another from where he is; each must end as it
// says, alive (a fatal failure otherwise). Adds the frames and keeps the
// lowest oxygen. With VYRN_ROTA set, every frame is printed.
void percorre(Rota& r, const std::vector<Trecho>& trechos, int& quadros, double& menorOxigenio);

#endif
