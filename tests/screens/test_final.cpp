// The ending driven frame by frame: its stage timings, which keys end it and
// when, the carrying climber and his walk, the pictures and the music.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "apoio/menu.h"
#include "frame/musica.h"
#include "platform/almp3.h"
#include "screens/final.h"
#include "screens/quadro.h"

namespace {

const unsigned long ENTRADA = 3000;

int volumeHeroi() {
    ALMP3_ESTATISTICA e;
    almp3_get_stats_mp3stream(heroiMP3.mp3, &e);
    return e.volume;
}

class FinalTeste : public TelaComArquivos {
protected:
    void SetUp() override {
        TelaComArquivos::SetUp();
        if (HasFatalFailure()) return;
        _G_telaAtual = TELA_FINAL;
    }
    void TearDown() override {
        if (entrou_) saiFinal(f_);
        TelaComArquivos::TearDown();
    }
    void entra() {
        RLG_elapsed_time = ENTRADA;
        entraFinal(f_);
        entrou_ = true;
    }
    void quadro(unsigned long agora) {
        clear_to_color(_G_bufferTela, makecol(0, 0, 0));
        quadroFinal(f_, agora);
        t_ = agora;
    }
    // Frames every 16 ms until the hand-over (or `ate`); the stage changes seen.
    std::vector<std::pair<unsigned long, short>> linhaDoTempo(unsigned long ate = ENTRADA + 60000) {
        std::vector<std::pair<unsigned long, short>> mudancas;
        short etapa = f_.etapa;
        for (unsigned long t = ENTRADA; _G_telaAtual == TELA_FINAL && t < ate; t += 16) {
            quadro(t);
            if (f_.etapa != etapa) mudancas.push_back({t, f_.etapa});
            etapa = f_.etapa;
        }
        return mudancas;
    }
    // True when the tribute picture is drawn solid at (225, 180).
    bool homenagemSolida() const { return figuraSolidaEm(f_.bmpHomenagem, 225, 180); }

    Final f_;
    bool entrou_ = false;
    unsigned long t_ = 0;
};

TEST_F(FinalTeste, EntradaPreparaEncostaPassoEMusica) {
    entra();
    EXPECT_EQ(f_.etapa, 0);
    EXPECT_EQ(f_.inicioFadeIn, ENTRADA);
    EXPECT_EQ(f_.fimFadeIn, ENTRADA + 3100);
    EXPECT_EQ(f_.frameOlek, 0u);
    EXPECT_EQ(f_.cronometroOlek, ENTRADA);
    EXPECT_NEAR(f_.chao.angChao, -0.1949, 1e-4);
    EXPECT_NEAR(f_.chao.distChao, 387.33, 1e-2);
    EXPECT_EQ(f_.chao.hotyChao, static_cast<int>(0.17 * f_.chao.bmpTexturaChao->h));
    EXPECT_EQ(almp3_get_pos_msecs_mp3stream(heroiMP3.mp3), 0);
    EXPECT_EQ(almp3_poll_mp3stream(heroiMP3.mp3), ALMP3_OK);
}

TEST_F(FinalTeste, SemTeclaDuraQuase49Segundos) {
    entra();
    const auto m = linhaDoTempo();
    // Frames at 3000 + 16 k.
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[0], (std::pair<unsigned long, short>{6104, 1}));    // 3100 ms of fade-in
    EXPECT_EQ(m[1], (std::pair<unsigned long, short>{7912, 2}));    // 1800 ms later
    EXPECT_EQ(m[2], (std::pair<unsigned long, short>{49912, 3}));   // 42000 ms of pictures
    EXPECT_EQ(m[3], (std::pair<unsigned long, short>{51720, 4}));   // 1800 ms of fade-out
    EXPECT_EQ(_G_telaAtual, TELA_CREDITOS);
    for (int y = 0; y < 300; y += 5)
        for (int x = 0; x < 400; x += 5) ASSERT_EQ(pixel(x, y), makecol(0, 0, 0));
}

TEST_F(FinalTeste, VolumeEVeusAcompanhamOTempo) {
    entra();
    const struct {
        unsigned long t;
        int volume;
    } fadeIn[] = {{ENTRADA, 0}, {ENTRADA + 1550, 128}, {ENTRADA + 3099, 255}, {ENTRADA + 3100, 254}};
    for (const auto& c : fadeIn) {
        quadro(c.t);
        EXPECT_EQ(volumeHeroi(), c.volume) << c.t - ENTRADA;
    }
    ASSERT_EQ(f_.etapa, 1);
    key[KEY_SPACE] = 1;
    quadro(ENTRADA + 3100 + 1800);
    ASSERT_EQ(f_.etapa, 3);
    key[KEY_SPACE] = 0;
    const unsigned long inicio = f_.inicioFadeOut;
    quadro(inicio + 900);
    EXPECT_EQ(volumeHeroi(), 255 - 127);
    quadro(inicio + 1800);
    EXPECT_EQ(f_.etapa, 4);
    EXPECT_EQ(volumeHeroi(), 0);
}

// SPACE, ESC and (with a joystick) its button end the pictures only once
// they are shown; held from the start they end them in the first frame.
// ENTER never does, nor the button of a joystick that is not there.
TEST_F(FinalTeste, QuaisTeclasEncerramEQuando) {
    struct Caso {
        int tecla;  // -1: the joystick's button
        bool temJoystick;
        bool encerra;
    };
    const Caso casos[] = {{KEY_SPACE, false, true}, {KEY_ESC, false, true}, {-1, true, true},
                          {-1, false, false},       {KEY_ENTER, false, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tecla);
        if (entrou_) saiFinal(f_);
        f_ = Final{};
        _G_telaAtual = TELA_FINAL;
        soltaTudo();
        _G_temJoystick = c.temJoystick;
        entra();
        if (c.tecla >= 0)
            key[c.tecla] = 1;
        else
            joy[0].button[0].b = 1;
        const auto m = linhaDoTempo(ENTRADA + 7000);
        ASSERT_GE(m.size(), 2u);
        EXPECT_EQ(m[0], (std::pair<unsigned long, short>{6104, 1}));
        // The pictures come up at 7912: a key held then ends them at once.
        EXPECT_EQ(m[1], (std::pair<unsigned long, short>{7912, c.encerra ? short(3) : short(2)}));
        if (c.encerra) {
            // Only skips to the fade-out: the credits follow, the program goes on.
            ASSERT_EQ(m.size(), 3u);
            EXPECT_EQ(m[2], (std::pair<unsigned long, short>{7912 + 1808, 4}));
            EXPECT_EQ(_G_telaAtual, TELA_CREDITOS);
        } else {
            EXPECT_EQ(m.size(), 2u);
            EXPECT_EQ(_G_telaAtual, TELA_FINAL);
        }
    }
}

TEST_F(FinalTeste, FigurasSoDaEtapa2EmDiante) {
    entra();
    quadro(ENTRADA + 3100);  // stage 1 begins: pictures invisible
    ASSERT_EQ(f_.etapa, 1);
    EXPECT_FALSE(homenagemSolida());
    quadro(ENTRADA + 3100 + 900);
    EXPECT_FALSE(homenagemSolida());
    quadro(ENTRADA + 3100 + 1800);
    EXPECT_EQ(f_.etapa, 2);
    EXPECT_TRUE(homenagemSolida());
    quadro(ENTRADA + 20000);
    EXPECT_TRUE(homenagemSolida());
    // The phrase is centred on (200, 150).
    EXPECT_TRUE(figuraSolidaEm(f_.bmpFrase2, 200 - f_.bmpFrase2->w / 2, 150 - f_.bmpFrase2->h / 2));
}

TEST_F(FinalTeste, PassoMudaDepoisDe209msEVoltaAoZero) {
    entra();
    f_.cronometroOlek = 10000;
    f_.frameOlek = 6;
    quadro(10209);
    EXPECT_EQ(f_.frameOlek, 6u);
    quadro(10210);
    EXPECT_EQ(f_.frameOlek, 7u);
    quadro(10419);
    EXPECT_EQ(f_.frameOlek, 7u);
    quadro(10420);
    EXPECT_EQ(f_.frameOlek, 0u);
}

// The composite is always 33x49: legs, then the body over them, both from
// the top-left corner; a larger picture is cut at the right and bottom.
TEST_F(FinalTeste, OlekCarregandoEm33Por49) {
    entra();
    for (unsigned q = 0; q < 8; ++q) {
        int hx = -1, hy = -1;
        BITMAP* b = compoeOlekCarregando(f_, q, &hx, &hy);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->w, 33);
        EXPECT_EQ(b->h, 49);
        EXPECT_GT(hy, 0);
        destroy_bitmap(b);
    }
    BITMAP* grande = create_bitmap(60, 70);
    clear_to_color(grande, makecol(10, 200, 30));
    BITMAP* corpo = f_.bmpOlekCostasGaspor;
    f_.bmpOlekCostasGaspor = grande;
    int hx, hy;
    BITMAP* b = compoeOlekCarregando(f_, 0, &hx, &hy);
    f_.bmpOlekCostasGaspor = corpo;
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->w, 33);
    EXPECT_EQ(b->h, 49);
    EXPECT_EQ(getpixel(b, 0, 0), makecol(10, 200, 30));
    EXPECT_EQ(getpixel(b, 32, 48), makecol(10, 200, 30));
    destroy_bitmap(b);
    destroy_bitmap(grande);
}

// Drawn mirrored with the legs' hot spot on (200, 267): the composite's
// right edge lands at 200 + hotx, its top at 267 - hoty. A body picture whose
// left half is green and right half clear shows green on the right half of
// that box only; nothing outside the box changes.
TEST_F(FinalTeste, OlekEspelhadoNoSeuLugar) {
    entra();
    RLG_dt = 0.0;  // the same scene twice: nothing scrolls, no snow moves
    const unsigned long t = ENTRADA + 10000;
    quadro(t);
    BITMAP* cena = create_bitmap(400, 300);
    blit(_G_bufferTela, cena, 0, 0, 0, 0, 400, 300);
    int hx, hy;
    BITMAP* b = compoeOlekCarregando(f_, f_.frameOlek, &hx, &hy);
    ASSERT_NE(b, nullptr);
    destroy_bitmap(b);

    BITMAP* corpo = f_.bmpOlekCostasGaspor;
    BITMAP* meio = create_bitmap(33, 49);
    clear_to_color(meio, makecol(255, 0, 255));
    rectfill(meio, 0, 0, 16, 48, makecol(0, 255, 0));
    f_.bmpOlekCostasGaspor = meio;
    quadro(t);
    f_.bmpOlekCostasGaspor = corpo;
    destroy_bitmap(meio);

    const int x0 = 200 + hx - 33, y0 = 267 - hy;
    int verdes = 0, foraMudou = 0, esquerdaVerde = 0;
    for (int y = y0 - 2; y < y0 + 51; ++y)
        for (int x = x0 - 2; x < x0 + 35; ++x) {
            const int p = pixel(x, y);
            const bool verde = getg32(p) > getr32(p) + 40 && getg32(p) > getb32(p) + 40;
            const bool dentro = x >= x0 && x < x0 + 33 && y >= y0 && y < y0 + 49;
            if (!dentro) foraMudou += p != getpixel(cena, x, y);
            else if (x >= x0 + 16) verdes += verde;
            else esquerdaVerde += verde;
        }
    EXPECT_EQ(foraMudou, 0);
    EXPECT_GT(verdes, 17 * 49 * 3 / 4);  // snow may fall over a few of them
    EXPECT_EQ(esquerdaVerde, 0);
    destroy_bitmap(cena);
}

// The ground strip lies along the whole slope, up to its right end at
// (400, 230): the same frame drawn with a clear ground texture differs just
// above the slope's edge all the way along.
TEST_F(FinalTeste, ChaoVaiAteOFimDaEncosta) {
    entra();
    RLG_dt = 0.0;
    const unsigned long t = ENTRADA + 10000;
    quadro(t);
    BITMAP* cena = create_bitmap(400, 300);
    blit(_G_bufferTela, cena, 0, 0, 0, 0, 400, 300);
    BITMAP* textura = f_.chao.bmpTexturaChao;
    BITMAP* clara = create_bitmap(textura->w, textura->h);
    clear_to_color(clara, makecol(255, 0, 255));
    f_.chao.bmpTexturaChao = clara;
    quadro(t);
    f_.chao.bmpTexturaChao = textura;
    for (int x = 70; x < 396; x += 10) {  // further left the slope is below the picture
        const int yBorda = 305 - (x - 20) * 75 / 380;
        int diferentes = 0;
        for (int y = yBorda - 8; y < yBorda + 8; ++y) diferentes += getpixel(cena, x, y) != pixel(x, y);
        EXPECT_GT(diferentes, 3) << "no ground at x " << x;
    }
    destroy_bitmap(clara);
    destroy_bitmap(cena);
}

TEST_F(FinalTeste, SaidaParaAMusicaEDestroi) {
    entra();
    quadro(ENTRADA + 100);
    saiFinal(f_);
    entrou_ = false;
    EXPECT_EQ(f_.fadeBmp, nullptr);
    EXPECT_EQ(almp3_poll_mp3stream(heroiMP3.mp3), ALMP3_POLL_NAOTOCANDO);
    for (int y = 0; y < 300; y += 3)
        for (int x = 0; x < 400; x += 3) ASSERT_EQ(pixel(x, y), makecol(0, 0, 0));
}

}  // namespace
