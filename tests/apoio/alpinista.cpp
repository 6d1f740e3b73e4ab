/*
 * Runs a Protagonista frame by frame for tests. The constructor loads test resources, releases all
 * inputs, fixes the clock and step, and routes every played sound into one shared list. rodaAte
 * takes each frame's Entrada from a Roteiro, writes it into the global key and joystick arrays,
 * then updates and draws the climber and records a QuadroTraco. Inputs, clock and sound list are
 * globals, so a new fixture resets whatever another left behind.
 */
#include "apoio/alpinista.h"

#include <cstdio>
#include <cstdlib>

#include "apoio/comum.h"
#include "frame/som.h"

namespace {

std::vector<short>& sonsTocados() {
    static std::vector<short> s;
    return s;
}

// Back from the sample item (and its volume, for the two uses of the axe's
// hit) to the sound.
short somDoItem(int item, int volume) {
    switch (item) {
        case AMOSTRA_BONE: return SOM_BONE;
        case AMOSTRA_DIALOGBOX: return SOM_DIALOGBOX;
        case AMOSTRA_EASTEREGG: return SOM_EASTEREGG;
        case AMOSTRA_HARDHIT: return SOM_HARDHIT;
        case AMOSTRA_ICEBREAK: return SOM_ICEBREAK;
        case AMOSTRA_ICECRACK: return SOM_ICECRACK;
        case AMOSTRA_MENUBACK: return SOM_MENUBACK;
        case AMOSTRA_MENUOK: return SOM_MENUOK;
        case AMOSTRA_MENUOVER: return SOM_MENUOVER;
        case AMOSTRA_MENUPLAY: return SOM_MENUPLAY;
        case AMOSTRA_PAREDEQUEBRA: return SOM_PAREDEQUEBRA;
        case AMOSTRA_PIOLET_AR: return SOM_PIOLET_AR;
        case AMOSTRA_PIOLET_HIT: return volume == 12 ? SOM_PIOLET_HIT2 : SOM_PIOLET_HIT;
        case AMOSTRA_PASSO_A:
        case AMOSTRA_PASSO_B: return SOM_PASSO;
        default: return 0;
    }
}

void gravaSom(const SAMPLE*, int item, int volume, int, int, int) { sonsTocados().push_back(somDoItem(item, volume)); }

const int TECLAS[] = {KEY_RIGHT, KEY_LEFT, KEY_UP, KEY_DOWN, KEY_SPACE, KEY_G};

void soltaTudo() {
    for (int k : TECLAS) key[k] = 0;
    joy[0].stick[0].axis[0].pos = 0;
    joy[0].stick[0].axis[1].pos = 0;
    joy[0].button[0].b = 0;
}

}  // namespace

namespace {
Entrada so(bool Entrada::*campo) {
    Entrada e;
    e.*campo = true;
    return e;
}
}  // namespace

Entrada nada() { return Entrada{}; }
Entrada soDir() { return so(&Entrada::dir); }
Entrada soEsq() { return so(&Entrada::esq); }
Entrada soCima() { return so(&Entrada::cima); }
Entrada soBaixo() { return so(&Entrada::baixo); }
Entrada soAcao() { return so(&Entrada::acao); }

Roteiro sempre(Entrada e) {
    return [e](int, unsigned int) { return e; };
}

// Steps run in turn, each for its count of frames. {(3, right), (2, action)} gives right on frames
// 0 to 2, action on frames 3 and 4, and no input after that.
Roteiro emPassos(std::vector<std::pair<int, Entrada>> passos) {
    return [passos](int quadro, unsigned int) {
        int inicio = 0;
        for (const auto& p : passos) {
            if (quadro < inicio + p.first) return p.second;
            inicio += p.first;
        }
        return Entrada{};
    };
}

// The recorder and clock are set before the climber is built, so sounds played during its
// construction are already recorded.
AlpinistaTeste::AlpinistaTeste(Fase* fase, short bloco, double x, double y, short estado, unsigned int dtMs,
                               unsigned int inicio)
    : dtMs_(dtMs) {
    carregaRecursosTeste();
    soltaTudo();
    _G_temJoystick = false;
    RLG_elapsed_time = inicio;
    RLG_dt = dtMs / 1000.0;
    sonsTocados().clear();
    gravadorSom = gravaSom;
    alpinista_ = std::make_unique<Protagonista>(x, y, estado, fase, bloco, nullptr);
    tela_ = create_bitmap_ex(32, 400, 300);
    clear_to_color(tela_, makecol(0, 0, 0));
}

AlpinistaTeste::AlpinistaTeste(std::initializer_list<LinhaDada> linhas, double x, double y, short estado,
                               unsigned int dtMs)
    : AlpinistaTeste(nullptr, BLOCO_NULO, x, y, estado, dtMs) {
    poeLinhas(linhas);
}

AlpinistaTeste::~AlpinistaTeste() {
    soltaTudo();
    _G_temJoystick = false;
    gravadorSom = nullptr;
    alpinista_.reset();
    destroy_bitmap(tela_);
}

void AlpinistaTeste::poeLinhas(std::initializer_list<LinhaDada> linhas) {
    Catalogo* c = alpinista_->catalogo;
    c->esvazia();
    // Cleared together with the catalogue so the climber holds no line from before.
    alpinista_->linhaGuia = nullptr;
    for (const LinhaDada& d : linhas) {
        LinhaCen l;
        l.inicia(d.tipo);
        // Points are appended at the end, so floors and walls must be given in increasing x or y,
        // or inserePonto stops the run.
        for (const auto& pt : d.pontos) l.inserePonto(pt.first, pt.second, PC_TIPO_SUPERFICIE, false);
        l.conclui();
        // The chain that l built stays with the catalogue; l has no destructor of its own to free
        // it.
        c->insereLinha(&l);
    }
}

void poeEntrada(const Entrada& e) {
    soltaTudo();
    _G_temJoystick = e.peloJoystick;
    if (e.peloJoystick) {
        // Right wins over left, and down over up, when both are set.
        joy[0].stick[0].axis[0].pos = e.dir ? 128 : e.esq ? -128 : 0;
        joy[0].stick[0].axis[1].pos = e.baixo ? 128 : e.cima ? -128 : 0;
        joy[0].button[0].b = e.acao;
    } else {
        key[KEY_RIGHT] = e.dir;
        key[KEY_LEFT] = e.esq;
        key[KEY_UP] = e.cima;
        key[KEY_DOWN] = e.baixo;
        key[KEY_SPACE] = e.acao;
    }
    key[KEY_G] = e.g;
}

void AlpinistaTeste::aplica(const Entrada& e) { poeEntrada(e); }

QuadroTraco AlpinistaTeste::linha(int quadro) {
    Protagonista& a = *alpinista_;
    return {quadro, agora(), a.estado, a.posx, a.posy, a.stamina, a.frameAtual, a.direcao, a.blocoAtual(),
            a.fimDaAnimacao};
}

// Per frame: advance the clock, set the input, change block, update, draw and record. The frame on
// which fim turns true is kept. The roteiro's frame number restarts at 0 on each call, while
// quadros_ keeps counting.
std::vector<QuadroTraco> AlpinistaTeste::rodaAte(const std::function<bool(const Protagonista&)>& fim, int maximo,
                                                 const Roteiro& roteiro) {
    std::vector<QuadroTraco> novos;
    for (int i = 0; i < maximo; ++i) {
        RLG_elapsed_time += dtMs_;
        RLG_dt = dtMs_ / 1000.0;
        aplica(roteiro(i, agora()));
        alpinista_->mudaBloco();
        alpinista_->atualizaMotor();
        alpinista_->desenha(tela_);
        novos.push_back(linha(quadros_++));
        if (fim && fim(*alpinista_)) break;
    }
    // Inputs are released so the next call, or desenhaSo, starts with none held.
    soltaTudo();
    traco_.insert(traco_.end(), novos.begin(), novos.end());
    return novos;
}

// A frame that advances the clock and draws, but takes no input and runs no motor update.
void AlpinistaTeste::desenhaSo() {
    RLG_elapsed_time += dtMs_;
    RLG_dt = dtMs_ / 1000.0;
    alpinista_->mudaBloco();
    alpinista_->desenha(tela_);
    traco_.push_back(linha(quadros_++));
}

unsigned int AlpinistaTeste::agora() const { return static_cast<unsigned int>(RLG_elapsed_time); }

const std::vector<short>& AlpinistaTeste::sons() const { return sonsTocados(); }

int AlpinistaTeste::contaSom(short som) const {
    int n = 0;
    for (short s : sonsTocados()) n += s == som;
    return n;
}

void AlpinistaTeste::limpaSons() { sonsTocados().clear(); }

void imprimeTracoSePedido(const std::vector<QuadroTraco>& traco) {
    if (!std::getenv("VYRN_TRACO")) return;
    for (const QuadroTraco& q : traco)
        std::printf("%d b%d e%d (%.1f,%.1f) o%.2f f%d d%d\n", q.quadro, q.bloco, q.estado, q.posx, q.posy, q.stamina,
                    q.frameAtual, q.direcao);
}

// The pointer points into traco and stays valid only while traco is unchanged.
const QuadroTraco* primeiroEm(const std::vector<QuadroTraco>& traco, char estado) {
    for (const QuadroTraco& q : traco)
        if (q.estado == estado) return &q;
    return nullptr;
}

Roteiro equilibrista(Escalada& t, Entrada andar) {
    // t is taken by reference and must outlive the roteiro. In a balance state the roteiro pushes
    // up while equilibrio_posx > 0 and down otherwise, zero included.
    return [&t, andar](int, unsigned int) {
        Entrada e = andar;
        if (t.p().estado != ESTADO_EQUILIBRIO && t.p().estado != ESTADO_EQUILIBRIOMOV) return e;
        if (t.p().equilibrio_posx > 0)
            e.cima = true;
        else
            e.baixo = true;
        return e;
    };
}
