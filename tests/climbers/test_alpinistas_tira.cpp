// A picture to look at: Olek through a scripted sequence in the second block
// (walking, running, crouching, climbing down a wall, swinging the axe,
// hanging from the beam, pulling up, falling, landing hard, dying) and Gaspor
// in the first block (climbing, trembling, falling), each panel a crop of the
// whole frame around the climber, drawn with the real archive over the real
// block. Written to alpinistas-png/tira.png beside the build.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "apoio/alpinista.h"
#include "apoio/comum.h"
#include "climbers/coadjuvante.h"
#include "climbers/protagonista.h"
#include "terrain/desenho_bloco.h"

namespace {

const int LARGURA_PAINEL = 130, ALTURA_PAINEL = 110, ESCALA = 2;

struct Painel {
    std::string nome;
    BITMAP* bmp;  // the crop, ESCALA times larger
};

class Tira : public testing::Test {
protected:
    void SetUp() override {
        carregaRecursosTeste();
        // The gauge digits in the game's own font, found by name as the game screen finds it.
        if (DATAFILE* f = find_datafile_object(_G_dados, "FONTO2")) o2font = static_cast<FONT*>(f->dat);
        fase.gera(0.1, 0.5, 0.2);
        quadro = create_bitmap(400, 300);
    }
    void TearDown() override {
        o2font = nullptr;
        destroy_bitmap(quadro);
        for (Painel& p : paineis) destroy_bitmap(p.bmp);
    }

    // The whole frame: the block of his catalogue, him (and Gaspor) over it,
    // at the clock of the last frame run, so nothing advances.
    void fotografa(const std::string& nome, Protagonista& p, Coadjuvante* g = nullptr, double cx = -1,
                   double cy = -1) {
        desenhaCeuEFundo(quadro);
        desenhaTerrenoBloco(quadro, *p.catalogo);
        const int antes = contaDiferentes();
        p.desenha(quadro);
        if (g) g->desenha(quadro);
        // Something was drawn over the block.
        EXPECT_NE(contaDiferentes(), antes) << nome;
        if (cx < 0) cx = p.posx, cy = p.posy - 25;
        const int x0 = std::clamp(static_cast<int>(cx) - LARGURA_PAINEL / 2, 0, 400 - LARGURA_PAINEL);
        const int y0 = std::clamp(static_cast<int>(cy) - ALTURA_PAINEL / 2, 0, 300 - ALTURA_PAINEL);
        BITMAP* painel = create_bitmap(LARGURA_PAINEL * ESCALA, ALTURA_PAINEL * ESCALA);
        stretch_blit(quadro, painel, x0, y0, LARGURA_PAINEL, ALTURA_PAINEL, 0, 0, painel->w, painel->h);
        textout_ex(painel, font, nome.c_str(), 4, 4, makecol(0, 0, 0), -1);
        textout_ex(painel, font, nome.c_str(), 3, 3, makecol(255, 255, 255), -1);
        paineis.push_back({nome, painel});
    }
    // A rough change count of the frame, to see that a drawing changed it.
    int contaDiferentes() {
        long soma = 0;
        for (int y = 0; y < 300; y += 2)
            for (int x = 0; x < 400; x += 2) soma = (soma * 31 + getpixel(quadro, x, y)) % 1000003;
        return static_cast<int>(soma);
    }
    LinhaCen* linhaDoTipo(Protagonista& p, int tipo) {
        for (int i = 0; i < p.catalogo->depoisUltima; ++i)
            if (p.catalogo->linha[i].tipo == tipo) return &p.catalogo->linha[i];
        return nullptr;
    }

    Fase fase;
    BITMAP* quadro = nullptr;
    std::vector<Painel> paineis;
};

TEST_F(Tira, OlekNoSegundoBlocoEGasporNoPrimeiro) {
    const Entrada esq = soEsq();
    // Walking left along the floor right of the beam.
    {
        AlpinistaTeste t(&fase, BLOCO_I_2, 310, 207, ESTADO_PISO);
        t.roda(45, sempre(esq));
        EXPECT_EQ(t.p().estado, ESTADO_PISOMOV);
        fotografa("walk", t.p());
    }
    // Running: a double tap, then held.
    {
        AlpinistaTeste t(&fase, BLOCO_I_2, 315, 207, ESTADO_PISO);
        t.roda(40, emPassos({{3, esq}, {3, nada()}, {34, esq}}));
        EXPECT_EQ(t.p().estado, ESTADO_CORRENDO);
        fotografa("run", t.p());
    }
    // Crouching.
    {
        AlpinistaTeste t(&fase, BLOCO_I_2, 290, 207, ESTADO_PISO);
        t.roda(40, sempre(soBaixo()));
        EXPECT_EQ(t.p().estado, ESTADO_AGACHADO);
        fotografa("crouch", t.p());
    }
    // Climbing down the wall under the left floor's edge.
    {
        AlpinistaTeste t(&fase, BLOCO_I_2, 123, 245, ESTADO_PAREDE);
        t.roda(50, sempre(soBaixo()));
        EXPECT_EQ(t.p().estado, ESTADO_PAREDEMOV);
        fotografa("climb down", t.p());
    }
    // The axe swing, at the blow.
    {
        AlpinistaTeste t(&fase, BLOCO_I_2, 290, 207, ESTADO_PISO);
        t.roda(1, sempre(nada()));
        t.p().direcao = -1;
        t.rodaAte([](const Protagonista& p) { return p.estado == ESTADO_PISOMACHADOACAO && p.frameAtual == 4; }, 100,
                  emPassos({{1, soAcao()}}));
        EXPECT_EQ(t.p().estado, ESTADO_PISOMACHADOACAO);
        fotografa("axe", t.p());
    }
    // Sliding off the beam, catching its edge, hanging, then pulling up.
    {
        AlpinistaTeste t(&fase, BLOCO_I_2, 221, 204, ESTADO_QUEDABORDA);
        t.p().linhaGuia = linhaDoTipo(t.p(), LC_TIPO_EQUILIBRIO);
        t.p().posy = t.p().posyPreQuedaBorda = t.p().posyAnt = t.p().linhaGuia->interpolaPiso(221, true);
        t.roda(60, sempre(nada()));
        EXPECT_EQ(t.p().estado, ESTADO_BORDA);
        fotografa("hang", t.p());
        t.rodaAte([](const Protagonista& p) { return p.estado == ESTADO_BORDALEVANTANDO && p.frameAtual >= 4; }, 200,
                  sempre(soCima()));
        EXPECT_EQ(t.p().estado, ESTADO_BORDALEVANTANDO);
        fotografa("pull up", t.p());
    }
    // Falling through the open sky at 60 frames a second, the trail behind him.
    {
        AlpinistaTeste t(&fase, BLOCO_I_2, 80, 5, ESTADO_CAINDO, 16);
        t.p().direcao = -1;
        t.roda(38, sempre(nada()));
        EXPECT_EQ(t.p().estado, ESTADO_CAINDO);
        fotografa("fall", t.p());
    }
    // Falling from the top of the block onto the left floor: hard landing.
    {
        AlpinistaTeste t(&fase, BLOCO_I_2, 150, 30, ESTADO_CAINDO);
        // Pitched forward onto the snow, the landing's puffs still in the air.
        t.rodaAte([](const Protagonista& p) { return p.estado == ESTADO_TOMBO && p.frameAtual == 3; }, 300,
                  sempre(nada()));
        EXPECT_EQ(t.p().estado, ESTADO_TOMBO);
        EXPECT_EQ(t.p().mostra_Shh, 2);
        EXPECT_FALSE(t.p().morreu);
        fotografa("land hard", t.p());
    }
    // The same fall short of oxygen kills him; the blood spreads.
    {
        AlpinistaTeste t(&fase, BLOCO_I_2, 160, 20, ESTADO_CAINDO);
        t.p().stamina = 0.05;
        t.p().direcao = -1;
        t.rodaAte([](const Protagonista& p) { return p.estado == ESTADO_MORTE && p.frameAtual_Db == 5; }, 400,
                  sempre(nada()));
        EXPECT_EQ(t.p().estado, ESTADO_MORTE);
        fotografa("die", t.p());
    }

    // Gaspor below Olek on the first block's wall: climbing, trembling, falling.
    {
        AlpinistaTeste t(&fase, BLOCO_I_1, 5, 180, ESTADO_PAREDE);
        Coadjuvante gaspor(5, 278, ESTADO_PAREDE, &fase, BLOCO_I_1, &t.p());
        t.p().coadju = &gaspor;
        auto passo = [&](const Entrada& e) {
            t.roda(1, sempre(e));
            gaspor.atualizaMotor();
        };
        for (int i = 0; i < 120; ++i) passo(nada());
        EXPECT_EQ(gaspor.estado, ESTADO_PAREDEMOV);
        fotografa("Gaspor climbs", t.p(), &gaspor, gaspor.posx - 20, (gaspor.posy + t.p().posy) / 2 - 20);
        for (int i = 0; i < 3000 && gaspor.estado != ESTADO_TREMENDO; ++i) passo(soCima());
        for (int i = 0; i < 40; ++i) passo(nada());
        EXPECT_EQ(gaspor.estado, ESTADO_TREMENDO);
        fotografa("Gaspor trembles", t.p(), &gaspor, gaspor.posx - 20, gaspor.posy - 20);
        for (int i = 0; i < 400 && gaspor.estado != ESTADO_CAINDO; ++i) passo(nada());
        for (int i = 0; i < 55; ++i) passo(nada());
        EXPECT_EQ(gaspor.estado, ESTADO_CAINDO);
        fotografa("Gaspor falls", t.p(), &gaspor, gaspor.posx, gaspor.posy - 25);
    }

    // Two rows of panels.
    const int porLinha = 7;
    const int linhas = (static_cast<int>(paineis.size()) + porLinha - 1) / porLinha;
    const int pw = LARGURA_PAINEL * ESCALA, ph = ALTURA_PAINEL * ESCALA;
    BITMAP* tira = create_bitmap(porLinha * (pw + 4) + 4, linhas * (ph + 4) + 4);
    clear_to_color(tira, makecol(40, 40, 40));
    for (size_t i = 0; i < paineis.size(); ++i)
        blit(paineis[i].bmp, tira, 0, 0, 4 + static_cast<int>(i % porLinha) * (pw + 4),
             4 + static_cast<int>(i / porLinha) * (ph + 4), pw, ph);
    const std::string pasta = diretorioJogo() + "/../alpinistas-png";
    ASSERT_EQ(std::system(("mkdir -p '" + pasta + "'").c_str()), 0);
    EXPECT_TRUE(salvaPng(tira, pasta + "/tira.png"));
    destroy_bitmap(tira);
}

}  // namespace
