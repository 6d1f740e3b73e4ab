#include "assets/gerador/sons.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "assets/gerador/pintura.h"

namespace ger {

namespace {

constexpr float PI = 3.14159265f;

std::vector<float> silencio(float segundos) {
    return std::vector<float>(static_cast<size_t>(segundos * TAXA_AMOSTRAS), 0.0f);
}
float tempo(size_t i) { return static_cast<float>(i) / TAXA_AMOSTRAS; }

// A two-pole band-pass (constant peak gain), enough for noise colouring.
class PassaBanda {
public:
    PassaBanda(float centro, float q) { ajusta(centro, q); }
    void ajusta(float centro, float q) {
        const float w = 2 * PI * centro / TAXA_AMOSTRAS, alfa = std::sin(w) / (2 * q);
        const float a0 = 1 + alfa;
        b0_ = alfa / a0;
        b2_ = -alfa / a0;
        a1_ = -2 * std::cos(w) / a0;
        a2_ = (1 - alfa) / a0;
    }
    float passa(float x) {
        const float y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
        return y;
    }

private:
    float b0_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

struct PassaBaixa {
    float k, y = 0;
    explicit PassaBaixa(float corte) : k(1 - std::exp(-2 * PI * corte / TAXA_AMOSTRAS)) {}
    float passa(float x) { return y += k * (x - y); }
};

float ruido(Aleatorio& a) { return static_cast<float>(a.entre(-1, 1)); }

// A plucked tone with a soft attack and exponential decay.
void nota(std::vector<float>& s, float inicio, float dur, float freq, float amp, float decaimento,
          bool quadrada = false) {
    const size_t i0 = static_cast<size_t>(inicio * TAXA_AMOSTRAS);
    const size_t n = static_cast<size_t>(dur * TAXA_AMOSTRAS);
    for (size_t i = 0; i < n && i0 + i < s.size(); ++i) {
        const float t = tempo(i);
        const float env = std::min(1.0f, t * 400) * std::exp(-t * decaimento) * std::min(1.0f, (dur - t) * 200);
        float v = std::sin(2 * PI * freq * t);
        if (quadrada) v = 0.6f * v + 0.25f * std::sin(6 * PI * freq * t) + 0.12f * std::sin(10 * PI * freq * t);
        s[i0 + i] += amp * env * v;
    }
}

std::vector<float> passo(uint32_t semente) {
    // Snow crunch: a burst of tiny crackles under a low, muffled press.
    auto s = silencio(0.17f);
    Aleatorio a(semente);
    PassaBanda grao(2600, 1.2f);
    PassaBaixa abafa(500);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = tempo(i);
        const float env = std::min(1.0f, t * 90) * std::exp(-t * 22);
        const float estalo = a.unif() < 0.08 ? ruido(a) * 2.5f : ruido(a) * 0.3f;
        s[i] = env * (0.7f * grao.passa(estalo) + 0.9f * abafa.passa(ruido(a)));
    }
    return s;
}
std::vector<float> passoA() { return passo(11); }
std::vector<float> passoB() { return passo(29); }

std::vector<float> bone() {
    // A dry crack, a second splinter and a dull body thump.
    auto s = silencio(0.4f);
    Aleatorio a(3);
    PassaBanda seco(1800, 2.0f);
    PassaBaixa corpo(180);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = tempo(i);
        float v = 0;
        if (t < 0.03f) v += ruido(a) * std::exp(-t * 120);
        if (t > 0.045f && t < 0.08f) v += 0.7f * ruido(a) * std::exp(-(t - 0.045f) * 140);
        const float crack = seco.passa(v) * 3.0f;
        const float thump = corpo.passa(ruido(a)) * 6.0f * std::exp(-t * 18);
        s[i] = crack + thump + 0.5f * std::sin(2 * PI * 70 * t) * std::exp(-t * 20);
    }
    return s;
}

std::vector<float> dialogBox() {
    auto s = silencio(0.12f);
    nota(s, 0, 0.05f, 988, 0.6f, 40);
    nota(s, 0.045f, 0.07f, 1319, 0.5f, 45);
    return s;
}

std::vector<float> easterEgg() {
    // A little music-box tune.
    auto s = silencio(1.0f);
    const float notas[] = {784, 988, 1175, 1568, 1175, 1568};
    const float inicios[] = {0, 0.11f, 0.22f, 0.33f, 0.5f, 0.6f};
    for (int i = 0; i < 6; ++i) nota(s, inicios[i], i == 5 ? 0.38f : 0.2f, notas[i], 0.45f, 9, true);
    return s;
}

std::vector<float> hardHit() {
    // Heavy thud: a falling low tone and muffled noise.
    auto s = silencio(0.45f);
    Aleatorio a(5);
    PassaBaixa abafa(260);
    float fase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = tempo(i);
        const float f = 40 + 90 * std::exp(-t * 14);
        fase += 2 * PI * f / TAXA_AMOSTRAS;
        s[i] = std::exp(-t * 9) * (0.9f * std::sin(fase) + 3.5f * abafa.passa(ruido(a)));
    }
    return s;
}

std::vector<float> iceBreak() {
    // A crash of noise and many glassy pings of falling ice.
    auto s = silencio(0.85f);
    Aleatorio a(7);
    PassaBanda brilho(4200, 0.9f);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = tempo(i);
        s[i] = 1.2f * brilho.passa(ruido(a)) * std::exp(-t * 11);
    }
    for (int k = 0; k < 26; ++k) {
        const float inicio = static_cast<float>(a.entre(0.0, 0.6)) * (k < 8 ? 0.2f : 1.0f);
        nota(s, inicio, 0.22f, static_cast<float>(a.entre(2200, 5200)), static_cast<float>(a.entre(0.08, 0.22)), 28);
    }
    return s;
}

std::vector<float> iceCrack() {
    // Creaking ice: sparse sharp clicks with a resonant body.
    auto s = silencio(0.5f);
    Aleatorio a(13);
    PassaBanda corpo(900, 6.0f);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = tempo(i);
        const float densidade = 0.012f + 0.05f * std::exp(-std::pow((t - 0.2f) * 8, 2.0f));
        const float clique = a.unif() < densidade ? ruido(a) * 3 : 0;
        s[i] = corpo.passa(clique) * 1.5f + 0.15f * clique;
    }
    return s;
}

std::vector<float> blip(float f0, float f1, float dur) {
    auto s = silencio(dur);
    float fase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = tempo(i), u = t / dur;
        fase += 2 * PI * (f0 + (f1 - f0) * u) / TAXA_AMOSTRAS;
        const float env = std::min(1.0f, t * 500) * (1 - u) * (1 - u);
        s[i] = env * (std::sin(fase) + 0.2f * std::sin(3 * fase));
    }
    return s;
}
std::vector<float> menuBack() { return blip(520, 330, 0.11f); }
std::vector<float> menuOk() { return blip(660, 1040, 0.15f); }
std::vector<float> menuOver() { return blip(1250, 1200, 0.04f); }

std::vector<float> menuPlay() {
    // The start sting: a rising triad that rings out.
    auto s = silencio(1.0f);
    nota(s, 0.0f, 0.9f, 392, 0.35f, 3.5f, true);
    nota(s, 0.09f, 0.8f, 494, 0.32f, 3.5f, true);
    nota(s, 0.18f, 0.8f, 587, 0.32f, 3.5f, true);
    nota(s, 0.27f, 0.7f, 784, 0.36f, 4.0f, true);
    return s;
}

std::vector<float> paredeQuebra() {
    // Rock collapse: a low rumble with stones knocking.
    auto s = silencio(1.0f);
    Aleatorio a(17);
    PassaBaixa ronco(120), ronco2(60);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = tempo(i);
        const float env = std::min(1.0f, t * 30) * std::exp(-t * 2.6f);
        s[i] = env * (6 * ronco.passa(ruido(a)) + 6 * ronco2.passa(ruido(a)));
    }
    for (int k = 0; k < 18; ++k) {
        const float inicio = static_cast<float>(a.entre(0.0, 0.75));
        const size_t i0 = static_cast<size_t>(inicio * TAXA_AMOSTRAS);
        PassaBanda pedra(static_cast<float>(a.entre(250, 900)), 3.0f);
        for (size_t i = 0; i < 2000 && i0 + i < s.size(); ++i)
            s[i0 + i] += 1.4f * pedra.passa(i < 60 ? ruido(a) : 0) * std::exp(-tempo(i) * 40);
    }
    return s;
}

std::vector<float> pioletAr() {
    // Whoosh: band-passed noise swept up and down with the swing.
    auto s = silencio(0.3f);
    Aleatorio a(19);
    PassaBanda vento(500, 1.5f);
    for (size_t i = 0; i < s.size(); ++i) {
        const float u = tempo(i) / 0.3f;
        vento.ajusta(400 + 1400 * std::sin(PI * u), 1.5f);
        s[i] = 2.2f * vento.passa(ruido(a)) * std::sin(PI * u) * std::sin(PI * u);
    }
    return s;
}

std::vector<float> pioletHit() {
    // The pick biting: a hard transient and a short metallic ring.
    auto s = silencio(0.22f);
    Aleatorio a(23);
    PassaBanda gelo(3000, 1.0f);
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = tempo(i);
        s[i] = (t < 0.012f ? 2.0f * gelo.passa(ruido(a)) : 0.3f * gelo.passa(ruido(a)) * std::exp(-t * 60)) +
               0.35f * std::exp(-t * 30) * (std::sin(2 * PI * 2350 * t) + 0.6f * std::sin(2 * PI * 3170 * t));
    }
    return s;
}

}  // namespace

const std::vector<Som>& catalogoSons() {
    static const std::vector<Som> sons = {
        {"bone", bone},         {"dialogbox", dialogBox}, {"easteregg", easterEgg},     {"hardhit", hardHit},
        {"icebreak", iceBreak}, {"icecrack", iceCrack},   {"menuback", menuBack},       {"menuok", menuOk},
        {"menuover", menuOver}, {"menuplay", menuPlay},   {"paredequebra", paredeQuebra}, {"pioletar", pioletAr},
        {"piolethit", pioletHit}, {"passo_a", passoA},    {"passo_b", passoB},
    };
    return sons;
}

bool gravaWav(const std::string& caminho, const std::vector<float>& amostras, float pico) {
    float maior = 1e-6f;
    for (float v : amostras) maior = std::max(maior, std::fabs(v));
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
        const long q = std::lround(v / maior * pico * 32767.0f);
        u16(static_cast<unsigned>(static_cast<int16_t>(std::clamp(q, -32767L, 32767L))) & 0xffff);
    }
    FILE* f = std::fopen(caminho.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(dados.data(), 1, dados.size(), f) == dados.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace ger
