// The catalogue: the lines and polygons of the block its owner stands in,
// with the collision queries, the blood stain and the false-wall debris.
#ifndef VYRN_CATALOGO_H
#define VYRN_CATALOGO_H

#include <allegro.h>

#include "terrain/linha.h"

class Fase;

// A block's blood stain: the top-left corner of its picture and which one.
// (NADA_A_DIREITA, NADA_ABAIXO), off the block, is no stain.
struct ManchaSangue {
    int posx;
    int posy;
    char tipo;
};

const short CATALOGO_MAX_LINHAS = 25;
const short CATALOGO_MAX_POLIGONOS = 10;

// The terrain of the block its owner stands in.
class Catalogo {
public:
    short depoisUltimoPoligono;  // polygons stored; the next free polygon slot
    short depoisUltima;          // lines stored; the next free line slot
    LinhaCen linha[CATALOGO_MAX_LINHAS];
    LinhaCen poligono[CATALOGO_MAX_POLIGONOS];
    ManchaSangue mancha;
    double posyDetritos;         // false-wall debris height; NADA_ABAIXO or more: none
    double velyDetritos;         // px/s, down positive
    unsigned int cronoDetritos;  // ms of the last hidden debris frame
    // Changes whenever lines or polygons are stored or emptied, in this or
    // any other catalogue: a picture drawn from the terrain at one value is
    // still the terrain's picture while it holds (the ice types and the
    // stain aside, which are written in place).
    unsigned int versao;

    Catalogo();
    ~Catalogo();
    Catalogo(const Catalogo&) = delete;
    Catalogo& operator=(const Catalogo&) = delete;

    void inicia();
    // The slot takes over the line's chain. On a full catalogue the line is
    // refused (code 21 / 22) and its chain is freed here: the caller's record
    // is left empty, to be started again with inicia.
    void insereLinha(LinhaCen* novaLinha);
    void inserePoligono(LinhaCen* novoPoligono);
    void esvazia();

    LinhaCen* detectaParede(double x, double y, short direcao, double folga_acima, double folga_abaixo);
    LinhaCen* detectaPiso(double x, double y, bool queroPisoAbaixo, double folga_dir, double folga_esq);
    LinhaCen* detectaObsTeto(double x, double y, double folga_dir, double folga_esq);
    LinhaCen* detectaGelo();

    void desenhaManchaSangue(BITMAP* contexto);
    void desenhaDetritos(BITMAP* contexto, double posx);

    // The terrain of one block; defined with the level map (level/carregabloco.cpp).
    void carregaBloco(short bloco, Fase* essaFase, bool carregaGelo);
};

#endif
