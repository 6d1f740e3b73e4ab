/*
 * Drives the game without a player: conduzJogo sets up the level, progress and checkpoint, mutes
 * sound and runs the headless loop, in which aplicaRoteiro sets the clock and keys each frame from
 * timed key windows read by leRoteiro. The game screen counts as a visit; the menu-side screens
 * start the next visit or, with none left, set the quit flag.
 */
#include "screens/conducao.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "climbers/protagonista.h"
#include "frame/main.h"
#include "frame/som.h"
#include "level/fase.h"
#include "screens/headless.h"
#include "screens/progresso.h"

namespace {

const std::map<std::string, int>& nomesDasTeclas() {
    static const std::map<std::string, int> nomes = {
        {"LEFT", KEY_LEFT}, {"RIGHT", KEY_RIGHT}, {"UP", KEY_UP},   {"DOWN", KEY_DOWN},
        {"SPACE", KEY_SPACE}, {"ENTER", KEY_ENTER}, {"ESC", KEY_ESC}, {"G", KEY_G},
    };
    return nomes;
}

// The run in progress (the screen list holds plain functions).
const Conducao* conducaoAtual = nullptr;
ResultadoConducao* resultadoAtual = nullptr;
// Starts at the run's visit count; visita spends one per game screen, so entreVisitas quits once
// it reaches zero.
int visitasRestantes = 0;
unsigned long inicioDaConducao = 0;
int visitaPosta = 0;  // the last visit whose climber was put in place

void semSom(const SAMPLE*, int, int, int, int, int) {}

void visita(bool* fdjogo) {
    --visitasRestantes;
    ++resultadoAtual->visitas;
    tela_jogo(fdjogo);
    // telaFinal keeps the screen the game left to, so the result tells how the last visit ended.
    resultadoAtual->telaFinal = _G_telaAtual;
}

// Between visits, as the menu's start item: a new map below the first easy
// checkpoint, the same map beyond it.
void entreVisitas(bool* fdjogo) {
    if (visitasRestantes <= 0) {
        *fdjogo = true;
        return;
    }
    if (_G_checkpointParaFase < CHECKPOINT_FACIL1) _G_unicaFase.gera();
    _G_telaAtual = TELA_JOGO;
}

// The climber put where the run asks, before the second frame of a visit
// (the first is black in every start stage).
void poeNoInicio(int visitaAtual) {
    const Conducao& c = *conducaoAtual;
    Jogo* j = jogoEmCurso();
    // This runs every frame; the visitaPosta guard places the climber once per visit, with posyAnt
    // matching the new y.
    if (!c.blocoInicial || !j || visitaPosta == visitaAtual) return;
    visitaPosta = visitaAtual;
    Protagonista& olek = *j->Olek;
    olek.poeNoBloco(c.blocoInicial, c.xInicial, c.yInicial);
    olek.posyAnt = c.yInicial;
}

void aplicaRoteiro(int quadro) {
    const Conducao& c = *conducaoAtual;
    // Frame number to script time, rounded down: at 60 frames per second, frame 7 is 116 ms.
    const unsigned long ms = static_cast<unsigned long>(std::floor(quadro * 1000.0 / c.quadrosPorSegundo));
    RLG_elapsed_time = inicioDaConducao + ms;
    // Only the named keys are released; then each key whose [de, ate) window holds ms is pressed,
    // so a window ending at 500 has its key up at 500.
    for (const auto& nome : nomesDasTeclas()) key[nome.second] = 0;
    for (const TeclasNoTempo& t : c.roteiro)
        if (ms >= t.de && ms < t.ate)
            for (int k : t.teclas) key[k] = 1;
    poeNoInicio(resultadoAtual->visitas);
}

}  // namespace

bool leLinhaRoteiro(const std::string& linha, TeclasNoTempo& t, std::string& erro) {
    std::istringstream in(linha);
    t = TeclasNoTempo();
    // An equal pair is accepted, but its window holds no time; a line with times and no keys is
    // accepted too.
    if (!(in >> t.de >> t.ate) || t.ate < t.de) {
        erro = "expected: FROM_MS TO_MS KEY...: " + linha;
        return false;
    }
    std::string nome;
    while (in >> nome) {
        const auto k = nomesDasTeclas().find(nome);
        if (k == nomesDasTeclas().end()) {
            erro = "unknown key " + nome + " (LEFT RIGHT UP DOWN SPACE ENTER ESC G)";
            return false;
        }
        t.teclas.push_back(k->second);
    }
    return true;
}

bool leRoteiro(const std::string& arquivo, std::vector<TeclasNoTempo>& roteiro, std::string& erro) {
    std::ifstream in(arquivo);
    if (!in) {
        erro = "cannot read " + arquivo;
        return false;
    }
    std::string linha;
    // n counts every line, blanks and comments included; entries are appended, and lines read
    // before an error stay in roteiro.
    for (int n = 1; std::getline(in, linha); ++n) {
        const size_t comentario = linha.find('#');
        if (comentario != std::string::npos) linha.erase(comentario);
        if (linha.find_first_not_of(" \t\r") == std::string::npos) continue;
        TeclasNoTempo t;
        if (!leLinhaRoteiro(linha, t, erro)) {
            erro = arquivo + ":" + std::to_string(n) + ": " + erro;
            return false;
        }
        roteiro.push_back(t);
    }
    return true;
}

ResultadoConducao conduzJogo(const Conducao& c) {
    ResultadoConducao resultado;
    conducaoAtual = &c;
    resultadoAtual = &resultado;
    visitasRestantes = c.visitas;
    visitaPosta = 0;
    inicioDaConducao = 100000;

    _G_unicaFase.gera(c.sorteioFacil, c.sorteioMedia, c.sorteioDificil);
    reiniciaProgresso();
    _G_checkpointParaFase = c.checkpoint;
    _G_relogioCheckpoint = c.relogioCheckpoint;
    _G_lembraEscada2 = c.lembraEscada2;
    _G_telaAtual = TELA_JOGO;
    GravadorSom somAntes = gravadorSom;
    // Sound is muted by a no-op recorder for the run, and the previous one is restored at the end.
    gravadorSom = semSom;

    RoteiroHeadless r;
    // The loop's step is rounded (17 ms at 60 fps), while aplicaRoteiro sets the clock from the
    // exact fraction each frame.
    r.passoMs = static_cast<unsigned long>(std::lround(1000.0 / c.quadrosPorSegundo));
    r.relogioInicial = inicioDaConducao;
    r.semente = c.semente;
    // The frame after the last one is where the close button is pressed.
    r.maxQuadros = std::max(0, static_cast<int>(std::ceil(c.duracaoMs * c.quadrosPorSegundo / 1000.0)) - 1);
    r.entrada = [](int quadro, unsigned long) { aplicaRoteiro(quadro); };
    // Reports each finished frame with its time since the run began, but only while a game exists.
    r.aoFimDoQuadro = [&c](int quadro, BITMAP* buffer) {
        const Jogo* j = jogoEmCurso();
        if (c.aoFimDoQuadro && j) c.aoFimDoQuadro(quadro, RLG_elapsed_time - inicioDaConducao, *j, buffer);
    };
    const std::vector<TelaDoLaco> telas = {
        {{TELA_JOGO}, visita},
        {{TELA_MENU, TELA_OPCOES, TELA_CREDITOS, TELA_FINAL}, entreVisitas},
    };
    const ResultadoHeadless h = executaHeadless(r, telas);

    resultado.quadros = h.quadros;
    resultado.ms = h.relogioFinal - inicioDaConducao;
    gravadorSom = somAntes;
    conducaoAtual = nullptr;
    resultadoAtual = nullptr;
    return resultado;
}
