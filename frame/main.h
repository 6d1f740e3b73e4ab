// Start-up, the screen loop and shut-down.
#ifndef VYRN_MAIN_H
#define VYRN_MAIN_H

void close_button_handler(void);
void __inc_elapsed_time(void);

void inicia_allegro();
void fecha_tudo();

// Sets the 400x300 mode, full screen or windowed. A mode that cannot be set
// falls back to the other one (the mode in use before: the start-up's window,
// or the options page's current mode); true when full screen is in use. When
// neither can be set the process ends with exit code 1, as at start-up.
bool trocaModoGrafico(bool telaCheia);

// The whole program: start-up, the screen loop, shut-down. Returns the exit code.
int executa_jogo();

#endif
