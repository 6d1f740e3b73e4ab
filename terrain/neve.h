// Falling snow: up to 600 flakes drifting left and falling, wrapping round
// at the left and bottom edges of the 400 by 300 screen.
#ifndef VYRN_NEVE_H
#define VYRN_NEVE_H

#include <allegro.h>

// Snowflake kinds.
enum id_flocos {
    FLOCO_PEQ_1 = 1,
    FLOCO_PEQ_2 = 2,
    FLOCO_MED_1 = 3,
    FLOCO_MED_2 = 4,
    FLOCO_GND = 5
};

const short NEVE_MAX_FLOCOS = 600;

// One snowflake.
class Floco {
public:
    void inicia(short tip, double x, double y);
    void atualiza();
    void desenha(BITMAP* contexto);

private:
    double posx = 0.0;
    double posy = 0.0;
    double velx = -23.0;
    double vely = 84.0;
    char tipo = 0;  // id_flocos; 0 draws nothing
};

// A snowfall of up to 600 flakes; starts with none.
class Neve {
public:
    void inicia(int quantFlocos);
    void atualiza();
    void desenha(BITMAP* contexto);
    short quantidade() const { return quantidade_flocos; }  // flakes falling now

private:
    short quantidade_flocos = 0;
    Floco floco[NEVE_MAX_FLOCOS];
};

#endif
