// The game screen's stages: their durations, veils and music, the raising
// of checkpoints with the progress-saved label, the countdown, death, the
// win and the hand-over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "apoio/comum.h"
#include "apoio/visita.h"
#include "climbers/protagonista.h"
#include "frame/definicoes.h"
#include "frame/musica.h"
#include "frame/som.h"
#include "level/fase.h"

namespace {

const unsigned long T0 = 10000;  // the clock at entry

// Counts how often one sound item appears in the visit's log of sounds.
int conta(const std::vector<int>& itens, int item) { return static_cast<int>(std::count(itens.begin(), itens.end(), item)); }

// A visit resumed at a checkpoint of the main game (black, then the fade-in),
// played until the main game runs; answers the clock then. He waits standing
// on the floor of block 2, where nothing is raised in the main game (most
// blocks of the map are still empty: he would fall through them).
unsigned long noJogoPrincipal(VisitaJogo& v) {
    // A checkpoint start is black until T0 + 1500 and then fades in for 1000 ms, so the main game
    // runs by T0 + 3000.
    v.entra(T0);
    v.poeNoBloco(BLOCO_I_2, 290, 207.5);
    v.j.Olek->estado = ESTADO_PISO;
    v.quadrosAte(T0 + 3000);
    EXPECT_EQ(v.j.etapa, ET_ESPERA2);
    // The clock of the last frame quadrosAte played, which tests then use as their base time.
    return RLG_elapsed_time;
}

// The default 1501 is the full countdown every new run starts with.
InicioVisita noCheckpoint(char c, int relogio = 1501) {
    InicioVisita i;
    i.checkpoint = c;
    i.relogioCheckpoint = relogio;
    return i;
}

// A frame at clock t, then what the stage is.
short etapaEm(VisitaJogo& v, unsigned long t) {
    v.quadro(t);
    return v.j.etapa;
}

// A new run stays black in ET_MUSICA1 until T0 + 250, fades in for 1800 ms from T0 + 251, and
// reaches ET_ESPERA1 at T0 + 2051.
TEST(JogoEtapas, UmaNovaCorridaFicaNegraEDepoisClareia) {
    VisitaJogo v;
    v.entra(T0);
    EXPECT_EQ(v.j.etapa, ET_MUSICA1);
    EXPECT_EQ(etapaEm(v, T0 + 14), ET_MUSICA1);
    EXPECT_EQ(getpixel(_G_bufferTela, 200, 150), makecol(0, 0, 0));
    EXPECT_EQ(etapaEm(v, T0 + 250), ET_MUSICA1);
    EXPECT_EQ(etapaEm(v, T0 + 251), ET_FADEIN1);
    EXPECT_EQ(v.j.fimFadeIn, T0 + 251 + 1800);
    v.quadrosAte(T0 + 2050);
    EXPECT_EQ(v.j.etapa, ET_FADEIN1);
    EXPECT_EQ(etapaEm(v, T0 + 2051), ET_ESPERA1);
    // The countdown stands while he is in the first block.
    v.quadrosAte(T0 + 6000);
    EXPECT_EQ(v.j.Olek->blocoAtual(), BLOCO_I_1);
    EXPECT_EQ(_G_contagemRegressivaFase, 1501);
    EXPECT_FALSE(v.fim);
}

TEST(JogoEtapas, OFimDoTutorialLevaAoPrimeiroBlocoDaParteFacil) {
    struct Caso {
        double sorteioFacil;
        short bloco;
        char checkpoint;
    };
    // sorteioFacil chooses which easy block and checkpoint follow the tutorial: 0.1, 0.5 and 0.9
    // choose the three blocks listed.
    for (const Caso& c : {Caso{0.1, BLOCO_F1_2, CHECKPOINT_FACIL1}, Caso{0.5, BLOCO_F2_1, CHECKPOINT_FACIL2},
                          Caso{0.9, BLOCO_F3_1, CHECKPOINT_FACIL3}}) {
        SCOPED_TRACE(c.bloco);
        InicioVisita inicio;
        inicio.sorteioFacil = c.sorteioFacil;
        VisitaJogo v(inicio);
        v.entra(T0);
        v.quadrosAte(T0 + 2100);
        ASSERT_EQ(v.j.etapa, ET_ESPERA1);
        v.poeNoBloco(BLOCO_I_3, 200, 280);
        _G_contagemRegressivaFase = 1400;  // time he spent in the tutorial's last blocks
        const unsigned long t = RLG_elapsed_time;
        iniciaFimTutorial(v.j, t);
        EXPECT_TRUE(v.j.pausaEngineProtag);
        EXPECT_EQ(v.j.etapaIntroTuto, IET_FIM);
        // The tutorial's fade-out lasts 1000 ms: at t + 999 it still runs.
        EXPECT_EQ(etapaEm(v, t + 999), ET_FADEOUT1);

        EXPECT_EQ(etapaEm(v, t + 1000), ET_MUSICA2);
        EXPECT_EQ(v.j.Olek->blocoAtual(), c.bloco);
        // The black of ET_MUSICA2 restores the full countdown and the motor, but does not raise a
        // checkpoint yet.
        EXPECT_EQ(_G_contagemRegressivaFase, 1501);
        EXPECT_FALSE(v.j.pausaEngineProtag);
        EXPECT_EQ(getpixel(_G_bufferTela, 200, 150), makecol(0, 0, 0));
        EXPECT_EQ(_G_checkpointParaFase, NENHUM_CHECKPOINT);

        EXPECT_EQ(etapaEm(v, t + 2500), ET_MUSICA2);
        EXPECT_EQ(v.j.musicaAtual, &avalancheMP3);
        EXPECT_TRUE(v.j.avalancheTocando);
        // The first frame of the fade-in raises the easy part's checkpoint,
        // with its label, and takes the first second off the new countdown.
        EXPECT_EQ(etapaEm(v, t + 2501), ET_FADEIN2);
        EXPECT_EQ(_G_checkpointParaFase, c.checkpoint);
        EXPECT_EQ(_G_relogioCheckpoint, 1501);
        EXPECT_EQ(v.j.cronometroTextoCheckpoint, t + 2501);
        EXPECT_EQ(_G_contagemRegressivaFase, 1500);
        v.quadrosAte(t + 3500);
        EXPECT_EQ(v.j.etapa, ET_FADEIN2);
        // The main game's fade-in lasts 1000 ms.
        EXPECT_EQ(etapaEm(v, t + 3501), ET_ESPERA2);
    }
}

// A checkpoint start stays black for 1500 ms with the avalanche music, against 250 ms for a new
// run.
TEST(JogoEtapas, UmCheckpointDoJogoPrincipalComecaNoNegroMaisLongo) {
    VisitaJogo v(noCheckpoint(CHECKPOINT_FACIL2));
    v.entra(T0);
    EXPECT_EQ(etapaEm(v, T0 + 1500), ET_MUSICA2);
    EXPECT_EQ(v.j.musicaAtual, &avalancheMP3);
    EXPECT_EQ(etapaEm(v, T0 + 1501), ET_FADEIN2);
}

// Death waits for blood frame 5, then holds ET_MORTO for 1900 ms, ET_BLOOD for 650 ms with the
// death music, ET_REDFADE for 2600 ms and ET_FADEOUT2 for 3100 ms, and then returns to the menu.
TEST(JogoEtapas, MorteNumaQuedaEsperaOSangueEDepoisVoltaAoMenu) {
    VisitaJogo v(noCheckpoint(CHECKPOINT_MEDIA2_A, 900));
    const unsigned long t = noJogoPrincipal(v);
    Protagonista& olek = *v.j.Olek;
    olek.morreu = true;
    olek.frameAtual_Db = 4;
    EXPECT_EQ(etapaEm(v, t + 14), ET_ESPERA2) << "the blood has not reached frame 5";
    olek.frameAtual_Db = 5;
    const unsigned long m = t + 28;
    EXPECT_EQ(etapaEm(v, m), ET_MORTO);
    EXPECT_FALSE(v.j.pausaEngineProtag);
    v.quadrosAte(m + 1900);
    EXPECT_EQ(v.j.etapa, ET_MORTO);
    EXPECT_EQ(etapaEm(v, m + 1901), ET_BLOOD);
    EXPECT_TRUE(v.j.pausaEngineProtag);
    EXPECT_EQ(etapaEm(v, m + 1915), ET_BLOOD);
    EXPECT_EQ(v.j.musicaAtual, &deathMP3);
    EXPECT_TRUE(v.j.deathTocando);
    EXPECT_FALSE(v.j.avalancheTocando);
    v.quadrosAte(m + 1901 + 650);
    EXPECT_EQ(v.j.etapa, ET_BLOOD);
    const unsigned long r = m + 1901 + 651;
    EXPECT_EQ(etapaEm(v, r), ET_REDFADE);
    v.quadrosAte(r + 2599);
    EXPECT_EQ(v.j.etapa, ET_REDFADE);
    EXPECT_EQ(etapaEm(v, r + 2600), ET_FADEOUT2);
    v.quadrosAte(r + 2600 + 3099);
    EXPECT_EQ(v.j.etapa, ET_FADEOUT2);
    EXPECT_EQ(_G_telaAtual, TELA_JOGO);
    EXPECT_EQ(etapaEm(v, r + 2600 + 3100), ET_FIM);
    EXPECT_EQ(_G_telaAtual, TELA_MENU);
    EXPECT_EQ(getpixel(_G_bufferTela, 200, 150), makecol(0, 0, 0));
    // The next start resumes at the checkpoint with the countdown saved there.
    EXPECT_EQ(_G_checkpointParaFase, CHECKPOINT_MEDIA2_A);
    EXPECT_EQ(_G_relogioCheckpoint, 900);
    EXPECT_FALSE(_G_config.zerou);
}

// Dying on spikes goes to ET_BLOOD at once from either stage, and the blood starts its 650 ms; the
// future cronoEsperaMorto is never waited for.
TEST(JogoEtapas, EspinhosPulamAEsperaDoSangue) {
    for (short desde : {ET_ESPERA2, ET_MORTO}) {
        SCOPED_TRACE(desde);
        VisitaJogo v(noCheckpoint(CHECKPOINT_FACIL1));
        const unsigned long t = noJogoPrincipal(v);
        v.j.etapa = desde;
        v.j.cronoEsperaMorto = t + 1900;
        v.j.Olek->morreu = true;
        v.j.Olek->emEspinhos = true;
        v.j.Olek->frameAtual_Db = 5;
        // testaMorte reads the clock from RLG_elapsed_time.
        RLG_elapsed_time = t + 10;
        testaMorte(v.j);
        EXPECT_EQ(v.j.etapa, ET_BLOOD);
        EXPECT_EQ(v.j.cronometroBloodsplash, t + 10 + 650);
        EXPECT_TRUE(v.j.pausaEngineProtag);
    }
}

TEST(JogoEtapas, OTempoAcabaEMataNaHoraComTiquesAte1) {
    VisitaJogo v(noCheckpoint(CHECKPOINT_MEDIA2_A, 12));
    const unsigned long t = noJogoPrincipal(v);
    ASSERT_LE(_G_contagemRegressivaFase, 12);
    const int tique = itemDoSom(SOM_MENUOVER);
    ASSERT_GE(tique, 0);
    v.sons.clear();
    const int antes = _G_contagemRegressivaFase;
    unsigned long agora = t;
    // Frames run until the stage leaves ET_ESPERA2, with a 20000 ms bound so a test that fails
    // still ends.
    while (v.j.etapa == ET_ESPERA2 && agora < t + 20000) {
        agora += 14;
        v.quadro(agora);
    }
    EXPECT_EQ(v.j.etapa, ET_BLOOD) << "no wait in ET_MORTO";
    EXPECT_EQ(_G_contagemRegressivaFase, 0);
    EXPECT_TRUE(v.j.Olek->morreu);
    EXPECT_TRUE(v.j.pausaEngineProtag);
    // Only steps that land on 10 to 1 tick, e.g. starting at 12 gives the ticks at 10 through 1,
    // that is min(11, 10) = 10.
    EXPECT_EQ(conta(v.sons, tique), std::min(antes - 1, 10)) << "a tick at each of 10..1, none at 0";
    // The death sequence still ends in the menu, and the checkpoint keeps
    // the countdown it was saved with.
    v.quadrosAte(agora + 650 + 2600 + 3100 + 20);
    EXPECT_EQ(_G_telaAtual, TELA_MENU);
    EXPECT_EQ(_G_relogioCheckpoint, 12);
}

TEST(JogoEtapas, ContagemUmPassoPorSegundoForaDoPrimeiroBloco) {
    VisitaJogo v;
    v.entra(T0);
    const int tique = itemDoSom(SOM_MENUOVER);
    struct Caso {
        const char* nome;
        short bloco;
        int antes;
        unsigned long carimbo, agora;
        int depois;
        bool renovaCarimbo;
        int tiques;
    };
    // The countdown drops by one only after more than 1000 ms since the stamp, which it then
    // renews; in block 1 nothing changes; a tick sounds on landing at 10 to 1; at 0 it stays at 0,
    // yet the stamp is still renewed.
    const Caso casos[] = {
        {"first step after leaving block 1", BLOCO_I_2, 1501, 0, T0, 1500, true, 0},
        {"exactly a second: not yet", BLOCO_I_2, 900, T0, T0 + 1000, 900, false, 0},
        {"a second and a millisecond", BLOCO_I_2, 900, T0, T0 + 1001, 899, true, 0},
        {"in block 1 it stands, stamp and all", BLOCO_I_1, 900, T0, T0 + 5000, 900, false, 0},
        {"tick at 10", BLOCO_I_3, 11, T0, T0 + 1001, 10, true, 1},
        {"tick at 1", BLOCO_I_3, 2, T0, T0 + 1001, 1, true, 1},
        {"no tick at 0", BLOCO_I_3, 1, T0, T0 + 1001, 0, true, 0},
        {"never below 0", BLOCO_I_3, 0, T0, T0 + 1001, 0, true, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        v.poeNoBloco(c.bloco, 200, 100);
        _G_contagemRegressivaFase = c.antes;
        v.j.cronometroRelogio = c.carimbo;
        v.sons.clear();
        RLG_elapsed_time = c.agora;
        contagemRegressiva(v.j);
        EXPECT_EQ(_G_contagemRegressivaFase, c.depois);
        EXPECT_EQ(v.j.cronometroRelogio, c.renovaCarimbo ? c.agora : c.carimbo);
        EXPECT_EQ(conta(v.sons, tique), c.tiques);
    }
}

TEST(JogoEtapas, OsTextosDoRelogio) {
    struct Caso {
        int contagem;
        const char* minutos;
        const char* segundos;
    };
    // The count is split into two-digit minutes and seconds, e.g. 1501 = 25 × 60 + 1 gives 25 and
    // 01; negative counts show 00 and 00.
    for (const Caso& c : {Caso{1501, "25", "01"}, Caso{181, "03", "01"}, Caso{180, "03", "00"}, Caso{65, "01", "05"},
                          Caso{600, "10", "00"}, Caso{0, "00", "00"}, Caso{-1, "00", "00"}, Caso{-61, "00", "00"}}) {
        SCOPED_TRACE(c.contagem);
        const TextosRelogio t = textosRelogio(c.contagem);
        EXPECT_EQ(t.minutos, c.minutos);
        EXPECT_EQ(t.segundos, c.segundos);
    }
}

// Which checkpoint the block he stands in raises, and with what countdown.
TEST(JogoCheckpoints, RegrasDeLevantarUmCheckpoint) {
    struct Caso {
        const char* nome;
        double sorteioMedia, sorteioDificil;
        char antes;
        short bloco;
        double y;
        bool escada, chave, morreu;
        int contagem;
        char depois;
        int relogio;  // _G_relogioCheckpoint afterwards
        // Whether the progress label's stamp is set to the call's clock.
        bool selo;
        // The expected value of _G_lembraEscada2 afterwards.
        bool lembra;
    };
    const int R = 333;  // the saved countdown before the test
    // The easy part saves the full 1501, and later parts save the running count. Some blocks also
    // need a ladder or the key, or need y past 170 (170 does not count). A checkpoint is raised
    // only when it moves forward, never with a count of 0, and also after a death in the block.
    // Block 66 raised while he holds the ladder sets _G_lembraEscada2.
    const Caso casos[] = {
        {"easy part saves a full countdown", .1, .1, 0, BLOCO_F1_2, 100, false, false, false, 900, 2, 1501, true, false},
        {"medium part saves the running one", .1, .1, 4, BLOCO_M2_6, 100, false, false, false, 900, 5, 900, true, false},
        {"31", .1, .1, 5, BLOCO_M2_8, 100, false, false, false, 800, 6, 800, true, false},
        {"24 without a ladder", .1, .1, 6, BLOCO_M2_1, 100, false, false, false, 800, 6, R, false, false},
        {"24 with a ladder", .1, .1, 6, BLOCO_M2_1, 100, true, false, false, 800, 7, 800, true, false},
        {"39 without a ladder", .9, .1, 9, BLOCO_M3_5, 100, false, false, false, 800, 9, R, false, false},
        {"39 with a ladder", .9, .1, 9, BLOCO_M3_5, 100, true, false, false, 800, 10, 800, true, false},
        {"after 10, block 52 raises 14", .1, .9, 10, BLOCO_D2_1, 100, false, false, false, 700, 14, 700, true, false},
        {"59 without the key", .1, .9, 15, BLOCO_D2_8, 100, false, false, false, 700, 15, R, false, false},
        {"59 with the key", .1, .9, 15, BLOCO_D2_8, 100, false, true, false, 700, 16, 700, true, false},
        {"49 with the key", .1, .1, 12, BLOCO_D1_7, 100, false, true, false, 700, 13, 700, true, false},
        {"44 after the medium part", .1, .1, 10, BLOCO_D1_2, 100, false, false, false, 700, 11, 700, true, false},
        {"60", .1, .1, 13, BLOCO_E_1, 100, false, false, false, 600, 17, 600, true, false},
        {"66 at y 170", .1, .1, 17, BLOCO_E_7, 170, true, false, false, 600, 17, R, false, false},
        {"66 below y 170", .1, .1, 17, BLOCO_E_7, 170.5, false, false, false, 600, 18, 600, true, false},
        {"66 below y 170 with the ladder", .1, .1, 17, BLOCO_E_7, 171, true, false, false, 600, 18, 600, true, true},
        {"walking back into an earlier checkpoint's block", .1, .1, 9, BLOCO_M2_6, 100, false, false, false, 500, 9,
         R, false, false},
        {"walking back into the easy part", .1, .1, 5, BLOCO_F1_2, 100, false, false, false, 500, 5, R, false, false},
        {"a climber who died in the block still takes it", .1, .1, 4, BLOCO_M2_6, 100, false, false, true, 500, 5,
         500, true, false},
        {"no checkpoint is saved with no time left", .1, .1, 4, BLOCO_M2_6, 100, false, false, false, 0, 4, R, false,
         false},
        {"block 2 raises nothing in the main game", .1, .1, 0, BLOCO_I_2, 100, false, false, false, 900, 0, R, false,
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        InicioVisita inicio;
        inicio.sorteioMedia = c.sorteioMedia;
        inicio.sorteioDificil = c.sorteioDificil;
        VisitaJogo v(inicio);
        v.entra(T0);
        v.j.etapa = ET_ESPERA2;
        v.poeNoBloco(c.bloco, 200, c.y);
        Protagonista& olek = *v.j.Olek;
        olek.temEscada = c.escada;
        olek.temChave = c.chave;
        olek.morreu = c.morreu;
        _G_checkpointParaFase = c.antes;
        _G_relogioCheckpoint = R;
        _G_contagemRegressivaFase = c.contagem;
        // testaCheckpoints stamps the label with this clock.
        RLG_elapsed_time = T0 + 5000;
        testaCheckpoints(v.j);
        EXPECT_EQ(_G_checkpointParaFase, c.depois);
        EXPECT_EQ(_G_relogioCheckpoint, c.relogio);
        EXPECT_EQ(v.j.cronometroTextoCheckpoint, c.selo ? T0 + 5000 : 0u);
        EXPECT_EQ(_G_lembraEscada2, c.lembra);
    }
}

// Only in ET_ESPERA1 and only past IET_TEXTO4 does the tutorial checkpoint save the running 1433;
// otherwise the 1501 left by entra stays, and no label is ever stamped.
TEST(JogoCheckpoints, OCheckpointDoTutorialVemDepoisDoTextoDoRelogio) {
    struct Caso {
        short etapa;
        short dialogo;
        char depois;
    };
    for (const Caso& c : {Caso{ET_ESPERA1, IET_TEXTO4, 0}, Caso{ET_ESPERA1, IET_TEXTO4b, CHECKPOINT_TUTORIAL},
                          Caso{ET_ESPERA1, IET_TEXTO5, CHECKPOINT_TUTORIAL}, Caso{ET_FADEIN1, IET_TEXTO5, 0}}) {
        SCOPED_TRACE(std::to_string(c.etapa) + "/" + std::to_string(c.dialogo));
        VisitaJogo v;
        v.entra(T0);
        v.poeNoBloco(BLOCO_I_2, 200, 100);
        v.j.etapa = c.etapa;
        v.j.etapaIntroTuto = c.dialogo;
        _G_contagemRegressivaFase = 1433;
        RLG_elapsed_time = T0 + 5000;
        testaCheckpoints(v.j);
        EXPECT_EQ(_G_checkpointParaFase, c.depois);
        EXPECT_EQ(_G_relogioCheckpoint, c.depois ? 1433 : 1501);
        EXPECT_EQ(v.j.cronometroTextoCheckpoint, 0u) << "the tutorial's checkpoint shows no label";
    }
}

// The label fades in over 1800 ms, e.g. 900 ms gives 255·900/1800 rounded down to 127; it stays
// opaque until 4800 ms, fades out to 6600 ms, and is then gone; a stamp of 0 draws nothing.
TEST(JogoCheckpoints, OSeloDeProgressoEntraFicaESai) {
    Jogo j;
    const unsigned long c = 50000;
    struct Caso {
        unsigned long agora;
        bool desenha, translucido;
        int opacidade;
    };
    const Caso casos[] = {
        {c, true, true, 0},           {c + 900, true, true, 127},    {c + 1799, true, true, 254},
        {c + 1800, true, false, 255}, {c + 4799, true, false, 255},  {c + 4800, true, true, 255},
        {c + 5700, true, true, 128},  {c + 6599, true, true, 1},     {c + 6600, false, false, 0},
    };
    j.cronometroTextoCheckpoint = c;
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.agora - c);
        const SeloProgresso s = seloProgresso(j, k.agora);
        EXPECT_EQ(s.desenha, k.desenha);
        if (!k.desenha) continue;
        EXPECT_EQ(s.translucido, k.translucido);
        EXPECT_EQ(s.opacidade, k.opacidade);
    }
    j.cronometroTextoCheckpoint = 0;
    EXPECT_FALSE(seloProgresso(j, c).desenha);
}

TEST(JogoVitoria, SoVenceVivoNoBloco68AEsquerdaDe74) {
    struct Caso {
        short bloco;
        double x;
        bool morreu;
        bool vence;
    };
    // The win needs block BLOCO_E_9, x below 74 (73.9 wins, 74 does not) and a living climber.
    for (const Caso& c : {Caso{BLOCO_E_9, 73.9, false, true}, Caso{BLOCO_E_9, 74, false, false},
                          Caso{BLOCO_E_8, 10, false, false}, Caso{BLOCO_E_9, 40, true, false}}) {
        SCOPED_TRACE(std::to_string(c.bloco) + " x " + std::to_string(c.x) + (c.morreu ? " dead" : ""));
        VisitaJogo v;
        v.entra(T0);
        v.j.etapa = ET_ESPERA2;
        v.poeNoBloco(c.bloco, c.x, 200);
        v.j.Olek->estado = ESTADO_CAINDO;
        v.j.Olek->morreu = c.morreu;
        RLG_elapsed_time = T0 + 3000;
        testaVitoria(v.j);
        EXPECT_EQ(v.j.fimDaFase, c.vence);
        EXPECT_EQ(v.j.pausaEngineProtag, c.vence);
        EXPECT_EQ(v.j.etapa, c.vence ? ET_FADEINFRASE : ET_ESPERA2);
        EXPECT_EQ(v.j.Olek->estado, c.vence ? ESTADO_PISO : ESTADO_CAINDO);
        if (c.vence) {
            EXPECT_EQ(v.j.fimFadeIn, T0 + 3000 + 1800);
        }
    }
}

// From the win to the ending, holding one key all along.
TEST(JogoVitoria, EspacoCortaAFraseEnterNao) {
    struct Caso {
        int tecla;
        unsigned long fraseAte;  // the phrase's last frame after the win
    };
    // Space skips the phrase's 3100 ms hold, while enter and no key both wait it out, so their
    // phrases end 1800 + 4100 ms after the win.
    for (const Caso& c : {Caso{KEY_SPACE, 1800 + 1000}, Caso{KEY_ENTER, 1800 + 1000 + 3100}, Caso{0, 1800 + 4100}}) {
        SCOPED_TRACE(c.tecla);
        InicioVisita inicio = noCheckpoint(CHECKPOINT_FINAL_B, 400);
        // Set so the test can check that finishing the game clears it.
        inicio.lembraEscada2 = true;
        VisitaJogo v(inicio);
        const unsigned long t = noJogoPrincipal(v);
        _G_jaMostrouTextoPrimeiroItem = true;
        v.poeNoBloco(BLOCO_E_9, 60, 250);
        // At x 60 in the winning block, this first frame wins.
        v.quadro(t + 14);
        ASSERT_EQ(v.j.etapa, ET_FADEINFRASE);
        const unsigned long w = t + 14;
        if (c.tecla) key[c.tecla] = 1;
        v.quadrosAte(w + 1799);
        EXPECT_EQ(v.j.etapa, ET_FADEINFRASE);
        v.quadro(w + 1800);
        EXPECT_EQ(v.j.etapa, ET_FRASEAPARECE);
        v.quadrosAte(w + 2799);
        EXPECT_EQ(v.j.etapa, ET_FRASEAPARECE);
        v.quadro(w + 2800);
        // At 2800 ms the phrase has fully appeared; a held space ends it at once.
        EXPECT_EQ(v.j.etapa, c.tecla == KEY_SPACE ? ET_FADEOUTFRASE : ET_FRASE);
        v.quadrosAte(w + c.fraseAte - 1);
        EXPECT_EQ(v.j.etapa, c.tecla == KEY_SPACE ? ET_FADEOUTFRASE : ET_FRASE);
        v.quadro(w + c.fraseAte);
        EXPECT_EQ(v.j.etapa, ET_FADEOUTFRASE);
        v.quadrosAte(w + c.fraseAte + 1799);
        EXPECT_EQ(v.j.etapa, ET_FADEOUTFRASE);
        v.quadro(w + c.fraseAte + 1800);
        EXPECT_EQ(v.j.etapa, ET_FADEOUT2FRASE);
        v.quadrosAte(w + c.fraseAte + 3599);
        EXPECT_EQ(_G_telaAtual, TELA_JOGO);
        v.quadro(w + c.fraseAte + 3600);
        // After two 1800 ms fades the game moves on to the final screen and resets the run's
        // globals for a new start.
        EXPECT_EQ(v.j.etapa, ET_FIM);
        EXPECT_EQ(_G_telaAtual, TELA_FINAL);
        EXPECT_TRUE(_G_config.zerou);
        EXPECT_EQ(_G_checkpointParaFase, NENHUM_CHECKPOINT);
        EXPECT_EQ(_G_contagemRegressivaFase, 1501);
        EXPECT_FALSE(_G_lembraEscada2);
        EXPECT_FALSE(_G_jaMostrouTextoPrimeiroItem);
        EXPECT_EQ(_G_relogioCheckpoint, 400) << "kept; every later use rewrites it first";
    }
}

// The veils over a white scene.
TEST(JogoVeus, OpacidadeDeCadaVeu) {
    struct Caso {
        const char* nome;
        short etapa;
        unsigned long inicio, fim, agora;
        int r, g, b;
    };
    const unsigned long i = 40000;
    // The tolerance of 3 allows for rounding in the blend; e.g. halfway through a fade from black,
    // the white scene is about 128.
    const Caso casos[] = {
        {"tutorial fade-in starts black", ET_FADEIN1, i, i + 1800, i, 0, 0, 0},
        {"tutorial fade-in halfway", ET_FADEIN1, i, i + 1800, i + 900, 128, 128, 128},
        {"main game fade-in halfway", ET_FADEIN2, i, i + 1000, i + 500, 128, 128, 128},
        {"tutorial fade-out starts clear", ET_FADEOUT1, i, 0, i, 255, 255, 255},
        {"tutorial fade-out nearly black", ET_FADEOUT1, i, 0, i + 999, 0, 0, 0},
        {"win darkens to half", ET_FADEINFRASE, i, i + 1800, i + 1799, 129, 129, 129},
        {"red veil at its peak", ET_REDFADE, i, 0, i + 2599, 136, 76, 76},
        {"black over the red", ET_FADEOUT2, i, 0, i + 1550, 68, 38, 38},
        {"phrase fading out on black", ET_FADEOUT2FRASE, i, 0, i + 100, 0, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        VisitaJogo v(noCheckpoint(CHECKPOINT_FACIL1));
        v.entra(T0);
        v.j.etapa = c.etapa;
        v.j.inicioFadeIn = c.inicio;
        v.j.fimFadeIn = c.fim;
        // Every start time gets the same value, so each stage reads its own start from it.
        v.j.inicioFadeOut = c.inicio;
        v.j.inicioFadeOutVermelho = c.inicio;
        clear_to_color(_G_bufferTela, makecol(255, 255, 255));
        RLG_elapsed_time = c.agora;
        veusDasEtapas(v.j, _G_bufferTela);
        EXPECT_EQ(v.j.etapa, c.etapa);
        const int p = getpixel(_G_bufferTela, 5, 5);
        EXPECT_NEAR(getr(p), c.r, 3);
        EXPECT_NEAR(getg(p), c.g, 3);
        EXPECT_NEAR(getb(p), c.b, 3);
    }
}

TEST(JogoVeus, SemVeuOFadeSeguePeloRelogio) {
    VisitaJogo v;
    v.entra(T0);
    // Without both veil bitmaps, nothing is drawn over the scene, but the stage still follows the
    // clock.
    destroy_bitmap(v.j.fadePretoBmp);
    v.j.fadePretoBmp = nullptr;
    destroy_bitmap(v.j.fadeVermelhoBmp);
    v.j.fadeVermelhoBmp = nullptr;
    v.j.etapa = ET_FADEOUT2;
    v.j.inicioFadeOut = T0;
    // With the climber dead, the end of ET_FADEOUT2 leads to the menu, as in the death sequence.
    v.j.Olek->morreu = true;
    clear_to_color(_G_bufferTela, makecol(255, 255, 255));
    RLG_elapsed_time = T0 + 1000;
    veusDasEtapas(v.j, _G_bufferTela);
    EXPECT_EQ(getpixel(_G_bufferTela, 5, 5), makecol(255, 255, 255));
    // 3100 ms after the fade-out began, the stage ends and the menu opens.
    RLG_elapsed_time = T0 + 3100;
    veusDasEtapas(v.j, _G_bufferTela);
    EXPECT_EQ(v.j.etapa, ET_FIM);
    EXPECT_EQ(_G_telaAtual, TELA_MENU);
}

}  // namespace
