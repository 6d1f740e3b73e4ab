/*
 * Shows the opening as a stage machine in etapa: 0 fades the tribute text in over 1800 ms, 1 holds
 * it for 3500 ms or until the action key, 2 fades it out over 1800 ms, and 3 blacks the buffer and
 * switches to the menu. tela_abertura runs entry once, then one frame per tick, then exit.
 */
#include "screens/abertura.h"

#include "frame/fontes.h"
#include "screens/quadro.h"

void entraAbertura(Abertura& a) {
    a.fadeBmp = create_bitmap(400, 300);
    if (a.fadeBmp) clear_to_color(a.fadeBmp, makecol(0, 0, 0));
    a.fonteTempestaSeven = carregarFonteTTF("TEMPESTASEVEN");
    if (a.fonteTempestaSeven) alfont_set_font_size(a.fonteTempestaSeven, 19);
    a.inicioFadeIn = RLG_elapsed_time;
    a.fimFadeIn = a.inicioFadeIn + 1800;
    a.etapa = 0;
    a.podeTeclarEnter = true;
}

void quadroAbertura(Abertura& a, unsigned long agora, bool acao, bool* fdjogo) {
    BITMAP* buf = _G_bufferTela;
    clear_bitmap(buf);
    clear_to_color(buf, makecol(0, 0, 0));
    // The key counts only while the text is fully shown, and podeTeclarEnter lets it start the
    // fade-out just once.
    if (a.etapa == 1 && acao && a.podeTeclarEnter) {
        a.podeTeclarEnter = false;
        a.inicioFadeOut = agora;
        a.etapa = 2;
    }
    if (a.etapa != 3 && a.fonteTempestaSeven) {
        // The tribute lines are plain ASCII, so the text format is switched for them and set back
        // to UTF-8 after.
        set_uformat(U_ASCII);
        const int branco = makecol(255, 255, 255);
        alfont_textout_centre_aa(buf, a.fonteTempestaSeven, "This game is in honor to all the brave lifes", 200, 122,
                                 branco);
        alfont_textout_centre_aa(buf, a.fonteTempestaSeven, "that faced the Himalayan mountains.", 200, 144, branco);
        set_uformat(U_UTF8);
    }
    if (a.etapa == 0) {
        // Draws fadeBmp's black over the text at an opacity taken from the fade's end, the clock
        // and its 1800 ms; once past the end, stage 1 starts on this same frame.
        if (agora < a.fimFadeIn) {
            desenhaVeu(buf, a.fadeBmp, opacidadeVeuSubindo(a.fimFadeIn, agora, 1800));
            set_trans_blender(0, 0, 0, 255);
        } else {
            a.inicioTexto = agora;
            a.etapa = 1;
        }
    }
    if (a.etapa == 1 && agora > a.inicioTexto + 3500) {
        a.inicioFadeOut = agora;
        a.etapa = 2;
    }
    if (a.etapa == 2) {
        if (agora < a.inicioFadeOut + 1800) {
            desenhaVeu(buf, a.fadeBmp, opacidadeVeuDescendo(a.inicioFadeOut, agora, 1800));
            set_trans_blender(0, 0, 0, 255);
        } else {
            rectfill(buf, 0, 0, 400, 300, makecol(0, 0, 0));
            a.etapa = 3;
        }
    }
    if (a.etapa == 3) {
        rectfill(buf, 0, 0, 400, 300, makecol(0, 0, 0));
        _G_telaAtual = TELA_MENU;
    }
    testaSaida(fdjogo);
}

void saiAbertura(Abertura& a) {
    clear_to_color(_G_bufferTela, makecol(0, 0, 0));
    // Nulled so that a second exit finds nothing left to release.
    destroy_bitmap(a.fadeBmp);
    a.fadeBmp = nullptr;
    alfont_destroy_font(a.fonteTempestaSeven);
    a.fonteTempestaSeven = nullptr;
}

void tela_abertura(bool* fdjogo) {
    rodaTela<Abertura>(
        fdjogo, [](short tela) { return tela == TELA_ABERTURA; }, entraAbertura,
        [fdjogo](Abertura& a) {
            poll_joystick();
            quadroAbertura(a, RLG_elapsed_time, teclaAcao(true, true), fdjogo);
        },
        saiAbertura);
}
