// The drawing list of a frame of play, checked by pixels on a memory bitmap:
// the props of each block, the beams that are placed ladders, the clock and
// the blood on it, the balloons with their arrow, the label and the snow.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "apoio/cena.h"
#include "apoio/terreno.h"
#include "screens/jogo_desenho.h"
#include "screens/progresso.h"

namespace {

const int W = 9;  // every test picture is 9 x 7: odd, so halves are truncated
// With W 9 and H 7, centring subtracts 4 and 3.
const int H = 7;

// Every picture is a solid colour, so the colour of one pixel tells which picture landed there.
class CenaTeste : public ::testing::Test {
protected:
    CenaJogo cena{390, 30};
    Fase& fase = cena.fase;
    Jogo& j = cena.j;
    // Taken from the scene when the fixture is built.
    Protagonista* olek = cena.j.Olek;
    BITMAP* alvo = nullptr;
    std::vector<BITMAP*> figuras;
    // Laid out like a datafile array: QUADROS_GFX_DELTA bitmaps, then a DAT_END entry.
    DATAFILE quadrosDelta[QUADROS_GFX_DELTA + 1] = {};
    // The drawing time, also written into RLG_elapsed_time in SetUp.
    unsigned long agora = 100000;
    // Globals saved in SetUp and put back in TearDown.
    char checkpointAntes = 0;
    int contagemAntes = 0;

    // Makes a solid bitmap of the given colour and records it so TearDown destroys it.
    BITMAP* figura(int r, int g, int b, int w = W, int h = H) {
        BITMAP* f = create_bitmap(w, h);
        clear_to_color(f, makecol(r, g, b));
        figuras.push_back(f);
        return f;
    }

    void SetUp() override {
        checkpointAntes = _G_checkpointParaFase;
        contagemAntes = _G_contagemRegressivaFase;
        // A countdown of 1501, far from the critical range.
        _G_contagemRegressivaFase = 1501;
        RLG_elapsed_time = agora;
        alvo = create_bitmap(400, 300);
        // An empty catalogue, so no line is drawn unless a test inserts one.
        olek->catalogo->esvazia();
        olek->proximoBloco = PROXIMO_BAIXO;  // keeps him where he is drawn
        j.etapa = ET_ESPERA2;

        j.bmpItemEscada = figura(200, 10, 10);
        // 41 x 9, so a tilt shows up 18 pixels to the side and 4 pixels up or down.
        j.bmpEscada = figura(10, 200, 10, 41, 9);
        j.bmpItemChave = figura(10, 10, 200);
        j.bmpMonumentoOff = figura(200, 200, 10);
        j.bmpMonumentoOn = figura(10, 200, 200);
        j.bmpParedeFalsa = figura(120, 60, 30);
        j.bmpParedeFalsa2 = figura(30, 60, 120);
        j.bmpCoca = figura(250, 120, 0);
        j.bmpGasporMorto = figura(0, 120, 250);
        // The clock plates are 12 x 3.
        j.bmpTempo = figura(40, 250, 40, 12, 3);
        j.bmpTempoCritico = figura(250, 40, 40, 12, 3);
        j.bmpBloodSplash = figura(140, 0, 0);
        j.bmpSetinha = figura(250, 250, 250);
        j.bmpProgressoSalvo = figura(0, 0, 250);
        // Frame i gets red 60 + 40 i, so each frame has its own colour.
        for (int i = 0; i < QUADROS_GFX_DELTA; ++i) quadrosDelta[i] = {figura(60 + 40 * i, 0, 60), DAT_BITMAP, 0, nullptr};
        quadrosDelta[QUADROS_GFX_DELTA] = {nullptr, DAT_END, 0, nullptr};
        j.spritesDelta = quadrosDelta;
    }

    void TearDown() override {
        for (BITMAP* f : figuras) destroy_bitmap(f);
        destroy_bitmap(alvo);
        _G_checkpointParaFase = checkpointAntes;
        _G_contagemRegressivaFase = contagemAntes;
        // Some tests point o2font at Allegro's own font; it is cleared for the next one.
        o2font = nullptr;
    }

    void noBloco(short bloco) { cena.noBloco(bloco); }

    void desenha() { desenhaCenaJogo(j, alvo, agora); }

    // The colour of the whole picture, since each one is solid.
    int cor(BITMAP* f) const { return getpixel(f, 0, 0); }
    int em(int x, int y) const { return getpixel(alvo, x, y); }
    // The picture's top-left corner is exactly at (x, y).
    bool cantoEm(BITMAP* f, int x, int y) const {
        // The pixel matches while its left and upper neighbours don't; out of the bitmap getpixel
        // gives -1, which counts as different.
        return em(x, y) == cor(f) && em(x - 1, y) != cor(f) && em(x, y - 1) != cor(f);
    }
};

// ---------------------------------------------------------------------------
// The props of each block

struct CasoAdereco {
    const char* nome;
    short bloco;
    std::function<void(Fase&)> flags;  // map flags of the case
    char checkpoint;
    // Picks which of Jogo's bitmaps the case looks for.
    BITMAP* Jogo::*figura;
    int x, y;   // where its top-left corner lands
    // Whether that corner is expected to be found.
    bool aparece;
};
// Gives gtest the case name in failure messages.
void PrintTo(const CasoAdereco& c, std::ostream* os) { *os << c.nome; }

// Leaves all seven map flags cleared.
void nada(Fase&) {}

class AderecoTeste : public CenaTeste, public ::testing::WithParamInterface<CasoAdereco> {};

TEST_P(AderecoTeste, Adereco) {
    const CasoAdereco& c = GetParam();
    noBloco(c.bloco);
    // All flags are cleared first, so only the case's own flag is set.
    fase.escada1Disponivel = fase.escada2Disponivel = fase.chaveDisponivel = false;
    fase.escada1Usada = fase.escada2Usada = fase.chaveUsada = fase.temParedeFalsa = false;
    c.flags(fase);
    // The bottle cases depend on this checkpoint.
    _G_checkpointParaFase = c.checkpoint;
    desenha();
    BITMAP* f = j.*c.figura;
    EXPECT_EQ(cantoEm(f, c.x, c.y), c.aparece) << c.nome;
}

// Centred pictures: (x - 4, y - 3); standing ones: (x - 4, y - 7).
INSTANTIATE_TEST_SUITE_P(
    Cena, AderecoTeste,
    ::testing::Values(
        CasoAdereco{"ladder_lying_in_24", BLOCO_M2_1, [](Fase& f) { f.escada1Disponivel = true; }, 0,
                    &Jogo::bmpItemEscada, 208, 182, true},
        CasoAdereco{"ladder_taken_from_24", BLOCO_M2_1, nada, 0, &Jogo::bmpItemEscada, 208, 182, false},
        CasoAdereco{"ladder_lying_in_39", BLOCO_M3_5, [](Fase& f) { f.escada1Disponivel = true; }, 0,
                    &Jogo::bmpItemEscada, 146, 121, true},
        CasoAdereco{"second_ladder_lying_in_66", BLOCO_E_7, [](Fase& f) { f.escada2Disponivel = true; }, 0,
                    &Jogo::bmpItemEscada, 208, 130, true},
        CasoAdereco{"first_ladder_flag_not_in_66", BLOCO_E_7, [](Fase& f) { f.escada1Disponivel = true; }, 0,
                    &Jogo::bmpItemEscada, 208, 130, false},
        CasoAdereco{"key_lying_in_59", BLOCO_D2_8, [](Fase& f) { f.chaveDisponivel = true; }, 0,
                    &Jogo::bmpItemChave, 66, 250, true},
        CasoAdereco{"key_lying_in_49", BLOCO_D1_7, [](Fase& f) { f.chaveDisponivel = true; }, 0,
                    &Jogo::bmpItemChave, 79, 256, true},
        CasoAdereco{"key_taken", BLOCO_D1_7, nada, 0, &Jogo::bmpItemChave, 79, 256, false},
        CasoAdereco{"false_wall_59", BLOCO_D2_8, [](Fase& f) { f.temParedeFalsa = true; }, 0,
                    &Jogo::bmpParedeFalsa, 144, 137, true},
        CasoAdereco{"false_wall_51", BLOCO_D1_9, [](Fase& f) { f.temParedeFalsa = true; }, 0,
                    &Jogo::bmpParedeFalsa2, 159, 144, true},
        CasoAdereco{"false_wall_broken", BLOCO_D1_9, nada, 0, &Jogo::bmpParedeFalsa2, 159, 144, false},
        CasoAdereco{"monument_54_before_the_key", BLOCO_D2_3, nada, 0, &Jogo::bmpMonumentoOff, 150, 232, true},
        CasoAdereco{"monument_54_after_the_key", BLOCO_D2_3, [](Fase& f) { f.chaveUsada = true; }, 0,
                    &Jogo::bmpMonumentoOn, 150, 232, true},
        CasoAdereco{"monument_43_before_the_key", BLOCO_D1_1, nada, 0, &Jogo::bmpMonumentoOff, 54, 137, true},
        CasoAdereco{"monument_43_after_the_key", BLOCO_D1_1, [](Fase& f) { f.chaveUsada = true; }, 0,
                    &Jogo::bmpMonumentoOn, 54, 137, true},
        CasoAdereco{"bottle_32_after_checkpoint_10", BLOCO_M2_9, nada, CHECKPOINT_DIFICIL1_A, &Jogo::bmpCoca, 220,
                    129, true},
        CasoAdereco{"bottle_32_at_checkpoint_10", BLOCO_M2_9, nada, CHECKPOINT_MEDIA3_C, &Jogo::bmpCoca, 220, 129,
                    false},
        CasoAdereco{"bottle_40_after_checkpoint_10", BLOCO_M3_6, nada, CHECKPOINT_DIFICIL1_A, &Jogo::bmpCoca, 164,
                    106, true},
        CasoAdereco{"dead_companion_68", BLOCO_E_9, nada, 0, &Jogo::bmpGasporMorto, 11, 251, true},
        CasoAdereco{"dead_companion_only_in_68", BLOCO_E_8, nada, 0, &Jogo::bmpGasporMorto, 11, 251, false}),
    [](const ::testing::TestParamInfo<CasoAdereco>& i) { return std::string(i.param.nome); });

TEST_F(CenaTeste, PlacedLaddersArePictures) {
    struct Caso {
        short bloco;
        bool primeira;  // the first ladder's use flag, else the second's
        int x, y;
    };
    const Caso casos[] = {{BLOCO_M2_11, true, 184, 257}, {BLOCO_M3_6, true, 303, 256}, {BLOCO_E_11, false, 235, 74}};
    for (const Caso& c : casos) {
        noBloco(c.bloco);
        // Both use flags cleared, so the first draw must show no ladder at the point.
        fase.escada1Usada = fase.escada2Usada = false;
        desenha();
        EXPECT_NE(em(c.x, c.y), cor(j.bmpEscada)) << c.bloco;
        (c.primeira ? fase.escada1Usada : fase.escada2Usada) = true;
        desenha();
        EXPECT_EQ(em(c.x, c.y), cor(j.bmpEscada)) << c.bloco;
        // Turned slightly clockwise about its centre: the right end lower.
        EXPECT_EQ(em(c.x + 18, c.y + 4), cor(j.bmpEscada)) << c.bloco;
        // The mirrored point above is not ladder-coloured.
        EXPECT_NE(em(c.x + 18, c.y - 4), cor(j.bmpEscada)) << c.bloco;
    }
}

TEST_F(CenaTeste, ExtraAnimationAfterCheckpoint16) {
    struct Caso {
        short bloco;
        int x, y;
    };
    for (const Caso& c : {Caso{BLOCO_D2_8, 103, 230}, Caso{BLOCO_D1_7, 223, 240}}) {
        noBloco(c.bloco);
        // At CHECKPOINT_DIFICIL2_C neither frame is drawn.
        _G_checkpointParaFase = CHECKPOINT_DIFICIL2_C;
        desenha();
        EXPECT_NE(em(c.x, c.y), cor(static_cast<BITMAP*>(quadrosDelta[0].dat)));
        EXPECT_NE(em(c.x, c.y), cor(static_cast<BITMAP*>(quadrosDelta[1].dat)));

        _G_checkpointParaFase = CHECKPOINT_FINAL_A;
        // Frame and timer reset so the animation starts at this draw.
        j.frameDelta = 0;
        j.cronometroDelta = agora;
        desenha();  // 0 ms: frame 0
        EXPECT_EQ(em(c.x, c.y), cor(static_cast<BITMAP*>(quadrosDelta[0].dat)));
        // At 119 ms frame 0 stays, at 120 frame 1 appears: each frame lasts 120 ms.
        agora += 119;
        desenha();
        EXPECT_EQ(em(c.x, c.y), cor(static_cast<BITMAP*>(quadrosDelta[0].dat)));
        agora += 1;
        desenha();  // 120 ms: the next frame
        EXPECT_EQ(em(c.x, c.y), cor(static_cast<BITMAP*>(quadrosDelta[1].dat)));
        j.frameDelta = 3;
        agora += 200;
        desenha();  // after the last frame, the first again
        EXPECT_EQ(em(c.x, c.y), cor(static_cast<BITMAP*>(quadrosDelta[0].dat)));
    }
}

// ---------------------------------------------------------------------------
// Balance lines: the placed ladders among them are not drawn as beams

class VigaTeste : public CenaTeste {
protected:
    // Two balance lines: a ladder-like one high up (first end y 69) and one
    // whose first end lies exactly at y 150.
    void colocaVigas() {
        // The test reads them back as linha[0] and linha[1].
        LinhaCen alta = fazLinha(LC_TIPO_EQUILIBRIO, {{193, 69}, {277, 78}});
        LinhaCen baixa = fazLinha(LC_TIPO_EQUILIBRIO, {{60, 150}, {160, 156}});
        olek->catalogo->insereLinha(&alta);
        olek->catalogo->insereLinha(&baixa);
    }

    // Whether line i changes the picture in its box.
    bool desenhada(int i, int x1, int y1, int x2, int y2) {
        // Draws with the line and again with it switched to LC_TIPO_DESLIGADO, then counts
        // differing pixels in the box; more than 20 counts as drawn.
        desenha();
        BITMAP* com = create_bitmap(400, 300);
        blit(alvo, com, 0, 0, 0, 0, 400, 300);
        const char tipo = olek->catalogo->linha[i].tipo;
        olek->catalogo->linha[i].tipo = LC_TIPO_DESLIGADO;
        desenha();
        // The type is restored at once so the next call sees the line as before.
        olek->catalogo->linha[i].tipo = tipo;
        int diferentes = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) diferentes += getpixel(com, x, y) != getpixel(alvo, x, y);
        destroy_bitmap(com);
        return diferentes > 20;
    }
};

TEST_F(VigaTeste, BeamsByBlock) {
    struct Caso {
        short bloco;
        bool alta, baixa;
    };
    const Caso casos[] = {
        {BLOCO_M2_1, true, true},     // any other block: every balance line is a beam
        {BLOCO_M2_11, false, false},  // 34: the placed ladder only
        {BLOCO_M3_6, false, false},   // 40: the same
        {BLOCO_E_11, false, true},    // 70: beams start at y 150 or lower
    };
    for (const Caso& c : casos) {
        noBloco(c.bloco);
        olek->catalogo->esvazia();
        colocaVigas();
        EXPECT_EQ(desenhada(0, 193, 60, 277, 90), c.alta) << c.bloco;
        EXPECT_EQ(desenhada(1, 60, 145, 160, 170), c.baixa) << c.bloco;
    }
}

// ---------------------------------------------------------------------------
// The clock

TEST_F(CenaTeste, ClockShowsTheCountdown) {
    // Allegro's own font, so the expected digits can be drawn with the same glyphs.
    o2font = font;
    struct Caso {
        int contagem;
        const char* minutos;
        const char* segundos;
        bool critico;
    };
    // 1501 s is 25 min 1 s; 181 is not critical and 180 is, so the critical plate starts at 180;
    // zero and below show 00:00.
    const Caso casos[] = {
        {1501, "25", "01", false}, {181, "03", "01", false}, {180, "03", "00", true},
        {65, "01", "05", true},    {0, "00", "00", true},    {-3, "00", "00", true},
    };
    noBloco(BLOCO_I_2);
    // Minutes are right-aligned at x 18, seconds at x 36, with the colon as two dots at (20, 10)
    // and (20, 13).
    BITMAP* esperado = create_bitmap(40, 20);
    const int branco = makecol(255, 255, 255);
    for (const Caso& c : casos) {
        _G_contagemRegressivaFase = c.contagem;
        desenha();
        // The plate at (4, 4) tells which plate was chosen.
        EXPECT_EQ(em(4, 4), cor(c.critico ? j.bmpTempoCritico : j.bmpTempo)) << c.contagem;
        clear_to_color(esperado, makecol(0, 0, 0));
        textout_right_ex(esperado, font, c.minutos, 18, 8, branco, -1);
        textout_right_ex(esperado, font, c.segundos, 36, 8, branco, -1);
        putpixel(esperado, 20, 10, branco);
        putpixel(esperado, 20, 13, branco);
        for (int y = 8; y < 16; ++y)
            for (int x = 0; x < 38; ++x)
                ASSERT_EQ(getpixel(esperado, x, y) == branco, em(x, y) == branco)
                    << c.contagem << " at " << x << "," << y;
    }
    destroy_bitmap(esperado);
}

// With no font only the plate is drawn: no white digits.
TEST_F(CenaTeste, ClockWithoutItsFontIsThePlateAlone) {
    o2font = nullptr;
    noBloco(BLOCO_I_2);
    desenha();
    EXPECT_EQ(em(4, 4), cor(j.bmpTempo));
    const int branco = makecol(255, 255, 255);
    for (int y = 8; y < 16; ++y)
        for (int x = 0; x < 38; ++x) ASSERT_NE(em(x, y), branco) << x << "," << y;
}

TEST_F(CenaTeste, NoClockInTheFirstBlock) {
    o2font = font;
    // Without noBloco the scene stays in its starting block, the first one.
    desenha();
    EXPECT_NE(em(4, 4), cor(j.bmpTempo));
    EXPECT_NE(em(20, 10), makecol(255, 255, 255));
}

TEST_F(CenaTeste, BloodOnTheClockFromTheBloodStage) {
    for (short bloco : {BLOCO_I_1, BLOCO_I_2}) {
        noBloco(bloco);
        // Every stage from ET_FADEIN1 to ET_FIM; the splash is expected only after ET_MORTO.
        for (short etapa = ET_FADEIN1; etapa <= ET_FIM; ++etapa) {
            if (etapa == ET_MUSICA2) continue;  // black: the screen draws no scene
            j.etapa = etapa;
            desenha();
            EXPECT_EQ(cantoEm(j.bmpBloodSplash, 35, 5), etapa > ET_MORTO) << bloco << " stage " << etapa;
        }
    }
}

// ---------------------------------------------------------------------------
// Balloons, the arrow, the label, the snow

TEST_F(CenaTeste, BalloonsShowTheDialogueAndTheUselessItems) {
    struct Caso {
        bool balao, escadaInutil, chaveInutil;
    };
    // The sky colour where nothing else is drawn.
    const int ceu = makecol(101, 105, 135);
    for (const Caso& c : {Caso{false, false, false}, Caso{true, false, false}, Caso{false, true, false},
                          Caso{false, false, true}}) {
        j.mostrarBalao = c.balao;
        j.etapaIntroTuto = IET_TEXTO1;
        olek->mostraTextoItemInutil = c.escadaInutil;
        olek->mostraTextoChaveInutil = c.chaveInutil;
        desenha();
        const bool algum = c.balao || c.escadaInutil || c.chaveInutil;
        EXPECT_EQ(em(300, 290) != ceu, algum);  // the band over the sky
        EXPECT_EQ(em(397, 280) == makecol(0, 0, 0), algum);  // its frame
    }
}

TEST_F(CenaTeste, ArrowBlinksWhileABalloonWaits) {
    j.esperandoAcaoTexto = true;
    const int seta = cor(j.bmpSetinha);
    // The first draw turns the arrow off; it then toggles every 250 ms: hidden at 249, shown at
    // 250, hidden at 500.
    desenha();  // the first toggle hides it
    EXPECT_NE(em(388, 292), seta);
    agora += 249;
    desenha();
    EXPECT_NE(em(388, 292), seta);
    agora += 1;
    desenha();
    EXPECT_TRUE(cantoEm(j.bmpSetinha, 388, 292));
    agora += 250;
    desenha();
    EXPECT_NE(em(388, 292), seta);

    // Without a waiting balloon it is not drawn and its phase stands still.
    j.esperandoAcaoTexto = false;
    agora += 1000;
    desenha();
    EXPECT_NE(em(388, 292), seta);
    // With no waiting balloon the arrow's state is left off.
    EXPECT_FALSE(j.mostrarSetinha);
}

TEST_F(CenaTeste, ProgressLabelFadesInStaysAndFadesOut) {
    j.cronometroTextoCheckpoint = agora;
    // Centred at x 200: 200 - 4 = 196.
    const int x = 200 - W / 2;
    const int rotulo = cor(j.bmpProgressoSalvo);
    agora += 900;  // half faded in
    desenha();
    EXPECT_NE(em(x, 40), rotulo);
    // Halfway, the pixel is a blend between the sky's blue 135 and the label's 250.
    EXPECT_GT(getb(em(x, 40)), 135);
    agora += 1500;  // solid
    desenha();
    EXPECT_TRUE(cantoEm(j.bmpProgressoSalvo, x, 40));
    agora = j.cronometroTextoCheckpoint + 6600;  // gone
    desenha();
    // After 6600 ms only the sky remains.
    EXPECT_EQ(em(x, 40), makecol(101, 105, 135));
}

TEST_F(CenaTeste, SnowStandsStillForTheFirst120msOfAFadeIn) {
    j.snow.inicia(15);
    // A step of 0.05 s, so any moving flake shifts visibly between draws.
    RLG_dt = 0.05;
    j.etapa = ET_FADEIN2;
    // The fade-in began 120 ms ago, so both draws below fall within its first 120 ms.
    j.inicioFadeIn = agora - 120;
    BITMAP* antes = create_bitmap(400, 300);
    desenha();
    blit(alvo, antes, 0, 0, 0, 0, 400, 300);
    desenha();
    auto iguais = [&] {
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x)
                if (getpixel(antes, x, y) != getpixel(alvo, x, y)) return false;
        return true;
    };
    EXPECT_TRUE(iguais());
    // One millisecond later the snow has moved.
    agora += 1;
    desenha();
    EXPECT_FALSE(iguais());
    destroy_bitmap(antes);
    RLG_dt = 0.01;
}

TEST_F(CenaTeste, CompanionOnlyInTheFirstBlock) {
    // The companion sits at (200, 200); the box around it counts pixels that are not sky.
    j.Gaspor->posx = 200;
    j.Gaspor->posy = 200;
    const int ceu = makecol(101, 105, 135);
    auto pintados = [&] {
        int n = 0;
        for (int y = 140; y <= 205; ++y)
            for (int x = 170; x <= 230; ++x) n += em(x, y) != ceu;
        return n;
    };
    desenha();
    // More than 50 painted pixels in the starting block, none in BLOCO_I_2.
    EXPECT_GT(pintados(), 50);
    noBloco(BLOCO_I_2);
    desenha();
    EXPECT_EQ(pintados(), 0);
}

}  // namespace
