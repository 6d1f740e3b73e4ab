// The base of both climbers: a game object's position.
#ifndef VYRN_OBJETO_JOGO_H
#define VYRN_OBJETO_JOGO_H

// A game object's position in block pixels; base of both climbers.
class ObjetoJogo {
public:
    double posx;
    double posy;

    ObjetoJogo();
    ObjetoJogo(double x, double y);
    ~ObjetoJogo();
};

#endif
