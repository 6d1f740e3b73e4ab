/*
 * Runs a black page for the menu's three screen numbers, looping frames until the quit flag is set
 * or the screen number leaves those three.
 */
#include "screens/menu_vazio.h"

#include "frame/definicoes.h"
#include "screens/quadro.h"

namespace {
bool naPaginaDoMenu() { return _G_telaAtual == TELA_MENU || _G_telaAtual == TELA_OPCOES || _G_telaAtual == TELA_CREDITOS; }
}  // namespace

void quadroMenuVazio(bool* fdjogo) {
    clear_to_color(_G_bufferTela, makecol(0, 0, 0));
    testaSaida(fdjogo);
}

void tela_menu(bool* fdjogo) {
    while (!*fdjogo && naPaginaDoMenu()) {
        poll_joystick();
        quadroMenuVazio(fdjogo);
        finalizaQuadro();
    }
    clear_to_color(_G_bufferTela, makecol(0, 0, 0));
}
