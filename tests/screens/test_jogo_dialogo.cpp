// The game screen's dialogue: closing a balloon with the action key, the
// tutorial's triggers in blocks 1 to 3, and the texts of the main game.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "apoio/cena.h"
#include "frame/som.h"
#include "screens/jogo_dialogo.h"
#include "screens/progresso.h"

namespace {

// Counts each sound routed through gravadorSom while a test runs; SetUp zeroes it, so every
// expectation on it counts only the sounds of its own test.
int somsTocados = 0;
// Matches the signature gravadorSom takes and ignores every argument, so only the number of sounds
// is observed, not which ones.
void contaSom(const SAMPLE*, int, int, int, int, int) { ++somsTocados; }

// Releases every key, the joystick button and the vertical stick axis, and marks that no joystick
// is present, so a press set by one test never carries into the next.
void soltaTudo() {
    // The const_cast strips the qualifiers on key so one memset can clear all KEY_MAX entries at
    // once.
    std::memset(const_cast<char*>(key), 0, KEY_MAX);
    joy[0].button[0].b = 0;
    joy[0].stick[0].axis[1].pos = 0;
    _G_temJoystick = false;
}

// One visit's record with both climbers on a generated map, in tutorial play.
class DialogoTeste : public ::testing::Test {
protected:
    // The scene owns the map and the Jogo; the references and pointers below alias its members so
    // that tests write straight into the state the dialogue functions read.
    CenaJogo cena{5, 180};
    Fase& fase = cena.fase;
    Jogo& j = cena.j;
    Protagonista* olek = cena.j.Olek;
    Coadjuvante* gaspor = cena.j.Gaspor;
    LinhaCen linha;  // the line he stands on or holds; only its type is read
    // Starting clock for the tutorial frames; the block-1 tests count their deadlines from it,
    // e.g. 10000 + 2650 = 12650.
    unsigned long agora = 10000;

    void SetUp() override {
        // ET_ESPERA1 is the stage in which the tutorial triggers run;
        // TriggersRunOnlyInTutorialPlay shows that the other stages raise nothing.
        j.etapa = ET_ESPERA1;
        soltaTudo();
        somsTocados = 0;
        // Sends every sound to the counter instead of playing it.
        gravadorSom = contaSom;
        // This flag is global and outlives a fixture, so each test must reset it before it starts.
        _G_jaMostrouTextoPrimeiroItem = false;
    }

    void TearDown() override {
        soltaTudo();
        // Unhooks the counter so later tests outside this fixture do not write into it.
        gravadorSom = nullptr;
        _G_jaMostrouTextoPrimeiroItem = false;
    }

    void noBloco(short bloco) { cena.noBloco(bloco); }

    void naLinha(char tipo) {
        linha.tipo = tipo;
        // The pointer targets the fixture's own member, so it stays valid for the whole test.
        olek->linhaGuia = &linha;
    }

    // A text open and waiting, as a trigger leaves it.
    void textoAberto(short estado) {
        j.etapaIntroTuto = estado;
        j.mostrarBalao = true;
        j.esperandoAcaoTexto = true;
        j.pausaEngineProtag = true;
        // False means the action key has not been taken yet, so the first press in the next frame
        // closes the text.
        j._onceAcaoTexto = false;
    }

    // The dialogue steps of one tutorial frame.
    void quadroTutorial() {
        // The closing runs before the triggers, so a press that closes one text can open the next
        // in the same frame; that new text stays open until the key is released and pressed again.
        fechaBalaoComAcao(j);
        gatilhosTutorial(j, agora);
        // Each frame advances the clock by 14 ms.
        agora += 14;
    }

    // The dialogue steps of one main-game frame (the motor runs between them).
    void quadroJogo() {
        fechaBalaoComAcao(j);
        // Text checks of the main game run only while no balloon holds the motor paused.
        if (!j.pausaEngineProtag) textosEmJogo(j);
        agora += 14;
    }

    // True only when the three flags a trigger sets are all still up.
    bool aberto() const { return j.mostrarBalao && j.esperandoAcaoTexto && j.pausaEngineProtag; }
};

// ---------------------------------------------------------------------------
// Closing a balloon

struct CasoFecho {
    const char* nome;
    int tecla;         // KEY_SPACE, KEY_ENTER, or 0 for the joystick button
    bool temJoystick;
    bool jaSegurada;   // the key was taken by the text before and is still held
    bool itemInutil;   // the open balloon is the useless-ladder text
    // Whether the press is expected to close the balloon and clear the three flags.
    bool fecha;
    short estadoDepois;
};
// Gives gtest the case's name to print in failure messages.
void PrintTo(const CasoFecho& c, std::ostream* os) { *os << c.nome; }

class FechoTeste : public DialogoTeste, public ::testing::WithParamInterface<CasoFecho> {};

TEST_P(FechoTeste, AcaoFechaOBalao) {
    const CasoFecho& c = GetParam();
    textoAberto(IET_TEXTO4);
    // A true value means the key was already taken, and a held key cannot close anything.
    j._onceAcaoTexto = c.jaSegurada;
    olek->mostraTextoItemInutil = c.itemInutil;
    _G_temJoystick = c.temJoystick;
    // A tecla of 0 stands for joystick button 0.
    if (c.tecla) {
        key[c.tecla] = 1;
    } else {
        joy[0].button[0].b = 1;
    }

    fechaBalaoComAcao(j);

    EXPECT_EQ(j.etapaIntroTuto, c.estadoDepois);
    EXPECT_EQ(j.esperandoAcaoTexto, !c.fecha);
    EXPECT_EQ(j.pausaEngineProtag, !c.fecha);
    EXPECT_EQ(j.mostrarBalao, !c.fecha);
    EXPECT_EQ(olek->_onceBotaoAcao, c.fecha);  // the same press does not swing the axe
    if (c.fecha) {
        // Closing also clears the request for the useless-ladder text.
        EXPECT_FALSE(olek->mostraTextoItemInutil);
    }
    EXPECT_EQ(j._onceAcaoTexto, c.fecha || c.jaSegurada);  // armed again only by a frame without the key
}

// The button alone does nothing without _G_temJoystick, and a held key is ignored; the
// useless-item case closes the balloon but leaves the state at IET_TEXTO4, so that text never
// advances the dialogue.
INSTANTIATE_TEST_SUITE_P(
    Dialogo, FechoTeste,
    ::testing::Values(CasoFecho{"space", KEY_SPACE, false, false, false, true, IET_TEXTO4b},
                      CasoFecho{"enter", KEY_ENTER, false, false, false, true, IET_TEXTO4b},
                      CasoFecho{"joystick_button", 0, true, false, false, true, IET_TEXTO4b},
                      CasoFecho{"joystick_button_without_joystick", 0, false, false, false, false, IET_TEXTO4},
                      CasoFecho{"key_held_since_before", KEY_SPACE, false, true, false, false, IET_TEXTO4},
                      CasoFecho{"useless_item_keeps_the_state", KEY_SPACE, false, false, true, true, IET_TEXTO4}),
    [](const ::testing::TestParamInfo<CasoFecho>& i) { return std::string(i.param.nome); });

// A held key does not close the text; one frame with the key up re-arms _onceAcaoTexto, and the
// next press closes the text and moves IET_TEXTO4 on to IET_TEXTO4b.
TEST_F(DialogoTeste, ReleasingTheKeyArmsItAgain) {
    textoAberto(IET_TEXTO4);
    j._onceAcaoTexto = true;
    key[KEY_SPACE] = 1;
    fechaBalaoComAcao(j);
    EXPECT_TRUE(j.esperandoAcaoTexto);
    key[KEY_SPACE] = 0;
    fechaBalaoComAcao(j);
    EXPECT_FALSE(j._onceAcaoTexto);
    key[KEY_SPACE] = 1;
    fechaBalaoComAcao(j);
    EXPECT_FALSE(j.esperandoAcaoTexto);
    EXPECT_EQ(j.etapaIntroTuto, IET_TEXTO4b);
}

// ---------------------------------------------------------------------------
// Block 1

TEST_F(DialogoTeste, FirstTextAfter2650msWithoutPressingUp) {
    quadroTutorial();  // starts the wait: deadline 10000 + 2650
    EXPECT_TRUE(j.acionouCronoTexto1);
    // At exactly the deadline nothing happens; the text opens only 1 ms past it.
    agora = 12650;
    quadroTutorial();
    EXPECT_EQ(j.etapaIntroTuto, IET_SUBINDO1);
    // Nonzero speed, so the test can see that raising the text stops the climb.
    olek->vely = 30;
    agora = 12651;
    quadroTutorial();
    EXPECT_EQ(j.etapaIntroTuto, IET_TEXTO1);
    EXPECT_TRUE(aberto());
    EXPECT_EQ(olek->vely, 0);
    // Each balloon that is raised plays one sound.
    EXPECT_EQ(somsTocados, 1);
}

TEST_F(DialogoTeste, HoldingUpRestartsTheWait) {
    quadroTutorial();
    key[KEY_UP] = 1;
    // Holding up at 13000 moves the deadline to 13000 + 2650 = 15650.
    agora = 13000;
    quadroTutorial();  // deadline 15650
    key[KEY_UP] = 0;
    agora = 15650;
    quadroTutorial();
    EXPECT_EQ(j.etapaIntroTuto, IET_SUBINDO1);
    agora = 15651;
    quadroTutorial();
    EXPECT_EQ(j.etapaIntroTuto, IET_TEXTO1);
}

TEST_F(DialogoTeste, DownAtTheLowestPointRaisesTheFirstTextAtOnce) {
    key[KEY_DOWN] = 1;
    // An offset of -68.4 from Gaspor's y is not yet low enough, while -68.3 raises the text, so
    // the threshold lies between the two.
    olek->posy = gaspor->posy - 68.4;  // above the lowest point he may reach
    quadroTutorial();
    EXPECT_EQ(j.etapaIntroTuto, IET_SUBINDO1);
    olek->posy = gaspor->posy - 68.3;
    quadroTutorial();
    EXPECT_EQ(j.etapaIntroTuto, IET_TEXTO1);
}

TEST_F(DialogoTeste, GasporsFallReplacesTheOpenFirstText) {
    textoAberto(IET_TEXTO1);
    // A fall while the first text is open replaces that text with Gaspor's cry and plays its
    // sound.
    gaspor->estado = ESTADO_CAINDO;
    quadroTutorial();
    EXPECT_EQ(j.etapaIntroTuto, IET_GASPORCAI);
    EXPECT_TRUE(aberto());
    EXPECT_EQ(somsTocados, 1);
}

// The press that closes Gaspor's cry opens Olek's, which it cannot close:
// only a release and a new press do.
TEST_F(DialogoTeste, TheCryFollowsTheFallAndNeedsANewPress) {
    textoAberto(IET_GASPORCAI);
    gaspor->estado = ESTADO_CAINDO;
    // The press closes IET_GASPORCAI, and the triggers open IET_TEXTO2 in the same frame.
    key[KEY_SPACE] = 1;
    quadroTutorial();
    EXPECT_EQ(j.etapaIntroTuto, IET_TEXTO2);
    EXPECT_TRUE(aberto());
    quadroTutorial();
    EXPECT_EQ(j.etapaIntroTuto, IET_TEXTO2);
    key[KEY_SPACE] = 0;
    quadroTutorial();
    key[KEY_SPACE] = 1;
    quadroTutorial();
    EXPECT_EQ(j.etapaIntroTuto, IET_ESPERANDO1);
    EXPECT_FALSE(j.pausaEngineProtag);
    // The single sound belongs to IET_TEXTO2; closing it moves to IET_ESPERANDO1 and raises no
    // balloon.
    EXPECT_EQ(somsTocados, 1);
}

TEST_F(DialogoTeste, DownTheWallAfterGasporIsGone) {
    // With Gaspor at y 301, a y of 185 leaves the state as it was and a y of 186 moves it on,
    // silently and with no balloon.
    j.etapaIntroTuto = IET_DESCENDO1;
    gaspor->posy = 301;
    olek->posy = 185;
    quadroTutorial();
    EXPECT_EQ(j.etapaIntroTuto, IET_DESCENDO1);
    olek->posy = 186;
    quadroTutorial();
    EXPECT_EQ(j.etapaIntroTuto, IET_DESCENDO2);
    EXPECT_FALSE(j.mostrarBalao);
    EXPECT_EQ(somsTocados, 0);
}

// ---------------------------------------------------------------------------
// Blocks 2 and 3: one frame of triggers from a given state

struct CasoGatilho {
    const char* nome;
    short bloco;
    short estadoDialogo;
    char estado;      // the climber's state
    char tipoLinha;   // the line he is on; 0 none
    // The climber's position, written into posx and posy.
    double x, y;
    short estadoDepois;
    int sons;         // balloons raised in the frame
    // Some texts stand him still in ESTADO_PISO; the others leave his state unchanged.
    char estadoClimberDepois;
};
void PrintTo(const CasoGatilho& c, std::ostream* os) { *os << c.nome; }

class GatilhoTeste : public DialogoTeste, public ::testing::WithParamInterface<CasoGatilho> {};

TEST_P(GatilhoTeste, UmQuadro) {
    const CasoGatilho& c = GetParam();
    noBloco(c.bloco);
    j.etapaIntroTuto = c.estadoDialogo;
    olek->estado = c.estado;
    if (c.tipoLinha) naLinha(c.tipoLinha);
    olek->posx = c.x;
    olek->posy = c.y;
    // Nonzero speeds, so the test can see a text stop him.
    olek->velx = olek->vely = 40;
    quadroTutorial();
    EXPECT_EQ(j.etapaIntroTuto, c.estadoDepois);
    EXPECT_EQ(somsTocados, c.sons);
    // A raised balloon both shows and pauses the motor; a frame with no trigger leaves both flags
    // down.
    EXPECT_EQ(j.mostrarBalao, c.sons > 0);
    EXPECT_EQ(j.pausaEngineProtag, c.sons > 0);
    EXPECT_EQ(olek->estado, c.estadoClimberDepois);
}

// Wall rows need a moving climber and fire only past their limit (86 fires, 85 does not; 141 fires
// and 140 does not, while the axe row fires at 139). Reaching the floor early jumps straight to a
// later text or walk state. Rows of one block do not fire in another. Below 150 in block 3, two
// balloons are raised in one frame, two sounds play, and only IET_TEXTO10 stays.
INSTANTIATE_TEST_SUITE_P(
    Dialogo, GatilhoTeste,
    ::testing::Values(
        CasoGatilho{"b2_wall_below_85", BLOCO_I_2, IET_DESCENDO2, ESTADO_PAREDEMOV, LC_TIPO_PAREDE_DIR, 330, 86,
                    IET_TEXTO4, 1, ESTADO_PAREDEMOV},
        CasoGatilho{"b2_wall_at_85", BLOCO_I_2, IET_DESCENDO2, ESTADO_PAREDEMOV, LC_TIPO_PAREDE_DIR, 330, 85,
                    IET_DESCENDO2, 0, ESTADO_PAREDEMOV},
        CasoGatilho{"b2_still_on_the_wall", BLOCO_I_2, IET_DESCENDO2, ESTADO_PAREDE, LC_TIPO_PAREDE_DIR, 330, 120,
                    IET_DESCENDO2, 0, ESTADO_PAREDE},
        CasoGatilho{"b2_floor_before_texto4", BLOCO_I_2, IET_DESCENDO2, ESTADO_PISO, LC_TIPO_PISO, 300, 200,
                    IET_TEXTO5, 1, ESTADO_PISO},
        CasoGatilho{"b2_standing_on_a_beam_is_no_floor", BLOCO_I_2, IET_ANDANDO1, ESTADO_PISO, LC_TIPO_EQUILIBRIO,
                    300, 200, IET_ANDANDO1, 0, ESTADO_PISO},
        CasoGatilho{"b2_balance_text_stands_him_still", BLOCO_I_2, IET_ANDANDO2, ESTADO_PISOMOV, LC_TIPO_PISO, 259,
                    200, IET_TEXTO6, 1, ESTADO_PISO},
        CasoGatilho{"b2_hanging_from_the_edge", BLOCO_I_2, IET_EQUILIBRIO, ESTADO_BORDA, LC_TIPO_EQUILIBRIO, 220,
                    210, IET_EQTEXTO, 1, ESTADO_BORDA},
        CasoGatilho{"b2_beam_crossed_without_hanging", BLOCO_I_2, IET_EQUILIBRIO, ESTADO_EQUILIBRIOMOV,
                    LC_TIPO_EQUILIBRIO, 187, 200, IET_TEXTO7, 1, ESTADO_PISO},
        CasoGatilho{"b2_axe_text_left_of_140", BLOCO_I_2, IET_CORRER, ESTADO_CORRENDO, LC_TIPO_PISO, 139, 200,
                    IET_TEXTO8, 1, ESTADO_PISO},
        CasoGatilho{"b2_rows_wait_for_their_block", BLOCO_I_3, IET_DESCENDO2, ESTADO_PAREDEMOV, LC_TIPO_PAREDE_DIR,
                    131, 120, IET_DESCENDO2, 0, ESTADO_PAREDEMOV},
        CasoGatilho{"b3_left_wall_skips_texto9", BLOCO_I_3, IET_DESCENDO3, ESTADO_PAREDE, LC_TIPO_PAREDE_ESQ, 300,
                    40, IET_DESCENDO4, 0, ESTADO_PAREDE},
        CasoGatilho{"b3_wall_below_61", BLOCO_I_3, IET_DESCENDO3, ESTADO_PAREDEMOV, LC_TIPO_PAREDE_DIR, 131, 62,
                    IET_TEXTO9, 1, ESTADO_PAREDEMOV},
        CasoGatilho{"b3_below_150_at_once_shows_only_texto10", BLOCO_I_3, IET_DESCENDO3, ESTADO_PAREDEMOV,
                    LC_TIPO_PAREDE_DIR, 131, 151, IET_TEXTO10, 2, ESTADO_PAREDEMOV},
        CasoGatilho{"b3_floor_before_texto10_skips_both", BLOCO_I_3, IET_DESCENDO4, ESTADO_PISO, LC_TIPO_PISO, 100,
                    250, IET_ANDANDO3, 0, ESTADO_PISO},
        CasoGatilho{"b3_walking_right_of_140", BLOCO_I_3, IET_ANDANDO3, ESTADO_PISOMOV, LC_TIPO_PISO, 141, 250,
                    IET_TEXTO11, 1, ESTADO_PISO},
        CasoGatilho{"b3_walking_at_140", BLOCO_I_3, IET_ANDANDO3, ESTADO_PISOMOV, LC_TIPO_PISO, 140, 250,
                    IET_ANDANDO3, 0, ESTADO_PISOMOV}),
    [](const ::testing::TestParamInfo<CasoGatilho>& i) { return std::string(i.param.nome); });

TEST_F(DialogoTeste, TextsStopHimAsEachTriggerSays) {
    noBloco(BLOCO_I_2);
    // Texto 4 zeroes vely and keeps velx.
    j.etapaIntroTuto = IET_DESCENDO2;  // Texto 4 stops only the climb
    olek->estado = ESTADO_PAREDEMOV;
    olek->posx = 330;
    olek->posy = 90;
    olek->velx = olek->vely = 40;
    quadroTutorial();
    EXPECT_EQ(olek->vely, 0);
    EXPECT_EQ(olek->velx, 40);

    j.etapaIntroTuto = IET_ANDANDO1;  // Texto 5 stops both
    // Only the shown balloon is cleared; the wait flags left by Texto 4 stay up, and the Texto 5
    // trigger still fires.
    j.mostrarBalao = false;
    olek->estado = ESTADO_PISO;
    naLinha(LC_TIPO_PISO);
    olek->posx = 300;
    olek->velx = olek->vely = 40;
    quadroTutorial();
    EXPECT_EQ(olek->velx, 0);
    EXPECT_EQ(olek->vely, 0);
}

TEST_F(DialogoTeste, TriggersRunOnlyInTutorialPlay) {
    // In each stage, two frames 5000 ms apart leave the dialogue at IET_SUBINDO1 and never start
    // the first text's timer.
    for (short etapa : {ET_FADEIN1, ET_FADEOUT1, ET_ESPERA2, ET_MORTO}) {
        j.etapa = etapa;
        quadroTutorial();
        agora += 5000;
        quadroTutorial();
        EXPECT_EQ(j.etapaIntroTuto, IET_SUBINDO1) << etapa;
        EXPECT_FALSE(j.acionouCronoTexto1) << etapa;
    }
}

TEST_F(DialogoTeste, LeavingBlockThreeFadesTheTutorialOut) {
    noBloco(BLOCO_I_3);
    j.etapaIntroTuto = IET_RESTANTE;
    olek->estado = ESTADO_CAINDO;
    // At y 290 the tutorial goes on, and at 291 it ends.
    olek->posy = 290;
    quadroTutorial();
    EXPECT_EQ(j.etapa, ET_ESPERA1);
    olek->posy = 291;
    olek->velx = olek->vely = 50;
    const unsigned long t = agora;
    quadroTutorial();
    EXPECT_EQ(j.etapa, ET_FADEOUT1);
    // The fade-out starts at the clock of the frame that triggers it.
    EXPECT_EQ(j.inicioFadeOut, t);
    EXPECT_EQ(j.etapaIntroTuto, IET_FIM);
    EXPECT_TRUE(j.pausaEngineProtag);
    EXPECT_FALSE(j.mostrarBalao);
    EXPECT_EQ(olek->velx, 0);
    EXPECT_EQ(olek->vely, 0);
    // Ending the tutorial opens no balloon and plays no sound.
    EXPECT_EQ(somsTocados, 0);
}

TEST_F(DialogoTeste, TheTutorialDoesNotEndUnderAnOpenBalloon) {
    noBloco(BLOCO_I_3);
    textoAberto(IET_RESTANTE);
    // The key is still held, so the open balloon cannot close, and the end waits even though y 295
    // is past the limit.
    j._onceAcaoTexto = true;
    olek->posy = 295;
    quadroTutorial();
    EXPECT_EQ(j.etapa, ET_ESPERA1);
}

// ---------------------------------------------------------------------------
// The main game's texts

TEST_F(DialogoTeste, FirstItemTextsOnceARun) {
    noBloco(BLOCO_M2_1);
    j.etapa = ET_ESPERA2;
    j.etapaIntroTuto = IET_FIM;
    olek->estado = ESTADO_PISOMOV;
    olek->velx = 60;
    // An unavailable ladder is what triggers the first-item text, provided the global flag is
    // still false.
    fase.escada1Disponivel = false;  // he has just picked it up
    quadroJogo();
    EXPECT_EQ(j.etapaIntroTuto, TEXTO_PRIMEIROITEM);
    EXPECT_TRUE(aberto());
    EXPECT_TRUE(_G_jaMostrouTextoPrimeiroItem);
    EXPECT_EQ(olek->estado, ESTADO_PISO);
    // The text stands him still as well.
    EXPECT_EQ(olek->velx, 0);

    key[KEY_ENTER] = 1;
    quadroJogo();  // closed; its second half follows, which the same press cannot close
    EXPECT_EQ(j.etapaIntroTuto, TEXTO_PRIMEIROITEMb);
    EXPECT_TRUE(aberto());
    quadroJogo();
    EXPECT_TRUE(aberto());
    key[KEY_ENTER] = 0;
    quadroJogo();
    key[KEY_ENTER] = 1;
    quadroJogo();
    // Closing the second half lands on TEXTO_PREMONUMENTO and lets the motor run again.
    EXPECT_EQ(j.etapaIntroTuto, TEXTO_PREMONUMENTO);
    EXPECT_FALSE(j.pausaEngineProtag);
    key[KEY_ENTER] = 0;
    quadroJogo();
    EXPECT_EQ(j.etapaIntroTuto, TEXTO_PREMONUMENTO);
    // Two sounds play, one for each half of the first-item text; a frame with the key released
    // raises nothing.
    EXPECT_EQ(somsTocados, 2);
}

TEST_F(DialogoTeste, FirstItemTextNotAgainOnceShown) {
    // Once set, this global flag stops the text from ever showing again in the run.
    _G_jaMostrouTextoPrimeiroItem = true;
    fase.escada1Disponivel = false;
    j.etapaIntroTuto = IET_FIM;
    quadroJogo();
    EXPECT_EQ(j.etapaIntroTuto, IET_FIM);
    EXPECT_FALSE(j.pausaEngineProtag);
}

struct CasoInutil {
    const char* nome;
    char itemAtual;
    bool temEscada, temChave;
    // These set mostraTextoItemInutil and mostraTextoChaveInutil, the requests for the
    // useless-ladder and useless-key texts.
    bool pedidoEscada, pedidoChave;
    bool abre;
};
void PrintTo(const CasoInutil& c, std::ostream* os) { *os << c.nome; }

class InutilTeste : public DialogoTeste, public ::testing::WithParamInterface<CasoInutil> {};

// A useless object shows its own balloon (not the dialogue state's) and the
// wait for the action key; closing it leaves the dialogue where it was.
TEST_P(InutilTeste, UselessObject) {
    const CasoInutil& c = GetParam();
    j.etapa = ET_ESPERA2;
    j.etapaIntroTuto = IET_FIM;
    olek->itemAtual = c.itemAtual;
    olek->temEscada = c.temEscada;
    olek->temChave = c.temChave;
    // One plus each item held, e.g. a ladder and a key give 3.
    olek->evolucaoItem = static_cast<char>(1 + c.temEscada + c.temChave);
    olek->mostraTextoItemInutil = c.pedidoEscada;
    olek->mostraTextoChaveInutil = c.pedidoChave;
    key[KEY_SPACE] = 1;  // the press that used the object
    quadroJogo();
    EXPECT_EQ(j.esperandoAcaoTexto, c.abre);
    EXPECT_EQ(j.pausaEngineProtag, c.abre);
    // The wait is raised without the balloon of the dialogue state.
    EXPECT_FALSE(j.mostrarBalao);
    if (!c.abre) return;
    // The key is still held from the press that used the object, so this frame cannot close the
    // text.
    quadroJogo();
    EXPECT_TRUE(j.esperandoAcaoTexto);  // the using press does not close it
    key[KEY_SPACE] = 0;
    quadroJogo();
    key[KEY_SPACE] = 1;
    quadroJogo();
    EXPECT_FALSE(j.esperandoAcaoTexto);
    EXPECT_FALSE(olek->mostraTextoItemInutil);
    EXPECT_FALSE(olek->mostraTextoChaveInutil);
    EXPECT_EQ(j.etapaIntroTuto, IET_FIM);
}

// The key is found in slot 2 or, with a ladder beside it, in slot 3; with the axe in slot 1 the
// ladder request opens nothing.
INSTANTIATE_TEST_SUITE_P(
    Dialogo, InutilTeste,
    ::testing::Values(CasoInutil{"ladder", 2, true, false, true, false, true},
                      CasoInutil{"key", 2, false, true, false, true, true},
                      CasoInutil{"key_in_slot_3_beside_a_ladder", 3, true, true, false, true, true},
                      CasoInutil{"axe_selected", 1, true, false, true, false, false}),
    [](const ::testing::TestParamInfo<CasoInutil>& i) { return std::string(i.param.nome); });

struct CasoMonumento {
    const char* nome;
    short bloco;
    double x;
    char direcao;
    int tecla;  // KEY_SPACE, KEY_ENTER, or 0 for the joystick button
    bool chaveUsada;
    short estadoAntes;
    short estadoDepois;
    int sons;
};
void PrintTo(const CasoMonumento& c, std::ostream* os) { *os << c.nome; }

class MonumentoTeste : public DialogoTeste, public ::testing::WithParamInterface<CasoMonumento> {};

// Calls textosEmJogo directly without closing first, so the press is checked only as a reading
// trigger.
TEST_P(MonumentoTeste, Monumento) {
    const CasoMonumento& c = GetParam();
    noBloco(c.bloco);
    j.etapa = ET_ESPERA2;
    j.etapaIntroTuto = c.estadoAntes;
    // With the first-item text already shown, it cannot take the frame.
    _G_jaMostrouTextoPrimeiroItem = true;
    // The joystick counts as present, so the button case is read.
    _G_temJoystick = true;
    olek->posx = c.x;
    olek->direcao = c.direcao;
    olek->estado = ESTADO_PISOMOV;
    j._onceAcaoTexto = false;
    fase.chaveUsada = c.chaveUsada;
    if (c.tecla) {
        key[c.tecla] = 1;
    } else {
        joy[0].button[0].b = 1;
    }
    textosEmJogo(j);
    EXPECT_EQ(j.etapaIntroTuto, c.estadoDepois);
    EXPECT_EQ(somsTocados, c.sons);
    EXPECT_EQ(j.mostrarBalao, c.sons > 0);
    // The press that opens a text is marked as taken, so the held key cannot close it.
    EXPECT_EQ(j._onceAcaoTexto, c.sons > 0);  // a key still held cannot close it
    if (c.estadoDepois == TEXTO_MONUMENTO) {
        EXPECT_EQ(olek->estado, ESTADO_PISO);
    }
}

// Reading needs the left-facing climber close enough (193 reads, 194 does not; 97 reads, 98 does
// not) and needs space or the button; enter does not read. A used key moves to TEXTO_MONUMENTO2
// whatever key is pressed. When reading and the used key both happen in one press, two sounds
// play. Past TEXTO_MONUMENTO2 nothing opens.
INSTANTIATE_TEST_SUITE_P(
    Dialogo, MonumentoTeste,
    ::testing::Values(
        CasoMonumento{"b54_read", BLOCO_D2_3, 193, -1, KEY_SPACE, false, IET_FIM, TEXTO_MONUMENTO, 1},
        CasoMonumento{"b54_too_far", BLOCO_D2_3, 194, -1, KEY_SPACE, false, IET_FIM, IET_FIM, 0},
        CasoMonumento{"b43_read", BLOCO_D1_1, 97, -1, KEY_SPACE, false, IET_SUBINDO1, TEXTO_MONUMENTO, 1},
        CasoMonumento{"b43_too_far", BLOCO_D1_1, 98, -1, KEY_SPACE, false, IET_FIM, IET_FIM, 0},
        CasoMonumento{"facing_away", BLOCO_D2_3, 150, 1, KEY_SPACE, false, IET_FIM, IET_FIM, 0},
        CasoMonumento{"enter_does_not_read", BLOCO_D2_3, 150, -1, KEY_ENTER, false, IET_FIM, IET_FIM, 0},
        CasoMonumento{"joystick_reads", BLOCO_D2_3, 150, -1, 0, false, IET_FIM, TEXTO_MONUMENTO, 1},
        CasoMonumento{"read_and_key_used_in_one_press", BLOCO_D2_3, 150, -1, KEY_SPACE, true, IET_FIM,
                      TEXTO_MONUMENTO2, 2},
        CasoMonumento{"key_used_without_reading", BLOCO_D1_1, 60, 1, KEY_ENTER, true, IET_FIM, TEXTO_MONUMENTO2, 1},
        CasoMonumento{"after_the_read", BLOCO_D2_3, 150, -1, KEY_SPACE, true, TEXTO_PREMONUMENTO2,
                      TEXTO_MONUMENTO2, 1},
        CasoMonumento{"all_read", BLOCO_D2_3, 150, -1, KEY_SPACE, true, TEXTO_MONUMENTO2 + 1,
                      TEXTO_MONUMENTO2 + 1, 0}),
    [](const ::testing::TestParamInfo<CasoMonumento>& i) { return std::string(i.param.nome); });

}  // namespace
