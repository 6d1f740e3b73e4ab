/*
 * Tests the anti-aliased TrueType text layer on bitmaps. The TextoTTF fixture loads a font file
 * from disk into memory at size 19 and gives each test a 400 by 300 bitmap cleared to black, with
 * text read as single-byte ASCII. Each test draws text and measures the changed pixels with mede,
 * checking where ink falls in the text cell, how coverage blends over a ground, clipping,
 * centring, the optional background, what a size means, that the font keeps its own bytes, refusal
 * of bad input, the text format, other colour depths and use after the kit is closed. SetUp and
 * TearDown pair alfont_init with alfont_exit and loading with destroying, so each test starts from
 * a fresh font at size 19.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "apoio/comum.h"
#include "platform/alfont.h"

namespace {

// SetUp asks for more than 1000 bytes from this fixed system path before loading anything.
const char* const FONTE_TESTE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// A long sentence of mixed letters, used where a test wants many glyphs, plenty of
// partial-coverage edges or a wide ink box.
const char* const FRASE = "This game is in honor to all the brave lifes";

// Pixels that differ from the background, and where they lie.
struct Tinta {
    // The bounds start inverted, far beyond any coordinate and at -1, so the first ink pixel sets
    // all four; while pixels is 0 they mean nothing, which is why altura checks vazia first.
    int x1 = 1 << 30, y1 = 1 << 30, x2 = -1, y2 = -1;  // inclusive
    int pixels = 0;
    bool vazia() const { return pixels == 0; }
    int altura() const { return vazia() ? 0 : y2 - y1 + 1; }
};

// Scans every pixel row by row and counts each whose value differs from fundo exactly, widening
// the box to take it in; anti-aliased edges and a drawn background both count as ink.
Tinta mede(BITMAP* b, int fundo) {
    Tinta t;
    for (int y = 0; y < b->h; ++y)
        for (int x = 0; x < b->w; ++x)
            if (getpixel(b, x, y) != fundo) {
                ++t.pixels;
                t.x1 = std::min(t.x1, x);
                t.x2 = std::max(t.x2, x);
                t.y1 = std::min(t.y1, y);
                t.y2 = std::max(t.y2, y);
            }
    return t;
}

class TextoTTF : public testing::Test {
protected:
    void SetUp() override {
        // The kit is opened before the font is loaded, and the size is set before any length or
        // drawing; an ASSERT failure here ends the test before its body runs.
        ASSERT_EQ(alfont_init(), 0);
        bytes_ = leArquivo(FONTE_TESTE);
        ASSERT_GT(bytes_.size(), 1000u) << "fixture font missing: " << FONTE_TESTE;
        fonte_ = alfont_load_font_from_mem(bytes_.data(), static_cast<int>(bytes_.size()));
        ASSERT_NE(fonte_, nullptr);
        ASSERT_EQ(alfont_set_font_size(fonte_, 19), 0);
        alvo_ = create_bitmap(400, 300);
        ASSERT_NE(alvo_, nullptr);
        clear_to_color(alvo_, makecol(0, 0, 0));
        // With ASCII each byte is one character; TearDown puts U_UTF8 back so a test that changes
        // the format does not pass it on.
        set_uformat(U_ASCII);
    }
    void TearDown() override {
        set_uformat(U_UTF8);
        destroy_bitmap(alvo_);
        alfont_destroy_font(fonte_);
        alfont_exit();
    }

    // Kept so a test can load a second font from the same bytes and compare it with fonte_.
    std::string bytes_;
    ALFONT_FONT* fonte_ = nullptr;
    BITMAP* alvo_ = nullptr;
};

// "Hg" gives a capital that must start below the cell top and a descender that must end inside the
// cell.
TEST_F(TextoTTF, TextoBrancoFicaDentroDaCelulaDoTexto) {
    const int branco = makecol(255, 255, 255);
    alfont_textout_aa_ex(alvo_, fonte_, "Hg", 40, 100, branco, -1);
    const Tinta t = mede(alvo_, makecol(0, 0, 0));
    ASSERT_FALSE(t.vazia());
    // y is the top of the cell: the capital starts below it, the descender ends within the size.
    EXPECT_GT(t.y1, 100);
    // At size 19 the ink must end above 100 + 19 * 13 / 10 = 100 + 24 = 124 in integer arithmetic.
    EXPECT_LT(t.y2, 100 + 19 * 13 / 10);
    EXPECT_GE(t.x1, 40);
    // The advance from alfont_text_length bounds the ink on the right.
    EXPECT_LE(t.x2, 40 + alfont_text_length(fonte_, "Hg"));
    // Fully covered pixels are exactly the colour, and the edges are anti-aliased grey.
    int cheios = 0, meios = 0;
    for (int y = t.y1; y <= t.y2; ++y)
        for (int x = t.x1; x <= t.x2; ++x) {
            const int p = getpixel(alvo_, x, y);
            // White over black can only give greys, so every pixel in the ink box must have equal
            // channels; the first colour fringe stops the test.
            ASSERT_EQ(getr32(p), getg32(p));
            ASSERT_EQ(getg32(p), getb32(p));
            if (p == branco) ++cheios;
            else if (getr32(p) > 0) ++meios;
        }
    // More than 20 pixels exactly white and at least one partial grey show both full coverage and
    // anti-aliasing.
    EXPECT_GT(cheios, 20);
    EXPECT_GT(meios, 0);
}

// The phrase is drawn twice at (5, 50): white on black in alvo_, where each pixel's red is the
// coverage, and a colour over a coloured ground in colorido; every pixel is then checked against
// the blend.
TEST_F(TextoTTF, MisturaPelaCoberturaSobreOFundo) {
    // Over black, white ink gives the coverage itself; over any other ground the same
    // coverage must give dst + (src - dst) * cov / 255 in each channel.
    alfont_textout_aa_ex(alvo_, fonte_, FRASE, 5, 50, makecol(255, 255, 255), -1);
    BITMAP* colorido = create_bitmap(400, 300);
    ASSERT_NE(colorido, nullptr);
    const int fr = 20, fg = 140, fb = 230, tr = 250, tg = 30, tb = 90;
    clear_to_color(colorido, makecol(fr, fg, fb));
    set_trans_blender(0, 0, 0, 7);  // a stale blender must not matter
    alfont_textout_aa_ex(colorido, fonte_, FRASE, 5, 50, makecol(tr, tg, tb), -1);
    int parciais = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            // Pixels without ink give cob 0, so the check also requires the ground of colorido to
            // be untouched there.
            const int cob = getr32(getpixel(alvo_, x, y));
            const int p = getpixel(colorido, x, y);
            if (cob > 0 && cob < 255) ++parciais;
            // For coverage 128, red is 20 + 230 * 128 / 255 = 20 + 115 = 135, dropping the .45;
            // green is 140 + (-14080) / 255 = 140 - 55 = 85, since integer division truncates
            // toward zero.
            ASSERT_EQ(getr32(p), fr + (tr - fr) * cob / 255) << x << "," << y;
            ASSERT_EQ(getg32(p), fg + (tg - fg) * cob / 255) << x << "," << y;
            ASSERT_EQ(getb32(p), fb + (tb - fb) * cob / 255) << x << "," << y;
        }
    // More than 50 partial pixels make sure the formula was met on real blends, not only at 0 and
    // 255 where any rule agrees.
    EXPECT_GT(parciais, 50);
    // The blender is global state, so full alpha is put back for later tests.
    set_trans_blender(0, 0, 0, 255);
    destroy_bitmap(colorido);
}

TEST_F(TextoTTF, NadaForaDoRetanguloDeRecorte) {
    // The clip rectangle is inclusive, 61 by 8 pixels; the long text, once with a blue background
    // and once centred, reaches past it, and neither ink nor background may fall outside.
    set_clip_rect(alvo_, 60, 105, 120, 112);
    alfont_textout_aa_ex(alvo_, fonte_, FRASE, 10, 100, makecol(255, 255, 255), makecol(0, 0, 200));
    alfont_textout_centre_aa(alvo_, fonte_, FRASE, 90, 95, makecol(255, 255, 255));
    const Tinta t = mede(alvo_, makecol(0, 0, 0));
    ASSERT_FALSE(t.vazia());
    EXPECT_GE(t.x1, 60);
    EXPECT_LE(t.x2, 120);
    EXPECT_GE(t.y1, 105);
    EXPECT_LE(t.y2, 112);

    // Text hanging over the bitmap's own edges is cut, not written past them.
    set_clip_rect(alvo_, 0, 0, 399, 299);
    clear_to_color(alvo_, makecol(0, 0, 0));
    // One line starts left of and above the bitmap, the other runs past its right and bottom
    // edges; some ink must still land inside.
    alfont_textout_aa_ex(alvo_, fonte_, FRASE, -30, -8, makecol(255, 255, 255), -1);
    alfont_textout_aa_ex(alvo_, fonte_, FRASE, 300, 290, makecol(255, 255, 255), -1);
    EXPECT_FALSE(mede(alvo_, makecol(0, 0, 0)).vazia());
}

TEST_F(TextoTTF, TextoCentradoTemATintaNoMeio) {
    for (const char* s : {FRASE, "that faced the Himalayan mountains.", "HOH"}) {
        clear_to_color(alvo_, makecol(0, 0, 0));
        alfont_textout_centre_aa(alvo_, fonte_, s, 200, 122, makecol(255, 255, 255));
        const Tinta t = mede(alvo_, makecol(0, 0, 0));
        ASSERT_FALSE(t.vazia()) << s;
        // The ink box's midpoint must lie within 2 px of x 200 and its width within 3 px of the
        // text length, tying centring to alfont_text_length.
        EXPECT_NEAR((t.x1 + t.x2) / 2.0, 200.0, 2.0) << s;
        EXPECT_NEAR(t.x2 - t.x1 + 1, alfont_text_length(fonte_, s), 3) << s;
    }
}

TEST_F(TextoTTF, FundoPreencheACelulaSoQuandoPedido) {
    const int azul = makecol(0, 0, 200);
    alfont_textout_aa_ex(alvo_, fonte_, "ab", 10, 10, makecol(255, 255, 255), azul);
    // The background fills the cell from exactly (x, y): the first pixel and the advance's last
    // column on the next row are blue, while the pixels just left of and above it stay black.
    EXPECT_EQ(getpixel(alvo_, 10, 10), azul);
    EXPECT_EQ(getpixel(alvo_, 10 + alfont_text_length(fonte_, "ab") - 1, 11), azul);
    EXPECT_EQ(getpixel(alvo_, 9, 10), makecol(0, 0, 0));
    EXPECT_EQ(getpixel(alvo_, 10, 9), makecol(0, 0, 0));

    clear_to_color(alvo_, makecol(0, 0, 0));
    // A background of -1 means none: after clearing, no pixel anywhere may be blue.
    alfont_textout_aa_ex(alvo_, fonte_, "ab", 10, 10, makecol(255, 255, 255), -1);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) ASSERT_NE(getpixel(alvo_, x, y), azul);
}

// A size is the height of the text cell: the filled background of a text is
// as tall as the size or a pixel or two less, never taller; 19 lines spaced
// 20 px apart do not overlap.
TEST_F(TextoTTF, TamanhoEhAAlturaDaCelula) {
    const int azul = makecol(0, 0, 200);
    for (const int tamanho : {10, 16, 19, 38}) {
        ASSERT_EQ(alfont_set_font_size(fonte_, tamanho), 0);
        clear_to_color(alvo_, makecol(0, 0, 0));
        // Blank text: its cell holds the background and no ink.
        alfont_textout_aa_ex(alvo_, fonte_, "   ", 10, 10, makecol(255, 255, 255), azul);
        // Column 11 lies in the first space's cell; counting blue pixels down from y 10 gives the
        // cell height, 17 to 19 for size 19.
        ASSERT_EQ(getpixel(alvo_, 11, 10), azul) << tamanho;
        int altura = 0;
        while (getpixel(alvo_, 11, 10 + altura) == azul) ++altura;
        EXPECT_LE(altura, tamanho) << tamanho;
        EXPECT_GE(altura, tamanho - 2) << tamanho;
    }
}

TEST_F(TextoTTF, TrocarTamanhoMudaAAlturaDaTintaEVoltaIgual) {
    alfont_textout_aa_ex(alvo_, fonte_, "HHH", 10, 10, makecol(255, 255, 255), -1);
    const Tinta t19 = mede(alvo_, makecol(0, 0, 0));
    BITMAP* primeira = create_bitmap(400, 300);
    ASSERT_NE(primeira, nullptr);
    blit(alvo_, primeira, 0, 0, 0, 0, 400, 300);

    ASSERT_EQ(alfont_set_font_size(fonte_, 38), 0);
    clear_to_color(alvo_, makecol(0, 0, 0));
    alfont_textout_aa_ex(alvo_, fonte_, "HHH", 10, 10, makecol(255, 255, 255), -1);
    const Tinta t38 = mede(alvo_, makecol(0, 0, 0));
    // Capitals at 38 must be twice as tall as at 19, within 2 px; primeira keeps the size-19
    // picture for the comparison below.
    EXPECT_NEAR(t38.altura(), 2 * t19.altura(), 2);
    EXPECT_GT(alfont_text_length(fonte_, "HHH"), 0);

    // 16 <-> 19 as the credits page does, several times; back at 19 the picture is the same.
    for (int i = 0; i < 4; ++i) {
        // Each round draws at 16 into a spot that is cleared afterwards, so only the size state
        // carried back to 19 could change the final picture.
        ASSERT_EQ(alfont_set_font_size(fonte_, 16), 0);
        alfont_textout_aa_ex(alvo_, fonte_, "x", 300, 200, makecol(255, 255, 255), -1);
        ASSERT_EQ(alfont_set_font_size(fonte_, 19), 0);
    }
    clear_to_color(alvo_, makecol(0, 0, 0));
    alfont_textout_aa_ex(alvo_, fonte_, "HHH", 10, 10, makecol(255, 255, 255), -1);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) ASSERT_EQ(getpixel(alvo_, x, y), getpixel(primeira, x, y));
    destroy_bitmap(primeira);

    // A size that makes no sense is refused and the old size stays.
    const int antes = alfont_text_length(fonte_, FRASE);
    // Sizes 0 and -4 must return nonzero and leave the length of FRASE as it was at 19.
    EXPECT_NE(alfont_set_font_size(fonte_, 0), 0);
    EXPECT_NE(alfont_set_font_size(fonte_, -4), 0);
    EXPECT_EQ(alfont_text_length(fonte_, FRASE), antes);
}

// The font is loaded from a malloc'd copy, which is then overwritten and freed before any drawing;
// pixels identical to the fixture font's show the loaded font draws from bytes of its own.
TEST_F(TextoTTF, FonteGuardaSuaCopiaDosBytes) {
    char* copia = static_cast<char*>(std::malloc(bytes_.size()));
    ASSERT_NE(copia, nullptr);
    std::memcpy(copia, bytes_.data(), bytes_.size());
    ALFONT_FONT* f = alfont_load_font_from_mem(copia, static_cast<int>(bytes_.size()));
    std::memset(copia, 0xAB, bytes_.size());
    std::free(copia);
    ASSERT_NE(f, nullptr);
    alfont_set_font_size(f, 19);
    alfont_textout_aa_ex(alvo_, f, FRASE, 5, 5, makecol(255, 255, 255), -1);
    BITMAP* referencia = create_bitmap(400, 300);
    clear_to_color(referencia, makecol(0, 0, 0));
    alfont_textout_aa_ex(referencia, fonte_, FRASE, 5, 5, makecol(255, 255, 255), -1);
    EXPECT_FALSE(mede(alvo_, makecol(0, 0, 0)).vazia());
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) ASSERT_EQ(getpixel(alvo_, x, y), getpixel(referencia, x, y));
    destroy_bitmap(referencia);
    alfont_destroy_font(f);
}

// Draw calls with a null font, null bitmap, null text or empty text must leave the target all
// black, even when a background colour is given.
TEST_F(TextoTTF, EntradasNulasOuVaziasNaoFazemNada) {
    const int branco = makecol(255, 255, 255);
    alfont_textout_aa_ex(alvo_, nullptr, FRASE, 5, 5, branco, -1);
    alfont_textout_centre_aa(alvo_, nullptr, FRASE, 200, 5, branco);
    alfont_textout_aa_ex(nullptr, fonte_, FRASE, 5, 5, branco, -1);
    alfont_textout_centre_aa(nullptr, fonte_, FRASE, 200, 5, branco);
    alfont_textout_aa_ex(alvo_, fonte_, nullptr, 5, 5, branco, makecol(0, 0, 200));
    alfont_textout_centre_aa(alvo_, fonte_, nullptr, 200, 5, branco);
    alfont_textout_aa_ex(alvo_, fonte_, "", 5, 5, branco, makecol(0, 0, 200));
    alfont_textout_centre_aa(alvo_, fonte_, "", 200, 5, branco);
    EXPECT_TRUE(mede(alvo_, makecol(0, 0, 0)).vazia());
    EXPECT_NE(alfont_set_font_size(nullptr, 19), 0);
    EXPECT_EQ(alfont_text_length(nullptr, FRASE), 0);
    EXPECT_EQ(alfont_text_length(fonte_, nullptr), 0);
    EXPECT_EQ(alfont_text_length(fonte_, ""), 0);
    alfont_destroy_font(nullptr);

    // Loading must give null for a null buffer, a zero or negative size, 4096 bytes of one
    // repeated value, and a real font cut to its first 64 bytes.
    EXPECT_EQ(alfont_load_font_from_mem(nullptr, 100), nullptr);
    EXPECT_EQ(alfont_load_font_from_mem(bytes_.data(), 0), nullptr);
    EXPECT_EQ(alfont_load_font_from_mem(bytes_.data(), -5), nullptr);
    const std::string lixo(4096, '\x5a');
    EXPECT_EQ(alfont_load_font_from_mem(lixo.data(), static_cast<int>(lixo.size())), nullptr);
    // A font file cut short is no font either.
    EXPECT_EQ(alfont_load_font_from_mem(bytes_.data(), 64), nullptr);
}

TEST_F(TextoTTF, DecodificaNoFormatoDeTextoAtual) {
    // "é" in UTF-8 is two bytes: one character in U_UTF8, two in U_ASCII.
    const char* e = "\xc3\xa9";
    set_uformat(U_UTF8);
    const int umChar = alfont_text_length(fonte_, e);
    set_uformat(U_ASCII);
    const int doisChars = alfont_text_length(fonte_, e);
    EXPECT_GT(umChar, 0);
    EXPECT_GT(doisChars, umChar);
    // The length of "ab" must equal the sum of its letters' lengths, so this pair gets nothing
    // beyond their advances.
    EXPECT_EQ(alfont_text_length(fonte_, "ab"), alfont_text_length(fonte_, "a") + alfont_text_length(fonte_, "b"));
}

TEST_F(TextoTTF, DesenhaEmBitmapsDeOutrasProfundidades) {
    // Bitmaps and colours are made for each depth with create_bitmap_ex and makecol_depth, so the
    // compared values match that depth's pixel layout.
    for (int prof : {15, 16, 24, 32}) {
        BITMAP* b = create_bitmap_ex(prof, 200, 40);
        ASSERT_NE(b, nullptr);
        clear_to_color(b, makecol_depth(prof, 0, 0, 0));
        alfont_textout_aa_ex(b, fonte_, "Hello", 2, 2, makecol_depth(prof, 255, 255, 255), -1);
        const Tinta t = mede(b, makecol_depth(prof, 0, 0, 0));
        // More than 30 ink pixels and at least one exactly white show full coverage reaching the
        // pure colour at every depth.
        EXPECT_GT(t.pixels, 30) << prof;
        bool branco = false;
        for (int y = t.y1; y <= t.y2 && !branco; ++y)
            for (int x = t.x1; x <= t.x2; ++x)
                if (getpixel(b, x, y) == makecol_depth(prof, 255, 255, 255)) branco = true;
        EXPECT_TRUE(branco) << prof;
        // The library's drawing mode has no say over the text.
        BITMAP* xor_ = create_bitmap_ex(prof, 200, 40);
        clear_to_color(xor_, makecol_depth(prof, 0, 0, 0));
        // The same text drawn with xor_mode on must match b pixel for pixel; solid_mode is
        // restored before comparing so later drawing does not inherit the mode.
        xor_mode(TRUE);
        alfont_textout_aa_ex(xor_, fonte_, "Hello", 2, 2, makecol_depth(prof, 255, 255, 255), -1);
        solid_mode();
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 200; ++x) ASSERT_EQ(getpixel(xor_, x, y), getpixel(b, x, y)) << prof;
        destroy_bitmap(xor_);
        destroy_bitmap(b);
    }
}

// Without the fixture: the kit is closed while a font is alive; the font must still take a size,
// draw and be destroyed, and the kit must open and load again.
TEST(TextoTTFKit, FecharOKitComFonteVivaNaoAEstraga) {
    const std::string bytes = leArquivo(FONTE_TESTE);
    ASSERT_EQ(alfont_init(), 0);
    ALFONT_FONT* f = alfont_load_font_from_mem(bytes.data(), static_cast<int>(bytes.size()));
    ASSERT_NE(f, nullptr);
    alfont_exit();
    BITMAP* b = create_bitmap(200, 40);
    clear_to_color(b, makecol(0, 0, 0));
    ASSERT_EQ(alfont_set_font_size(f, 20), 0);
    alfont_textout_aa_ex(b, f, "Still here", 2, 2, makecol(255, 255, 255), -1);
    EXPECT_FALSE(mede(b, makecol(0, 0, 0)).vazia());
    alfont_destroy_font(f);
    // The kit opens again afterwards.
    ASSERT_EQ(alfont_init(), 0);
    f = alfont_load_font_from_mem(bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_NE(f, nullptr);
    alfont_destroy_font(f);
    alfont_exit();
    destroy_bitmap(b);
}

}  // namespace
