// The menu screen: one screen for the main menu, the options page and the
// credits page, over one backdrop (the slope, the two climbers walking in
// place, the snow and the logo) with the wind music.
#ifndef VYRN_MENU_H
#define VYRN_MENU_H

#include "frame/definicoes.h"
#include "platform/alfont.h"
#include "screens/menu_cenario.h"
#include "terrain/neve.h"

// One item of a page: its pictures, place and hit box size.
struct ItemMenu {
    BITMAP* off;  // drawn when not selected (null: always drawn on)
    BITMAP* on;   // drawn when selected
    int x, y;     // top-left corner
    int w, h;     // hit box size
};

// Switches the display mode; answers whether full screen is now in use.
using TrocaModo = bool (*)(bool telaCheia);

struct Menu {
    short etapa = 0;  // 0 fade-in, 1 waiting for input, 2 fade-out, 3 hand-over
    short qualSelect = 1;
    bool _onceTecladoDirecoes = true;
    bool _onceTecladoEscolha = true;
    bool _onceMouseTelaCheia = false;  // the full-screen item switched on this press of the button
    bool mouseMexeu = false;
    int mudanca_mouse_x = 0;
    int mudanca_mouse_y = 0;
    unsigned long inicioFadeIn = 0;
    unsigned long fimFadeIn = 0;
    unsigned long inicioFadeOut = 0;

    Encosta chao;
    unsigned frameOlek = 0;
    unsigned frameGaspor = 2;
    unsigned long cronometroOlek = 0;
    unsigned long cronometroGaspor = 0;
    int quantFlocos = 0;
    Neve snow;

    ALFONT_FONT* fonteTempestaSeven = nullptr;
    BITMAP* fadeBmp = nullptr;
    BITMAP* bmpFundo = nullptr;
    BITMAP* bmpMochilaOlek = nullptr;
    BITMAP* bmpMochilaGaspor = nullptr;
    BITMAP* mouseCursor = nullptr;
    BITMAP* labelComandos = nullptr;
    BITMAP* labelSim = nullptr;
    BITMAP* labelNao = nullptr;
    int posx_voltaropcoes = 0;
    ItemMenu itensMenu[4] = {};
    ItemMenu itensOpcoes[2] = {};
    ItemMenu itemCreditos = {};

    TrocaModo trocaModo = nullptr;  // the display switch of the full-screen item
};

// The items of the page in _G_telaAtual (null count 0 for any other screen).
const ItemMenu* itensDaPagina(const Menu& m, int* quantos);
// Strictly inside an item's hit box: its own left column and top row are outside.
bool dentroDoItem(const ItemMenu& item, int x, int y);

void entraMenu(Menu& m);
// One frame at clock `agora` with the mouse's movement of this frame: input,
// the backdrop and the page into the back buffer, the stage step, ESC. Keys,
// joystick and mouse are read from the library's state.
void quadroMenu(Menu& m, unsigned long agora, int mickeyX, int mickeyY, bool* fdjogo);
void saiMenu(Menu& m);

// The three pages this screen serves.
bool telaDoMenu(short tela);

void tela_menu(bool* fdjogo);

#endif
