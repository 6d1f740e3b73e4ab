// Small helpers used everywhere: random numbers, angle conversion and number
// text.
#ifndef VYRN_AUXILIAR_H
#define VYRN_AUXILIAR_H

#include <string>

// The game's own generator of whole numbers 0..32767 (uniform), seeded once
// at start-up with the time.
void semeiaAleatorio(unsigned semente);
int sorteio();
// Where the generator stands (two runs that drew the same numbers agree).
unsigned long long estadoDoAleatorio();

// A uniform value in [0, 1]: three draws, the third kept.
double aleatorioUnif();
// A uniform value in [0, 1] after (clock ms mod 37) draws, at least one.
double aleatorioUnif2();
// 0 or 1 with equal chance (one aleatorioUnif).
int bialeatorio();

// Radians (screen coordinates) to the library's 256 steps per turn.
double radtoallegang(double rad);

// Decimal text of a whole number.
std::string inttostr(int numero);

#endif
