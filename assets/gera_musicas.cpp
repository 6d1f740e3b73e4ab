// Composes the four musics of the game as 44.1 kHz stereo WAV files; the
// build encodes them to MP3 and packs them into "streams.dat".
//
//   gera_musicas NAME out.wav     NAME: AVALANCHE, WIND, DEATH or HEROI
//
// Everything is computed from fixed numbers (no clock, no system random), so
// the same bytes come out every time. Each piece lasts exactly the length the
// game's restart timing expects.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const int TAXA = 44100;
const double PI = 3.14159265358979323846;

struct Faixa {
    std::vector<float> e, d;  // left, right
    explicit Faixa(double ms) {
        const size_t n = static_cast<size_t>(std::llround(ms * TAXA / 1000.0));
        e.assign(n, 0.0f);
        d.assign(n, 0.0f);
    }
    size_t tamanho() const { return e.size(); }
};

// Small deterministic generator for noise.
struct Ruido {
    uint32_t x = 0x9e3779b9u;
    double proximo() {  // -1..1
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        return (x / 4294967295.0) * 2.0 - 1.0;
    }
};

double freqMidi(double nota) { return 440.0 * std::pow(2.0, (nota - 69.0) / 12.0); }

// Attack/decay/sustain/release envelope; t and dur in seconds.
double envelope(double t, double dur, double ataque, double queda, double sustento, double soltura) {
    if (t < 0) return 0;
    double v;
    if (t < ataque) v = t / ataque;
    else if (t < ataque + queda) v = 1.0 - (1.0 - sustento) * (t - ataque) / queda;
    else v = sustento;
    if (t > dur) {
        const double r = (t - dur) / soltura;
        if (r >= 1) return 0;
        v *= 1.0 - r;
    }
    return v;
}

// PAD soft chord pad, BAIXO plucked bass, SINO bell, METAL brass, FLAUTA
// flute, PULSO short synth pulse, CORDA bowed strings (darkened saws),
// ARPEJO bright pluck whose filter closes at once.
enum Timbre { PAD, BAIXO, SINO, METAL, FLAUTA, PULSO, CORDA, ARPEJO };

// One period of a waveform, read with linear interpolation.
struct Tabela {
    static const int N = 4096;
    std::vector<float> v;
    template <class F>
    explicit Tabela(F onda) : v(N + 1) {
        for (int i = 0; i <= N; ++i) v[i] = static_cast<float>(onda(2 * PI * i / N));
    }
    inline double le(double fase) const {  // fase in periods
        const double x = (fase - std::floor(fase)) * N;
        const int i = static_cast<int>(x);
        return v[i] + (v[i + 1] - v[i]) * (x - i);
    }
};

double ondaSenoide(double x) { return std::sin(x); }
double ondaSuaveF(double x) {
    double v = 0;
    for (int h = 1; h <= 5; ++h) v += std::sin(h * x) / (h * h * 1.0);
    return v;
}
double ondaSerraF(double x) {
    double v = 0;
    for (int h = 1; h <= 12; ++h) v += std::sin(h * x) / h;
    return v;
}

// A sine, a soft saw (five harmonics falling with the square), a bright saw.
const Tabela ONDA_SENO(ondaSenoide);
const Tabela ONDA_SUAVE(ondaSuaveF);
const Tabela ONDA_SERRA(ondaSerraF);

// sin(2 pi p), p in periods.
inline double sen(double p) { return ONDA_SENO.le(p); }

// Adds one note at time `ini` (s), lasting `dur` (s), pan -1..1.
void nota(Faixa& f, Timbre timbre, double ini, double dur, double midi, double amp, double pan) {
    const double fr = freqMidi(midi);
    double ataque = 0.01, queda = 0.2, sustento = 0.7, soltura = 0.3;
    switch (timbre) {
        case PAD: ataque = 0.6; queda = 0.5; sustento = 0.8; soltura = 1.2; break;
        case BAIXO: ataque = 0.005; queda = 0.15; sustento = 0.5; soltura = 0.08; break;
        case SINO: ataque = 0.003; queda = 1.5; sustento = 0.0; soltura = 0.5; break;
        case METAL: ataque = 0.05; queda = 0.25; sustento = 0.75; soltura = 0.15; break;
        case FLAUTA: ataque = 0.12; queda = 0.3; sustento = 0.8; soltura = 0.4; break;
        case PULSO: ataque = 0.004; queda = 0.12; sustento = 0.0; soltura = 0.05; break;
        case CORDA: ataque = 0.35; queda = 0.4; sustento = 0.85; soltura = 0.9; break;
        case ARPEJO: ataque = 0.003; queda = 0.25; sustento = 0.15; soltura = 0.08; break;
    }
    const size_t i0 = static_cast<size_t>(std::max(0.0, ini) * TAXA);
    const size_t i1 = std::min(f.tamanho(), static_cast<size_t>((ini + dur + soltura) * TAXA) + 1);
    const double ge = amp * std::sqrt(0.5 * (1.0 - pan)), gd = amp * std::sqrt(0.5 * (1.0 + pan));
    double filtro = 0, filtro2 = 0;  // low pass states for the brighter timbres
    for (size_t i = i0; i < i1; ++i) {
        const double t = static_cast<double>(i) / TAXA - ini;
        const double env = envelope(t, dur, ataque, queda, sustento, soltura);
        if (env <= 0 && t > dur) break;
        double v = 0;
        const double p = fr * t;  // periods
        switch (timbre) {
            case PAD:
                // Three slightly detuned soft saws.
                for (int k = 0; k < 3; ++k) v += ONDA_SUAVE.le(p * (1.0 + (k - 1) * 0.004) + k * 0.17);
                v *= 0.33;
                break;
            case BAIXO: v = sen(p) + 0.35 * sen(2 * p) + 0.15 * sen(3 * p); break;
            case SINO: {
                const double q = std::exp(-t * 3);
                v = sen(p) + 0.4 * sen(2.76 * p) * q + 0.2 * sen(5.4 * p) * q * q;
                break;
            }
            case METAL: {
                // Brass-like: a saw whose brightness follows the envelope.
                const double corte = 0.05 + 0.35 * env;
                filtro += corte * (ONDA_SERRA.le(p) - filtro);
                v = filtro * 1.4;
                break;
            }
            case FLAUTA: {
                const double q = p * (1.0 + 0.004 * sen(5.2 * t) * std::min(1.0, t));
                v = sen(q) + 0.15 * sen(2 * q) + 0.05 * sen(3 * q);
                break;
            }
            case PULSO: v = sen(p) + 0.5 * sen(2 * p + 0.05) + 0.25 * sen(3 * p); break;
            case CORDA: {
                // Two saws a few cents apart with a slow vibrato, darkened.
                const double vib = 1.0 + 0.003 * sen(5.5 * t) * std::min(1.0, t * 2);
                const double x = 0.5 * (ONDA_SERRA.le(p * vib) + ONDA_SERRA.le(p * vib * 1.003 + 0.3));
                filtro += 0.14 * (x - filtro);
                filtro2 += 0.14 * (filtro - filtro2);
                v = filtro2 * 1.6;
                break;
            }
            case ARPEJO: {
                const double corte = 0.04 + 0.5 * std::exp(-t * 14);
                filtro += corte * (ONDA_SERRA.le(p) - filtro);
                filtro2 += corte * (filtro - filtro2);
                v = filtro2 * 1.3;
                break;
            }
        }
        v *= env;
        f.e[i] += static_cast<float>(v * ge);
        f.d[i] += static_cast<float>(v * gd);
    }
}

// A drum: a falling sine (timpani/kick) plus a noise burst (snare).
void tambor(Faixa& f, double ini, double freqIni, double freqFim, double amp, double ruido, double decai, Ruido& r) {
    const size_t i0 = static_cast<size_t>(ini * TAXA);
    // Until the tone has fallen by 60 dB.
    const size_t i1 = std::min(f.tamanho(), i0 + static_cast<size_t>(TAXA * 6.9 / std::min(decai, 18.0)));
    double fase = 0, passaAlta = 0, anterior = 0;
    double queda = 1, quedaRuido = 1, quedaTom = 1;
    const double kQueda = std::exp(-decai / TAXA), kRuido = std::exp(-18.0 / TAXA), kTom = std::exp(-25.0 / TAXA);
    for (size_t i = i0; i < i1; ++i) {
        const double fr = freqFim + (freqIni - freqFim) * quedaTom;
        fase += fr / TAXA;
        const double n = r.proximo();
        passaAlta = 0.7 * (passaAlta + n - anterior);
        anterior = n;
        const double v = (sen(fase) * queda + ruido * passaAlta * quedaRuido) * amp;
        queda *= kQueda;
        quedaRuido *= kRuido;
        quedaTom *= kTom;
        f.e[i] += static_cast<float>(v);
        f.d[i] += static_cast<float>(v);
    }
}

// A small room: four combs and two all-passes per side, mixed in.
void reverbera(Faixa& f, double mistura, double realimenta) {
    const int combs[2][4] = {{1557, 1617, 1491, 1422}, {1580, 1640, 1514, 1445}};
    const int passes[2][2] = {{556, 441}, {579, 464}};
    for (int lado = 0; lado < 2; ++lado) {
        std::vector<float>& x = lado == 0 ? f.e : f.d;
        std::vector<std::vector<float>> cb(4), ap(2);
        std::vector<size_t> ci(4, 0), ai(2, 0);
        std::vector<float> amort(4, 0.0f);
        for (int k = 0; k < 4; ++k) cb[k].assign(combs[lado][k], 0.0f);
        for (int k = 0; k < 2; ++k) ap[k].assign(passes[lado][k], 0.0f);
        for (size_t i = 0; i < x.size(); ++i) {
            const float in = x[i] * 0.25f;
            float soma = 0;
            for (int k = 0; k < 4; ++k) {
                const float s = cb[k][ci[k]];
                amort[k] = s * 0.7f + amort[k] * 0.3f;
                cb[k][ci[k]] = in + amort[k] * static_cast<float>(realimenta);
                if (++ci[k] == cb[k].size()) ci[k] = 0;
                soma += s;
            }
            for (int k = 0; k < 2; ++k) {
                const float b = ap[k][ai[k]];
                const float o = -soma + b;
                ap[k][ai[k]] = soma + b * 0.5f;
                if (++ai[k] == ap[k].size()) ai[k] = 0;
                soma = o;
            }
            x[i] = x[i] * static_cast<float>(1.0 - mistura * 0.5) + soma * static_cast<float>(mistura);
        }
    }
}

// Fades at both ends, then scales the peak to `pico` of full scale.
void acabamento(Faixa& f, double entra, double sai, double pico) {
    const size_t n = f.tamanho();
    const size_t ne = static_cast<size_t>(entra * TAXA), ns = static_cast<size_t>(sai * TAXA);
    for (size_t i = 0; i < n; ++i) {
        double g = 1;
        if (i < ne) g *= static_cast<double>(i) / ne;
        if (n - i < ns) g *= static_cast<double>(n - i) / ns;
        f.e[i] *= static_cast<float>(g);
        f.d[i] *= static_cast<float>(g);
    }
    float maior = 1e-9f;
    for (size_t i = 0; i < n; ++i) maior = std::max({maior, std::fabs(f.e[i]), std::fabs(f.d[i])});
    const float k = static_cast<float>(pico) / maior;
    for (size_t i = 0; i < n; ++i) {
        f.e[i] *= k;
        f.d[i] *= k;
    }
}

// Chords as MIDI roots with minor/major thirds.
struct Acorde {
    int raiz;
    bool menor;
};

// A whole number 0..n-1 from the noise generator.
int escolhe(Ruido& r, int n) { return static_cast<int>((r.proximo() * 0.5 + 0.5) * n * 0.999999); }

// Cymbals and hats: twice high-passed noise that rings down.
void prato(Faixa& f, double ini, double amp, double decai, double pan, Ruido& r) {
    const size_t i0 = static_cast<size_t>(ini * TAXA);
    const size_t i1 = std::min(f.tamanho(), i0 + static_cast<size_t>(TAXA * 6.9 / decai));
    const double ge = amp * std::sqrt(0.5 * (1.0 - pan)), gd = amp * std::sqrt(0.5 * (1.0 + pan));
    double lp1 = 0, lp2 = 0, env = 1;
    const double k = std::exp(-decai / TAXA);
    for (size_t i = i0; i < i1; ++i) {
        const double x = r.proximo();
        lp1 += 0.45 * (x - lp1);
        const double h1 = x - lp1;
        lp2 += 0.45 * (h1 - lp2);
        const double v = (h1 - lp2) * env * std::min(1.0, (i - i0) / 40.0);
        env *= k;
        f.e[i] += static_cast<float>(v * ge);
        f.d[i] += static_cast<float>(v * gd);
    }
}

// Snow on the move: noise in a band sliding from f0 to f1 Hz over `dur`,
// swelling towards its end (a riser) or dying from its start (a roar).
void massa(Faixa& f, double ini, double dur, double f0, double f1, double amp, bool sobe, Ruido& r) {
    const size_t i0 = static_cast<size_t>(ini * TAXA);
    const size_t i1 = std::min(f.tamanho(), i0 + static_cast<size_t>(dur * TAXA));
    double lp[2] = {0, 0}, bp[2] = {0, 0};
    for (size_t i = i0; i < i1; ++i) {
        const double u = static_cast<double>(i - i0) / (i1 - i0);
        const double centro = f0 * std::pow(f1 / f0, u);
        const double fc = 2 * std::sin(PI * centro / TAXA);
        const double env = (sobe ? u * u : (1 - u) * (1 - u)) * std::min(1.0, (i - i0) / 2000.0) *
                           std::min(1.0, (i1 - i) / 2000.0);
        for (int lado = 0; lado < 2; ++lado) {
            const double x = r.proximo();
            lp[lado] += fc * bp[lado];
            bp[lado] += fc * (x - lp[lado] - 0.7 * bp[lado]);
            (lado ? f.d : f.e)[i] += static_cast<float>(bp[lado] * env * amp);
        }
    }
}

void bumbo(Faixa& f, double t, double amp, Ruido& r) { tambor(f, t, 130, 48, amp, 0.04, 11, r); }
void caixa(Faixa& f, double t, double amp, Ruido& r) { tambor(f, t, 220, 175, amp * 0.45, 1.5, 24, r); }
void surdo(Faixa& f, double t, double freq, double amp, Ruido& r) { tambor(f, t, freq * 1.5, freq, amp, 0.1, 8, r); }

// Natural minor; over a major chord on the fifth its seventh is raised.
const int MENOR[7] = {0, 2, 3, 5, 7, 8, 10};

int grauParaMidi(int grau, int tonica, const Acorde& a) {
    const int oitava = grau >= 0 ? grau / 7 : -((-grau + 6) / 7);
    const int g = grau - oitava * 7;
    int st = MENOR[g];
    if (g == 6 && !a.menor && (a.raiz - tonica + 120) % 12 == 7) st = 11;
    return tonica + st + 12 * oitava;
}

// The degree of the scale nearest `grau` that is a tone of the chord.
int grauDoAcorde(int grau, int tonica, const Acorde& a) {
    for (int d = 0; d < 7; ++d)
        for (int sinal : {1, -1}) {
            const int g = grau + sinal * d;
            const int nota = (grauParaMidi(g, tonica, a) - a.raiz + 120) % 12;
            if (nota == 0 || nota == 7 || nota == (a.menor ? 3 : 4)) return g;
        }
    return grau;
}

// One bar of melody in eighths: a rhythm cell (the same `ritmo` gives the
// same cell, so bars of a phrase can share their rhythm; a closing bar ends
// on a long note), pitches walking the scale and landing on chord tones on
// the strong beats. `grau` carries the walk from bar to bar.
void compassoMelodia(Faixa& f, Timbre timbre, double t0, double oitavo, const Acorde& a, int tonica, int& grau,
                     Ruido& r, uint32_t ritmo, bool fecha, double amp, double pan) {
    static const int celulas[6][9] = {// starts (in eighths) then -1
                                      {0, 2, 3, 4, 6, -1}, {0, 1, 2, 3, 4, 6, 7, -1}, {0, 3, 4, 6, -1},
                                      {0, 2, 4, 5, 6, 7, -1}, {0, 1, 2, 4, -1},       {0, 3, 6, -1}};
    static const int fechos[2][9] = {{0, 2, 4, -1}, {0, 3, -1}};
    Ruido rr;
    rr.x = ritmo * 2654435761u + 12345u;
    const int* c = fecha ? fechos[escolhe(rr, 2)] : celulas[escolhe(rr, 6)];
    int n = 0;
    while (c[n] >= 0) ++n;
    for (int k = 0; k < n; ++k) {
        const int fim = k + 1 < n ? c[k + 1] : 8;
        static const int passos[9] = {-2, -1, -1, 1, 1, 2, 0, 3, -3};
        grau += passos[escolhe(r, 9)];
        grau = std::max(-3, std::min(9, grau));
        if (c[k] % 4 == 0) grau = grauDoAcorde(grau, tonica, a);
        const double dur = (fim - c[k]) * oitavo * 0.85;
        nota(f, timbre, t0 + c[k] * oitavo, dur, grauParaMidi(grau, tonica, a), amp * (c[k] % 2 ? 0.8 : 1.0), pan);
    }
}

// --- The pieces ---

// The run: D minor at 152 bpm. Eight-bar sections of different kinds follow
// one another, climbing through three keys and back, so the five and a half
// minutes keep moving: the bass drives in eighths or gallops in sixteenths,
// drums change their pattern, melodies are walked afresh in each section
// (the main theme keeps its own seed so it comes back recognisably).
void avalanche(Faixa& f) {
    Ruido r;
    const double batida = 60.0 / 152.0, compasso = 4 * batida, oitavo = batida / 2, dezesseis = batida / 4;
    const double total = f.tamanho() / static_cast<double>(TAXA);
    enum Tipo { INTRO, CRESCE, TEMA_A, TEMA_B, PONTE, TEMA_C, AUGE, CODA };
    struct Secao {
        Tipo tipo;
        int tom;  // semitones above D
    };
    const Secao roteiro[] = {{INTRO, 0},  {CRESCE, 0}, {TEMA_A, 0}, {TEMA_B, 0}, {TEMA_A, 0}, {PONTE, 0},
                             {CRESCE, 0}, {TEMA_C, 0}, {TEMA_A, 2}, {TEMA_B, 2}, {PONTE, 2}, {TEMA_C, 2},
                             {AUGE, 2},   {TEMA_A, 5}, {TEMA_B, 5}, {PONTE, 5}, {INTRO, 5}, {CRESCE, 5},
                             {TEMA_C, 5}, {AUGE, 5},   {TEMA_B, 0}, {TEMA_A, 0}, {PONTE, 0}, {TEMA_C, 0},
                             {AUGE, 0},   {TEMA_A, 0}, {CODA, 0}};
    // Progressions, one chord per bar, roots as semitones above D.
    const Acorde progA[8] = {{0, true}, {0, true}, {-4, false}, {-4, false}, {3, false}, {3, false}, {-2, false}, {7, false}};
    const Acorde progB[8] = {{5, true}, {0, true}, {-4, false}, {7, false}, {5, true}, {0, true}, {-2, false}, {7, false}};
    const Acorde progC[8] = {{0, true}, {-2, false}, {-4, false}, {-5, false}, {0, true}, {-2, false}, {-4, false}, {7, false}};
    const Acorde progP[8] = {{-4, false}, {-4, false}, {5, true}, {5, true}, {-4, false}, {-2, false}, {7, false}, {7, false}};
    const Acorde progI[8] = {{0, true}, {0, true}, {0, true}, {0, true}, {-4, false}, {-4, false}, {7, false}, {7, false}};
    int vezesA = 0;
    int bar = 0;
    for (size_t s = 0; s < sizeof roteiro / sizeof roteiro[0]; ++s) {
        const Secao sec = roteiro[s];
        const Acorde* prog = sec.tipo == TEMA_A || sec.tipo == AUGE ? progA
                             : sec.tipo == TEMA_B                  ? progB
                             : sec.tipo == TEMA_C                  ? progC
                             : sec.tipo == PONTE                   ? progP
                                                                   : progI;
        const int tonica = 62 + sec.tom;  // D4 for the melodies
        // The main theme walks from the same seed each time (with a new
        // second half from the third time on); other sections get new seeds.
        Ruido mel;
        mel.x = sec.tipo == TEMA_A ? 0x51a7e5u : 0x1234567u + static_cast<uint32_t>(s) * 7919u;
        Ruido mel2;
        mel2.x = 0x7777u + static_cast<uint32_t>(s) * 104729u;
        if (sec.tipo == TEMA_A) ++vezesA;
        int grau = 4, grau2 = 2, grauGuardado = 4;
        Ruido melGuardada = mel;
        // Bars 0, 2, 4, 6 share one rhythm, 1, 3, 5 another; bar 7 closes.
        const uint32_t ritmos = static_cast<uint32_t>(sec.tipo == TEMA_A ? 1 : s + 17) * 8;
        for (int c = 0; c < 8; ++c, ++bar) {
            const double t0 = bar * compasso;
            if (t0 >= total) break;
            // The second half of a phrase answers the first: it starts from
            // the same notes, then goes its own way over the new chords.
            if (c == 0) melGuardada = mel, grauGuardado = grau;
            if (c == 4) mel = melGuardada, grau = grauGuardado;
            const uint32_t ritmo = ritmos + static_cast<uint32_t>(c == 7 ? 2 : c % 2);
            Acorde a = prog[c];
            a.raiz += 50 + sec.tom;  // D3
            const int terca = a.menor ? 3 : 4;
            const bool ultimo = c == 7;
            // Pads (strings) hold the chord, except in the sparse intro bars.
            if (sec.tipo != CODA || c < 4) {
                const double amp = sec.tipo == PONTE ? 0.075 : 0.055;
                nota(f, CORDA, t0, compasso * 0.98, a.raiz, amp, -0.5);
                nota(f, CORDA, t0, compasso * 0.98, a.raiz + terca, amp, 0.5);
                nota(f, CORDA, t0, compasso * 0.98, a.raiz + 7, amp * 0.9, 0.0);
                if (sec.tipo == AUGE || sec.tipo == PONTE)
                    nota(f, CORDA, t0, compasso * 0.98, a.raiz + 12 + terca, amp * 0.7, 0.2);
            }
            // Bass.
            const int baixo = a.raiz - 12;
            switch (sec.tipo) {
                case INTRO:
                case CODA:
                    for (int k = 0; k < 4; ++k) nota(f, BAIXO, t0 + k * batida, oitavo, baixo, 0.3, 0);
                    break;
                case PONTE:
                    nota(f, BAIXO, t0, compasso * 0.5, baixo, 0.34, 0);
                    nota(f, BAIXO, t0 + 2.5 * batida, batida, baixo + (c % 2 ? 7 : 12), 0.26, 0);
                    break;
                case TEMA_B:
                case AUGE:
                    // Gallop: one eighth and two sixteenths.
                    for (int k = 0; k < 4; ++k) {
                        const int n = baixo + (k == 3 && c % 2 ? 7 : 0);
                        nota(f, BAIXO, t0 + k * batida, oitavo * 0.8, n, 0.32, 0);
                        nota(f, BAIXO, t0 + k * batida + oitavo, dezesseis * 0.8, n, 0.22, 0);
                        nota(f, BAIXO, t0 + k * batida + 3 * dezesseis, dezesseis * 0.8, n + 12, 0.2, 0);
                    }
                    break;
                default:
                    for (int k = 0; k < 8; ++k) {
                        const int n = baixo + (k == 3 || k == 7 ? 12 : 0) + (ultimo && k >= 6 ? -1 - (k - 6) : 0);
                        nota(f, BAIXO, t0 + k * oitavo, oitavo * 0.7, n, k % 2 ? 0.22 : 0.32, 0);
                    }
            }
            // Drums.
            if (c == 0 && sec.tipo != INTRO && sec.tipo != CODA) prato(f, t0, 0.16, 2.2, 0.3, r);
            // A swell of snow into the next section; the bridge opens on a roar.
            if (ultimo && (sec.tipo == CRESCE || sec.tipo == PONTE || sec.tipo == TEMA_C))
                massa(f, t0, compasso, 300, 5000, 0.16, true, r);
            if (c == 0 && (sec.tipo == PONTE || sec.tipo == AUGE)) massa(f, t0, 2 * compasso, 900, 120, 0.22, false, r);
            switch (sec.tipo) {
                case INTRO:
                    surdo(f, t0, 55, 0.4, r);
                    if (c % 2) surdo(f, t0 + 2.5 * batida, 73, 0.3, r);
                    if (c >= 4)
                        for (int k = 0; k < 8; ++k) prato(f, t0 + k * oitavo, 0.03 + 0.005 * c, 30, -0.4, r);
                    break;
                case CRESCE:
                    for (int k = 0; k < 4; ++k) bumbo(f, t0 + k * batida, 0.4, r);
                    for (int k = 0; k < 16; ++k) prato(f, t0 + k * dezesseis, 0.02 + 0.008 * c, 40, -0.3, r);
                    if (c >= 6)  // a snare roll into the next section, getting denser
                        for (int k = 0; k < (c == 6 ? 8 : 16); ++k)
                            caixa(f, t0 + k * compasso / (c == 6 ? 8 : 16), 0.15 + 0.02 * k, r);
                    break;
                case PONTE:
                    surdo(f, t0, 55, 0.45, r);
                    surdo(f, t0 + 1.5 * batida, 82, 0.25, r);
                    surdo(f, t0 + 3 * batida, 65, 0.3, r);
                    caixa(f, t0 + 2 * batida, 0.22, r);
                    break;
                case TEMA_C:  // half time: snare on three, toms answer
                    bumbo(f, t0, 0.45, r);
                    bumbo(f, t0 + 1.5 * batida, 0.3, r);
                    caixa(f, t0 + 2 * batida, 0.4, r);
                    surdo(f, t0 + 3.5 * batida, c % 2 ? 98 : 82, 0.22, r);
                    for (int k = 0; k < 8; ++k) prato(f, t0 + k * oitavo, k % 2 ? 0.03 : 0.05, 25, 0.35, r);
                    break;
                default: {
                    const bool auge = sec.tipo == AUGE;
                    bumbo(f, t0, 0.5, r);
                    bumbo(f, t0 + 1.5 * batida, 0.35, r);
                    bumbo(f, t0 + 2 * batida, 0.45, r);
                    if (auge || sec.tipo == TEMA_B) bumbo(f, t0 + 3.5 * batida, 0.3, r);
                    caixa(f, t0 + batida, 0.32, r);
                    caixa(f, t0 + 3 * batida, 0.32, r);
                    if (ultimo) {
                        for (int k = 0; k < 4; ++k) caixa(f, t0 + 3 * batida + k * dezesseis, 0.2 + 0.05 * k, r);
                    }
                    const int passos = auge || sec.tipo == TEMA_B ? 16 : 8;
                    for (int k = 0; k < passos; ++k)
                        prato(f, t0 + k * compasso / passos, k % (passos / 4) == 0 ? 0.05 : 0.03, 35, -0.35, r);
                    if (auge && c % 2 == 0) prato(f, t0, 0.12, 2.5, -0.3, r);
                }
            }
            // Melodies.
            switch (sec.tipo) {
                case TEMA_A: {
                    Ruido& m = (vezesA >= 3 && c >= 4) ? mel2 : mel;
                    compassoMelodia(f, METAL, t0, oitavo, a, tonica, grau, m, ritmo, c == 7, 0.2, 0.15);
                    break;
                }
                case TEMA_B:
                    compassoMelodia(f, FLAUTA, t0, oitavo, a, tonica + 12, grau, mel, ritmo, c == 7, 0.15, -0.2);
                    break;
                case AUGE:
                    compassoMelodia(f, METAL, t0, oitavo, a, tonica, grau, mel, ritmo, c == 7, 0.18, 0.2);
                    compassoMelodia(f, PULSO, t0, oitavo, a, tonica + 12, grau2, mel2, ritmo + 5, c == 7, 0.05, -0.5);
                    break;
                case PONTE:
                    if (c % 2 == 0) nota(f, FLAUTA, t0, compasso * 1.8, grauParaMidi(grauDoAcorde(4, tonica, a), tonica, a) + 12, 0.07, 0.3);
                    break;
                case CRESCE:  // a line climbing in semitones
                    nota(f, METAL, t0, compasso * 0.95, tonica - 5 + c, 0.05 + 0.008 * c, 0.1);
                    break;
                default:
                    break;
            }
            // An arpeggiator in sixteenths: the filter sweep rises over the section.
            if (sec.tipo == TEMA_C || sec.tipo == AUGE || (sec.tipo == CRESCE && c >= 2) || (sec.tipo == INTRO && c >= 4)) {
                const int arp[8] = {0, 12, terca, 7, 12, terca + 12, 7, 19};
                for (int k = 0; k < 16; ++k) {
                    const double amp = 0.028 + 0.004 * c;
                    nota(f, ARPEJO, t0 + k * dezesseis, dezesseis * 0.8, a.raiz + 12 + arp[(k + c) % 8], amp, (k % 2) ? 0.55 : -0.55);
                }
            }
        }
    }
    reverbera(f, 0.22, 0.78);
    acabamento(f, 0.05, 3.0, 0.86);
}

// Wind: noise through swept bands, a rumble and a thin whistle in the
// strong gusts; every slow movement turns a whole number of times over the
// piece and the filters run over its end before its start, so the loop
// joins exactly. Both ends lie in a lull of the wind: the player restarts
// it after a short gap, which then falls where the wind drops anyway.
void wind(Faixa& f) {
    const size_t n = f.tamanho();
    const double total = n / static_cast<double>(TAXA);
    const size_t aquece = static_cast<size_t>(2 * TAXA);
    for (int lado = 0; lado < 2; ++lado) {
        Ruido r;
        r.x = lado == 0 ? 0x2545f491u : 0x9e3779b1u;
        std::vector<float> x(n);
        for (auto& v : x) v = static_cast<float>(r.proximo());
        std::vector<float>& saida = lado == 0 ? f.e : f.d;
        double lp[4] = {0, 0, 0, 0}, bp[4] = {0, 0, 0, 0};
        double escuro = 0, escuro2 = 0, fim1 = 0, fim2 = 0;
        for (size_t passo = 0; passo < n + aquece; ++passo) {
            const size_t i = (passo + n - aquece) % n;
            const double u = static_cast<double>(i) / n;
            const double fase = lado * 0.9;
            // Gusts: slow swells of whole cycles, held down near the ends and
            // mirror-like about the join, so the wind leaving the end and the
            // wind entering the start blow alike.
            double rajada = 0.55 - 0.2 * std::cos(2 * PI * 3 * u) + 0.14 * std::cos(2 * PI * 7 * u) -
                            0.07 * std::cos(2 * PI * 19 * u) + (lado ? 0.08 : -0.08) * std::cos(2 * PI * 5 * u);
            const double borda = std::min(u, 1 - u) * total;  // seconds from the nearer end
            rajada *= 0.3 + 0.7 * (1 - std::exp(-borda * borda / 4.0));
            const double v0 = x[i];
            double soma = 0;
            const double centros[4] = {330, 760, 1000 + 350 * std::sin(2 * PI * 5 * u + fase),
                                       1450 + 300 * std::sin(2 * PI * 4 * u + 2 + fase)};
            const double amortece[4] = {0.5, 0.6, 0.035, 0.03};
            const double ganhos[4] = {1.0, 0.5, 0.05 * rajada * rajada, 0.035 * rajada * rajada};
            for (int b = 0; b < 4; ++b) {
                const double c = centros[b] * (b < 2 ? 0.7 + 0.6 * rajada : 1.0);
                const double fc = 2 * std::sin(PI * c / TAXA);
                lp[b] += fc * bp[b];
                const double hp = v0 - lp[b] - amortece[b] * bp[b];
                bp[b] += fc * hp;
                soma += bp[b] * ganhos[b];
            }
            escuro += 0.01 * (v0 - escuro);
            escuro2 += 0.01 * (escuro - escuro2);
            double v = (soma * 0.5 + escuro2 * 6.0) * rajada;
            fim1 += 0.3 * (v - fim1);  // soften the top
            fim2 += 0.3 * (fim1 - fim2);
            if (passo >= aquece) saida[i] = static_cast<float>(fim2);
        }
    }
    acabamento(f, 0.3, 0.3, 0.7);
}

// Death: a slow lament in D minor: a low toll, dark strings falling
// chord by chord (i, VII, VI, V) and a lone flute sighing downwards.
void death(Faixa& f) {
    Ruido r;
    const double b = 60.0 / 56.0;
    const Acorde prog[5] = {{50, true}, {48, false}, {46, false}, {45, false}, {50, true}};
    const double inicios[5] = {0, 3, 6, 9, 12};
    for (int c = 0; c < 5; ++c) {
        const Acorde a = prog[c];
        const double t0 = inicios[c] * b, dur = (c == 4 ? 3.2 : 3.0) * b;
        nota(f, CORDA, t0, dur, a.raiz - 12, 0.13, 0);
        nota(f, CORDA, t0, dur, a.raiz, 0.08, -0.5);
        nota(f, CORDA, t0, dur, a.raiz + (a.menor ? 3 : 4), 0.07, 0.5);
        nota(f, CORDA, t0, dur, a.raiz + 7, 0.06, 0.1);
        nota(f, PAD, t0, dur, a.raiz - 24, 0.1, 0);
        nota(f, SINO, t0, 2.0, a.raiz - 12, 0.1, -0.2);
        surdo(f, t0, 41, 0.35 - 0.04 * c, r);
    }
    // The melody: falling phrases, the last ending low on the tonic.
    const double mel[][3] = {{69, 0.5, 1.0}, {70, 1.5, 0.5}, {69, 2, 1.0},  {67, 3, 1.5},  {65, 4.5, 1.5},
                             {64, 6, 1.0},   {65, 7, 0.5},   {64, 7.5, 0.5}, {62, 8, 1.0},  {61, 9, 2.5},
                             {62, 12, 1.0},  {64, 13, 0.5},  {62, 13.5, 0.5}, {61, 14, 0.5}, {62, 14.5, 1.5}};
    for (const auto& m : mel) nota(f, FLAUTA, m[1] * b + 0.05, m[2] * b * 0.95, m[0], 0.32, 0.15);
    reverbera(f, 0.42, 0.85);
    acabamento(f, 0.02, 2.5, 0.8);
}

// The ending: a heroic march in C major at 120 bpm, the theme three times
// (brass, then doubled, then a whole tone higher with the strings soaring
// and its middle bars left out, so that the final chord rings out at about
// 44 s, before the ending screen can be left), crashes on every phrase.
void heroi(Faixa& f) {
    Ruido r;
    const double b = 60.0 / 120.0, compasso = 4 * b;
    const Acorde prog[8] = {{48, false}, {53, false}, {55, false}, {48, false},
                            {57, true},  {53, false}, {55, false}, {48, false}};
    // Theme: (midi, start beat, beats) over 8 bars.
    const double tema[][3] = {{67, 0, 1},   {72, 1, 1.5},  {74, 2.5, 0.5}, {76, 3, 1},   {77, 4, 1},
                              {76, 5, 1},   {74, 6, 1},    {72, 7, 1},     {74, 8, 1.5}, {71, 9.5, 0.5},
                              {67, 10, 2},  {72, 12, 1},   {76, 13, 1},    {79, 14, 2},  {81, 16, 1.5},
                              {79, 17.5, 0.5}, {77, 18, 1}, {76, 19, 1},   {77, 20, 1},  {74, 21, 1},
                              {71, 22, 2},  {72, 24, 1.5}, {74, 25.5, 0.5}, {76, 26, 1}, {79, 27, 1},
                              {72, 28, 4}};
    const double total = f.tamanho() / static_cast<double>(TAXA);
    const int repeticoes = 3;
    double base = 0;
    for (int rep = 0; rep < repeticoes; ++rep) {
        const int tom = rep == 2 ? 2 : 0;  // the last time a whole tone up
        const bool curta = rep == 2;       // bars 0-3 and 6-7 only
        // Where a beat of the theme falls in this time through, or -1.
        auto lugar = [&](double batida) { return !curta ? batida : batida < 16 ? batida : batida < 24 ? -1 : batida - 8; };
        for (int c = 0; c < 8; ++c) {
            if (lugar(c * 4) < 0) continue;
            const Acorde a = {prog[c].raiz + tom, prog[c].menor};
            const double t0 = base + lugar(c * 4) * b;
            const int terca = a.menor ? 3 : 4;
            nota(f, PAD, t0, compasso, a.raiz, 0.06, -0.4);
            nota(f, PAD, t0, compasso, a.raiz + terca, 0.055, 0.4);
            nota(f, PAD, t0, compasso, a.raiz + 7, 0.055, 0);
            if (rep == 2) {
                nota(f, CORDA, t0, compasso, a.raiz + 12 + terca, 0.05, -0.5);
                nota(f, CORDA, t0, compasso, a.raiz + 19, 0.05, 0.5);
            }
            // March bass: root and fifth.
            for (int k = 0; k < 4; ++k) nota(f, BAIXO, t0 + k * b, b * 0.6, a.raiz - 12 + (k % 2 ? 7 : 0), 0.3, 0);
            // Timpani on 1, snare on 2 and 4 with a grace before 4, a roll
            // into the next phrase and a crash on every phrase.
            tambor(f, t0, 90 * std::pow(2.0, tom / 12.0), 60, 0.35, 0.0, 5, r);
            caixa(f, t0 + b, 0.35, r);
            caixa(f, t0 + 2.75 * b, 0.12, r);
            caixa(f, t0 + 3 * b, 0.35, r);
            for (int k = 0; k < 4; ++k) prato(f, t0 + k * b, 0.025, 30, -0.3, r);
            if (c % 4 == 0) prato(f, t0, 0.14, 2.0, 0.3, r);
            if (c == 7)
                for (int k = 0; k < 8; ++k) caixa(f, t0 + 2 * b + k * b / 4, 0.12 + 0.03 * k, r);
        }
        for (const auto& m : tema) {
            if (lugar(m[1]) < 0) continue;
            const double t = base + lugar(m[1]) * b;
            const double alt = tom + ((rep == 2 && m[1] >= 12) ? 12 : 0) - (rep == 1 ? 12 : 0);
            nota(f, METAL, t, m[2] * b * 0.92, m[0] + alt, 0.2, 0.1);
            if (rep >= 1) nota(f, METAL, t, m[2] * b * 0.92, m[0] + alt + (rep == 1 ? 12 : -12), 0.12, -0.3);
        }
        base += (curta ? 6 : 8) * compasso;
    }
    // The final chord holds to the end (in D, where the last theme went).
    const double fim = base;
    const double resta = std::max(1.0, total - fim - 1.5);
    for (int nt : {38, 50, 57, 62, 66, 69, 74}) nota(f, nt >= 62 ? METAL : PAD, fim, resta, nt, 0.1, (nt % 3 - 1) * 0.4);
    for (int nt : {74, 78, 81}) nota(f, CORDA, fim, resta, nt, 0.06, (nt % 2) ? 0.5 : -0.5);
    tambor(f, fim, 100, 50, 0.5, 0.2, 2.5, r);
    prato(f, fim, 0.2, 1.2, 0.0, r);
    reverbera(f, 0.3, 0.8);
    acabamento(f, 0.05, 3.0, 0.88);
}

void escreveWav(const Faixa& f, const char* caminho) {
    FILE* s = std::fopen(caminho, "wb");
    if (!s) {
        std::perror(caminho);
        std::exit(1);
    }
    const uint32_t n = static_cast<uint32_t>(f.tamanho());
    const uint32_t bytes = n * 4;
    auto u32 = [&](uint32_t v) {
        const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                    static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
        std::fwrite(b, 1, 4, s);
    };
    auto u16 = [&](uint16_t v) {
        const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
        std::fwrite(b, 1, 2, s);
    };
    std::fwrite("RIFF", 1, 4, s);
    u32(36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, s);
    u32(16);
    u16(1);
    u16(2);
    u32(TAXA);
    u32(TAXA * 4);
    u16(4);
    u16(16);
    std::fwrite("data", 1, 4, s);
    u32(bytes);
    std::vector<unsigned char> pcm(bytes);
    for (uint32_t i = 0; i < n; ++i) {
        const float amostras[2] = {f.e[i], f.d[i]};
        for (int c = 0; c < 2; ++c) {
            const long v = std::lround(std::clamp(amostras[c], -1.0f, 1.0f) * 32767.0f);
            const uint16_t u = static_cast<uint16_t>(static_cast<int16_t>(v));
            pcm[i * 4 + c * 2] = static_cast<unsigned char>(u);
            pcm[i * 4 + c * 2 + 1] = static_cast<unsigned char>(u >> 8);
        }
    }
    std::fwrite(pcm.data(), 1, pcm.size(), s);
    if (std::fclose(s) != 0) {
        std::perror(caminho);
        std::exit(1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s AVALANCHE|WIND|DEATH|HEROI out.wav\n", argv[0]);
        return 2;
    }
    const std::string nome = argv[1];
    // Lengths in ms: the game restarts each music this long after it began.
    if (nome == "AVALANCHE") {
        Faixa f(336195);
        avalanche(f);
        escreveWav(f, argv[2]);
    } else if (nome == "WIND") {
        Faixa f(22177);
        wind(f);
        escreveWav(f, argv[2]);
    } else if (nome == "DEATH") {
        Faixa f(16535);
        death(f);
        escreveWav(f, argv[2]);
    } else if (nome == "HEROI") {
        Faixa f(51278);
        heroi(f);
        escreveWav(f, argv[2]);
    } else {
        std::fprintf(stderr, "unknown music %s\n", argv[1]);
        return 2;
    }
    return 0;
}
