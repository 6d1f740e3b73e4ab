#include "assets/gerador/sons.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "assets/gerador/pintura.h"

namespace ger {

namespace {

constexpr float TAXA = static_cast<float>(TAXA_AMOSTRAS);

std::vector<float> silencio(float segundos) { return std::vector<float>(static_cast<size_t>(segundos * TAXA), 0.0f); }
float tempo(size_t i) { return static_cast<float>(i) / TAXA; }
size_t indice(float t) { return static_cast<size_t>(std::max(0.0f, t) * TAXA); }

// A biquad (the usual cookbook shapes), enough to colour noise and ring.
class Filtro {
public:
    enum Tipo { BAIXA, ALTA, BANDA };
    Filtro(Tipo tipo, float freq, float q) : tipo_(tipo) { ajusta(freq, q); }
    void ajusta(float freq, float q) {
        const float w = 2 * PI * std::min(freq, TAXA * 0.45f) / TAXA, c = std::cos(w), alfa = std::sin(w) / (2 * q);
        const float a0 = 1 + alfa;
        switch (tipo_) {
            case BAIXA: b0_ = b2_ = (1 - c) / 2 / a0, b1_ = (1 - c) / a0; break;
            case ALTA: b0_ = b2_ = (1 + c) / 2 / a0, b1_ = -(1 + c) / a0; break;
            case BANDA: b0_ = alfa / a0, b1_ = 0, b2_ = -alfa / a0; break;
        }
        a1_ = -2 * c / a0;
        a2_ = (1 - alfa) / a0;
    }
    float passa(float x) {
        const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
        return y;
    }

private:
    Tipo tipo_;
    float b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

float ruido(Aleatorio& a) { return static_cast<float>(a.entre(-1, 1)); }
float entre(Aleatorio& a, float x, float y) { return static_cast<float>(a.entre(x, y)); }

// A struck mode: a sine that rings down from `inicio` (decay in 1/s).
// `ataque` in seconds: struck things start at once, chimes a little softer.
void modo(std::vector<float>& s, float inicio, float freq, float amp, float decai, float ataque = 0.000125f) {
    const size_t i0 = indice(inicio);
    const size_t n = std::min(s.size() - std::min(s.size(), i0), static_cast<size_t>(TAXA * 7 / decai));
    for (size_t i = 0; i < n; ++i) {
        const float t = tempo(i);
        s[i0 + i] += amp * std::exp(-t * decai) * std::sin(2 * PI * freq * t) * std::min(1.0f, t / ataque);
    }
}

// A grain: a burst of band-passed noise `dur` long with a smooth hump.
void grao(std::vector<float>& s, Aleatorio& a, float inicio, float dur, float centro, float q, float amp) {
    Filtro f(Filtro::BANDA, centro, q);
    const size_t i0 = indice(inicio), n = indice(dur) + 1, cauda = indice(0.004f);
    for (size_t i = 0; i < n + cauda && i0 + i < s.size(); ++i) {
        const float u = static_cast<float>(i) / n;
        const float env = i < n ? std::sin(PI * u) : 0.0f;
        s[i0 + i] += amp * f.passa(ruido(a) * env);
    }
}

// A falling tone from f0 towards f1 (a thud or a drum body).
void queda(std::vector<float>& s, float inicio, float f0, float f1, float rapidez, float amp, float decai) {
    float fase = 0;
    for (size_t i = indice(inicio), k = 0; i < s.size(); ++i, ++k) {
        const float t = tempo(k);
        fase += 2 * PI * (f1 + (f0 - f1) * std::exp(-t * rapidez)) / TAXA;
        s[i] += amp * std::exp(-t * decai) * std::sin(fase) * std::min(1.0f, t * 600);
    }
}

// Noise through a filter, shaped by an attack and an exponential decay.
void sopro(std::vector<float>& s, Aleatorio& a, Filtro f, float inicio, float ataque, float decai, float amp) {
    for (size_t i = indice(inicio), k = 0; i < s.size(); ++i, ++k) {
        const float t = tempo(k);
        s[i] += amp * f.passa(ruido(a)) * std::min(1.0f, t / ataque) * std::exp(-t * decai);
    }
}

// Ice splitting: a click and the falling "pew" that a crack runs through a
// frozen sheet with, over a short resonant body.
void racha(std::vector<float>& s, Aleatorio& a, float inicio, float amp, float agudo) {
    const size_t i0 = indice(inicio);
    Filtro corpo(Filtro::BANDA, entre(a, 500, 900), 7), estalo(Filtro::ALTA, 1800, 0.7f);
    float fase = 0;
    const float tau = entre(a, 0.006f, 0.012f);
    for (size_t i = 0; i < indice(0.12f) && i0 + i < s.size(); ++i) {
        const float t = tempo(i);
        const float clique = i < 30 ? ruido(a) * (1 - i / 30.0f) : 0.0f;
        fase += 2 * PI * (380 + agudo * std::exp(-t / tau)) / TAXA;
        s[i0 + i] += amp * (0.9f * estalo.passa(clique) + 2.2f * corpo.passa(clique) +
                            0.45f * std::sin(fase) * std::exp(-t * 55) * std::min(1.0f, t * 3000));
    }
}

// --- The sounds ---

std::vector<float> passo(uint32_t semente, float salto) {
    // Snow giving under a boot: the heel's muffled press, then a dense crunch
    // of tiny crystal crackles; `salto` sets where the rolling toe crunches.
    auto s = silencio(0.26f);
    Aleatorio a(semente);
    sopro(s, a, Filtro(Filtro::BAIXA, 320, 0.8f), 0.0f, 0.004f, 30, 0.9f);
    queda(s, 0.0f, 120, 80, 30, 0.25f, 40);
    sopro(s, a, Filtro(Filtro::BANDA, 2300, 0.6f), 0.004f, 0.01f, 20, 0.12f);
    for (int k = 0; k < 130; ++k) {
        const bool dedos = k % 3 == 0;
        const float t = dedos ? salto + 0.07f * std::pow(entre(a, 0, 1), 1.3f)
                              : 0.004f + 0.17f * std::pow(entre(a, 0, 1), 1.8f);
        const float forca = std::exp(-t * 14) * entre(a, 0.25f, 1.0f);
        grao(s, a, t, entre(a, 0.0006f, 0.003f), entre(a, 1100, 4600), entre(a, 1.5f, 4.0f), 1.3f * forca);
    }
    // Crystals ring high but the snow swallows the very top.
    Filtro abafa(Filtro::BAIXA, 6500, 0.7f);
    for (float& v : s) v = abafa.passa(v);
    return s;
}
std::vector<float> passoA() { return passo(11, 0.07f); }
std::vector<float> passoB() { return passo(29, 0.10f); }

std::vector<float> bone() {
    // A dry snap in three splinters, a crunch and the dull knock of the body.
    auto s = silencio(0.4f);
    Aleatorio a(3);
    const float estalos[] = {0.0f, 0.007f, 0.017f};
    for (float t : estalos) {
        grao(s, a, t, 0.002f, 2800, 1.0f, 2.2f);
        grao(s, a, t, 0.0008f, 6000, 0.8f, 1.2f);
        modo(s, t, 1850, 0.30f, 110);
        modo(s, t, 3150, 0.20f, 150);
    }
    for (int k = 0; k < 30; ++k)
        grao(s, a, 0.01f + entre(a, 0, 0.05f), entre(a, 0.0005f, 0.002f), entre(a, 1400, 4200), 2, entre(a, 0.2f, 0.7f));
    queda(s, 0.002f, 190, 120, 25, 0.6f, 22);
    sopro(s, a, Filtro(Filtro::BAIXA, 300, 0.7f), 0.002f, 0.003f, 18, 1.0f);
    return s;
}

std::vector<float> dialogBox() {
    // A soft two-note chime: bell partials ringing down.
    auto s = silencio(0.5f);
    const float notas[2][2] = {{0.0f, 1319}, {0.085f, 1976}};
    for (const auto& n : notas) {
        modo(s, n[0], n[1], 0.55f, 9, 0.002f);
        modo(s, n[0], n[1] * 2.76f, 0.16f, 20, 0.002f);
        modo(s, n[0], n[1] * 5.40f, 0.05f, 35, 0.002f);
    }
    return s;
}

std::vector<float> easterEgg() {
    // A cartoon spring: a twangy "boing" that wobbles down, then a cheeky
    // three-note "ta-da-dee".
    auto s = silencio(0.95f);
    float fase = 0;
    Filtro twang(Filtro::BAIXA, 1400, 2.5f);
    for (size_t i = 0; i < indice(0.5f); ++i) {
        const float t = tempo(i);
        const float f = 170 * (1 + 0.55f * std::exp(-t * 5) * std::sin(2 * PI * 13 * t)) * (1 + 0.6f * std::exp(-t * 20));
        fase += f / TAXA;
        const float serra = 2 * (fase - std::floor(fase)) - 1;
        s[i] += 0.8f * twang.passa(serra) * std::exp(-t * 5.5f) * std::min(1.0f, t * 800);
    }
    const float tune[3][3] = {{0.52f, 1047, 0.09f}, {0.63f, 1319, 0.09f}, {0.74f, 1568, 0.2f}};
    for (const auto& n : tune) {
        modo(s, n[0], n[1], 0.4f, 1.0f / n[2] * 2.2f, 0.003f);
        modo(s, n[0], n[1] * 3, 0.08f, 1.0f / n[2] * 4, 0.003f);
    }
    return s;
}

std::vector<float> hardHit() {
    // A body landing hard on packed snow: a deep falling thud, the crump of
    // compressed snow and a puff of powder.
    auto s = silencio(0.5f);
    Aleatorio a(5);
    queda(s, 0.0f, 115, 45, 12, 1.0f, 8);
    sopro(s, a, Filtro(Filtro::BAIXA, 220, 0.9f), 0.0f, 0.002f, 12, 2.6f);
    sopro(s, a, Filtro(Filtro::BAIXA, 1800, 0.7f), 0.0f, 0.001f, 60, 0.7f);
    sopro(s, a, Filtro(Filtro::BANDA, 1500, 0.8f), 0.01f, 0.01f, 30, 0.15f);
    for (int k = 0; k < 40; ++k)
        grao(s, a, 0.003f + 0.08f * std::pow(entre(a, 0, 1), 1.5f), entre(a, 0.0006f, 0.002f), entre(a, 900, 3500), 2,
             entre(a, 0.1f, 0.35f));
    return s;
}

std::vector<float> iceBreak() {
    // The ledge gives way: a loud split, a crash of ice and a shower of glassy
    // shards tinkling down, thinning out.
    auto s = silencio(0.95f);
    Aleatorio a(7);
    racha(s, a, 0.0f, 1.0f, 3800);
    racha(s, a, 0.018f, 0.7f, 3000);
    sopro(s, a, Filtro(Filtro::ALTA, 900, 0.7f), 0.012f, 0.004f, 9, 0.55f);
    queda(s, 0.01f, 95, 55, 15, 0.45f, 14);
    sopro(s, a, Filtro(Filtro::BAIXA, 300, 0.8f), 0.01f, 0.003f, 14, 0.9f);
    for (int k = 0; k < 60; ++k) {
        const float t = 0.02f + 0.78f * std::pow(entre(a, 0, 1), 1.7f);
        const float f = entre(a, 2400, 7600), amp = entre(a, 0.06f, 0.26f) * (1 - 0.75f * t / 0.8f);
        modo(s, t, f, amp, entre(a, 30, 60));
        modo(s, t, f * 2.37f, amp * 0.4f, 80);
        grao(s, a, t, 0.0007f, f, 2, amp * 0.8f);
    }
    for (int k = 0; k < 7; ++k) {
        const float t = 0.08f + entre(a, 0, 0.5f);
        modo(s, t, entre(a, 700, 1500), 0.18f, 55);
    }
    return s;
}

std::vector<float> iceCrack() {
    // Ice under strain: a creaking groan and a run of sharp cracks coming faster.
    auto s = silencio(0.55f);
    Aleatorio a(13);
    Filtro gemido(Filtro::BANDA, 520, 3.5f);
    float proximo = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = tempo(i);
        float pulso = 0;
        if (t >= proximo) {  // stick-slip: irregular pulses at 35-70 Hz
            pulso = 1;
            proximo = t + 1 / entre(a, 35, 70);
        }
        const float env = std::sin(PI * std::min(1.0f, t / 0.5f));
        s[i] += 0.9f * env * gemido.passa(pulso);
    }
    const float rachas[5][2] = {{0.03f, 0.8f}, {0.15f, 0.55f}, {0.24f, 1.0f}, {0.31f, 0.6f}, {0.36f, 0.85f}};
    for (const auto& r : rachas) racha(s, a, r[0] + entre(a, 0, 0.01f), r[1], entre(a, 2600, 4200));
    return s;
}

// An interface tone: a sine with a little second and third harmonic.
void tom(std::vector<float>& s, float inicio, float freq, float amp, float decai, float ataque = 0.0015f) {
    modo(s, inicio, freq, amp, decai, ataque);
    modo(s, inicio, freq * 2, amp * 0.18f, decai * 1.5f, ataque);
    modo(s, inicio, freq * 3, amp * 0.06f, decai * 2, ataque);
}

std::vector<float> menuBack() {
    // A falling fifth, short and soft.
    auto s = silencio(0.2f);
    tom(s, 0.0f, 1046, 0.6f, 40);
    tom(s, 0.055f, 698, 0.7f, 30);
    return s;
}

std::vector<float> menuOk() {
    // A rising fifth with a brighter ring.
    auto s = silencio(0.26f);
    tom(s, 0.0f, 880, 0.6f, 30);
    tom(s, 0.06f, 1319, 0.75f, 18);
    modo(s, 0.06f, 1319 * 2.76f, 0.08f, 40, 0.0015f);
    return s;
}

std::vector<float> menuOver() {
    // A short, round blip: held for 35 ms so it carries at the low volume the
    // selection moves and the countdown play it at.
    auto s = silencio(0.075f);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = tempo(i), x = 2 * PI * 1250 * t;
        const float env = std::min(1.0f, t / 0.003f) * (t < 0.035f ? 1.0f : std::exp(-(t - 0.035f) * 90));
        s[i] = env * (std::sin(x) + 0.22f * std::sin(3 * x) + 0.08f * std::sin(5 * x));
    }
    return s;
}

std::vector<float> menuPlay() {
    // The start sting: a bright rising arpeggio into a ringing chord with a
    // sparkle on top.
    auto s = silencio(1.0f);
    const float notas[] = {392, 494, 587, 784};
    for (int n = 0; n < 4; ++n) {
        const float t0 = n * 0.08f, f = notas[n];
        const size_t i0 = indice(t0);
        Filtro brilho(Filtro::BAIXA, 2500, 0.7f);
        float fase = 0;
        for (size_t i = 0; i0 + i < s.size(); ++i) {
            const float t = tempo(i);
            fase += f / TAXA;
            float v = 0;
            for (int h = 1; h <= 7; ++h) v += std::sin(2 * PI * h * fase) / h;
            const float env = std::min(1.0f, t * 150) * std::exp(-t * (n == 3 ? 2.2f : 3.2f));
            s[i0 + i] += 0.3f * env * brilho.passa(v);
        }
    }
    for (int k = 0; k < 6; ++k) modo(s, 0.32f + k * 0.06f, 2349.3f * (k % 2 ? 1.5f : 1.0f), 0.1f, 9, 0.003f);
    return s;
}

std::vector<float> paredeQuebra() {
    // A rock wall collapsing: a crack, a heavy rumble, stones knocking as
    // they fall and gravel trickling after.
    auto s = silencio(0.98f);
    Aleatorio a(17);
    sopro(s, a, Filtro(Filtro::BAIXA, 3500, 0.7f), 0.0f, 0.001f, 60, 1.2f);
    queda(s, 0.0f, 80, 38, 6, 0.7f, 4);
    sopro(s, a, Filtro(Filtro::BAIXA, 140, 1.0f), 0.0f, 0.02f, 2.6f, 3.2f);
    sopro(s, a, Filtro(Filtro::BAIXA, 420, 0.7f), 0.0f, 0.01f, 4.5f, 0.9f);
    for (int k = 0; k < 46; ++k) {
        const float t = 0.015f + 0.8f * std::pow(entre(a, 0, 1), 1.4f);
        const float f = entre(a, 220, 1100), amp = entre(a, 0.12f, 0.45f) * (1 - 0.6f * t);
        grao(s, a, t, 0.0015f, f * 3, 1, amp);
        modo(s, t, f, amp, entre(a, 35, 75));
        modo(s, t, f * 1.71f, amp * 0.5f, 90);
    }
    for (int k = 0; k < 90; ++k) {
        const float t = 0.3f + 0.6f * entre(a, 0, 1);
        grao(s, a, t, entre(a, 0.0004f, 0.0015f), entre(a, 2000, 6000), 2, 0.12f * (1.1f - t));
    }
    return s;
}

std::vector<float> pioletAr() {
    // The axe cutting the air: noise in two bands swept up and down with the
    // swing, swelling late, and a faint whistle of the blade.
    auto s = silencio(0.32f);
    Aleatorio a(19);
    Filtro baixo(Filtro::BANDA, 500, 2), alto(Filtro::BANDA, 1000, 3);
    float fase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const float u = tempo(i) / 0.32f;
        const float arco = std::pow(std::sin(PI * std::pow(u, 0.8f)), 1.5f);
        const float centro = 320 + 1600 * arco;
        baixo.ajusta(centro, 2);
        alto.ajusta(centro * 2.3f, 3);
        fase += centro * 1.6f / TAXA;
        const float x = ruido(a);
        s[i] = arco * arco * (1.6f * baixo.passa(x) + 0.7f * alto.passa(x) + 0.05f * std::sin(2 * PI * fase));
    }
    return s;
}

std::vector<float> pioletHit() {
    // The pick biting ice: a hard click, chips of ice crackling, the steel
    // ringing briefly and the dull thunk of the shaft.
    auto s = silencio(0.24f);
    Aleatorio a(23);
    grao(s, a, 0.0f, 0.0015f, 4500, 0.6f, 3.0f);
    for (int k = 0; k < 40; ++k)
        grao(s, a, 0.001f + 0.045f * std::pow(entre(a, 0, 1), 1.5f), entre(a, 0.0003f, 0.0015f), entre(a, 2500, 7500), 2,
             entre(a, 0.3f, 1.0f));
    const float modos[4][3] = {{2480, 0.4f, 20}, {3710, 0.28f, 28}, {5230, 0.15f, 40}, {6890, 0.08f, 55}};
    for (const auto& m : modos) modo(s, 0.0f, m[0], m[1], m[2]);
    queda(s, 0.0f, 230, 170, 40, 0.5f, 45);
    return s;
}

// Keeps the loudest parts under the ceiling with a soft knee.
float limita(float x) {
    const float joelho = 0.7f * TETO_AMOSTRAS, resto = TETO_AMOSTRAS - joelho, m = std::fabs(x);
    if (m <= joelho) return x;
    return std::copysign(joelho + resto * std::tanh((m - joelho) / resto), x);
}

}  // namespace

const std::vector<Som>& catalogoSons() {
    // Loudness goals at the game's volumes, against music around -15 dBFS:
    // blows and falls loud, interface moderate, footsteps and ticks quiet but
    // clear.
    static const std::vector<Som> sons = {
        {"bone", bone, 220, -13, true},
        {"dialogbox", dialogBox, 32, -31, false},
        {"easteregg", easterEgg, 200, -18, false},
        {"hardhit", hardHit, 200, -14, true},
        {"icebreak", iceBreak, 100, -18, true},
        {"icecrack", iceCrack, 32, -29, true},
        {"menuback", menuBack, 85, -22, false},
        {"menuok", menuOk, 120, -20, false},
        {"menuover", menuOver, 18, -31, false},
        {"menuplay", menuPlay, 240, -16, false},
        {"paredequebra", paredeQuebra, 200, -15, true},
        {"pioletar", pioletAr, 70, -24, true},
        {"piolethit", pioletHit, 110, -17, true},
        {"passo_a", passoA, 27, -31, true},
        {"passo_b", passoB, 27, -31, true},
    };
    return sons;
}

float volumeAudivelDb(const std::vector<float>& amostras) {
    const size_t janela = indice(0.05f);
    double maior = 0;
    for (size_t i0 = 0; i0 < amostras.size(); i0 += 64) {
        double soma = 0;
        const size_t fim = std::min(amostras.size(), i0 + janela);
        for (size_t i = i0; i < fim; ++i) soma += static_cast<double>(amostras[i]) * amostras[i];
        maior = std::max(maior, soma / janela);
        if (fim == amostras.size()) break;
    }
    return static_cast<float>(10 * std::log10(std::max(maior, 1e-20)));
}

std::vector<float> nivelado(const Som& som) {
    std::vector<float> cru = som.sintetiza();
    // No DC: a gentle high-pass far below anything audible here.
    Filtro dc(Filtro::ALTA, 25, 0.7f);
    for (float& v : cru) v = dc.passa(v);
    // Gain for the goal at the game's volume; the limiter may hold the peaks
    // of noisy sounds back, so adjust a few times, never driving it harder
    // than 9 dB. Tones are never limited (it would distort them).
    const float volumeDb = 20 * std::log10(som.volume / 255.0f);
    float pico = 1e-9f;
    for (float v : cru) pico = std::max(pico, std::fabs(v));
    float ganho = std::pow(10.0f, (som.alvoDb - volumeDb - volumeAudivelDb(cru)) / 20);
    std::vector<float> s;
    for (int volta = 0; volta < 4; ++volta) {
        ganho = std::min(ganho, (som.comprime ? 2.8f : 1.0f) * TETO_AMOSTRAS / pico);
        s = cru;
        for (float& v : s) v = limita(v * ganho);
        const float falta = som.alvoDb - volumeDb - volumeAudivelDb(s);
        if (falta < 0.1f) break;
        ganho *= std::pow(10.0f, falta / 20);
    }
    // Edges: 1 ms in, 12 ms out, raised cosine.
    const size_t entra = indice(0.001f), sai = indice(0.012f), n = s.size();
    for (size_t i = 0; i < entra && i < n; ++i) s[i] *= 0.5f - 0.5f * std::cos(PI * i / entra);
    for (size_t i = 0; i < sai && i < n; ++i) s[n - 1 - i] *= 0.5f - 0.5f * std::cos(PI * i / sai);
    return s;
}

bool gravaWav(const std::string& caminho, const std::vector<float>& amostras) {
    std::vector<unsigned char> dados;
    auto u16 = [&dados](unsigned v) {
        dados.push_back(static_cast<unsigned char>(v & 0xff));
        dados.push_back(static_cast<unsigned char>((v >> 8) & 0xff));
    };
    auto u32 = [&u16](unsigned v) {
        u16(v & 0xffff);
        u16(v >> 16);
    };
    const unsigned bytes = static_cast<unsigned>(amostras.size() * 2);
    for (char c : std::string("RIFF")) dados.push_back(static_cast<unsigned char>(c));
    u32(36 + bytes);
    for (char c : std::string("WAVEfmt ")) dados.push_back(static_cast<unsigned char>(c));
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(TAXA_AMOSTRAS);
    u32(TAXA_AMOSTRAS * 2);
    u16(2);
    u16(16);
    for (char c : std::string("data")) dados.push_back(static_cast<unsigned char>(c));
    u32(bytes);
    for (float v : amostras) {
        const long q = std::lround(v * 32767.0f);
        u16(static_cast<unsigned>(static_cast<int16_t>(std::clamp(q, -32767L, 32767L))) & 0xffff);
    }
    FILE* f = std::fopen(caminho.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(dados.data(), 1, dados.size(), f) == dados.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace ger
