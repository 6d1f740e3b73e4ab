#include "platform/almp3.h"

#include <allegro.h>
#include <mpg123.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>

namespace {

// Most audio a null-driver stream advances in one poll: a stream that was
// not polled for a while (a message box, a screen that does not feed it)
// moves on by about what a sound card's ring of buffers would have played.
const unsigned long AVANCO_MAXIMO_MS = 1000;
// Decoder errors tolerated in one poll before the rest is filled with silence.
const int ERROS_POR_POLL = 32;
// Output buffers taken in one poll.
const int BUFFERS_POR_POLL = 8;
// Decoded PCM kept between reads: 2048 stereo frames.
const int PCM_AMOSTRAS = 4096;

unsigned long relogioMonotonico() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<unsigned long>(t.tv_sec) * 1000ul + static_cast<unsigned long>(t.tv_nsec / 1000000);
}

unsigned long (*g_relogio)(void) = relogioMonotonico;

bool iniciaMpg123() {
    static const bool ok = mpg123_init() == MPG123_OK;
    return ok;
}

bool semPlacaDeSom() { return !digi_driver || digi_driver->id == DIGI_NONE; }

// The library's audio streams: 16-bit stereo, unsigned samples.
void* abreAllegro(int quadros, int taxa, int vol, int pan) {
    return play_audio_stream(quadros, 16, TRUE, taxa, vol, pan);
}
void* bufferAllegro(void* h) { return get_audio_stream_buffer(static_cast<AUDIOSTREAM*>(h)); }
void devolveAllegro(void* h) { free_audio_stream_buffer(static_cast<AUDIOSTREAM*>(h)); }
void fechaAllegro(void* h) { stop_audio_stream(static_cast<AUDIOSTREAM*>(h)); }
void ajustaAllegro(void* h, int vol, int pan, int freq) {
    const int voz = static_cast<AUDIOSTREAM*>(h)->voice;
    voice_set_volume(voz, vol);
    voice_set_pan(voz, pan);
    voice_set_frequency(voz, freq);
}
const ALMP3_SAIDA SAIDA_ALLEGRO = {abreAllegro, bufferAllegro, devolveAllegro, fechaAllegro, ajustaAllegro};
const ALMP3_SAIDA* g_saida = nullptr;  // null: the library's, or the clock without a sound card

// Errors after which the decoder cannot go on.
bool erroIrrecuperavel(int codigo) {
    switch (codigo) {
        case MPG123_OUT_OF_MEM:
        case MPG123_NOT_INITIALIZED:
        case MPG123_BAD_DECODER:
        case MPG123_BAD_HANDLE:
        case MPG123_NO_BUFFERS:
        case MPG123_ERR_NULL:
        case MPG123_NULL_POINTER:
        case MPG123_NULL_BUFFER:
        case MPG123_BAD_DECODER_SETUP:
        case MPG123_MISSING_FEATURE:
        case MPG123_BAD_OUTFORMAT:
        case MPG123_BAD_BUFFER:
        case MPG123_BAD_ALIGN:
        case MPG123_INT_OVERFLOW:
            return true;
        default:
            return false;
    }
}

}  // namespace

struct ALMP3_MP3STREAM {
    mpg123_handle* mh = nullptr;

    // Feeding.
    unsigned char alimento[ALMP3_BLOCO];
    bool concedido = false;  // the feed buffer is out with the program
    bool fimDados = false;   // the last block has been handed over
    bool querDados = false;  // the last read asked for more input

    // Decoded PCM not yet delivered (signed 16-bit, interleaved stereo).
    int16_t pcm[PCM_AMOSTRAS];
    int pcmIni = 0, pcmFim = 0;

    // Format: fixed by the first frame.
    bool formatoConhecido = false;
    int taxa = 0;

    // Output.
    bool tocando = false;
    bool nulo = false;  // advancing by the clock, no Allegro stream
    const ALMP3_SAIDA* out = &SAIDA_ALLEGRO;
    void* saida = nullptr;
    int quadrosSaida = 4096;
    long long framesOut = 0;
    unsigned long relogioUltimo = 0;
    unsigned long long msNulo = 0;  // clock time played in null mode
    long long framesNuloBase = 0;   // framesOut when that count began
    int taxaNulo = 0;               // the rate that count runs at
    int vol = 255, pan = 128, speed = 1000;

    // Reports.
    bool corrupcaoRelatada = false;  // a stream tells its bad data once
    bool corrupcaoPendente = false;
    bool falhaInterna = false;
    bool algumQuadro = false;

    ALMP3_ESTATISTICA estat{};
};

namespace {

int taxaSaida(const ALMP3_MP3STREAM* s) { return s->formatoConhecido ? s->taxa : 44100; }

void registraErro(ALMP3_MP3STREAM* s) {
    const int codigo = mpg123_errcode(s->mh);
    if (erroIrrecuperavel(codigo)) {
        s->falhaInterna = true;
    } else if (!s->corrupcaoRelatada) {
        s->corrupcaoPendente = true;
    }
}

// One read from the decoder into the PCM store; false when nothing more can
// be had now (input exhausted or a failure).
bool decodificaMais(ALMP3_MP3STREAM* s, int* erros) {
    if (s->falhaInterna) return false;
    size_t feitos = 0;
    const int rc = mpg123_read(s->mh, reinterpret_cast<unsigned char*>(s->pcm), sizeof s->pcm, &feitos);
    s->pcmIni = 0;
    s->pcmFim = static_cast<int>(feitos / sizeof(int16_t));
    switch (rc) {
        case MPG123_NEW_FORMAT:
            if (!s->formatoConhecido) {
                long taxa = 0;
                int canais = 0, codif = 0;
                if (mpg123_getformat(s->mh, &taxa, &canais, &codif) == MPG123_OK && taxa > 0) {
                    s->formatoConhecido = true;
                    s->taxa = static_cast<int>(taxa);
                    s->estat.taxa = s->taxa;
                }
            }
            return true;
        case MPG123_OK:
            s->querDados = false;
            return feitos > 0;
        case MPG123_NEED_MORE:
        case MPG123_DONE:
            s->querDados = true;
            return s->pcmFim > 0;
        default:
            registraErro(s);
            ++*erros;
            return !s->falhaInterna && *erros < ERROS_POR_POLL;
    }
}

// Delivers `quadros` stereo frames into dst (null: decode and discard),
// padding with silence when the decoder has nothing.
void entrega(ALMP3_MP3STREAM* s, int16_t* dst, int quadros) {
    int falta = quadros * 2;
    int erros = 0;
    bool semMais = false;
    while (falta > 0) {
        if (s->pcmIni < s->pcmFim) {
            const int n = std::min(falta, s->pcmFim - s->pcmIni);
            const int16_t* src = s->pcm + s->pcmIni;
            for (int i = 0; i < n; ++i) {
                const int v = std::abs(static_cast<int>(src[i]));
                if (v > s->estat.pico) s->estat.pico = v;
                s->estat.somaQuadrados += static_cast<double>(src[i]) * src[i];
            }
            if (dst) {
                std::memcpy(dst, src, n * sizeof(int16_t));
                dst += n;
            }
            s->estat.quadrosDecodificados += n / 2;
            s->algumQuadro = true;
            s->pcmIni += n;
            falta -= n;
            continue;
        }
        if (semMais || !decodificaMais(s, &erros)) {
            semMais = true;
            if (s->pcmIni < s->pcmFim) continue;
            if (dst) {
                std::fill(dst, dst + falta, static_cast<int16_t>(0));
                dst += falta;
            }
            falta = 0;
        }
    }
}

// Reads ahead until the first frame tells the format (no PCM is consumed).
void sondaFormato(ALMP3_MP3STREAM* s) {
    int erros = 0;
    for (int i = 0; i < 64 && !s->formatoConhecido && s->pcmIni >= s->pcmFim; ++i) {
        if (!decodificaMais(s, &erros)) break;
    }
}

int frequencia(const ALMP3_MP3STREAM* s) {
    return static_cast<int>(static_cast<long long>(taxaSaida(s)) * s->speed / 1000);
}

bool abreSaida(ALMP3_MP3STREAM* s) {
    s->saida = s->out->abre(s->quadrosSaida, taxaSaida(s), s->vol, s->pan);
    if (!s->saida) return false;
    s->out->ajusta(s->saida, s->vol, s->pan, frequencia(s));
    return true;
}

void avancaNulo(ALMP3_MP3STREAM* s) {
    const unsigned long agora = g_relogio();
    unsigned long delta = agora - s->relogioUltimo;
    s->relogioUltimo = agora;
    if (delta > AVANCO_MAXIMO_MS) delta = AVANCO_MAXIMO_MS;
    if (taxaSaida(s) != s->taxaNulo) {  // the first frame came late and told another rate
        s->taxaNulo = taxaSaida(s);
        s->framesNuloBase = s->framesOut;
        s->msNulo = 0;
    }
    s->msNulo += delta;
    const long long alvo = s->framesNuloBase + static_cast<long long>(s->msNulo * taxaSaida(s) / 1000);
    long long n = alvo - s->framesOut;
    while (n > 0) {
        const int pedaco = static_cast<int>(std::min<long long>(n, PCM_AMOSTRAS / 2));
        entrega(s, nullptr, pedaco);
        s->framesOut += pedaco;
        n -= pedaco;
    }
}

void preencheSaida(ALMP3_MP3STREAM* s) {
    for (int b = 0; b < BUFFERS_POR_POLL; ++b) {
        void* p = s->out->buffer(s->saida);
        if (!p) break;
        uint16_t* dst = static_cast<uint16_t*>(p);
        int16_t* tmp = reinterpret_cast<int16_t*>(dst);
        entrega(s, tmp, s->quadrosSaida);
        // Allegro's 16-bit samples are unsigned.
        for (int i = 0; i < s->quadrosSaida * 2; ++i) dst[i] = static_cast<uint16_t>(dst[i] ^ 0x8000u);
        s->out->devolve(s->saida);
        s->framesOut += s->quadrosSaida;
    }
}

}  // namespace

void almp3_set_output(const ALMP3_SAIDA* saida) { g_saida = saida; }

void almp3_set_clock(unsigned long (*relogio_ms)(void)) { g_relogio = relogio_ms ? relogio_ms : relogioMonotonico; }

ALMP3_MP3STREAM* almp3_create_mp3stream(void* data, int data_len, int last_block) {
    if (!iniciaMpg123() || data_len < 0 || (data_len > 0 && !data)) return nullptr;
    ALMP3_MP3STREAM* s = new (std::nothrow) ALMP3_MP3STREAM;
    if (!s) return nullptr;
    int erro = 0;
    s->mh = mpg123_new(nullptr, &erro);
    bool ok = s->mh != nullptr;
    if (ok) {
        ok = mpg123_param(s->mh, MPG123_FLAGS, MPG123_QUIET | MPG123_FORCE_STEREO | MPG123_GAPLESS, 0) ==
             MPG123_OK;
        ok = ok && mpg123_format_none(s->mh) == MPG123_OK;
        const long* taxas = nullptr;
        size_t n = 0;
        mpg123_rates(&taxas, &n);
        for (size_t i = 0; ok && i < n; ++i)
            ok = mpg123_format(s->mh, taxas[i], MPG123_STEREO, MPG123_ENC_SIGNED_16) == MPG123_OK;
        ok = ok && mpg123_open_feed(s->mh) == MPG123_OK;
        if (ok && data_len > 0) ok = mpg123_feed(s->mh, static_cast<const unsigned char*>(data), data_len) == MPG123_OK;
    }
    if (ok) {
        s->fimDados = last_block != 0;
        sondaFormato(s);
        // Data that is complete and holds not one frame is no MP3.
        if (s->falhaInterna || (s->fimDados && !s->formatoConhecido)) ok = false;
    }
    if (!ok) {
        almp3_destroy_mp3stream(s);
        return nullptr;
    }
    return s;
}

int almp3_play_mp3stream(ALMP3_MP3STREAM* s, int buflen, int vol, int pan) {
    if (!s) return -1;
    s->vol = std::clamp(vol, 0, 255);
    s->pan = std::clamp(pan, 0, 255);
    if (s->tocando) {
        if (s->saida) s->out->ajusta(s->saida, s->vol, s->pan, frequencia(s));
        return 0;
    }
    // 4 bytes per stereo 16-bit frame; a short or empty count still gets a
    // usable buffer.
    s->quadrosSaida = std::clamp(buflen / 4, 1024, 8192);
    s->out = g_saida ? g_saida : &SAIDA_ALLEGRO;
    s->nulo = !g_saida && semPlacaDeSom();
    if (s->nulo) {
        s->relogioUltimo = g_relogio();
        s->msNulo = 0;
        s->framesNuloBase = s->framesOut;
        s->taxaNulo = taxaSaida(s);
    } else {
        sondaFormato(s);
        // Without a format yet the output opens on the first poll that knows it.
        if (s->formatoConhecido && !abreSaida(s)) return -1;
    }
    s->tocando = true;
    return 0;
}

void almp3_stop_mp3stream(ALMP3_MP3STREAM* s) {
    if (!s) return;
    if (s->saida) s->out->fecha(s->saida);
    s->saida = nullptr;
    s->tocando = false;
}

void almp3_adjust_mp3stream(ALMP3_MP3STREAM* s, int vol, int pan, int speed) {
    if (!s) return;
    s->vol = std::clamp(vol, 0, 255);
    s->pan = std::clamp(pan, 0, 255);
    s->speed = std::clamp(speed, 1, 100000);
    if (s->saida) s->out->ajusta(s->saida, s->vol, s->pan, frequencia(s));
}

void* almp3_get_mp3stream_buffer(ALMP3_MP3STREAM* s) {
    if (!s || s->concedido || s->fimDados) return nullptr;
    long guardados = 0;
    double guardadosD = 0;
    if (mpg123_getstate(s->mh, MPG123_BUFFERFILL, &guardados, &guardadosD) != MPG123_OK) guardados = 0;
    if (!s->querDados && guardados >= ALMP3_BLOCO) return nullptr;
    s->concedido = true;
    return s->alimento;
}

void almp3_free_mp3stream_buffer(ALMP3_MP3STREAM* s, int bytes_used) {
    if (!s || !s->concedido) return;
    s->concedido = false;
    int n = bytes_used;
    if (n < 0 || n > ALMP3_BLOCO) n = ALMP3_BLOCO;
    if (bytes_used >= 0 && bytes_used < ALMP3_BLOCO) s->fimDados = true;
    if (n > 0) {
        if (mpg123_feed(s->mh, s->alimento, n) != MPG123_OK) registraErro(s);
        s->querDados = false;
    }
}

int almp3_poll_mp3stream(ALMP3_MP3STREAM* s) {
    if (!s || !s->tocando) return ALMP3_POLL_NAOTOCANDO;
    if (s->nulo) {
        avancaNulo(s);
    } else {
        if (!s->saida) {
            sondaFormato(s);
            if (s->formatoConhecido || s->fimDados) {
                if (!abreSaida(s)) return ALMP3_POLL_ERROINTERNO;
            }
        }
        if (s->saida) preencheSaida(s);
    }
    if (s->falhaInterna) return ALMP3_POLL_ERROINTERNO;
    // All the data is in and not one frame came out of it.
    if (s->fimDados && !s->algumQuadro && s->pcmIni >= s->pcmFim && s->querDados && !s->corrupcaoRelatada)
        s->corrupcaoPendente = true;
    if (s->corrupcaoPendente) {
        s->corrupcaoPendente = false;
        s->corrupcaoRelatada = true;
        return ALMP3_POLL_FRAMECORROMPIDO;
    }
    return ALMP3_OK;
}

int almp3_get_pos_msecs_mp3stream(ALMP3_MP3STREAM* s) {
    if (!s) return 0;
    return static_cast<int>(s->framesOut * 1000 / taxaSaida(s));
}

void almp3_destroy_mp3stream(ALMP3_MP3STREAM* s) {
    if (!s) return;
    almp3_stop_mp3stream(s);
    if (s->mh) mpg123_delete(s->mh);
    delete s;
}

void almp3_get_stats_mp3stream(const ALMP3_MP3STREAM* s, ALMP3_ESTATISTICA* e) {
    if (!e) return;
    *e = ALMP3_ESTATISTICA{};
    if (!s) return;
    *e = s->estat;
    e->modoNulo = s->nulo;
    e->volume = s->vol;
    e->pan = s->pan;
    e->velocidade = s->speed;
    e->quadrosBuffer = s->quadrosSaida;
}
