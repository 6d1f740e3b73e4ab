// A climber in a block with a scripted input at a fixed frame time: each frame
// moves the clock, sets the keys the script holds, and runs what the game
// screen runs for him (mudaBloco, atualizaMotor, desenha into a 400x300
// memory bitmap), and the fixture keeps one trace row per frame.
#ifndef VYRN_TESTES_APOIO_ALPINISTA_H
#define VYRN_TESTES_APOIO_ALPINISTA_H

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "climbers/protagonista.h"

// The inputs held in one frame, by keyboard or (pelo joystick) by joystick 0.
struct Entrada {
    bool dir = false;
    bool esq = false;
    bool cima = false;
    bool baixo = false;
    bool acao = false;
    bool g = false;
    bool peloJoystick = false;
};

Entrada nada();
Entrada soDir();
Entrada soEsq();
Entrada soCima();
Entrada soBaixo();
Entrada soAcao();

// Sets key[] (or joystick 0) to exactly these inputs, everything else released.
void poeEntrada(const Entrada& e);

// Frame number (from 0) and clock to the inputs of that frame.
using Roteiro = std::function<Entrada(int quadro, unsigned int agora)>;

// The same inputs in every frame.
Roteiro sempre(Entrada e);
// Steps of a script: each holds its inputs for so many frames; after the last, nothing.
Roteiro emPassos(std::vector<std::pair<int, Entrada>> passos);

// One row of the trace, taken after the frame's drawing.
struct QuadroTraco {
    int quadro;
    unsigned int agora;  // RLG_elapsed_time of the frame
    char estado;
    double posx;
    double posy;
    double stamina;
    char frameAtual;
    char direcao;
    short bloco;         // blocoAtual()
    bool fimDaAnimacao;
};

// A line for a hand-built block: its type and its points in order.
struct LinhaDada {
    int tipo;
    std::vector<std::pair<double, double>> pontos;
};

// A climber driven frame by frame with scripted inputs: the fixture below
// (him alone in a block) or a whole run of the game screen.
class Escalada {
public:
    virtual ~Escalada() = default;
    virtual Protagonista& p() = 0;
    // Runs frames; stops after the first frame in which `fim` holds (or after
    // `maximo` frames). The rows are appended to traco().
    virtual std::vector<QuadroTraco> rodaAte(const std::function<bool(const Protagonista&)>& fim, int maximo,
                                             const Roteiro& roteiro) = 0;
    std::vector<QuadroTraco> roda(int quadros, const Roteiro& roteiro) { return rodaAte(nullptr, quadros, roteiro); }
    virtual const std::vector<QuadroTraco>& traco() const = 0;
    virtual unsigned int agora() const = 0;
};

class AlpinistaTeste : public Escalada {
public:
    // Loads the generated archive (his pictures and sounds), sets the clock
    // to `inicio` ms, and builds him as the game screen does: at (x, y) in
    // state `estado`, in the cell of `bloco` in `fase` (null: no map, block 0),
    // with no companion.
    AlpinistaTeste(Fase* fase, short bloco, double x, double y, short estado, unsigned int dtMs = 10,
                   unsigned int inicio = 100000);
    // A hand-built block without a map: his catalogue holds exactly these lines.
    AlpinistaTeste(std::initializer_list<LinhaDada> linhas, double x, double y, short estado,
                   unsigned int dtMs = 10);
    ~AlpinistaTeste();
    AlpinistaTeste(const AlpinistaTeste&) = delete;
    AlpinistaTeste& operator=(const AlpinistaTeste&) = delete;

    // Replaces the lines of his catalogue (his block stays the same).
    void poeLinhas(std::initializer_list<LinhaDada> linhas);

    std::vector<QuadroTraco> rodaAte(const std::function<bool(const Protagonista&)>& fim, int maximo,
                                     const Roteiro& roteiro) override;
    // One frame without the motor (the game paused): mudaBloco and desenha only.
    void desenhaSo();

    Protagonista& p() override { return *alpinista_; }
    BITMAP* tela() { return tela_; }
    const std::vector<QuadroTraco>& traco() const override { return traco_; }
    unsigned int agora() const override;
    unsigned int dtMs() const { return dtMs_; }
    // Sounds played since the fixture was built (id_sons), in order.
    const std::vector<short>& sons() const;
    int contaSom(short som) const;
    void limpaSons();

private:
    void aplica(const Entrada& e);
    QuadroTraco linha(int quadro);

    std::unique_ptr<Protagonista> alpinista_;
    BITMAP* tela_ = nullptr;
    unsigned int dtMs_;
    std::vector<QuadroTraco> traco_;
    int quadros_ = 0;
};

// A player who walks (or stands) as `andar` says and keeps his balance on a
// beam: there, up or down pulls the marker back toward the middle.
Roteiro equilibrista(Escalada& t, Entrada andar);

// Prints the rows, one line each, when VYRN_TRACO is set.
void imprimeTracoSePedido(const std::vector<QuadroTraco>& traco);

// The first row of a trace in `estado`, or null.
const QuadroTraco* primeiroEm(const std::vector<QuadroTraco>& traco, char estado);

#endif
