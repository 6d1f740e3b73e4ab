// The screen that answers the menu's numbers (TELA_MENU, TELA_OPCOES,
// TELA_CREDITOS) in this build: a black page; ESC or the close button end
// the program.
#ifndef VYRN_MENU_VAZIO_H
#define VYRN_MENU_VAZIO_H

// One frame: the back buffer black, then ESC and the close button.
void quadroMenuVazio(bool* fdjogo);

void tela_menu(bool* fdjogo);

#endif
