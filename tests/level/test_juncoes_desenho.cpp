// Pictures for the level designers: every laid-out block in every condition
// state (the drawing on the left, the collision lines traced over it on the
// right), and each of the twelve maps as one atlas, the blocks in their cells
// and the empty cells dark. Written beside the build in blocos-png/.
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
#include "terrain/catalogo.h"
#include "terrain/desenho_bloco.h"

namespace {

void desenhaBloco(BITMAP* b, Catalogo& c) {
    desenhaCeuEFundo(b);
    desenhaTerrenoBloco(b, c);
}

void carrega(Catalogo& cat, short bloco, const EstadoCondicoes& e) {
    Fase f;
    f.temParedeFalsa = e.temParedeFalsa;
    f.chaveUsada = e.chaveUsada;
    f.escada1Usada = e.escada1Usada;
    f.escada2Usada = e.escada2Usada;
    cat.carregaBloco(bloco, &f, e.carregaGelo);
}

// How many pixels of a bitmap differ from the sky-and-backdrop picture.
int diferentes(BITMAP* a, BITMAP* b) {
    int n = 0;
    for (int y = 0; y < a->h; y += 2)
        for (int x = 0; x < a->w; x += 2)
            if (getpixel(a, x, y) != getpixel(b, x, y)) ++n;
    return n;
}

}  // namespace

// Every laid-out row other than the seven given ones (those have their own
// pictures), in each of its states. A row draws rock over a good part of the
// block: a row whose polygons were left out or drawn off-screen shows here.
TEST(DesenhoJuncoes, CadaBlocoDesenhadoEmCadaEstado) {
    if (!carregaRecursosTeste()) GTEST_SKIP() << "resources.dat has not been generated";
    const std::string pasta = pastaBlocosPng();
    BITMAP* ceu = create_bitmap(400, 300);
    BITMAP* quadro = create_bitmap(400, 300);
    BITMAP* folha = create_bitmap(810, 300);
    ASSERT_TRUE(ceu && quadro && folha);
    {
        Catalogo vazio;
        carrega(vazio, BLOCO_NULO, {});
        desenhaBloco(ceu, vazio);
    }
    limpaMensagens();
    RLG_elapsed_time = 0;
    int escritos = 0;
    // A folder of its own, so that no other test's pictures are caught up.
    const std::string rascunho = pasta + "/.juncoes";
    ASSERT_EQ(std::system(("mkdir -p '" + rascunho + "'").c_str()), 0);
    for (short b = 1; b < QUANT_BLOCOS; ++b) {
        if (linhaDada(b) || tabelaBlocos[b].entradas.empty()) continue;
        for (const EstadoCondicoes& e : estadosDaLinha(b)) {
            SCOPED_TRACE(testing::Message() << "block " << b << " " << descreveEstado(e));
            Catalogo cat;
            carrega(cat, b, e);
            desenhaBloco(quadro, cat);
            EXPECT_GT(diferentes(quadro, ceu), 400 * 300 / 4 / 10) << "hardly any terrain drawn";
            clear_to_color(folha, makecol(40, 40, 40));
            blit(quadro, folha, 0, 0, 0, 0, 400, 300);
            for (int i = 0; i < cat.depoisUltima; ++i) cat.linha[i].desenha(quadro);
            blit(quadro, folha, 0, 0, 410, 0, 400, 300);
            // Written as BMP here and turned into PNG all at once below.
            const std::string nome = rascunho + "/bloco_" + std::to_string(b) + sufixoEstado(tabelaBlocos[b], e) + ".bmp";
            EXPECT_EQ(save_bitmap(nome.c_str(), folha, nullptr), 0) << nome;
            ++escritos;
        }
    }
    if (escritos > 0) {
        const std::string cmd = "cd '" + rascunho + "' && /usr/bin/mogrify -path .. -format png bloco_*.bmp 2>/dev/null && rm -f bloco_*.bmp";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    }
    EXPECT_TRUE(mensagens().empty());
    destroy_bitmap(folha);
    destroy_bitmap(quadro);
    destroy_bitmap(ceu);
}

// Each map as one picture at a quarter of the size, in the state of a fresh
// run (ice intact, false walls standing, nothing used). A cell with a block
// not yet laid out shows the sky only.
TEST(DesenhoJuncoes, AtlasDosDozeMapas) {
    if (!carregaRecursosTeste()) GTEST_SKIP() << "resources.dat has not been generated";
    const std::string pasta = pastaBlocosPng();
    const int L = 100, A = 75;  // one cell
    BITMAP* quadro = create_bitmap(400, 300);
    ASSERT_TRUE(quadro);
    limpaMensagens();
    RLG_elapsed_time = 0;
    for (const MapaCombinacao& m : todosOsMapas()) {
        Fase f;
        f.gera(m.facil, m.media, m.dificil);
        BITMAP* atlas = create_bitmap(f.dimHori() * L, f.dimVert() * A);
        ASSERT_TRUE(atlas);
        clear_to_color(atlas, makecol(16, 16, 20));
        int desenhados = 0;
        for (int x = 0; x < f.dimHori(); ++x)
            for (int y = 0; y < f.dimVert(); ++y) {
                const short b = f.blocoEm(x, y);
                if (b == BLOCO_NULO) continue;
                Catalogo cat;
                cat.carregaBloco(b, &f, f.geloEm(x, y));
                desenhaBloco(quadro, cat);
                stretch_blit(quadro, atlas, 0, 0, 400, 300, x * L, y * A, L, A);
                textprintf_ex(atlas, font, x * L + 2, y * A + 2, makecol(255, 255, 0), makecol(0, 0, 0), "%d", b);
                ++desenhados;
            }
        // Every map holds 37 to 42 blocks.
        EXPECT_GE(desenhados, 37) << m.nome;
        EXPECT_LE(desenhados, 42) << m.nome;
        std::string nome = m.nome;
        for (char& c : nome)
            if (c == ' ') c = '_';
        EXPECT_TRUE(salvaPng(atlas, pasta + "/atlas_" + nome + ".png")) << nome;
        destroy_bitmap(atlas);
    }
    EXPECT_TRUE(mensagens().empty());
    destroy_bitmap(quadro);
}
