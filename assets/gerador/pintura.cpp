/*
 * Drawing helpers for the generator. They cover colour arithmetic on 32-bit colours with magenta
 * as the transparent mask, a seeded xorshift generator, tiling value noise, filled shapes, rock
 * shading, outlines and FreeType text. mistura and escala pass their results through cor, which
 * clamps each channel and moves a colour that equals the mask just off it. The faces opened by
 * abreFaces live in a file-level table that every text function uses until fechaFaces. Each text
 * call sets the face's pixel size itself, so no call depends on the size a previous call left
 * behind.
 */
#include "assets/gerador/pintura.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

namespace ger {

int rosa() { return makecol32(255, 0, 255); }
int cor(int r, int g, int b) {
    // For example, cor(300, -5, 255) clamps to (255, 0, 255). That equals the mask, so it comes
    // back as (254, 0, 255).
    auto lim = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
    const int c = makecol32(lim(r), lim(g), lim(b));
    // A colour that happens to equal the mask would vanish: nudge it.
    return c == rosa() ? makecol32(254, 0, 255) : c;
}

// Linear interpolation per channel with t clamped to 0..1. For example, channels 0 and 255 at t =
// 0.5 give lround(127.5) = 128.
int mistura(int a, int b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    auto m = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return cor(m(getr32(a), getr32(b)), m(getg32(a), getg32(b)), m(getb32(a), getb32(b)));
}

// A factor above 1 moves towards white and a factor up to 1 scales towards black. For example,
// with v = 100, f = 1.5 gives 100 + 155 × 0.5 = 177.5, rounded to 178, while f = 0.5 gives 50.
int escala(int c, float f) {
    auto e = [f](int v) { return static_cast<int>(std::lround(f > 1 ? v + (255 - v) * (f - 1) : v * f)); };
    return cor(e(getr32(c)), e(getg32(c)), e(getb32(c)));
}

BITMAP* tela(int w, int h) { return telaCheia(w, h, rosa()); }

BITMAP* telaCheia(int w, int h, int c) {
    // Returns null if the bitmap could not be created, and clears it only when it was.
    BITMAP* b = create_bitmap_ex(32, w, h);
    if (b) clear_to_color(b, c);
    return b;
}

uint32_t Aleatorio::proximo() {
    // xorshift32: small, fast and the same on every machine.
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
}
// The top 24 bits divided by 2^24 give a value in [0, 1).
double Aleatorio::unif() { return (proximo() >> 8) / 16777216.0; }
double Aleatorio::entre(double a, double b) { return a + (b - a) * unif(); }
int Aleatorio::inteiro(int a, int b) { return a + static_cast<int>(unif() * (b - a + 1)); }

void poligonoCheio(BITMAP* b, const std::vector<Ponto>& pts, int c) {
    std::vector<int> v;
    for (const auto& p : pts) {
        // Vertices are rounded to the nearest pixel before the polygon is filled.
        v.push_back(static_cast<int>(std::lround(p.first)));
        v.push_back(static_cast<int>(std::lround(p.second)));
    }
    polygon(b, static_cast<int>(pts.size()), v.data(), c);
}

void discoCheio(BITMAP* b, float x, float y, float r, int c) {
    // Pixel-centre test, so small discs come out round and symmetric.
    const int x0 = static_cast<int>(std::floor(x - r)), x1 = static_cast<int>(std::ceil(x + r));
    const int y0 = static_cast<int>(std::floor(y - r)), y1 = static_cast<int>(std::ceil(y + r));
    for (int yy = y0; yy <= y1; ++yy)
        for (int xx = x0; xx <= x1; ++xx) {
            const float dx = xx + 0.5f - x, dy = yy + 0.5f - y;
            // Pixels outside the bitmap are skipped, so a disc may cross an edge.
            if (dx * dx + dy * dy <= r * r && xx >= 0 && yy >= 0 && xx < b->w && yy < b->h)
                _putpixel32(b, xx, yy, c);
        }
}

void membro(BITMAP* b, float x1, float y1, float x2, float y2, float r, int c) {
    const float d = std::hypot(x2 - x1, y2 - y1);
    // Places two discs per pixel of length so the stroke has no gaps. A length of 10 gives 20
    // steps and 21 discs; a zero length gives 1 step, two discs at the same point.
    const int passos = std::max(1, static_cast<int>(d * 2));
    for (int i = 0; i <= passos; ++i) {
        const float t = static_cast<float>(i) / passos;
        discoCheio(b, x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, r, c);
    }
}

Ruido::Ruido(uint32_t semente, int px, int py, int celula) : px_(px), py_(py), cel_(celula) {
    // At least one cell each way. For example, 64 px with 16 px cells gives 4 cells, each holding
    // a value in [0, 1).
    nx_ = std::max(1, px / celula);
    ny_ = std::max(1, py / celula);
    Aleatorio a(semente);
    grade_.resize(static_cast<size_t>(nx_ * ny_));
    for (auto& g : grade_) g = static_cast<float>(a.unif());
}

float Ruido::em(float x, float y) const {
    const float gx = x / px_ * nx_, gy = y / py_ * ny_;
    const int ix = static_cast<int>(std::floor(gx)), iy = static_cast<int>(std::floor(gy));
    const float fx = gx - ix, fy = gy - iy;
    // Indices wrap modulo the grid size, so the noise tiles with a period of px_ by py_.
    auto v = [this](int i, int j) {
        i = ((i % nx_) + nx_) % nx_;
        j = ((j % ny_) + ny_) % ny_;
        return grade_[static_cast<size_t>(j * nx_ + i)];
    };
    // Smoothstep between the four surrounding grid values. For example, x = 8 with px 64 and 4
    // cells gives gx = 0.5 and sx = 0.5.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = v(ix, iy) + (v(ix + 1, iy) - v(ix, iy)) * sx;
    const float c = v(ix, iy + 1) + (v(ix + 1, iy + 1) - v(ix, iy + 1)) * sx;
    return a + (c - a) * sy;
}

void sombreiaRocha(BITMAP* b, int base, uint32_t semente) {
    // Both layers tile every 64 px: the coarse one has 4 cells of 16 px and the fine one 16 cells
    // of 4 px.
    Ruido grosso(semente, 64, 64, 16), fino(semente + 7, 64, 64, 4);
    for (int y = 0; y < b->h; ++y)
        for (int x = 0; x < b->w; ++x) {
            if (_getpixel32(b, x, y) == rosa()) continue;
            const float n = 0.6f * grosso.em(x, y) + 0.4f * fino.em(x, y);
            const float luz = 1.0f - 0.25f * y / std::max(1, b->h);  // lit from above
            // The factor runs from 0.7 to 1.3 times the light, which falls from 1 at the top to
            // just over 0.75 at the bottom. Factors above 1 lighten through escala.
            _putpixel32(b, x, y, escala(base, (0.7f + 0.6f * n) * luz));
        }
}

void contorno(BITMAP* b, int c) {
    // Border pixels are collected first and painted afterwards, so pixels already painted cannot
    // change the test for their neighbours. The outline replaces the shape's own outer ring rather
    // than growing it.
    std::vector<int> borda;
    for (int y = 0; y < b->h; ++y)
        for (int x = 0; x < b->w; ++x) {
            if (_getpixel32(b, x, y) == rosa()) continue;
            bool fora = x == 0 || y == 0 || x == b->w - 1 || y == b->h - 1;
            for (int d = 0; d < 4 && !fora; ++d) {
                const int xx = x + (d == 0) - (d == 1), yy = y + (d == 2) - (d == 3);
                fora = _getpixel32(b, xx, yy) == rosa();
            }
            if (fora) borda.push_back(y * b->w + x);
        }
    for (int p : borda) _putpixel32(b, p % b->w, p / b->w, c);
}

// --- text -----------------------------------------------------------------

namespace {
FT_Library biblioteca = nullptr;
FT_Face faces[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
std::string pastaFaces;
// Indexed by the Face value, in the same order as faces. caminhoFace joins each name to
// pastaFaces.
const char* arquivos[5] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono-Bold.ttf",
                           "DejaVuSerif-Bold.ttf", "DejaVuSansCondensed.ttf"};

FT_Face face(Face f, int px) {
    FT_Face ff = faces[static_cast<int>(f)];
    // Sets the size on the shared face, so metrics must be read before another call resizes it.
    FT_Set_Pixel_Sizes(ff, 0, static_cast<FT_UInt>(px));
    return ff;
}

// Coverage (0-255) of a text line, pen starting at (0, ascender).
struct Cobertura {
    int w = 0, h = 0, asc = 0;
    std::vector<unsigned char> v;
};

Cobertura cobre(Face f, int px, const std::string& s) {
    Cobertura c;
    FT_Face ff = face(f, px);
    // Metrics are in 26.6 fixed point, rounded up to whole pixels. For example, 640 gives 10 and
    // 641 gives 11.
    c.asc = static_cast<int>((ff->size->metrics.ascender + 63) >> 6);
    const int desc = static_cast<int>((-ff->size->metrics.descender + 63) >> 6);
    // Two pixels of slack for glyphs whose bitmap runs past their advance. Coverage outside the
    // box is dropped.
    c.w = larguraTexto(f, px, s) + 2;
    c.h = c.asc + desc;
    c.v.assign(static_cast<size_t>(c.w * c.h), 0);
    long pen = 0;
    for (unsigned char ch : s) {
        // A character that fails to load is skipped without moving the pen.
        if (FT_Load_Char(ff, ch, FT_LOAD_RENDER)) continue;
        const FT_GlyphSlot g = ff->glyph;
        const int ox = static_cast<int>(pen >> 6) + g->bitmap_left, oy = c.asc - g->bitmap_top;
        for (unsigned r = 0; r < g->bitmap.rows; ++r)
            for (unsigned k = 0; k < g->bitmap.width; ++k) {
                const int x = ox + static_cast<int>(k), y = oy + static_cast<int>(r);
                if (x < 0 || y < 0 || x >= c.w || y >= c.h) continue;
                unsigned char& d = c.v[static_cast<size_t>(y * c.w + x)];
                // Where glyphs overlap, the higher coverage wins.
                d = std::max(d, g->bitmap.buffer[r * static_cast<unsigned>(g->bitmap.pitch) + k]);
            }
        pen += g->advance.x;
    }
    return c;
}
}  // namespace

bool abreFaces(const std::string& pasta) {
    pastaFaces = pasta;
    // Stops at the first face that fails to open. fechaFaces releases whichever faces were opened.
    if (FT_Init_FreeType(&biblioteca)) return false;
    for (int i = 0; i < 5; ++i)
        if (FT_New_Face(biblioteca, caminhoFace(static_cast<Face>(i)).c_str(), 0, &faces[i])) return false;
    return true;
}

void fechaFaces() {
    for (auto& f : faces)
        if (f) FT_Done_Face(f), f = nullptr;
    if (biblioteca) FT_Done_FreeType(biblioteca), biblioteca = nullptr;
}

std::string caminhoFace(Face f) { return pastaFaces + "/" + arquivos[static_cast<int>(f)]; }

int larguraTexto(Face f, int px, const std::string& s) {
    FT_Face ff = face(f, px);
    long pen = 0;
    for (unsigned char ch : s)
        if (!FT_Load_Char(ff, ch, FT_LOAD_DEFAULT)) pen += ff->glyph->advance.x;
    return static_cast<int>((pen + 63) >> 6);
}

int ascendente(Face f, int px) { return static_cast<int>((face(f, px)->size->metrics.ascender + 63) >> 6); }
int descendente(Face f, int px) {
    return static_cast<int>((-face(f, px)->size->metrics.descender + 63) >> 6);
}

void escreve(BITMAP* b, Face f, int px, const std::string& s, int x, int yBase, int corTexto,
             int corContorno) {
    const Cobertura c = cobre(f, px, s);
    const int y0 = yBase - c.asc;
    auto cob = [&c](int i, int j) {
        return (i < 0 || j < 0 || i >= c.w || j >= c.h) ? 0 : c.v[static_cast<size_t>(j * c.w + i)];
    };
    // The loop covers one pixel beyond the coverage box to leave room for the outline halo.
    for (int j = -1; j <= c.h; ++j)
        for (int i = -1; i <= c.w; ++i) {
            const int bx = x + i, by = y0 + j;
            if (bx < 0 || by < 0 || bx >= b->w || by >= b->h) continue;
            const int a = cob(i, j);
            int vizinho = 0;
            for (int dj = -1; dj <= 1; ++dj)
                for (int di = -1; di <= 1; ++di) vizinho = std::max(vizinho, cob(i + di, j + dj));
            const int fundo = _getpixel32(b, bx, by);
            if (corContorno >= 0) {
                // With an outline, a pixel is painted if its own coverage or any of its 8
                // neighbours' reaches 72. The colour goes from outline to text as coverage rises.
                if (vizinho < 72 && a < 72) continue;
                _putpixel32(b, bx, by, mistura(corContorno, corTexto, a / 255.0f));
            } else if (a > 0) {
                // Without an outline, blend over the picture; never over the mask.
                _putpixel32(b, bx, by, fundo == rosa() ? (a >= 128 ? corTexto : fundo)
                                                      : mistura(fundo, corTexto, a / 255.0f));
            }
        }
}

BITMAP* rotulo(Face f, int px, const std::string& s, int corTexto, int corContorno, int minW, int minH) {
    // The extra 4 and 2 pixels leave room for the one-pixel halo that escreve can draw around the
    // text.
    const int w = std::max(minW, larguraTexto(f, px, s) + 4);
    const int h = std::max(minH, ascendente(f, px) + descendente(f, px) + 2);
    BITMAP* b = tela(w, h);
    const int tw = larguraTexto(f, px, s);
    // Centres the line box vertically. For example, ascender 10, descender 3 and h 20 give (20 -
    // 13) / 2 + 10 = 13.
    const int yBase = (h - (ascendente(f, px) + descendente(f, px))) / 2 + ascendente(f, px);
    escreve(b, f, px, s, (w - tw) / 2, yBase, corTexto, corContorno);
    return b;
}

}  // namespace ger
