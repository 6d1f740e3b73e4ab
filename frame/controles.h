// The directions and the action key read from the keyboard or, when one is
// present, from joystick 0 (its first stick, its first button). Every screen
// and the climber read them here.
#ifndef VYRN_CONTROLES_H
#define VYRN_CONTROLES_H

// Joystick 0's stick 0 pushed along axis `qual` (0 across, 1 up and down)
// towards the sign of `sinal`; false when there is no joystick.
bool eixoJoystick(int qual, int sinal);

// The cursor key held or the stick pushed that way.
bool cimaSegurado();
bool baixoSegurado();
bool direitaSegurada();
bool esquerdaSegurada();

// SPACE held or joystick 0's first button pressed. The screens that also take
// ENTER or the mouse read those beside it (teclaAcao, screens/quadro.h).
bool acaoSegurada();

#endif
