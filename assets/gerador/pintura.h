// Drawing kit of the data generator: colours, a reproducible random source,
// filled shapes, thick limbs, textures and anti-aliased text from TrueType
// faces. Every picture of "resources.dat" is drawn with these.
#ifndef VYRN_GERADOR_PINTURA_H
#define VYRN_GERADOR_PINTURA_H

#include <allegro.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ger {

constexpr float PI = 3.14159265f;

// The mask colour: pixels of exactly this colour are transparent on screen.
int rosa();
int cor(int r, int g, int b);
int mistura(int a, int b, float t);  // t 0 gives a, 1 gives b
int escala(int c, float f);          // brighter above 1, darker below

// A pink (transparent) canvas, or an opaque one of one colour.
BITMAP* tela(int w, int h);
BITMAP* telaCheia(int w, int h, int c);

// Reproducible random numbers: the same seed gives the same pictures and sounds.
class Aleatorio {
public:
    explicit Aleatorio(uint32_t semente) : s_(semente * 2654435761u + 1013904223u) {}
    uint32_t proximo();
    double unif();                       // [0, 1)
    double entre(double a, double b);    // [a, b)
    int inteiro(int a, int b);           // a..b inclusive

private:
    uint32_t s_;
};

using Ponto = std::pair<float, float>;

void poligonoCheio(BITMAP* b, const std::vector<Ponto>& pts, int c);
// A capsule: a line of thickness 2r with round ends.
void membro(BITMAP* b, float x1, float y1, float x2, float y2, float r, int c);
void discoCheio(BITMAP* b, float x, float y, float r, int c);

// Noise in [0, 1) that tiles with the period (px, py) (value noise, smooth).
class Ruido {
public:
    Ruido(uint32_t semente, int px, int py, int celula);
    float em(float x, float y) const;

private:
    int px_, py_, cel_, nx_, ny_;
    std::vector<float> grade_;
};

// Paints every non-pink pixel of b with a rock shading (for falling debris,
// false walls).
void sombreiaRocha(BITMAP* b, int base, uint32_t semente);
// Darkens the pixels of a shape that touch the pink outside: a 1-px rim.
void contorno(BITMAP* b, int c);

// Text faces of the free fonts the build embeds.
enum class Face { Sans, SansNegrito, MonoNegrito, SerifNegrito, SansCondensada };
bool abreFaces(const std::string& pasta);
void fechaFaces();
std::string caminhoFace(Face f);

// Width of a text in pixels at an em size of px (sum of advances).
int larguraTexto(Face f, int px, const std::string& s);
// Ascender and descender of a face at px (both positive, in pixels).
int ascendente(Face f, int px);
int descendente(Face f, int px);
// Anti-aliased text with its baseline at yBase; with an outline colour
// (>= 0) a 1-px dark rim keeps the edges free of the mask colour.
void escreve(BITMAP* b, Face f, int px, const std::string& s, int x, int yBase, int corTexto,
             int corContorno);
// A picture holding one line of text on pink, at least minW x minH, centred.
BITMAP* rotulo(Face f, int px, const std::string& s, int corTexto, int corContorno, int minW = 0,
               int minH = 0);

}  // namespace ger

#endif
