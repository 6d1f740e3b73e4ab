// A visit to the game screen driven by the tests: the generated archives, a
// back buffer of its own, a chosen map and run progress, and a clock the
// test moves.
#ifndef VYRN_TESTES_APOIO_VISITA_H
#define VYRN_TESTES_APOIO_VISITA_H

#include <string>
#include <vector>

#include "screens/jogo.h"

// Checkpoint and countdown a visit starts with, and the three draws of its map.
struct InicioVisita {
    char checkpoint = 0;
    int relogioCheckpoint = 1501;
    bool lembraEscada2 = false;
    double sorteioFacil = 0.1;  // 0.1 easy part 1 (blocks 4-7), 0.5 part 2, 0.9 part 3
    double sorteioMedia = 0.1;  // 0.1 medium part 2 (24-34), 0.9 part 3 (35-42)
    double sorteioDificil = 0.1;  // 0.1 hard part 1 (43-51), 0.9 part 2 (52-59)
};

// The game folder as the working directory while it lives, with the archive
// (which holds the screen's fonts) and the four musics loaded from it once
// per test process.
class PastaDoJogo {
public:
    PastaDoJogo();
    ~PastaDoJogo();
    PastaDoJogo(const PastaDoJogo&) = delete;
    PastaDoJogo& operator=(const PastaDoJogo&) = delete;

private:
    std::string anterior_;
};

class VisitaJogo {
public:
    // Loads the archives and musics (once), works in the game folder, makes a
    // back buffer, generates the map and sets the run progress.
    explicit VisitaJogo(const InicioVisita& inicio = InicioVisita());
    ~VisitaJogo();
    VisitaJogo(const VisitaJogo&) = delete;
    VisitaJogo& operator=(const VisitaJogo&) = delete;

    // entraJogo at clock agora.
    void entra(unsigned long agora = 10000);
    // One frame of the screen at clock agora (the frame end's timing after it).
    void quadro(unsigned long agora);
    // Frames every passo ms until the clock reaches ate.
    void quadrosAte(unsigned long ate, unsigned long passo = 14);
    // Puts the climber into the first cell of the map holding bloco.
    void poeNoBloco(short bloco, double x, double y);

    Jogo j;
    bool fim = false;  // the quit flag
    std::vector<int> sons;  // archive items of the sound effects played, in order
    unsigned long entrada = 0;

private:
    PastaDoJogo pasta_;
    bool entrou_ = false;
    BITMAP* bufferGuardado_ = nullptr;
};

// The archive item that efeitoSonoro plays for a sound id.
int itemDoSom(short som);
// Releases every key, joystick button and the close flag.
void soltaTudo();

#endif
