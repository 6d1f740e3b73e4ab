// Our MP3 stream player for Allegro: the data is handed over in blocks by the
// program, decoded with libmpg123 (feed mode) and played through an Allegro
// audio stream.
//
// A stream that has played all its data stays playing and outputs silence;
// its position keeps counting that silence until it is stopped or destroyed.
// With the null sound driver (no sound card) a playing stream advances by
// the monotonic clock instead, decoding and discarding that much audio.
#ifndef VYRN_ALMP3_H
#define VYRN_ALMP3_H

struct ALMP3_MP3STREAM;

// Size of the blocks the stream asks for.
enum { ALMP3_BLOCO = 16384 };

// Results of almp3_poll_mp3stream.
enum {
    ALMP3_OK = 0,
    ALMP3_POLL_NAOTOCANDO = -1,      // the stream is not playing
    ALMP3_POLL_FRAMECORROMPIDO = -2, // the decoder reported bad data
    ALMP3_POLL_ERROINTERNO = -4      // the decoder or the output failed for good
};

// A stream over its first block. The stream keeps its own copy of the bytes.
// last_block != 0 tells that the data ends with this block. Null on failure
// (no decoder, no memory, or the data ended without a single MPEG frame).
ALMP3_MP3STREAM* almp3_create_mp3stream(void* data, int data_len, int last_block);

// Starts playing; buflen is the caller's block size (the output buffer is
// sized from it, within sane bounds). On a playing stream only volume and
// pan change. -1 when the output cannot be opened (or no stream), else 0.
int almp3_play_mp3stream(ALMP3_MP3STREAM* s, int buflen, int vol, int pan);

// Stops playing; keeps the decoder where it is. Safe on a stopped stream.
void almp3_stop_mp3stream(ALMP3_MP3STREAM* s);

// Volume 0-255, pan 0-255 (128 centre), speed in thousandths (1000 normal).
void almp3_adjust_mp3stream(ALMP3_MP3STREAM* s, int vol, int pan, int speed);

// The stream's own ALMP3_BLOCO-byte buffer when it wants more data, else
// null (also once the data has ended or while a buffer is out).
void* almp3_get_mp3stream_buffer(ALMP3_MP3STREAM* s);

// Hands the granted buffer back: -1 for a full block, else the bytes written
// (fewer than a block: the data has ended).
void almp3_free_mp3stream_buffer(ALMP3_MP3STREAM* s, int bytes_used);

// Fills the output; one of the ALMP3_* results above.
int almp3_poll_mp3stream(ALMP3_MP3STREAM* s);

// Milliseconds of audio played since the stream was created.
int almp3_get_pos_msecs_mp3stream(ALMP3_MP3STREAM* s);

// Stops and releases the stream. Null is accepted.
void almp3_destroy_mp3stream(ALMP3_MP3STREAM* s);

// --- For tools and tests ---

// The clock the null-driver mode runs on, in milliseconds; null puts the
// monotonic wall clock back.
void almp3_set_clock(unsigned long (*relogio_ms)(void));

// Where playing streams write their sound: by default the library's audio
// streams (or the clock, with the null driver). A stream keeps the output it
// started playing on. Buffers hold `quadros` stereo frames of unsigned 16-bit
// samples; `buffer` gives the next one to fill or null, `devolve` hands it
// back; `ajusta` takes volume, pan and the playback frequency in Hz.
struct ALMP3_SAIDA {
    void* (*abre)(int quadros, int taxa, int vol, int pan);
    void* (*buffer)(void* saida);
    void (*devolve)(void* saida);
    void (*fecha)(void* saida);
    void (*ajusta)(void* saida, int vol, int pan, int frequencia);
};
// Null puts the library's output back.
void almp3_set_output(const ALMP3_SAIDA* saida);

// What a stream has decoded so far (silence padding not counted).
struct ALMP3_ESTATISTICA {
    int taxa;                      // sample rate, 0 while no frame was seen
    long long quadrosDecodificados;// stereo sample frames of real audio
    int pico;                      // largest absolute sample value
    double somaQuadrados;          // sum of squared samples (both channels)
    bool modoNulo;                 // advancing by the clock (no sound card)
    int volume, pan, velocidade;   // as last set by play or adjust
    int quadrosBuffer;             // output buffer size chosen by the last play
};
void almp3_get_stats_mp3stream(const ALMP3_MP3STREAM* s, ALMP3_ESTATISTICA* e);

#endif
