#include "apoio/partida.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "apoio/comum.h"
#include "climbers/protagonista.h"
#include "frame/definicoes.h"
#include "frame/som.h"
#include "level/fase.h"
#include "screens/headless.h"
#include "screens/progresso.h"
#include "screens/telas.h"

namespace {

const int QUADROS_GUARDADOS = 16;  // the last frames kept for the picture
const int CADA_QUANTOS = 7;        // one frame in every 7 (10 a second)
const int CREDITOS_VISTOS = 100;   // frames of the credits page before the window is closed

void semSom(const SAMPLE*, int, int, int, int, int) {}

void soltaTeclas() {
    for (int k : {KEY_RIGHT, KEY_LEFT, KEY_UP, KEY_DOWN, KEY_SPACE, KEY_ENTER, KEY_ESC, KEY_G}) key[k] = 0;
    joy[0].stick[0].axis[0].pos = 0;
    joy[0].stick[0].axis[1].pos = 0;
    joy[0].button[0].b = 0;
}

// SPACE held 100 ms in every 400, as a player taps it.
bool toqueDeEspaco(unsigned long ms) { return ms % 400 < 100; }

}  // namespace

Partida::Partida(const InicioPartida& inicio) : inicio_(inicio) {
    _G_unicaFase.gera(inicio.sorteioFacil, inicio.sorteioMedia, inicio.sorteioDificil);
    reiniciaProgresso();
    _G_checkpointParaFase = inicio.checkpoint;
    _G_relogioCheckpoint = inicio.relogioCheckpoint;
    _G_lembraEscada2 = inicio.lembraEscada2;
    _G_telaAtual = TELA_MENU;
    for (int i = 0; i < QUADROS_GUARDADOS; ++i) ultimos_.push_back(create_bitmap(200, 150));
    fio_ = std::thread([this] { laco(); });
    std::unique_lock<std::mutex> l(m_);
    cv_.wait(l, [this] { return vezDoRoteiro_ || lacoAcabou_; });
    if (!vezDoRoteiro_) visitaAcabou_ = true;
}

Partida::~Partida() {
    {
        std::lock_guard<std::mutex> l(m_);
        soltou_ = true;
        vezDoRoteiro_ = false;
    }
    cv_.notify_all();
    if (fio_.joinable()) fio_.join();
    for (BITMAP* b : ultimos_)
        if (b) destroy_bitmap(b);
    for (BITMAP* b : momentos_) destroy_bitmap(b);
}

void Partida::laco() {
    GravadorSom somAntes = gravadorSom;
    gravadorSom = semSom;
    RoteiroHeadless r;
    r.passoMs = 14;
    r.relogioInicial = inicioMs_;
    r.maxQuadros = 70 * 60 * 40;
    r.entrada = [this](int quadro, unsigned long) { antesDoQuadro(quadro); };
    r.aoFimDoQuadro = [this](int, BITMAP* buffer) { depoisDoQuadro(buffer); };
    executaHeadless(r, telasDoJogo());
    gravadorSom = somAntes;
    std::lock_guard<std::mutex> l(m_);
    lacoAcabou_ = true;
    visitaAcabou_ = true;
    vezDoRoteiro_ = false;
    cv_.notify_all();
}

// A frame in which he can be played: the game screen in one of its play
// stages, no balloon or fade holding his motor, the win not yet reached. The
// frames between (black, fades, balloons) run with no keys but the action
// key that closes a balloon, as a player waits for them.
bool Partida::proximoEhDeJogo() const {
    const Jogo* j = jogoEmCurso();
    return _G_telaAtual == TELA_JOGO && j && (j->etapa == ET_ESPERA1 || j->etapa == ET_ESPERA2) &&
           !j->pausaEngineProtag && !j->fimDaFase;
}

bool Partida::visitaEmPausa() const {
    const Jogo* j = jogoEmCurso();
    return _G_telaAtual == TELA_JOGO && j && !j->fimDaFase &&
           (j->etapa <= ET_ESPERA2 || j->pausaEngineProtag);
}

void Partida::antesDoQuadro(int quadro) {
    // Frame n at floor(n * 1000 / 70) ms: 1/70 s a frame on average.
    const unsigned long ms = static_cast<unsigned long>(std::floor(quadro * 1000.0 / 70.0));
    RLG_elapsed_time = inicioMs_ + ms;
    soltaTeclas();

    // The menu's start item has just handed over: a new run gets the map
    // of the combination being played (the menu drew one at random).
    if (!mapaPosto_ && _G_telaAtual == TELA_JOGO) {
        mapaPosto_ = true;
        if (inicio_.checkpoint < CHECKPOINT_FACIL1)
            _G_unicaFase.gera(inicio_.sorteioFacil, inicio_.sorteioMedia, inicio_.sorteioDificil);
    }

    std::unique_lock<std::mutex> l(m_);
    if (proximoEhDeJogo() && !soltou_ && !visitaAcabou_) {
        jogo_ = jogoEmCurso();
        if (!inicioJogoMs_) inicioJogoMs_ = RLG_elapsed_time;
        vezDoRoteiro_ = true;
        cv_.notify_all();
        cv_.wait(l, [this] { return !vezDoRoteiro_; });
        if (!soltou_) {
            Entrada e = entrada_;
            fechaBaloes(e);
            poeEntrada(e);
            return;
        }
    }
    if (jogo_ && !soltou_ && !visitaAcabou_ && !visitaEmPausa()) {
        // The game was won or lost, or its screen left, while the script was
        // playing. A lost run stands still here, as it was, until the script
        // has said where it failed and written the last frames.
        visitaAcabou_ = true;
        cv_.notify_all();
        if (!msVitoria_) cv_.wait(l, [this] { return soltou_; });
    }
    l.unlock();

    if (_G_telaAtual == TELA_MENU && !mapaPosto_) {
        key[KEY_SPACE] = toqueDeEspaco(ms);
    } else if (_G_telaAtual == TELA_JOGO && (!visitaAcabou_ || msVitoria_)) {
        // The game screen's entry is next, a pause, or the script is done: no
        // keys but for a balloon that waits. Without a win the script gave
        // up: 20 s later the window is closed.
        Entrada e;
        fechaBaloes(e);
        poeEntrada(e);
        if (soltou_ && !msVitoria_ && ++quadrosSemRoteiro_ > 70 * 20) _G_close_button_pressed = true;
    } else if (_G_telaAtual == TELA_FINAL) {
        viuFinal_ = true;
        key[KEY_SPACE] = toqueDeEspaco(ms);
    } else if (_G_telaAtual == TELA_CREDITOS && viuFinal_) {
        viuCreditos_ = true;
        if (++quadrosDosCreditos_ > CREDITOS_VISTOS) _G_close_button_pressed = true;
    } else {
        // Back on the menu after a visit, or the script has given up.
        _G_close_button_pressed = true;
    }
}

void Partida::fechaBaloes(Entrada& e) {
    const Jogo* j = jogoEmCurso();
    if (j && j->esperandoAcaoTexto) {
        // Pressed, released, pressed: the balloon wants a fresh press.
        e = Entrada();
        e.acao = !acaoAnterior_;
    }
    acaoAnterior_ = e.acao;
}

void Partida::guardaMomento(BITMAP* buffer) {
    BITMAP* b = create_bitmap(200, 150);
    if (!b) return;
    stretch_blit(buffer, b, 0, 0, 400, 300, 0, 0, 200, 150);
    momentos_.push_back(b);
}

void Partida::depoisDoQuadro(BITMAP* buffer) {
    // The ending with its pictures up, and the credits page.
    if (_G_telaAtual == TELA_FINAL && ++quadrosDoFinal_ == 70 * 5) guardaMomento(buffer);
    if (_G_telaAtual == TELA_CREDITOS && quadrosDosCreditos_ == CREDITOS_VISTOS) guardaMomento(buffer);
    const Jogo* j = jogoEmCurso();
    if (!j || _G_telaAtual != TELA_JOGO) return;
    ++quadrosDeJogo_;
    // The first frame of play, each checkpoint raised, and the win.
    if (quadrosDeJogo_ == 70 * 3) guardaMomento(buffer);
    if (!soltou_ && j->Olek) {
        const Protagonista& a = *j->Olek;
        traco_.push_back({quadrosDeJogo_ - 1, static_cast<unsigned int>(RLG_elapsed_time), a.estado, a.posx, a.posy,
                          a.stamina, a.frameAtual, a.direcao, j->Olek->blocoAtual(), a.fimDaAnimacao});
    }
    if (!contagemInicio_ && j->etapa == ET_ESPERA2) contagemInicio_ = _G_contagemRegressivaFase;
    // (the win clears the checkpoint for the next run: not a raise)
    const char ultimo = checkpoints_.empty() ? inicio_.checkpoint : checkpoints_.back();
    if (_G_checkpointParaFase != ultimo && !msVitoria_) {
        checkpoints_.push_back(_G_checkpointParaFase);
        guardaMomento(buffer);
    }
    if (!msVitoria_ && j->fimDaFase) {
        msVitoria_ = RLG_elapsed_time - inicioJogoMs_;
        contagemVitoria_ = _G_contagemRegressivaFase;
        const Fase& f = _G_unicaFase;
        bandeirasVitoria_ = {f.escada1Usada, f.escada2Usada, f.chaveUsada, f.temParedeFalsa};
        guardaMomento(buffer);
    }
    if (quadrosDeJogo_ % CADA_QUANTOS == 0 && ultimos_[proximoUltimo_]) {
        stretch_blit(buffer, ultimos_[proximoUltimo_], 0, 0, 400, 300, 0, 0, 200, 150);
        proximoUltimo_ = (proximoUltimo_ + 1) % ultimos_.size();
    }
}

Protagonista& Partida::p() { return *jogo_->Olek; }

unsigned int Partida::agora() const { return static_cast<unsigned int>(RLG_elapsed_time); }

std::vector<QuadroTraco> Partida::rodaAte(const std::function<bool(const Protagonista&)>& fim, int maximo,
                                          const Roteiro& roteiro) {
    std::vector<QuadroTraco> novos;
    std::unique_lock<std::mutex> l(m_);
    for (int i = 0; i < maximo; ++i) {
        cv_.wait(l, [this] { return vezDoRoteiro_ || visitaAcabou_; });
        if (!vezDoRoteiro_) throw FimDaVisita();
        entrada_ = roteiro(i, agora());
        vezDoRoteiro_ = false;
        cv_.notify_all();
        cv_.wait(l, [this] { return vezDoRoteiro_ || visitaAcabou_; });
        if (!vezDoRoteiro_) throw FimDaVisita();
        if (!traco_.empty()) novos.push_back(traco_.back());
        if (fim && fim(p())) break;
    }
    return novos;
}

bool Partida::vaiAteOsCreditos() {
    {
        std::lock_guard<std::mutex> l(m_);
        soltou_ = true;
        vezDoRoteiro_ = false;
    }
    cv_.notify_all();
    if (fio_.joinable()) fio_.join();
    return viuFinal_ && viuCreditos_;
}

namespace {

// Pictures of 200x150 four to a row, in order, as one PNG.
bool salvaFaixa(const std::vector<BITMAP*>& figuras, const std::string& caminho) {
    const int linhas = std::max<int>(1, (static_cast<int>(figuras.size()) + 3) / 4);
    BITMAP* tira = create_bitmap(200 * 4, 150 * linhas);
    if (!tira) return false;
    clear_to_color(tira, makecol(0, 0, 0));
    for (size_t i = 0; i < figuras.size(); ++i)
        if (figuras[i]) blit(figuras[i], tira, 0, 0, 200 * static_cast<int>(i % 4), 150 * static_cast<int>(i / 4), 200, 150);
    const bool ok = salvaPng(tira, caminho);
    destroy_bitmap(tira);
    return ok;
}

}  // namespace

bool Partida::salvaUltimosQuadros(const std::string& caminho) const {
    std::vector<BITMAP*> emOrdem;
    for (size_t i = 0; i < ultimos_.size(); ++i) emOrdem.push_back(ultimos_[(proximoUltimo_ + i) % ultimos_.size()]);
    return salvaFaixa(emOrdem, caminho);
}

bool Partida::salvaMomentos(const std::string& caminho) const { return salvaFaixa(momentos_, caminho); }
