/*
 * Renders each character from m.primeiro to m.ultimo with FreeType as one-bit glyphs and packs
 * them into an 8-bit grid bitmap. Each cell is m.altura tall and either m.largura or the glyph's
 * own advance wide, sixteen cells to a row, each framed by lines of colour 255. It writes the grid
 * as a .bmp, plus a .txt naming that picture and the character range, and on success reports the
 * font's height and average and widest advance.
 */
#include "assets/gerador/fontes_rasterizadas.h"

#include <allegro.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <vector>

namespace ger {

namespace {
// One rendered character: its cell width and a row-major largura by m.altura array of ink flags.
struct Glifo {
    int largura = 0;
    std::vector<unsigned char> tinta;  // largura x altura, 0/1
};
}  // namespace

// Returns false if FreeType, the face, any glyph, the bitmap or either file fails; medida may be
// null.
bool gradeFonte(const ModeloFonte& m, const std::string& pasta, const std::string& nome, MedidaFonte* medida) {
    FT_Library lib;
    if (FT_Init_FreeType(&lib)) return false;
    FT_Face face;
    if (FT_New_Face(lib, m.ttf.c_str(), 0, &face)) {
        FT_Done_FreeType(lib);
        return false;
    }
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(m.px));

    std::vector<Glifo> glifos;
    long soma = 0;
    int maximo = 0;
    for (int ch = m.primeiro; ch <= m.ultimo; ++ch) {
        Glifo g;
        // Hinted one-bit rendering: crisp pixels, no grey to threshold.
        if (FT_Load_Char(face, static_cast<FT_ULong>(ch), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO)) continue;
        const FT_GlyphSlot s = face->glyph;
        // The advance is 26.6 fixed point, so adding 32 and shifting by 6 rounds to whole pixels,
        // e.g. 600 gives 9.
        g.largura = m.largura ? m.largura : static_cast<int>((s->advance.x + 32) >> 6);
        if (g.largura < 1) g.largura = 1;
        g.tinta.assign(static_cast<size_t>(g.largura * m.altura), 0);
        // Fixed-width cells centre the ink; proportional ones keep the bearing.
        const int ox = m.largura ? (m.largura - static_cast<int>(s->bitmap.width)) / 2 : s->bitmap_left;
        for (unsigned r = 0; r < s->bitmap.rows; ++r)
            for (unsigned k = 0; k < s->bitmap.width; ++k) {
                // Mono bitmaps pack eight pixels per byte, most significant bit first, and pitch
                // is the byte length of a row.
                const unsigned char byte = s->bitmap.buffer[r * static_cast<unsigned>(s->bitmap.pitch) + k / 8];
                if (!(byte & (0x80 >> (k % 8)))) continue;
                // m.base minus bitmap_top places the glyph's top row against the cell's baseline;
                // ink outside the cell is dropped.
                const int x = ox + static_cast<int>(k), y = m.base - s->bitmap_top + static_cast<int>(r);
                if (x >= 0 && y >= 0 && x < g.largura && y < m.altura)
                    g.tinta[static_cast<size_t>(y * g.largura + x)] = 1;
            }
        soma += g.largura;
        if (g.largura > maximo) maximo = g.largura;
        glifos.push_back(std::move(g));
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    // A glyph that failed to load was skipped above, so a short count means the range is
    // incomplete.
    if (glifos.size() != static_cast<size_t>(m.ultimo - m.primeiro + 1)) return false;

    // 16 cells a row, a 1-px line of colour 255 around each.
    const int porLinha = 16;
    // Rows round up, e.g. 95 glyphs need 6 rows.
    const int linhas = (static_cast<int>(glifos.size()) + porLinha - 1) / porLinha;
    int larguraImagem = 1;
    for (int l = 0; l < linhas; ++l) {
        int w = 1;
        for (int i = l * porLinha; i < std::min<int>((l + 1) * porLinha, static_cast<int>(glifos.size())); ++i)
            w += glifos[static_cast<size_t>(i)].largura + 1;
        if (w > larguraImagem) larguraImagem = w;
    }
    BITMAP* img = create_bitmap_ex(8, larguraImagem + 1, linhas * (m.altura + 1) + 1);
    if (!img) return false;
    clear_to_color(img, 255);
    for (size_t i = 0; i < glifos.size(); ++i) {
        const int l = static_cast<int>(i) / porLinha;
        int x = 1;
        // The cell's x is one past the widths and separators of the earlier cells in its row.
        for (size_t j = static_cast<size_t>(l * porLinha); j < i; ++j) x += glifos[j].largura + 1;
        const int y = 1 + l * (m.altura + 1);
        const Glifo& g = glifos[i];
        for (int yy = 0; yy < m.altura; ++yy)
            for (int xx = 0; xx < g.largura; ++xx)
                _putpixel(img, x + xx, y + yy, g.tinta[static_cast<size_t>(yy * g.largura + xx)]);
    }
    PALETTE pal;
    // Allegro palette components run 0 to 63: index 0 stays black for the background, 1 is white
    // ink, 255 is yellow for the grid lines.
    for (int i = 0; i < 256; ++i) pal[i].r = pal[i].g = pal[i].b = 0;
    pal[1].r = pal[1].g = pal[1].b = 63;
    pal[255].r = 63, pal[255].g = 63, pal[255].b = 0;
    const std::string bmp = pasta + "/" + nome + ".bmp";
    const bool ok = save_bmp(bmp.c_str(), img, pal) == 0;
    destroy_bitmap(img);
    if (!ok) return false;

    FILE* f = std::fopen((pasta + "/" + nome + ".txt").c_str(), "w");
    if (!f) return false;
    std::fprintf(f, "%s.bmp 0x%X 0x%X\n", nome.c_str(), m.primeiro, m.ultimo);
    std::fclose(f);
    if (medida) {
        medida->altura = m.altura;
        medida->avancoMedio = static_cast<double>(soma) / static_cast<double>(glifos.size());
        medida->avancoMaximo = maximo;
    }
    return true;
}

}  // namespace ger
