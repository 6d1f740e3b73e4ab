// The headless driver of the game screen: its frame clock, its script, its
// visits and where it puts the climber.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "apoio/visita.h"
#include "climbers/protagonista.h"
#include "frame/definicoes.h"
#include "level/fase.h"
#include "screens/conducao.h"
#include "screens/progresso.h"

namespace {

// One frame as the end-of-frame callback sees it: index, driver clock in ms, game stage, the
// climber's block, and whether UP and SPACE were held.
struct Visto {
    int quadro;
    unsigned long ms;
    short etapa;
    short bloco;
    bool cima;
    bool espaco;
};

// Runs the driver with a callback that records every frame; the result is copied out only when r
// is given.
std::vector<Visto> roda(Conducao& c, ResultadoConducao* r = nullptr) {
    std::vector<Visto> vistos;
    c.aoFimDoQuadro = [&vistos](int q, unsigned long ms, const Jogo& j, BITMAP*) {
        vistos.push_back({q, ms, j.etapa, j.Olek->blocoAtual(), key[KEY_UP] != 0, key[KEY_SPACE] != 0});
    };
    const ResultadoConducao res = conduzJogo(c);
    if (r) *r = res;
    return vistos;
}

TEST(Conducao, QuadrosDeUmSetentaAvosDeSegundoComOsTempos) {
    PastaDoJogo pasta;
    Conducao c;
    c.duracaoMs = 1000;
    ResultadoConducao r;
    const std::vector<Visto> v = roda(c, &r);
    // 1000 ms at 70 frames a second gives exactly 70 frames, each stamped q × 1000 / 70 truncated,
    // so frame 35 falls at 500 ms.
    ASSERT_EQ(v.size(), 70u);
    EXPECT_EQ(r.quadros, 70);
    EXPECT_EQ(r.visitas, 1);
    EXPECT_EQ(r.telaFinal, TELA_JOGO) << "the time ran out in the middle of the visit";
    for (const Visto& q : v) {
        EXPECT_EQ(q.ms, static_cast<unsigned long>(q.quadro * 1000 / 70)) << q.quadro;
    }
    EXPECT_EQ(v[35].ms, 500u);
    // A new run: 250 ms black, then the tutorial's fade-in.
    EXPECT_EQ(v[17].etapa, ET_MUSICA1);
    // Frame 17 is at 242 ms, still inside the 250 ms of black; frame 18, at 257 ms, is the first
    // of the fade-in.
    EXPECT_EQ(v[18].etapa, ET_FADEIN1);
}

TEST(Conducao, AsTeclasValemDoInicioAteAntesDoFim) {
    PastaDoJogo pasta;
    Conducao c;
    c.duracaoMs = 600;
    TeclasNoTempo t;
    std::string erro;
    ASSERT_TRUE(leLinhaRoteiro("100 300 UP SPACE", t, erro)) << erro;
    c.roteiro.push_back(t);
    for (const Visto& q : roda(c)) {
        // Scripted keys are held from de inclusive to ate exclusive: down from 100 ms, released at
        // 300 ms.
        const bool dentro = q.ms >= 100 && q.ms < 300;
        EXPECT_EQ(q.cima, dentro) << q.ms;
        EXPECT_EQ(q.espaco, dentro) << q.ms;
    }
}

TEST(Conducao, LinhasDeRoteiro) {
    struct Caso {
        const char* linha;
        bool vale;
        unsigned long de, ate;
        std::vector<int> teclas;
    };
    // A line is two times, then key names. Surrounding spaces are tolerated, and equal times with
    // no keys are valid. An end before the start, a missing time, or an unknown or lowercase name
    // is rejected.
    const Caso casos[] = {
        {"0 500 DOWN", true, 0, 500, {KEY_DOWN}},
        {"  20 40 LEFT RIGHT ENTER ESC G ", true, 20, 40, {KEY_LEFT, KEY_RIGHT, KEY_ENTER, KEY_ESC, KEY_G}},
        {"10 10", true, 10, 10, {}},
        {"10 5 UP", false, 0, 0, {}},
        {"10 UP", false, 0, 0, {}},
        {"0 100 JUMP", false, 0, 0, {}},
        {"0 100 up", false, 0, 0, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        TeclasNoTempo t;
        std::string erro;
        EXPECT_EQ(leLinhaRoteiro(c.linha, t, erro), c.vale);
        if (!c.vale) {
            // Every rejected line must come with an error message.
            EXPECT_FALSE(erro.empty());
            continue;
        }
        EXPECT_EQ(t.de, c.de);
        EXPECT_EQ(t.ate, c.ate);
        EXPECT_EQ(t.teclas, c.teclas);
    }
}

// Out of time at a checkpoint saved with one second: each visit dies, and
// the next starts where the last ended, until the visits run out.
TEST(Conducao, DepoisDeUmaMorteAProximaVisitaRetomaNoCheckpoint) {
    PastaDoJogo pasta;
    Conducao c;
    c.checkpoint = CHECKPOINT_MEDIA2_A;
    c.relogioCheckpoint = 1;
    c.visitas = 2;
    c.duracaoMs = 60000;
    ResultadoConducao r;
    const std::vector<Visto> v = roda(c, &r);
    EXPECT_EQ(r.visitas, 2);
    EXPECT_EQ(r.telaFinal, TELA_MENU);
    EXPECT_LT(r.ms, 30000u) << "both visits end in the menu long before the time is up";
    EXPECT_EQ(_G_checkpointParaFase, CHECKPOINT_MEDIA2_A);
    int fins = 0;
    // Counts frames where one visit's ET_FIM is followed by the next visit's ET_MUSICA2; two
    // visits give one such join.
    for (size_t i = 1; i < v.size(); ++i)
        if (v[i].etapa == ET_MUSICA2 && v[i - 1].etapa == ET_FIM) ++fins;
    EXPECT_EQ(fins, 1) << "the second visit starts black after the first one's last frame";
    EXPECT_EQ(v.back().etapa, ET_FIM);
    // The last frame is the second visit's end, in block BLOCO_M2_6.
    EXPECT_EQ(v.back().bloco, BLOCO_M2_6);
}

TEST(Conducao, EscTerminaAVisitaNoMenu) {
    PastaDoJogo pasta;
    Conducao c;
    c.duracaoMs = 5000;
    TeclasNoTempo t;
    std::string erro;
    ASSERT_TRUE(leLinhaRoteiro("1000 1100 ESC", t, erro));
    c.roteiro.push_back(t);
    ResultadoConducao r;
    const std::vector<Visto> v = roda(c, &r);
    EXPECT_EQ(r.telaFinal, TELA_MENU);
    // The ESC window opens at 1000 ms, and that frame is the last one recorded.
    EXPECT_EQ(v.back().ms, 1000u);
    // Leaving by ESC keeps no checkpoint for the next run.
    EXPECT_EQ(_G_checkpointParaFase, NENHUM_CHECKPOINT);
}

// Put into block 68 left of x 74 he wins in the first frame of play, and
// the visit ends in the ending with the run started afresh.
TEST(Conducao, PostoNoBloco68ElePassaAoFinal) {
    PastaDoJogo pasta;
    Conducao c;
    c.checkpoint = CHECKPOINT_FINAL_B;
    c.relogioCheckpoint = 800;
    c.blocoInicial = BLOCO_E_9;
    c.xInicial = 60;
    c.yInicial = 250;
    c.duracaoMs = 20000;
    // Cleared first so the test sees the win set it, and cleared again at the end.
    _G_config.zerou = false;
    ResultadoConducao r;
    const std::vector<Visto> v = roda(c, &r);
    ASSERT_GT(v.size(), 2u);
    // By frame 1 the climber is already in the chosen block.
    EXPECT_EQ(v[1].bloco, BLOCO_E_9);
    EXPECT_EQ(r.telaFinal, TELA_FINAL);
    EXPECT_TRUE(_G_config.zerou);
    EXPECT_EQ(_G_checkpointParaFase, NENHUM_CHECKPOINT);
    bool viuFrase = false;
    for (const Visto& q : v) viuFrase = viuFrase || q.etapa == ET_FRASE;
    EXPECT_TRUE(viuFrase);
    _G_config.zerou = false;
}

}  // namespace

namespace {

// The scripted route of tools/roteiros/tutorial.txt: a new run that walks the
// whole tutorial (every balloon of blocks 1 to 3 raised and closed), fades
// out below block 3 and starts the main game one block lower.
TEST(Conducao, ORoteiroDoTutorialChegaAoJogoPrincipal) {
    PastaDoJogo pasta;
    Conducao c;
    std::string erro;
    // The script is read from the source tree at VYRN_SOURCE_DIR; a bad line fails the test with
    // its message.
    ASSERT_TRUE(leRoteiro(std::string(VYRN_SOURCE_DIR) + "/tools/roteiros/tutorial.txt", c.roteiro, erro)) << erro;
    c.duracaoMs = 67500;
    std::vector<short> dialogos;
    short ultimaEtapa = -1;
    char checkpointNaFadeIn = -1;
    c.aoFimDoQuadro = [&](int, unsigned long, const Jogo& j, BITMAP*) {
        // Adds a tutorial dialogue stage only when it differs from the last one kept, so the list
        // holds the order of appearance without repeats.
        if (dialogos.empty() || dialogos.back() != j.etapaIntroTuto) dialogos.push_back(j.etapaIntroTuto);
        // Takes the checkpoint at the frame where the black pause gives way to the second fade-in.
        if (j.etapa == ET_FADEIN2 && ultimaEtapa == ET_MUSICA2) checkpointNaFadeIn = _G_checkpointParaFase;
        ultimaEtapa = j.etapa;
    };
    const ResultadoConducao r = conduzJogo(c);
    EXPECT_EQ(r.visitas, 1);
    for (short texto : {IET_GASPORCAI, IET_TEXTO2, IET_TEXTO2b, IET_TEXTO4, IET_TEXTO4b, IET_TEXTO5, IET_TEXTO5b,
                        IET_TEXTO6, IET_TEXTO6b, IET_EQTEXTO, IET_TEXTO7, IET_TEXTO7b, IET_TEXTO8, IET_TEXTO8b,
                        IET_TEXTO9, IET_TEXTO10, IET_TEXTO10b, IET_TEXTO11, IET_FIM})
        EXPECT_NE(std::find(dialogos.begin(), dialogos.end(), texto), dialogos.end()) << "never shown: " << texto;
    EXPECT_EQ(checkpointNaFadeIn, CHECKPOINT_FACIL1) << "the first block of the easy part raises its checkpoint";
    EXPECT_EQ(ultimaEtapa, ET_ESPERA2);
}

}  // namespace
