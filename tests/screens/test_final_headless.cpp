// The menu, the game and the ending through the real screen loop, headless:
// from the menu into the game and back with ESC, then out by the exit item;
// the ending skipped with SPACE once its pictures are up, the credits after it
// with their own fade-in, back to the menu on the credits item, down to exit.
// A contact strip of some frames of each run is written beside the build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apoio/menu.h"
#include "frame/musica.h"
#include "level/fase.h"
#include "platform/almp3.h"
#include "screens/headless.h"
#include "screens/telas.h"

namespace {

struct Tecla {
    unsigned long de, ate;  // held from `de` to before `ate` (ms)
    int tecla;
};

class FinalNoLaco : public TelaComArquivos {
protected:
    // Runs the loop from `tela` at 20 ms a frame with the keys of `roteiro`;
    // notes each change of screen and puts the frames at `fotos` (ms) into a
    // strip saved as `nome`.png beside the build.
    ResultadoHeadless roda(short tela, const std::vector<Tecla>& roteiro, const std::vector<unsigned long>& fotos,
                           const std::string& nome) {
        RoteiroHeadless r;
        r.relogioInicial = 1000;
        r.passoMs = 20;
        r.maxQuadros = 2000;
        r.entrada = [&roteiro](int, unsigned long agora) {
            for (const Tecla& t : roteiro) key[t.tecla] = 0;
            for (const Tecla& t : roteiro)
                if (agora >= t.de && agora < t.ate) key[t.tecla] = 1;
        };
        BITMAP* tira = create_bitmap(200 * static_cast<int>(fotos.size()), 150);
        clear_to_color(tira, makecol(0, 0, 0));
        r.aoFimDoQuadro = [&](int, BITMAP* buf) {
            const unsigned long agora = RLG_elapsed_time;
            if (telas_.empty() || telas_.back().second != _G_telaAtual) telas_.push_back({agora, _G_telaAtual});
            for (size_t i = 0; i < fotos.size(); ++i)
                if (agora <= fotos[i] && fotos[i] < agora + 20)
                    stretch_blit(buf, tira, 0, 0, 400, 300, 200 * static_cast<int>(i), 0, 200, 150);
        };
        _G_telaAtual = tela;
        const ResultadoHeadless res = executaHeadless(r, telasDoJogo());
        EXPECT_TRUE(salvaPng(tira, diretorioJogo() + "/../" + nome + ".png"));
        destroy_bitmap(tira);
        return res;
    }
    // The screen seen at the end of each frame, at each change: (clock, screen).
    std::vector<std::pair<unsigned long, short>> telas_;
};

TEST_F(FinalNoLaco, MenuJogoEscMenuESai) {
    // Menu waiting from 2000; SPACE starts, the fade-out hands over 1800 ms
    // later; ESC in the game at 12000 goes back to the menu; three downs to
    // exit and ENTER: 1800 ms of fade-out and the program ends.
    const std::vector<Tecla> roteiro = {{2500, 2600, KEY_SPACE}, {12000, 12100, KEY_ESC},
                                        {14000, 14100, KEY_DOWN}, {14300, 14400, KEY_DOWN},
                                        {14600, 14700, KEY_DOWN}, {15000, 15100, KEY_ENTER}};
    const ResultadoHeadless res =
        roda(TELA_MENU, roteiro, {2000, 3400, 5000, 8000, 11000, 12500, 14800, 16000}, "menu-jogo-menu");
    EXPECT_FALSE(res.esgotou);
    ASSERT_EQ(telas_.size(), 3u);
    EXPECT_EQ(telas_[0].second, TELA_MENU);
    EXPECT_EQ(telas_[1].second, TELA_JOGO);
    EXPECT_GE(telas_[1].first, 2500u + 1800);
    EXPECT_LE(telas_[1].first, 2500u + 1800 + 40);
    EXPECT_EQ(telas_[2].second, TELA_MENU);
    EXPECT_GE(telas_[2].first, 12000u);
    EXPECT_LE(telas_[2].first, 12100u);
    EXPECT_GE(res.relogioFinal, 15000u + 1800);
    EXPECT_LE(res.relogioFinal, 15000u + 1800 + 60);
    EXPECT_TRUE(_G_unicaFase.foiGerada()) << "start made a map";
}

TEST_F(FinalNoLaco, FinalCreditosMenuESai) {
    // Ending: pictures up at 5900 (3100 + 1800 after 1000); SPACE from 6500
    // starts its fade-out, the credits come in at about 8300 and fade in for
    // 1000 ms; SPACE there goes back to the menu, DOWN selects exit, ENTER
    // fades out for 1800 ms and quits.
    const std::vector<Tecla> roteiro = {
        {6500, 6600, KEY_SPACE}, {10000, 10100, KEY_SPACE}, {10500, 10600, KEY_DOWN}, {11000, 11100, KEY_ENTER}};
    const ResultadoHeadless res =
        roda(TELA_FINAL, roteiro, {2000, 6000, 7400, 8400, 9400, 10300, 10700, 12000}, "final-creditos-menu");
    EXPECT_FALSE(res.esgotou);
    EXPECT_TRUE(mensagens().empty());

    // The ending hands over to the credits page after its 1800 ms fade-out,
    // the credits to the menu, and the exit's fade-out ends the program.
    ASSERT_EQ(telas_.size(), 3u);
    EXPECT_EQ(telas_[0].second, TELA_FINAL);
    EXPECT_EQ(telas_[1].second, TELA_CREDITOS);
    EXPECT_GE(telas_[1].first, 6500u + 1800);
    EXPECT_LE(telas_[1].first, 6500u + 1800 + 60);
    EXPECT_EQ(telas_[2].second, TELA_MENU);
    EXPECT_GE(telas_[2].first, 10000u);
    EXPECT_GE(res.relogioFinal, 11000u + 1800);
    EXPECT_LE(res.relogioFinal, 11000u + 1800 + 60);
    EXPECT_EQ(sons(), (std::vector<int>{AMOSTRA_MENUBACK, AMOSTRA_MENUOVER, AMOSTRA_MENUOK}));
    // Both musics were stopped when their screens returned.
    EXPECT_EQ(almp3_poll_mp3stream(heroiMP3.mp3), ALMP3_POLL_NAOTOCANDO);
    EXPECT_EQ(almp3_poll_mp3stream(windMP3.mp3), ALMP3_POLL_NAOTOCANDO);
}

}  // namespace
