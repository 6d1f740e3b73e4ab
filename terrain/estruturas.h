// Terrain of a block: typed points and lines, the catalogue that holds the
// lines and polygons of one block and answers the climbers' collision
// questions, the drawing of the visible lines, the blood stain, the debris of
// a broken false wall, and the falling snow.
#ifndef VYRN_ESTRUTURAS_H
#define VYRN_ESTRUTURAS_H

#include <allegro.h>

class Fase;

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

// Internal consistency errors, shown as numbered message boxes.
enum id_erros {
    ERRO_LINHA_INVALIDO = 1,
    ERRO_PONTO_INVALIDO = 2,
    ERRO_LINHA_CONCLUIDA = 3,
    ERRO_LINHA_INICIO_NULL = 4,
    ERRO_LINHA_FINAL_NULL = 5,
    ERRO_LINHA_INICIOPOSTERIOR_NULL = 6,
    ERRO_LINHA_FINALANTERIOR_NULL = 7,
    ERRO_FORMATO_LINHA = 8,
    ERRO_NAO_PISO = 9,
    ERRO_NAO_PAREDE = 10,
    ERRO_LINHA_ENFEITE_SEM_EXTREMO = 11,
    ERRO_NAO_CONCLUIDA_SEM_EXTREMO = 12,
    ERRO_NAO_ACHOU_EXTREMO = 13,
    ERRO_CATALOGO_CABECA_NULL = 14,
    ERRO_DIRECAO_INVALIDA = 15,
    ERRO_FOLGA_NEGATIVA = 16,
    ERRO_BLOCO_INEXISTENTE = 17,
    ERRO_FASE_NAO_GERADA = 18,
    ERRO_FLOCO_INVALIDO = 19,
    ERRO_MUITOS_FLOCOS = 20,
    ERRO_CATALOGO_MAX_LINHAS = 21,
    ERRO_CATALOGO_MAX_POLIGONOS = 22,
    ERRO_NAO_POLIGONO = 23,
    ERRO_NAO_TETO = 24,
    ERRO_NAO_GELO = 25,
    ERRO_NAO_EQUILIBRIO = 26,
    ERRO_NAO_ESPINHOS = 27,
    ERRO_NAO_GELO2 = 28
};

// Snowflake kinds.
enum id_flocos {
    FLOCO_PEQ_1 = 1,
    FLOCO_PEQ_2 = 2,
    FLOCO_MED_1 = 3,
    FLOCO_MED_2 = 4,
    FLOCO_GND = 5
};

// The two report boxes of the numbered errors.
// Operation first: line 1 the operation ("LinhaCen::conclui() Erro "), line 2
// the code, line 3 empty.
void relataErro(const char* operacao, int codigo);
// Value first, where a bad argument is at fault: line 1 the value, line 2 the
// text (": LinhaCen::inicia() Erro "), line 3 the code.
void relataErroValor(int valor, const char* texto, int codigo);
// The same boxes followed by the end of the process (exit code 1).
[[noreturn]] void relataErroFatal(const char* operacao, int codigo);
[[noreturn]] void relataErroValorFatal(int valor, const char* texto, int codigo);

// A game object's position in block pixels; base of both climbers.
class ObjetoJogo {
public:
    double posx;
    double posy;

    ObjetoJogo();
    ObjetoJogo(double x, double y);
    ~ObjetoJogo();
};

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

// A block's blood stain: the top-left corner of its picture and which one.
// (440, 340) is no stain.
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
    double posyDetritos;         // false-wall debris height; 340 or more: none
    double velyDetritos;         // px/s, down positive
    unsigned int cronoDetritos;  // ms of the last hidden debris frame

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

    // Fills the catalogue with the terrain of one block (defined with the
    // level map, in level/).
    void carregaBloco(short bloco, Fase* essaFase, bool carregaGelo);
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

private:
    short quantidade_flocos = 0;
    Floco floco[NEVE_MAX_FLOCOS];
};

#endif
