/*
 * Runs one visit of the game screen. entraJogo starts from a fresh record, starts the wind music,
 * finds the fonts, borrows the archive's pictures, makes the veils and builds both climbers.
 * restauraCheckpoint then applies the RESTAUROS row of _G_checkpointParaFase to the map flags, the
 * countdown and the protagonist. quadroJogo runs the stage steps in a fixed order, skipping the
 * play steps in black stages; saiJogo stops the musics and destroys what entry made. tela_jogo
 * wires these into rodaTela and publishes the running record through jogoEmCurso.
 */
#include "screens/jogo.h"

#include <string>

#include "climbers/coadjuvante.h"
#include "climbers/protagonista.h"
#include "frame/acesso_dados.h"
#include "frame/mensagens.h"
#include "frame/musica.h"
#include "level/fase.h"
#include "screens/jogo_desenho.h"
#include "screens/jogo_dialogo.h"
#include "screens/progresso.h"
#include "screens/quadro.h"

namespace {

// Where each checkpoint resumes: the block, his place, state and facing, what
// he carries, the seven map flags (first ladder, second ladder and key
// available; first ladder, second ladder and key used; false walls standing),
// whether the first-item text was already shown, the first stage with its
// black delay, and whether the countdown is the one saved with the checkpoint.
const char MANTEM = 0;  // facing kept as built
const char NADA = 0;
// Indexed by checkpoint number, so the rows must stay in checkpoint order; the columns follow
// RestauroCheckpoint's fields. Only row 0 resumes in BLOCO_I_1, which restauraCheckpoint treats as
// a new run.
const RestauroCheckpoint RESTAUROS[19] = {
    {BLOCO_I_1, 5, 180, ESTADO_PAREDE, MANTEM, NADA, 1, 1, 1, 0, 0, 0, 1, false, ET_MUSICA1, 250, false},
    {BLOCO_I_2, 20, 10, ESTADO_PAREDE, MANTEM, NADA, 1, 1, 1, 0, 0, 0, 1, false, ET_MUSICA1, 250, true},
    {BLOCO_F1_2, 120, 10, ESTADO_PAREDE, MANTEM, NADA, 1, 1, 1, 0, 0, 0, 1, false, ET_MUSICA2, 1500, false},
    {BLOCO_F2_1, 120, 10, ESTADO_PAREDE, MANTEM, NADA, 1, 1, 1, 0, 0, 0, 1, false, ET_MUSICA2, 1500, false},
    {BLOCO_F3_1, 120, 10, ESTADO_PAREDE, MANTEM, NADA, 1, 1, 1, 0, 0, 0, 1, false, ET_MUSICA2, 1500, false},
    {BLOCO_M2_6, 120, 10, ESTADO_PAREDE, MANTEM, NADA, 1, 1, 1, 0, 0, 0, 1, false, ET_MUSICA2, 1500, true},
    {BLOCO_M2_8, 15, 160, ESTADO_PISO, 1, NADA, 1, 1, 1, 0, 0, 0, 1, false, ET_MUSICA2, 1500, true},
    {BLOCO_M2_1, 212, 100, ESTADO_PISO, -1, ITEM_ESCADA, 0, 1, 1, 0, 0, 0, 1, true, ET_MUSICA2, 1500, true},
    {BLOCO_M3_1, 120, 10, ESTADO_PAREDE, MANTEM, NADA, 1, 1, 1, 0, 0, 0, 1, false, ET_MUSICA2, 1500, true},
    {BLOCO_M3_4, 40, 260, ESTADO_PISO, 1, NADA, 1, 1, 1, 0, 0, 0, 1, false, ET_MUSICA2, 1500, true},
    {BLOCO_M3_5, 150, 100, ESTADO_PISO, -1, ITEM_ESCADA, 0, 1, 1, 0, 0, 0, 1, true, ET_MUSICA2, 1500, true},
    {BLOCO_D1_2, 120, 10, ESTADO_PAREDE, MANTEM, NADA, 0, 1, 1, 1, 0, 0, 1, true, ET_MUSICA2, 1500, true},
    {BLOCO_D1_9, 340, 10, ESTADO_PAREDE, -1, NADA, 0, 1, 1, 1, 0, 0, 1, true, ET_MUSICA2, 1500, true},
    {BLOCO_D1_7, 79, 256, ESTADO_PISO, -1, ITEM_CHAVE, 0, 1, 0, 1, 0, 0, 1, true, ET_MUSICA2, 1500, true},
    {BLOCO_D2_1, 120, 10, ESTADO_PAREDE, MANTEM, NADA, 0, 1, 1, 1, 0, 0, 1, true, ET_MUSICA2, 1500, true},
    {BLOCO_D2_5, 180, 130, ESTADO_PISO, -1, NADA, 0, 1, 1, 1, 0, 0, 1, true, ET_MUSICA2, 1500, true},
    {BLOCO_D2_8, 66, 250, ESTADO_PISO, 1, ITEM_CHAVE, 0, 1, 0, 1, 0, 0, 0, true, ET_MUSICA2, 1500, true},
    {BLOCO_E_1, 180, 10, ESTADO_PAREDE, -1, NADA, 0, 1, 0, 1, 0, 1, 0, true, ET_MUSICA2, 1500, true},
    // The second ladder: in his hands when he carried it here, else lying in
    // the block again (restauraCheckpoint applies _G_lembraEscada2).
    {BLOCO_E_7, 200, 230, ESTADO_PISO, 1, ITEM_ESCADA, 0, 0, 0, 1, 0, 1, 0, true, ET_MUSICA2, 1500, true},
};

// The bitmap fonts are found by object name in the archive loaded at
// start-up, on every entry; they stay the archive's. A font the archive lacks
// is reported once, like a TrueType font that cannot be opened, and the texts
// that need it are left out.
FONT* carregaFonteBitmap(const char** nomes) {
    // Only the first name of the list is looked up; with no archive loaded, the font counts as
    // missing.
    DATAFILE* objeto = _G_dados ? find_datafile_object(_G_dados, nomes[0]) : nullptr;
    // An object with that name but another type also counts as missing.
    FONT* f = objeto && objeto->type == DAT_FONT ? static_cast<FONT*>(objeto->dat) : nullptr;
    if (!f) {
        caixaMensagem("Erro ao carregar fonte", std::string(nomes[0]) + " do datafile!");
        linhaSaida(std::string("Erro ao carregar fonte ") + nomes[0] + " do datafile!");
    }
    return f;
}

BITMAP* criaVeu(int r, int g, int b) {
    BITMAP* veu = create_bitmap(400, 300);
    if (veu) clear_to_color(veu, makecol(r, g, b));
    return veu;
}

void emprestaFiguras(Jogo& j) {
    j.bmpBloodSplash = bitmapDados(DADOS_GFX, GFX_BLOODSPLASH);
    j.bmpCoca = bitmapDados(DADOS_GFX, GFX_EXTRA);
    // The extra animation is a nested archive, so its item's data is taken as a DATAFILE.
    j.spritesDelta = static_cast<DATAFILE*>(itensDados(DADOS_GFX)[GFX_DELTA].dat);
    j.bmpEscada = bitmapDados(DADOS_GFX, GFX_ESCADA);
    j.bmpItemChave = bitmapDados(DADOS_GFX, GFX_ITEM_CHAVE);
    j.bmpItemEscada = bitmapDados(DADOS_GFX, GFX_ITEM_ESCADA);
    j.bmpMonumentoOff = bitmapDados(DADOS_GFX, GFX_MONUMENTO_OFF);
    j.bmpMonumentoOn = bitmapDados(DADOS_GFX, GFX_MONUMENTO_ON);
    j.bmpFundo = bitmapDados(DADOS_CENARIO, CEN_FUNDO);
    j.bmpParedeFalsa = bitmapDados(DADOS_CENARIO, CEN_PAREDE_FALSA);
    j.bmpParedeFalsa2 = bitmapDados(DADOS_CENARIO, CEN_PAREDE_FALSA2);
    j.bmpTempo = bitmapDados(DADOS_GUI, GUI_TEMPO);
    j.bmpTempoCritico = bitmapDados(DADOS_GUI, GUI_TEMPO_CRITICO);
    j.bmpFrase1 = bitmapDados(DADOS_GUI, GUI_FRASE1);
    j.bmpProgressoSalvo = bitmapDados(DADOS_GUI, GUI_PROGRESSO_SALVO);
    j.bmpSetinha = bitmapDados(DADOS_GUI, GUI_SETINHA);
    j.bmpGasporMorto = bitmapDados(DADOS_GASPOR, GASPOR_MORTO);
}

}  // namespace

const RestauroCheckpoint& restauroDoCheckpoint(int c) {
    // A number out of range falls back to the no-checkpoint row.
    if (c < NENHUM_CHECKPOINT || c > CHECKPOINT_FINAL_B) c = NENHUM_CHECKPOINT;
    return RESTAUROS[c];
}

void restauraCheckpoint(Jogo& j, unsigned long agora) {
    int c = _G_checkpointParaFase;
    if (c < NENHUM_CHECKPOINT || c > CHECKPOINT_FINAL_B) c = NENHUM_CHECKPOINT;
    const RestauroCheckpoint& r = restauroDoCheckpoint(c);
    Fase& fase = _G_unicaFase;
    // For example, at CHECKPOINT_FINAL_B with _G_lembraEscada2 false, he resumes empty-handed and
    // the second ladder is available in the block again. With it true, he holds the ladder and it
    // is not available.
    const bool escadaNaMao = r.carrega == ITEM_ESCADA && (c != CHECKPOINT_FINAL_B || _G_lembraEscada2);

    fase.escada1Disponivel = r.escada1Disponivel;
    fase.escada2Disponivel = c == CHECKPOINT_FINAL_B ? !_G_lembraEscada2 : r.escada2Disponivel;
    fase.chaveDisponivel = r.chaveDisponivel;
    fase.escada1Usada = r.escada1Usada;
    fase.escada2Usada = r.escada2Usada;
    fase.chaveUsada = r.chaveUsada;
    fase.temParedeFalsa = r.temParedeFalsa;
    fase.refazGelos(static_cast<char>(c));
    _G_jaMostrouTextoPrimeiroItem = r.primeiroItemMostrado;
    // The black stage ends atraso ms from now, for example 1500 ms for rows that start in
    // ET_MUSICA2.
    j.cronometroCarregamentoMusica = agora + r.atraso;
    _G_contagemRegressivaFase = r.relogioSalvo ? _G_relogioCheckpoint : CONTAGEM_INICIAL;
    // The map flags, the black deadline and the countdown are already set when this returns.
    if (r.bloco == BLOCO_I_1) return;  // a new run: both climbers stay as built

    Protagonista& olek = *j.Olek;
    // He resumes holding no line, whatever he held when built.
    olek.linhaGuia = nullptr;
    olek.estado = r.estado;
    if (r.direcao != MANTEM) olek.direcao = r.direcao;
    // The held-item flags change only when the row gives him something; otherwise they stay as
    // constructed.
    if (escadaNaMao || r.carrega == ITEM_CHAVE) {
        olek.evolucaoItem = 2;
        olek.temEscada = escadaNaMao;
        olek.temChave = r.carrega == ITEM_CHAVE;
    }
    olek.poeNoBloco(r.bloco, r.x, r.y);
    j.etapa = r.etapa;
    // Resuming at the tutorial checkpoint moves the dialogue straight to IET_DESCENDO2.
    if (c == CHECKPOINT_TUTORIAL) j.etapaIntroTuto = IET_DESCENDO2;
}

void entraJogo(Jogo& j) {
    // Every field starts from Jogo's defaults, including the ET_MUSICA1 stage that a new run
    // keeps.
    j = Jogo();
    windMP3.rebobinar();
    windMP3.tocar();
    j.musicaAtual = &windMP3;

    o2font = carregaFonteBitmap(o2fontnames);
    altempestafont = carregaFonteBitmap(altempestafontnames);
    emprestaFiguras(j);
    j.fadePretoBmp = criaVeu(0, 0, 0);
    j.fadeVermelhoBmp = criaVeu(87, 0, 0);

    const unsigned long agora = RLG_elapsed_time;
    j.cronometroCarregamentoMusica = agora + 250;

    // Both climbers are built in BLOCO_I_1 before the restore, which then moves the protagonist.
    // The companion receives the protagonist at construction, and the back link is set afterwards.
    j.Olek = new Protagonista(5, 180, ESTADO_PAREDE, &_G_unicaFase, BLOCO_I_1, nullptr);
    j.Gaspor = new Coadjuvante(5, 278, ESTADO_PAREDE, &_G_unicaFase, BLOCO_I_1, j.Olek);
    j.Olek->coadju = j.Gaspor;

    restauraCheckpoint(j, agora);
    j.snow.inicia(15);
}

void quadroJogo(Jogo& j, bool* fdjogo) {
    Protagonista& olek = *j.Olek;
    const auto negro = [](short e) { return e == ET_MUSICA1 || e == ET_MUSICA2; };

    // These four run in every frame, black stages included, so the music, deadlines and tutorial
    // triggers advance while the screen is black.
    musicaDaEtapa(j);
    prazosDasEtapas(j);
    fechaBalaoComAcao(j);
    gatilhosTutorial(j, RLG_elapsed_time);

    if (!negro(j.etapa)) {
        // Checkpoints are tested before this frame's block change, and the snow restarts whenever
        // the block changes.
        testaCheckpoints(j);
        poll_joystick();
        if (olek.mudaBloco()) j.snow.inicia(15);
        // A pause stops the countdown, the motor, the texts and the win test; checkpoints, block
        // changes and the companion keep running.
        if (!j.pausaEngineProtag) {
            contagemRegressiva(j);
            olek.atualizaMotor();
            textosEmJogo(j);
            testaVitoria(j);
        }
        // The companion moves only while the protagonist is in the first block.
        if (olek.blocoAtual() == BLOCO_I_1) j.Gaspor->atualizaMotor();
    }

    testaMorte(j);

    if (negro(j.etapa)) {
        clear_bitmap(_G_bufferTela);  // black: clear_bitmap clears to 0
    } else {
        desenhaCenaJogo(j, _G_bufferTela, RLG_elapsed_time);
    }
    veusDasEtapas(j, _G_bufferTela);

    // TELA_MENU no longer passes the screen test given in tela_jogo.
    if (key[KEY_ESC]) _G_telaAtual = TELA_MENU;
    if (_G_close_button_pressed) *fdjogo = true;
}

// Only the veils, the terrain layer and the climbers were made by the entry; the pictures and
// fonts stay the archive's and are only forgotten. The companion is deleted before the protagonist
// it points to.
void saiJogo(Jogo& j) {
    avalancheMP3.parar();
    windMP3.parar();
    deathMP3.parar();
    clear_bitmap(_G_bufferTela);
    clear_to_color(_G_bufferTela, makecol(0, 0, 0));
    rectfill(_G_bufferTela, 0, 0, 400, 300, makecol(0, 0, 0));
    if (j.fadePretoBmp) destroy_bitmap(j.fadePretoBmp);
    j.fadePretoBmp = nullptr;
    if (j.fadeVermelhoBmp) destroy_bitmap(j.fadeVermelhoBmp);
    j.fadeVermelhoBmp = nullptr;
    j.camadaTerreno.descarta();
    // The fonts belong to the archive.
    o2font = nullptr;
    altempestafont = nullptr;
    delete j.Gaspor;
    j.Gaspor = nullptr;
    delete j.Olek;
    j.Olek = nullptr;
    j.musicaAtual = nullptr;
}

namespace {
Jogo* visitaEmCurso = nullptr;
}  // namespace

Jogo* jogoEmCurso() { return visitaEmCurso; }

void tela_jogo(bool* fdjogo) {
    rodaTela<Jogo>(
        fdjogo, [](short tela) { return tela == TELA_JOGO; },
        [](Jogo& j) {
            entraJogo(j);
            // The record is published only once entry is complete and withdrawn before the exit
            // deletes the climbers, so a watcher never sees a half-built or half-destroyed record.
            visitaEmCurso = &j;
        },
        [fdjogo](Jogo& j) { quadroJogo(j, fdjogo); },
        [](Jogo& j) {
            visitaEmCurso = nullptr;
            saiJogo(j);
        });
}
