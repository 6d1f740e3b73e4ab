// Visits of the game screen run headless with a scripted input: from a given
// checkpoint and map, at a fixed frame time, each frame handed to an
// observer with the screen's record. Death or ESC end a visit in the menu;
// a further visit then starts as the menu's start item would (a new map
// below the first easy checkpoint), until the visits or the time run out.
#ifndef VYRN_CONDUCAO_H
#define VYRN_CONDUCAO_H

#include <functional>
#include <string>
#include <vector>

#include "screens/jogo.h"

// Keys held from `de` until before `ate`, in ms from the start of the run.
struct TeclasNoTempo {
    unsigned long de = 0;
    unsigned long ate = 0;
    std::vector<int> teclas;  // KEY_* of the library
};

struct Conducao {
    char checkpoint = 0;          // _G_checkpointParaFase of the first visit
    int relogioCheckpoint = CONTAGEM_INICIAL; // _G_relogioCheckpoint
    bool lembraEscada2 = false;
    // The three draws of the map (easy, medium, hard part), each in [0, 1].
    double sorteioFacil = 0.1, sorteioMedia = 0.1, sorteioDificil = 0.1;
    double quadrosPorSegundo = 70;  // the fixed frame time is its inverse
    unsigned long duracaoMs = 10000;  // then the window's close button is pressed
    int visitas = 1;                  // visits of the game screen at most
    unsigned semente = 1;             // the random generator
    std::vector<TeclasNoTempo> roteiro;
    // When not 0: at the start of each visit, once the restore is done, the
    // climber is put into the first cell of the map holding this block, at
    // (x, y), holding no line (for blocks no checkpoint reaches).
    short blocoInicial = 0;
    double xInicial = 0, yInicial = 0;
    // After each frame of play: its number (0 first, over all visits), the
    // clock in ms from the start, the visit's record and the frame.
    std::function<void(int quadro, unsigned long ms, const Jogo& j, BITMAP* buffer)> aoFimDoQuadro;
};

struct ResultadoConducao {
    int quadros = 0;         // frames of play run
    int visitas = 0;         // visits started
    short telaFinal = 0;     // _G_telaAtual when the last visit ended
    unsigned long ms = 0;    // clock from the start when the run ended
};

// The archives must be loaded (_G_dados, the four musics); the screen finds
// its fonts in _G_dados by name.
ResultadoConducao conduzJogo(const Conducao& c);

// A script line: "DE ATE KEY..." with times in ms and key names LEFT RIGHT
// UP DOWN SPACE ENTER ESC G. False with a message for a line it cannot read.
bool leLinhaRoteiro(const std::string& linha, TeclasNoTempo& t, std::string& erro);
// A script file of such lines; blank lines and what follows a # are skipped.
// False with a message naming the file (and the line) when it cannot be read.
bool leRoteiro(const std::string& arquivo, std::vector<TeclasNoTempo>& roteiro, std::string& erro);

#endif
