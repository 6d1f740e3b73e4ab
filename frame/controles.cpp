/*
 * Reads each direction from its cursor key or joystick 0, and the action from SPACE or the first
 * button. Any nonzero axis position counts as pushed, with no dead zone.
 */
#include "frame/controles.h"

#include "frame/definicoes.h"

bool eixoJoystick(int qual, int sinal) {
    if (!_G_temJoystick) return false;
    const int pos = joy[0].stick[0].axis[qual].pos;
    return sinal > 0 ? pos > 0 : pos < 0;
}

bool cimaSegurado() { return key[KEY_UP] || eixoJoystick(1, -1); }
bool baixoSegurado() { return key[KEY_DOWN] || eixoJoystick(1, 1); }
bool direitaSegurada() { return key[KEY_RIGHT] || eixoJoystick(0, 1); }
bool esquerdaSegurada() { return key[KEY_LEFT] || eixoJoystick(0, -1); }
bool acaoSegurada() { return key[KEY_SPACE] || (_G_temJoystick && joy[0].button[0].b); }
