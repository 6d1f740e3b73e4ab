// What the climber's own files share: his inputs, read afresh at every use,
// and the small geometry of line ends and the sentinels of the queries.
#ifndef VYRN_PROTAGONISTA_INTERNO_H
#define VYRN_PROTAGONISTA_INTERNO_H

#include <cmath>

#include "climbers/protagonista.h"

namespace controle {

// Each input is held when a key or joystick 0 holds it; the stick counts only
// while a joystick was found, and any non-zero axis position is a direction.
bool direita();
bool esquerda();
bool cima();
bool baixo();
bool acao();

// Right alone: right held and left not (and the reverse). Both count as neither.
inline bool soDireita() { return direita() && !esquerda(); }
inline bool soEsquerda() { return esquerda() && !direita(); }

}  // namespace controle

// The queries' answers for "nothing there".
const double PISO_NENHUM = 340.0;
const double PAREDE_NENHUMA_ESQ = -40.0;
const double PAREDE_NENHUMA_DIR = 440.0;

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

inline double distancia(double x, double y, const PontoCen* p) {
    return std::sqrt((x - p->posx) * (x - p->posx) + (y - p->posy) * (y - p->posy));
}

#endif
