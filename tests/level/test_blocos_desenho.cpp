// The laid-out blocks drawn with the real terrain drawing and the
// generated archive, as the game screen draws a block (sky, backdrop,
// polygons, ceilings and walls, then floors, beams, spikes and ice, the ice
// floor, the stain). Each is also written as a PNG beside the build, the
// drawing on the left and the same with the collision lines traced over it
// on the right, for a person to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "apoio/comum.h"
#include "apoio/juncoes.h"
#include "frame/acesso_dados.h"
#include "level/blocos.h"
#include "level/fase.h"
#include "level/regrasblocos.h"
#include "terrain/desenho_bloco.h"

namespace {

void desenhaBloco(BITMAP* b, Catalogo& c) {
    desenhaCeuEFundo(b);
    desenhaTerrenoBloco(b, c);
}

bool iguais(BITMAP* a, BITMAP* b, int x, int y, int raio) {
    for (int yy = y - raio; yy <= y + raio; ++yy)
        for (int xx = x - raio; xx <= x + raio; ++xx)
            if (getpixel(a, xx, yy) != getpixel(b, xx, yy)) return false;
    return true;
}

}  // namespace

TEST(DesenhoBlocos, SeteBlocosDesenhadosComRochaOndeOsPontosDizem) {
    if (!carregaRecursosTeste()) GTEST_SKIP() << "resources.dat has not been generated";
    struct Caso {
        short bloco;
        int rochaX, rochaY;  // deep inside a rock polygon
        int arX, arY;        // open air, away from every line (-1: the background covers the block)
    };
    const Caso casos[] = {
        {BLOCO_I_1, 350, 150, 100, 150},  {BLOCO_I_2, 380, 100, 100, 100}, {BLOCO_I_3, 300, 150, 20, 100},
        {BLOCO_M2_11, 30, 50, -1, -1},    {BLOCO_D1_3, 20, 150, -1, -1},   {BLOCO_D1_9, 50, 270, -1, -1},
        {BLOCO_E_14, 50, 50, 200, 20},
    };
    const std::string pasta = pastaBlocosPng();
    BITMAP* fundo = create_bitmap(400, 300);
    BITMAP* quadro = create_bitmap(400, 300);
    BITMAP* folha = create_bitmap(810, 300);
    ASSERT_TRUE(fundo && quadro && folha);
    desenhaCeuEFundo(fundo);
    limpaMensagens();
    RLG_elapsed_time = 0;

    for (const Caso& c : casos) {
        for (const EstadoCondicoes& e : combinacoesDaLinha(tabelaBlocos[c.bloco])) {
            SCOPED_TRACE(testing::Message() << "block " << c.bloco << " " << descreveEstado(e));
            Fase f;
            f.temParedeFalsa = e.temParedeFalsa;
            f.chaveUsada = e.chaveUsada;
            f.escada1Usada = e.escada1Usada;
            f.escada2Usada = e.escada2Usada;
            Catalogo cat;
            cat.carregaBloco(c.bloco, &f, e.carregaGelo);
            desenhaBloco(quadro, cat);

            EXPECT_FALSE(iguais(quadro, fundo, c.rochaX, c.rochaY, 2)) << "no rock drawn";
            if (c.arX >= 0) {
                EXPECT_TRUE(iguais(quadro, fundo, c.arX, c.arY, 2)) << "terrain drawn in open air";
            }

            clear_to_color(folha, makecol(40, 40, 40));
            blit(quadro, folha, 0, 0, 0, 0, 400, 300);
            for (int i = 0; i < cat.depoisUltima; ++i) cat.linha[i].desenha(quadro);
            blit(quadro, folha, 0, 0, 410, 0, 400, 300);

            const std::string nome = pasta + "/bloco_" + std::to_string(c.bloco) + sufixoEstado(tabelaBlocos[c.bloco], e);
            EXPECT_TRUE(salvaPng(folha, nome + ".png")) << nome;
        }
    }
    EXPECT_TRUE(mensagens().empty());
    destroy_bitmap(folha);
    destroy_bitmap(quadro);
    destroy_bitmap(fundo);
}
