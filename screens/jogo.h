// The game screen: one visit to the mountain, from the black moment while
// the music starts to the hand-over to the menu (death, ESC) or the ending.
//
// Its state is one record, Jogo. entraJogo builds the climbers, the snow and
// what the screen draws with and sets the run up from the held checkpoint;
// quadroJogo does exactly one pass of the frame at the clock and keys of the
// moment; saiJogo stops the musics and destroys what the entry made.
//
// The screen is split over four files: jogo.cpp (entry, checkpoint restore,
// exit, the frame's order), jogo_etapas.cpp (stages, checkpoints, countdown,
// death and win), jogo_dialogo.cpp (tutorial and in-game texts) and
// jogo_desenho.cpp (the drawing list of a frame of play).
#ifndef VYRN_JOGO_H
#define VYRN_JOGO_H

#include <string>

#include "frame/definicoes.h"
#include "screens/progresso.h"  // the run progress this screen keeps between visits
#include "terrain/camada_terreno.h"
#include "terrain/neve.h"

class Protagonista;
class Coadjuvante;
struct musicaMP3;

// The stages of one visit, in the short Jogo::etapa.
enum id_etapas {
    ET_MUSICA1 = 0,    // black while the tutorial's music starts
    ET_FADEIN1,        // fade-in of the tutorial
    ET_ESPERA1,        // tutorial play
    ET_FADEOUT1,       // fade-out at the end of the tutorial
    ET_MUSICA2,        // black while the main game's music starts
    ET_FADEIN2,        // fade-in of the main game
    ET_ESPERA2,        // main game play
    ET_FADEINFRASE,    // win: the picture darkens to half
    ET_FRASEAPARECE,   // win: the phrase fades in
    ET_FRASE,          // win: the phrase is shown
    ET_FADEOUTFRASE,   // win: the scene fades to black under the phrase
    ET_FADEOUT2FRASE,  // win: the phrase fades out on black
    ET_MORTO,          // death: a wait while the music fades
    ET_BLOOD,          // death: blood over the clock, death music
    ET_REDFADE,        // death: a red veil rises
    ET_FADEOUT2,       // death: fade to black
    ET_FIM             // hand-over to the next screen
};

// Everything one visit of the game screen keeps. Times are milliseconds of
// RLG_elapsed_time.
struct Jogo {
    // The two climbers and the snow, made on entry and gone on exit.
    Protagonista* Olek = nullptr;
    Coadjuvante* Gaspor = nullptr;
    Neve snow;

    // Music: the one whose volume the stages drive, and which of the
    // avalanche and death musics has been started in this visit.
    musicaMP3* musicaAtual = nullptr;
    bool avalancheTocando = false;
    bool deathTocando = false;

    // Pictures borrowed from the loaded archive (never freed here).
    BITMAP* bmpBloodSplash = nullptr;    // blood over the clock
    BITMAP* bmpCoca = nullptr;           // extra picture of blocks 32 and 40
    DATAFILE* spritesDelta = nullptr;    // four-frame extra animation of blocks 59 and 49
    BITMAP* bmpEscada = nullptr;         // a placed ladder
    BITMAP* bmpItemChave = nullptr;      // the key lying in the level
    BITMAP* bmpItemEscada = nullptr;     // a ladder lying in the level
    BITMAP* bmpMonumentoOff = nullptr;   // the monument before the key is used
    BITMAP* bmpMonumentoOn = nullptr;    // ... and after
    BITMAP* bmpFundo = nullptr;          // the backdrop
    BITMAP* bmpParedeFalsa = nullptr;    // false wall of block 59
    BITMAP* bmpParedeFalsa2 = nullptr;   // false wall of block 51
    BITMAP* bmpTempo = nullptr;          // clock icon
    BITMAP* bmpTempoCritico = nullptr;   // clock icon when time is short
    BITMAP* bmpFrase1 = nullptr;         // the phrase of the win
    BITMAP* bmpProgressoSalvo = nullptr; // the progress-saved label
    BITMAP* bmpSetinha = nullptr;        // the arrow that asks for the action key
    BITMAP* bmpGasporMorto = nullptr;    // the companion lying in block 68

    // Veils made on entry: black and dark red, 400x300. Null when they could
    // not be made; that veil is then skipped.
    BITMAP* fadePretoBmp = nullptr;
    BITMAP* fadeVermelhoBmp = nullptr;

    // Stages and their stamps.
    short etapa = ET_MUSICA1;
    unsigned long cronometroCarregamentoMusica = 0;  // deadline of the black stages
    unsigned long inicioFadeIn = 0;
    unsigned long fimFadeIn = 0;
    unsigned long inicioFadeOut = 0;
    unsigned long cronometroRelogio = 0;          // last countdown step
    unsigned long cronometroTextoCheckpoint = 0;  // last checkpoint raised; 0 no label
    unsigned long cronoEsperaMorto = 0;           // end of ET_MORTO
    unsigned long cronometroBloodsplash = 0;      // end of ET_BLOOD
    unsigned long inicioFadeOutVermelho = 0;      // start of ET_REDFADE
    bool fimDaFase = false;                       // the win has been reached

    // Dialogue (jogo_dialogo.cpp).
    short etapaIntroTuto = IET_SUBINDO1;  // id_textos: the state, and the balloon's text
    bool pausaEngineProtag = false;       // the climber's motor, countdown, texts and win test stand
    bool mostrarBalao = false;            // the balloon of etapaIntroTuto is drawn
    bool esperandoAcaoTexto = false;      // a balloon waits for the action key
    bool _onceAcaoTexto = true;           // the action key must be released first
    bool acionouCronoTexto1 = false;
    unsigned long cronoAguardaTexto1 = 0;
    bool acionouCronoTexto2b = false;
    unsigned long cronoAguardaTexto2b = 0;

    // Drawing (jogo_desenho.cpp). The block's still terrain is kept in a
    // layer drawn again only when the terrain changes; without
    // terrenoEmCamada every piece is drawn straight in every frame (the same
    // picture, at the old cost).
    CamadaTerreno camadaTerreno;
    bool terrenoEmCamada = true;
    bool mostrarSetinha = true;
    unsigned long cronometroSetinha = 0;
    char frameDelta = 0;
    unsigned long cronometroDelta = 0;
};

// The screen's life. entraJogo reads _G_checkpointParaFase and the map
// _G_unicaFase; quadroJogo does one pass of the frame (without the common
// frame end) and sets *fdjogo when the window's close button was pressed.
void entraJogo(Jogo& j);
void quadroJogo(Jogo& j, bool* fdjogo);
void saiJogo(Jogo& j);
void tela_jogo(bool* fdjogo);
// The record of the visit tela_jogo is running; null outside a visit. For
// tools that watch a run frame by frame.
Jogo* jogoEmCurso();

// --- Entry (jogo.cpp) ---------------------------------------------------

// How a visit resumes at one checkpoint.
struct RestauroCheckpoint {
    short bloco;          // the block he resumes in
    double x, y;
    char estado;          // id_estados
    char direcao;         // 1 right, -1 left, 0 kept as built
    char carrega;         // 0 nothing, ITEM_ESCADA or ITEM_CHAVE
    bool escada1Disponivel, escada2Disponivel, chaveDisponivel;
    bool escada1Usada, escada2Usada, chaveUsada, temParedeFalsa;
    bool primeiroItemMostrado;
    short etapa;          // first stage: ET_MUSICA1 or ET_MUSICA2
    unsigned atraso;      // ms of black before it
    bool relogioSalvo;    // countdown from _G_relogioCheckpoint, else CONTAGEM_INICIAL
};
// The row of checkpoint c (0 to 18). Row 18's ladder depends on
// _G_lembraEscada2, which restauraCheckpoint applies.
const RestauroCheckpoint& restauroDoCheckpoint(int c);
// Sets the run up from _G_checkpointParaFase at clock agora.
void restauraCheckpoint(Jogo& j, unsigned long agora);

// --- Stages (jogo_etapas.cpp), in frame order ---------------------------

// At the start of a frame: starting, feeding and muting the stage's music.
void musicaDaEtapa(Jogo& j);
// The black stages end after their deadline.
void prazosDasEtapas(Jogo& j);
// Raising checkpoints (in play frames, before the block change).
void testaCheckpoints(Jogo& j);
// One step of the countdown a second, with a tick at 10..1 (unpaused play).
void contagemRegressiva(Jogo& j);
// The win in block 68 (unpaused play, after the motor and the texts).
void testaVitoria(Jogo& j);
// Death by a fall, on spikes or by time out, and the blood stage's end.
void testaMorte(Jogo& j);
// After the scene: the timed stage changes, the veils and the hand-over.
void veusDasEtapas(Jogo& j, BITMAP* alvo);
// The tutorial's last trigger: the climber stops, the dialogue ends and the
// screen fades out into the main game.
void iniciaFimTutorial(Jogo& j, unsigned long agora);

// The progress-saved label at clock agora: not drawn, translucent at
// opacidade, or solid.
struct SeloProgresso {
    bool desenha;
    bool translucido;
    int opacidade;
};
SeloProgresso seloProgresso(const Jogo& j, unsigned long agora);

// The clock's two texts ("25", "01"), never below 00:00.
struct TextosRelogio {
    std::string minutos;
    std::string segundos;
};
TextosRelogio textosRelogio(int contagem);

// The dialogue (fechaBalaoComAcao, gatilhosTutorial, textosEmJogo) is
// declared in screens/jogo_dialogo.h, the drawing list of a frame of play
// (desenhaCenaJogo) in screens/jogo_desenho.h.

#endif
