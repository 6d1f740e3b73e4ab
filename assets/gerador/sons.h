// The fifteen sound effects, synthesised: short, mono, 16-bit, well below
// full scale (the game mixes every voice at full level).
#ifndef VYRN_GERADOR_SONS_H
#define VYRN_GERADOR_SONS_H

#include <cstdint>
#include <string>
#include <vector>

namespace ger {

constexpr int TAXA_AMOSTRAS = 22050;

struct Som {
    const char* nome;            // object name stem
    std::vector<float> (*sintetiza)();  // samples in [-1, 1]
};

// In the archive's order (items 0-14 of the samples entry).
const std::vector<Som>& catalogoSons();

// Scales to the given peak (fraction of full scale) and writes a WAV file.
bool gravaWav(const std::string& caminho, const std::vector<float>& amostras, float pico);

}  // namespace ger

#endif
