// The directions read from the keyboard or, when one is present, from the
// first stick of joystick 0. Every screen and the climber read them here.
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

#endif
