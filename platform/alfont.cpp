// Our TrueType text kit: FreeType rasterises, we blend the coverage into
// Allegro bitmaps ourselves (the library's blender is never touched).
#include "platform/alfont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace {

// The FreeType library lives while the kit is open or any font is alive, so
// alfont_exit may come before the last alfont_destroy_font.
FT_Library biblioteca = nullptr;
bool kitAberto = false;
int fontesVivas = 0;

bool pegaBiblioteca() {
    if (!biblioteca && FT_Init_FreeType(&biblioteca) != 0) {
        biblioteca = nullptr;
        return false;
    }
    return true;
}

void soltaBiblioteca() {
    if (biblioteca && !kitAberto && fontesVivas == 0) {
        FT_Done_FreeType(biblioteca);
        biblioteca = nullptr;
    }
}

// One rendered glyph: 8-bit coverage, placed relative to the pen on the baseline.
struct Glifo {
    int largura = 0, altura = 0;
    int esquerda = 0;  // from the pen to the first column
    int topo = 0;      // from the baseline up to the first row
    int avanco = 0;    // pen advance in pixels
    std::vector<unsigned char> cobertura;
};

// Vertical metrics of one pixel size.
struct Medidas {
    int em = 0;           // the em size handed to FreeType for this size
    int ascendente = 0;
    int descendente = 0;  // negative: below the baseline
};

// Glyphs are cached per (size, code) so switching sizes costs nothing once
// both have been drawn.
inline std::uint64_t chaveGlifo(int tamanho, int codigo) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(tamanho)) << 32) |
           static_cast<std::uint32_t>(codigo);
}

const int TAMANHO_INICIAL = 16;
const size_t LIMITE_CACHE = 8192;

}  // namespace

struct ALFONT_FONT {
    std::vector<unsigned char> bytes;  // FreeType reads these for the whole life of the face
    FT_Face face = nullptr;
    int tamanho = TAMANHO_INICIAL;     // the size later texts are drawn at
    int tamanhoFace = 0;               // the size last handed to FreeType
    std::unordered_map<int, Medidas> medidas;
    std::unordered_map<std::uint64_t, Glifo> glifos;
};

namespace {

bool ajustaEm(ALFONT_FONT* f, int em) {
    if (f->tamanhoFace == em) return true;
    if (FT_Set_Pixel_Sizes(f->face, 0, static_cast<FT_UInt>(em)) != 0) {
        f->tamanhoFace = 0;
        return false;
    }
    f->tamanhoFace = em;
    return true;
}

bool ajustaFace(ALFONT_FONT* f, int tamanho);

const Glifo& glifo(ALFONT_FONT* f, int codigo) {
    const std::uint64_t chave = chaveGlifo(f->tamanho, codigo);
    auto it = f->glifos.find(chave);
    if (it != f->glifos.end()) return it->second;
    if (f->glifos.size() >= LIMITE_CACHE) f->glifos.clear();

    Glifo g;
    if (ajustaFace(f, f->tamanho)) {
        const FT_UInt indice = FT_Get_Char_Index(f->face, static_cast<FT_ULong>(codigo));
        if (FT_Load_Glyph(f->face, indice, FT_LOAD_DEFAULT) == 0 &&
            FT_Render_Glyph(f->face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
            const FT_GlyphSlot slot = f->face->glyph;
            const FT_Bitmap& bm = slot->bitmap;
            g.avanco = static_cast<int>((slot->advance.x + 32) >> 6);
            g.esquerda = slot->bitmap_left;
            g.topo = slot->bitmap_top;
            g.largura = static_cast<int>(bm.width);
            g.altura = static_cast<int>(bm.rows);
            g.cobertura.assign(static_cast<size_t>(g.largura) * g.altura, 0);
            const int niveis = bm.num_grays > 1 ? bm.num_grays - 1 : 255;
            for (int row = 0; row < g.altura; ++row) {
                const unsigned char* src = bm.buffer + static_cast<long>(row) * bm.pitch;
                unsigned char* dst = &g.cobertura[static_cast<size_t>(row) * g.largura];
                for (int col = 0; col < g.largura; ++col) {
                    if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
                        dst[col] = (src[col >> 3] & (0x80 >> (col & 7))) ? 255 : 0;
                    } else if (bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
                        dst[col] = static_cast<unsigned char>(src[col] * 255 / niveis);
                    }
                }
            }
        }
    }
    return f->glifos.emplace(chave, std::move(g)).first->second;
}

// A size is the height of the text cell in pixels, ascender plus descender:
// the largest em size whose cell is no taller (the smallest em when none is).
// Measured once (FreeType takes it or not); later switches to it are a plain
// assignment.
bool medeTamanho(ALFONT_FONT* f, int tamanho) {
    if (f->medidas.count(tamanho)) return true;
    Medidas m;
    for (int em = tamanho; em >= 1; --em) {
        if (!ajustaEm(f, em) || !f->face->size) return false;
        m.em = em;
        m.ascendente = static_cast<int>((f->face->size->metrics.ascender + 63) >> 6);
        m.descendente = -static_cast<int>((-f->face->size->metrics.descender + 63) >> 6);
        if (m.ascendente - m.descendente <= tamanho) break;
    }
    f->medidas.emplace(tamanho, m);
    return true;
}

bool ajustaFace(ALFONT_FONT* f, int tamanho) {
    const auto it = f->medidas.find(tamanho);
    return it != f->medidas.end() && ajustaEm(f, it->second.em);
}

const Medidas& medidasAtuais(ALFONT_FONT* f) { return f->medidas.at(f->tamanho); }

// Where a text may be drawn: the clip rectangle when clipping is on, and
// never outside the bitmap.
struct Recorte {
    int x1, y1, x2, y2;  // x2, y2 exclusive
};

Recorte recorteDe(BITMAP* bmp) {
    Recorte r{0, 0, bmp->w, bmp->h};
    if (bmp->clip) {
        if (bmp->cl > r.x1) r.x1 = bmp->cl;
        if (bmp->ct > r.y1) r.y1 = bmp->ct;
        if (bmp->cr < r.x2) r.x2 = bmp->cr;
        if (bmp->cb < r.y2) r.y2 = bmp->cb;
    }
    return r;
}

// Blends one colour over a bitmap by coverage: out = dst + (src - dst) * cov / 255.
// Memory bitmaps are read and written directly, so neither the drawing mode
// nor the blender of the library has any say.
class Pintor {
public:
    Pintor(BITMAP* bmp, int cor)
        : bmp_(bmp), prof_(bitmap_color_depth(bmp)), memoria_(is_memory_bitmap(bmp) != 0), cor_(cor) {
        r_ = getr_depth(prof_, cor);
        g_ = getg_depth(prof_, cor);
        b_ = getb_depth(prof_, cor);
    }

    void pinta(int x, int y, int cob) const {
        if (cob <= 0) return;
        if (cob >= 255) {
            escreve(x, y, cor_);
            return;
        }
        const int d = le(x, y);
        escreve(x, y,
                makecol_depth(prof_, mistura(getr_depth(prof_, d), r_, cob), mistura(getg_depth(prof_, d), g_, cob),
                              mistura(getb_depth(prof_, d), b_, cob)));
    }

private:
    static int mistura(int dst, int src, int cob) { return dst + (src - dst) * cob / 255; }

    int le(int x, int y) const {
        if (memoria_) {
            switch (prof_) {
                case 32: return static_cast<int>(reinterpret_cast<const std::uint32_t*>(bmp_->line[y])[x]);
                case 24: return _getpixel24(bmp_, x, y);
                case 16: return _getpixel16(bmp_, x, y);
                case 15: return _getpixel15(bmp_, x, y);
                default: break;
            }
        }
        return getpixel(bmp_, x, y);
    }

    void escreve(int x, int y, int c) const {
        if (memoria_) {
            switch (prof_) {
                case 32: reinterpret_cast<std::uint32_t*>(bmp_->line[y])[x] = static_cast<std::uint32_t>(c); return;
                case 24: _putpixel24(bmp_, x, y, c); return;
                case 16: _putpixel16(bmp_, x, y, c); return;
                case 15: _putpixel15(bmp_, x, y, c); return;
                default: break;
            }
        }
        putpixel(bmp_, x, y, c);
    }

    BITMAP* bmp_;
    int prof_;
    bool memoria_;
    int cor_;
    int r_ = 0, g_ = 0, b_ = 0;
};

bool valido(BITMAP* bmp, ALFONT_FONT* f, const char* s) {
    return bmp && f && f->face && s && *s && bmp->w > 0 && bmp->h > 0;
}

int largura(ALFONT_FONT* f, const char* s) {
    int total = 0;
    const char* p = s;
    for (int c = ugetxc(&p); c != 0; c = ugetxc(&p)) total += glifo(f, c).avanco;
    return total;
}

void desenha(BITMAP* bmp, ALFONT_FONT* f, const char* s, int x, int y, int cor, int fundo) {
    const Recorte rc = recorteDe(bmp);
    if (rc.x1 >= rc.x2 || rc.y1 >= rc.y2) return;
    const Medidas& m = medidasAtuais(f);
    const Pintor pintor(bmp, cor);

    if (fundo >= 0) {
        // The text cell: the whole advance width, from the top of the cell to the lowest descent.
        const Pintor fundoPintor(bmp, fundo);
        const int x2 = x + largura(f, s), y2 = y + m.ascendente - m.descendente;
        for (int py = y < rc.y1 ? rc.y1 : y; py < y2 && py < rc.y2; ++py)
            for (int px = x < rc.x1 ? rc.x1 : x; px < x2 && px < rc.x2; ++px) fundoPintor.pinta(px, py, 255);
    }

    const int linhaBase = y + m.ascendente;
    int caneta = x;
    const char* p = s;
    for (int c = ugetxc(&p); c != 0; c = ugetxc(&p)) {
        const Glifo& g = glifo(f, c);
        const int ox = caneta + g.esquerda, oy = linhaBase - g.topo;
        for (int row = 0; row < g.altura; ++row) {
            const int py = oy + row;
            if (py < rc.y1 || py >= rc.y2) continue;
            const unsigned char* cob = &g.cobertura[static_cast<size_t>(row) * g.largura];
            for (int col = 0; col < g.largura; ++col) {
                const int px = ox + col;
                if (px < rc.x1 || px >= rc.x2) continue;
                pintor.pinta(px, py, cob[col]);
            }
        }
        caneta += g.avanco;
    }
}

}  // namespace

int alfont_init(void) {
    if (!pegaBiblioteca()) return -1;
    kitAberto = true;
    return 0;
}

void alfont_exit(void) {
    kitAberto = false;
    soltaBiblioteca();
}

ALFONT_FONT* alfont_load_font_from_mem(const char* data, int data_len) {
    if (!data || data_len <= 0) return nullptr;
    if (!pegaBiblioteca()) return nullptr;
    ALFONT_FONT* f = new ALFONT_FONT;
    f->bytes.assign(reinterpret_cast<const unsigned char*>(data), reinterpret_cast<const unsigned char*>(data) + data_len);
    if (FT_New_Memory_Face(biblioteca, f->bytes.data(), static_cast<FT_Long>(f->bytes.size()), 0, &f->face) != 0) {
        delete f;
        soltaBiblioteca();
        return nullptr;
    }
    ++fontesVivas;
    if (!medeTamanho(f, TAMANHO_INICIAL)) {
        // A face without the size we start at (a bitmap-only font, say) is no use to us.
        alfont_destroy_font(f);
        return nullptr;
    }
    return f;
}

int alfont_set_font_size(ALFONT_FONT* f, int h) {
    if (!f || h <= 0) return -1;
    if (!medeTamanho(f, h)) return -1;
    f->tamanho = h;
    return 0;
}

void alfont_textout_aa_ex(BITMAP* bmp, ALFONT_FONT* f, const char* s, int x, int y, int color, int backg) {
    if (!valido(bmp, f, s)) return;
    desenha(bmp, f, s, x, y, color, backg);
}

void alfont_textout_centre_aa(BITMAP* bmp, ALFONT_FONT* f, const char* s, int x, int y, int color) {
    if (!valido(bmp, f, s)) return;
    desenha(bmp, f, s, x - largura(f, s) / 2, y, color, -1);
}

int alfont_text_length(ALFONT_FONT* f, const char* s) {
    if (!f || !f->face || !s || !*s) return 0;
    return largura(f, s);
}

void alfont_destroy_font(ALFONT_FONT* f) {
    if (!f) return;
    if (f->face) {
        FT_Done_Face(f->face);
        --fontesVivas;
    }
    delete f;
    soltaBiblioteca();
}
