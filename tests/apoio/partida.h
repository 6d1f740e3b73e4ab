// A whole run of the game played by a script, headless: the real screen
// list from the menu (start pressed), the game screen at 1/70 s a frame with
// its drawing, the ending (SPACE once its pictures are up) and the credits.
// The screen loop runs on a thread of its own and stops before every frame
// of play until the script has chosen that frame's keys, so the part scripts
// written for a climber alone drive the real game unchanged. A balloon that
// waits for the action key is closed with it, as a player does, and the
// frames of the last seconds are kept to be written as a picture.
#ifndef VYRN_TESTES_APOIO_PARTIDA_H
#define VYRN_TESTES_APOIO_PARTIDA_H

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "apoio/alpinista.h"
#include "screens/jogo.h"

// No frame of play is coming for the script: he died, the countdown ran
// out, the game was won or its screen was left.
struct FimDaVisita : std::runtime_error {
    FimDaVisita() : std::runtime_error("the game screen was left") {}
};

struct InicioPartida {
    // The three draws of the map (easy, medium, hard part), as in Fase::gera.
    double sorteioFacil = 0.1, sorteioMedia = 0.1, sorteioDificil = 0.1;
    // The progress the menu finds: 0 a new run; else the checkpoint a death
    // left, with its saved countdown and whether the second ladder was carried.
    char checkpoint = 0;
    int relogioCheckpoint = 1501;
    bool lembraEscada2 = false;
};

class Partida : public Escalada {
public:
    // Starts the loop on the menu; returns once the first frame of play
    // waits for its keys (or the loop has ended without one).
    explicit Partida(const InicioPartida& inicio);
    // Closes the window if the loop still runs, and waits for it.
    ~Partida() override;
    Partida(const Partida&) = delete;
    Partida& operator=(const Partida&) = delete;

    // The game's climber; only while a frame of play waits (emJogo()).
    Protagonista& p() override;
    // Throws FimDaVisita when the game screen is left before `fim` holds.
    std::vector<QuadroTraco> rodaAte(const std::function<bool(const Protagonista&)>& fim, int maximo,
                                     const Roteiro& roteiro) override;
    const std::vector<QuadroTraco>& traco() const override { return traco_; }
    unsigned int agora() const override;

    bool emJogo() const { return !visitaAcabou_; }
    const Jogo& jogo() const { return *jogo_; }

    // Lets the loop play on by itself (no keys but SPACE on the ending)
    // until the credits page is up, then closes the window. True when the
    // ending and then the credits were shown.
    bool vaiAteOsCreditos();

    // Milliseconds of game clock from the first frame of play to the win
    // (0 while there is none), and the countdown then.
    unsigned long msAteAVitoria() const { return msVitoria_; }
    int contagemNaVitoria() const { return contagemVitoria_; }
    // The countdown in the first frame of the main game (after the tutorial
    // of a new run, or as a checkpoint restored it).
    int contagemNoInicio() const { return contagemInicio_; }
    // The map's flags at the win: both ladders laid, the key used, the false wall still standing.
    struct Bandeiras {
        bool escada1Usada = false, escada2Usada = false, chaveUsada = false, temParedeFalsa = true;
    };
    const Bandeiras& bandeirasNaVitoria() const { return bandeirasVitoria_; }
    bool passouPeloFinal() const { return viuFinal_; }
    bool chegouAosCreditos() const { return viuCreditos_; }
    int quadrosDeJogo() const { return quadrosDeJogo_; }
    // The checkpoints raised during the run, in order.
    const std::vector<char>& checkpointsErguidos() const { return checkpoints_; }

    // The last frames (one in every 7) as one picture, oldest first.
    bool salvaUltimosQuadros(const std::string& caminho) const;
    // The moments of the run as one picture: 3 s into play, each checkpoint
    // raised, the win, the ending with its pictures up, the credits.
    bool salvaMomentos(const std::string& caminho) const;

private:
    void laco();
    void antesDoQuadro(int quadro);
    void depoisDoQuadro(BITMAP* buffer);
    bool proximoEhDeJogo() const;
    bool visitaEmPausa() const;
    void fechaBaloes(Entrada& e);
    void guardaMomento(BITMAP* buffer);

    InicioPartida inicio_;
    std::thread fio_;
    mutable std::mutex m_;
    std::condition_variable cv_;
    // Whose turn it is: the script chooses the keys of the next frame of play
    // while vezDoRoteiro_ holds; the loop runs while it does not.
    bool vezDoRoteiro_ = false;
    bool soltou_ = false;        // the script is done: the loop plays on alone
    bool visitaAcabou_ = false;  // no frame of play is coming for the script
    bool lacoAcabou_ = false;
    Entrada entrada_;
    bool acaoAnterior_ = false;

    Jogo* jogo_ = nullptr;
    std::vector<QuadroTraco> traco_;
    unsigned long inicioMs_ = 100000;
    unsigned long inicioJogoMs_ = 0;
    unsigned long msVitoria_ = 0;
    int contagemVitoria_ = 0;
    int contagemInicio_ = 0;
    std::vector<char> checkpoints_;
    std::vector<BITMAP*> momentos_;
    int quadrosDoFinal_ = 0;
    Bandeiras bandeirasVitoria_;
    int quadrosDeJogo_ = 0;
    bool mapaPosto_ = false;
    bool viuFinal_ = false;
    bool viuCreditos_ = false;
    std::vector<BITMAP*> ultimos_;
    size_t proximoUltimo_ = 0;
    int quadrosDosCreditos_ = 0;
    int quadrosSemRoteiro_ = 0;
};

#endif
