// The balloon's translucent band, blended in one pass, is the library's
// translucent drawing of a picture of its colour: pixel for pixel over any
// background, at any opacity, clipped by the target.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include <allegro.h>

#include "frame/balao.h"
#include "apoio/comum.h"

namespace {

struct CasoFaixa {
    int a;
    int cor[3];
    int clip[4];  // x1, y1, x2, y2 of the target's clipping
    int x, y, w, h;
};

const CasoFaixa CASOS[] = {
    {165, {0, 9, 39}, {0, 0, 399, 299}, 2, 257, 395, 41},   // the balloon at the bottom
    {165, {0, 9, 39}, {0, 0, 399, 299}, 2, 2, 395, 41},     // ... and at the top
    {0, {200, 100, 50}, {0, 0, 399, 299}, 10, 10, 50, 20},  // fully see-through
    {1, {255, 255, 255}, {0, 0, 399, 299}, 10, 10, 50, 20},
    {254, {12, 250, 3}, {0, 0, 399, 299}, 10, 10, 50, 20},
    {255, {0, 0, 0}, {0, 0, 399, 299}, 10, 10, 50, 20},    // fully solid
    {128, {255, 0, 254}, {0, 0, 399, 299}, -20, 280, 440, 40},  // over the edges
    {90, {7, 130, 255}, {30, 100, 200, 120}, 0, 90, 400, 60},   // clipped
};

class FaixaBalao : public ::testing::TestWithParam<CasoFaixa> {
protected:
    void SetUp() override { carregaRecursosTeste(); }
};

TEST_P(FaixaBalao, EAMisturaDaBiblioteca) {
    const CasoFaixa& c = GetParam();
    BITMAP* esperado = create_bitmap(400, 300);
    BITMAP* obtido = create_bitmap(400, 300);
    std::mt19937 sorteio(7);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) putpixel(esperado, x, y, static_cast<int>(sorteio() & 0xFFFFFF));
    blit(esperado, obtido, 0, 0, 0, 0, 400, 300);
    set_clip_rect(esperado, c.clip[0], c.clip[1], c.clip[2], c.clip[3]);
    set_clip_rect(obtido, c.clip[0], c.clip[1], c.clip[2], c.clip[3]);
    const int cor = makecol(c.cor[0], c.cor[1], c.cor[2]);

    BITMAP* faixa = create_bitmap(c.w, c.h);
    clear_to_color(faixa, cor);
    set_trans_blender(0, 0, 0, c.a);
    draw_trans_sprite(esperado, faixa, c.x, c.y);
    set_trans_blender(0, 0, 0, 255);
    destroy_bitmap(faixa);
    desenhaFaixaTranslucida(obtido, c.x, c.y, c.w, c.h, cor, c.a);

    int diferentes = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            if (getpixel(esperado, x, y) != getpixel(obtido, x, y) && ++diferentes <= 3)
                ADD_FAILURE() << "(" << x << ", " << y << "): " << std::hex << getpixel(obtido, x, y) << " instead of "
                              << getpixel(esperado, x, y);
    EXPECT_EQ(diferentes, 0);
    destroy_bitmap(esperado);
    destroy_bitmap(obtido);
}

INSTANTIATE_TEST_SUITE_P(Casos, FaixaBalao, ::testing::ValuesIn(CASOS),
                         [](const ::testing::TestParamInfo<CasoFaixa>& i) {
                             return "caso" + std::to_string(i.index) + "_opacidade" + std::to_string(i.param.a);
                         });

}  // namespace
