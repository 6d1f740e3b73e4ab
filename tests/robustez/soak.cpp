// Soak of the game screen: visits run headless with random input (held keys
// of random lengths, double taps, the action key, the item selector, ESC now
// and then) at random frame times of 1 to 60 ms, from random checkpoints on
// random maps, for a given amount of game time. After every frame it checks
// that the climber's position and oxygen are finite and in range, that he is
// not left in a one-shot state whose animation has ended, that the
// catalogues and the snow stay inside their arrays, and that the memory in
// use between visits does not grow.
//
//   soak [--minutos M] [--semente S] [--jogo DIR]
//
// Exit code 0 when every check held, 1 at the first one that did not (the
// line printed names the seed, the frame, the block, the state and the place).
#include <allegro.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "climbers/coadjuvante.h"
#include "climbers/protagonista.h"
#include "frame/definicoes.h"
#include "frame/mensagens.h"
#include "frame/musica.h"
#include "frame/som.h"
#include "level/blocos.h"
#include "level/fase.h"
#include "screens/headless.h"
#include "screens/jogo.h"
#include "screens/progresso.h"
#include "tests/robustez/memoria.h"

namespace {

// Where the climber may be at a frame end: a block and what the block
// changes and the "nothing there" answers allow around it.
const double X_MIN = -100, X_MAX = 500, Y_MIN = -100, Y_MAX = 402;
// Frames in a row of play in which he may stay in a one-shot state whose
// animation has ended (the next motor acts on it).
const int QUADROS_FIM_ANIMACAO = 2;
// Memory in use between visits may exceed the level after the first visits
// by this much (stream buffers, the font cache, the allocator's own).
const long FOLGA_MEMORIA = 2L * 1024 * 1024;
const int VISITAS_DE_AQUECIMENTO = 3;

std::mt19937 sorteio;

double unif() { return std::uniform_real_distribution<double>(0.0, 1.0)(sorteio); }
unsigned long entre(unsigned long a, unsigned long b) {
    return std::uniform_int_distribution<unsigned long>(a, b)(sorteio);
}

// One key's presses ahead: [de, ate) in ms of the clock.
struct Pulso {
    unsigned long de, ate;
};
struct Tecla {
    int codigo;
    double porSegundo;  // how often a press starts, per second of game time
    bool toqueDuplo;    // may come as a double tap
    std::vector<Pulso> pulsos;
};

std::vector<Tecla> teclas = {
    {KEY_LEFT, 0.6, true, {}},  {KEY_RIGHT, 0.6, true, {}}, {KEY_UP, 0.5, false, {}},
    {KEY_DOWN, 0.4, false, {}}, {KEY_SPACE, 0.7, false, {}}, {KEY_ENTER, 0.1, false, {}},
    {KEY_G, 0.05, false, {}},
};

// The run.
struct Soak {
    unsigned semente = 1;
    unsigned long alvoMs = 60000;  // game time to run
    unsigned long corridoMs = 0;
    unsigned long fimDaVisita = 0;  // ESC at this clock
    int quadro = 0;
    int visitas = 0;
    int quadrosFimAnimacao = 0;
    long memoriaBase = -1;
    long memoriaMaxima = 0;
    long memoriaPrimeira = -1;
    // Placement at a random block of the map, once the visit is in play.
    short blocoPosto = 0;
    double xPosto = 0, yPosto = 0;
    bool posto = true;
    int blocosPostos = 0;
    int mortes = 0, vitorias = 0, esc = 0;
    bool morreuNaVisita = false;
    bool blocosVistos[QUANT_BLOCOS] = {};
} soak;

[[noreturn]] void falha(const std::string& oque) {
    Jogo* j = jogoEmCurso();
    std::printf("SOAK FAILED (seed %u, frame %d, visit %d, %.1f s of game time): %s\n", soak.semente, soak.quadro,
                soak.visitas, soak.corridoMs / 1000.0, oque.c_str());
    if (j && j->Olek) {
        Protagonista& o = *j->Olek;
        std::printf("  block %d, x %g, y %g, state %d, frame %d, end of animation %d, oxygen %g, stage %d\n",
                    o.blocoAtual(), o.posx, o.posy, o.estado, o.frameAtual, o.fimDaAnimacao, o.stamina, j->etapa);
    }
    std::fflush(stdout);
    std::_Exit(1);
}

bool emJogo(short etapa) { return etapa == ET_ESPERA1 || etapa == ET_ESPERA2 || etapa == ET_FADEIN1 || etapa == ET_FADEIN2; }

bool umaSoVez(char estado) {
    switch (estado) {
        case ESTADO_PISOMACHADOACAO:
        case ESTADO_PAREDEMACHADO:
        case ESTADO_BORDALEVANTANDO:
        case ESTADO_AGACHADOLEVANTA:
        case ESTADO_FIMESCALA:
        case ESTADO_LEVANTANDO: return true;
        default: return false;
    }
}

void confereCatalogo(const Catalogo* c, const char* quem) {
    if (!c) return;
    if (c->depoisUltima < 0 || c->depoisUltima > CATALOGO_MAX_LINHAS ||
        c->depoisUltimoPoligono < 0 || c->depoisUltimoPoligono > CATALOGO_MAX_POLIGONOS)
        falha(std::string(quem) + "'s catalogue holds " + std::to_string(c->depoisUltima) + " lines and " +
              std::to_string(c->depoisUltimoPoligono) + " polygons");
}

void confereQuadro() {
    Jogo* j = jogoEmCurso();
    if (!j || !j->Olek) return;
    Protagonista& o = *j->Olek;
    if (!std::isfinite(o.posx) || !std::isfinite(o.posy) || !std::isfinite(o.velx) || !std::isfinite(o.vely))
        falha("position or speed not finite");
    if (o.posx < X_MIN || o.posx > X_MAX || o.posy < Y_MIN || o.posy > Y_MAX) falha("position out of range");
    if (!std::isfinite(o.stamina) || o.stamina < 0.0 || o.stamina > 1.0) falha("oxygen out of range");
    if (o.estado < ESTADO_DESATIVADO || o.estado > ESTADO_LEVANTANDO) falha("unknown state");
    if (o.morreu) soak.morreuNaVisita = true;
    const short bloco = o.blocoAtual();
    if (bloco >= 0 && bloco < QUANT_BLOCOS) soak.blocosVistos[bloco] = true;
    confereCatalogo(o.catalogo, "the climber");
    if (j->Gaspor) confereCatalogo(j->Gaspor->catalogo, "the companion");
    if (j->snow.quantidade() < 0 || j->snow.quantidade() > NEVE_MAX_FLOCOS)
        falha("snow of " + std::to_string(j->snow.quantidade()) + " flakes");

    // The motor ran in this frame when the visit is in play and not paused.
    const bool motor = emJogo(j->etapa) && !j->pausaEngineProtag && !o.proximoBloco;
    if (motor && umaSoVez(o.estado) && o.fimDaAnimacao) {
        if (++soak.quadrosFimAnimacao > QUADROS_FIM_ANIMACAO)
            falha("left in a one-shot state whose animation has ended");
    } else if (motor) {
        soak.quadrosFimAnimacao = 0;
    }
}

// Input for the next frame: the clock moves on by 1 to 60 ms, new presses
// start at random, keys are held while one of their presses lasts.
void entrada(int quadro) {
    soak.quadro = quadro;
    const unsigned long passo = entre(1, 60);
    RLG_elapsed_time = RLG_elapsed_time + passo;
    soak.corridoMs += passo;
    const unsigned long agora = RLG_elapsed_time;

    for (Tecla& t : teclas) {
        if (unif() < t.porSegundo * passo / 1000.0) {
            // Lengths from a tap to a few seconds, short ones most often.
            const unsigned long dura = static_cast<unsigned long>(std::exp(std::log(15.0) + unif() * std::log(4000.0 / 15.0)));
            if (t.toqueDuplo && unif() < 0.4) {
                const unsigned long toque = entre(20, 150), folga = entre(20, 250);
                t.pulsos.push_back({agora, agora + toque});
                t.pulsos.push_back({agora + toque + folga, agora + toque + folga + dura});
            } else {
                t.pulsos.push_back({agora, agora + dura});
            }
        }
        bool segura = false;
        std::vector<Pulso> restantes;
        for (const Pulso& p : t.pulsos) {
            if (agora >= p.de && agora < p.ate) segura = true;
            if (agora < p.ate) restantes.push_back(p);
        }
        t.pulsos.swap(restantes);
        key[t.codigo] = segura;
    }

    key[KEY_ESC] = 0;
    if (_G_telaAtual == TELA_JOGO && agora >= soak.fimDaVisita) {
        key[KEY_ESC] = 1;
        ++soak.esc;
        soak.fimDaVisita = ~0ul;
    }
    if (soak.corridoMs >= soak.alvoMs) _G_close_button_pressed = true;

    // Put him into the chosen block once the visit shows play.
    Jogo* j = jogoEmCurso();
    if (!soak.posto && j && j->Olek && emJogo(j->etapa) && j->etapa != ET_FADEIN1) {
        soak.posto = true;
        Protagonista& o = *j->Olek;
        o.poeNoBloco(soak.blocoPosto, soak.xPosto, soak.yPosto);
        o.posyAnt = soak.yPosto;
        o.estado = ESTADO_CAINDO;
        o.proximoBloco = PROXIMO_NENHUM;
        ++soak.blocosPostos;
    }
}

void semSom(const SAMPLE*, int, int, int, int, int) {}

void visita(bool* fdjogo) {
    ++soak.visitas;
    soak.quadrosFimAnimacao = 0;
    soak.morreuNaVisita = false;
    soak.fimDaVisita = RLG_elapsed_time + entre(5000, 240000);
    tela_jogo(fdjogo);
    if (_G_telaAtual == TELA_FINAL) ++soak.vitorias;
    if (soak.morreuNaVisita) ++soak.mortes;
}

// Between visits, where the menu would be: memory checked, then a new
// random start.
void entreVisitas(bool* fdjogo) {
    if (_G_close_button_pressed) {
        *fdjogo = true;
        return;
    }
    const long emUso = memoriaEmUso();
    if (soak.memoriaPrimeira < 0) soak.memoriaPrimeira = emUso;
    if (soak.visitas == VISITAS_DE_AQUECIMENTO) soak.memoriaBase = emUso;
    if (soak.memoriaBase >= 0) {
        if (emUso > soak.memoriaMaxima) soak.memoriaMaxima = emUso;
        if (emUso > soak.memoriaBase + FOLGA_MEMORIA)
            falha("memory in use between visits grew from " + std::to_string(soak.memoriaBase) + " to " +
                  std::to_string(emUso) + " bytes");
    }

    _G_unicaFase.gera(unif(), unif(), unif());
    _G_checkpointParaFase = static_cast<char>(entre(0, CHECKPOINT_FINAL_B));
    _G_relogioCheckpoint = static_cast<int>(entre(0, 1501));
    _G_lembraEscada2 = unif() < 0.5;
    // Half the visits move him into a random block of the map with content.
    soak.posto = true;
    if (unif() < 0.5) {
        std::vector<short> comTerreno;
        for (int x = 0; x < _G_unicaFase.dimHori(); ++x)
            for (int y = 0; y < _G_unicaFase.dimVert(); ++y) {
                const short b = _G_unicaFase.blocoEm(x, y);
                const LinhaTabelaBlocos* l = linhaDoBloco(b);
                if (b != BLOCO_NULO && l && !l->entradas.empty()) comTerreno.push_back(b);
            }
        if (!comTerreno.empty()) {
            soak.blocoPosto = comTerreno[entre(0, comTerreno.size() - 1)];
            soak.xPosto = 20 + unif() * 360;
            soak.yPosto = unif() * 250;
            soak.posto = false;
        }
    }
    _G_telaAtual = TELA_JOGO;
}


}  // namespace

int main(int argc, char** argv) {
    std::string jogo = VYRN_GAME_DIR;
    double minutos = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool temValor = i + 1 < argc;
        if (a == "--minutos" && temValor) minutos = std::atof(argv[++i]);
        else if (a == "--semente" && temValor) soak.semente = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else if (a == "--jogo" && temValor) jogo = argv[++i];
        else {
            std::fprintf(stderr, "usage: soak [--minutos M] [--semente S] [--jogo DIR]\n");
            return 2;
        }
    }
    if (!(minutos > 0)) {
        std::fprintf(stderr, "soak: --minutos must be positive\n");
        return 2;
    }
    soak.alvoMs = static_cast<unsigned long>(minutos * 60000.0);
    sorteio.seed(soak.semente);

    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 2;
    set_color_depth(32);
    if (chdir(jogo.c_str()) != 0) {
        std::fprintf(stderr, "soak: cannot enter %s\n", jogo.c_str());
        return 2;
    }
    _G_dados = load_datafile("resources.dat");
    if (!_G_dados) {
        std::fprintf(stderr, "soak: cannot load resources.dat in %s\n", jogo.c_str());
        return 2;
    }
    avalancheMP3.carregar(MUSICA_AVALANCHE);
    windMP3.carregar(MUSICA_WIND);
    deathMP3.carregar(MUSICA_DEATH);
    heroiMP3.carregar(MUSICA_HEROI);
    gravadorSom = semSom;
    // A report box would wait for a click: each one is a failure here.
    gravadorMensagem = [](const std::string& l1, const std::string& l2, const std::string& l3) {
        falha("report box: " + l1 + " / " + l2 + " / " + l3);
    };

    RoteiroHeadless r;
    r.passoMs = 0;  // the input step moves the clock
    r.relogioInicial = 100000;
    r.semente = soak.semente;
    r.maxQuadros = 1 << 30;
    r.entrada = [](int quadro, unsigned long) { entrada(quadro); };
    r.aoFimDoQuadro = [](int, BITMAP*) { confereQuadro(); };
    const std::vector<TelaDoLaco> telas = {
        {{TELA_JOGO}, visita},
        {{TELA_MENU, TELA_OPCOES, TELA_CREDITOS, TELA_FINAL}, entreVisitas},
    };
    entreVisitas(nullptr);
    const ResultadoHeadless h = executaHeadless(r, telas);

    int blocos = 0;
    for (bool b : soak.blocosVistos) blocos += b;
    std::printf("soak passed: seed %u, %.1f min of game time, %d frames, %d visits (%d ESC, %d deaths, %d won), "
                "%d placed in a random block, %d blocks seen; memory between visits: first %ld, after %d visits %ld, "
                "at most %ld bytes\n",
                soak.semente, soak.corridoMs / 60000.0, h.quadros, soak.visitas, soak.esc, soak.mortes, soak.vitorias,
                soak.blocosPostos, blocos,
                soak.memoriaPrimeira, VISITAS_DE_AQUECIMENTO, soak.memoriaBase, soak.memoriaMaxima);
    return 0;
}
