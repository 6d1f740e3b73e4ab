// The falling snow: seeding, motion with wrap-around, drawing, and how many
// random draws each step takes.
#include <gtest/gtest.h>

#include "apoio/comum.h"
#include "apoio/terreno.h"
#include "frame/auxiliar.h"

namespace {

// Picture of each kind in the scenery entry.
const int itemDoTipo[6] = {-1, CEN_FLOCO4, CEN_FLOCO5, CEN_FLOCO2, CEN_FLOCO3, CEN_FLOCO1};

class Neves : public testing::Test {
protected:
    void SetUp() override {
        limpaMensagens();
        RLG_dt = 0.01;
        // Each flake picture a single pixel of its own colour, so a frame
        // shows exactly where every flake is.
        for (int t = 1; t <= 5; ++t) cen.troca(itemDoTipo[t], 1, 1, cor(t));
    }
    static int cor(int tipo) { return makecol(0, 0, 100 + tipo); }
    int contaFlocos(const Tela& t) const {
        int n = 0;
        for (int y = 0; y < t.b->h; ++y)
            for (int x = 0; x < t.b->w; ++x)
                if (t.px(x, y) != 0) ++n;
        return n;
    }
    // The generator's state, read without changing what follows: the next
    // draw after `semente` and `passos` draws.
    static int depoisDe(unsigned semente, int passos) {
        semeiaAleatorio(semente);
        for (int i = 0; i < passos; ++i) sorteio();
        return sorteio();
    }

    CenarioTeste cen;
    Neve neve;  // large: 600 flakes
};

using NevesMorte = Neves;

TEST_F(Neves, SemearTiraNoveValoresPorFlocoEOsPoeNaOrdem) {
    const int n = 6;
    // The flakes the draws describe, in order.
    semeiaAleatorio(31);
    struct Esperado {
        int x, y, tipo;
    } esperados[n];
    for (auto& e : esperados) {
        aleatorioUnif();
        aleatorioUnif();
        const double x = 400 * aleatorioUnif();
        aleatorioUnif();
        aleatorioUnif();
        const double y = 300 * aleatorioUnif();
        aleatorioUnif();
        aleatorioUnif();
        const double u = aleatorioUnif();
        e = {static_cast<int>(x), static_cast<int>(y), u < 0.2 ? 1 : u < 0.4 ? 2 : u < 0.6 ? 3 : u < 0.8 ? 4 : 5};
    }
    semeiaAleatorio(31);
    neve.inicia(n);
    {
        const int sorte = sorteio();
        EXPECT_EQ(sorte, depoisDe(31, 9 * 3 * n));  // aleatorioUnif takes three draws
    }
    Tela t(401, 301);
    neve.desenha(t.b);
    for (const auto& e : esperados) EXPECT_EQ(t.px(e.x, e.y), cor(e.tipo)) << e.x << "," << e.y;
    EXPECT_EQ(contaFlocos(t), n);
    EXPECT_TRUE(mensagens().empty());
}

TEST_F(Neves, SeiscentosAceitosSeiscentosEUmRecusados) {
    semeiaAleatorio(5);
    neve.inicia(600);
    EXPECT_TRUE(mensagens().empty());
    semeiaAleatorio(8);
    neve.atualiza();
    {
        const int sorte = sorteio();
        EXPECT_EQ(sorte, depoisDe(8, 3 * 600));  // one value per flake per frame
    }

    Tela antes;
    neve.desenha(antes.b);
    semeiaAleatorio(9);
    neve.inicia(601);
    ASSERT_EQ(mensagens().size(), 1u);
    EXPECT_EQ(mensagens()[0], (Mensagem{"Neve::inicia() Erro ", "20", ""}));
    {
        const int sorte = sorteio();
        EXPECT_EQ(sorte, depoisDe(9, 0));  // nothing drawn at random
    }
    Tela depois;
    neve.desenha(depois.b);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) ASSERT_EQ(antes.px(x, y), depois.px(x, y)) << x << "," << y;
    semeiaAleatorio(8);
    neve.atualiza();
    {
        const int sorte = sorteio();
        EXPECT_EQ(sorte, depoisDe(8, 3 * 600));  // still 600 flakes
    }
}

TEST_F(Neves, QuantidadeNegativaRecusadaComoDemais) {
    semeiaAleatorio(3);
    neve.inicia(4);
    neve.inicia(-1);
    ASSERT_EQ(mensagens().size(), 1u);
    EXPECT_EQ(mensagens()[0], (Mensagem{"Neve::inicia() Erro ", "20", ""}));
    semeiaAleatorio(8);
    neve.atualiza();
    {
        const int sorte = sorteio();
        EXPECT_EQ(sorte, depoisDe(8, 3 * 4));
    }
}

TEST_F(Neves, NeveNaoSemeadaOuVaziaNaoTemFlocos) {
    Tela t;
    // A refused seed on a snow never seeded leaves it with none.
    neve.inicia(700);
    semeiaAleatorio(2);
    neve.atualiza();
    neve.desenha(t.b);
    {
        const int sorte = sorteio();
        EXPECT_EQ(sorte, depoisDe(2, 0));
    }
    EXPECT_EQ(contaFlocos(t), 0);

    neve.inicia(10);
    neve.inicia(0);
    semeiaAleatorio(2);
    neve.atualiza();
    neve.desenha(t.b);
    {
        const int sorte = sorteio();
        EXPECT_EQ(sorte, depoisDe(2, 0));
    }
    EXPECT_EQ(contaFlocos(t), 0);
}

struct CasoMovimento {
    const char* nome;
    double x, y;
    double dx;  // leftward pixels this frame (gust included)
    double dt;
    int xFinal, yFinal;  // yFinal -1: wherever 84 px/s took it
};

TEST_F(Neves, FlocosDaoAVoltaNasBordasEsquerdaEDeBaixo) {
    // The gust of the frame is (1 + 2u) times 23 px/s; the frame time is
    // chosen so the flake moves exactly dx to the left.
    const CasoMovimento casos[] = {
        {"left edge", 0.5, 100, 1.0, 0, 399, -1},
        {"still inside", 1.5, 100, 1.0, 0, 0, -1},
        {"bottom edge", 50.5, 299.9, 0, 0.2 / 84, 50, 0},
        {"exactly at the bottom stays", 100, 300, 0, 0, 100, 300},
        {"exactly at the right", 400, 10, 0, 0, 400, 10},
        {"exactly at the left stays", 0, 10, 0, 0, 0, 10},
    };
    for (const auto& c : casos) {
        semeiaAleatorio(44);
        const double u = aleatorioUnif();
        RLG_dt = c.dx > 0 ? c.dx / ((1 + 2 * u) * 23.0) : c.dt;
        Floco f;
        f.inicia(FLOCO_GND, c.x, c.y);
        semeiaAleatorio(44);
        f.atualiza();
        Tela t(401, 301);
        f.desenha(t.b);
        const int y = c.yFinal >= 0 ? c.yFinal : static_cast<int>(c.y + 84.0 * RLG_dt);
        EXPECT_EQ(t.px(c.xFinal, y), cor(FLOCO_GND)) << c.nome;
        EXPECT_EQ(contaFlocos(t), 1) << c.nome;
    }
}

TEST_F(Neves, VelocidadesDeDerivaEQueda) {
    RLG_dt = 0.5;
    semeiaAleatorio(12);
    const double u = aleatorioUnif();
    Floco f;
    f.inicia(FLOCO_PEQ_1, 200, 100);
    semeiaAleatorio(12);
    f.atualiza();
    Tela t;
    f.desenha(t.b);
    // 84 px/s down, between 23 and 69 px/s left.
    EXPECT_EQ(t.px(static_cast<int>(200 - (1 + 2 * u) * 23 * 0.5), 142), cor(FLOCO_PEQ_1));
}

TEST_F(Neves, CadaTipoDesenhaSuaFigura) {
    for (short tipo = 1; tipo <= 5; ++tipo) {
        Floco f;
        f.inicia(tipo, 20.7, 30.2);
        Tela t;
        f.desenha(t.b);
        EXPECT_EQ(t.px(20, 30), cor(tipo)) << tipo;
    }
    Floco nunca;  // never started: draws nothing
    Tela t;
    nunca.desenha(t.b);
    EXPECT_EQ(contaFlocos(t), 0);
}

TEST_F(NevesMorte, FlocoSemTipoEncerraOProcesso) {
    for (short tipo : {0, 6}) {
        const std::string caixa = "\\[" + std::to_string(tipo) + "\\|: Floco::inicia\\(\\) Erro \\|19\\]";
        EXPECT_EXIT(
            {
                gravadorMensagem = gravaNoErro;
                Floco f;
                f.inicia(tipo, 1, 1);
            },
            testing::ExitedWithCode(1), caixa)
            << tipo;
    }
}

}  // namespace
