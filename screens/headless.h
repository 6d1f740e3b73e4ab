// The screen loop run headless, frame by frame: the back buffer a memory
// bitmap, no display, a fixed frame time, scripted input before every frame,
// the music streams' clock bound to the game clock, and a seeded random
// generator. For tests and tools that drive the real screens.
#ifndef VYRN_HEADLESS_H
#define VYRN_HEADLESS_H

#include <functional>
#include <vector>

#include "frame/definicoes.h"
#include "frame/main.h"

struct RoteiroHeadless {
    unsigned long passoMs = 16;        // the fixed frame time
    unsigned long relogioInicial = 0;  // RLG_elapsed_time when the run starts
    unsigned semente = 1;              // seeds the game's generator and srand
    int maxQuadros = 100000;           // then the close button is pressed, as a player would
    // Before each frame, with its number (0 first) and the clock: sets key[],
    // joy[], mouse_x, mouse_y, mouse_b and _G_close_button_pressed as the
    // frame is to see them. Empty: no input at all.
    std::function<void(int quadro, unsigned long agora)> entrada;
    // At each frame end, before the back buffer is cleared for the next one.
    std::function<void(int quadro, BITMAP* buffer)> aoFimDoQuadro;
};

struct ResultadoHeadless {
    int quadros = 0;                // frame ends run
    unsigned long relogioFinal = 0;  // RLG_elapsed_time when the loop ended
    bool esgotou = false;           // maxQuadros was reached
};

// Runs the screen loop over `telas` from the current _G_telaAtual until the
// quit flag is set. The back buffer, the clock's bindings, the display step
// and the input globals are put back as they were (input released) after.
ResultadoHeadless executaHeadless(const RoteiroHeadless& roteiro, const std::vector<TelaDoLaco>& telas);

#endif
