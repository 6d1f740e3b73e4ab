// Olek's drawing: the animation and frame times of every state, the end of
// the one-shot animations, mirroring about the feet, turning with walls,
// trembling, the fall's trail and the balance composite.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "apoio/desenho_olek.h"
#include "apoio/terreno.h"
#include "climbers/protagonista.h"
#include "climbers/protagonista_animacao.h"

namespace {

using A = ArquivoAlpinistasTeste;

// How a state's frames run: the animation drawn without and with the ice
// axe selected, and how long each frame shows.
enum class Fim { Laco, Segura, Termina, Fixo };
struct CasoTempo {
    const char* nome;
    char estado;
    int semMachado, comMachado;  // -1: the balance composite (torso over legs)
    char direcaoVert;
    double vely;
    std::vector<unsigned> mostra;  // ms each frame shows, from frame 0 (Fixo: the frame itself)
    Fim fim;
};

std::vector<unsigned> vezes(unsigned ms, int n) { return std::vector<unsigned>(static_cast<size_t>(n), ms); }

const std::vector<CasoTempo>& casosTempo() {
    static const std::vector<CasoTempo> casos = {
        {"standing", ESTADO_PISO, OLEK_EM_PE, OLEK_EM_PE_MAC, -1, 0, {0}, Fim::Fixo},
        {"walking", ESTADO_PISOMOV, OLEK_ANDA, OLEK_ANDA_MAC, -1, 0, vezes(155, 8), Fim::Laco},
        {"running", ESTADO_CORRENDO, OLEK_ANDA, OLEK_ANDA_MAC, -1, 0, vezes(70, 8), Fim::Laco},
        {"axe on a floor", ESTADO_PISOMACHADOACAO, OLEK_PISO_MAC, OLEK_PISO_MAC, -1, 0, {120, 120, 120, 60, 200, 120, 120}, Fim::Termina},
        {"axe on a wall", ESTADO_PAREDEMACHADO, OLEK_PAREDE_MAC, OLEK_PAREDE_MAC, -1, 0, {120, 120, 120, 60, 200, 120}, Fim::Termina},
        {"crouching", ESTADO_AGACHADO, OLEK_AGACHADO, OLEK_AGACHADO_MAC, -1, 0, vezes(120, 3), Fim::Termina},
        {"up from a crouch", ESTADO_AGACHADOLEVANTA, OLEK_AGACHADO_LEVANTA, OLEK_AGACHADO_LEVANTA_MAC, -1, 0, vezes(120, 1), Fim::Termina},
        {"hard landing", ESTADO_TOMBO, OLEK_TOMBO, OLEK_TOMBO_MAC, -1, 0, {90, 90, 150, 90, 90, 150}, Fim::Termina},
        {"dead", ESTADO_MORTE, OLEK_TOMBO, OLEK_TOMBO_MAC, -1, 0, {5}, Fim::Fixo},
        {"up after a fall", ESTADO_LEVANTANDO, OLEK_LEVANTA, OLEK_LEVANTA_MAC, -1, 0, vezes(120, 4), Fim::Termina},
        {"lowering onto a wall", ESTADO_COMECAESCALA, OLEK_DESCE_BEIRA, OLEK_DESCE_BEIRA, -1, 0, vezes(120, 5), Fim::Termina},
        {"over a wall top", ESTADO_FIMESCALA, OLEK_FIM_ESCALADA, OLEK_FIM_ESCALADA, -1, 0, vezes(120, 6), Fim::Termina},
        {"pulling up onto a beam", ESTADO_BORDALEVANTANDO, OLEK_BORDA_SOBE, OLEK_BORDA_SOBE, -1, 0, vezes(120, 8), Fim::Termina},
        {"hanging", ESTADO_BORDA, OLEK_BORDA, OLEK_BORDA, -1, 0, vezes(90, 2), Fim::Segura},
        {"climbing up", ESTADO_PAREDEMOV, OLEK_PAREDE_SOBE, OLEK_PAREDE_SOBE, -1, 28.3, {190, 190, 190, 90, 190, 190, 190, 90}, Fim::Laco},
        {"climbing down", ESTADO_PAREDEMOV, OLEK_PAREDE_DESCE, OLEK_PAREDE_DESCE, 1, 28.3, {190, 190, 190, 90, 190, 190, 190, 90}, Fim::Laco},
        {"on a wall, moving", ESTADO_PAREDE, OLEK_PAREDE_SOBE, OLEK_PAREDE_SOBE, -1, 5.0, {190, 190, 190, 90, 190, 190, 190, 90}, Fim::Laco},
        {"falling", ESTADO_CAINDO, OLEK_CAI, OLEK_CAI_MAC, -1, 0, vezes(100, 3), Fim::Segura},
        {"into the abyss", ESTADO_ABISMO, OLEK_CAI, OLEK_CAI_MAC, -1, 0, vezes(100, 3), Fim::Segura},
        {"sliding off a beam", ESTADO_QUEDABORDA, OLEK_CAI_MAC, OLEK_CAI_MAC, -1, 0, vezes(100, 3), Fim::Segura},
        {"on a beam", ESTADO_EQUILIBRIO, -1, -1, -1, 0, {2}, Fim::Fixo},
        {"walking a beam", ESTADO_EQUILIBRIOMOV, -1, -1, -1, 0, vezes(210, 8), Fim::Laco},
    };
    return casos;
}

TEST_F(DesenhoOlek, CadaEstadoMostraSuaAnimacaoNoTempoDeCadaQuadro) {
    for (const CasoTempo& c : casosTempo()) {
        for (int item : {2, 1}) {
            SCOPED_TRACE(std::string(c.nome) + (item == 1 ? ", axe selected" : ", axe put away"));
            const int anim = item == 1 ? c.comMachado : c.semMachado;
            const unsigned t0 = 200000;
            olek.estado = c.estado;
            olek.itemAtual = static_cast<char>(item);
            olek.direcaoVert = c.direcaoVert;
            olek.vely = c.vely;
            olek.frameAtual = c.fim == Fim::Fixo ? 7 : 0;  // a fixed frame is set whatever came before
            olek.cronometroAnim = t0;
            olek.fimDaAnimacao = false;

            // The expected changes: (time, frame, ended).
            struct Mudanca {
                unsigned t;
                int quadro;
                bool fim;
            };
            std::vector<Mudanca> esperado;
            unsigned duracao = 600;
            if (c.fim != Fim::Fixo) {
                const int ultimo = static_cast<int>(c.mostra.size()) - (c.fim == Fim::Segura ? 0 : 1);
                unsigned t = t0;
                const int voltas = c.fim == Fim::Laco ? 2 : 1;
                for (int v = 0; v < voltas; ++v)
                    for (size_t k = 0; k < c.mostra.size(); ++k) {
                        t += c.mostra[k];
                        const int proximo = static_cast<int>(k) + 1;
                        if (c.fim == Fim::Laco)
                            esperado.push_back({t, proximo > ultimo ? 0 : proximo, false});
                        else if (c.fim == Fim::Segura)
                            esperado.push_back({t, proximo, false});
                        else if (proximo > ultimo)
                            esperado.push_back({t, ultimo, true});
                        else
                            esperado.push_back({t, proximo, false});
                    }
                duracao = t - t0 + (c.fim == Fim::Laco ? 0 : 500);  // then nothing more changes
            }

            std::vector<Mudanca> visto;
            int quadro = olek.frameAtual;
            bool fim = false;
            for (unsigned t = t0 + 1; t <= t0 + duracao; ++t) {
                desenha(t);
                if (olek.frameAtual != quadro || olek.fimDaAnimacao != fim) {
                    quadro = olek.frameAtual;
                    fim = olek.fimDaAnimacao;
                    visto.push_back({t, quadro, fim});
                }
                if (anim >= 0) {
                    // The picture at his feet is that frame of that animation.
                    ASSERT_EQ(cor(FX - 2, FY - 3), A::cor(DADOS_OLEK, anim, olek.frameAtual, false))
                        << "at " << t - t0 << " ms, frame " << int(olek.frameAtual);
                }
            }
            if (c.fim == Fim::Fixo) {
                ASSERT_EQ(visto.size(), 1u);
                EXPECT_EQ(visto[0].quadro, static_cast<int>(c.mostra[0]));
                EXPECT_FALSE(visto[0].fim);
                continue;
            }
            ASSERT_EQ(visto.size(), esperado.size());
            for (size_t i = 0; i < visto.size(); ++i) {
                EXPECT_EQ(visto[i].t - t0, esperado[i].t - t0) << "change " << i;
                EXPECT_EQ(visto[i].quadro, esperado[i].quadro) << "change " << i;
                EXPECT_EQ(visto[i].fim, esperado[i].fim) << "change " << i;
            }
        }
    }
}

TEST_F(DesenhoOlek, ParadoNaParedeOQuadroNaoAnda) {
    for (char e : {ESTADO_PAREDE, ESTADO_PAREDEMOV}) {
        olek.estado = e;
        olek.vely = 0;
        olek.frameAtual = 5;
        olek.cronometroAnim = 0;
        for (unsigned t = 1000; t < 3000; t += 16) desenha(t);
        EXPECT_EQ(olek.frameAtual, 5);
    }
}

TEST_F(DesenhoOlek, RelogioZeradoAvancaLogoNoPrimeiroDesenho) {
    // The motor restarts an animation with its clock at 0: its frame 0 is not shown.
    for (char e : {ESTADO_AGACHADO, ESTADO_PISOMACHADOACAO, ESTADO_CAINDO, ESTADO_TOMBO}) {
        olek.estado = e;
        olek.frameAtual = 0;
        olek.cronometroAnim = 0;
        desenha(100000);
        EXPECT_EQ(olek.frameAtual, 1) << int(e);
    }
}

TEST_F(DesenhoOlek, QuadroForaDaFaixaVoltaParaElaNoPrimeiroDesenho) {
    struct Caso {
        char estado;
        int quadroEntrada;
        int quadro;
        bool fim;
    };
    const Caso casos[] = {
        {ESTADO_PISOMOV, 9, 0, false},          // loops: back to the start
        {ESTADO_AGACHADO, 6, 2, true},          // one-shot: at its end at once
        {ESTADO_AGACHADOLEVANTA, 3, 0, true},
        {ESTADO_CAINDO, 5, 3, false},           // held on the last falling frame
        {ESTADO_PAREDE, 9, 0, false},           // wraps even while he holds still
        {ESTADO_PAREDE, 3, 3, false},           // frame 3 after an axe swing on a wall stays
    };
    for (const Caso& c : casos) {
        olek.estado = c.estado;
        olek.frameAtual = static_cast<char>(c.quadroEntrada);
        olek.cronometroAnim = 100000;  // no advance due
        olek.vely = 0;
        olek.fimDaAnimacao = false;
        desenha(100001);
        EXPECT_EQ(olek.frameAtual, c.quadro) << int(c.estado);
        EXPECT_EQ(olek.fimDaAnimacao, c.fim) << int(c.estado);
    }
}

TEST_F(DesenhoOlek, FimDeAnimacaoFicaNoUltimoQuadroEnquantoOEstadoDura) {
    olek.estado = ESTADO_FIMESCALA;
    olek.frameAtual = 0;
    olek.cronometroAnim = 0;
    unsigned t = 100000;
    while (!olek.fimDaAnimacao && t < 110000) desenha(t += 16);
    ASSERT_TRUE(olek.fimDaAnimacao);
    EXPECT_EQ(olek.frameAtual, 5);
    for (int i = 0; i < 100; ++i) {
        desenha(t += 16);
        EXPECT_TRUE(olek.fimDaAnimacao);
        EXPECT_EQ(olek.frameAtual, 5);
    }
}

TEST_F(DesenhoOlek, DesativadoNaoDesenhaNada) {
    noBloco(BLOCO_I_2);  // the gauge would be drawn for any other state
    olek.estado = ESTADO_DESATIVADO;
    olek.exibirTrocaItem = true;
    olek.mostra_Db = true;
    desenha(100000);
    EXPECT_EQ(caixaDesenhada(tela, FUNDO).w(), 0);
}

TEST_F(DesenhoOlek, OlhandoParaAEsquerdaEspelhadoEmVoltaDosPes) {
    olek.estado = ESTADO_PISO;
    olek.direcao = 1;
    desenha(100000);
    const Caixa direita = caixaDesenhada(tela, FUNDO);
    EXPECT_EQ(cor(FX - 2, FY - 3), A::cor(DADOS_OLEK, OLEK_EM_PE_MAC, 0, false));
    EXPECT_EQ(cor(FX + 2, FY - 3), A::cor(DADOS_OLEK, OLEK_EM_PE_MAC, 0, true));
    EXPECT_EQ(direita.x0, FX - A::HOTX);
    EXPECT_EQ(direita.y1, FY);

    olek.direcao = -1;
    desenha(100000);
    const Caixa esquerda = caixaDesenhada(tela, FUNDO);
    // The halves swap sides about the column of his feet.
    EXPECT_EQ(cor(FX - 2, FY - 3), A::cor(DADOS_OLEK, OLEK_EM_PE_MAC, 0, true));
    EXPECT_EQ(cor(FX + 2, FY - 3), A::cor(DADOS_OLEK, OLEK_EM_PE_MAC, 0, false));
    EXPECT_EQ(esquerda.w(), direita.w());
    EXPECT_EQ(esquerda.h(), direita.h());
    EXPECT_NEAR((esquerda.x0 + esquerda.x1) / 2.0, 2 * FX - (direita.x0 + direita.x1) / 2.0, 1.0);
    EXPECT_NEAR(esquerda.y1, FY, 1);
}

// The pixels of the two drawings, one mirrored about column `eixo`, that do
// not match within one pixel.
int diferencasEspelhadas(BITMAP* a, BITMAP* b, int eixo, int fundo) {
    int diferentes = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            const int c = getpixel(a, x, y);
            if (c == fundo) continue;
            bool achou = false;
            for (int dy = -1; dy <= 1 && !achou; ++dy)
                for (int dx = -1; dx <= 1 && !achou; ++dx) achou = getpixel(b, 2 * eixo - x + dx, y + dy) == c;
            diferentes += !achou;
        }
    return diferentes;
}

TEST_F(DesenhoOlek, NaParedeGiraComElaEEspelhaDoOutroLado) {
    // A right wall leaning 30 degrees back from him, and its mirror image.
    const double a = 30 * M_PI / 180;
    LinhaTeste direita(LC_TIPO_PAREDE_DIR, {{FX + 30 * std::sin(a), FY - 30 * std::cos(a)}, {FX, FY}, {FX - 30 * std::sin(a), FY + 30 * std::cos(a)}});
    LinhaTeste esquerda(LC_TIPO_PAREDE_ESQ, {{FX - 30 * std::sin(a), FY - 30 * std::cos(a)}, {FX, FY}, {FX + 30 * std::sin(a), FY + 30 * std::cos(a)}});
    ASSERT_NEAR(direita->anguloParede(FY - 5), -a, 1e-9);

    for (char e : {ESTADO_PAREDE, ESTADO_PAREDEMOV, ESTADO_PAREDEMACHADO}) {
        SCOPED_TRACE(int(e));
        olek.estado = e;
        olek.frameAtual = 2;
        olek.cronometroAnim = 100000;
        olek.vely = 0;
        olek.stamina = 1;
        olek.direcao = 1;
        olek.linhaGuia = &direita.l;
        desenha(100000);
        BITMAP* paraDireita = create_bitmap(tela->w, tela->h);
        blit(tela, paraDireita, 0, 0, 0, 0, tela->w, tela->h);
        const Caixa c = caixaDesenhada(tela, FUNDO);
        // Turned: wider than the picture, and his head leans with the wall, to the right.
        EXPECT_GT(c.w(), A::LARGURA + 2);
        int xTopo = 0;
        for (int x = c.x0; x <= c.x1; ++x)
            if (cor(x, c.y0) != FUNDO) xTopo = x;
        EXPECT_GT(xTopo, FX);

        olek.direcao = -1;
        olek.linhaGuia = &esquerda.l;
        desenha(100000);
        const Caixa m = caixaDesenhada(tela, FUNDO);
        EXPECT_EQ(m.w(), c.w());
        EXPECT_LE(diferencasEspelhadas(paraDireita, tela, FX, FUNDO), c.w() * c.h() / 10);

        // Without a wall line he is drawn upright.
        olek.linhaGuia = nullptr;
        desenha(100000);
        EXPECT_EQ(caixaDesenhada(tela, FUNDO).w(), A::LARGURA);
        destroy_bitmap(paraDireita);
    }
}

TEST_F(DesenhoOlek, TremeComPoucoOxigenioNaParedeENaBorda) {
    struct Caso {
        char estado;
        double stamina;
        bool treme;
    };
    const Caso casos[] = {
        {ESTADO_PAREDE, 0.19, true},  {ESTADO_PAREDE, 0.2, false},  {ESTADO_PAREDEMOV, 0.05, true},
        {ESTADO_BORDA, 0.05, true},   {ESTADO_BORDA, 0.06, false},  {ESTADO_PISO, 0.0, false},
        {ESTADO_PAREDEMACHADO, 0.0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.estado) + " at " + std::to_string(c.stamina));
        olek.estado = c.estado;
        olek.stamina = c.stamina;
        olek.linhaGuia = nullptr;
        olek.vely = 0;
        olek.frameAtual = 2;
        olek.direcao = 1;
        olek.cronometroTreme = 0;
        int solavancos = 0;
        bool seguidos = false, anterior = false;
        for (unsigned t = 100000; t < 100000 + 600; t += 16) {
            desenha(t);
            const bool s = caixaDesenhada(tela, FUNDO).x0 == FX - A::HOTX - 1;
            seguidos = seguidos || (s && anterior);
            anterior = s;
            solavancos += s;
        }
        if (c.treme) {
            // One pixel, in one drawing out of every 60 ms or more.
            EXPECT_GE(solavancos, 600 / 64 - 1);
            EXPECT_LE(solavancos, 600 / 60 + 1);
            EXPECT_FALSE(seguidos);
        } else {
            EXPECT_EQ(solavancos, 0);
        }
    }
}

TEST_F(DesenhoOlek, QuedaDeixaRastroTranslucidoAcima) {
    for (char d : {1, -1}) {
        SCOPED_TRACE(int(d));
        olek.estado = ESTADO_CAINDO;
        olek.direcao = d;
        olek.itemAtual = 2;
        olek.frameAtual = 3;
        olek.cronometroAnim = 100000;
        olek.posyAnt = olek.posy - 6;  // 6 px per step: the trail lies 12.6 px behind
        desenha(100000);
        const int cheio = A::cor(DADOS_OLEK, OLEK_CAI, 3, d == -1);  // the half left of his feet
        EXPECT_EQ(cor(FX - 2, FY - 1), cheio);
        const int ty = static_cast<int>(std::floor(olek.posy - 12.6));
        const int rastro = cor(FX - 2, ty - 1);
        EXPECT_NE(rastro, FUNDO);
        EXPECT_NE(rastro, cheio);
        // Alpha 150 over the background; mirrored like him when he faces left.
        EXPECT_NEAR(getr(rastro), getr(FUNDO) + (getr(cheio) - getr(FUNDO)) * 150 / 255.0, 3);
        EXPECT_NEAR(getb(rastro), getb(FUNDO) + (getb(cheio) - getb(FUNDO)) * 150 / 255.0, 3);
        EXPECT_NE(cor(FX - 2, ty - A::ALTURA - 1), rastro);  // one copy, no more
    }
}

TEST_F(DesenhoOlek, EquilibrioTroncoPelaInclinacao) {
    struct Caso {
        double posx;
        int torso;
        int desce;  // the torso drawn a pixel lower
    };
    const Caso casos[] = {{0.5, 0, 0}, {0.1091, 0, 0}, {0.109, 1, 0}, {0.0, 1, 0}, {-0.1089, 1, 0}, {-0.109, 2, 1}, {-0.9, 2, 1}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.posx);
        olek.estado = ESTADO_EQUILIBRIO;
        olek.equilibrio_posx = c.posx;
        olek.direcao = 1;
        desenha(100000);
        // The legs frame's hot spot: the composite stands on his feet.
        EXPECT_EQ(cor(FX - 2, FY - 3), A::cor(DADOS_OLEK, OLEK_EQUILIBRIO_TRONCO, c.torso, false));
        EXPECT_EQ(cor(FX - 2, FY - A::ALTURA + 1), c.desce ? A::cor(DADOS_OLEK, OLEK_EQUILIBRIO_PERNAS, 2, false) : A::cor(DADOS_OLEK, OLEK_EQUILIBRIO_TRONCO, c.torso, false));
        EXPECT_EQ(olek.frameAtual, 2);
    }
}

}  // namespace

namespace {

TEST_F(DesenhoOlek, MeioForaDaTelaDesenhaSoAParteDeDentro) {
    // Every state, both facings, turned on a wall, with the effects and the
    // trail, his feet just past the target's top-left corner: the pictures
    // start at negative positions and are clipped.
    LinhaTeste parede(LC_TIPO_PAREDE_DIR, {{-20, -40}, {0, 0}, {-20, 40}});
    for (const CasoTempo& c : casosTempo()) {
        for (char d : {1, -1}) {
            SCOPED_TRACE(std::string(c.nome) + (d == 1 ? " facing right" : " facing left"));
            olek.estado = c.estado;
            olek.direcao = d;
            olek.posx = 1.5, olek.posy = 4.5, olek.posyAnt = -3;
            olek.linhaGuia = &parede.l;
            olek.stamina = 0.01;
            olek.mostra_Db = olek.mostra_Sp = true;
            olek.mostra_Shh = 2;
            olek.pos_Db[0] = olek.pos_Sp[0] = olek.pos_Shh[0] = -2;
            olek.pos_Db[1] = olek.pos_Sp[1] = olek.pos_Shh[1] = 3;
            desenha(100000);
            const Caixa caixa = caixaDesenhada(tela, FUNDO);
            EXPECT_EQ(caixa.x0, 0);
            EXPECT_EQ(caixa.y0, 0);
            EXPECT_LT(caixa.x1, 24);  // the right-hand landing puff reaches furthest
        }
    }
}

}  // namespace

namespace {

// Every frame the drawing can reach is a frame the archive has.
TEST(TabelaAnimacoes, NenhumQuadroAlemDosQueOArquivoTem) {
    // Each state but ESTADO_DESATIVADO has exactly one row.
    int linhas[ESTADO_LEVANTANDO + 1] = {};
    for (const AnimacaoEstado& a : tabelaAnimacoes()) ++linhas[static_cast<int>(a.estado)];
    EXPECT_EQ(linhas[ESTADO_DESATIVADO], 0);
    for (int e = ESTADO_PISO; e <= ESTADO_LEVANTANDO; ++e) EXPECT_EQ(linhas[e], 1) << e;
    for (const AnimacaoEstado& a : tabelaAnimacoes()) {
        SCOPED_TRACE(int(a.estado));
        for (int anim : {int(a.animacao), int(a.animacaoMachado), int(a.animacaoSubindo)}) {
            if (anim < 0) continue;
            EXPECT_LT(a.ultimo, QUADROS_OLEK[anim]) << "animation " << anim;
        }
    }
    EXPECT_EQ(QUADROS_OLEK[OLEK_EQUILIBRIO_TRONCO], 3);  // one torso per lean
}

}  // namespace
