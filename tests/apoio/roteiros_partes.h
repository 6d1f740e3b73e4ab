// The route through each part of the mountain as a script that reacts to
// where the climber is and what he does, for a climber alone in a generated
// map (the route proofs) or for the real game played from the menu (the
// play-throughs). Each starts where its part starts, on the entry wall at
// the top of its first block or restored at one of its checkpoints, and ends
// once he is in the next part. A step that fails is a fatal test failure and
// the function returns at once (testing::Test::HasFatalFailure()).
#ifndef VYRN_TESTES_APOIO_ROTEIROS_PARTES_H
#define VYRN_TESTES_APOIO_ROTEIROS_PARTES_H

#include "apoio/rota.h"
#include "level/fase.h"

class Partida;

// The first block of the map's medium part and of its hard part.
short primeiroBlocoDaMedia(const Fase& f);
short primeiroBlocoDaDificil(const Fase& f);

// The introduction, in a run of the game from the menu (NENHUM_CHECKPOINT)
// or from the tutorial's checkpoint: up block 1's wall until Gaspor falls
// (a new run), down through blocks 2 and 3, and off the floor's end into the
// easy part.
void rotaIntroducao(Rota& r, Partida& jogo, char desde);
// From the fall at the tutorial's end (or the part's checkpoint) down into
// the medium part; the three easy parts each on their own.
void rotaFacil(Rota& r);
void rotaFacil1(Rota& r);
void rotaFacil2(Rota& r);
void rotaFacil3(Rota& r);
// From the medium part's entry (0) or one of its checkpoints down into the hard part.
void rotaMedia(Rota& r, char desde);
// From the hard part's entry (0) or one of its checkpoints, the key used, down into block 60.
void rotaDificil1(Rota& r, char checkpoint);
void rotaDificil2(Rota& r, char checkpoint);
// From block 60 (entered from the hard part, 0, or restored at checkpoint 17
// or 18) to the companion, the second ladder laid over the chasm.
void rotaFinal(Rota& r, char checkpoint);
// The way round the ice floor of 66: from the gallery floor at the foot of
// 63's shaft west into the grotto of 62, down its shaft into 65 and east
// into the lower cave of 66, then back up to the ladder and on as the route
// goes from checkpoint 18.
void rotaFinalPelaGruta(Rota& r);

#endif
