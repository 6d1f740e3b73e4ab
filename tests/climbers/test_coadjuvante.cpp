// Gaspor in the first block: he finds his wall, climbs after Olek keeping
// 68.3 px below him, trembles above y 120, lets go after 1300 ms and falls out
// of the block; and how he is drawn meanwhile.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "apoio/alpinista.h"
#include "apoio/arquivo_alpinistas.h"
#include "climbers/coadjuvante.h"
#include "climbers/protagonista.h"
#include "frame/som.h"

namespace {

std::vector<int>& sons() {
    static std::vector<int> s;
    return s;
}
// Each sample played as its item and volume: the footstep is one of its two
// samples, the axe's light bite its hit sample at volume 12.
void gravaSom(const SAMPLE*, int item, int volume, int, int, int) { sons().push_back(item * 1000 + volume); }
int contaPassos() {
    int n = 0;
    for (int s : sons()) n += (s / 1000 == AMOSTRA_PASSO_A || s / 1000 == AMOSTRA_PASSO_B);
    return n;
}
int contaMordidas() {
    int n = 0;
    for (int s : sons()) n += (s == AMOSTRA_PIOLET_HIT * 1000 + 12);
    return n;
}

class Companheiro : public testing::Test {
protected:
    static constexpr int FUNDO = 0x102030;

    void SetUp() override {
        RLG_elapsed_time = 50000;
        RLG_dt = 0.016;
        sons().clear();
        gravadorSom = gravaSom;
        fase.gera(0.1, 0.5, 0.9);
        olek.posy = 180;  // where the game builds him, on the same wall
        gaspor = std::make_unique<Coadjuvante>(5, 278, ESTADO_PAREDE, &fase, BLOCO_I_1, &olek);
        tela = create_bitmap(400, 300);
        clear_to_color(tela, FUNDO);
    }
    void TearDown() override {
        destroy_bitmap(tela);
        gravadorSom = nullptr;
    }

    // One frame of play at 16 ms: his motor, then his drawing.
    void quadro() {
        RLG_elapsed_time += 16;
        gaspor->atualizaMotor();
        clear_to_color(tela, FUNDO);
        gaspor->desenha(tela);
    }
    // Frames until `pronto` holds (at most `limite`); the number run.
    template <class F>
    int ate(F pronto, int limite = 2000) {
        int n = 0;
        while (!pronto() && n < limite) quadro(), ++n;
        return n;
    }

    ArquivoAlpinistasTeste arquivo;  // before the climbers: they take their pictures from it
    Fase fase;
    Protagonista olek;
    std::unique_ptr<Coadjuvante> gaspor;
    BITMAP* tela = nullptr;
};

TEST_F(Companheiro, ConstruidoNaCelulaDoPrimeiroBlocoComCamposZerados) {
    EXPECT_EQ(gaspor->bloco_x, fase.encontra(BLOCO_I_1, true));
    EXPECT_EQ(gaspor->bloco_y, fase.encontra(BLOCO_I_1, false));
    EXPECT_EQ(gaspor->estado, ESTADO_PAREDE);
    EXPECT_EQ(gaspor->posyAnt, 0.0);
    EXPECT_EQ(gaspor->velx, 0.0);
    EXPECT_EQ(gaspor->vely, 0.0);
    EXPECT_EQ(gaspor->linhaGuia, nullptr);
    EXPECT_FALSE(gaspor->tremendo);
    ASSERT_NE(gaspor->catalogo, nullptr);
    EXPECT_GT(gaspor->catalogo->depoisUltima, 0);
}

TEST_F(Companheiro, PrimeiroPassoOPrendeNaParedeDaDireitaComOQuadro4EUmPasso) {
    gaspor->atualizaMotor();
    ASSERT_NE(gaspor->linhaGuia, nullptr);
    EXPECT_EQ(gaspor->linhaGuia->tipo, LC_TIPO_PAREDE_DIR);
    // The block's wall runs from (277, 260.1) to (270, 300.7) at his height.
    EXPECT_NEAR(gaspor->posx, 277 - (gaspor->posy - 260.1) * 7 / 40.6, 1e-9);
    EXPECT_NEAR(gaspor->posx, 274, 0.5);
    EXPECT_EQ(gaspor->frameAtual, 4);
    EXPECT_EQ(gaspor->estado, ESTADO_PAREDEMOV);  // 98 px below Olek: he climbs at once
    EXPECT_EQ(contaPassos(), 1);
    EXPECT_EQ(contaMordidas(), 0);
    gaspor->atualizaMotor();  // still frame 4: no second step
    EXPECT_EQ(contaPassos(), 1);
}

TEST_F(Companheiro, SobeAteFicar68VirgulaTresAbaixoDoProtagonistaEEspera) {
    struct Caso {
        double olekY;
        bool sobe;  // he starts more than 68.3 below Olek
    };
    for (const Caso c : {Caso{180, true}, Caso{150, true}, Caso{200, true}, Caso{215, false}}) {
        SCOPED_TRACE(c.olekY);
        gaspor = std::make_unique<Coadjuvante>(5, 278, ESTADO_PAREDE, &fase, BLOCO_I_1, &olek);
        olek.posy = c.olekY;
        const double inicio = 278;
        ate([&] { return gaspor->linhaGuia && gaspor->estado == ESTADO_PAREDE; });
        if (c.sobe) {
            // Held within one climbing step (17.8 px/s at 16 ms) of the gap.
            EXPECT_LE(gaspor->posy - olek.posy, 68.3);
            EXPECT_GT(gaspor->posy - olek.posy, 68.3 - 0.3);
        } else {
            EXPECT_NEAR(gaspor->posy, inicio, 0.3);
        }
        // Holding still: no speed, the frame frozen, no more sounds.
        const char quadroParado = gaspor->frameAtual;
        const double y = gaspor->posy;
        const size_t somAntes = sons().size();
        for (int i = 0; i < 120; ++i) quadro();
        EXPECT_EQ(gaspor->estado, ESTADO_PAREDE);
        EXPECT_EQ(gaspor->vely, 0.0);
        EXPECT_EQ(gaspor->posy, y);
        EXPECT_EQ(gaspor->frameAtual, quadroParado);
        EXPECT_EQ(sons().size(), somAntes);
    }
}

TEST_F(Companheiro, SubindoTocaUmPassoACadaChegadaAoQuadro0Ou4EAMordidaNo0) {
    olek.posy = 20;  // far above: he climbs all the way
    gaspor->atualizaMotor();
    sons().clear();
    int chegadas0 = 0, chegadas4 = 0;
    char anterior = gaspor->frameAtual;
    bool subiu = false;
    for (int i = 0; i < 400 && gaspor->estado == ESTADO_PAREDEMOV; ++i) {
        // The motor hears the frame the last drawing left.
        if (gaspor->frameAtual != anterior) {
            chegadas0 += gaspor->frameAtual == 0;
            chegadas4 += gaspor->frameAtual == 4;
            anterior = gaspor->frameAtual;
        }
        quadro();
        subiu = true;
    }
    ASSERT_TRUE(subiu);
    EXPECT_GT(chegadas0, 1);
    EXPECT_EQ(contaMordidas(), chegadas0);
    EXPECT_EQ(contaPassos(), chegadas0 + chegadas4);
}

TEST_F(Companheiro, AcimaDe120TremeDepoisSoltaECaiParaForaDoBloco) {
    olek.posy = 20;
    // Climbing: the step that carries him past y 120 runs in full; the next
    // one, beginning above 120, makes him tremble where he is.
    double yAntes = 0;
    char estadoAntes = 0;
    while (gaspor->estado != ESTADO_TREMENDO && RLG_elapsed_time < 200000) {
        yAntes = gaspor->posy;
        estadoAntes = gaspor->estado;
        quadro();
    }
    ASSERT_EQ(gaspor->estado, ESTADO_TREMENDO);
    EXPECT_EQ(estadoAntes, ESTADO_PAREDEMOV);
    EXPECT_EQ(gaspor->posy, yAntes);  // no further climbing in the switching step
    EXPECT_LT(gaspor->posy, 120);
    EXPECT_GT(gaspor->posy, 120 - 0.3);
    EXPECT_EQ(gaspor->vely, 0.0);
    const unsigned inicioTremor = static_cast<unsigned>(RLG_elapsed_time);
    EXPECT_EQ(gaspor->duracaoTreme, inicioTremor + 1300);

    // Trembling in place until the clock passes the end.
    const double xParede = gaspor->posx, yParede = gaspor->posy;
    while (RLG_elapsed_time + 16 <= inicioTremor + 1300) {
        quadro();
        ASSERT_EQ(gaspor->estado, ESTADO_TREMENDO);
        EXPECT_EQ(gaspor->posy, yParede);
    }
    RLG_elapsed_time = inicioTremor + 1300;
    gaspor->atualizaMotor();  // the end itself is not yet past
    EXPECT_EQ(gaspor->estado, ESTADO_TREMENDO);
    RLG_elapsed_time = inicioTremor + 1301;
    gaspor->atualizaMotor();
    ASSERT_EQ(gaspor->estado, ESTADO_CAINDO);
    EXPECT_EQ(gaspor->linhaGuia, nullptr);
    EXPECT_EQ(gaspor->frameAtual, 0);
    // Let go 10 px from the rock and 22.1 lower; his fall starts in that step.
    EXPECT_NEAR(gaspor->posx, xParede - 10 - 53.8 * 0.016, 1e-9);
    EXPECT_NEAR(gaspor->posyAnt, yParede + 22.1, 1e-9);
    EXPECT_NEAR(gaspor->vely, 332.8 * 0.016, 1e-9);

    // Falling through the terrain, drifting left, never faster than 370 px/s.
    int quadros = 0;
    double x = gaspor->posx;
    while (gaspor->estado == ESTADO_CAINDO && quadros < 500) {
        quadro();
        ++quadros;
        if (gaspor->estado != ESTADO_CAINDO) break;
        EXPECT_LE(gaspor->vely, 370.0);
        EXPECT_NEAR(gaspor->posx, x - 53.8 * 0.016, 1e-9);
        x = gaspor->posx;
    }
    EXPECT_EQ(gaspor->estado, ESTADO_DESATIVADO);
    EXPECT_GT(gaspor->posy, 347);
    // From about y 142 his fall leaves the block a little over a second later.
    EXPECT_GT(quadros * 16, 1000);
    EXPECT_LT(quadros * 16, 1400);

    // Gone: neither moved nor drawn again.
    const double y = gaspor->posy;
    for (int i = 0; i < 30; ++i) quadro();
    EXPECT_EQ(gaspor->posy, y);
    EXPECT_EQ(gaspor->posx, x);
    EXPECT_EQ(caixaDesenhada(tela, FUNDO).w(), 0);
}

TEST_F(Companheiro, AQuedaLongaChegaNoLimiteDe370) {
    gaspor->trocarAnimacao(ESTADO_CAINDO);
    gaspor->posy = -2000;  // a long way above the block's bottom
    for (int i = 0; i < 150; ++i) gaspor->atualizaMotor();
    EXPECT_EQ(gaspor->vely, 370.0);
    EXPECT_EQ(gaspor->estado, ESTADO_CAINDO);
}

TEST_F(Companheiro, SemProtagonistaNadaAcontece) {
    gaspor->protag = nullptr;
    for (int i = 0; i < 50; ++i) quadro();
    EXPECT_EQ(gaspor->linhaGuia, nullptr);
    EXPECT_EQ(gaspor->posy, 278);
    EXPECT_EQ(gaspor->estado, ESTADO_PAREDE);
}

TEST_F(Companheiro, SemParedeParaSegurarCaiDeOndeEsta) {
    Coadjuvante noVazio(5, 278, ESTADO_PAREDE, &fase, BLOCO_NULO, &olek);
    noVazio.atualizaMotor();
    EXPECT_EQ(noVazio.estado, ESTADO_CAINDO);
    EXPECT_NEAR(noVazio.posx, 5 - 53.8 * 0.016, 1e-9);
}

// The drawing: climbing turned with the wall, trembling upright with jolts,
// the fall with its trail, never mirrored.

TEST_F(Companheiro, SubindoEDesenhadoGiradoComAParede) {
    // A wall leaning 45 degrees: its foot further right than its top.
    gaspor->catalogo->esvazia();
    LinhaCen parede;
    parede.inicia(LC_TIPO_PAREDE_DIR);
    parede.inserePonto(100, 100, PC_TIPO_SUPERFICIE, false);
    parede.inserePonto(200, 200, PC_TIPO_SUPERFICIE, false);
    parede.conclui();
    gaspor->catalogo->insereLinha(&parede);
    gaspor->posx = 100, gaspor->posy = 150;
    olek.posy = 0;
    gaspor->atualizaMotor();
    ASSERT_EQ(gaspor->estado, ESTADO_PAREDEMOV);
    gaspor->desenha(tela);
    const Caixa c = caixaDesenhada(tela, FUNDO);
    // A 6x10 picture turned by 45 degrees spans about 11 px both ways.
    EXPECT_GE(c.w(), 10);
    EXPECT_GE(c.h(), 10);
    // The wall's top leans over him: turned with it, his head lies up and
    // left of his feet.
    const int topo = c.y0;
    int xTopo = -1;
    for (int x = c.x0; x <= c.x1; ++x)
        if (getpixel(tela, x, topo) != FUNDO) xTopo = x;
    EXPECT_LT(xTopo, static_cast<int>(gaspor->posx));
}

TEST_F(Companheiro, TremendoEDesenhadoEmPeComSolavancosDeUmPixel) {
    gaspor->atualizaMotor();
    gaspor->trocarAnimacao(ESTADO_TREMENDO);
    gaspor->frameAtual = 9;  // beyond the climbing frames: held on 7
    gaspor->duracaoTreme = static_cast<unsigned>(RLG_elapsed_time) + 100000;
    const int fx = static_cast<int>(std::floor(gaspor->posx));
    const int fy = static_cast<int>(std::floor(gaspor->posy));
    std::vector<int> esquerdas;
    for (int i = 0; i < 40; ++i) {  // 640 ms
        quadro();
        const Caixa c = caixaDesenhada(tela, FUNDO);
        ASSERT_EQ(c.w(), ArquivoAlpinistasTeste::LARGURA);  // upright: not turned
        ASSERT_EQ(c.h(), ArquivoAlpinistasTeste::ALTURA);
        EXPECT_EQ(c.y1, fy);
        esquerdas.push_back(c.x0);
        EXPECT_EQ(getpixel(tela, c.x0, c.y0), ArquivoAlpinistasTeste::cor(DADOS_GASPOR, GASPOR_PAREDE, 7, false));
    }
    EXPECT_EQ(gaspor->frameAtual, 7);
    // A jolt moves him one pixel, in one drawing out of every 65 ms or more.
    int solavancos = 0;
    for (int e : esquerdas) {
        EXPECT_TRUE(e == fx - 3 || e == fx - 4) << e;
        solavancos += e == fx - 4;
    }
    EXPECT_GE(solavancos, 640 / 80 - 1);
    EXPECT_LE(solavancos, 640 / 65 + 1);
    for (size_t i = 1; i < esquerdas.size(); ++i)
        EXPECT_FALSE(esquerdas[i] == fx - 4 && esquerdas[i - 1] == fx - 4) << "jolts 16 ms apart";
}

TEST_F(Companheiro, CaindoMostraOsQuadrosDaQuedaComRastroENuncaEspelhado) {
    gaspor->trocarAnimacao(ESTADO_CAINDO);
    gaspor->posx = 200, gaspor->posy = -300;
    gaspor->posyAnt = -300;
    gaspor->cronometroAnim = 0;
    gaspor->desenha(tela);
    // The clock at 0: his first falling drawing already shows frame 1.
    EXPECT_EQ(gaspor->frameAtual, 1);
    std::vector<int> quadros;
    for (int i = 0; i < 90; ++i) {
        quadro();
        quadros.push_back(gaspor->frameAtual);
    }
    ASSERT_EQ(gaspor->estado, ESTADO_CAINDO);
    EXPECT_EQ(quadros.back(), 3);  // held on the last falling frame
    for (int q : quadros) EXPECT_LE(q, 3);
    // The trail: a paler copy above him, about 2.1 steps behind.
    const int fx = static_cast<int>(std::floor(gaspor->posx));
    const int fy = static_cast<int>(std::floor(gaspor->posy));
    const int cheio = ArquivoAlpinistasTeste::cor(DADOS_GASPOR, GASPOR_CAI, 3, false);
    EXPECT_EQ(getpixel(tela, fx - 2, fy - 1), cheio);
    const int atras = static_cast<int>(std::floor(gaspor->posy - (gaspor->posy - gaspor->posyAnt) * 2.1));
    ASSERT_LT(atras, fy - ArquivoAlpinistasTeste::ALTURA);  // a fast fall: the trail stands clear of him
    const int rastro = getpixel(tela, fx - 2, atras - 1);
    EXPECT_NE(rastro, FUNDO);
    EXPECT_NE(rastro, cheio);
    EXPECT_NEAR(getb(rastro), (getb(cheio) * 150 + getb(FUNDO) * 105) / 255.0, 3);
    // Never mirrored: the left half of the picture is left of his feet.
    EXPECT_EQ(getpixel(tela, fx + 1, fy - 1), ArquivoAlpinistasTeste::cor(DADOS_GASPOR, GASPOR_CAI, 3, true));
}

TEST_F(Companheiro, OutrosEstadosNaoDesenhamNada) {
    for (char e : {ESTADO_DESATIVADO, ESTADO_PISO, ESTADO_MORTE}) {
        gaspor->estado = e;
        clear_to_color(tela, FUNDO);
        gaspor->desenha(tela);
        EXPECT_EQ(caixaDesenhada(tela, FUNDO).w(), 0) << int(e);
    }
}

}  // namespace

// With Olek on the same wall, as the game runs them in the first block.
namespace {

class CompanheiroComOlek : public testing::Test {
protected:
    void SetUp() override {
        fase.gera(0.1, 0.5, 0.2);
        olek = std::make_unique<AlpinistaTeste>(&fase, BLOCO_I_1, 5, 180, ESTADO_PAREDE);
        gaspor = std::make_unique<Coadjuvante>(5, 278, ESTADO_PAREDE, &fase, BLOCO_I_1, &olek->p());
        olek->p().coadju = gaspor.get();
    }
    // One frame: Olek's motor and drawing (the fixture's), then Gaspor's.
    void quadro(const Entrada& e) {
        olek->roda(1, sempre(e));
        gaspor->atualizaMotor();
        gaspor->desenha(olek->tela());
    }
    Protagonista& p() { return olek->p(); }

    Fase fase;
    std::unique_ptr<AlpinistaTeste> olek;
    std::unique_ptr<Coadjuvante> gaspor;
};

TEST_F(CompanheiroComOlek, OlekParaAcimaDeleGasporSobeTremeCaiEOCaminhoAbre) {
    // Climbing down, Olek stops 68.3 px above Gaspor, who waits there.
    for (int i = 0; i < 400; ++i) {
        quadro(soBaixo());
        // Within one of Gaspor's steps (he moves after Olek in a frame).
        ASSERT_LE(p().posy, gaspor->posy - 68.3 + 17.8 * 0.01) << "frame " << i;
        if (i > 0) {
            EXPECT_GE(p().posy, olek->traco()[static_cast<size_t>(i) - 1].posy - 1e-9) << "pushed up at " << i;
        }
    }
    EXPECT_EQ(p().estado, ESTADO_PAREDE);
    EXPECT_NEAR(p().posy, gaspor->posy - 68.3, 1e-9);
    EXPECT_EQ(gaspor->estado, ESTADO_PAREDE);
    EXPECT_EQ(gaspor->vely, 0.0);
    const double limite = gaspor->posy;

    // Climbing up, Olek draws Gaspor after him; he never comes closer than the gap.
    int quadros = 0;
    while (gaspor->estado != ESTADO_TREMENDO && quadros < 3000) {
        quadro(soCima());
        ++quadros;
        ASSERT_GE(gaspor->posy - p().posy, 68.3 - 0.3) << "frame " << quadros;
        ASSERT_EQ(p().blocoAtual(), BLOCO_I_1);
    }
    ASSERT_EQ(gaspor->estado, ESTADO_TREMENDO);
    EXPECT_LT(gaspor->posy, 120);
    EXPECT_LT(gaspor->posy, limite);

    // He trembles 1300 ms, lets go and falls out of the block.
    const unsigned inicio = olek->agora();
    while (gaspor->estado == ESTADO_TREMENDO && olek->agora() < inicio + 2000) quadro(nada());
    EXPECT_EQ(gaspor->estado, ESTADO_CAINDO);
    EXPECT_NEAR(olek->agora() - inicio, 1300, olek->dtMs());
    while (gaspor->estado == ESTADO_CAINDO && olek->agora() < inicio + 4000) quadro(nada());
    EXPECT_EQ(gaspor->estado, ESTADO_DESATIVADO);

    // Gone: Olek climbs down past where Gaspor held him, out of the block.
    double maisBaixo = p().posy;
    for (int i = 0; i < 2000 && p().blocoAtual() == BLOCO_I_1; ++i) {
        quadro(soBaixo());
        if (p().blocoAtual() == BLOCO_I_1) maisBaixo = std::max(maisBaixo, p().posy);
    }
    EXPECT_GT(maisBaixo, limite - 68.3 + 30);
    EXPECT_NE(p().blocoAtual(), BLOCO_I_1);
}

}  // namespace
