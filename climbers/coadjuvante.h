// Gaspor, the companion climber of the first block: he hangs on the rock
// wall at the right of the block below the player, climbs after him keeping
// 68.3 px below, trembles once he is above y 120, lets go and falls out of
// the bottom of the screen, drifting left. No controls, no oxygen, no
// collision test of his own: he follows one wall line and then falls freely.
#ifndef VYRN_COADJUVANTE_H
#define VYRN_COADJUVANTE_H

#include <allegro.h>

#include "climbers/protagonista.h"
#include "level/fase.h"
#include "terrain/catalogo.h"
#include "terrain/objeto_jogo.h"

// Trembling before he lets go of the wall: his own state, beside the
// climbers' id_estados values.
const char ESTADO_TREMENDO = 101;

class Coadjuvante : public ObjetoJogo {
public:
    double posyAnt = 0.0;  // feet one falling step earlier (the fall trail)
    double velx = 0.0;     // not used
    double vely = 0.0;     // climbing speed up, or falling speed down; 0 holding or trembling
    char estado = ESTADO_DESATIVADO;  // ESTADO_PAREDE, ESTADO_PAREDEMOV, ESTADO_CAINDO, ESTADO_TREMENDO or gone
    bool tremendo = false;            // nothing reads it
    LinhaCen* linhaGuia = nullptr;    // the wall he holds; a slot of catalogo
    Catalogo* catalogo = nullptr;     // owned: the terrain of the block he was built in
    Protagonista* protag = nullptr;   // the player, whose height he follows
    Fase* fase = nullptr;             // the level map, not owned
    short bloco_x = 0;
    short bloco_y = 0;
    DATAFILE* sprites = nullptr;      // his animations (entry 7 of "resources.dat")
    char frameAtual = 0;
    unsigned int cronometroAnim = 0;   // last frame change
    unsigned int cronometroTreme = 0;  // last tremble jolt
    unsigned int duracaoTreme = 0;     // the moment the trembling ends
    bool fimDaAnimacao = false;        // cleared by every change of state, never set
    bool _onceSomPorFrame = false;     // the climbing sound of this frame was played

    // Start values of the fields (no catalogue).
    void construtor();
    Coadjuvante();
    // Builds him at (x, y) in the given state, in the cell of `bloco` in the
    // map, with his own catalogue loaded with that block.
    Coadjuvante(double x, double y, short estadoinicial, Fase* fas, short bloco, Protagonista* prot);
    ~Coadjuvante();
    Coadjuvante(const Coadjuvante&) = delete;
    Coadjuvante& operator=(const Coadjuvante&) = delete;

    void trocarAnimacao(short novoEst);
    void conectaNaLinha(LinhaCen* linha);
    // One step: finding the wall, climbing after the player, trembling, falling.
    void atualizaMotor();
    void desenha(BITMAP* contexto);

    // Still in the block: not yet fallen out of it. The player's climb down
    // stops above him only while this holds.
    bool ativo() const { return estado != ESTADO_DESATIVADO; }
};

#endif
