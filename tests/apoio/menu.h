// What the menu and ending tests share: a scratch folder that sees the
// generated archives, the loaded resources, a back buffer, the sounds played,
// and the input and clock globals put back after each test.
#ifndef VYRN_TESTES_APOIO_MENU_H
#define VYRN_TESTES_APOIO_MENU_H

#include <gtest/gtest.h>

#include <vector>

#include "apoio/comum.h"
#include "frame/definicoes.h"

// True when every pixel of `figura` but the mask colour is on the back buffer
// with its top-left corner at (x, y), unblended (and the picture has some).
bool figuraSolidaEm(BITMAP* figura, int x, int y);

class TelaComArquivos : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The sample items played since the last call, in order.
    std::vector<int> sons();
    // Every key up, no joystick input, the mouse at (0, 0) with no button.
    static void soltaTudo();
    // A pixel of the back buffer.
    int pixel(int x, int y) const { return getpixel(_G_bufferTela, x, y); }

    DiretorioTemporario pasta_;

private:
    short telaGuardada_ = 0;
    BITMAP* bufferGuardado_ = nullptr;
    unsigned long relogioGuardado_ = 0;
    double dtGuardado_ = 0;
    Config configGuardada_;
    bool joystickGuardado_ = false;
    char checkpointGuardado_ = 0;
};

#endif
