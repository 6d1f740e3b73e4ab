// The four musics of "streams.dat": each is read from the archive in blocks
// and handed to our MP3 stream player as it asks for data.
#ifndef VYRN_MUSICA_H
#define VYRN_MUSICA_H

#include <allegro.h>

#include "platform/almp3.h"

// Bytes read from the archive per block.
const unsigned MP3_TAM_BLOCO = 16384;
// A music restarts this long after its recorded length has been played.
const unsigned MP3_FOLGA_REINICIO = 265;

// One streamed music. No constructor: carregar prepares it.
struct musicaMP3 {
    PACKFILE* p_mp3;       // the open object inside "streams.dat"
    ALMP3_MP3STREAM* mp3;  // the player's stream
    unsigned tam;          // bytes of the last block read
    unsigned volMax;       // playing volume, 0-255
    int idMusica;          // id_musicas
    bool loop;             // the last block is in: the restart is armed
    unsigned duracao;      // length in ms

    void carregar(int qualMusica);
    void tocar();
    void parar();
    void ajustaVol(int vol);
    void rebobinar();
    void atualiza();
    void destruir();
};

extern musicaMP3 avalancheMP3;
extern musicaMP3 windMP3;
extern musicaMP3 deathMP3;
extern musicaMP3 heroiMP3;

#endif
