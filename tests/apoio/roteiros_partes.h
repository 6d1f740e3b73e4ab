// The route through each part of the mountain as a script that reacts to
// where the climber is and what he does: for a climber alone in a generated
// map (the route proofs) or for the real game played from the menu (the
// play-throughs). Each starts where its part starts, on the entry wall at
// the top of its first block or restored at one of its checkpoints, and ends
// once he is in the next part. A step that fails is a fatal test failure and
// the function returns at once (testing::Test::HasFatalFailure()).
#ifndef VYRN_TESTES_APOIO_ROTEIROS_PARTES_H
#define VYRN_TESTES_APOIO_ROTEIROS_PARTES_H

#include "level/fase.h"
#include "apoio/alpinista.h"
#include "apoio/rota.h"

// The first block of the map's medium part and of its hard part.
short primeiroBlocoDaMedia(const Fase& f);
short primeiroBlocoDaDificil(const Fase& f);

// From the fall at the tutorial's end (or the part's checkpoint) down into the medium part.
void rotaFacil(Rota& r);
// From the medium part's entry (0) or one of its checkpoints down into the hard part.
void rotaMedia(Rota& r, char desde);
// From the hard part's entry (0) or one of its checkpoints, the key used, down into block 60.
void rotaDificil1(Escalada& t, Fase& f, char checkpoint);
void rotaDificil2(Escalada& t, Fase& f, char checkpoint);
// From block 60 (entered from the hard part, 0, or restored at checkpoint 17
// or 18) to the companion, the second ladder laid over the chasm.
void rotaFinal(Escalada& t, Fase& f, char checkpoint);

#endif
