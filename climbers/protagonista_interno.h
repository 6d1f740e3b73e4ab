// What the climber's own files share: his inputs, read afresh at every use,
// and the small geometry of line ends and the sentinels of the queries.
#ifndef VYRN_PROTAGONISTA_INTERNO_H
#define VYRN_PROTAGONISTA_INTERNO_H

#include <cmath>

#include "climbers/corpo.h"
#include "climbers/protagonista.h"
#include "frame/controles.h"

namespace controle {

// Each input is held when a key or joystick 0 holds it; the stick counts only
// while a joystick was found, and any non-zero axis position is a direction.
inline bool direita() { return direitaSegurada(); }
inline bool esquerda() { return esquerdaSegurada(); }
inline bool cima() { return cimaSegurado(); }
inline bool baixo() { return baixoSegurado(); }
inline bool acao() { return acaoSegurada(); }

// Right alone: right held and left not (and the reverse). Both count as neither.
inline bool soDireita() { return direita() && !esquerda(); }
inline bool soEsquerda() { return esquerda() && !direita(); }

}  // namespace controle

// The queries' answers for "nothing there", by what the climber asks.
const double PISO_NENHUM = NADA_ABAIXO;
const double PAREDE_NENHUMA_ESQ = NADA_A_ESQUERDA;
const double PAREDE_NENHUMA_DIR = NADA_A_DIREITA;

// One frame of a fall for either climber: faster by gravity, up to the top speed.
inline void aceleraQueda(double& vely) {
    if (vely < VEL_QUEDA_MAX) vely += GRAVIDADE * RLG_dt;
    if (vely >= VEL_QUEDA_MAX) vely = VEL_QUEDA_MAX;
}

// The millisecond clock, as the stamps hold it.
inline unsigned int agoraMs() { return static_cast<unsigned int>(RLG_elapsed_time); }

// The height of a line under x, or `semLinha` when x lies off the line.
inline double alturaOuMantem(LinhaCen* linha, double x, double semLinha) {
    const double h = linha->interpolaPiso(x, true);
    return h == PISO_NENHUM ? semLinha : h;
}

inline bool ehPisoComum(const LinhaCen* l) {
    return l && (l->tipo == LC_TIPO_PISO || l->tipo == LC_TIPO_GELO || l->tipo == LC_TIPO_GELO2);
}
inline bool ehParedeLinha(const LinhaCen* l) {
    return l && (l->tipo == LC_TIPO_PAREDE_ESQ || l->tipo == LC_TIPO_PAREDE_DIR);
}

// Where a climber stands once attached to a line: on a floor-like line his
// feet take its height (kept when the line does not reach under him); on a
// wall, lifted onto it when below its foot, his x is the wall's at that
// height (kept above its top). Both climbers attach this way.
inline void poeNaLinha(LinhaCen* linha, double& posx, double& posy) {
    switch (linha->tipo) {
    case LC_TIPO_PISO:
    case LC_TIPO_EQUILIBRIO:
    case LC_TIPO_GELO:
    case LC_TIPO_GELO2:
        posy = alturaOuMantem(linha, posx, posy);
        break;
    case LC_TIPO_PAREDE_ESQ:
    case LC_TIPO_PAREDE_DIR: {
        PontoCen* baixo = linha->obtemExtremo(false);
        if (baixo && posy > baixo->posy) posy = baixo->posy - 37.3;
        const double x = linha->interpolaParede(posy);
        if (x != PAREDE_NENHUMA_ESQ && x != PAREDE_NENHUMA_DIR) posx = x;
        break;
    }
    default:
        break;
    }
}

inline double distancia(double x, double y, const PontoCen* p) {
    return std::sqrt((x - p->posx) * (x - p->posx) + (y - p->posy) * (y - p->posy));
}

#endif
