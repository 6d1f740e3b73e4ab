// The two climbers drawn from a posed figure: joint angles keyed per frame,
// a set of clothes, and a contact point (the feet; the hands when he hangs
// from a beam) that lands on the frame's hot spot. Parts are filled flat in
// three tones lit from the upper left, separated by dark lines and ringed by
// a dark outline, so the frames stay crisp on snow and never touch the mask
// colour with a blended edge.
#ifndef VYRN_GERADOR_FIGURA_POSADA_H
#define VYRN_GERADOR_FIGURA_POSADA_H

#include <allegro.h>

namespace ger {

struct Roupa {
    int jaqueta, calca, gorro, pele, bota, luva;
    int mochila = 0, barba = -1;  // pack colour; beard colour, -1 = shaven
    bool abas = false;            // a trapper hat with ear flaps instead of a knitted cap with a pompom
};
Roupa roupaOlek();
Roupa roupaGaspor();

// Angles in radians. Legs and arms: 0 hangs straight down, positive swings
// forward (to the right, the way the stored frames face). Index 0 is the far
// limb (drawn first and darker), 1 the near one.
struct Pose {
    float tronco = 0;                  // torso lean, positive = forward
    float cabeca = 0;                  // head tilt on the neck, positive = looking down
    float coxa[2] = {0, 0};            // thigh from the vertical
    float joelho[2] = {0, 0};          // knee bend (shin swings back)
    float tornozelo[2] = {0, 0};       // foot turned from square to the shin (positive = toes down)
    bool pePlano[2] = {false, false};  // the sole flat on the ground whatever the shin does
    float braco[2] = {0, 0};           // upper arm from the vertical
    float cotovelo[2] = {0, 0};        // elbow bend (forearm swings forward)
    float giro = 0;                    // the whole body turned about the hip (lying face down: +pi/2)
    bool espelho = false;              // facing left (still lit from the upper left)
    bool machado = false;              // the ice axe in the near hand
    float anguloMachado = 0;           // shaft direction from the hand, 0 = pointing up, positive = forward
    bool pelaCabeca = false;           // held by its head, the shaft (at anguloMachado) ending in the spike
    bool pernas = true, corpo = true;  // legs only / torso only (balance frames)
    bool mochila = true;               // the pack on his back
    bool assustado = false;
    // What lands on the hot spot: the feet (between them, on the row above
    // the hot spot), the toes of the foot nearest the wall (right), the
    // hands (covering the hot spot's row), the near knee, or the hip at
    // (hotx, hoty - quadrilAltura) for frames drawn over each other.
    enum class Apoio { Pes, Ponta, Maos, Joelho, Quadril } apoio = Apoio::Pes;
    float dx = 0, dy = 0;  // then shifted by this much (climbing over a top, pulling up)
};

// Reaching: the joint angles that put the near (1) or far (0) ankle, or
// hand, on a point given from the hip (x forward, y down); the knee bends
// forward, the elbow back. Out of reach, the limb points at it straight.
void pernaAte(Pose& p, int i, float x, float y);
void bracoAte(Pose& p, int i, float x, float y);

// Height of the hip above the soles of a figure standing straight, in
// frame pixels: the legs-only, torso-only and carrying frames share it.
float alturaQuadril();

// A frame of w x h with the contact point on (hotx, hoty): the contact
// pixels end on row hoty - 1 (feet) or cover it (hands).
BITMAP* desenhaAlpinista(const Pose& p, const Roupa& r, int w, int h, int hotx, int hoty);

// Olek's body carrying the slumped companion on his back (ending), drawn
// over the walking legs of the same canvas and hot spot.
BITMAP* desenhaCarregandoGaspor(int quadro, int w, int h, int hotx, int hoty);

// The big expedition pack the menu draws behind a walking climber, whose
// frame shows his own pack in front of it.
BITMAP* desenhaMochilaMenu(const Roupa& r);

}  // namespace ger

#endif
