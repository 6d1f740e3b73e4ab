// The fifteen sound effects, synthesised: short, mono, 16-bit. Each is
// levelled for the volume the game plays it at (a footstep at 27 of 255 must
// still be heard, the start sting at 240 must not blare), with a ceiling well
// below full scale (the game mixes every voice at full level).
#ifndef VYRN_GERADOR_SONS_H
#define VYRN_GERADOR_SONS_H

#include <cstdint>
#include <string>
#include <vector>

namespace ger {

constexpr int TAXA_AMOSTRAS = 22050;

// The highest peak any sample reaches, as a fraction of full scale.
constexpr float TETO_AMOSTRAS = 0.59f;

struct Som {
    const char* nome;                   // object name stem
    std::vector<float> (*sintetiza)();  // raw synthesis, any level
    int volume;                         // the loudest volume (0-255) the game plays it at
    float alvoDb;                       // loudness heard at that volume: RMS of its loudest 50 ms, dBFS
    bool comprime;                      // noisy enough to take a limiter for loudness
};

// In the archive's order (items 0-14 of the samples entry).
const std::vector<Som>& catalogoSons();

// The sound at its final level, in [-TETO_AMOSTRAS, TETO_AMOSTRAS]: no DC,
// edges faded so neither end clicks.
std::vector<float> nivelado(const Som& som);

// RMS of the loudest 50 ms of the samples, in dB of full scale.
float volumeAudivelDb(const std::vector<float>& amostras);

// Writes samples (full scale = 1) as a mono 16-bit WAV file.
bool gravaWav(const std::string& caminho, const std::vector<float>& amostras);

}  // namespace ger

#endif
