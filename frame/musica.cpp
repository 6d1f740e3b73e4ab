/*
 * Streams the four musics out of "streams.dat". carregar opens a music's object, reads the first
 * block and builds the player's stream from it. atualiza refills each buffer the player hands back
 * with the next block, arms a restart once a short block shows the data has ended, and calls
 * rebobinar when playback passes the recorded length plus MP3_FOLGA_REINICIO. rebobinar rebuilds
 * the whole music through carregar. Failures in opening, creating or starting a stream end the
 * process after a message box and a diagnostic line.
 */
#include "frame/musica.h"

#include <cstdlib>
#include <string>

#include "frame/auxiliar.h"
#include "frame/definicoes.h"
#include "frame/mensagens.h"

musicaMP3 avalancheMP3;
musicaMP3 windMP3;
musicaMP3 deathMP3;
musicaMP3 heroiMP3;

namespace {

// One row per music: the object name inside "streams.dat", the playing volume and the length in
// milliseconds.
struct FichaMusica {
    const char* objeto;
    unsigned volMax;
    unsigned duracao;
};

// Indexed by id_musicas.
const FichaMusica FICHAS[] = {
    {"", 0, 0},
    {"AVALANCHE", 220, 336195},
    {"WIND", 254, 22177},
    {"DEATH", 200, 16535},
    {"HEROI", 254, 51278},
};

const FichaMusica& ficha(int qual) {
    // Ids outside the four musics get the blank row, whose empty name makes carregar open nothing
    // and end the process.
    if (qual < MUSICA_AVALANCHE || qual > MUSICA_HEROI) return FICHAS[0];
    return FICHAS[qual];
}

// Plays at volMax, centre pan. The player is always told the block size:
// tam is only the count of the last read, which is short (or 0) once the
// data has ended, and a replay would ask for a useless buffer.
void toca(musicaMP3& m) {
    if (almp3_play_mp3stream(m.mp3, static_cast<int>(MP3_TAM_BLOCO), static_cast<int>(m.volMax), 128) == -1) {
        caixaMensagem("Erro: o buffer do almp3", "e' muito limitado!");
        linhaSaida("Erro: o buffer do almp3 e' muito limitado!");
        encerraFatal();
    }
}

}  // namespace

void musicaMP3::carregar(int qualMusica) {
    idMusica = qualMusica;
    const FichaMusica& f = ficha(qualMusica);
    // The "file#object" form opens one object of a datafile as a packed file, e.g.
    // "streams.dat#WIND".
    const std::string caminho = std::string("streams.dat") + "#" + f.objeto;
    volMax = f.volMax;
    duracao = f.duracao;

    p_mp3 = f.objeto[0] ? pack_fopen(caminho.c_str(), "r") : nullptr;
    if (!p_mp3) {
        caixaMensagem("Erro ao abrir arquivo mp3", "dentro do datafile!");
        linhaSaida("Erro ao abrir arquivo" + inttostr(idMusica) + " dentro do datafile!");
        encerraFatal();
    }

    void* bloco = std::malloc(MP3_TAM_BLOCO);
    // A failed allocation counts as nothing read, and a negative read becomes 0.
    const long lidos = bloco ? pack_fread(bloco, MP3_TAM_BLOCO, p_mp3) : 0;
    tam = lidos > 0 ? static_cast<unsigned>(lidos) : 0;
    // A full first block goes to the stream with 0 as the last argument; a shorter one, where the
    // music ended within the first read, goes with its byte count and -1.
    if (tam == MP3_TAM_BLOCO)
        mp3 = almp3_create_mp3stream(bloco, static_cast<int>(MP3_TAM_BLOCO), 0);
    else
        mp3 = bloco ? almp3_create_mp3stream(bloco, static_cast<int>(tam), -1) : nullptr;
    if (!mp3) {
        // The block is freed on the failure path here and on the success path below.
        std::free(bloco);
        caixaMensagem("Um erro ocorreu ao", "criar almp3");
        linhaSaida("Um erro ocorreu ao criar almp3 do arquivo " + inttostr(idMusica) + "!");
        encerraFatal();
    }
    loop = false;
    std::free(bloco);
}

void musicaMP3::tocar() { toca(*this); }

void musicaMP3::parar() { almp3_stop_mp3stream(mp3); }

void musicaMP3::ajustaVol(int vol) { almp3_adjust_mp3stream(mp3, vol, 128, 1000); }

// Starts the music over: fades to 0, closes the object and the stream, reopens and rereads through
// carregar, plays, then sets volMax again.
void musicaMP3::rebobinar() {
    almp3_adjust_mp3stream(mp3, 0, 128, 1000);
    if (p_mp3) pack_fclose(p_mp3);
    almp3_destroy_mp3stream(mp3);
    mp3 = nullptr;
    p_mp3 = nullptr;
    carregar(idMusica);
    toca(*this);
    almp3_adjust_mp3stream(mp3, static_cast<int>(volMax), 128, 1000);
    loop = false;
}

void musicaMP3::atualiza() {
    // Example: WIND has duracao 22177, so once the restart is armed it restarts when the position
    // reaches 22177 + 265 = 22442 ms.
    if (loop && mp3 && almp3_get_pos_msecs_mp3stream(mp3) >= static_cast<long long>(duracao) + MP3_FOLGA_REINICIO) {
        rebobinar();
        return;
    }

    // A non-null buffer means the player is asking for more data.
    if (void* buffer = almp3_get_mp3stream_buffer(mp3)) {
        const long lidos = p_mp3 ? pack_fread(buffer, MP3_TAM_BLOCO, p_mp3) : 0;
        tam = lidos > 0 ? static_cast<unsigned>(lidos) : 0;
        // A short or empty read is the last block: it goes back with its real size and the restart
        // is armed.
        if (tam < MP3_TAM_BLOCO) {
            almp3_free_mp3stream_buffer(mp3, static_cast<int>(tam));
            loop = true;
        } else {
            almp3_free_mp3stream_buffer(mp3, -1);
        }
    }

    switch (almp3_poll_mp3stream(mp3)) {
        // A stopped stream is started again and reported, and the function returns without looking
        // further.
        case ALMP3_POLL_NAOTOCANDO:
            toca(*this);
            caixaMensagem("Erro: o almp3 nao esta'", "tocando no poll!");
            linhaSaida("Aviso: o almp3 nao esta' tocando no poll!");
            return;
        // A corrupted frame is only reported; playback goes on.
        case ALMP3_POLL_FRAMECORROMPIDO:
            caixaMensagem("Erro: o poll do almp3 teve", "problemas pois um frame ", "esta' corrompido!");
            linhaSaida("Aviso: o poll do almp3 teve problemas pois um frame esta' corrompido!");
            break;
        case ALMP3_POLL_ERROINTERNO:
            caixaMensagem("Erro interno do poll", "do allegromp3!");
            linhaSaida("Erro interno do poll do allegromp3!");
            // encerraFatal never returns, so no break is needed here.
            encerraFatal();
        default:
            break;
    }
}

void musicaMP3::destruir() {
    // Both handles are nulled afterwards, so the read guard in atualiza sees no open object.
    if (p_mp3) pack_fclose(p_mp3);
    almp3_destroy_mp3stream(mp3);
    mp3 = nullptr;
    p_mp3 = nullptr;
}
