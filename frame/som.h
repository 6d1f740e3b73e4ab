// Sound effects: every short sound of the game goes through efeitoSonoro.
#ifndef VYRN_SOM_H
#define VYRN_SOM_H

#include <allegro.h>

// Plays the sample of an id_sons value once (its fixed volume, centre pan,
// normal pitch). Numbers without a sample (0, the voices) play nothing.
void efeitoSonoro(short qual);

// When set (the tests do), each playback is handed to it instead of play_sample.
using GravadorSom = void (*)(const SAMPLE* amostra, int item, int volume, int pan, int frequencia, int repetir);
extern GravadorSom gravadorSom;

#endif
