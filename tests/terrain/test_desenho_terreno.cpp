// Drawing of the terrain lines on memory bitmaps, with a small scenery
// archive whose pictures tell by colour which pixel of them landed where.
#include <gtest/gtest.h>

#include <cmath>

#include "apoio/comum.h"
#include "apoio/terreno.h"
#include "frame/auxiliar.h"

namespace {

// Textured test pixels carry this value as their tag. texturado uses it to tell them apart from
// the cleared background and from pictures painted under other tags.
const int TAG = 99;  // blue of every textured pixel; the background is black

// Each test gets a fresh scenery archive and screen bitmap. The global clock and frame step are
// also reset, so the ice frames and the falling shards start from a known time.
class DesenhoTerreno : public testing::Test {
protected:
    void SetUp() override {
        // Messages left by an earlier test would otherwise be counted by the mensagens() checks.
        limpaMensagens();
        RLG_elapsed_time = 1000;
        RLG_dt = 0.01;
    }
    // A texture of the scenery whose pixels carry their own row and column.
    BITMAP* textura(int item, int w, int h) {
        // Swaps item for a w by h picture. pintaCoordenadas then writes each pixel's own row and
        // column under TAG, so linhaDe and colunaDe on a screen pixel show where in the texture it
        // came from.
        BITMAP* b = cen.troca(item, w, h, 0);
        pintaCoordenadas(b, TAG);
        return b;
    }
    // Black background pixels, mask pixels and pictures painted with another tag all fail this
    // test.
    bool texturado(int cor) const { return etiquetaDe(cor) == TAG; }

    // Scenery archive whose items the tests replace one by one; the draw methods read their
    // pictures from it.
    CenarioTeste cen;
    Tela tela;
};

using DesenhoTerrenoMorte = DesenhoTerreno;

// ---------------------------------------------------------------------------
// The strip renderer

TEST_F(DesenhoTerreno, PisoHorizontalPoeSuaLinhaPivoNaLinha) {
    // The 64 by 40 texture has pivot row 6 on the line, so rows 0 to 5 fall on y 94 to 99 and rows
    // 7 to 39 fall on y 101 to 133.
    textura(CEN_CHAO, 64, 40);
    LinhaTeste piso(LC_TIPO_PISO, {{10, 100}, {110, 100}});
    piso->desenhaChao(tela.b);
    // The x values cover the start, the middle and both sides of the seam at 74, where the second
    // copy begins (10 + 64).
    for (int x : {10, 40, 73, 74, 109}) {
        const int cor = tela.px(x, 100);
        ASSERT_TRUE(texturado(cor)) << x;
        EXPECT_EQ(linhaDe(cor), 6) << x;  // (int)(40 * 0.17)
        // Columns repeat every 64 pixels, counted from the line's start x. So x 73 gives column 63
        // and x 74 gives column 0.
        EXPECT_EQ(colunaDe(cor), (x - 10) % 64) << x;
        EXPECT_EQ(linhaDe(tela.px(x, 94)), 0) << x;   // the rows above stand out above the line
        EXPECT_EQ(linhaDe(tela.px(x, 133)), 39) << x;
    }
    // The strip covers x 10 to 109, so x 9 is one pixel before it.
    EXPECT_FALSE(texturado(tela.px(9, 100)));
    EXPECT_FALSE(texturado(tela.px(110, 100)));  // the strip is 100 pixels long
    // y 93 is one pixel above row 0 (at 94), and y 134 one pixel below row 39 (at 133).
    EXPECT_FALSE(texturado(tela.px(50, 93)));
    EXPECT_FALSE(texturado(tela.px(50, 134)));
    // The second copy starts at 74 and covers 74 to 109, which is 36 pixels. Its last column is
    // (109 - 10) % 64 = 35.
    EXPECT_EQ(colunaDe(tela.px(109, 100)), 35);  // the second copy cut after 36 pixels
}

// An end x of 110.9 gives the same 100-pixel strip as 110: x 109 is drawn and x 110 is not, so the
// fraction does not lengthen the strip.
TEST_F(DesenhoTerreno, FracaoDePixelAMaisFazAMesmaFaixa) {
    textura(CEN_CHAO, 64, 40);
    LinhaTeste piso(LC_TIPO_PISO, {{10, 100}, {110.9, 100}});
    piso->desenhaChao(tela.b);
    EXPECT_TRUE(texturado(tela.px(109, 100)));
    EXPECT_FALSE(texturado(tela.px(110, 100)));
}

// One horizontal strip type: its line type, the scenery item it reads, the texture row expected on
// the line, and the member to call.
struct CasoFaixa {
    const char* nome;
    int tipo;
    int item;
    int linhaNaLinha;  // texture row on the line, for a 40-pixel-high texture
    void (LinhaCen::*desenha)(BITMAP*);
};

TEST_F(DesenhoTerreno, CadaTipoDeFaixaUsaSuaTexturaELinhaPivo) {
    // Floor row 6 is (int)(40 * 0.17) and ceiling row 33 is (int)(40 * 0.83). The beam's 9 is
    // taken from the table as it stands.
    const CasoFaixa casos[] = {
        {"floor", LC_TIPO_PISO, CEN_CHAO, 6, &LinhaCen::desenhaChao},
        {"ceiling", LC_TIPO_TETO, CEN_TETO, 33, &LinhaCen::desenhaTeto},
        {"beam", LC_TIPO_EQUILIBRIO, CEN_EQUILIBRIO, 9, &LinhaCen::desenhaEquilibrio},
    };
    for (const auto& c : casos) {
        // Only c.item carries TAG, so a strip that read another type's picture would fail
        // texturado.
        CenarioTeste proprio;  // every other picture a plain colour of another tag
        BITMAP* b = proprio.troca(c.item, 32, 40, 0);
        pintaCoordenadas(b, TAG);
        Tela t;
        LinhaTeste l(c.tipo, {{50, 150}, {250, 150}});
        (l.l.*c.desenha)(t.b);
        const int cor = t.px(100, 150);
        ASSERT_TRUE(texturado(cor)) << c.nome;
        EXPECT_EQ(linhaDe(cor), c.linhaNaLinha) << c.nome;
        // Row 0 must lie linhaNaLinha pixels above the line, so the strip hangs from its pivot row
        // and not from its top edge.
        EXPECT_EQ(linhaDe(t.px(100, 150 - c.linhaNaLinha)), 0) << c.nome;
    }
}

TEST_F(DesenhoTerreno, SegmentoInclinadoGiraAFaixaJunto) {
    // A 45-degree segment falling to the right. Its strip must turn with it so that the pivot row
    // keeps following the line.
    textura(CEN_CHAO, 64, 20);  // pivot row 3
    LinhaTeste piso(LC_TIPO_PISO, {{100, 100}, {200, 200}});
    piso->desenhaChao(tela.b);
    // Along the segment the texture rows near the pivot run on the line.
    for (int d : {20, 50, 80}) {
        const int cor = tela.px(100 + d, 100 + d);
        ASSERT_TRUE(texturado(cor)) << d;
        // A tolerance of one row allows for the rounding of the turned sampling.
        EXPECT_NEAR(linhaDe(cor), 3, 1) << d;
    }
    // Row 0 lies 3 pixels off the line on its upper-right side.
    EXPECT_NEAR(linhaDe(tela.px(152, 148)), 0, 1);
    // Turned the wrong way the strip would rise to the right.
    EXPECT_FALSE(texturado(tela.px(150, 50)));
}

// Magenta (255,0,255) is the mask colour: texture pixels of that colour leave the screen as it
// was.
TEST_F(DesenhoTerreno, CorDeMascaraDaTexturaNaoSeDesenha) {
    BITMAP* b = textura(CEN_CHAO, 64, 40);
    rectfill(b, 20, 0, 29, 39, makecol(255, 0, 255));  // a hole through the texture
    // The marker fill lets a hole show this exact colour. Plain black would also fail texturado,
    // and so could not prove the screen was left untouched.
    clear_to_color(tela.b, makecol(0, 0, 7));
    LinhaTeste piso(LC_TIPO_PISO, {{0, 100}, {100, 100}});
    piso->desenhaChao(tela.b);
    EXPECT_EQ(tela.px(25, 100), makecol(0, 0, 7));
    // The line starts at x 0, so x 84 is column 84 - 64 = 20 of the second copy, which is inside
    // the hole's columns 20 to 29.
    EXPECT_EQ(tela.px(84, 100), makecol(0, 0, 7));  // the second copy has the hole too
    // x 19 and x 30 are the columns just outside the hole.
    EXPECT_TRUE(texturado(tela.px(19, 100)));
    EXPECT_TRUE(texturado(tela.px(30, 100)));
}

// The 0.5-pixel first segment draws nothing, and the next segment from 10.5 to 110 still lays its
// strip with the floor pivot row on the line.
TEST_F(DesenhoTerreno, SegmentosMenoresQueUmPixelSaoPulados) {
    textura(CEN_CHAO, 64, 40);
    LinhaTeste piso(LC_TIPO_PISO, {{10, 100}, {10.5, 100}, {110, 100}});
    piso->desenhaChao(tela.b);
    EXPECT_EQ(linhaDe(tela.px(60, 100)), 6);
    EXPECT_FALSE(texturado(tela.px(110, 100)));
    // A one-point line has no segment, so it must leave the screen blank.
    LinhaTeste um(LC_TIPO_PISO, {{10, 200}});
    um->desenhaChao(tela.b);  // one point: nothing
    EXPECT_FALSE(texturado(tela.px(10, 200)));
}

// Both lines begin off screen. The visible parts keep the texture offsets they would have had if
// drawn from the true start.
TEST_F(DesenhoTerreno, LinhasQueComecamForaDaTelaMostramAParteVisivel) {
    textura(CEN_CHAO, 64, 40);
    textura(CEN_PAREDE_ESQ, 30, 16);
    LinhaTeste piso(LC_TIPO_PISO, {{-100, 150}, {100, 150}});
    LinhaTeste parede(LC_TIPO_PAREDE_ESQ, {{300, -50}, {300, 100}});
    piso->desenhaChao(tela.b);
    parede->desenhaParede(tela.b);
    EXPECT_EQ(linhaDe(tela.px(0, 150)), 6);
    // x 0 is 100 pixels along from x -100, giving column 100 % 64 = 36.
    EXPECT_EQ(colunaDe(tela.px(0, 150)), 100 % 64);
    // The floor's last point at x 100 is not drawn.
    EXPECT_FALSE(texturado(tela.px(100, 150)));
    // The wall starts at y -50, so y 0 is 50 pixels in: row 50 % 16 = 2. Column 24 is the left
    // wall's pivot for a 30-wide texture.
    EXPECT_EQ(linhaDe(tela.px(300, 0)), 50 % 16);
    EXPECT_EQ(colunaDe(tela.px(300, 0)), 24);
}

TEST_F(DesenhoTerreno, EspinhosFicamSobreAFaixaDoChao) {
    textura(CEN_CHAO, 64, 40);
    // The spikes picture is a plain 10 by 12 colour with no TAG, so its pixels are found by exact
    // colour.
    BITMAP* espinhos = cen.troca(CEN_ESPINHOS, 10, 12, makecol(1, 2, 3));
    // This corner becomes a mask pixel, which the spike drawing must skip.
    putpixel(espinhos, 0, 0, makecol(255, 0, 255));
    LinhaTeste l(LC_TIPO_ESPINHOS, {{50, 150}, {250, 150}});
    l->desenhaEspinhos(tela.b);
    // Strip rows: spikes 0-11 over floor rows 7-46; strip row 19 on the line.
    EXPECT_EQ(linhaDe(tela.px(100, 150)), 12);  // floor row 12 = strip row 19
    // 150 - 19 + 8 is strip row 8, still inside spike rows 0 to 11.
    EXPECT_EQ(tela.px(100, 150 - 19 + 8), makecol(1, 2, 3));
    EXPECT_EQ(tela.px(100, 150 - 19 + 11), makecol(1, 2, 3));  // spikes drawn over the floor
    // Strip row 12 is the first row below the spikes, which is floor row 12 - 7 = 5.
    EXPECT_EQ(linhaDe(tela.px(100, 150 - 19 + 12)), 5);
    // Strip row -1 lies above the whole strip.
    EXPECT_FALSE(texturado(tela.px(100, 150 - 20)));
    EXPECT_EQ(tela.px(50, 131), 0);  // the spikes' mask pixel
    // 150 + 27 is strip row 46, the floor's last row 39.
    EXPECT_EQ(linhaDe(tela.px(100, 150 + 27)), 39);
}

// ---------------------------------------------------------------------------
// Walls

struct CasoParede {
    // A wall type, its scenery item, and the texture column expected on the line for a 30-wide
    // texture.
    int tipo;
    int item;
    int coluna;
};

// A vertical wall from y 20 to 120. The texture column named by the case lies on the line, and
// rows run down along it.
TEST_F(DesenhoTerreno, FaixaDaParedePendeDaSuaColunaPivo) {
    const CasoParede casos[] = {{LC_TIPO_PAREDE_ESQ, CEN_PAREDE_ESQ, 24},
                                 {LC_TIPO_PAREDE_DIR, CEN_PAREDE_DIR, 5}};  // 30 * 0.83, 30 * 0.17
    for (const auto& c : casos) {
        CenarioTeste proprio;
        pintaCoordenadas(proprio.troca(c.item, 30, 16, 0), TAG);
        Tela t;
        LinhaTeste l(c.tipo, {{50, 20}, {50, 120}});
        l->desenhaParede(t.b);
        // y 35 and y 36 sit on either side of the seam where the 16-row texture starts again (20 +
        // 16).
        for (int y : {20, 35, 36, 119}) {
            const int cor = t.px(50, y);
            ASSERT_TRUE(texturado(cor)) << c.tipo << " y " << y;
            EXPECT_EQ(colunaDe(cor), c.coluna) << c.tipo;
            // Rows repeat every 16 pixels, counted from the line's start y.
            EXPECT_EQ(linhaDe(cor), (y - 20) % 16) << c.tipo;
        }
        // Column 0 lies coluna pixels left of the line and column 29 lies 29 - coluna pixels right
        // of it, so the full 30 columns are drawn around the line.
        EXPECT_EQ(colunaDe(t.px(50 - c.coluna, 60)), 0) << c.tipo;
        EXPECT_EQ(colunaDe(t.px(50 - c.coluna + 29, 60)), 29) << c.tipo;
        // The last point at y 120 is not drawn, and nothing is drawn above the start at y 19.
        EXPECT_FALSE(texturado(t.px(50, 120))) << c.tipo;
        EXPECT_FALSE(texturado(t.px(50, 19))) << c.tipo;
    }
}

TEST_F(DesenhoTerreno, ParedeInclinadaPendeParaOMesmoLado) {
    // A 10-wide texture gives (int)(10 * 0.17) = 1 as its pivot column.
    textura(CEN_PAREDE_DIR, 10, 16);  // pivot column 1
    LinhaTeste l(LC_TIPO_PAREDE_DIR, {{100, 100}, {200, 200}});
    l->desenhaParede(tela.b);
    // Points on the diagonal must be covered by the turned wall strip.
    for (int d : {20, 50, 80}) EXPECT_TRUE(texturado(tela.px(100 + d, 100 + d))) << d;
    EXPECT_FALSE(texturado(tela.px(50, 150)));  // leaning the other way it would be here
}

// ---------------------------------------------------------------------------
// Ice ledge

class DesenhoGelo : public DesenhoTerreno {
protected:
    void SetUp() override {
        DesenhoTerreno::SetUp();
        // Each 20 by 10 crack frame is tagged 200 + q, so quadroEm can read back which frame
        // reached the screen.
        for (int q = 0; q < QUADROS_CEN_GELO; ++q) {
            BITMAP* b = cen.trocaQuadro(CEN_GELO, q, 20, 10, 0);
            pintaCoordenadas(b, 200 + q);  // the frame number in the tag
        }
        // Shard i is a plain (0,0,150+i) colour, 4 + i wide and one row high. achaCaco finds it by
        // colour, and the mirrored case needs its width.
        for (int i = 0; i < CEN_NUM_CACOS; ++i) cen.troca(CEN_CACO1 + i, 4 + i, 1, makecol(0, 0, 150 + i));
    }
    // Gives the frame number 0 to 2 for tags 200 to 202, and -1 for anything else, black
    // background included.
    int quadroEm(int x, int y) const {
        const int t = etiquetaDe(tela.px(x, y));
        return t >= 200 && t <= 202 ? t - 200 : -1;
    }
    // A concluded ledge from (236,71) to (284,71). dirGelo is set before conclui, which reads it
    // to choose the shards' starting height.
    LinhaCen borda(short dir) {
        LinhaCen l;
        l.inicia(LC_TIPO_GELO);
        l.inserePonto(236, 71, PC_TIPO_SUPERFICIE, false);
        l.inserePonto(284, 71, PC_TIPO_SUPERFICIE, false);
        l.dirGelo = dir;
        l.conclui();
        return l;
    }
};

// For side 1 the frame's top-left is at (239,66): column 0 at x 239, column 19 at x 258 and row 9
// at y 75. Nothing is drawn at x 238 or y 65.
TEST_F(DesenhoGelo, BordaESeuEspelhoJuntoAoPrimeiroExtremo) {
    LinhaTeste direita(borda(1));
    direita->desenhaGelo(tela.b);
    EXPECT_EQ(quadroEm(239, 66), 0);
    EXPECT_EQ(colunaDe(tela.px(239, 66)), 0);
    EXPECT_EQ(colunaDe(tela.px(258, 75)), 19);
    EXPECT_EQ(quadroEm(238, 66), -1);
    EXPECT_EQ(quadroEm(239, 65), -1);

    // Cleared so that the mirrored draw is judged on its own.
    clear_to_color(tela.b, 0);
    LinhaTeste esquerda(borda(-1));
    esquerda->desenhaGelo(tela.b);
    // For side -1 the frame spans x 233 to 252 and is mirrored. Both placements sit 3 pixels from
    // the first end at x 236, one to the right and one to the left.
    EXPECT_EQ(quadroEm(233, 66), 0);
    EXPECT_EQ(colunaDe(tela.px(233, 66)), 19);  // mirrored
    EXPECT_EQ(colunaDe(tela.px(252, 66)), 0);
    EXPECT_EQ(quadroEm(232, 66), -1);
    EXPECT_EQ(quadroEm(253, 66), -1);
}

TEST_F(DesenhoGelo, QuadrosDaRachaduraAvancamEParam) {
    LinhaTeste l(borda(1));
    struct Passo {
        unsigned long relogio;
        int quadro;
    };
    // Untouched: frame 0 whatever the time.
    for (unsigned long t : {1000ul, 2000ul, 9000ul}) {
        RLG_elapsed_time = t;
        l->desenhaGelo(tela.b);
        EXPECT_EQ(quadroEm(240, 70), 0) << t;
    }
    // A nonzero cronometroGelo starts the crack. The table expects frame 1 through clock 9159,
    // then frame 2 from 9160, held however late the clock gets.
    l->cronometroGelo = 10150;  // he stood on it
    const Passo passos[] = {{9100, 1}, {9130, 1}, {9159, 1}, {9160, 2}, {9300, 2}, {20000, 2}};
    for (const auto& p : passos) {
        RLG_elapsed_time = p.relogio;
        l->desenhaGelo(tela.b);
        EXPECT_EQ(quadroEm(240, 70), p.quadro) << p.relogio;
    }
}

TEST_F(DesenhoGelo, ChaoDeGeloRachadoTambemAvanca) {
    // The second-ice frames are 16 by 10 and tagged 200 + q, the same as the ledge frames.
    for (int q = 0; q < QUADROS_CEN_GELO2; ++q) pintaCoordenadas(cen.trocaQuadro(CEN_GELO2, q, 16, 10, 0), 200 + q);
    LinhaTeste l(LC_TIPO_GELO2, {{100, 200}, {200, 200}});
    l->desenhaGelo2(tela.b);
    EXPECT_EQ(quadroEm(150, 200), 0);
    EXPECT_EQ(linhaDe(tela.px(150, 200)), 4);  // pivot row 4
    l->cronometroGelo = 1;                     // a hard landing cracked it
    l->desenhaGelo2(tela.b);
    EXPECT_EQ(quadroEm(150, 200), 1);
    // 60 ms after cracking, the floor shows frame 2, and another second later it still does.
    RLG_elapsed_time += 60;
    l->desenhaGelo2(tela.b);
    EXPECT_EQ(quadroEm(150, 200), 2);
    RLG_elapsed_time += 1000;
    l->desenhaGelo2(tela.b);
    EXPECT_EQ(quadroEm(150, 200), 2);
}

// The shard pictures are plain colours 0,0,150+i, 4+i wide and 1 high.
struct Caco {
    // A screen position, where -1,-1 means the colour was not found.
    int x, y;
};

// Where shard i's top-left pixel is (or none) on the screen.
Caco achaCaco(const Tela& t, int i) {
    // Scans the 400 by 300 screen row by row. Each shard is one row high, so the first match is
    // that shard's top-left pixel.
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            if (t.px(x, y) == makecol(0, 0, 150 + i)) return {x, y};
    return {-1, -1};
}

TEST_F(DesenhoGelo, CacosDaBordaQuebradaCaemPiscamESaem) {
    LinhaTeste l(borda(1));
    // The broken ledge type, for which desenhaGelo draws the falling shards.
    l->tipo = LC_TIPO_GELO_OFF;
    l->cronometroGelo = -1;  // he broke it
    // dt 0.1 makes the fall steps visible: 71 to 74.8 is 38 * 0.1 on the first frame.
    RLG_dt = 0.1;

    // First frame: they fall, and the blink hides them.
    semeiaAleatorio(77);
    // The first frame moves the shards, but the blink keeps them off the screen.
    l->desenhaGelo(tela.b);
    EXPECT_DOUBLE_EQ(l->velyGeloCaco, 38.0);
    EXPECT_DOUBLE_EQ(l->posyGeloCaco, 71.0 + 3.8);
    EXPECT_EQ(achaCaco(tela, 0).x, -1);

    // 31 ms later they show, jittered by five draws taken in order.
    RLG_elapsed_time += 31;
    // The same seed is set before computing hy and again before the draw. The five draws here
    // therefore repeat the ones desenhaGelo takes, in order, giving each shard's vertical jitter.
    semeiaAleatorio(78);
    const int hy[5] = {16 + (int)(5 * aleatorioUnif()), (int)(5 * aleatorioUnif()), 6 + (int)(4 * aleatorioUnif()),
                       14 + (int)(3 * aleatorioUnif()), 2 + (int)(2 * aleatorioUnif())};
    semeiaAleatorio(78);
    l->desenhaGelo(tela.b);
    // The second step is 7.6, twice the first, which puts the base at 82.4.
    EXPECT_DOUBLE_EQ(l->posyGeloCaco, 74.8 + 7.6);
    // Horizontal offsets of the five shards from the first end's x 236.
    const int dx[5] = {-5, 32, 14, 25, 3};
    for (int i = 0; i < 5; ++i) {
        const Caco c = achaCaco(tela, i);
        EXPECT_EQ(c.x, 236 + dx[i]) << i;
        // Each shard's top row is (int)82.4 = 82 plus its own jitter.
        EXPECT_EQ(c.y, 82 + hy[i]) << i;
    }

    // Once at 340 nothing moves and nothing is drawn, and no draw is taken.
    l->posyGeloCaco = 340;
    // Kept so the test can show that the velocity also stops changing at 340.
    const double v = l->velyGeloCaco;
    clear_to_color(tela.b, 0);
    RLG_elapsed_time += 31;
    semeiaAleatorio(5);
    l->desenhaGelo(tela.b);
    EXPECT_EQ(l->posyGeloCaco, 340);
    EXPECT_EQ(l->velyGeloCaco, v);
    EXPECT_EQ(achaCaco(tela, 0).x, -1);
    // After reseeding with 5, the next draw must equal the first draw from seed 5. This shows
    // desenhaGelo took no draw at 340.
    const int seguinte = sorteio();
    semeiaAleatorio(5);
    EXPECT_EQ(sorteio(), seguinte);
}

// On the mirrored ledge, shard i's left x is 284 - dx - (4 + i). Its right edge therefore ends dx
// pixels left of the last end at 284.
TEST_F(DesenhoGelo, CacosDaBordaEspelhadaCaemSobOUltimoExtremo) {
    LinhaTeste l(borda(-1));
    l->tipo = LC_TIPO_GELO_OFF;
    l->cronometroGelo = static_cast<int>(RLG_elapsed_time) - 30;  // the blink shows them this frame
    l->desenhaGelo(tela.b);  // piscaCaco true -> false: hidden
    RLG_elapsed_time += 30;
    l->desenhaGelo(tela.b);
    const int dx[5] = {-5, 32, 14, 25, 3};
    // The shard's width 4 + i is subtracted because the mirrored offset measures to its right
    // edge.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(achaCaco(tela, i).x, 284 - dx[i] - (4 + i)) << i;
}

// On the second ice the shards hang from the left end at x 100 with their own offset table, and
// dirGelo is ignored.
TEST_F(DesenhoGelo, CacosDoChaoDeGeloSempreSobOExtremoEsquerdo) {
    LinhaTeste l(LC_TIPO_GELO2, {{100, 200}, {200, 200}});
    l->tipo = LC_TIPO_GELO2_OFF;
    l->dirGelo = -1;  // not looked at
    l->cronometroGelo = -1;
    l->desenhaGelo2(tela.b);
    RLG_elapsed_time += 30;
    semeiaAleatorio(9);
    // The first draw from seed 9 gives shard 0's jitter of 6 to 10 rows.
    const int hy0 = 6 + (int)(5 * aleatorioUnif());
    semeiaAleatorio(9);
    l->desenhaGelo2(tela.b);
    // Offsets from the left end's x 100.
    const int dx[5] = {51, 20, 8, 38, 3};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(achaCaco(tela, i).x, 100 + dx[i]) << i;
    EXPECT_EQ(achaCaco(tela, 0).y, (int)l->posyGeloCaco + hy0);
}

struct CasoPisca {
    // Milliseconds added to the clock after each frame. In visivel, '#' means shard 0 was found on
    // that frame and '.' means it was not.
    unsigned long intervalo;
    const char* visivel;  // one letter per frame
};

TEST_F(DesenhoGelo, FasesDoPiscarSeguemOEspacoEntreQuadros) {
    // The blink phase follows the time between draws. 16 ms gives two hidden frames then two
    // shown, 40 ms alternates every frame, and 10 ms shows three after three hidden.
    const CasoPisca casos[] = {{16, "..##..##"}, {40, ".#.#.#.#"}, {10, "...###.."}};
    for (const auto& c : casos) {
        LinhaTeste l(borda(1));
        l->tipo = LC_TIPO_GELO_OFF;
        l->cronometroGelo = -1;
        // A tiny dt keeps each fall step small across the eight frames.
        RLG_dt = 0.001;
        RLG_elapsed_time = 5000;
        std::string visto;
        for (int f = 0; f < 8; ++f) {
            clear_to_color(tela.b, 0);
            l->desenhaGelo(tela.b);
            visto += achaCaco(tela, 0).x >= 0 ? '#' : '.';
            RLG_elapsed_time += c.intervalo;
        }
        EXPECT_EQ(visto, c.visivel) << c.intervalo << " ms";
    }
}

TEST_F(DesenhoGelo, GeloSemExtremoNaoDesenhaNada) {
    LinhaTeste enfeite(borda(1));
    // An ornament ledge has no end (obtemExtremo reports code 11), so desenhaGelo draws no frame
    // for it.
    enfeite->enfeite = true;
    enfeite->desenhaGelo(tela.b);
    // Concluded with no points, so it has neither frames nor an end for the shards.
    LinhaTeste vazia(LC_TIPO_GELO, {});
    vazia->desenhaGelo(tela.b);
    vazia->tipo = LC_TIPO_GELO_OFF;
    vazia->cronometroGelo = 0;
    RLG_elapsed_time += 100;
    vazia->desenhaGelo(tela.b);  // the blink hides them
    RLG_elapsed_time += 30;
    vazia->desenhaGelo(tela.b);  // shown: but there is no end to hang them from
    // Every third pixel is checked, and all must still be black.
    for (int y = 0; y < 300; y += 3)
        for (int x = 0; x < 400; x += 3) ASSERT_EQ(tela.px(x, y), 0) << x << "," << y;
    ASSERT_FALSE(mensagens().empty());
    // The first message logged is code 11, from the ornament line's end lookup.
    EXPECT_EQ(mensagens()[0][1], "11");
}

// ---------------------------------------------------------------------------
// Polygons

TEST_F(DesenhoTerreno, PadraoDoPoligonoPresoATela) {
    // A 16 by 16 tagged snow texture used as the fill pattern of the first polygon type.
    textura(CEN_TEXTURA_NEVE, 16, 16);
    LinhaTeste a(LC_TIPO_POLIGONO_1, {{20, 20}, {80, 20}, {80, 80}, {20, 80}});
    // The same square shifted by (3,5). The pattern is anchored to the screen, so pixels where the
    // two overlap must match exactly.
    LinhaTeste b(LC_TIPO_POLIGONO_1, {{23, 25}, {83, 25}, {83, 85}, {23, 85}});
    Tela outra;
    a->desenhaPoligono(tela.b);
    b->desenhaPoligono(outra.b);
    for (int y = 30; y < 75; y += 7)
        for (int x = 30; x < 75; x += 5) {
            ASSERT_TRUE(texturado(tela.px(x, y)));
            EXPECT_EQ(tela.px(x, y), outra.px(x, y)) << x << "," << y;
            // Column x % 16 and row y % 16 are counted from the screen origin, not from the
            // polygon's corner.
            EXPECT_EQ(colunaDe(tela.px(x, y)), x % 16);
            EXPECT_EQ(linhaDe(tela.px(x, y)), y % 16);
        }
    EXPECT_FALSE(texturado(tela.px(10, 10)));
    // Solid drawing is back afterwards.
    rectfill(tela.b, 0, 0, 5, 5, makecol(9, 9, 9));
    EXPECT_EQ(tela.px(3, 3), makecol(9, 9, 9));
}

TEST_F(DesenhoTerreno, SoOSegundoPoligonoGanhaBordaAoLongoDaCorrenteAberta) {
    // Plain green levels 90 and 91 show which fill texture a polygon used.
    cen.troca(CEN_TEXTURA_NEVE, 8, 8, makecol(0, 90, 0));
    cen.troca(CEN_PADRAO_ROCHA, 8, 8, makecol(0, 91, 0));
    BITMAP* borda = cen.troca(CEN_BORDA, 16, 10, makecol(1, 1, 66));  // pivot row 8
    (void)borda;
    // The four points form an open chain: top, right, bottom. The fill closes the area, but the
    // border follows only these three segments.
    LinhaTeste p2(LC_TIPO_POLIGONO_2, {{100, 100}, {200, 100}, {200, 200}, {100, 200}});
    p2->desenhaPoligono(tela.b);
    // The second polygon type fills with CEN_PADRAO_ROCHA.
    EXPECT_EQ(tela.px(150, 150), makecol(0, 91, 0));
    EXPECT_EQ(tela.px(150, 95), makecol(1, 1, 66));   // above the top edge
    EXPECT_EQ(tela.px(205, 150), makecol(1, 1, 66));  // the right edge, turned down
    EXPECT_EQ(tela.px(150, 205), makecol(1, 1, 66));  // the bottom edge, turned back left
    EXPECT_EQ(tela.px(95, 150), 0);                   // no segment back to the first point

    Tela outra;
    LinhaTeste p1(LC_TIPO_POLIGONO_1, {{100, 100}, {200, 100}, {200, 200}, {100, 200}});
    p1->desenhaPoligono(outra.b);
    // The first polygon type fills with snow and gets no border.
    EXPECT_EQ(outra.px(150, 150), makecol(0, 90, 0));
    EXPECT_EQ(outra.px(150, 95), 0);

    Tela terceira;
    // A single point gives neither fill nor border.
    LinhaTeste um(LC_TIPO_POLIGONO_2, {{100, 100}});
    um->desenhaPoligono(terceira.b);
    EXPECT_EQ(terceira.px(100, 100), 0);
    EXPECT_EQ(terceira.px(100, 95), 0);
}

// ---------------------------------------------------------------------------
// Wireframe

TEST_F(DesenhoTerreno, CoresDoAramadoPorTipo) {
    struct {
        int tipo;
        int cor;
    } casos[] = {
        {LC_TIPO_PISO, makecol(150, 150, 255)}, {LC_TIPO_PAREDE_DIR, makecol(255, 255, 150)},
        {LC_TIPO_EQUILIBRIO, makecol(255, 150, 200)}, {LC_TIPO_OBSTETO, makecol(10, 10, 10)},
        {LC_TIPO_GELO, makecol(0, 200, 255)}, {LC_TIPO_MORTE, makecol(255, 0, 0)},
        {LC_TIPO_TETO, makecol(0, 0, 0)},
    };
    // Each type's wireframe colour is checked on a one-pixel diagonal over a (1,1,1) screen, so
    // even black (for the ceiling) is seen.
    for (const auto& c : casos) {
        Tela t(400, 300, makecol(1, 1, 1));
        LinhaTeste l(c.tipo, {{10, 10}, {50, 50}});
        l->desenha(t.b);
        EXPECT_EQ(t.px(30, 30), c.cor) << c.tipo;
        // The pixel just below the diagonal is untouched, so the line is one pixel thick there.
        EXPECT_EQ(t.px(30, 31), makecol(1, 1, 1)) << c.tipo;
    }
}

// ---------------------------------------------------------------------------
// Misuse

struct CasoMorte {
    // Case label, line type, ice side, the draw member to call, and a regex for the error box
    // printed before exit code 1.
    const char* nome;
    int tipo;
    short dirGelo;
    void (LinhaCen::*desenha)(BITMAP*);
    const char* caixa;
};

// Draw methods check the line type (codes 9, 10 and 23 to 28) and the ledge side (code 15). Each
// check ends the process instead of drawing.
TEST_F(DesenhoTerrenoMorte, TiposErradosELadosRuinsEncerramOProcesso) {
    const CasoMorte casos[] = {
        {"floor on a beam", LC_TIPO_EQUILIBRIO, 1, &LinhaCen::desenhaChao, "\\[LinhaCen::desenhaChao\\(\\) Erro \\|9\\|\\]"},
        {"wall on a floor", LC_TIPO_PISO, 1, &LinhaCen::desenhaParede, "\\[LinhaCen::desenhaParede\\(\\) Erro \\|10\\|\\]"},
        {"polygon on a floor", LC_TIPO_PISO, 1, &LinhaCen::desenhaPoligono, "\\[LinhaCen::desenhaPoligono\\(\\) Erro \\|23\\|\\]"},
        {"ceiling on an obstacle", LC_TIPO_OBSTETO, 1, &LinhaCen::desenhaTeto, "\\[LinhaCen::desenhaTeto\\(\\) Erro \\|24\\|\\]"},
        {"ice on the second ice", LC_TIPO_GELO2, 1, &LinhaCen::desenhaGelo, "\\[LinhaCen::desenhaGelo\\(\\) Erro \\|25\\|\\]"},
        {"ice side 0", LC_TIPO_GELO, 0, &LinhaCen::desenhaGelo, "\\[LinhaCen::desenhaGelo\\(\\) Erro \\|15\\|\\]"},
        {"beam on a floor", LC_TIPO_PISO, 1, &LinhaCen::desenhaEquilibrio, "\\[LinhaCen::desenhaEquilibrio\\(\\) Erro \\|26\\|\\]"},
        {"spikes on a floor", LC_TIPO_PISO, 1, &LinhaCen::desenhaEspinhos, "\\[LinhaCen::desenhaEspinhos\\(\\) Erro \\|27\\|\\]"},
        {"second ice on ice", LC_TIPO_GELO, 1, &LinhaCen::desenhaGelo2, "\\[LinhaCen::desenhaGelo2\\(\\) Erro \\|28\\|\\]"},
    };
    // Each case runs in a death-test child that routes messages through gravaNoErro, and its
    // output is what the regex is matched against.
    for (const auto& c : casos) {
        EXPECT_EXIT(
            {
                gravadorMensagem = gravaNoErro;
                LinhaCen l = fazLinha(c.tipo, {{10, 10}, {50, 10}});
                l.dirGelo = c.dirGelo;
                (l.*c.desenha)(tela.b);
            },
            testing::ExitedWithCode(1), c.caixa)
            << c.nome;
    }
    // An emptied line has no chain, so drawing it ends with code 4 even though its type fits.
    EXPECT_EXIT(
        {
            gravadorMensagem = gravaNoErro;
            LinhaCen l = fazLinha(LC_TIPO_PISO, {{10, 10}, {50, 10}});
            l.esvazia();
            l.desenhaChao(tela.b);
        },
        testing::ExitedWithCode(1), "\\[LinhaCen::desenhaChao\\(\\) Erro \\|4\\|\\]");
    // A line never started has no chain either, and the wireframe draw ends with code 4 too.
    EXPECT_EXIT(
        {
            gravadorMensagem = gravaNoErro;
            LinhaCen l;
            l.desenha(tela.b);
        },
        testing::ExitedWithCode(1), "\\[LinhaCen::desenha\\(\\) Erro \\|4\\|\\]");
}

}  // namespace

namespace {

// With the generated archive: every visible type draws something of its own
// pictures around its line (the items it picks are pictures of that entry).
TEST(DesenhoTerrenoArquivo, CadaTipoVisivelDesenhaComOCenarioGerado) {
    // Loads the generated archive, then checks that its resource layout is valid before any
    // picture is read.
    ASSERT_NE(carregaRecursosTeste(), nullptr);
    ASSERT_TRUE(layoutRecursosValido(_G_dados));
    // A fixed clock and step so the ice frames and shards are drawn at a known time.
    RLG_elapsed_time = 50000;
    RLG_dt = 0.016;
    struct Caso {
        const char* nome;
        int tipo;
        void (LinhaCen::*desenha)(BITMAP*);
        int xs, ys, xe, ye;  // the area that must show something
    } casos[] = {
        {"floor", LC_TIPO_PISO, &LinhaCen::desenhaChao, 60, 140, 340, 160},
        {"ceiling", LC_TIPO_TETO, &LinhaCen::desenhaTeto, 60, 140, 340, 160},
        {"beam", LC_TIPO_EQUILIBRIO, &LinhaCen::desenhaEquilibrio, 60, 140, 340, 160},
        {"spikes", LC_TIPO_ESPINHOS, &LinhaCen::desenhaEspinhos, 60, 130, 340, 160},
        {"left wall", LC_TIPO_PAREDE_ESQ, &LinhaCen::desenhaParede, 0, 0, 400, 300},
        {"right wall", LC_TIPO_PAREDE_DIR, &LinhaCen::desenhaParede, 0, 0, 400, 300},
        {"ice ledge", LC_TIPO_GELO, &LinhaCen::desenhaGelo, 50, 140, 150, 160},
        {"second ice", LC_TIPO_GELO2, &LinhaCen::desenhaGelo2, 60, 140, 340, 160},
        {"rock", LC_TIPO_POLIGONO_1, &LinhaCen::desenhaPoligono, 60, 150, 340, 250},
        {"background rock", LC_TIPO_POLIGONO_2, &LinhaCen::desenhaPoligono, 60, 150, 340, 250},
    };
    for (const auto& c : casos) {
        Tela t;
        LinhaCen l;
        l.inicia(c.tipo);
        // Walls need rising y, so they get a near-vertical line. The other types get a horizontal
        // line at y 150, and polygons gain a third point below it to enclose an area.
        const bool parede = c.tipo == LC_TIPO_PAREDE_ESQ || c.tipo == LC_TIPO_PAREDE_DIR;
        if (parede) {
            l.inserePonto(200, 20, PC_TIPO_SUPERFICIE, false);
            l.inserePonto(210, 280, PC_TIPO_SUPERFICIE, false);
        } else {
            l.inserePonto(50, 150, PC_TIPO_SUPERFICIE, false);
            l.inserePonto(350, 150, PC_TIPO_SUPERFICIE, false);
            if (c.tipo == LC_TIPO_POLIGONO_1 || c.tipo == LC_TIPO_POLIGONO_2)
                l.inserePonto(200, 290, PC_TIPO_SUPERFICIE, false);
        }
        l.conclui();
        (l.*c.desenha)(t.b);
        // Counts pixels in the area that are neither black nor mask magenta; any one of them
        // proves the type drew something.
        int pintados = 0;
        for (int y = c.ys; y < c.ye; ++y)
            for (int x = c.xs; x < c.xe; ++x)
                if (t.px(x, y) != 0 && t.px(x, y) != makecol(255, 0, 255)) ++pintados;
        EXPECT_GT(pintados, 0) << c.nome;
        // Frees the line's chain before the next case builds a new one.
        l.esvazia();
    }
}

}  // namespace
