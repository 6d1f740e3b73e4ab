// Olek, the player's climber: his record, the state machine that moves him
// over the lines of his own catalogue, his oxygen, his items, the block
// changes, and his drawing with the oxygen gauge, item selector, balance
// meter and effects.
//
// Files: protagonista.cpp (record, construction, controls), protagonista_motor.cpp
// (atualizaMotor and one handler per state), protagonista_colisao.cpp
// (testaColisoes), protagonista_itens.cpp (items, ice, false walls, mudaBloco),
// protagonista_desenho.cpp and efeitos.cpp (desenha, gauges and effects).
#ifndef VYRN_PROTAGONISTA_H
#define VYRN_PROTAGONISTA_H

#include <allegro.h>

#include "frame/definicoes.h"
#include "level/fase.h"
#include "terrain/catalogo.h"
#include "terrain/objeto_jogo.h"

class Coadjuvante;

// The climbers' states (the companion uses the same values).
enum id_estados {
    ESTADO_DESATIVADO = 0,        // inactive
    ESTADO_PISO = 1,              // standing on a floor
    ESTADO_PISOMOV = 2,           // walking
    ESTADO_PISOMACHADOACAO = 3,   // swinging the ice axe while standing
    ESTADO_EQUILIBRIO = 4,        // standing on a balance line
    ESTADO_EQUILIBRIOMOV = 5,     // walking on a balance line
    ESTADO_QUEDABORDA = 6,        // sliding off a balance line before catching its edge
    ESTADO_BORDA = 7,             // hanging from the edge of a balance line
    ESTADO_BORDALEVANTANDO = 8,   // pulling up from the edge onto the balance line
    ESTADO_PAREDE = 9,            // holding still on a wall
    ESTADO_PAREDEMACHADO = 10,    // swinging the ice axe behind him while on a wall
    ESTADO_PAREDEMOV = 11,        // climbing up or down a wall
    ESTADO_CAINDO = 12,           // falling
    ESTADO_CORRENDO = 13,         // running
    ESTADO_MORTE = 14,            // dead, lying
    ESTADO_AGACHADO = 15,         // crouched (also after a soft landing)
    ESTADO_AGACHADOLEVANTA = 16,  // getting up from a crouch
    ESTADO_COMECAESCALA = 17,     // lowering himself from a floor's edge onto the wall below
    ESTADO_FIMESCALA = 18,        // climbing over the top of a wall onto the floor above
    ESTADO_ABISMO = 19,           // falling into the abyss after touching a death line
    ESTADO_TOMBO = 20,            // lying after a hard landing
    ESTADO_LEVANTANDO = 21        // getting up after a hard landing
};

// The items. itemAtual holds a slot number instead: 1 the ice axe, 2 the
// object carried (a third slot only if both a ladder and the key are carried).
enum id_itens {
    ITEM_PIOLET = 1,
    ITEM_ESCADA = 2,
    ITEM_CHAVE = 3
};

// Pending block changes.
enum id_proximos_blocos {
    PROXIMO_NENHUM = 0,
    PROXIMO_CIMA = 1,
    PROXIMO_BAIXO = 2,
    PROXIMO_ESQ = 3,
    PROXIMO_DIR = 4
};

// The animation clock of the climber and his effects: when more than `ms`
// milliseconds of RLG_elapsed_time have passed since `cronometro`, the stamp
// takes the clock and the answer is true (the caller advances its frame).
inline bool passouTempoQuadro(unsigned int& cronometro, unsigned int ms) {
    const unsigned int agora = static_cast<unsigned int>(RLG_elapsed_time);
    if (agora - cronometro > ms) {
        cronometro = agora;
        return true;
    }
    return false;
}

// The player's climber. Positions are his feet in block pixels (y down),
// speeds px/s, stamps and deadlines ms of RLG_elapsed_time. Every field not
// given a start value by construtor starts at zero.
class Protagonista : public ObjetoJogo {
public:
    double posyAnt = 0.0;  // feet one gravity step earlier (the fall trail)
    double velx = 0.0;     // last walking/running/balance speed, positive both ways
    double vely = 0.0;     // climbing speed (positive both ways) or falling speed (down)
    char direcao = 0;      // 1 right, -1 left
    char direcaoVert = 0;  // last climbing direction: -1 up, 1 down
    char itemAtual = 0;    // selected slot: 1 the ice axe, 2 the object carried, 3 the key beside a ladder
    char evolucaoItem = 0; // slots the selector offers: 1 + one per object carried
    bool temEscada = false;
    bool temChave = false;
    double stamina = 0.0;  // oxygen, 1.0 full
    bool morreu = false;
    bool emEspinhos = false;  // died on spikes
    char estado = ESTADO_DESATIVADO;  // id_estados
    bool _onceBotaoCorrerEsq = false;
    bool _onceBotaoCorrerDir = false;
    bool _onceBotaoAcao = false;
    bool _onceTrocaItemCima = false;
    bool _onceTrocaItemBaixo = false;
    unsigned int cronometroCorrer = 0;  // deadline of a double tap's second press
    bool recebeSegundoToqueCorrerEsq = false;
    bool recebeSegundoToqueCorrerDir = false;
    int cronometroBorda = 0;          // when he caught a beam's edge
    double posyPreQuedaBorda = 0.0;   // height of the beam he slides off: the hanging height
    unsigned int cronometroTrocaItem = 0;  // the selector hides after this
    bool exibirTrocaItem = false;
    double stamina_posx = 0.0;  // the oxygen gauge's position
    double stamina_posy = 0.0;
    double altura_stamina_centro = 0.0;  // height above the feet of the centre the gauge circles
    double stamina_angulo = 0.0;         // radians on that circle
    double stamina_raio = 0.0;
    LinhaCen* linhaGuia = nullptr;  // the line he stands on, holds or hangs from; a slot of catalogo
    Catalogo* catalogo = nullptr;   // owned
    Fase* fase = nullptr;           // not owned
    short bloco_x = 0;              // map cell of the current block
    short bloco_y = 0;
    char proximoBloco = PROXIMO_NENHUM;  // while set, the motor and the collision test do nothing
    Coadjuvante* coadju = nullptr;       // not owned; null until the game screen sets it
    bool mostraTextoItemInutil = false;   // read and cleared by the game screen
    bool mostraTextoChaveInutil = false;  // read and cleared by the game screen
    DATAFILE* sprites = nullptr;          // his animations (entry 0 of "resources.dat")
    char frameAtual = 0;
    unsigned int cronometroAnim = 0;      // last frame change; 0 restarts the clock
    unsigned int cronometroTreme = 0;     // last tremble jolt
    bool fimDaAnimacao = false;           // set only by the drawing
    unsigned int cronometroAnim_Shh = 0;  // landing puff
    unsigned int cronometroAnim_Sp = 0;   // axe snow spray
    unsigned int cronometroAnim_Db = 0;   // death blood
    char frameAtual_Shh = 0;
    char frameAtual_Sp = 0;
    char frameAtual_Db = 0;
    char mostra_Shh = 0;  // 0 none, 1 one puff, 2 two puffs
    bool mostra_Sp = false;
    bool mostra_Db = false;
    double pos_Shh[2] = {0.0, 0.0};
    double pos_Sp[2] = {0.0, 0.0};
    double pos_Db[2] = {0.0, 0.0};
    double equilibrio_fator = 0.0;  // k of the balance curve y = k x^2
    double equilibrio_posx = 0.0;   // the balance marker; beyond +-1 he falls off
    double equilibrio_posy = 0.0;
    double equilibrio_ruido_aleatorio = 0.0;
    short equilibrio_marcador_posx = 0;
    short equilibrio_marcador_posy = 0;
    short equilibrio_marcador_posy_variacao = 0;
    bool _onceSomPorFrame = false;   // the footstep of this animation frame was played
    bool _onceSomEasterEgg = false;  // the G sound was played in this block

    // Start values of the fields (no catalogue).
    void construtor();
    Protagonista();
    // Builds him at (x, y) in the given state, in the cell of `bloco` in the
    // map, with his own catalogue loaded with that block.
    Protagonista(double x, double y, short estadoinicial, Fase* fas, short bloco, Coadjuvante* coad);
    ~Protagonista();
    Protagonista(const Protagonista&) = delete;
    Protagonista& operator=(const Protagonista&) = delete;

    void trocarAnimacao(short novoEst);
    // The id of his cell in the map; 0 without a map or outside its grid.
    short blocoAtual();
    // Puts him into the first cell of his map that holds bloco (Fase::celulaDe),
    // at (x, y) with no line held: his catalogue takes that block, with the
    // cell's ice. False when the map does not hold it (he is then in cell 0, 0).
    bool poeNoBloco(short bloco, double x, double y);
    void conectaNaLinha(LinhaCen* linha);
    // The screen-edge test: sets proximoBloco (and clears linhaGuia); true when it did.
    bool conferePortais();

    // One frame of the state machine (protagonista_motor.cpp).
    void atualizaMotor();
    // The terrain's transitions (protagonista_colisao.cpp).
    void testaColisoes();
    // Performs a pending block change; false when none is pending (protagonista_itens.cpp).
    bool mudaBloco();

    // Drawing, gauges and effects (protagonista_desenho.cpp, efeitos.cpp).
    void desenha(BITMAP* contexto);
    void atualizaPosicaoStamina();
    void desenha_stamina(BITMAP* contexto);
    void desenha_trocaItem(BITMAP* contexto);
    void desenha_snowhardhit(BITMAP* contexto, bool um);  // um changes nothing; the drawing passes true
    void desenha_snowpiolet(BITMAP* contexto);
    void desenha_deathblood(BITMAP* contexto);
    void desenha_equilibrio(BITMAP* contexto);

private:
    // The state handlers of atualizaMotor, in the order it tries them. Each
    // answers true when it ends the step (the later handlers are skipped).
    bool motorPiso();
    bool motorCorrendo();
    bool motorParede();
    bool motorPisoMachado();
    bool motorParedeMachado();
    bool motorAgachado();
    bool motorComecaEscala();
    bool motorFimEscala();
    bool motorTombo();
    bool motorBorda();
    bool motorBordaLevantando();
    bool motorAgachadoLevanta();
    bool motorLevantando();
    bool motorCaindo();
    bool motorAbismo();
    bool motorMorte();
    bool motorQuedaBorda();
    bool motorEquilibrio();

    // Branches of testaColisoes; each answers true when the test returns.
    bool colisaoPiso();
    void colisaoTombo();
    bool colisaoParede();
    bool colisaoCaindo();
    bool colisaoEquilibrio();
    bool colisaoPisoMachado();
    bool colisaoParedeMachado();
    bool colisaoAgachado();

    void paraNoPiso();
    void paradasDoBloco();
    void caiNosEspinhos(LinhaCen* espinhos, double h);
    void puffNeve(char quantos);
    void sprayNeve(double x, double y);

    // Steps shared by the motor and the collision test.
    void comecaQueda();
    void passoAndar(double velocidade, int sentido);
    void passoGravidade();
    void ganhaOxigenio(double taxa);   // taxa per second, up to full
    void gastaOxigenio(double quanto);  // quanto less while he has any (no floor at 0)
    bool passoPegada(int quadroA, int quadroB);
    void sangueMorte();
    void escondeTrocaItem();
    bool toqueDuplo();
    void trocaItem();
    bool usaObjeto();

    // Items, ice and false walls (protagonista_itens.cpp).
    void pegaItens();
    void toqueGelo();
    bool quebraGeloTemporizado();
    void quebraGelo(LinhaCen* gelo, char tipoQuebrado);
    void rachaGelo2(LinhaCen* gelo);
    bool geloNoPiolet();
    void paredeFalsa();
    void carregaCelula();
};

#endif
