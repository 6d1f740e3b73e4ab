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

enum Timbre { PAD, BAIXO, SINO, METAL, FLAUTA, PULSO };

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
    }
    const size_t i0 = static_cast<size_t>(std::max(0.0, ini) * TAXA);
    const size_t i1 = std::min(f.tamanho(), static_cast<size_t>((ini + dur + soltura) * TAXA) + 1);
    const double ge = amp * std::sqrt(0.5 * (1.0 - pan)), gd = amp * std::sqrt(0.5 * (1.0 + pan));
    double filtro = 0;  // one-pole low pass state for the brighter timbres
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

// --- The pieces ---

// The run: D minor at 140 bpm, a pulsing bass under changing layers.
void avalanche(Faixa& f) {
    Ruido r;
    const double batida = 60.0 / 140.0, compasso = 4 * batida;
    const Acorde prog[8] = {{50, true}, {46, false}, {43, true}, {45, false},
                            {50, true}, {48, false}, {46, false}, {45, false}};
    const double total = f.tamanho() / static_cast<double>(TAXA);
    const int compassos = static_cast<int>(total / compasso) + 1;
    // Melody motifs (scale degrees in semitones above D5), one per pair of bars.
    const int motivos[4][8] = {{0, 3, 5, 7, 5, 3, 2, 0},
                               {-2, 0, 2, 3, 2, 0, -2, -4},
                               {7, 5, 3, 5, 7, 8, 7, 5},
                               {3, 2, 0, -2, 0, 2, -5, -3}};
    for (int c = 0; c < compassos; ++c) {
        const double t0 = c * compasso;
        if (t0 > total) break;
        const Acorde a = prog[c % 8];
        const int secao = (c / 16) % 6;  // intensity changes every 16 bars
        const int terca = a.menor ? 3 : 4;
        // Pulsing bass in eighths, accent on the beat.
        for (int k = 0; k < 8; ++k) {
            const double acento = (k % 2 == 0) ? 1.0 : 0.6;
            nota(f, BAIXO, t0 + k * batida / 2, batida / 2 * 0.7, a.raiz - 12 + (k == 7 ? 7 : 0), 0.32 * acento, 0);
        }
        // Drone pad of the chord.
        if (secao != 0 || c % 2 == 0) {
            nota(f, PAD, t0, compasso * 0.95, a.raiz, 0.09, -0.4);
            nota(f, PAD, t0, compasso * 0.95, a.raiz + terca, 0.08, 0.4);
            nota(f, PAD, t0, compasso * 0.95, a.raiz + 7, 0.08, 0.0);
        }
        // Ticking sixteenths high up in the tenser sections.
        if (secao == 2 || secao == 3 || secao == 5) {
            for (int k = 0; k < 16; ++k) {
                const int arp[4] = {0, terca, 7, 12};
                nota(f, PULSO, t0 + k * batida / 4, batida / 4 * 0.5, a.raiz + 12 + arp[k % 4], 0.05, (k % 2) ? 0.6 : -0.6);
            }
        }
        // A slow melody over the middle sections.
        if (secao == 1 || secao == 3 || secao == 4) {
            const int* m = motivos[(c / 2) % 4];
            for (int k = 0; k < 4; ++k) {
                const int grau = m[(c % 2) * 4 + k];
                nota(f, FLAUTA, t0 + k * batida, batida * 0.9, 74 + grau, 0.11, 0.2);
            }
        }
        // Distant drums: every bar's first beat, doubled in the tense sections.
        tambor(f, t0, 110, 55, 0.35, 0.0, 4.5, r);
        if (secao >= 2) tambor(f, t0 + 2 * batida, 110, 55, 0.25, 0.0, 5, r);
        if (secao == 3 || secao == 5) tambor(f, t0 + 3.5 * batida, 200, 180, 0.12, 0.6, 20, r);
    }
    reverbera(f, 0.25, 0.78);
    acabamento(f, 2.0, 4.0, 0.85);
}

// Wind: filtered noise with slow gusts, different on each side.
void wind(Faixa& f) {
    Ruido r;
    const size_t n = f.tamanho();
    const double total = n / static_cast<double>(TAXA);
    // State-variable band-pass filters, two per side.
    double lp[2][2] = {{0, 0}, {0, 0}}, bp[2][2] = {{0, 0}, {0, 0}};
    double escuro[2] = {0, 0};
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / TAXA;
        const double u = t / total;  // whole cycles over the piece, so it loops
        const double rajada = 0.55 + 0.25 * std::sin(2 * PI * 3 * u) + 0.15 * std::sin(2 * PI * 7 * u + 1.3) +
                              0.05 * std::sin(2 * PI * 17 * u + 0.4);
        for (int lado = 0; lado < 2; ++lado) {
            const double x = r.proximo();
            double saida = 0;
            for (int b = 0; b < 2; ++b) {
                const double centro = (b == 0 ? 380.0 : 900.0) *
                                      (1.0 + 0.6 * std::sin(2 * PI * (4 + b * 2) * u + lado * 1.7 + b) * rajada);
                const double fc = 2 * std::sin(PI * std::min(centro, 4000.0) / TAXA);
                const double q = b == 0 ? 0.25 : 0.35;  // damping
                lp[lado][b] += fc * bp[lado][b];
                const double hp = x - lp[lado][b] - q * bp[lado][b];
                bp[lado][b] += fc * hp;
                saida += bp[lado][b] * (b == 0 ? 1.0 : 0.45);
            }
            escuro[lado] += 0.02 * (x - escuro[lado]);  // low rumble
            const double v = (saida * 0.5 + escuro[lado] * 2.0) * rajada;
            (lado == 0 ? f.e : f.d)[i] = static_cast<float>(v);
        }
    }
    acabamento(f, 0.6, 0.8, 0.7);
}

// Death: a slow lament in A minor.
void death(Faixa& f) {
    const double b = 1.0;  // 60 bpm
    const Acorde prog[4] = {{57, true}, {53, false}, {50, true}, {52, false}};
    for (int c = 0; c < 4; ++c) {
        const Acorde a = prog[c];
        const double t0 = c * 3 * b;
        nota(f, PAD, t0, 3 * b, a.raiz - 12, 0.14, 0);
        nota(f, PAD, t0, 3 * b, a.raiz, 0.10, -0.5);
        nota(f, PAD, t0, 3 * b, a.raiz + (a.menor ? 3 : 4), 0.09, 0.5);
        nota(f, PAD, t0, 3 * b, a.raiz + 7, 0.08, 0.1);
    }
    nota(f, PAD, 12 * b, 3.5 * b, 45, 0.14, 0);
    nota(f, PAD, 12 * b, 3.5 * b, 57, 0.10, -0.5);
    nota(f, PAD, 12 * b, 3.5 * b, 60, 0.09, 0.5);
    nota(f, PAD, 12 * b, 3.5 * b, 64, 0.08, 0.1);
    // The melody: falling phrases ending on the tonic.
    const double mel[][3] = {{76, 0, 1.0},  {74, 1, 1.0},  {72, 2, 1.0},  {71, 3, 1.5},  {72, 4.5, 0.5},
                             {69, 5, 1.0},  {74, 6, 1.0},  {72, 7, 0.5},  {71, 7.5, 0.5}, {69, 8, 1.0},
                             {68, 9, 2.0},  {71, 11, 1.0}, {72, 12, 1.0}, {71, 13, 0.5}, {69, 13.5, 2.5}};
    for (const auto& m : mel) nota(f, FLAUTA, m[1] * b + 0.05, m[2] * b * 0.95, m[0], 0.22, 0.15);
    // A tolling bell on each chord.
    for (int c = 0; c < 5; ++c) nota(f, SINO, c * 3 * b, 2.0, c == 4 ? 45 : prog[c].raiz - 12, 0.12, -0.2);
    reverbera(f, 0.45, 0.84);
    acabamento(f, 0.3, 2.5, 0.8);
}

// The ending: a heroic theme in C major at 112 bpm.
void heroi(Faixa& f) {
    Ruido r;
    const double b = 60.0 / 112.0, compasso = 4 * b;
    const Acorde prog[8] = {{48, false}, {53, false}, {55, false}, {48, false},
                            {57, true},  {53, false}, {55, false}, {48, false}};
    // Theme: (midi, start beat, beats) over 8 bars; played three times, the
    // last time an octave higher in part, then a held final chord.
    const double tema[][3] = {{67, 0, 1},   {72, 1, 1.5},  {74, 2.5, 0.5}, {76, 3, 1},   {77, 4, 1},
                              {76, 5, 1},   {74, 6, 1},    {72, 7, 1},     {74, 8, 1.5}, {71, 9.5, 0.5},
                              {67, 10, 2},  {72, 12, 1},   {76, 13, 1},    {79, 14, 2},  {81, 16, 1.5},
                              {79, 17.5, 0.5}, {77, 18, 1}, {76, 19, 1},   {77, 20, 1},  {74, 21, 1},
                              {71, 22, 2},  {72, 24, 1.5}, {74, 25.5, 0.5}, {76, 26, 1}, {79, 27, 1},
                              {72, 28, 4}};
    const double total = f.tamanho() / static_cast<double>(TAXA);
    const int repeticoes = 3;
    for (int rep = 0; rep < repeticoes; ++rep) {
        const double base = rep * 8 * compasso;
        for (int c = 0; c < 8; ++c) {
            const Acorde a = prog[c];
            const double t0 = base + c * compasso;
            const int terca = a.menor ? 3 : 4;
            nota(f, PAD, t0, compasso, a.raiz, 0.08, -0.4);
            nota(f, PAD, t0, compasso, a.raiz + terca, 0.07, 0.4);
            nota(f, PAD, t0, compasso, a.raiz + 7, 0.07, 0);
            // March bass: root and fifth.
            for (int k = 0; k < 4; ++k) nota(f, BAIXO, t0 + k * b, b * 0.6, a.raiz - 12 + (k % 2 ? 7 : 0), 0.3, 0);
            // Snare on 2 and 4, timpani on 1, a roll into the next phrase.
            tambor(f, t0, 90, 60, 0.35, 0.0, 5, r);
            tambor(f, t0 + b, 220, 190, 0.12, 0.8, 25, r);
            tambor(f, t0 + 3 * b, 220, 190, 0.12, 0.8, 25, r);
            if (c == 7)
                for (int k = 0; k < 4; ++k) tambor(f, t0 + 3 * b + k * b / 4, 220, 190, 0.08, 0.8, 30, r);
        }
        for (const auto& m : tema) {
            const double alt = (rep == 2 && m[1] >= 12) ? 12 : 0;
            nota(f, METAL, base + m[1] * b, m[2] * b * 0.92, m[0] + alt - (rep == 1 ? 12 : 0), 0.2, 0.1);
            if (rep >= 1) nota(f, METAL, base + m[1] * b, m[2] * b * 0.92, m[0] + alt - (rep == 1 ? 0 : 12), 0.12, -0.3);
        }
    }
    // The final chord holds to the end.
    const double fim = repeticoes * 8 * compasso;
    const double resta = std::max(1.0, total - fim - 1.0);
    for (int nt : {36, 48, 55, 60, 64, 67, 72}) nota(f, nt >= 60 ? METAL : PAD, fim, resta, nt, 0.1, (nt % 3 - 1) * 0.4);
    tambor(f, fim, 90, 50, 0.5, 0.2, 2.5, r);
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
