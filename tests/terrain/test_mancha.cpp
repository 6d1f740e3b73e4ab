// The catalogue's blood stain and the falling debris of a broken false wall.
#include <gtest/gtest.h>

#include <string>

#include "apoio/comum.h"
#include "apoio/terreno.h"
#include "frame/auxiliar.h"

namespace {

// Fixture for the stain and debris tests. SetUp clears messages, sets the frame time to 0.016 s
// and the clock to 1000 ms, and gives each scenery picture a known size and colour, so pixel
// counts show exactly what a call drew.
class Decoracao : public testing::Test {
protected:
    void SetUp() override {
        limpaMensagens();
        RLG_dt = 0.016;
        RLG_elapsed_time = 1000;
        // Debris pieces: one pixel each, of their own colour.
        for (int i = 0; i < CEN_NUM_DETRITOS; ++i) cen.troca(CEN_DETRITO1 + i, 1, 1, corPeca(i));
        // The two stains differ in size and colour: 5x4 = 20 red pixels for CEN_MANCHA1 and 6x3 =
        // 18 green pixels for CEN_MANCHA2. The case table's pixel counts come from these sizes.
        cen.troca(CEN_MANCHA1, 5, 4, makecol(200, 0, 0));
        cen.troca(CEN_MANCHA2, 6, 3, makecol(0, 200, 0));
    }
    // Piece i gets blue 50 + i, so each debris piece's single pixel can be told apart from every
    // other piece and from the background.
    static int corPeca(int i) { return makecol(0, 0, 50 + i); }
    // Counts the pixels equal to cor over the whole bitmap. Called with cor 0, it counts the
    // background left untouched.
    static int contaPixels(const Tela& t, int cor) {
        int n = 0;
        for (int y = 0; y < t.b->h; ++y)
            for (int x = 0; x < t.b->w; ++x)
                if (t.px(x, y) == cor) ++n;
        return n;
    }
    // Reseeds, skips passos draws and returns the next one. Comparing it with sorteio() after a
    // call shows how many draws that call consumed.
    static int proximoDepois(unsigned semente, int passos) {
        semeiaAleatorio(semente);
        for (int i = 0; i < passos; ++i) sorteio();
        return sorteio();
    }

    CenarioTeste cen;
    Catalogo cat;
};

// ---------------------------------------------------------------------------
// Blood stain

struct CasoMancha {
    int x, y;
    char tipo;
    int cor;  // 0: nothing drawn
    int pixels;
};

// From the table: kind 1 draws red, kinds 2 and 3 draw green, and kinds 0 and 4 draw nothing. At
// (440, 340) neither kind is drawn, while (440, 100) and (100, 340) with kind 1 are drawn.
TEST_F(Decoracao, ManchaDesenhadaPorTipoSalvoAVazia) {
    const int vermelho = makecol(200, 0, 0), verde = makecol(0, 200, 0);
    const CasoMancha casos[] = {
        {440, 340, 1, 0, 0}, {440, 340, 2, 0, 0}, {137, 202, 1, vermelho, 20}, {10, 10, 2, verde, 18},
        {10, 10, 3, verde, 18}, {10, 10, 4, 0, 0}, {10, 10, 0, 0, 0}, {440, 100, 1, vermelho, 20},
        {100, 340, 1, vermelho, 20},
    };
    for (const auto& c : casos) {
        Tela t(500, 400);
        // The braces set x, y and the kind, in that order.
        cat.mancha = {c.x, c.y, c.tipo};
        cat.desenhaManchaSangue(t.b);
        const std::string nome = std::to_string(c.x) + "," + std::to_string(c.y) + " kind " + std::to_string(c.tipo);
        if (c.cor) {
            EXPECT_EQ(t.px(c.x, c.y), c.cor) << nome;  // top-left corner at the stain's position
            EXPECT_EQ(contaPixels(t, c.cor), c.pixels) << nome;
            // The pixel just left of the corner stays background, so the picture starts exactly at
            // x and is not shifted left.
            EXPECT_EQ(t.px(c.x - 1, c.y), 0) << nome;
        } else {
            // With nothing drawn, all 500*400 pixels keep the value 0.
            EXPECT_EQ(contaPixels(t, 0), 500 * 400) << nome;
        }
    }
}

// ---------------------------------------------------------------------------
// Debris

struct Peca {
    int x, y, amplitude;
};

struct CasoParede {
    double x;
    int pecas;
    // One entry per piece slot. Slots past pecas are zero and are not read.
    Peca peca[CEN_NUM_DETRITOS];
};

TEST_F(Decoracao, PecasDosDetritosSeguemODesenhoDaSuaParede) {
    const CasoParede casos[] = {
        {144.0, 5, {{8, 3, 5}, {22, 20, 5}, {4, 51, 4}, {0, 29, 3}, {23, 42, 2}, {0, 0, 0}}},
        {159.0, 6, {{4, 0, 5}, {57, 1, 5}, {49, 29, 4}, {6, 47, 3}, {30, 60, 2}, {21, 16, 4}}},
    };
    for (const auto& c : casos) {
        Catalogo c2;
        // Each wall x has its own start height: 138 at x 144 and 142 at x 159.
        c2.posyDetritos = c.x == 144.0 ? 138.0 : 142.0;
        const double inicio = c2.posyDetritos;
        c2.velyDetritos = -1.0;
        c2.cronoDetritos = static_cast<unsigned>(RLG_elapsed_time) - 16;  // a frame that is drawn
        // Seed 21 is used twice. First the test works out piece i's vertical jitter as
        // int(amplitude[i] * unif). Then it reseeds, so desenhaDetritos consumes the same
        // sequence.
        semeiaAleatorio(21);
        int jitter[CEN_NUM_DETRITOS];
        const int amplitude[CEN_NUM_DETRITOS] = {5, 5, 4, 3, 2, 4};
        for (int i = 0; i < CEN_NUM_DETRITOS; ++i) jitter[i] = static_cast<int>(amplitude[i] * aleatorioUnif());
        semeiaAleatorio(21);
        Tela t;
        c2.desenhaDetritos(t.b, c.x);

        // Already falling in the first frame: the start speed is cancelled at once.
        EXPECT_DOUBLE_EQ(c2.velyDetritos, -1.0 + 380 * 0.016) << c.x;
        // The fall uses the speed after the update. At x 144: the speed is -1 + 6.08 = 5.08, so
        // the debris moves 5.08 * 0.016 = 0.08128 from 138, and Y truncates to 138.
        EXPECT_DOUBLE_EQ(c2.posyDetritos, inicio + c2.velyDetritos * 0.016) << c.x;
        const int X = static_cast<int>(c.x), Y = static_cast<int>(c2.posyDetritos);
        for (int i = 0; i < CEN_NUM_DETRITOS; ++i) {
            if (i < c.pecas) {
                // Piece i lies at the wall x plus its offset, and at the fall height plus its
                // offset plus its jitter. Each piece that is shown covers exactly one pixel.
                EXPECT_EQ(t.px(X + c.peca[i].x, Y + c.peca[i].y + jitter[i]), corPeca(i)) << c.x << " piece " << i + 1;
                EXPECT_EQ(contaPixels(t, corPeca(i)), 1) << c.x << " piece " << i + 1;
            } else {
                // Pieces past c.pecas are not drawn: at x 144 the sixth piece never appears.
                EXPECT_EQ(contaPixels(t, corPeca(i)), 0) << c.x << " piece " << i + 1;
            }
        }
        {
            const int sorte = sorteio();
            // The call consumes three draws per slot, 18 in all, even when only five pieces are
            // drawn at x 144.
            EXPECT_EQ(sorte, proximoDepois(21, CEN_NUM_DETRITOS * 3)) << c.x;
        }
    }
}

struct CasoPiscada {
    unsigned intervalo;
    const char* desenhado;
};

TEST_F(Decoracao, DetritosPiscamPeloEspacoEntreQuadros) {
    // The string records piece 0 on each of six frames. With 16 ms steps it shows on every other
    // frame, with 30 ms steps never, and with 10 ms steps on two frames of every three.
    const CasoPiscada casos[] = {{16, ".#.#.#"}, {30, "......"}, {10, ".##.##"}};
    for (const auto& c : casos) {
        Catalogo c2;
        c2.posyDetritos = 20.0;
        c2.velyDetritos = -1.0;
        // A tiny frame time keeps six frames of falling small, so the debris stays far above 340.
        RLG_dt = 0.001;
        RLG_elapsed_time = 5000;
        std::string visto;
        double antes = c2.posyDetritos;
        for (int f = 0; f < 6; ++f) {
            Tela t;
            semeiaAleatorio(3);
            c2.desenhaDetritos(t.b, 159.0);
            {
                const int sorte = sorteio();
                // The draws are consumed whether or not the frame is drawn.
                EXPECT_EQ(sorte, proximoDepois(3, CEN_NUM_DETRITOS * 3)) << "six values drawn or not";
            }
            visto += contaPixels(t, corPeca(0)) ? '#' : '.';
            RLG_elapsed_time += c.intervalo;
        }
        EXPECT_EQ(visto, c.desenhado) << c.intervalo << " ms";
        // The position advances even on frames where nothing is drawn.
        EXPECT_GT(c2.posyDetritos, antes) << "still falling";
    }
}

// In each case (at 340, past 340, x 150, x 0) the call changes no field, takes no draw and draws
// no pixel.
TEST_F(Decoracao, DetritosParamNoFundoESoCaemNumaParedeFalsa) {
    struct Caso {
        const char* nome;
        double altura;
        double x;
    } casos[] = {
        {"at the bottom", 340.0, 144.0},
        {"past the bottom", 355.0, 159.0},
        {"no false wall there", 100.0, 150.0},
        {"no false wall at 0", 100.0, 0.0},
    };
    for (const auto& c : casos) {
        Catalogo c2;
        c2.posyDetritos = c.altura;
        c2.velyDetritos = 50.0;
        // crono is 990 so that any write to it would show up against the check below.
        c2.cronoDetritos = 990;
        Tela t;
        semeiaAleatorio(4);
        c2.desenhaDetritos(t.b, c.x);
        EXPECT_EQ(c2.posyDetritos, c.altura) << c.nome;
        EXPECT_EQ(c2.velyDetritos, 50.0) << c.nome;
        EXPECT_EQ(c2.cronoDetritos, 990u) << c.nome;
        {
            const int sorte = sorteio();
            EXPECT_EQ(sorte, proximoDepois(4, 0)) << c.nome;
        }
        // 400*300 is the Tela's default size, so every pixel stays background.
        EXPECT_EQ(contaPixels(t, 0), 400 * 300) << c.nome;
    }

    // Falling past 340 in one frame, then nothing more.
    cat.posyDetritos = 339.0;
    // The speed rises to 1000 + 6.08 = 1006.08, so one 0.016 s frame moves the debris about 16.1
    // px, from 339 to about 355.
    cat.velyDetritos = 1000.0;
    Tela t;
    cat.desenhaDetritos(t.b, 144.0);
    EXPECT_GT(cat.posyDetritos, 340.0);
    const double fim = cat.posyDetritos;
    cat.desenhaDetritos(t.b, 144.0);
    // With posy already past 340, the second call leaves it unchanged.
    EXPECT_EQ(cat.posyDetritos, fim);
}

}  // namespace
