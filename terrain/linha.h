// Terrain lines: typed points chained between two sentinels, the line's
// queries (height of a floor, x of a wall, their angles) and its drawing.
#ifndef VYRN_LINHA_H
#define VYRN_LINHA_H

#include <allegro.h>

// Point kinds.
enum id_pontos {
    PC_TIPO_DESLIGADO = 0,   // a sentinel: the start and end nodes of every chain
    PC_TIPO_SUPERFICIE = 1,  // an ordinary surface point (the only kind a caller inserts)
    PC_TIPO_EXTREMO = 2      // the first or last surface point of a concluded line
};

// Line types.
enum id_linhas {
    LC_TIPO_DESLIGADO = 0,
    LC_TIPO_PISO = 1,
    LC_TIPO_PAREDE_ESQ = 2,
    LC_TIPO_PAREDE_DIR = 3,
    LC_TIPO_EQUILIBRIO = 4,
    LC_TIPO_ENFEITE = 5,
    LC_TIPO_OBSTETO = 6,
    LC_TIPO_TETO = 7,
    LC_TIPO_GELO = 8,
    LC_TIPO_GELO_OFF = 9,
    LC_TIPO_MORTE = 10,
    LC_TIPO_ESPINHOS = 11,
    LC_TIPO_GELO2 = 12,
    LC_TIPO_GELO2_OFF = 13,
    LC_TIPO_POLIGONO_1 = 14,
    LC_TIPO_POLIGONO_2 = 15
};

// The answers of the terrain's queries when there is nothing there: no floor
// below (also where the falling shards and debris leave the block), no floor
// or ceiling above, no wall to the left, no wall to the right.
const double NADA_ABAIXO = 340.0;
const double NADA_ACIMA = -40.0;
const double NADA_A_ESQUERDA = -40.0;
const double NADA_A_DIREITA = 440.0;

// One point of a terrain line. The three previous links are always equal
// (anterior = esquerda = acima), and so are the three next ones
// (posterior = direita = abaixo).
typedef struct PontoCen_estrutura {
    double posx;
    double posy;
    char tipo;  // id_pontos
    struct PontoCen_estrutura* anterior;
    struct PontoCen_estrutura* posterior;
    struct PontoCen_estrutura* esquerda;
    struct PontoCen_estrutura* direita;
    struct PontoCen_estrutura* abaixo;
    struct PontoCen_estrutura* acima;
} PontoCen, *ApontadorPontoCen;

// A terrain line: a polyline of one type whose points hang between two
// sentinels. Unusable until inicia; a copy (into a catalogue) takes over the
// chain. Chains are freed only by esvazia and by the catalogue.
class LinhaCen {
public:
    char tipo = LC_TIPO_DESLIGADO;  // id_linhas; ice turns 8 -> 9 and 12 -> 13 when it breaks
    LinhaCen* proximaLinha = nullptr;
    bool enfeite = false;      // decorative: skipped by every query
    int cronometroGelo = 0;    // ice state: 0 untouched, >0 breaks at that ms, 1 cracked ice floor,
                               // broken: the stamp of the last shard blink
    short dirGelo = 1;         // side of an ice ledge, +1 or -1 (mirrored)
    double posyGeloCaco = 0.0; // height of the falling shards of broken ice
    double velyGeloCaco = 0.0; // their speed, px/s, down positive

    void inicia(int tip);
    void ativaEnfeite();
    void inserePonto(double x, double y, int tip, bool ordemAntes);
    void esvazia();
    void conclui();
    ApontadorPontoCen obtemExtremo(bool extremoAnterior);
    double interpolaPiso(double x, bool queroPraBaixo);
    double interpolaParede(double y);
    double anguloPiso(double x);
    double anguloParede(double y);

    // Drawing into a 32-bit bitmap with the scenery pictures.
    void desenha(BITMAP* contexto);
    void desenhaChao(BITMAP* contexto);
    void desenhaParede(BITMAP* contexto);
    void desenhaTeto(BITMAP* contexto);
    void desenhaGelo(BITMAP* contexto);
    void desenhaGelo2(BITMAP* contexto);
    void desenhaEquilibrio(BITMAP* contexto);
    void desenhaEspinhos(BITMAP* contexto);
    void desenhaPoligono(BITMAP* contexto);

private:
    ApontadorPontoCen inicio = nullptr;
    ApontadorPontoCen final = nullptr;
    short quantpontos = 0;
    bool concluido = false;
    unsigned int cronoAnimGelo = 0;  // ms of the last crack frame change
    char frameGelo = 0;              // crack frame, 0 to 2
    bool piscaCaco = true;           // shards visible in this blink phase

    void verificaCorrente(const char* operacao);
    void desenhaFaixas(BITMAP* contexto, BITMAP* textura, int pivoy);
    void avancaRachadura();
    bool caiCacos();
    bool piscaCacos();
};

#endif
