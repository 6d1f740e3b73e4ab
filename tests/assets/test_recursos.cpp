// The generated "resources.dat" read back with the calls the game makes, and
// checked against the archive contract: layout, types, names, hot spots,
// masks, fill patterns, sizes, samples, the two bitmap fonts and the
// embedded TrueType font.
#include <gtest/gtest.h>
#include <unistd.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "apoio/comum.h"
#include "frame/acesso_dados.h"
#include "frame/balao.h"
#include "frame/fontes.h"
#include "frame/poligono_textura.h"

namespace {

// Returns the item list of root entry `e`; it is only meaningful for entries of type DAT_FILE,
// because for the font entries `.dat` is not an array of DATAFILE objects.
const DATAFILE* entrada(int e) { return static_cast<const DATAFILE*>(carregaRecursosTeste()[e].dat); }

// Counts the objects that come before the DAT_END terminator, without counting the terminator, so
// a list that holds only DAT_END gives 0.
int conta(const DATAFILE* d) {
    int n = 0;
    while (d[n].type != DAT_END) ++n;
    return n;
}

// Wraps the C string in a std::string so that callers can compare it with == and test it with
// .empty().
std::string propriedade(const DATAFILE* o, int id) { return get_datafile_property(o, id); }
// Both HOTX and HOTY must be present; a picture that has only one of them counts as having no hot
// spot.
bool temHot(const DATAFILE* o) {
    return !propriedade(o, DAT_ID('H', 'O', 'T', 'X')).empty() && !propriedade(o, DAT_ID('H', 'O', 'T', 'Y')).empty();
}
BITMAP* bmp(const DATAFILE* o) { return static_cast<BITMAP*>(o->dat); }
// Built with makecol so that it matches what getpixel returns at the current colour depth; this is
// the magenta that draw_sprite skips.
int rosa() { return makecol(255, 0, 255); }

// Stops at the first mask pixel; a picture with no pixels returns false.
bool temRosa(BITMAP* b) {
    for (int y = 0; y < b->h; ++y)
        for (int x = 0; x < b->w; ++x)
            if (getpixel(b, x, y) == rosa()) return true;
    return false;
}

// Every picture of the archive with a label, nested animations included.
void cadaBitmap(const DATAFILE* d, const std::string& rotulo,
                const std::function<void(const DATAFILE*, const std::string&)>& f) {
    // Walks depth first: a nested DAT_FILE (an animation) is entered with its index added to the
    // label, so frame 1 of item 3 of entry 0 is labelled "entry 0/3/1". Samples, raw data and
    // fonts match neither branch and are skipped.
    for (int i = 0; d[i].type != DAT_END; ++i) {
        const std::string r = rotulo + "/" + std::to_string(i);
        if (d[i].type == DAT_FILE) cadaBitmap(static_cast<const DATAFILE*>(d[i].dat), r, f);
        if (d[i].type == DAT_BITMAP) f(&d[i], r);
    }
}

// The entries that hold pictures (every one but the samples and the two fonts).
const int ENTRADAS_DE_FIGURAS[] = {DADOS_OLEK, DADOS_CENARIO, DADOS_GFX, DADOS_GUI, DADOS_GASPOR};

// Frames of the climbers: (entry, item) of every animation whose hot spot
// is the contact point the game pivots on.
struct Animacao {
    // `quadros` is the frame count the game's tables expect for the nested animation.
    int entrada, item, quadros;
};
const std::vector<Animacao>& animacoes() {
    // Filled once, on the first call, by a lambda that runs immediately; the initialisation of a
    // function-local static is thread-safe since C++11.
    static const std::vector<Animacao> a = [] {
        std::vector<Animacao> v;
        // Every Olek item is an animation, so all indices below OLEK_NUM_ANIMACOES are listed.
        for (int i = 0; i < OLEK_NUM_ANIMACOES; ++i) v.push_back({DADOS_OLEK, i, QUADROS_OLEK[i]});
        v.push_back({DADOS_GASPOR, GASPOR_ANDANDO, QUADROS_GASPOR_ANDANDO});
        v.push_back({DADOS_GASPOR, GASPOR_CAI, QUADROS_GASPOR_CAI});
        v.push_back({DADOS_GASPOR, GASPOR_PAREDE, QUADROS_GASPOR_PAREDE});
        v.push_back({DADOS_CENARIO, CEN_GELO, QUADROS_CEN_GELO});
        v.push_back({DADOS_CENARIO, CEN_GELO2, QUADROS_CEN_GELO2});
        v.push_back({DADOS_GFX, GFX_DEATHBLOOD, QUADROS_GFX_DEATHBLOOD});
        v.push_back({DADOS_GFX, GFX_DELTA, QUADROS_GFX_DELTA});
        v.push_back({DADOS_GFX, GFX_SNOWHARDHIT, QUADROS_GFX_SNOWHARDHIT});
        v.push_back({DADOS_GFX, GFX_SNOWPIOLET, QUADROS_GFX_SNOWPIOLET});
        return v;
    }();
    return a;
}

// Moves into a folder for the life of the object.
class NaPasta {
public:
    // Saves the current folder before leaving it; if getcwd fails, `anterior_` stays empty and the
    // destructor does not move back.
    explicit NaPasta(const std::string& p) {
        char atual[PATH_MAX];
        if (getcwd(atual, sizeof atual)) anterior_ = atual;
        // A failed chdir does not throw, so callers must check ok() before relying on the new
        // folder.
        ok_ = chdir(p.c_str()) == 0;
    }
    ~NaPasta() {
        // Aborts when the old folder cannot be restored, rather than letting later tests run from
        // the wrong place.
        if (!anterior_.empty() && chdir(anterior_.c_str()) != 0) std::abort();
    }
    bool ok() const { return ok_; }

private:
    std::string anterior_;
    bool ok_ = false;
};

class Recursos : public ::testing::Test {
protected:
    // Every test needs the loaded archive; the failure message names the file path that was tried.
    void SetUp() override { ASSERT_NE(carregaRecursosTeste(), nullptr) << diretorioJogo() << "/resources.dat"; }
};

TEST_F(Recursos, RaizTemAsOitoEntradasComSeusTiposENomes) {
    const DATAFILE* d = carregaRecursosTeste();
    // The count must match exactly, so both an extra entry and a missing one before DAT_END fail
    // here.
    ASSERT_EQ(conta(d), DADOS_NUM_ENTRADAS);
    int tipos[DADOS_NUM_ENTRADAS];
    // Every entry defaults to a nested archive, and only the two font entries are overridden.
    for (int& t : tipos) t = DAT_FILE;
    tipos[DADOS_FONTALTEMPESTA] = tipos[DADOS_FONTO2] = DAT_FONT;
    for (int i = 0; i < DADOS_NUM_ENTRADAS; ++i) EXPECT_EQ(d[i].type, tipos[i]) << "entry " << i;
    EXPECT_EQ(propriedade(&d[DADOS_FONTALTEMPESTA], DAT_NAME), "FONTALTEMPESTA");
    EXPECT_EQ(propriedade(&d[DADOS_FONTO2], DAT_NAME), "FONTO2");
    EXPECT_EQ(propriedade(&d[DADOS_GUI], DAT_NAME), "GUI");
    const DATAFILE* gui = entrada(DADOS_GUI);
    ASSERT_EQ(conta(gui), GUI_NUM_ITENS);
    EXPECT_EQ(gui[GUI_TEMPESTASEVEN].type, DAT_DATA);
    EXPECT_EQ(propriedade(&gui[GUI_TEMPESTASEVEN], DAT_NAME), "TEMPESTASEVEN");
    // The game's own layout check must accept the archive that the separate checks above accepted.
    EXPECT_TRUE(layoutRecursosValido(d));
}

TEST_F(Recursos, CadaEntradaTemSeusItensECadaAnimacaoSeusQuadros) {
    const struct {
        int entrada, itens;
    } entradas[] = {{DADOS_OLEK, OLEK_NUM_ANIMACOES}, {DADOS_AUDIO, AMOSTRA_NUM_ITENS}, {DADOS_CENARIO, CEN_NUM_ITENS},
                    {DADOS_GFX, GFX_NUM_ITENS},       {DADOS_GUI, GUI_NUM_ITENS},       {DADOS_GASPOR, GASPOR_NUM_ITENS}};
    // Checks only the item count of each entry; the types of the items are checked below.
    for (const auto& e : entradas) EXPECT_EQ(conta(entrada(e.entrada)), e.itens) << "entry " << e.entrada;
    // Each listed animation must be a nested DAT_FILE whose frames are all bitmaps, with its frame
    // count matching the game's table.
    for (const auto& a : animacoes()) {
        const DATAFILE& o = entrada(a.entrada)[a.item];
        ASSERT_EQ(o.type, DAT_FILE) << "entry " << a.entrada << " item " << a.item;
        const DATAFILE* q = static_cast<const DATAFILE*>(o.dat);
        EXPECT_EQ(conta(q), a.quadros) << "entry " << a.entrada << " item " << a.item;
        for (int i = 0; i < conta(q); ++i) EXPECT_EQ(q[i].type, DAT_BITMAP);
    }
    // Everything else in the picture entries is a single picture.
    for (int e : ENTRADAS_DE_FIGURAS) {
        const DATAFILE* d = entrada(e);
        for (int i = 0; i < conta(d); ++i) {
            bool anim = false;
            // A linear search of animacoes() for the pair (e, i).
            for (const auto& a : animacoes()) anim = anim || (a.entrada == e && a.item == i);
            // The TrueType object is stored as DAT_DATA, and it is the only item of a picture
            // entry that is neither an animation nor a bitmap.
            if (!anim && !(e == DADOS_GUI && i == GUI_TEMPESTASEVEN)) {
                EXPECT_EQ(d[i].type, DAT_BITMAP) << "entry " << e << " item " << i;
            }
        }
    }
    const DATAFILE* sons = entrada(DADOS_AUDIO);
    for (int i = 0; i < AMOSTRA_NUM_ITENS; ++i) EXPECT_EQ(sons[i].type, DAT_SAMPLE) << "sample " << i;
}

TEST_F(Recursos, VerificacaoDoLayoutRecusaCadaTipoDeDano) {
    DATAFILE* d = carregaRecursosTeste();
    DATAFILE* bordaSobe = static_cast<DATAFILE*>(static_cast<DATAFILE*>(d[DADOS_OLEK].dat)[OLEK_BORDA_SOBE].dat);
    DATAFILE* gui = static_cast<DATAFILE*>(d[DADOS_GUI].dat);
    DATAFILE* sons = static_cast<DATAFILE*>(d[DADOS_AUDIO].dat);
    BITMAP* fundo = static_cast<BITMAP*>(static_cast<DATAFILE*>(d[DADOS_CENARIO].dat)[CEN_FUNDO].dat);
    // Each damage names an int inside the loaded archive and the value that is written into it.
    struct Dano {
        const char* nome;
        int* campo;
        int valor;
    };
    const Dano danos[] = {
        {"a font entry of the wrong type", &d[DADOS_FONTO2].type, DAT_BITMAP},
        {"too few entries", &d[DADOS_GASPOR].type, DAT_END},
        {"an animation one frame short", &bordaSobe[QUADROS_OLEK[OLEK_BORDA_SOBE] - 1].type, DAT_END},
        {"the TrueType object missing", &gui[GUI_TEMPESTASEVEN].type, DAT_END},
        {"a sample of the wrong type", &sons[AMOSTRA_PASSO_B].type, DAT_DATA},
        {"a zero-sized picture", &fundo->w, 0},
    };
    for (const auto& dano : danos) {
        const int antes = *dano.campo;
        *dano.campo = dano.valor;
        EXPECT_FALSE(layoutRecursosValido(d)) << dano.nome;
        *dano.campo = antes;
    }
    EXPECT_TRUE(layoutRecursosValido(d));
}

TEST_F(Recursos, PontosQuentesNoPontoDeContatoDeCadaQuadro) {
    for (const auto& a : animacoes()) {
        // The item's nested frame list; the loop below reads exactly `a.quadros` frames, which the
        // previous test has already counted.
        const DATAFILE* q = static_cast<const DATAFILE*>(entrada(a.entrada)[a.item].dat);
        for (int i = 0; i < a.quadros; ++i) {
            const std::string onde = "entry " + std::to_string(a.entrada) + " item " + std::to_string(a.item) +
                                     " frame " + std::to_string(i);
            ASSERT_TRUE(temHot(&q[i])) << onde;
            const int hx = propriedadeHot(&q[i], 'X'), hy = propriedadeHot(&q[i], 'Y');
            BITMAP* b = bmp(&q[i]);
            // hy may equal the height but must not be 0, because the feet are looked for on row
            // hy-1, which has to lie inside the picture.
            EXPECT_TRUE(hx >= 0 && hx < b->w && hy > 0 && hy <= b->h) << onde << " hot spot off the picture";
            // The balance torso and the carrying body are drawn over the
            // legs frame and take its hot spot; the ice and the extras are
            // placed by their corner.
            const bool pivotado = (a.entrada == DADOS_OLEK && a.item != OLEK_CARREGA && a.item != OLEK_EQUILIBRIO_TRONCO) || a.entrada == DADOS_GASPOR;
            if (!pivotado) continue;
            // Something stands on the hot spot's row (a stride spreads the
            // feet a few pixels either side of it)...
            bool toca = false;
            // Probes rows hy-3 to hy-1 and columns hx-6 to hx+6, clipped to the picture. With hx
            // 16 and hy 49, for example, it scans x 10 to 22 and y 46 to 48.
            for (int y = hy - 3; y <= hy - 1; ++y)
                for (int x = hx - 6; x <= hx + 6; ++x)
                    if (x >= 0 && y >= 0 && x < b->w && y < b->h && getpixel(b, x, y) != rosa()) toca = true;
            EXPECT_TRUE(toca) << onde << ": nothing drawn at the contact point (" << hx << ", " << hy - 1 << ")";
            // ...and nothing sinks below it, except a climber hanging from a
            // beam by his hands.
            const bool pendurado = a.entrada == DADOS_OLEK && (a.item == OLEK_BORDA || a.item == OLEK_BORDA_SOBE);
            if (pendurado) continue;
            // Ends as the lowest row that holds any non-mask pixel, or stays -1 when the frame is
            // all mask.
            int fundo = -1;
            for (int y = 0; y < b->h; ++y)
                for (int x = 0; x < b->w; ++x)
                    if (getpixel(b, x, y) != rosa()) fundo = y;
            // Because the hot spot's row is the line the climber stands on, the lowest drawn row
            // must be above it.
            EXPECT_LT(fundo, hy) << onde << ": drawn on or below the line it stands on";
        }
    }
    // The interface pictures whose hot spot the code reads.
    const DATAFILE* gui = entrada(DADOS_GUI);
    // Checks only that these hot spots exist; their positions are not checked here.
    for (int i : {GUI_BARRA, GUI_MARCADOR, GUI_CAIXA}) EXPECT_TRUE(temHot(&gui[i])) << "GUI " << i;
    // Allows one pixel either way, so that an odd width passes: a 301-pixel logo accepts a HOTX
    // from 149 to 151.
    EXPECT_NEAR(propriedadeHot(&gui[GUI_LOGO], 'X'), bmp(&gui[GUI_LOGO])->w / 2, 1) << "the logo is centred on its HOTX";
    EXPECT_EQ(propriedadeHot(&gui[GUI_CAIXA], 'X'), 15);
    EXPECT_EQ(propriedadeHot(&gui[GUI_CAIXA], 'Y'), 5);
}

TEST_F(Recursos, RosaPuladoPorDrawSpriteETodaFiguraEm32Bits) {
    int vistos = 0, comRosa = 0;
    for (int e : ENTRADAS_DE_FIGURAS)
        cadaBitmap(entrada(e), "entry " + std::to_string(e), [&](const DATAFILE* o, const std::string& onde) {
            BITMAP* b = bmp(o);
            // Every picture must be 32-bit; the size asserts after it keep create_bitmap from
            // being asked for an empty bitmap.
            ASSERT_EQ(bitmap_color_depth(b), 32) << onde;
            ASSERT_GT(b->w, 0);
            ASSERT_GT(b->h, 0);
            BITMAP* alvo = create_bitmap(b->w, b->h);
            ASSERT_NE(alvo, nullptr);
            // Green does not occur as the mask colour, so a mask pixel that is drawn instead of
            // skipped shows up as a mismatch.
            const int verde = makecol(10, 200, 30);
            clear_to_color(alvo, verde);
            draw_sprite(alvo, b, 0, 0);
            int erros = 0;
            for (int y = 0; y < b->h; ++y)
                for (int x = 0; x < b->w; ++x) {
                    const int s = getpixel(b, x, y), t = getpixel(alvo, x, y);
                    // Mask pixels must leave the green showing, and every other pixel must be
                    // copied unchanged.
                    if (s == rosa()) {
                        ++comRosa;
                        erros += t != verde;
                    } else {
                        erros += t != s;
                    }
                }
            EXPECT_EQ(erros, 0) << onde;
            ++vistos;
            destroy_bitmap(alvo);
        });
    // The exact number of bitmaps visited across all picture entries, so adding or removing any
    // picture changes it.
    EXPECT_EQ(vistos, 243);
    // Makes sure the mask branch ran on at least one pixel somewhere.
    EXPECT_GT(comRosa, 0);
}

TEST_F(Recursos, PadroesEFundoSaoOpacosEPadroesSaoPotenciasDeDois) {
    const DATAFILE* c = entrada(DADOS_CENARIO);
    // Clearing the lowest set bit leaves zero only for a power of two: 64 & 63 is 0, but 48 & 47
    // is 32.
    auto potencia = [](int v) { return v > 0 && (v & (v - 1)) == 0; };
    for (int i : {CEN_PADRAO_ROCHA, CEN_TEXTURA_NEVE}) {
        BITMAP* b = bmp(&c[i]);
        EXPECT_TRUE(potencia(b->w) && potencia(b->h)) << "item " << i << " is " << b->w << "x" << b->h;
        EXPECT_FALSE(temRosa(b)) << "item " << i;
    }
    BITMAP* f = bmp(&c[CEN_FUNDO]);
    EXPECT_EQ(f->w, 400);
    EXPECT_EQ(f->h, 300);
    EXPECT_FALSE(temRosa(f));
    // The pattern tiles a polygon the way the game fills its rock.
    BITMAP* alvo = create_bitmap(200, 200);
    clear_to_color(alvo, makecol(0, 0, 0));
    // Four vertices as x, y pairs, forming a quadrilateral that covers the probe at (100, 100).
    const int pts[8] = {10, 10, 190, 20, 180, 190, 20, 170};
    // poligono_textura reads its patterns from the global `_G_dados`, so that global must be set
    // before the call.
    _G_dados = carregaRecursosTeste();
    poligono_textura(alvo, 4, pts, 15);
    BITMAP* tex = bmp(&c[CEN_PADRAO_ROCHA]);
    // Expects the pattern to be anchored at the bitmap's origin. With a 64-pixel-wide pattern, for
    // example, x 100 maps to texture column 36.
    EXPECT_EQ(getpixel(alvo, 100, 100), getpixel(tex, 100 % tex->w, 100 % tex->h));
    destroy_bitmap(alvo);
}

TEST_F(Recursos, CadaFiguraMostraAlgoENenhumaTemFranjaDeMascara) {
    for (int e : ENTRADAS_DE_FIGURAS)
        cadaBitmap(entrada(e), "entry " + std::to_string(e), [](const DATAFILE* o, const std::string& onde) {
            BITMAP* b = bmp(o);
            // `primeira` holds the first opaque colour found, and `variada` becomes true as soon
            // as any other opaque colour appears.
            int opacos = 0, primeira = -1, franja = 0;
            bool variada = false;
            for (int y = 0; y < b->h; ++y)
                for (int x = 0; x < b->w; ++x) {
                    const int c = getpixel(b, x, y);
                    if (c == rosa()) continue;
                    ++opacos;
                    if (primeira < 0) primeira = c;
                    variada = variada || c != primeira;
                    // Text or shading blended into the mask colour leaves
                    // magenta pixels that show on every background.
                    franja += getr(c) >= 200 && getg(c) <= 70 && getb(c) >= 200;
                }
            // A picture must have at least one opaque pixel.
            EXPECT_GT(opacos, 0) << onde << " is blank";
            // A block of one flat colour is a placeholder, not a picture.
            if (opacos >= 16) {
                // Only checked when there are at least 16 opaque pixels, so tiny marks drawn in
                // one colour still pass.
                EXPECT_TRUE(variada) << onde << " is one flat colour";
            }
            EXPECT_EQ(franja, 0) << onde << " has mask-coloured pixels that are not transparent";
        });
}

TEST_F(Recursos, PadroesNaoDeixamMascaraDentroDosPoligonos) {
    // Every pixel a pattern polygon covers is the pattern's own pixel, anchored
    // where the game anchors it (the screen's corner in a block, moving
    // offsets under the menu's and the ending's slopes): never the mask.
    const DATAFILE* c = entrada(DADOS_CENARIO);
    // A hexagon with some vertices near the 320x240 borders.
    const int pts[12] = {3, 40, 120, 2, 290, 30, 317, 200, 150, 237, 10, 190};
    // The anchors include negative offsets, so the wrap-around of the pattern is exercised in both
    // directions.
    const int ancoras[][2] = {{0, 0}, {37, 11}, {-83, 129}, {250, -7}};
    BITMAP* alvo = create_bitmap(320, 240);
    BITMAP* cobertura = create_bitmap(320, 240);
    ASSERT_TRUE(alvo && cobertura);
    // White marks every pixel the hexagon covers; it is the reference for which pixels count as
    // inside.
    clear_to_color(cobertura, makecol(0, 0, 0));
    polygon(cobertura, 6, pts, makecol(255, 255, 255));
    for (int item : {CEN_PADRAO_ROCHA, CEN_TEXTURA_NEVE}) {
        BITMAP* tex = bmp(&c[item]);
        for (const auto& a : ancoras) {
            // The target is cleared to mask, so any pixel the fill misses, or fills with the mask
            // colour, is counted as rosa.
            clear_to_color(alvo, rosa());
            // In DRAW_MODE_COPY_PATTERN the polygon's colour is ignored and pattern pixels are
            // copied, mask colour included. solid_mode() puts the normal drawing mode back before
            // the checks.
            drawing_mode(DRAW_MODE_COPY_PATTERN, tex, a[0], a[1]);
            polygon(alvo, 6, pts, rosa());
            solid_mode();
            int rosas = 0, diferentes = 0, dentro = 0;
            for (int y = 0; y < alvo->h; ++y)
                for (int x = 0; x < alvo->w; ++x) {
                    if (getpixel(cobertura, x, y) != makecol(255, 255, 255)) continue;
                    ++dentro;
                    const int p = getpixel(alvo, x, y);
                    rosas += p == rosa();
                    // Adding the width and taking the remainder again keeps the index
                    // non-negative. With x 0, anchor 37 and width 64, -37 % 64 is -37, and adding
                    // 64 gives 27.
                    const int tx = ((x - a[0]) % tex->w + tex->w) % tex->w, ty = ((y - a[1]) % tex->h + tex->h) % tex->h;
                    diferentes += p != getpixel(tex, tx, ty);
                }
            // Requires more than 40000 covered pixels, so the zero counts below cannot pass on an
            // empty fill.
            ASSERT_GT(dentro, 40000);
            EXPECT_EQ(rosas, 0) << "item " << item << " anchored at " << a[0] << "," << a[1];
            EXPECT_EQ(diferentes, 0) << "item " << item << " does not tile from " << a[0] << "," << a[1];
        }
    }
    // The game's own polygon call picks the pattern by the polygon's kind.
    _G_dados = carregaRecursosTeste();
    // Both polygon kinds that poligono_textura fills with a pattern must leave no mask pixel
    // inside the hexagon.
    for (int tipo : {14, 15}) {
        clear_to_color(alvo, rosa());
        poligono_textura(alvo, 6, pts, tipo);
        int rosas = 0;
        for (int y = 0; y < alvo->h; ++y)
            for (int x = 0; x < alvo->w; ++x)
                rosas += getpixel(cobertura, x, y) == makecol(255, 255, 255) && getpixel(alvo, x, y) == rosa();
        EXPECT_EQ(rosas, 0) << "polygon kind " << tipo;
    }
    destroy_bitmap(cobertura);
    destroy_bitmap(alvo);
}

// Mean colour step between column x and column x + 1 (wrapping), or rows
// when `vertical`, over the pixels that are opaque on both sides.
double passoMedio(BITMAP* b, int i, bool vertical) {
    // `n` is the length of the compared line and `lim` the size it wraps at. For vertical, row i
    // is compared with row i+1 over all columns.
    const int n = vertical ? b->w : b->h, lim = vertical ? b->h : b->w;
    double soma = 0;
    int pares = 0;
    for (int k = 0; k < n; ++k) {
        const int a = vertical ? getpixel(b, k, i) : getpixel(b, i, k);
        // `(i + 1) % lim` pairs the last line with the first, which is the seam between two tiles.
        const int c = vertical ? getpixel(b, k, (i + 1) % lim) : getpixel(b, (i + 1) % lim, k);
        // Pairs with a mask pixel on either side are skipped; if every pair is skipped, the
        // function returns 0.
        if (a == rosa() || c == rosa()) continue;
        // The step is the sum of the absolute R, G and B differences, from 0 to 765.
        soma += std::abs(getr(a) - getr(c)) + std::abs(getg(a) - getg(c)) + std::abs(getb(a) - getb(c));
        ++pares;
    }
    return pares ? soma / pares : 0;
}

TEST_F(Recursos, TexturasLadrilhadasEmendamSemCostura) {
    // Across the edge where a texture meets its next copy the colours change
    // no more than they do between the texture's own neighbouring columns
    // (or rows): a texture that does not wrap shows a line at every copy.
    struct Textura {
        // A `quadro` of -1 means a single picture; otherwise it is the frame index inside the
        // item's animation.
        int item, quadro;  // quadro -1: a single picture
        bool horizontal, vertical;
    };
    const Textura texturas[] = {
        {CEN_PADRAO_ROCHA, -1, true, true}, {CEN_TEXTURA_NEVE, -1, true, true}, {CEN_BORDA, -1, true, false},
        {CEN_CHAO, -1, true, false},        {CEN_EQUILIBRIO, -1, true, false},  {CEN_TETO, -1, true, false},
        {CEN_ESPINHOS, -1, true, false},    {CEN_PAREDE_DIR, -1, false, true},  {CEN_PAREDE_ESQ, -1, false, true},
        {CEN_GELO2, 0, true, false},        {CEN_GELO2, 2, true, false}};
    const DATAFILE* c = entrada(DADOS_CENARIO);
    for (const auto& t : texturas) {
        BITMAP* b = t.quadro < 0 ? bmp(&c[t.item]) : bmp(&static_cast<const DATAFILE*>(c[t.item].dat)[t.quadro]);
        for (bool vertical : {false, true}) {
            if (vertical ? !t.vertical : !t.horizontal) continue;
            const int n = vertical ? b->h : b->w;
            double dentro = 0;
            // The mean step over the n-1 neighbour pairs inside the texture.
            for (int i = 0; i + 1 < n; ++i) dentro += passoMedio(b, i, vertical);
            dentro /= n - 1;
            // The step across the seam, from the last column or row to the first.
            const double borda = passoMedio(b, n - 1, vertical);
            // The seam may exceed 2.5 times the inside step plus 6: an inside mean of 10 allows a
            // seam step of up to 31.
            EXPECT_LE(borda, 2.5 * dentro + 6) << "item " << t.item << (vertical ? " top/bottom" : " left/right")
                                               << ": step " << borda << " at the edge, " << dentro << " inside";
        }
    }
}

TEST_F(Recursos, FigurasRespeitamOsTamanhosDosSeusLugares) {
    struct Limite {
        int entrada, item, minW, minH, maxW, maxH;
    };
    const Limite limites[] = {
        {DADOS_GUI, GUI_HOMENAGEM, 1, 1, 175, 120},
        {DADOS_GUI, GUI_TEMPO, 30, 14, 40, 20},
        {DADOS_GUI, GUI_TEMPO_CRITICO, 30, 14, 40, 20},
        {DADOS_GUI, GUI_BARRA, 3, 40, 20, 80},
        {DADOS_GUI, GUI_COMANDOS, 1, 1, 273, 112},
        {DADOS_GUI, GUI_TELA_CHEIA_OFF, 1, 1, 148, 30},
        {DADOS_GUI, GUI_LOGO, 1, 1, 400, 140},
        {DADOS_GUI, GUI_CURSOR, 3, 3, 20, 24},
        {DADOS_GUI, GUI_ROSTO_OLEK, 1, 1, 46, 55},
        {DADOS_GUI, GUI_ROSTO_OLEK_NERVOSO, 1, 1, 46, 55},
        {DADOS_GUI, GUI_ROSTO_CHAVE, 1, 1, 48, 55},
        {DADOS_GUI, GUI_ROSTO_GASPOR, 1, 1, 44, 55},
        {DADOS_GUI, GUI_ROSTO_GASPOR_NERVOSO, 1, 1, 44, 55},
        {DADOS_GUI, GUI_SETINHA, 1, 1, 8, 5},
        {DADOS_GUI, GUI_CAIXA, 31, 11, 31, 11},
        {DADOS_GFX, GFX_ESCADA, 73, 3, 90, 16},
        {DADOS_GFX, GFX_ITEM_ESCADA, 1, 1, 40, 20},
        {DADOS_GFX, GFX_MONUMENTO_OFF, 40, 20, 55, 80},
        {DADOS_GFX, GFX_MONUMENTO_ON, 40, 20, 55, 80},
        {DADOS_CENARIO, CEN_PAREDE_FALSA, 40, 100, 50, 120},
        {DADOS_CENARIO, CEN_PAREDE_FALSA2, 50, 75, 60, 85},
    };
    for (const auto& l : limites) {
        BITMAP* b = bmp(&entrada(l.entrada)[l.item]);
        // The bounds are inclusive, so GUI_CAIXA, whose minimum and maximum are both 31x11, must
        // be exactly that size.
        EXPECT_TRUE(b->w >= l.minW && b->w <= l.maxW && b->h >= l.minH && b->h <= l.maxH)
            << "entry " << l.entrada << " item " << l.item << " is " << b->w << "x" << b->h;
    }
    // Every GUI index from GUI_CREDITOS_OFF to GUI_SAIR_ON is checked, including whatever lies
    // between the two in the enum.
    for (int i = GUI_CREDITOS_OFF; i <= GUI_SAIR_ON; ++i) EXPECT_LE(bmp(&entrada(DADOS_GUI)[i])->h, 30) << "menu item " << i;
    // On/off pairs share one size (hit boxes use either), icons are square.
    const int pares[][2] = {{GUI_ICONE_CHAVE_OFF, GUI_ICONE_CHAVE_ON},
                            {GUI_ICONE_ESCADA_OFF, GUI_ICONE_ESCADA_ON},
                            {GUI_ICONE_PIOLET_OFF, GUI_ICONE_PIOLET_ON},
                            {GUI_TELA_CHEIA_OFF, GUI_TELA_CHEIA_ON},
                            {GUI_VOLTAR_OFF, GUI_VOLTAR_ON},
                            {GUI_NAO, GUI_SIM},
                            {GUI_CREDITOS_OFF, GUI_CREDITOS_ON},
                            {GUI_INICIAR_OFF, GUI_INICIAR_ON},
                            {GUI_OPCOES_OFF, GUI_OPCOES_ON},
                            {GUI_SAIR_OFF, GUI_SAIR_ON},
                            {GUI_TEMPO, GUI_TEMPO_CRITICO},
                            {GUI_ROSTO_OLEK, GUI_ROSTO_OLEK_NERVOSO},
                            {GUI_ROSTO_GASPOR, GUI_ROSTO_GASPOR_NERVOSO}};
    for (const auto& p : pares) {
        BITMAP* a = bmp(&entrada(DADOS_GUI)[p[0]]);
        BITMAP* b = bmp(&entrada(DADOS_GUI)[p[1]]);
        EXPECT_TRUE(a->w == b->w && a->h == b->h) << "GUI " << p[0] << "/" << p[1];
    }
    // Icons within the index range GUI_ICONE_CHAVE_OFF to GUI_ICONE_PIOLET_ON must have equal
    // width and height.
    for (int i = GUI_ICONE_CHAVE_OFF; i <= GUI_ICONE_PIOLET_ON; ++i) EXPECT_EQ(bmp(&entrada(DADOS_GUI)[i])->w, bmp(&entrada(DADOS_GUI)[i])->h);
    // The balance composites are 32x49 (legs, torso) and 33x49 (carrying).
    for (int item : {OLEK_EQUILIBRIO_PERNAS, OLEK_EQUILIBRIO_TRONCO, OLEK_CARREGA}) {
        const DATAFILE* q = static_cast<const DATAFILE*>(entrada(DADOS_OLEK)[item].dat);
        for (int i = 0; i < conta(q); ++i) {
            // These are upper limits only; smaller frames pass.
            EXPECT_LE(bmp(&q[i])->w, item == OLEK_CARREGA ? 33 : 32);
            EXPECT_LE(bmp(&q[i])->h, 49);
        }
    }
    // The ice floor covers the 68-px line; the ledge fits a 48-px ledge.
    const DATAFILE* gelo = static_cast<const DATAFILE*>(entrada(DADOS_CENARIO)[CEN_GELO2].dat);
    // Every ice-floor frame must be at least 68 pixels wide.
    for (int i = 0; i < QUADROS_CEN_GELO2; ++i) EXPECT_GE(bmp(&gelo[i])->w, 68);
    const DATAFILE* borda = static_cast<const DATAFILE*>(entrada(DADOS_CENARIO)[CEN_GELO].dat);
    // Every ledge frame must be from 45 to 52 pixels wide.
    for (int i = 0; i < QUADROS_CEN_GELO; ++i) EXPECT_TRUE(bmp(&borda[i])->w >= 45 && bmp(&borda[i])->w <= 52);
}

TEST_F(Recursos, MolduraDoMedidorDeixaODentroParaABarra) {
    BITMAP* caixa = bmp(&entrada(DADOS_GUI)[GUI_CAIXA]);
    BITMAP* alvo = create_bitmap(31, 11);
    const int barra = makecol(31, 159, 228);
    clear_to_color(alvo, barra);
    // The frame is drawn over a field already filled with the bar colour, so any non-mask pixel
    // inside it would overwrite the bar.
    draw_sprite(alvo, caixa, 0, 0);
    // Every pixel inside a one-pixel border, x 1 to 29 and y 1 to 9, must be mask so that the bar
    // shows through.
    for (int y = 1; y <= 9; ++y)
        for (int x = 1; x <= 29; ++x) ASSERT_EQ(getpixel(alvo, x, y), barra) << x << "," << y;
    int frame = 0;
    // Counts the pixels of the top row that the frame overwrote.
    for (int x = 0; x < 31; ++x) frame += getpixel(alvo, x, 0) != barra;
    EXPECT_GT(frame, 20) << "the frame itself is drawn";
    destroy_bitmap(alvo);
}

TEST_F(Recursos, AmostrasCurtasAudiveisEBemAbaixoDoMaximo) {
    const DATAFILE* sons = entrada(DADOS_AUDIO);
    for (int i = 0; i < AMOSTRA_NUM_ITENS; ++i) {
        const SAMPLE* s = static_cast<const SAMPLE*>(sons[i].dat);
        ASSERT_NE(s, nullptr);
        EXPECT_GT(s->len, 0u);
        // No sample may last longer than one second, that is, `len` may not exceed the sample
        // rate.
        EXPECT_LE(s->len, static_cast<unsigned long>(s->freq)) << "sample " << i << " is longer than 1 s";
        EXPECT_EQ(s->stereo, 0);
        ASSERT_EQ(s->bits, 16);
        // The library stores 16-bit sample data unsigned, centred on 32768.
        const unsigned short* v = static_cast<const unsigned short*>(s->data);
        int pico = 0;
        // The peak is measured as the distance from the unsigned centre of 32768.
        for (unsigned long k = 0; k < s->len; ++k) pico = std::max(pico, std::abs(static_cast<int>(v[k]) - 32768));
        EXPECT_GT(pico, 3000) << "sample " << i << " is silent";
        EXPECT_LT(pico, 20000) << "sample " << i << " is too loud";
    }
    // The two footsteps are two different recordings.
    const SAMPLE* a = static_cast<const SAMPLE*>(sons[AMOSTRA_PASSO_A].dat);
    const SAMPLE* b = static_cast<const SAMPLE*>(sons[AMOSTRA_PASSO_B].dat);
    // memcmp runs only when the lengths are equal; it compares len*2 bytes because the samples are
    // 16-bit mono.
    EXPECT_TRUE(a->len != b->len || std::memcmp(a->data, b->data, a->len * 2) != 0);
}

// A font loaded by name from the archive, as the game screen does.
FONT* carregaFonte(const char* nome) {
    const std::string caminho = diretorioJogo() + "/resources.dat";
    const char* nomes[] = {nome, nullptr};
    // load_dat_font takes a name list ending in a null pointer; the null palette argument means no
    // palette is returned.
    return load_dat_font(caminho.c_str(), nullptr, const_cast<char**>(nomes));
}

int pixelsBrancos(FONT* f, const char* s) {
    // A margin of 2 pixels on each side keeps glyph overhang inside the bitmap.
    BITMAP* b = create_bitmap(text_length(f, s) + 4, text_height(f) + 4);
    clear_to_color(b, makecol(0, 0, 0));
    // A background of -1 draws no background, so only glyph ink turns white.
    textout_ex(b, f, s, 2, 2, makecol(255, 255, 255), -1);
    int n = 0;
    for (int y = 0; y < b->h; ++y)
        for (int x = 0; x < b->w; ++x) n += getpixel(b, x, y) == makecol(255, 255, 255);
    destroy_bitmap(b);
    return n;
}

TEST_F(Recursos, FonteDoBalaoTemAsciiImprimivelECabeCadaFala) {
    FONT* f = carregaFonte("FONTALTEMPESTA");
    ASSERT_NE(f, nullptr);
    const int formato = get_uformat();
    // In ASCII format, each byte of a string is one character for the range and length calls.
    set_uformat(U_ASCII);
    // The font must have exactly one range, and that range must cover 32 to 126.
    ASSERT_EQ(get_font_ranges(f), 1);
    EXPECT_LE(get_font_range_begin(f, 0), 32);
    EXPECT_GE(get_font_range_end(f, 0), 126);
    const int h = text_height(f);
    EXPECT_TRUE(h >= 10 && h <= 13) << h;
    // Starts at 33 because the space draws no ink.
    for (int c = 33; c <= 126; ++c) {
        const char s[2] = {static_cast<char>(c), 0};
        EXPECT_GT(pixelsBrancos(f, s), 0) << "no ink for '" << s << "'";
    }
    int maisLonga = 0;
    // Measures both lines of every dialogue text up to TEXTO_MONUMENTO2.
    for (int id = 0; id <= TEXTO_MONUMENTO2; ++id) {
        const TextoFala t = textoFala(static_cast<short>(id));
        for (const char* linha : {t.linha1, t.linha2}) {
            const int w = text_length(f, linha);
            maisLonga = std::max(maisLonga, w);
            // Each line's width plus 48 pixels must not exceed 396.
            EXPECT_LE(48 + w, 396) << "text " << id << ": \"" << linha << "\"";
        }
    }
    // Requires a line wider than 200 pixels, so the test fails if it only measured empty lines.
    EXPECT_GT(maisLonga, 200) << "the dialogue texts were measured";
    set_uformat(formato);
    destroy_font(f);
}

TEST_F(Recursos, FonteDosDigitosCabeNoMedidorENoRelogio) {
    FONT* f = carregaFonte("FONTO2");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(get_font_ranges(f), 1);
    EXPECT_LE(get_font_range_begin(f, 0), '0');
    EXPECT_GE(get_font_range_end(f, 0), '9');
    EXPECT_TRUE(text_height(f) >= 7 && text_height(f) <= 8) << text_height(f);
    for (char c = '0'; c <= '9'; ++c) {
        const char s[2] = {c, 0};
        // Each digit must be 5 or 6 pixels wide.
        EXPECT_TRUE(text_length(f, s) >= 5 && text_length(f, s) <= 6) << c;
        EXPECT_GT(pixelsBrancos(f, s), 4) << c;
    }
    // Two clock digits end at x 36 and start after the colon at x 20.
    EXPECT_LE(text_length(f, "59"), 14);
    destroy_font(f);
    // An unknown name must give a null font rather than another font from the archive.
    EXPECT_EQ(carregaFonte("NOSUCHFONT"), nullptr);
}

TEST_F(Recursos, FonteTrueTypeAbreComoArquivoEmpacotadoENoFreeType) {
    // The "#" path used below is relative, so the test moves into the game folder; NaPasta moves
    // back when the scope ends.
    NaPasta pasta(diretorioJogo());
    ASSERT_TRUE(pasta.ok());
    const char* caminho = "resources.dat#GUI/TEMPESTASEVEN";
    // For a "file#object" path, file_size_ex reports the size of that object inside the archive.
    const uint64_t tam = file_size_ex(caminho);
    ASSERT_GT(tam, 10000u);
    EXPECT_EQ(static_cast<long>(tam), entrada(DADOS_GUI)[GUI_TEMPESTASEVEN].size);
    PACKFILE* f = pack_fopen(caminho, "r");
    ASSERT_NE(f, nullptr);
    std::vector<unsigned char> bytes(tam);
    long lidos = 0, n = 0;
    while ((n = pack_fread(bytes.data() + lidos, std::min<long>(16384, static_cast<long>(tam) - lidos), f)) > 0) lidos += n;
    pack_fclose(f);
    // Every byte of the object must have been read.
    ASSERT_EQ(lidos, static_cast<long>(tam));
    // The packed bytes must equal the copy already loaded in memory.
    EXPECT_EQ(std::memcmp(bytes.data(), entrada(DADOS_GUI)[GUI_TEMPESTASEVEN].dat, tam), 0);

    FT_Library lib;
    ASSERT_EQ(FT_Init_FreeType(&lib), 0);
    FT_Face face;
    // FreeType reads the face from `bytes` without copying it, so the vector must outlive the
    // face; the face is closed before the vector goes out of scope.
    ASSERT_EQ(FT_New_Memory_Face(lib, bytes.data(), static_cast<FT_Long>(tam), 0, &face), 0);
    EXPECT_TRUE(FT_IS_SCALABLE(face));
    // Glyph index 0 is the missing glyph, so every printable ASCII character must map to a real
    // glyph.
    for (int c = 32; c <= 126; ++c) EXPECT_NE(FT_Get_Char_Index(face, static_cast<FT_ULong>(c)), 0u) << c;
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    // The game's own loader makes a font of it.
    ALFONT_FONT* fonte = carregarFonteTTF("TEMPESTASEVEN");
    // The font must load through the game's own loader from its name in the archive.
    EXPECT_NE(fonte, nullptr);
    alfont_destroy_font(fonte);
}

// A value of the build's CMake cache (the generator's tools and fonts).
std::string valorCache(const std::string& chave) {
    // CMakeCache.txt is expected one folder above the game folder.
    std::ifstream f(diretorioJogo() + "/../CMakeCache.txt");
    std::string linha;
    // Cache lines look like "KEY:TYPE=value". rfind with position 0 tests for the prefix, and the
    // value is everything after the first '='. A key that is not found gives an empty string.
    while (std::getline(f, linha))
        if (linha.rfind(chave + ":", 0) == 0) return linha.substr(linha.find('=') + 1);
    return "";
}

TEST_F(Recursos, GeradorFazOsMesmosBytesDeNovo) {
    const std::string gerador = diretorioJogo() + "/../assets/gerador_recursos";
    const std::string dat = valorCache("VYRN_DAT_TOOL"), fontes = valorCache("VYRN_DEJAVU_DIR");
    ASSERT_FALSE(dat.empty());
    ASSERT_FALSE(fontes.empty());
    DiretorioTemporario pasta;
    // Each path is wrapped in single quotes so the shell passes paths with spaces as single
    // arguments.
    const std::string cmd = "'" + gerador + "' '" + pasta.caminho() + "/resources.dat' '" + dat + "' '" + fontes +
                            "' '" + pasta.caminho() + "/trabalho' > /dev/null";
    // A nonzero exit status from the generator fails the test and prints the full command.
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    const std::string novo = leArquivo(pasta.caminho() + "/resources.dat");
    const std::string feito = leArquivo(diretorioJogo() + "/resources.dat");
    // Requires more than a million bytes, so a tiny or failed output cannot pass the comparison by
    // accident.
    ASSERT_GT(novo.size(), 1000000u);
    // The regenerated archive must match the one built into the game folder byte for byte.
    EXPECT_TRUE(novo == feito) << "a second run gave other bytes (" << novo.size() << " vs " << feito.size() << ")";
}

}  // namespace
