/*
 * Runs the screen loop headless by putting apresentaHeadless in place of the display step. At each
 * frame end it hands the back buffer to the observer, moves the clock one fixed step and sets the
 * next frame's scripted input. Two file globals point at the run's script and result while
 * executaHeadless runs, so only one run can be in progress at a time.
 */
#include "screens/headless.h"

#include <cstdlib>
#include <cstring>

#include "frame/auxiliar.h"
#include "platform/almp3.h"
#include "screens/quadro.h"

namespace {

// The run in progress (one at a time; finalizaQuadro reaches it through the
// display step).
const RoteiroHeadless* roteiroAtual = nullptr;
ResultadoHeadless* resultadoAtual = nullptr;

unsigned long relogioDoJogo() { return RLG_elapsed_time; }

void soltaEntrada() {
    // The cast strips the volatile qualifier of the library's key array so memset can clear it.
    std::memset(const_cast<char*>(key), 0, KEY_MAX);
    for (int j = 0; j < MAX_JOYSTICKS; ++j) {
        for (int b = 0; b < MAX_JOYSTICK_BUTTONS; ++b) joy[j].button[b].b = 0;
        for (int s = 0; s < MAX_JOYSTICK_STICKS; ++s)
            for (int a = 0; a < MAX_JOYSTICK_AXIS; ++a) {
                joy[j].stick[s].axis[a].pos = 0;
                joy[j].stick[s].axis[a].d1 = joy[j].stick[s].axis[a].d2 = 0;
            }
    }
    mouse_b = 0;
    _G_close_button_pressed = false;
}

void aplicaEntrada(int quadro) {
    if (roteiroAtual->entrada) roteiroAtual->entrada(quadro, RLG_elapsed_time);
    // From frame maxQuadros on, the close button is held, as when a player closes the window, and
    // the run is marked as run out.
    if (quadro >= roteiroAtual->maxQuadros) {
        _G_close_button_pressed = true;
        resultadoAtual->esgotou = true;
    }
}

// In place of the display: the frame is handed to the observer, the clock
// moves one frame on and the next frame's input is set.
void apresentaHeadless() {
    const int quadro = resultadoAtual->quadros;
    if (roteiroAtual->aoFimDoQuadro) roteiroAtual->aoFimDoQuadro(quadro, _G_bufferTela);
    // The clock moves only here, so each frame sees exactly passoMs more than the one before.
    RLG_elapsed_time = RLG_elapsed_time + roteiroAtual->passoMs;
    ++resultadoAtual->quadros;
    aplicaEntrada(resultadoAtual->quadros);
}

}  // namespace

ResultadoHeadless executaHeadless(const RoteiroHeadless& roteiro, const std::vector<TelaDoLaco>& telas) {
    ResultadoHeadless resultado;
    BITMAP* bufferAnterior = _G_bufferTela;
    _G_bufferTela = create_bitmap(400, 300);
    // Without a buffer nothing is changed and zero frames are reported.
    if (!_G_bufferTela) {
        _G_bufferTela = bufferAnterior;
        return resultado;
    }
    clear_bitmap(_G_bufferTela);

    roteiroAtual = &roteiro;
    resultadoAtual = &resultado;
    RLG_elapsed_time = roteiro.relogioInicial;
    RLG_last_time = static_cast<double>(roteiro.relogioInicial) / 1000.0;
    RLG_dt = static_cast<double>(roteiro.passoMs) / 1000.0;
    std::srand(roteiro.semente);
    semeiaAleatorio(roteiro.semente);
    almp3_set_clock(relogioDoJogo);
    defineApresentacao(apresentaHeadless);
    soltaEntrada();
    // This sets frame 0's input; every later frame's input is set at the end of the frame before
    // it.
    aplicaEntrada(0);

    bool fimDeJogo = false;
    lacoTelas(telas, &fimDeJogo);
    resultado.relogioFinal = RLG_elapsed_time;

    defineApresentacao(nullptr);
    almp3_set_clock(nullptr);
    roteiroAtual = nullptr;
    resultadoAtual = nullptr;
    soltaEntrada();
    destroy_bitmap(_G_bufferTela);
    _G_bufferTela = bufferAnterior;
    return resultado;
}
