// Reports, TrueType font loading, the logo, textured polygons and the speech
// balloon.
#ifndef VYRN_INTERFACE_H
#define VYRN_INTERFACE_H

#include <string>
#include "frame/definicoes.h"
#include "platform/alfont.h"

// Every report box of the game goes through caixaMensagem: up to three lines
// and one "OK" button. When a recorder is set (the tests do), the lines are
// handed to it instead of showing the library's alert.
using GravadorMensagem = void (*)(const std::string& l1, const std::string& l2, const std::string& l3);
extern GravadorMensagem _G_gravadorMensagem;
void caixaMensagem(const std::string& l1, const std::string& l2 = "", const std::string& l3 = "");

// One diagnostic line on standard output (the line end is added).
void linhaSaida(const std::string& texto);

// A fatal error: the process ends at once with exit code 1, without shut-down.
[[noreturn]] void encerraFatal();

// True when a loaded "resources.dat" has every entry, item and frame the game
// addresses by index, with the right object types.
bool layoutRecursosValido(const DATAFILE* dados);

// Makes a text-kit font from a font object of the "GUI" entry of
// "resources.dat"; reports and returns null when it cannot.
ALFONT_FONT* carregarFonteTTF(const char* qualFonte);

// The title logo, centred on its hot spot, 7 px below the top.
void desenha_logo(BITMAP* contexto);

// A polygon filled with the scenery pattern of line type 14 or 15, tiled from
// the target bitmap's origin.
void poligono_textura(BITMAP* contexto, int vertices, const int* points, int textura);

// The speech balloon of one dialogue id at the bottom (or top) of contexto.
void desenha_balao_fala(BITMAP* contexto, bool emCima, short qualFala);

// The two lines of a dialogue id (empty when the id has no text of its own).
struct TextoFala {
    const char* linha1;
    const char* linha2;
};
TextoFala textoFala(short qualFala);

// A picture of an archive entry by item index.
BITMAP* bitmapDados(int entrada, int item);
// A hot spot property ("HOTX"/"HOTY") of a datafile object; 0 when missing.
int propriedadeHot(const DATAFILE* objeto, char eixo);

#endif
