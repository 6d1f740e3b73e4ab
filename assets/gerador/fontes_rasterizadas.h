// Bitmap fonts rasterised from a TrueType face into the library's font grid
// format (an 8-bit picture: colour 255 around every cell, 0 background, 1 ink),
// plus the import script that tells the packer which characters they are.
#ifndef VYRN_GERADOR_FONTES_RASTERIZADAS_H
#define VYRN_GERADOR_FONTES_RASTERIZADAS_H

#include <string>

namespace ger {

struct ModeloFonte {
    std::string ttf;      // the TrueType file
    int px;               // em size in pixels
    int primeiro, ultimo; // character range
    int altura;           // cell height (the font's line height)
    int base;             // baseline row inside the cell
    int largura;          // fixed cell width, 0 = each glyph's own advance
};

struct MedidaFonte {
    int altura = 0;
    double avancoMedio = 0;
    int avancoMaximo = 0;
};

// Writes <pasta>/<nome>.bmp and <pasta>/<nome>.txt; false on failure.
bool gradeFonte(const ModeloFonte& m, const std::string& pasta, const std::string& nome, MedidaFonte* medida);

}  // namespace ger

#endif
