// Around Olek: the oxygen gauge (its bar, clamps, orbit and glide), the item
// selector, the balance meter, and the three effects with their lifecycles.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "apoio/desenho_olek.h"
#include "apoio/terreno.h"
#include "climbers/protagonista.h"

namespace {

using A = ArquivoAlpinistasTeste;

// Made once the test run has set the colour depth.
#define AZUL makecol(31, 159, 228)
#define ROXO makecol(168, 101, 207)
#define BRANCO makecol(255, 255, 255)

// Each case starts from DesenhoOlek's own setup, on a 400 x 300 screen, in block BLOCO_I_2. The
// gauge limits asserted further down, x 15 to 385 and y 5.5 to 294.5, sit 15 px and 5.5 px inside
// this screen.
class Efeitos : public DesenhoOlek {
protected:
    void SetUp() override {
        DesenhoOlek::SetUp();
        telaDe(400, 300);
        // BLOCO_I_2 is needed because in BLOCO_I_1 the gauge is not drawn at all, as
        // MedidorFicaAtrasDeleENaoApareceNoPrimeiroBloco shows.
        noBloco(BLOCO_I_2);
    }
    // Pixels of colour `c` in the box [x0, x1] x [y0, y1].
    int conta(int c, int x0, int y0, int x1, int y1) {
        // Both ends are inclusive, so x 80 to 120 covers 41 columns. A pixel counts only on an
        // exact match with the packed colour, so blended pixels are never counted.
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += getpixel(tela, x, y) == c;
        return n;
    }
};

// --- the oxygen gauge -------------------------------------------------------

TEST_F(Efeitos, BarraDeOxigenioCorLarguraELimites) {
    // One row per stamina value, with what the drawing must store back and what must appear on row
    // 105.
    struct Caso {
        double stamina;
        double guardado;  // what the drawing leaves in the record
        int largura;      // bar pixels left of its right end; -1 no bar
        int corBarra;
    };
    // largura follows stamina times 30, truncated. For example, 0.2 gives 6 and 0.4999 gives
    // 14.997, which becomes 14. 0.02 gives 0.6, which becomes 0 but still leaves one pixel. A
    // stamina of 1.4 is stored back as 1 and -0.3 as 0. At 0 no bar is drawn in either colour. The
    // colour changes exactly at 0.5.
    const Caso casos[] = {
        {1.0, 1.0, 30, AZUL},   {0.5, 0.5, 15, AZUL},   {0.4999, 0.4999, 14, ROXO}, {0.2, 0.2, 6, ROXO},
        {0.02, 0.02, 0, ROXO},  // less than 1/30: one pixel at the right end
        {0.0, 0.0, -1, 0},      {1.4, 1.0, 30, AZUL},   {-0.3, 0.0, -1, 0},
    };
    // Olek stands well away from the gauge, so his sprite cannot touch the box from 80 to 120.
    olek.posx = 200, olek.posy = 150;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.stamina);
        RLG_dt = 0;  // the gauge stays where it is
        olek.stamina_posx = 100, olek.stamina_posy = 100;
        olek.stamina = c.stamina;
        clear_to_color(tela, FUNDO);
        olek.desenha_stamina(tela);
        // Exact equality holds because drawing clamps the stored stamina to 0..1 itself, not just
        // the drawn length.
        EXPECT_EQ(olek.stamina, c.guardado);
        EXPECT_EQ(olek.stamina_posx, 100);
        // Row 105 is the bar's bottom row, below the digits and the frame.
        const int y = 105;
        if (c.largura < 0) {
            EXPECT_EQ(conta(AZUL, 80, 90, 120, 110) + conta(ROXO, 80, 90, 120, 110), 0);
        } else {
            // The bar's right end is fixed at x 115 and it grows leftward. It fills 115 - largura
            // through 115, which makes largura + 1 pixels of the bar colour on the row, and x 116
            // stays background.
            EXPECT_EQ(getpixel(tela, 115, y), c.corBarra);
            EXPECT_EQ(getpixel(tela, 115 - c.largura, y), c.corBarra);
            EXPECT_NE(getpixel(tela, 114 - c.largura, y), c.corBarra);
            EXPECT_EQ(conta(c.corBarra, 80, y, 120, y), c.largura + 1);
            EXPECT_EQ(getpixel(tela, 116, y), FUNDO);
        }
        // The box around it: a translucent black, 31 x 11.
        if (c.largura < 29) {
            const int caixa = getpixel(tela, 85, y);
            EXPECT_LT(getb(caixa), getb(FUNDO));
            EXPECT_GT(getb(caixa), 0);
        }
        // The 31 x 11 box spans x 85 to 115 and ends on row 105, so x 84 and row 106 must be
        // untouched.
        EXPECT_EQ(getpixel(tela, 84, y), FUNDO);
        EXPECT_EQ(getpixel(tela, 100, 106), FUNDO);
        // The frame picture on its hot spot.
        EXPECT_EQ(getpixel(tela, 98, 92), A::cor(DADOS_GUI, GUI_CAIXA, -1, false));
    }
}

// The percentage is drawn in pure white inside rows 95 to 104. More digits must give a wider white
// span, and one digit must still give some.
TEST_F(Efeitos, PercentagemEmBrancoSobreOMedidor) {
    olek.posx = 200, olek.posy = 150;
    auto larguraTexto = [&](double s) {
        RLG_dt = 0;
        olek.stamina_posx = 100, olek.stamina_posy = 100;
        olek.stamina = s;
        clear_to_color(tela, FUNDO);
        olek.desenha_stamina(tela);
        int x0 = 400, x1 = -1;
        for (int y = 95; y <= 104; ++y)
            for (int x = 80; x <= 120; ++x)
                if (getpixel(tela, x, y) == BRANCO) x0 = std::min(x0, x), x1 = std::max(x1, x);
        // Zero means no white pixel was found. Otherwise the width runs from the leftmost to the
        // rightmost white pixel, inclusive.
        return x1 < 0 ? 0 : x1 - x0 + 1;
    };
    const int um = larguraTexto(0.0);   // "0"
    // In double arithmetic 0.57 times 100 is just under 57, so truncation gives 56.
    const int dois = larguraTexto(0.57);  // "56" (truncated)
    const int tres = larguraTexto(1.0);  // "100"
    EXPECT_GT(um, 0);
    EXPECT_GT(dois, um);
    EXPECT_GT(tres, dois);
}

TEST_F(Efeitos, MedidorAssentaNaOrbitaDeCadaEstado) {
    LinhaTeste paredeDir(LC_TIPO_PAREDE_DIR, {{210, 50}, {210, 250}});
    LinhaTeste paredeEsq(LC_TIPO_PAREDE_ESQ, {{190, 50}, {190, 250}});
    struct Caso {
        const char* nome;
        char estado;
        char direcao;
        double posx;
        LinhaCen* linha;
        double dx, dy;  // where the gauge settles, from his feet
    };
    // These match the radius and centre height the full constructor gives the gauge.
    const double r = 46, h = 36.4;
    // Each goal follows x = r·cos(angle) and y = -height - r·sin(angle), measured from his feet.
    // Facing right while standing gives angle π, so (-46, -36.4). Near an edge it is π/2, so
    // straight above. For the halfway case the angle is 3π/4, giving x = 38 - 32.5 = 5.5, which
    // the clamp raises to 15. Crouched, falling and hanging use a centre height of 22.1, and
    // hanging puts it below the feet.
    const Caso casos[] = {
        {"standing facing right: behind him", ESTADO_PISO, 1, 200, nullptr, -r, -h},
        {"standing facing left: behind him", ESTADO_PISO, -1, 200, nullptr, r, -h},
        {"walking near the left edge: above him", ESTADO_PISOMOV, 1, 15, nullptr, 0, -h - r},
        // Halfway in, at 3/4 of a half turn; the screen's edge holds it at x 15.
        {"halfway to the edge", ESTADO_PISO, 1, 38, nullptr, 15 - 38, -h - r * std::sin(M_PI / 4)},
        {"near the right edge facing left", ESTADO_CORRENDO, -1, 385, nullptr, 0, -h - r},
        {"crouched: lower", ESTADO_AGACHADO, 1, 200, nullptr, -r, -22.1},
        {"hanging facing right", ESTADO_BORDA, 1, 200, nullptr, -r, 22.1},
        {"hanging facing left", ESTADO_BORDA, -1, 200, nullptr, r, 22.1},
        {"falling: above him", ESTADO_CAINDO, 1, 200, nullptr, 0, -22.1 - r},
        {"lying: above him", ESTADO_TOMBO, -1, 200, nullptr, 0, -r},
        {"on a right wall: out from it", ESTADO_PAREDE, 1, 200, &paredeDir.l, -61.7, 0},
        {"on a left wall: out from it", ESTADO_PAREDEMOV, -1, 200, &paredeEsq.l, 61.7, 0},
        {"lowering facing right", ESTADO_COMECAESCALA, 1, 200, &paredeDir.l, 61.7, 0},
        {"lowering facing left", ESTADO_COMECAESCALA, -1, 200, &paredeEsq.l, -61.7, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        olek.estado = c.estado;
        olek.direcao = c.direcao;
        olek.posx = c.posx, olek.posy = 150;
        olek.linhaGuia = c.linha;
        olek.stamina_posx = c.posx, olek.stamina_posy = 128;
        // Every case starts from the same orbit, at angle π, radius 46 and height 36.4, placed 22
        // px above his feet. Any difference at the end therefore comes from the state, facing and
        // line alone.
        olek.stamina_angulo = M_PI, olek.stamina_raio = 46, olek.altura_stamina_centro = 36.4;
        RLG_dt = 0.016;
        // 900 frames of 0.016 s is 14.4 s of gliding, enough for every case to settle within 0.5
        // px of its goal.
        for (int i = 0; i < 900; ++i) olek.desenha_stamina(tela);
        EXPECT_NEAR(olek.stamina_posx, c.posx + c.dx, 0.5);
        EXPECT_NEAR(olek.stamina_posy, 150 + c.dy, 0.5);
    }
}

TEST_F(Efeitos, MedidorNuncaSaiDaTela) {
    struct Caso {
        double posx, posy;
        double x, y;
    };
    // Lying, the gauge's goal is 46 px straight above his feet.
    const Caso casos[] = {{399, 150, 385, 104}, {3, 150, 15, 104}, {200, 40, 200, 5.5}, {200, 350, 200, 294.5}};
    for (const Caso& c : casos) {
        olek.estado = ESTADO_TOMBO;
        olek.posx = c.posx, olek.posy = c.posy;
        olek.stamina_posx = 200, olek.stamina_posy = 150;
        olek.stamina_angulo = M_PI / 2, olek.stamina_raio = 46, olek.altura_stamina_centro = 0;
        // The bounds are asserted after every one of the 600 steps, so the gauge may never leave
        // the screen even while gliding in from (200, 150).
        for (int i = 0; i < 600; ++i) {
            olek.desenha_stamina(tela);
            ASSERT_GE(olek.stamina_posx, 15.0);
            ASSERT_LE(olek.stamina_posx, 385.0);
            ASSERT_GE(olek.stamina_posy, 5.5);
            ASSERT_LE(olek.stamina_posy, 294.5);
        }
        EXPECT_NEAR(olek.stamina_posx, c.x, 0.5) << c.posx << "," << c.posy;
        EXPECT_NEAR(olek.stamina_posy, c.y, 0.5) << c.posx << "," << c.posy;
    }
}

TEST_F(Efeitos, LongeDemaisOMedidorRecomecaDoMeioDeleMenosCaindo) {
    olek.posx = 300, olek.posy = 200;
    // Starting hundreds of pixels away, a single call must bring the gauge to within 6 px of (300,
    // 177.9), 22.1 above his feet, rather than letting it glide in.
    olek.stamina_posx = -40, olek.stamina_posy = -40;  // as built
    olek.desenha_stamina(tela);
    EXPECT_LT(std::hypot(olek.stamina_posx - 300, olek.stamina_posy - 177.9), 6);

    // While he falls, the same far start is kept: one call leaves the gauge over 150 px from that
    // point, since (15, 5.5) is about 333 px away.
    olek.estado = ESTADO_CAINDO;
    olek.stamina_posx = 15, olek.stamina_posy = 5.5;
    olek.desenha_stamina(tela);
    EXPECT_GT(std::hypot(olek.stamina_posx - 300, olek.stamina_posy - 177.9), 150);
}

TEST_F(Efeitos, OrbitaParadaDuranteATrocaDeBloco) {
    olek.estado = ESTADO_PISO;
    olek.posx = 10;
    olek.stamina_angulo = 1, olek.stamina_raio = 20, olek.altura_stamina_centro = 5;
    // Once a block change is pending, atualizaPosicaoStamina leaves the angle, radius and centre
    // height exactly as they were.
    olek.proximoBloco = PROXIMO_DIR;
    olek.atualizaPosicaoStamina();
    EXPECT_EQ(olek.stamina_angulo, 1);
    EXPECT_EQ(olek.stamina_raio, 20);
    EXPECT_EQ(olek.altura_stamina_centro, 5);
    olek.proximoBloco = PROXIMO_NENHUM;
    // With the change cleared, the orbit moves again, and the radius of 20 grows toward the
    // standing radius.
    olek.atualizaPosicaoStamina();
    EXPECT_NE(olek.stamina_angulo, 1);
    EXPECT_GT(olek.stamina_raio, 20);
    // On a wall state without a wall line, nothing moves either.
    olek.estado = ESTADO_PAREDE;
    olek.linhaGuia = nullptr;
    const double a = olek.stamina_angulo, r = olek.stamina_raio;
    olek.atualizaPosicaoStamina();
    EXPECT_EQ(olek.stamina_angulo, a);
    EXPECT_EQ(olek.stamina_raio, r);
}

TEST_F(Efeitos, MedidorFicaAtrasDeleENaoApareceNoPrimeiroBloco) {
    olek.posx = FX, olek.posy = FY;
    olek.stamina_posx = FX, olek.stamina_posy = FY - 5;
    RLG_dt = 0;
    // The time 100000 is the full scene's draw time. With RLG_dt at 0 the gauge stays 5 px above
    // his feet, where his sprite is drawn over it.
    desenha(100000);
    EXPECT_EQ(cor(FX - 2, FY - 3), A::cor(DADOS_OLEK, OLEK_EM_PE_MAC, 0, false));  // he covers it
    // A full bar reaches 13 px left of his x, past his sprite, so blue is visible there.
    EXPECT_EQ(cor(FX - 13, FY - 3), AZUL);                              // full oxygen around him
    noBloco(BLOCO_I_1);
    desenha(100000);
    EXPECT_EQ(cor(FX - 13, FY - 3), FUNDO);
}

// --- the item selector and the balance meter --------------------------------

TEST_F(Efeitos, SeletorMostraUmIconePorEspacoAcimaDaCabeca) {
    enum {
        KEY_OFF = GUI_ICONE_CHAVE_OFF,
        KEY_ON = GUI_ICONE_CHAVE_ON,
        LADDER_OFF = GUI_ICONE_ESCADA_OFF,
        LADDER_ON = GUI_ICONE_ESCADA_ON,
        AXE_OFF = GUI_ICONE_PIOLET_OFF,
        AXE_ON = GUI_ICONE_PIOLET_ON
    };
    struct Caso {
        int evolucao;
        bool escada, chave;
        int atual;
        std::vector<int> icones;  // slot 1 upward
    };
    // evolucao is the number of slots. Slot 1 is always the axe. A second slot holds the ladder if
    // he has one, or else the key, and a third holds the key. Only the slot equal to atual uses
    // its _ON icon.
    const Caso casos[] = {
        {1, false, false, 1, {AXE_ON}},
        {2, true, false, 1, {AXE_ON, LADDER_OFF}},
        {2, true, false, 2, {AXE_OFF, LADDER_ON}},
        {2, false, true, 2, {AXE_OFF, KEY_ON}},
        {2, false, true, 1, {AXE_ON, KEY_OFF}},
        {3, true, true, 3, {AXE_OFF, LADDER_OFF, KEY_ON}},
        {3, true, true, 2, {AXE_OFF, LADDER_ON, KEY_OFF}},
    };
    // Making all six icons 6 x 6 lets each slot's corner be computed exactly.
    for (int item = KEY_OFF; item <= AXE_ON; ++item) arquivo.redimensiona(DADOS_GUI, item, 6, 6);  // square icons
    olek.posx = 60.7, olek.posy = 100.4;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.evolucao * 100 + c.atual);
        olek.evolucaoItem = static_cast<char>(c.evolucao);
        olek.temEscada = c.escada, olek.temChave = c.chave;
        olek.itemAtual = static_cast<char>(c.atual);
        olek.exibirTrocaItem = true;
        clear_to_color(tela, FUNDO);
        olek.desenha_trocaItem(tela);
        // Icons A::LARGURA wide: tops 64.6 px above his feet, then one width and 2 px higher each.
        for (size_t i = 0; i < c.icones.size(); ++i) {
            // Slot 1's corner is (int 57.7, int 35.8) = (57, 35). Slot 2 is 8 px higher, 6 for the
            // icon plus a 2 px gap, at row int 27.8 = 27.
            const int x = static_cast<int>(60.7 - 3), y = static_cast<int>(100.4 - 47 - i * 6 - 17.6 - 2 * i);
            EXPECT_EQ(getpixel(tela, x, y), A::cor(DADOS_GUI, c.icones[i], -1, false)) << "slot " << i + 1;
            EXPECT_EQ(getpixel(tela, x - 1, y), FUNDO);
            EXPECT_EQ(getpixel(tela, x, y - 1), FUNDO) << "slot " << i + 1;
        }
        // n icons of 6 px with n - 1 gaps of 2 px give n·8 - 2. For three icons that is 22.
        EXPECT_EQ(caixaDesenhada(tela, FUNDO).h(), static_cast<int>(c.icones.size()) * 8 - 2);
    }
}

TEST_F(Efeitos, SeletorEscondidoNaoEDesenhado) {
    olek.exibirTrocaItem = false;
    // These values would draw two icons if the flag were set, so an empty screen shows the flag
    // alone stops drawing.
    olek.evolucaoItem = 2, olek.temEscada = true;
    olek.desenha_trocaItem(tela);
    EXPECT_EQ(caixaDesenhada(tela, FUNDO).w(), 0);
}

TEST_F(Efeitos, MedidorDeEquilibrioAcimaOuAbaixoEMarcadorPelaInclinacao) {
    struct Caso {
        double posy, equilibrio;
        int y, variacao;
    };
    // variacao is equilibrio times 20, truncated: 0.5 gives 10, -1 gives -20, 0.25 gives 5, and
    // 0.99 gives 19.8, which becomes 19. The row follows posy above his head, 124 for 200.7 and 20
    // for 96.2. At 95.9 and 40 the row moves below his feet instead, to 124 and 69.
    const Caso casos[] = {{200.7, 0.0, 124, 0},  {200.7, 0.5, 124, 10}, {200.7, -1.0, 124, -20},
                          {96.2, 0.0, 20, 0},    {95.9, 0.25, 124, 5},  {40, 0.99, 69, 19}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.posy);
        olek.posx = 150.8, olek.posy = c.posy;
        olek.equilibrio_posx = c.equilibrio;
        clear_to_color(tela, FUNDO);
        olek.desenha_equilibrio(tela);
        // The marker's x is his x truncated: 150.8 becomes 150.
        EXPECT_EQ(olek.equilibrio_marcador_posx, 150);
        EXPECT_EQ(olek.equilibrio_marcador_posy, c.y);
        EXPECT_EQ(olek.equilibrio_marcador_posy_variacao, c.variacao);
        EXPECT_EQ(getpixel(tela, 148, c.y - 3 + c.variacao), A::cor(DADOS_GUI, GUI_MARCADOR, -1, false));  // the marker
        // Only once the marker has moved at least a full sprite height off the bar is the bar
        // pixel at the same spot certain to be uncovered.
        if (std::abs(c.variacao) >= A::ALTURA) {
            EXPECT_EQ(getpixel(tela, 148, c.y - 3), A::cor(DADOS_GUI, GUI_BARRA, -1, false));  // the bar
        }
    }
}

TEST_F(Efeitos, MedidorDeEquilibrioSoNaTrave) {
    olek.posx = 150, olek.posy = 200;
    // With posy 200 the marker row is 124, so row 121 is its sampled pixel. Only the two beam
    // states draw the meter inside the full scene.
    for (char e : {ESTADO_EQUILIBRIO, ESTADO_EQUILIBRIOMOV, ESTADO_PISO}) {
        olek.estado = e;
        clear_to_color(tela, FUNDO);
        olek.desenha(tela);
        EXPECT_EQ(getpixel(tela, 148, 121) == A::cor(DADOS_GUI, GUI_MARCADOR, -1, false), e != ESTADO_PISO) << int(e);
    }
}

// --- the effects -------------------------------------------------------------

TEST_F(Efeitos, SangueAvancaAte5ESegueOsPes) {
    olek.estado = ESTADO_MORTE;
    olek.direcao = -1;
    olek.posx = 100, olek.posy = 200;
    olek.mostra_Db = true;
    olek.pos_Db[0] = 100, olek.pos_Db[1] = 203;
    olek.frameAtual_Db = 0, olek.cronometroAnim_Db = 0;
    // Blood frames are stamped against RLG_elapsed_time. The first call, with frame 0, moves
    // straight to frame 1.
    RLG_elapsed_time = 100000;
    olek.desenha_deathblood(tela);
    EXPECT_EQ(olek.frameAtual_Db, 1);  // the stamp at 0: frame 1 is the first shown
    std::vector<unsigned> mudancas;
    for (unsigned t = 100001; t < 101500; ++t) {
        RLG_elapsed_time = t;
        const char antes = olek.frameAtual_Db;
        clear_to_color(tela, FUNDO);
        olek.desenha_deathblood(tela);
        if (olek.frameAtual_Db != antes) mudancas.push_back(t - 100000);
        EXPECT_EQ(getpixel(tela, 98, 200), A::cor(DADOS_GFX, GFX_DEATHBLOOD, olek.frameAtual_Db, false));
    }
    // After that first call, each later frame comes 120 ms after the one before. It stops at frame
    // 5, and the effect stays shown.
    EXPECT_EQ(mudancas, (std::vector<unsigned>{120, 240, 360, 480}));
    EXPECT_EQ(olek.frameAtual_Db, 5);
    EXPECT_TRUE(olek.mostra_Db);  // it stays

    // Drawn 3 px under his feet wherever they go.
    olek.posy = 150;
    clear_to_color(tela, FUNDO);
    olek.desenha_deathblood(tela);
    EXPECT_EQ(olek.pos_Db[1], 153);
    EXPECT_EQ(getpixel(tela, 98, 150), A::cor(DADOS_GFX, GFX_DEATHBLOOD, 5, false));
    // Facing right it is mirrored: it pools ahead of him, where his head lies.
    olek.direcao = 1;
    clear_to_color(tela, FUNDO);
    olek.desenha_deathblood(tela);
    EXPECT_EQ(getpixel(tela, 98, 150), A::cor(DADOS_GFX, GFX_DEATHBLOOD, 5, true));
    EXPECT_EQ(getpixel(tela, 102, 150), A::cor(DADOS_GFX, GFX_DEATHBLOOD, 5, false));
    // A facing of neither side draws nothing.
    olek.direcao = 0;
    clear_to_color(tela, FUNDO);
    olek.desenha_deathblood(tela);
    EXPECT_EQ(caixaDesenhada(tela, FUNDO).w(), 0);
}

TEST_F(Efeitos, SangueEsperaAQuedaAcabar) {
    olek.estado = ESTADO_CAINDO;
    olek.mostra_Db = true;
    olek.pos_Db[1] = 10;
    // While he is falling, the 1000 ms of calls neither advance the frame nor move the pool, and
    // nothing is drawn.
    for (unsigned t = 100000; t < 101000; t += 16) {
        RLG_elapsed_time = t;
        olek.desenha_deathblood(tela);
    }
    EXPECT_EQ(olek.frameAtual_Db, 0);
    EXPECT_EQ(olek.pos_Db[1], 10);
    EXPECT_EQ(caixaDesenhada(tela, FUNDO).w(), 0);
}

TEST_F(Efeitos, SprayDoPioletTresQuadrosEAcaba) {
    for (char d : {1, -1}) {
        SCOPED_TRACE(int(d));
        olek.direcao = d;
        olek.mostra_Sp = true;
        olek.pos_Sp[0] = 80.5, olek.pos_Sp[1] = 60.2;
        olek.frameAtual_Sp = 0, olek.cronometroAnim_Sp = 0;
        std::vector<int> vistos;
        unsigned t = 100000;
        // The loop stops as soon as the spray turns itself off, so t marks the millisecond of that
        // call.
        for (; olek.mostra_Sp && t < 101000; ++t) {
            RLG_elapsed_time = t;
            clear_to_color(tela, FUNDO);
            olek.desenha_snowpiolet(tela);
            if (!olek.mostra_Sp) break;
            if (vistos.empty() || vistos.back() != olek.frameAtual_Sp) vistos.push_back(olek.frameAtual_Sp);
            // Facing left it is mirrored, like him.
            EXPECT_EQ(getpixel(tela, 78, 57), A::cor(DADOS_GFX, GFX_SNOWPIOLET, olek.frameAtual_Sp, d == -1));
        }
        // Frames 1 to 3 are each shown for 60 ms. The call at 180 ms sets mostra_Sp to false,
        // keeps frame 3 and draws nothing.
        EXPECT_EQ(vistos, (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(t - 100000, 180u);  // three frames of 60 ms
        EXPECT_FALSE(olek.mostra_Sp);
        EXPECT_EQ(olek.frameAtual_Sp, 3);
        EXPECT_EQ(caixaDesenhada(tela, FUNDO).w(), 0);  // its last call draws nothing
    }
}

TEST_F(Efeitos, NeveDoPousoUmaOuDuasNuvensEAcaba) {
    for (char quantas : {1, 2}) {
        SCOPED_TRACE(int(quantas));
        olek.direcao = -1;  // never mirrored
        // mostra_Shh is a count of puffs, not only a flag. It falls to 0 when the animation ends.
        olek.mostra_Shh = quantas;
        olek.pos_Shh[0] = 100.6, olek.pos_Shh[1] = 150.3;
        olek.frameAtual_Shh = 0, olek.cronometroAnim_Shh = 0;
        unsigned t = 100000;
        int quadros = 0;
        for (; olek.mostra_Shh && t < 102000; t += 5) {
            RLG_elapsed_time = t;
            clear_to_color(tela, FUNDO);
            const char antes = olek.frameAtual_Shh;
            olek.desenha_snowhardhit(tela, true);
            if (!olek.mostra_Shh) break;
            quadros += olek.frameAtual_Shh != antes;
            const int c = A::cor(DADOS_GFX, GFX_SNOWHARDHIT, olek.frameAtual_Shh, false);
            if (quantas == 1) {
                EXPECT_EQ(getpixel(tela, 98, 147), c);
                EXPECT_EQ(caixaDesenhada(tela, FUNDO).w(), A::LARGURA);
            } else {
                // Two puffs 40 px apart, centred on the landing point.
                EXPECT_EQ(getpixel(tela, 78, 147), c);
                EXPECT_EQ(getpixel(tela, 118, 147), c);
                EXPECT_EQ(getpixel(tela, 98, 147), FUNDO);
                EXPECT_EQ(caixaDesenhada(tela, FUNDO).w(), 40 + A::LARGURA);
            }
        }
        // Six frame changes of 75 ms each take about 450 ms, after which the count and the frame
        // stay at 0 and 6.
        EXPECT_EQ(quadros, 6);
        EXPECT_EQ(olek.mostra_Shh, 0);
        EXPECT_EQ(olek.frameAtual_Shh, 6);
        EXPECT_NEAR(static_cast<double>(t - 100000), 6 * 75, 5);
    }
}

TEST_F(Efeitos, SangueDebaixoDeleSprayENevePorCima) {
    olek.estado = ESTADO_MORTE;
    olek.direcao = -1;
    olek.posx = FX, olek.posy = FY;
    olek.mostra_Db = true;
    // The pool sits 3 px under his feet. The sample at FY - 3 must show him, and the one at FY + 2
    // the blood, so the blood is drawn beneath his sprite.
    olek.pos_Db[0] = FX, olek.pos_Db[1] = FY + 3;
    desenha(100000);
    EXPECT_EQ(cor(FX - 2, FY - 3), A::cor(DADOS_OLEK, OLEK_TOMBO_MAC, 5, true));  // mirrored: his right half
    EXPECT_EQ(cor(FX - 2, FY + 2), A::cor(DADOS_GFX, GFX_DEATHBLOOD, olek.frameAtual_Db, false));

    olek.mostra_Db = false;
    olek.estado = ESTADO_PISO;
    olek.mostra_Sp = true, olek.pos_Sp[0] = FX, olek.pos_Sp[1] = FY;
    olek.mostra_Shh = 1, olek.pos_Shh[0] = FX, olek.pos_Shh[1] = FY - 4;
    // Zeroed timers make the next draw stamp both effects and show frame 1. The spray is mirrored
    // because direcao is still -1, while the snow is never mirrored.
    olek.cronometroAnim_Sp = olek.cronometroAnim_Shh = 0;
    desenha(100000);
    EXPECT_EQ(cor(FX - 2, FY - 1), A::cor(DADOS_GFX, GFX_SNOWPIOLET, 1, true));
    EXPECT_EQ(cor(FX - 2, FY - 6), A::cor(DADOS_GFX, GFX_SNOWHARDHIT, 1, false));
}

}  // namespace
