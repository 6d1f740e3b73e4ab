// The two climbers drawn from a skeleton: a pose (joint angles) and a set of
// clothes give a frame whose contact point (the feet, or the hands when he
// hangs from a beam) sits on the frame's hot spot.
#ifndef VYRN_GERADOR_FIGURAS_H
#define VYRN_GERADOR_FIGURAS_H

#include <allegro.h>

namespace ger {

struct Roupa {
    int jaqueta, calca, gorro, pele, bota, luva;
};
Roupa roupaOlek();
Roupa roupaGaspor();

// Angles in radians. Legs and arms: 0 hangs straight down, positive swings
// forward (to the right, the way the stored frames face). Index 0 is the far
// limb (drawn first and darker), 1 the near one.
struct Pose {
    float tronco = 0;                  // torso lean, positive = forward
    float coxa[2] = {0, 0};            // thigh from the vertical
    float joelho[2] = {0, 0};          // knee bend (shin swings back)
    float braco[2] = {0, 0};           // upper arm from the vertical
    float cotovelo[2] = {0, 0};        // elbow bend (forearm swings forward)
    float giro = 0;                    // the whole body turned about the contact point (lying: +-pi/2)
    bool machado = false;              // the ice axe in the near hand
    float anguloMachado = 0;           // shaft direction, 0 = pointing up, positive = forward
    bool pernas = true, corpo = true;  // legs only / torso only (balance frames)
    bool assustado = false;
    enum class Apoio { Pes, Maos, Joelho, Quadril } apoio = Apoio::Pes;  // what sits on the hot spot
};

// A frame of w x h with the contact point on (hotx, hoty): the contact
// pixels end on row hoty - 1 (feet) or cover it (hands).
BITMAP* desenhaAlpinista(const Pose& p, const Roupa& r, int w, int h, int hotx, int hoty);

// Olek's body carrying the slumped companion on his back (ending).
BITMAP* desenhaCarregandoGaspor(int quadro, int w, int h, int hotx, int hoty);

// Faces for the speech balloon.
BITMAP* desenhaRosto(const Roupa& r, bool nervoso, bool barba, int w, int h);

}  // namespace ger

#endif
