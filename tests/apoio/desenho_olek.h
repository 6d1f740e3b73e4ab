// The fixture of Olek's drawing tests: him standing in the first block of a
// generated map (no oxygen gauge there), his feet at (FX, FY) of a small
// target, the pictures from the test archive, the clock set by each drawing.
#ifndef VYRN_TESTES_APOIO_DESENHO_OLEK_H
#define VYRN_TESTES_APOIO_DESENHO_OLEK_H

#include <gtest/gtest.h>

#include "apoio/arquivo_alpinistas.h"
#include "climbers/protagonista.h"

class DesenhoOlek : public testing::Test {
protected:
    static constexpr int FUNDO = 0x102030;
    static constexpr int FX = 60, FY = 70;  // his feet

    void SetUp() override {
        RLG_elapsed_time = 100000;
        RLG_dt = 0.016;
        fase.gera(0.1, 0.5, 0.9);
        olek.fase = &fase;
        noBloco(BLOCO_I_1);  // no oxygen gauge in the first block
        olek.posx = FX + 0.7;
        olek.posy = FY + 0.4;
        olek.posyAnt = olek.posy;
        olek.estado = ESTADO_PISO;
        tela = create_bitmap(120, 120);
        clear_to_color(tela, FUNDO);
    }
    void TearDown() override { destroy_bitmap(tela); }

    // A new target of another size, cleared.
    void telaDe(int w, int h) {
        destroy_bitmap(tela);
        tela = create_bitmap(w, h);
        clear_to_color(tela, FUNDO);
    }
    void noBloco(short bloco) {
        ASSERT_TRUE(fase.celulaDe(bloco, olek.bloco_x, olek.bloco_y));
    }
    void desenha(unsigned int agora) {
        RLG_elapsed_time = agora;
        clear_to_color(tela, FUNDO);
        olek.desenha(tela);
    }
    int cor(int x, int y) { return getpixel(tela, x, y); }

    ArquivoAlpinistasTeste arquivo;  // before him: he takes his pictures from it
    Fase fase;
    Protagonista olek;
    BITMAP* tela = nullptr;
};

#endif
