/*
 * Tests the opening screen by calling its entry, frame and exit functions with a clock the test
 * sets. Entry loads the title font from resources.dat and prepares a black 400x300 veil. Each
 * frame then moves through four stages: stage 0, where the veil's opacity falls from 255 to 0 over
 * 1800 ms; stage 1, where the text shows until an action or 3500 ms; stage 2, where the veil rises
 * again over 1800 ms; and stage 3, which hands over to the menu. Exit clears the buffer and frees
 * the font and veil. The fixture saves and restores every global it changes, and further tests
 * cover the frame-time update, the opacity helpers and which inputs count as an action.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "apoio/comum.h"
#include "platform/alfont.h"
#include "screens/abertura.h"
#include "screens/quadro.h"

namespace {

// Copied into the datafile by poeFonte, so any test that calls poeFonte needs this font installed
// on the machine.
const char* const FONTE_TESTE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const unsigned long ENTRADA = 1000;            // the clock when the opening starts
// Stage 0 lasts 1800 ms, so the text stage begins at 2800 on this clock.
const unsigned long FIM_FADE_IN = ENTRADA + 1800;

// Black in the current colour depth, the value getpixel returns for veiled or empty pixels.
int preto() { return makecol(0, 0, 0); }

// The opening driven frame by frame with a clock of our own.
class AberturaBase : public testing::Test {
protected:
    // The screen, buffer and clock globals are saved first and restored in TearDown, so no test
    // leaks that state into the next.
    void SetUp() override {
        // Empties the message list so tests can check that entry reported nothing, or exactly one
        // message.
        limpaMensagens();
        telaGuardada_ = _G_telaAtual;
        bufferGuardado_ = _G_bufferTela;
        relogioGuardado_ = RLG_elapsed_time;
        _G_telaAtual = TELA_ABERTURA;
        // 400x300, the size the veil is expected to match.
        _G_bufferTela = create_bitmap(400, 300);
        ASSERT_NE(_G_bufferTela, nullptr);
        ASSERT_EQ(alfont_init(), 0);
    }
    // saiAbertura runs before the font library shuts down and the buffer is destroyed, since it
    // clears this buffer and frees the font; entrou_ keeps it from running twice after a test
    // already exited.
    void TearDown() override {
        if (entrou_) saiAbertura(a_);
        alfont_exit();
        destroy_bitmap(_G_bufferTela);
        _G_bufferTela = bufferGuardado_;
        _G_telaAtual = telaGuardada_;
        RLG_elapsed_time = relogioGuardado_;
        // Leaves the blender opaque whatever opacity the last frame set.
        set_trans_blender(0, 0, 0, 255);
    }

    // "resources.dat" with the TrueType font where the opening looks for it.
    void poeFonte() {
        // The assertion fails if GUI already exists in the working directory, so poeFonte can run
        // at most once per test.
        ASSERT_EQ(mkdir("GUI", 0755), 0);
        escreveArquivo("GUI/TEMPESTASEVEN", leArquivo(FONTE_TESTE));
        // Packs the GUI directory into resources.dat with the library's dat tool so the font
        // becomes a DATA object the opening can look up; only the exit status is checked.
        ASSERT_EQ(std::system("dat -a -n0 -s1 -r -t DATA resources.dat GUI > /dev/null 2>&1"), 0);
    }
    void entra() {
        // Entry reads the clock, so fixing it at ENTRADA makes the fade-in run from 1000 to 2800.
        RLG_elapsed_time = ENTRADA;
        // stdout is captured because a missing font is reported there, and a test compares that
        // text exactly.
        testing::internal::CaptureStdout();
        entraAbertura(a_);
        saida_ = testing::internal::GetCapturedStdout();
        entrou_ = true;
    }
    // One frame as the screen runs it (the frame clears the buffer itself).
    void quadro(unsigned long agora, bool acao = false) {
        // Magenta is never expected from the opening, so any pixel the frame leaves undrawn fails
        // the black-or-white checks.
        clear_to_color(_G_bufferTela, makecol(255, 0, 255));
        quadroAbertura(a_, agora, acao, &fimDeJogo_);
        ASSERT_FALSE(fimDeJogo_) << "no ESC, no close button";
    }
    bool tudoPreto() const {
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 400; ++x)
                if (getpixel(_G_bufferTela, x, y) != preto()) return false;
        return true;
    }
    // Frames every 16 ms from entry until the opening hands over; the stage changes seen.
    std::vector<std::pair<unsigned long, short>> linhaDoTempo(bool* sempreEscuro = nullptr) {
        std::vector<std::pair<unsigned long, short>> mudancas;
        short etapa = a_.etapa;
        for (unsigned long t = ENTRADA; _G_telaAtual == TELA_ABERTURA && t < ENTRADA + 20000; t += 16) {
            quadro(t);
            // One non-black frame is enough to clear the flag; the caller sets it to true first.
            if (sempreEscuro && !tudoPreto()) *sempreEscuro = false;
            // Only changes are kept, each as the frame time and the new stage.
            if (a_.etapa != etapa) mudancas.push_back({t, a_.etapa});
            etapa = a_.etapa;
        }
        return mudancas;
    }

    DiretorioTemporario pasta_;
    Abertura a_;
    bool entrou_ = false;
    bool fimDeJogo_ = false;
    std::string saida_;
    short telaGuardada_ = 0;
    BITMAP* bufferGuardado_ = nullptr;
    unsigned long relogioGuardado_ = 0;
};

class AberturaComFonte : public AberturaBase {
protected:
    // The font must exist before entra, since entry is where the opening loads it.
    void SetUp() override {
        AberturaBase::SetUp();
        poeFonte();
        entra();
        ASSERT_NE(a_.fonteTempestaSeven, nullptr);
    }
    // A pixel that is pure white while the text is fully shown.
    void pixelDoTexto(int& px, int& py) {
        // A frame exactly at the fade-in's end already shows stage 1 with no veil, so the text is
        // full white.
        quadro(FIM_FADE_IN);
        ASSERT_EQ(a_.etapa, 1);
        px = py = -1;
        // Rows 122 to 169 hold the text; px < 0 ends the outer loop once the inner break has found
        // a pixel.
        for (int y = 122; y < 170 && px < 0; ++y)
            for (int x = 0; x < 400; ++x)
                if (getpixel(_G_bufferTela, x, y) == makecol(255, 255, 255)) {
                    px = x, py = y;
                    break;
                }
        ASSERT_GE(px, 0);
    }
};

// White under a black veil of opacity a, as the library blends it.
int brancoSobVeu(int a) {
    BITMAP* fundo = create_bitmap(1, 1);
    BITMAP* veu = create_bitmap(1, 1);
    clear_to_color(fundo, makecol(255, 255, 255));
    clear_to_color(veu, preto());
    set_trans_blender(0, 0, 0, a);
    draw_trans_sprite(fundo, veu, 0, 0);
    set_trans_blender(0, 0, 0, 255);
    const int p = getpixel(fundo, 0, 0);
    destroy_bitmap(fundo);
    destroy_bitmap(veu);
    return p;
}

TEST_F(AberturaComFonte, EntradaPreparaVeuFonteERelogio) {
    EXPECT_TRUE(mensagens().empty());
    EXPECT_EQ(saida_, "");
    ASSERT_NE(a_.fadeBmp, nullptr);
    EXPECT_EQ(a_.fadeBmp->w, 400);
    EXPECT_EQ(a_.fadeBmp->h, 300);
    // Samples every seventh pixel in each direction.
    for (int y = 0; y < 300; y += 7)
        for (int x = 0; x < 400; x += 7) ASSERT_EQ(getpixel(a_.fadeBmp, x, y), preto());
    EXPECT_EQ(a_.inicioFadeIn, ENTRADA);
    EXPECT_EQ(a_.fimFadeIn, FIM_FADE_IN);
    EXPECT_EQ(a_.etapa, 0);
    EXPECT_TRUE(a_.podeTeclarEnter);
}

TEST_F(AberturaComFonte, TextoCentradoEmDuasLinhas) {
    quadro(FIM_FADE_IN + 100);
    ASSERT_EQ(a_.etapa, 1);
    int x1 = 400, x2 = -1, y1 = 300, y2 = -1;
    std::vector<bool> linhaComTinta(300, false);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            const int p = getpixel(_G_bufferTela, x, y);
            if (p == preto()) continue;
            // Every non-black pixel must have equal red, green and blue, so only shades of white
            // are drawn.
            ASSERT_EQ(getr32(p), getg32(p)) << "white text only";
            ASSERT_EQ(getg32(p), getb32(p)) << "white text only";
            linhaComTinta[y] = true;
            x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y), y2 = std::max(y2, y);
        }
    // The ink's bounding box must lie within rows 123 to 168 and be centred within 2 pixels of x
    // 200.
    EXPECT_GT(y1, 122);
    EXPECT_LT(y2, 144 + 25);
    EXPECT_NEAR((x1 + x2) / 2.0, 200.0, 2.0);
    // Two lines: ink near the top of each, a gap between them.
    EXPECT_TRUE(linhaComTinta[132]);
    EXPECT_TRUE(linhaComTinta[154]);
}

TEST_F(AberturaComFonte, TeclaNoFadeInNaoFazNada) {
    // An action held through the whole fade-in changes neither the stage nor podeTeclarEnter.
    for (unsigned long t = ENTRADA; t < FIM_FADE_IN; t += 16) {
        quadro(t, true);
        ASSERT_EQ(a_.etapa, 0) << t;
        ASSERT_TRUE(a_.podeTeclarEnter) << t;
    }
    // Held on: the stage that starts in this frame takes the key in its first own frame.
    quadro(FIM_FADE_IN + 3, true);
    EXPECT_EQ(a_.etapa, 1);
    EXPECT_EQ(a_.inicioTexto, FIM_FADE_IN + 3);
    // The action is taken 16 ms later: stage 2 starts at this frame and podeTeclarEnter is
    // cleared.
    quadro(FIM_FADE_IN + 19, true);
    EXPECT_EQ(a_.etapa, 2);
    EXPECT_EQ(a_.inicioFadeOut, FIM_FADE_IN + 19);
    EXPECT_FALSE(a_.podeTeclarEnter);
}

TEST_F(AberturaComFonte, TeclaComTextoComecaFadeOutNaHora) {
    int px, py;
    pixelDoTexto(px, py);
    quadro(FIM_FADE_IN + 1000);
    ASSERT_EQ(a_.etapa, 1);
    // An action 1016 ms into the text starts the fade-out in that very frame.
    quadro(FIM_FADE_IN + 1016, true);
    EXPECT_EQ(a_.etapa, 2);
    EXPECT_EQ(a_.inicioFadeOut, FIM_FADE_IN + 1016);
    // The veil starts at opacity 0: the text is still fully shown in this frame.
    EXPECT_EQ(getpixel(_G_bufferTela, px, py), makecol(255, 255, 255));
    // Holding the action in the next frame does not restart the fade-out.
    quadro(FIM_FADE_IN + 1032, true);
    EXPECT_EQ(a_.inicioFadeOut, FIM_FADE_IN + 1016);
}

TEST_F(AberturaComFonte, SemTeclaTextoFica3500ms) {
    quadro(FIM_FADE_IN);
    ASSERT_EQ(a_.etapa, 1);
    // The text began at 2800, so it still shows at +3500; at +3501 the fade-out starts, so the
    // limit is strictly more than 3500 ms.
    quadro(FIM_FADE_IN + 3500);
    EXPECT_EQ(a_.etapa, 1);
    quadro(FIM_FADE_IN + 3501);
    EXPECT_EQ(a_.etapa, 2);
    EXPECT_EQ(a_.inicioFadeOut, FIM_FADE_IN + 3501);
}

TEST_F(AberturaComFonte, LinhaDoTempoSemTecla) {
    const auto m = linhaDoTempo();
    // Frames at 1000 + 16 k: stage 1 at the first frame from 2800 on, the fade-out in
    // the first frame after 2800 + 3500, the hand-over 1800 ms later.
    ASSERT_EQ(m.size(), 3u);
    // Counting from the text's own start at 2808, 2808 + 3500 = 6308 lies between frames 6296 and
    // 6312; 6312 + 1800 = 8112 lies between 8104 and 8120.
    EXPECT_EQ(m[0], (std::pair<unsigned long, short>{2808, 1}));
    EXPECT_EQ(m[1], (std::pair<unsigned long, short>{6312, 2}));
    EXPECT_EQ(m[2], (std::pair<unsigned long, short>{8120, 3}));
    EXPECT_EQ(a_.etapa, 3);
    EXPECT_EQ(_G_telaAtual, TELA_MENU);
    EXPECT_EQ(a_.inicioFadeOut, 6312u);
}

TEST_F(AberturaComFonte, OpacidadeDoVeuTruncada) {
    int px, py;
    pixelDoTexto(px, py);
    const struct {
        unsigned long t;
        int a;
    } fadeIn[] = {{ENTRADA, 255}, {ENTRADA + 1, 254}, {ENTRADA + 900, 127}, {ENTRADA + 1799, 0}};
    for (const auto& c : fadeIn) {
        // Forced back to 0 so the frame draws the fade-in, although pixelDoTexto already moved the
        // stage to 1.
        a_.etapa = 0;
        quadro(c.t);
        ASSERT_EQ(a_.etapa, 0);
        EXPECT_EQ(getpixel(_G_bufferTela, px, py), brancoSobVeu(c.a)) << "fade-in at +" << c.t - ENTRADA;
    }
    // Forcing stage 2 with a chosen start measures the fade-out alone. The values fit 255 × (t −
    // 10000) / 1800 truncated; for example, +8 gives 1.13, which becomes 1.
    a_.etapa = 2;
    a_.inicioFadeOut = 10000;
    const struct {
        unsigned long t;
        int a;
    } fadeOut[] = {{10000, 0}, {10001, 0}, {10008, 1}, {10900, 127}, {11799, 254}};
    for (const auto& c : fadeOut) {
        quadro(c.t);
        ASSERT_EQ(a_.etapa, 2);
        EXPECT_EQ(getpixel(_G_bufferTela, px, py), brancoSobVeu(c.a)) << "fade-out at +" << c.t - 10000;
    }
    // Neighbouring opacities do blend differently, so the checks above tell them apart.
    EXPECT_NE(brancoSobVeu(254), brancoSobVeu(255));
    EXPECT_NE(brancoSobVeu(127), brancoSobVeu(128));
    EXPECT_NE(brancoSobVeu(0), brancoSobVeu(1));
}

TEST_F(AberturaComFonte, QuadroQueCompletaEPretoEVaiAoMenu) {
    quadro(FIM_FADE_IN);
    // An action 10 ms into the text starts the fade-out at 2810.
    quadro(FIM_FADE_IN + 10, true);
    ASSERT_EQ(a_.etapa, 2);
    quadro(FIM_FADE_IN + 10 + 1799);
    EXPECT_EQ(a_.etapa, 2);
    EXPECT_EQ(_G_telaAtual, TELA_ABERTURA);
    // After exactly 1800 ms of fade-out the opening hands over to the menu, and that last frame is
    // entirely black.
    quadro(FIM_FADE_IN + 10 + 1800);
    EXPECT_EQ(a_.etapa, 3);
    EXPECT_EQ(_G_telaAtual, TELA_MENU);
    EXPECT_TRUE(tudoPreto());
}

TEST_F(AberturaComFonte, SaidaLimpaEDestroi) {
    quadro(FIM_FADE_IN + 100);
    ASSERT_FALSE(tudoPreto());
    // Exit clears the buffer and releases the veil and font, leaving both pointers null.
    saiAbertura(a_);
    // Keeps TearDown from exiting a second time.
    entrou_ = false;
    EXPECT_TRUE(tudoPreto());
    EXPECT_EQ(a_.fadeBmp, nullptr);
    EXPECT_EQ(a_.fonteTempestaSeven, nullptr);
}

TEST_F(AberturaBase, SemFonteTelaPretaMesmosTempos) {
    // Reference timeline with the font.
    poeFonte();
    entra();
    ASSERT_NE(a_.fonteTempestaSeven, nullptr);
    // The timeline with the font is the reference the run without it must repeat.
    const auto comFonte = linhaDoTempo();
    // Frees the first entry's resources before entering again.
    saiAbertura(a_);

    // No "resources.dat": the loader reports, the opening goes on with no text.
    ASSERT_EQ(std::system("rm -f resources.dat"), 0);
    // The first run ended in the menu, so the screen is set back to the opening and the struct
    // reset before re-entering.
    _G_telaAtual = TELA_ABERTURA;
    limpaMensagens();
    a_ = Abertura{};
    entra();
    EXPECT_EQ(a_.fonteTempestaSeven, nullptr);
    ASSERT_EQ(mensagens().size(), 1u);
    EXPECT_EQ(mensagens()[0][0], "Erro ao abrir arquivo ttf");
    // The loader's stdout report, compared exactly, newline included.
    EXPECT_EQ(saida_, "Erro ao abrir arquivoTEMPESTASEVEN dentro do datafile!\n");
    bool sempreEscuro = true;
    // Without a font every frame must be entirely black and the stage changes must fall at the
    // same times, so the timing does not depend on the text.
    const auto semFonte = linhaDoTempo(&sempreEscuro);
    EXPECT_TRUE(sempreEscuro);
    EXPECT_EQ(semFonte, comFonte);
    EXPECT_EQ(_G_telaAtual, TELA_MENU);
}

TEST(TempoQuadro, PrimeiroQuadroMedeTudoDesdeOZero) {
    // The clock globals are saved here and restored at the end.
    const unsigned long relogio = RLG_elapsed_time;
    const double ultimo = RLG_last_time, dt = RLG_dt;
    // With no previous frame time, the first update measures dt from zero: 5234 ms gives 5.234 s.
    RLG_last_time = 0.0;
    RLG_dt = 0.01;
    RLG_elapsed_time = 5234;
    atualizaTempoQuadro();
    EXPECT_DOUBLE_EQ(RLG_dt, 5.234);
    EXPECT_DOUBLE_EQ(RLG_last_time, 5.234);
    // A frame 16 ms later gives a dt of 0.016.
    RLG_elapsed_time = 5250;
    atualizaTempoQuadro();
    EXPECT_NEAR(RLG_dt, 0.016, 1e-9);
    EXPECT_DOUBLE_EQ(RLG_last_time, 5.25);
    // A clock past 32 bits of milliseconds still converts without loss.
    RLG_elapsed_time = 5000000000UL;
    atualizaTempoQuadro();
    EXPECT_DOUBLE_EQ(RLG_last_time, 5000000.0);
    RLG_elapsed_time = relogio;
    RLG_last_time = ultimo;
    RLG_dt = dt;
}

TEST(Veus, OpacidadePelaDuracao) {
    const struct {
        unsigned long fim, agora, d;
        int a;
    } subindo[] = {{2800, 1000, 1800, 255}, {2800, 1001, 1800, 254}, {2800, 2799, 1800, 0}, {2000, 1500, 1000, 127}};
    // The rising cases fit 255 × (fim − agora) / d truncated; for example, 500 × 255 / 1000 =
    // 127.5, which becomes 127.
    for (const auto& c : subindo) EXPECT_EQ(opacidadeVeuSubindo(c.fim, c.agora, c.d), c.a) << c.agora;
    const struct {
        unsigned long inicio, agora, d;
        int a;
    } descendo[] = {{1000, 1000, 1800, 0}, {1000, 1007, 1800, 0}, {1000, 1008, 1800, 1}, {1000, 2799, 1800, 254},
                    {0, 999, 1000, 254}};
    // The falling cases fit 255 × (agora − inicio) / d truncated; for example, 7 of 1800 ms gives
    // 0.99, which becomes 0, and 8 gives 1.13, which becomes 1.
    for (const auto& c : descendo) EXPECT_EQ(opacidadeVeuDescendo(c.inicio, c.agora, c.d), c.a) << c.agora;
}

// Per the cases, SPACE counts in every case, ENTER only with aceitaEnter, and ESC never. The
// joystick button counts only when a joystick is present, and a mouse click only with aceitaMouse.
TEST(TeclaAcao, QuaisTeclasContam) {
    const bool joystick = _G_temJoystick;
    struct Caso {
        int tecla;  // -1: none
        bool joy, temJoystick, mouse;
        bool aceitaEnter, aceitaMouse;
        bool esperado;
    };
    const Caso casos[] = {
        {-1, false, false, false, true, true, false},
        {KEY_SPACE, false, false, false, false, false, true},
        {KEY_ENTER, false, false, false, true, false, true},
        {KEY_ENTER, false, false, false, false, true, false},
        {KEY_ESC, false, false, false, true, true, false},
        {-1, true, true, false, false, false, true},
        {-1, true, false, false, true, true, false},  // no joystick present: its button is ignored
        {-1, false, false, true, false, true, true},
        {-1, false, false, true, true, false, false},
    };
    for (const Caso& c : casos) {
        // Each case presses its key and releases it after the check, so no key carries into the
        // next case.
        if (c.tecla >= 0) key[c.tecla] = 1;
        joy[0].button[0].b = c.joy;
        _G_temJoystick = c.temJoystick;
        mouse_b = c.mouse ? 1 : 0;
        EXPECT_EQ(teclaAcao(c.aceitaEnter, c.aceitaMouse), c.esperado)
            << "key " << c.tecla << " joy " << c.joy << "/" << c.temJoystick << " mouse " << c.mouse;
        if (c.tecla >= 0) key[c.tecla] = 0;
    }
    // Input globals go back to released and the joystick flag to its saved value.
    joy[0].button[0].b = 0;
    mouse_b = 0;
    _G_temJoystick = joystick;
}

}  // namespace
