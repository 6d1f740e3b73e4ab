/*
 * Drives the game screen from tests. PastaDoJogo enters the game folder and loads the resources
 * and musics. VisitaJogo swaps in its own back buffer, releases input, generates the map, sets
 * progress and routes sound effects into sons. entra, then quadro or quadrosAte, advance the game
 * on a clock the test sets. The destructor leaves the game only if entra ran, then restores the
 * buffer and input.
 */
#include "apoio/visita.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "apoio/comum.h"
#include "climbers/protagonista.h"
#include "frame/definicoes.h"
#include "frame/musica.h"
#include "frame/som.h"
#include "level/fase.h"
#include "platform/almp3.h"
#include "screens/progresso.h"
#include "screens/quadro.h"

namespace {

// The list gravaSom appends to; while it is null, played sounds are dropped.
std::vector<int>* g_sons = nullptr;
void gravaSom(const SAMPLE*, int item, int, int, int, int) {
    if (g_sons) g_sons->push_back(item);
}
// The MP3 player reads this clock, so music timing follows the clock the test sets.
unsigned long relogioDoJogo() { return RLG_elapsed_time; }

void carregaMusicasUmaVez() {
    // Static flag: the musics load once per process, and later PastaDoJogo objects skip the load.
    static bool carregadas = false;
    if (carregadas) return;
    almp3_set_clock(relogioDoJogo);
    avalancheMP3.carregar(MUSICA_AVALANCHE);
    windMP3.carregar(MUSICA_WIND);
    deathMP3.carregar(MUSICA_DEATH);
    heroiMP3.carregar(MUSICA_HEROI);
    carregadas = true;
}

}  // namespace

void soltaTudo() {
    for (int k = 0; k < KEY_MAX; ++k) key[k] = 0;
    joy[0].button[0].b = 0;
    joy[0].stick[0].axis[0].pos = 0;
    joy[0].stick[0].axis[1].pos = 0;
    _G_close_button_pressed = false;
}

int itemDoSom(short som) {
    std::vector<int> ouvidos;
    // The previous recorder and list are restored afterwards, so a call made during a visit keeps
    // the visit's sounds; only the first item counts, and -1 means nothing played.
    GravadorSom antes = gravadorSom;
    std::vector<int>* antesLista = g_sons;
    g_sons = &ouvidos;
    gravadorSom = gravaSom;
    efeitoSonoro(som);
    gravadorSom = antes;
    g_sons = antesLista;
    return ouvidos.empty() ? -1 : ouvidos.front();
}

PastaDoJogo::PastaDoJogo() {
    char atual[PATH_MAX];
    // If getcwd fails, anterior_ stays empty and the destructor does not change folder.
    if (getcwd(atual, sizeof atual)) anterior_ = atual;
    if (chdir(diretorioJogo().c_str()) != 0) std::abort();
    carregaRecursosTeste();
    carregaMusicasUmaVez();
}

PastaDoJogo::~PastaDoJogo() {
    if (!anterior_.empty() && chdir(anterior_.c_str()) != 0) std::abort();
}

VisitaJogo::VisitaJogo(const InicioVisita& inicio) {
    bufferGuardado_ = _G_bufferTela;
    _G_bufferTela = create_bitmap(400, 300);
    clear_to_color(_G_bufferTela, makecol(0, 0, 0));
    soltaTudo();
    _G_telaAtual = TELA_JOGO;
    _G_temJoystick = false;
    _G_config.zerou = false;
    _G_unicaFase.gera(inicio.sorteioFacil, inicio.sorteioMedia, inicio.sorteioDificil);
    reiniciaProgresso();
    _G_checkpointParaFase = inicio.checkpoint;
    _G_relogioCheckpoint = inicio.relogioCheckpoint;
    _G_lembraEscada2 = inicio.lembraEscada2;
    g_sons = &sons;
    gravadorSom = gravaSom;
}

VisitaJogo::~VisitaJogo() {
    if (entrou_) saiJogo(j);
    gravadorSom = nullptr;
    g_sons = nullptr;
    soltaTudo();
    set_trans_blender(0, 0, 0, 255);
    destroy_bitmap(_G_bufferTela);
    _G_bufferTela = bufferGuardado_;
}

void VisitaJogo::entra(unsigned long agora) {
    // Clock in ms, last time in seconds: agora 10000 gives 10.0, with a fixed dt of 0.01.
    RLG_elapsed_time = agora;
    RLG_last_time = agora / 1000.0;
    RLG_dt = 0.01;
    entrada = agora;
    entraJogo(j);
    entrou_ = true;
}

void VisitaJogo::quadro(unsigned long agora) {
    RLG_elapsed_time = agora;
    quadroJogo(j, &fim);
    atualizaTempoQuadro();
}

void VisitaJogo::quadrosAte(unsigned long ate, unsigned long passo) {
    while (RLG_elapsed_time + passo <= ate) quadro(RLG_elapsed_time + passo);
    if (RLG_elapsed_time < ate) quadro(ate);
}

void VisitaJogo::poeNoBloco(short bloco, double x, double y) {
    j.Olek->poeNoBloco(bloco, x, y);
}
