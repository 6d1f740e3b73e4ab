// The climbers' animation table and the pieces of drawing they share: which
// animation each state shows, how its frames advance and end, and the
// translucent trail of a fall.
#ifndef VYRN_PROTAGONISTA_ANIMACAO_H
#define VYRN_PROTAGONISTA_ANIMACAO_H

#include <allegro.h>

#include <vector>

#include "frame/recursos.h"

// How the frame of a state's animation moves.
enum class RegraQuadro : char {
    Fixo,    // always the frame `ultimo`
    Laco,    // advances; past `ultimo` it starts again at 0
    Segura,  // advances up to `ultimo` and stays there
    UmaVez   // advances up to `ultimo`, where the animation ends (fimDaAnimacao)
};

// Per frame 0-7, the time it shows: it advances once more than this many ms
// have passed since the last change (frames beyond 7 use the time of 7).
struct TemposQuadro {
    unsigned int ms[8];
};

struct AnimacaoEstado {
    char estado;              // id_estados
    char animacao;            // without the ice axe selected
    char animacaoMachado;     // with it
    char animacaoSubindo;     // on a wall while climbing up; -1 none
    RegraQuadro regra;
    char ultimo;              // the last frame (the frame itself for Fixo)
    TemposQuadro tempos;
    bool soEmMovimento;       // frames advance only while vely is not 0
    bool giraComParede;       // turned with the wall he holds
    double tremeAbaixo;       // trembles with less oxygen than this; 0 never
    bool rastro;              // the fall's trail
    bool composto;            // the balance composite of legs and torso
};

// One row per state that is drawn; a state without a row draws nothing.
const std::vector<AnimacaoEstado>& tabelaAnimacoes();

// One drawing's advance of a state's frame; true when a one-shot animation
// is at its end (and stays there).
bool avancaQuadroAnimacao(const AnimacaoEstado& a, char& frameAtual, unsigned int& cronometroAnim, double vely);

// The torso frame (0 leaning forward, 1 upright, 2 back) for the balance marker.
int torsoEquilibrio(double equilibrio_posx);

// The trail of a fall: the frame unturned, translucent, 2.1 falling steps
// behind the feet (x the integer feet, hotx/hoty the frame's hot spot);
// mirrored left to right when `espelhado`.
void desenhaRastroQueda(BITMAP* contexto, BITMAP* quadro, int x, int hotx, int hoty, int perturbacao, double posy,
                        double posyAnt, bool espelhado);

#endif
