// The ending and the menu through the real screen loop, headless: the ending
// skipped with SPACE once its pictures are up, the credits after it with their
// own fade-in, back to the menu on the credits item, down to exit, and the
// program ends. A contact strip of some frames is written beside the build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/musica.h"
#include "platform/almp3.h"
#include "screens/headless.h"
#include "screens/telas.h"
#include "tests/test_menu_apoio.h"

namespace {

struct Tecla {
    unsigned long de, ate;  // held from `de` to before `ate` (ms)
    int tecla;
};

class FinalNoLaco : public TelaComArquivos {};

TEST_F(FinalNoLaco, FinalCreditosMenuESai) {
    const unsigned long inicio = 1000;
    // Ending: pictures up at 5900 (3100 + 1800 after 1000); SPACE from 6500
    // starts its fade-out, the credits come in at about 8300 and fade in for
    // 1000 ms; SPACE there goes back to the menu, DOWN selects exit, ENTER
    // fades out for 1800 ms and quits.
    const std::vector<Tecla> roteiro = {
        {6500, 6600, KEY_SPACE}, {10000, 10100, KEY_SPACE}, {10500, 10600, KEY_DOWN}, {11000, 11100, KEY_ENTER}};
    RoteiroHeadless r;
    r.relogioInicial = inicio;
    r.passoMs = 20;
    r.maxQuadros = 2000;
    r.entrada = [&roteiro](int, unsigned long agora) {
        for (const Tecla& t : roteiro) key[t.tecla] = 0;
        for (const Tecla& t : roteiro)
            if (agora >= t.de && agora < t.ate) key[t.tecla] = 1;
    };
    std::vector<std::pair<unsigned long, short>> telas;
    const std::vector<unsigned long> fotos = {2000, 6000, 7400, 8400, 9400, 10300, 10700, 12000};
    BITMAP* tira = create_bitmap(200 * static_cast<int>(fotos.size()), 150);
    clear_to_color(tira, makecol(0, 0, 0));
    r.aoFimDoQuadro = [&](int, BITMAP* buf) {
        const unsigned long agora = RLG_elapsed_time;
        if (telas.empty() || telas.back().second != _G_telaAtual) telas.push_back({agora, _G_telaAtual});
        for (size_t i = 0; i < fotos.size(); ++i)
            if (agora <= fotos[i] && fotos[i] < agora + 20)
                stretch_blit(buf, tira, 0, 0, 400, 300, 200 * static_cast<int>(i), 0, 200, 150);
    };
    _G_telaAtual = TELA_FINAL;
    const ResultadoHeadless res = executaHeadless(r, telasDoJogo());
    EXPECT_FALSE(res.esgotou);
    EXPECT_TRUE(mensagens().empty());

    // The ending hands over to the credits page after its 1800 ms fade-out,
    // the credits to the menu, and the exit's fade-out ends the program.
    ASSERT_EQ(telas.size(), 3u);
    EXPECT_EQ(telas[0].second, TELA_FINAL);
    EXPECT_EQ(telas[1].second, TELA_CREDITOS);
    EXPECT_GE(telas[1].first, 6500u + 1800);
    EXPECT_LE(telas[1].first, 6500u + 1800 + 60);
    EXPECT_EQ(telas[2].second, TELA_MENU);
    EXPECT_GE(telas[2].first, 10000u);
    EXPECT_GE(res.relogioFinal, 11000u + 1800);
    EXPECT_LE(res.relogioFinal, 11000u + 1800 + 60);
    EXPECT_EQ(sons(), (std::vector<int>{ITEM_MENUBACK, ITEM_MENUOVER, ITEM_MENUOK}));
    // Both musics were stopped when their screens returned.
    EXPECT_EQ(almp3_poll_mp3stream(heroiMP3.mp3), ALMP3_POLL_NAOTOCANDO);
    EXPECT_EQ(almp3_poll_mp3stream(windMP3.mp3), ALMP3_POLL_NAOTOCANDO);

    const std::string caminho = diretorioJogo() + "/../final-creditos-menu.bmp";
    EXPECT_EQ(save_bitmap(caminho.c_str(), tira, nullptr), 0);
    destroy_bitmap(tira);
}

}  // namespace
