/*
 * One shared 48-bit state feeds every random helper: semeiaAleatorio sets it, each sorteio
 * advances it, and the uniform and coin helpers consume draws from it.
 */
#include "frame/auxiliar.h"

#include "frame/definicoes.h"

namespace {
unsigned long long estadoAleatorio = 1;
}

void semeiaAleatorio(unsigned semente) { estadoAleatorio = semente; }

unsigned long long estadoDoAleatorio() { return estadoAleatorio; }

// A 48-bit linear congruential generator; its top 15 bits are the draw.
int sorteio() {
    estadoAleatorio = (estadoAleatorio * 0x5DEECE66DULL + 0xBULL) & ((1ULL << 48) - 1);
    // Keeps bits 33..47, so results run 0..32767; seed 1 gives a first draw of 2.
    return static_cast<int>(estadoAleatorio >> 33);
}

double aleatorioUnif() {
    sorteio();
    sorteio();
    return sorteio() / 32767.0;
}

double aleatorioUnif2() {
    const unsigned long n = RLG_elapsed_time % 37;
    int valor = sorteio();
    for (unsigned long i = 1; i < n; ++i) valor = sorteio();
    return valor / 32767.0;
}

int bialeatorio() { return aleatorioUnif() >= 0.5 ? 1 : 0; }

// A quarter turn, pi/2, gives -64.
double radtoallegang(double rad) { return rad / (-6.283185307179586) * 256; }

std::string inttostr(int numero) { return std::to_string(numero); }
