// The screen loop run headless over the real screens: the opening's timeline
// with no key, cut short by a held SPACE, ended by ESC; the fixed frame time
// the seeded generator and the music streams on the game clock.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "apoio/comum.h"
#include "frame/auxiliar.h"
#include "frame/musica.h"
#include "platform/alfont.h"
#include "platform/almp3.h"
#include "screens/headless.h"
#include "screens/quadro.h"
#include "screens/telas.h"

namespace {

const unsigned long ENTRADA = 1000;  // the clock when the run starts

class ExecucaoHeadless : public testing::Test {
protected:
    void SetUp() override {
        limpaMensagens();
        telaGuardada_ = _G_telaAtual;
        _G_telaAtual = TELA_ABERTURA;
        ASSERT_EQ(alfont_init(), 0);
        // "resources.dat" with the opening's TrueType font where it looks for it.
        ASSERT_EQ(mkdir("GUI", 0755), 0);
        escreveArquivo("GUI/TEMPESTASEVEN", leArquivo("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
        ASSERT_EQ(std::system("dat -a -n0 -s1 -r -t DATA resources.dat GUI > /dev/null 2>&1"), 0);
        // The menu after the opening draws from the generated archive and plays the wind.
        ASSERT_NE(carregaRecursosTeste(), nullptr);
        ASSERT_EQ(symlink((diretorioJogo() + "/streams.dat").c_str(), "streams.dat"), 0);
        windMP3.carregar(MUSICA_WIND);
        roteiro_.relogioInicial = ENTRADA;
        roteiro_.passoMs = 16;
        roteiro_.maxQuadros = 2000;
        roteiro_.aoFimDoQuadro = [this](int quadro, BITMAP* buffer) {
            telas_.push_back(_G_telaAtual);
            if (quadro == 200) textoNoQuadro200_ = temTinta(buffer);
        };
    }
    void TearDown() override {
        windMP3.destruir();
        alfont_exit();
        _G_telaAtual = telaGuardada_;
        set_trans_blender(0, 0, 0, 255);
    }
    static bool temTinta(BITMAP* b) {
        for (int y = 110; y < 175; ++y)
            for (int x = 0; x < 400; ++x)
                if (getpixel(b, x, y) != makecol(0, 0, 0)) return true;
        return false;
    }
    // The first frame whose end saw the menu's number: the opening's last frame.
    int quadroDaPassagem() const {
        for (size_t i = 0; i < telas_.size(); ++i)
            if (telas_[i] != TELA_ABERTURA) return static_cast<int>(i);
        return -1;
    }
    // Input: the close button once the opening has handed over, plus `teclas`.
    void fechaAoSairDaAbertura(std::function<void(int, unsigned long)> teclas = {}) {
        roteiro_.entrada = [teclas](int quadro, unsigned long agora) {
            if (teclas) teclas(quadro, agora);
            if (_G_telaAtual != TELA_ABERTURA) _G_close_button_pressed = true;
        };
    }

    DiretorioTemporario pasta_;
    RoteiroHeadless roteiro_;
    std::vector<short> telas_;
    bool textoNoQuadro200_ = false;
    short telaGuardada_ = 0;
};

TEST_F(ExecucaoHeadless, SemTeclaAberturaDuraSuaLinhaDoTempo) {
    fechaAoSairDaAbertura();
    const ResultadoHeadless r = executaHeadless(roteiro_, telasDoJogo());
    EXPECT_TRUE(mensagens().empty());
    EXPECT_FALSE(r.esgotou);
    // Fade-in to 2800, text until the first frame after 6300, fade-out of
    // 1800 ms: the frame at 8120 (1000 + 16 * 445) hands over to the menu.
    EXPECT_EQ(quadroDaPassagem(), 445);
    EXPECT_TRUE(textoNoQuadro200_) << "the text shows at 4200 ms";
    // The menu's first frame sees the close button and ends the game.
    EXPECT_EQ(r.quadros, 447);
    EXPECT_EQ(r.relogioFinal, ENTRADA + 16 * 447);
    EXPECT_FALSE(_G_close_button_pressed) << "input released after the run";
}

TEST_F(ExecucaoHeadless, EspacoSeguradoNoTextoAcabaCedo) {
    // SPACE held from 3000 ms, in the text stage that began at 2808.
    fechaAoSairDaAbertura([](int, unsigned long agora) { key[KEY_SPACE] = agora >= 3000; });
    const ResultadoHeadless r = executaHeadless(roteiro_, telasDoJogo());
    // The fade-out starts at 3000 and ends in the first frame from 4800 on.
    EXPECT_EQ(quadroDaPassagem(), 238);
    EXPECT_EQ(ENTRADA + 16 * 238, 4808u);
    EXPECT_LT(r.quadros, 445);
    EXPECT_EQ(key[KEY_SPACE], 0) << "keys released after the run";
}

TEST_F(ExecucaoHeadless, EspacoNoFadeInNaoEncurta) {
    // Held only while the picture fades in: the text still stays its 3500 ms.
    fechaAoSairDaAbertura([](int, unsigned long agora) { key[KEY_SPACE] = agora < 2800; });
    executaHeadless(roteiro_, telasDoJogo());
    EXPECT_EQ(quadroDaPassagem(), 445);
}

TEST_F(ExecucaoHeadless, EscSaiDoJogo) {
    roteiro_.entrada = [](int quadro, unsigned long) { key[KEY_ESC] = quadro >= 10; };
    const ResultadoHeadless r = executaHeadless(roteiro_, telasDoJogo());
    // The frame that sees ESC sets the quit flag; the loop ends after it.
    EXPECT_EQ(r.quadros, 11);
    EXPECT_FALSE(r.esgotou);
    EXPECT_EQ(_G_telaAtual, TELA_ABERTURA);
    EXPECT_EQ(quadroDaPassagem(), -1);
}

TEST_F(ExecucaoHeadless, SemSaidaParaNoLimiteComoOBotaoDeFechar) {
    roteiro_.maxQuadros = 30;
    const ResultadoHeadless r = executaHeadless(roteiro_, telasDoJogo());
    EXPECT_TRUE(r.esgotou);
    EXPECT_EQ(r.quadros, 31);
}

TEST_F(ExecucaoHeadless, PassoFixoEGeradorSemeado) {
    roteiro_.maxQuadros = 5;
    std::vector<double> dts;
    std::vector<int> sorteios;
    roteiro_.aoFimDoQuadro = [&dts](int, BITMAP*) { dts.push_back(RLG_dt); };
    roteiro_.entrada = [&sorteios](int quadro, unsigned long) {
        if (quadro == 0) sorteios.push_back(sorteio());
    };
    roteiro_.semente = 77;
    executaHeadless(roteiro_, telasDoJogo());
    _G_telaAtual = TELA_ABERTURA;
    executaHeadless(roteiro_, telasDoJogo());
    _G_telaAtual = TELA_ABERTURA;
    roteiro_.semente = 78;
    executaHeadless(roteiro_, telasDoJogo());
    ASSERT_EQ(sorteios.size(), 3u);
    EXPECT_EQ(sorteios[0], sorteios[1]);
    EXPECT_NE(sorteios[0], sorteios[2]);
    ASSERT_FALSE(dts.empty());
    for (double dt : dts) EXPECT_NEAR(dt, 0.016, 1e-9);
}

// A screen that only plays a music, as the game screen feeds one every frame.
musicaMP3* musicaDaTela = nullptr;
void telaDeMusica(bool* fdjogo) {
    musicaDaTela->tocar();
    while (!*fdjogo && _G_telaAtual == TELA_JOGO) {
        musicaDaTela->atualiza();
        testaSaida(fdjogo);
        finalizaQuadro();
    }
}

TEST_F(ExecucaoHeadless, MusicaAndaPeloRelogioDoJogo) {
    // Without a sound card the stream plays by its clock: 150 frames of 20 ms
    // are 3 s of music however fast the run goes.
    musicaMP3 m{};
    m.carregar(MUSICA_WIND);
    ASSERT_NE(m.mp3, nullptr);
    musicaDaTela = &m;
    _G_telaAtual = TELA_JOGO;
    roteiro_.passoMs = 20;
    roteiro_.maxQuadros = 150;
    const ResultadoHeadless r = executaHeadless(roteiro_, {{{TELA_JOGO}, telaDeMusica}});
    EXPECT_TRUE(r.esgotou);
    const int posicao = almp3_get_pos_msecs_mp3stream(m.mp3);
    EXPECT_GE(posicao, 2900);
    EXPECT_LE(posicao, 3100);
    m.destruir();
    musicaDaTela = nullptr;
    EXPECT_TRUE(mensagens().empty());
}

}  // namespace
