/*
 * Runs the menu screen's three pages (main menu, options, credits) as one record driven by
 * rodaTela. entraMenu loads pictures, builds the hit boxes and starts the fade-in and the wind
 * music, and saiMenu frees what entry made. Each quadroMenu frame reads keys, mouse movement, the
 * action key and clicks, all only while etapa is 1, so qualSelect holds still through the
 * fade-out. It then draws the backdrop, the page named by _G_telaAtual and the veil of the current
 * stage. Stage 3 hands over by changing the screen number or setting the quit flag, and either one
 * ends rodaTela's loop.
 */
#include "screens/menu.h"

#include <cmath>

#include "frame/acesso_dados.h"
#include "frame/controles.h"
#include "frame/fontes.h"
#include "frame/main.h"
#include "frame/musica.h"
#include "frame/som.h"
#include "level/fase.h"
#include "screens/progresso.h"
#include "screens/quadro.h"

namespace {

// The page's last item: no wrap-around past it.
short ultimoItem() {
    // Must agree with the counts itensDaPagina gives: options has 2 items, credits 1, the main
    // menu 4.
    switch (_G_telaAtual) {
        case TELA_OPCOES: return 2;
        case TELA_CREDITOS: return 1;
        default: return 4;
    }
}

// The hit box takes its size from the bitmap `hitbox`, which may differ from the drawn pictures; a
// negative `off` leaves no off picture, so the item is always drawn lit.
ItemMenu item(int off, int on, int x, int y, int hitbox) {
    BITMAP* bOff = off < 0 ? nullptr : bitmapDados(DADOS_GUI, off);
    BITMAP* bOn = bitmapDados(DADOS_GUI, on);
    BITMAP* caixa = bitmapDados(DADOS_GUI, hitbox);
    return {bOff, bOn, x, y, caixa->w, caixa->h};
}

// The action of the selected item of the current page, at clock `agora`.
void executaItem(Menu& m, unsigned long agora) {
    switch (_G_telaAtual) {
        case TELA_MENU:
            switch (m.qualSelect) {
                case 1:
                    // Start and Quit only begin the 1800 ms fade-out here; passoDaEtapa acts on
                    // them at stage 3 by reading qualSelect, which no input changes once etapa has
                    // left 1.
                    m.etapa = 2;
                    // A run that reached an easy-part checkpoint goes on in its map.
                    if (_G_checkpointParaFase < CHECKPOINT_FACIL1) _G_unicaFase.gera();
                    m.inicioFadeOut = agora;
                    efeitoSonoro(SOM_MENUPLAY);
                    break;
                case 2:
                    _G_telaAtual = TELA_OPCOES;
                    // Entering a page selects its first item; leaving it selects the item that
                    // opened it (Options 2, Credits 3), so the highlight goes back where it was.
                    m.qualSelect = 1;
                    efeitoSonoro(SOM_MENUOK);
                    break;
                case 3:
                    _G_telaAtual = TELA_CREDITOS;
                    m.qualSelect = 1;
                    efeitoSonoro(SOM_MENUOK);
                    break;
                case 4:
                    m.etapa = 2;
                    m.inicioFadeOut = agora;
                    efeitoSonoro(SOM_MENUOK);
                    break;
            }
            break;
        case TELA_OPCOES:
            // Item 1 is Back; any other selection on this page is the full-screen switch.
            if (m.qualSelect == 1) {
                _G_telaAtual = TELA_MENU;
                m.qualSelect = 2;
                efeitoSonoro(SOM_MENUBACK);
            } else {
                // A refused switch goes back to the mode in use: the flag
                // (and so the label and the settings file) tells the mode
                // really shown.
                _G_config.telaCheia = m.trocaModo(!_G_config.telaCheia);
                efeitoSonoro(SOM_MENUOK);
            }
            break;
        case TELA_CREDITOS:
            _G_telaAtual = TELA_MENU;
            m.qualSelect = 3;
            efeitoSonoro(SOM_MENUBACK);
            break;
    }
}

// A direction acts once per press, because _onceTecladoDirecoes stays set until quadroMenu sees
// both keys released. Moving past an end clamps back silently: on the main menu, 4 goes to 5 and
// back to 4 with no sound. With both keys held, only down acts, since it sets the latch first.
void selecionaPorTeclas(Menu& m) {
    if (baixoSegurado() && !m._onceTecladoDirecoes) {
        m._onceTecladoDirecoes = true;
        ++m.qualSelect;
        if (m.qualSelect > ultimoItem())
            m.qualSelect = ultimoItem();
        else
            efeitoSonoro(SOM_MENUOVER);
    }
    if (cimaSegurado() && !m._onceTecladoDirecoes) {
        m._onceTecladoDirecoes = true;
        --m.qualSelect;
        if (m.qualSelect <= 0)
            m.qualSelect = 1;
        else
            efeitoSonoro(SOM_MENUOVER);
    }
}

// Acts only when the mouse moved this frame, so a still pointer doesn't take the selection back
// from the keys. The credits page is skipped because its lone item is always drawn lit. The sound
// plays only when the item under the pointer was not already selected.
void selecionaPorMouse(Menu& m, bool mexeu) {
    if (_G_telaAtual == TELA_CREDITOS || !mexeu) return;
    int quantos = 0;
    const ItemMenu* itens = itensDaPagina(m, &quantos);
    for (int i = 0; i < quantos; ++i) {
        if (m.qualSelect != i + 1 && dentroDoItem(itens[i], mouse_x, mouse_y)) {
            m.qualSelect = static_cast<short>(i + 1);
            efeitoSonoro(SOM_MENUOVER);
        }
    }
}

// Acts only with the left button down over the selected item, which selecionaPorMouse has just
// matched to the pointer. The full-screen switch fires once per press, and its latch clears in
// quadroMenu when the button is up; no latch guards the other items.
void clica(Menu& m, unsigned long agora) {
    int quantos = 0;
    const ItemMenu* itens = itensDaPagina(m, &quantos);
    if (m.qualSelect < 1 || m.qualSelect > quantos) return;
    if (!dentroDoItem(itens[m.qualSelect - 1], mouse_x, mouse_y) || !(mouse_b & 1)) return;
    const bool telaCheia = _G_telaAtual == TELA_OPCOES && m.qualSelect == 2;
    if (telaCheia) {
        if (m._onceMouseTelaCheia) return;
        m._onceMouseTelaCheia = true;
    }
    executaItem(m, agora);
}

void desenhaItem(BITMAP* buf, const ItemMenu& it, bool selecionado) {
    // A selected item, or one with no off picture, shows its on picture.
    BITMAP* b = selecionado || !it.off ? it.on : it.off;
    draw_sprite(buf, b, it.x, it.y);
}

void desenhaCenario(Menu& m, unsigned long agora) {
    BITMAP* buf = _G_bufferTela;
    const bool menu = _G_telaAtual == TELA_MENU;
    draw_sprite(buf, m.bmpFundo, 0, 0);

    Encosta& e = m.chao;
    if (menu) {
        // The ground scrolls left at 34.3 px per second, and only on the main page; options and
        // credits freeze the slope and the climbers. At a dt of 0.02 that is 0.686 px a frame.
        const double passo = 34.3 * RLG_dt;
        e.posxChao -= passo;
        // Wrapping after one texture width doesn't show, because the strip repeats the texture
        // with that period.
        if (e.posxChao < -e.bmpTexturaChao->w) e.posxChao = 0;
        e.posxTexturaNeve -= std::cos(e.angChao) * passo;
        e.posyTexturaNeve -= std::sin(e.angChao) * passo;
        const int wn = e.bmpTexturaNeve->w, hn = e.bmpTexturaNeve->h;
        // Keeps the snow anchor moving along the slope between one and two pattern sizes; the
        // pattern repeats, so the jump back doesn't show.
        if (e.posxTexturaNeve < wn) e.posxTexturaNeve = 2 * wn;
        if (e.posyTexturaNeve < hn) e.posyTexturaNeve = 2 * hn;
    }
    // The triangle under the slope is (50,300), (400,190), (400,300): 350 across and 110 up, the
    // run and rise entraMenu gives iniciaEncosta. The strip, about 366 px long (distChao) and
    // pivoted at (50,300), therefore lies along its top edge.
    static const int pontosPoli[6] = {50, 300, 400, 190, 400, 300};
    desenhaEncosta(buf, e, static_cast<int>(e.distChao), pontosPoli, 50, 300);

    if (menu) {
        // Each climber steps after more than 154 ms; Gaspor starts at frame 2, so the two strides
        // stay apart.
        avancaPasso(m.frameOlek, m.cronometroOlek, agora, 154);
        avancaPasso(m.frameGaspor, m.cronometroGaspor, agora, 154);
    }
    const DATAFILE* spriteOlek = quadroAnimacao(DADOS_OLEK, OLEK_ANDA, m.frameOlek);
    const DATAFILE* spriteGaspor = quadroAnimacao(DADOS_GASPOR, GASPOR_ANDANDO, m.frameGaspor);
    // Each frame's hot spot lands on a fixed point. The backpacks shift by the same hot y, so they
    // rise and fall with the body.
    const int hxo = propriedadeHot(spriteOlek, 'X'), hyo = propriedadeHot(spriteOlek, 'Y');
    const int hxg = propriedadeHot(spriteGaspor, 'X'), hyg = propriedadeHot(spriteGaspor, 'Y');
    draw_sprite(buf, m.bmpMochilaOlek, 324, 211 - hyo);
    draw_sprite(buf, static_cast<BITMAP*>(spriteOlek->dat), 342 - hxo, 207 - hyo);
    draw_sprite(buf, m.bmpMochilaGaspor, 279, 226 - hyg);
    draw_sprite(buf, static_cast<BITMAP*>(spriteGaspor->dat), 297 - hxg, 222 - hyg);

    // The snow holds still for the first 120 ms of the fade-in and while another page is open, but
    // it is drawn on every page.
    if (menu && (m.etapa != 0 || agora - m.inicioFadeIn > 120)) m.snow.atualiza();
    m.snow.desenha(buf);
    desenha_logo(buf);
}

void textoCreditos(BITMAP* buf, ALFONT_FONT* f, const char* texto, int x, int y, int cor) {
    alfont_textout_aa_ex(buf, f, texto, x, y, cor, -1);
}

void desenhaPagina(Menu& m) {
    BITMAP* buf = _G_bufferTela;
    switch (_G_telaAtual) {
        case TELA_MENU:
            for (int i = 0; i < 4; ++i) desenhaItem(buf, m.itensMenu[i], m.qualSelect == i + 1);
            break;
        case TELA_OPCOES:
            desenhaVeu(buf, m.fadeBmp, 180);
            for (int i = 0; i < 2; ++i) desenhaItem(buf, m.itensOpcoes[i], m.qualSelect == i + 1);
            draw_sprite(buf, _G_config.telaCheia ? m.labelSim : m.labelNao, 231, 156);
            draw_sprite(buf, m.labelComandos, 127, 188);
            break;
        case TELA_CREDITOS:
            desenhaVeu(buf, m.fadeBmp, 190);
            desenhaItem(buf, m.itemCreditos, true);
            // Without its font the page keeps its overlay, item and cursor.
            if (ALFONT_FONT* f = m.fonteTempestaSeven) {
                const int branco = makecol(255, 255, 255);
                // The credit lines are drawn with the ASCII string format; the format is set to
                // UTF-8 once they are done.
                set_uformat(U_ASCII);
                alfont_set_font_size(f, 19);
                textoCreditos(buf, f, "Code team (aka Vyrnhold): Production,", 20, 60, branco);
                textoCreditos(buf, f, "Coding, Level Design, Soundtracks, Sound Effects.", 20, 80, branco);
                textoCreditos(buf, f, "Art team (aka Vyrnhold): Production,", 20, 120, branco);
                textoCreditos(buf, f, "Art, Interface Design, Level Design, Sound Effects.", 20, 140, branco);
                textoCreditos(buf, f, "Special thanks: Allegro, FreeType, mpg123", 20, 205, branco);
                textoCreditos(buf, f, "and the DejaVu fonts.", 20, 225, branco);
                alfont_set_font_size(f, 16);
                textoCreditos(buf, f, "Version 1.2.1.4589", 5, 280, makecol(100, 100, 100));
                set_uformat(U_UTF8);
            }
            break;
    }
    set_mouse_sprite(m.mouseCursor);
    // The cursor is drawn into the buffer only once the mouse has moved since entry, the same
    // condition that lets clicks count.
    if (m.mouseMexeu) draw_sprite(buf, m.mouseCursor, mouse_x, mouse_y);
}

void passoDaEtapa(Menu& m, unsigned long agora, bool* fdjogo) {
    BITMAP* buf = _G_bufferTela;
    // Fade-in over 1000 ms. At 250 ms, fimFadeIn - agora is 750, which gives opacity 191 and wind
    // volume 64, so the volume rises as the picture clears.
    if (m.etapa == 0) {
        if (agora < m.fimFadeIn) {
            const int a = opacidadeVeuSubindo(m.fimFadeIn, agora, 1000);
            desenhaVeu(buf, m.fadeBmp, a);
            windMP3.ajustaVol(255 - a);
        } else {
            m.etapa = 1;
            windMP3.ajustaVol(254);
        }
    }
    // Fade-out over 1800 ms: at 900 ms the opacity is 127 and the volume 128. The stages are
    // tested in order, so stage 2 turns into 3 and the black hand-over is drawn in the same frame.
    if (m.etapa == 2) {
        if (agora < m.inicioFadeOut + 1800) {
            const int a = opacidadeVeuDescendo(m.inicioFadeOut, agora, 1800);
            desenhaVeu(buf, m.fadeBmp, a);
            windMP3.ajustaVol(255 - a);
        } else {
            m.etapa = 3;
            windMP3.ajustaVol(0);
        }
    }
    if (m.etapa == 3) {
        rectfill(buf, 0, 0, 400, 300, makecol(0, 0, 0));
        // Only Start and Quit reach stage 3. The new screen number fails telaDoMenu, which ends
        // rodaTela's loop.
        if (m.qualSelect == 1) _G_telaAtual = TELA_JOGO;
        if (m.qualSelect == 4) *fdjogo = true;
    }
}

}  // namespace

// Returns the page's items and writes their count. A screen outside the three gets null and 0,
// which the callers' loops treat as no items.
const ItemMenu* itensDaPagina(const Menu& m, int* quantos) {
    switch (_G_telaAtual) {
        case TELA_MENU: *quantos = 4; return m.itensMenu;
        case TELA_OPCOES: *quantos = 2; return m.itensOpcoes;
        case TELA_CREDITOS: *quantos = 1; return &m.itemCreditos;
        default: *quantos = 0; return nullptr;
    }
}

bool dentroDoItem(const ItemMenu& it, int x, int y) {
    // The test is strict on both sides: for x 183 and w 40, only x from 184 to 222 is inside.
    return it.x < x && x < it.x + it.w && it.y < y && y < it.y + it.h;
}

void entraMenu(Menu& m) {
    const unsigned long agora = RLG_elapsed_time;
    // A black full-size veil for the fades. If it can't be made, desenhaVeu draws nothing and the
    // page simply appears.
    m.fadeBmp = create_bitmap(400, 300);
    if (m.fadeBmp) clear_to_color(m.fadeBmp, makecol(0, 0, 0));

    m.bmpFundo = bitmapDados(DADOS_CENARIO, CEN_FUNDO);
    m.bmpMochilaOlek = bitmapDados(DADOS_GFX, GFX_MOCHILA_OLEK);
    m.bmpMochilaGaspor = bitmapDados(DADOS_GFX, GFX_MOCHILA_GASPOR);
    m.mouseCursor = bitmapDados(DADOS_GUI, GUI_CURSOR);
    m.labelComandos = bitmapDados(DADOS_GUI, GUI_COMANDOS);
    m.labelSim = bitmapDados(DADOS_GUI, GUI_SIM);
    m.labelNao = bitmapDados(DADOS_GUI, GUI_NAO);
    // Centres Back on the 400 px wide buffer; the options and credits pages both use this x.
    m.posx_voltaropcoes = 200 - bitmapDados(DADOS_GUI, GUI_VOLTAR_OFF)->w / 2;
    m.itensMenu[0] = item(GUI_INICIAR_OFF, GUI_INICIAR_ON, 183, 150, GUI_INICIAR_ON);
    m.itensMenu[1] = item(GUI_OPCOES_OFF, GUI_OPCOES_ON, 164, 178, GUI_OPCOES_ON);
    m.itensMenu[2] = item(GUI_CREDITOS_OFF, GUI_CREDITOS_ON, 153, 207, GUI_CREDITOS_ON);
    m.itensMenu[3] = item(GUI_SAIR_OFF, GUI_SAIR_ON, 180, 240, GUI_SAIR_ON);
    m.itensOpcoes[0] = item(GUI_VOLTAR_OFF, GUI_VOLTAR_ON, m.posx_voltaropcoes, 130, GUI_VOLTAR_OFF);
    m.itensOpcoes[1] = item(GUI_TELA_CHEIA_OFF, GUI_TELA_CHEIA_ON, 83, 158, GUI_TELA_CHEIA_OFF);
    m.itemCreditos = item(-1, GUI_VOLTAR_ON, m.posx_voltaropcoes, 20, GUI_VOLTAR_OFF);

    m.frameOlek = 0;
    m.frameGaspor = 2;
    m.cronometroOlek = m.cronometroGaspor = agora;
    iniciaEncosta(m.chao, 350, -110);

    m.fonteTempestaSeven = carregarFonteTTF("TEMPESTASEVEN");
    if (m.fonteTempestaSeven) alfont_set_font_size(m.fonteTempestaSeven, 19);

    // More snow once the game has been completed.
    m.quantFlocos = _G_config.zerou ? 300 : 130;
    m.snow.inicia(m.quantFlocos);

    m.qualSelect = 1;
    // Both keyboard latches start set, so keys still held from the previous screen do nothing
    // until they are released.
    m._onceTecladoDirecoes = true;
    m._onceTecladoEscolha = true;
    m._onceMouseTelaCheia = false;
    m.inicioFadeIn = agora;
    m.fimFadeIn = agora + 1000;
    m.etapa = 0;
    m.mouseMexeu = false;
    // A switch set before entry is kept, so the full-screen item can run with another mode
    // changer; otherwise trocaModoGrafico is used.
    if (!m.trocaModo) m.trocaModo = trocaModoGrafico;

    // The wind restarts from the beginning; the fade frames set its volume.
    windMP3.rebobinar();
    windMP3.tocar();
}

void quadroMenu(Menu& m, unsigned long agora, int mickeyX, int mickeyY, bool* fdjogo) {
    if (m.etapa == 1) selecionaPorTeclas(m);
    // The direction latch clears only when both keys are up.
    if (!cimaSegurado() && !baixoSegurado()) m._onceTecladoDirecoes = false;

    m.mudanca_mouse_x = mickeyX;
    m.mudanca_mouse_y = mickeyY;
    const bool mexeu = mickeyX != 0 || mickeyY != 0;
    if (mexeu) m.mouseMexeu = true;
    if (m.etapa == 1) selecionaPorMouse(m, mexeu);

    // ENTER counts but the mouse button does not; clicks go through clica, which checks the hit
    // box.
    const bool escolha = teclaAcao(true, false);
    if (m.etapa == 1 && escolha && !m._onceTecladoEscolha) {
        m._onceTecladoEscolha = true;
        executaItem(m, agora);
    }
    if (!escolha) m._onceTecladoEscolha = false;

    if (!(mouse_b & 1)) m._onceMouseTelaCheia = false;
    if (m.etapa == 1 && m.mouseMexeu) clica(m, agora);

    // Input comes first, so a page change is drawn in this frame; the veil comes last, over both
    // backdrop and page.
    desenhaCenario(m, agora);
    desenhaPagina(m);
    passoDaEtapa(m, agora, fdjogo);

    // ESC quits only while the menu waits for input, not during a fade.
    if (m.etapa == 1 && key[KEY_ESC]) *fdjogo = true;
}

void saiMenu(Menu& m) {
    windMP3.parar();
    clear_to_color(_G_bufferTela, makecol(0, 0, 0));
    // Only what entraMenu created is freed here; the other pictures come from bitmapDados.
    destroy_bitmap(m.fadeBmp);
    m.fadeBmp = nullptr;
    alfont_destroy_font(m.fonteTempestaSeven);
    m.fonteTempestaSeven = nullptr;
}

bool telaDoMenu(short tela) { return tela == TELA_MENU || tela == TELA_OPCOES || tela == TELA_CREDITOS; }

void tela_menu(bool* fdjogo) {
    rodaTela<Menu>(fdjogo, telaDoMenu, entraMenu,
                   [fdjogo](Menu& m) {
                       // Each frame polls the joystick, updates the streamed music, clears the
                       // buffer and takes the mouse movement since the last read, then runs the
                       // menu frame at the current clock. The close button sets the quit flag as
                       // well.
                       poll_joystick();
                       windMP3.atualiza();
                       clear_bitmap(_G_bufferTela);
                       clear_to_color(_G_bufferTela, makecol(0, 0, 0));
                       int mx = 0, my = 0;
                       get_mouse_mickeys(&mx, &my);
                       quadroMenu(m, RLG_elapsed_time, mx, my, fdjogo);
                       if (_G_close_button_pressed) *fdjogo = true;
                   },
                   saiMenu);
}
