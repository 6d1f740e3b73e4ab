// The catalogue of one block: storing lines and polygons, emptying, and the
// floor, wall, ceiling-obstacle and ice queries.
#include <gtest/gtest.h>

#include <functional>

#include "apoio/comum.h"
#include "apoio/terreno.h"

namespace {

class Catalogos : public testing::Test {
protected:
    void SetUp() override { limpaMensagens(); }

    // Concludes a line and hands it to the catalogue (the slot takes the chain).
    void poe(int tipo, std::initializer_list<std::pair<double, double>> pontos, bool enfeite = false) {
        // Broken ice is never built: it is intact ice that broke.
        const int feito = tipo == LC_TIPO_GELO_OFF ? LC_TIPO_GELO : tipo == LC_TIPO_GELO2_OFF ? LC_TIPO_GELO2 : tipo;
        LinhaCen l = fazLinha(feito, pontos);
        l.tipo = static_cast<char>(tipo);
        l.enfeite = enfeite;
        if (tipo == LC_TIPO_POLIGONO_1 || tipo == LC_TIPO_POLIGONO_2)
            cat.inserePoligono(&l);
        else
            cat.insereLinha(&l);
    }
    int slot(const LinhaCen* l) const { return l ? static_cast<int>(l - cat.linha) : -1; }

    Catalogo cat;
};

// ---------------------------------------------------------------------------
// Walls

struct CasoParede {
    double x, y;
    short direcao;
    double acima, abaixo;
    int slot;  // -1: none
};

TEST_F(Catalogos, ParedeMaisProximaAoLadoDaSonda) {
    poe(LC_TIPO_PAREDE_ESQ, {{50, 0}, {50, 300}});
    poe(LC_TIPO_PAREDE_ESQ, {{80, 100}, {80, 200}});
    poe(LC_TIPO_PAREDE_DIR, {{300, 0}, {300, 300}});
    poe(LC_TIPO_PAREDE_DIR, {{250, 100}, {250, 200}});
    const CasoParede casos[] = {
        {100, 250, -1, 0, 0, 0},     // the second wall does not reach y 250
        {100, 250, -1, 100, 0, 1},   // its sample at y 150 gives 80, nearer than 50
        {100, 50, -1, 0, 100, 1},    // the sample below, at y 150
        {80, 150, -1, 0, 0, 0},      // 80 is not strictly left of 80
        {50, 150, -1, 0, 0, -1},     // a wall exactly at the probe is no answer
        {100, 300, -1, 0, 0, -1},    // the last height of a wall is outside it
        {10, 150, -1, 0, 0, -1},     // nothing to the left
        {100, 150, 1, 0, 0, 3},
        {100, 250, 1, 0, 0, 2},
        {100, 250, 1, 100, 0, 3},
        {250, 150, 1, 0, 0, 2},      // 250 is not strictly right of 250
        {350, 150, 1, 0, 0, -1},
        {100, 150, 1, 0.0, 500, 3},  // a sample outside every wall changes nothing
    };
    for (const auto& c : casos) {
        EXPECT_EQ(slot(cat.detectaParede(c.x, c.y, c.direcao, c.acima, c.abaixo)), c.slot)
            << c.x << "," << c.y << " dir " << c.direcao << " margins " << c.acima << "/" << c.abaixo;
    }
    EXPECT_TRUE(mensagens().empty());
}

TEST_F(Catalogos, ParedesSoRespondemASuaDirecao) {
    poe(LC_TIPO_PAREDE_DIR, {{50, 0}, {50, 300}});  // left of the probe, but met looking right
    poe(LC_TIPO_PISO, {{0, 160}, {400, 160}});
    EXPECT_EQ(cat.detectaParede(100, 150, -1, 0, 0), nullptr);
    EXPECT_EQ(slot(cat.detectaParede(10, 150, 1, 0, 0)), 0);
}

TEST_F(Catalogos, EmpateDeParedesFicaComOMenorIndice) {
    poe(LC_TIPO_PAREDE_ESQ, {{60, 0}, {60, 100}});
    poe(LC_TIPO_PAREDE_ESQ, {{60, 50}, {60, 300}});
    EXPECT_EQ(slot(cat.detectaParede(100, 75, -1, 0, 0)), 0);
    EXPECT_EQ(slot(cat.detectaParede(100, 150, -1, 100, 0)), 0);  // slot 0 only through its margin sample
}

// ---------------------------------------------------------------------------
// Floors

struct CasoPiso {
    double x, y;
    bool abaixo;
    double dir, esq;
    int slot;
};

TEST_F(Catalogos, PisoMaisProximoAbaixoOuAcima) {
    poe(LC_TIPO_PISO, {{0, 200}, {100, 200}});           // 0: ends at x 100
    poe(LC_TIPO_EQUILIBRIO, {{100, 150}, {200, 150}});   // 1
    poe(LC_TIPO_PISO, {{0, 250}, {400, 250}});           // 2: under everything
    poe(LC_TIPO_TETO, {{0, 120}, {400, 120}});           // 3: drawn ceiling, no floor
    poe(LC_TIPO_OBSTETO, {{0, 110}, {400, 110}});        // 4: obstacle, no floor
    poe(LC_TIPO_GELO_OFF, {{0, 180}, {400, 180}});       // 5: broken ice, no floor
    poe(LC_TIPO_MORTE, {{300, 220}, {400, 220}});        // 6: invisible floor
    const CasoPiso casos[] = {
        {50, 100, true, 0, 0, 0},
        {50, 200, true, 0, 0, 0},       // exactly at the probe height: found looking down
        {50, 200, false, 0, 0, 0},      // and looking up
        {50, 201, true, 0, 0, 2},
        {50, 240, false, 0, 0, 0},
        {100, 100, true, 0, 0, 1},      // floor 0 ends at x 100: its last x is outside it
        {100, 160, true, 0, 0, 2},
        {100, 160, true, 0, 5, 0},      // the sample at x - 5 falls inside floor 0
        {95, 160, true, 10, 0, 0},      // x + 10 lands on beam 1, above the probe: not taken
        {95, 100, true, 10, 0, 1},      // here it is nearer than floor 0
        {350, 100, true, 0, 0, 6},
        {350, 300, false, 0, 0, 2},
        {50, 255, false, 0, 0, 2},
        {50, 260, true, 0, 0, -1},
        {-10, 100, true, 0, 0, -1},     // outside every line
        {-10, 100, true, 0, 20, -1},
        {-10, 100, true, 20, 0, 0},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(slot(cat.detectaPiso(c.x, c.y, c.abaixo, c.dir, c.esq)), c.slot)
            << c.x << "," << c.y << (c.abaixo ? " down" : " up") << " margins " << c.dir << "/" << c.esq;
    }
    EXPECT_TRUE(mensagens().empty());
}

TEST_F(Catalogos, AmostrasDoPisoGuardamOMelhorDeTodasAsLinhas) {
    poe(LC_TIPO_PISO, {{0, 100}, {100, 200}});  // slope 1: higher to the left
    poe(LC_TIPO_PISO, {{0, 200}, {100, 100}});  // slope -1: higher to the right
    // At x 50 both are at 150; the lower slot wins the tie.
    EXPECT_EQ(slot(cat.detectaPiso(50, 0, true, 0, 0)), 0);
    // x - 10 gives 140 on slot 0, x + 10 gives 140 on slot 1: the tie keeps slot 0.
    EXPECT_EQ(slot(cat.detectaPiso(50, 0, true, 10, 10)), 0);
    EXPECT_EQ(slot(cat.detectaPiso(50, 0, true, 10, 0)), 1);
    EXPECT_EQ(slot(cat.detectaPiso(50, 0, true, 0, 10)), 0);
    // Looking up, the lowest floor above is the nearest.
    EXPECT_EQ(slot(cat.detectaPiso(50, 299, false, 10, 0)), 0);  // 160 at x + 10 on slot 0
    EXPECT_EQ(slot(cat.detectaPiso(50, 299, false, 0, 10)), 1);  // 160 at x - 10 on slot 1
}

TEST_F(Catalogos, EnfeitesSaoIgnorados) {
    poe(LC_TIPO_PISO, {{0, 100}, {400, 100}}, true);
    poe(LC_TIPO_PISO, {{0, 200}, {400, 200}});
    poe(LC_TIPO_PAREDE_ESQ, {{90, 0}, {90, 300}}, true);
    poe(LC_TIPO_PAREDE_ESQ, {{20, 0}, {20, 300}});
    poe(LC_TIPO_OBSTETO, {{0, 60}, {400, 60}}, true);
    poe(LC_TIPO_GELO, {{0, 50}, {40, 50}}, true);
    EXPECT_EQ(slot(cat.detectaPiso(50, 50, true, 0, 0)), 1);
    EXPECT_EQ(slot(cat.detectaParede(100, 50, -1, 0, 0)), 3);
    EXPECT_EQ(cat.detectaObsTeto(50, 100, 0, 0), nullptr);
    EXPECT_EQ(cat.detectaGelo(), nullptr);
}

TEST_F(Catalogos, SoObstaculosDeTetoRespondemAoTeto) {
    poe(LC_TIPO_TETO, {{0, 90}, {400, 90}});
    poe(LC_TIPO_PISO, {{0, 80}, {400, 80}});
    poe(LC_TIPO_OBSTETO, {{0, 40}, {200, 40}});
    poe(LC_TIPO_OBSTETO, {{100, 60}, {200, 60}});
    EXPECT_EQ(slot(cat.detectaObsTeto(50, 100, 0, 0)), 2);
    EXPECT_EQ(slot(cat.detectaObsTeto(50, 100, 50, 0)), 3);  // x + 50 under the lower obstacle
    EXPECT_EQ(slot(cat.detectaObsTeto(150, 60, 0, 0)), 3);   // exactly at the probe height
    EXPECT_EQ(slot(cat.detectaObsTeto(150, 59, 0, 0)), 2);
    EXPECT_EQ(cat.detectaObsTeto(150, 39, 0, 0), nullptr);  // both below the probe
    EXPECT_EQ(cat.detectaObsTeto(250, 100, 0, 0), nullptr);
}

TEST_F(Catalogos, GeloEAPrimeiraLinhaDeGeloIntacta) {
    poe(LC_TIPO_PISO, {{0, 100}, {400, 100}});
    EXPECT_EQ(cat.detectaGelo(), nullptr);
    poe(LC_TIPO_GELO_OFF, {{0, 50}, {40, 50}});
    poe(LC_TIPO_GELO2, {{0, 70}, {40, 70}});
    poe(LC_TIPO_GELO, {{0, 60}, {40, 60}});
    EXPECT_EQ(slot(cat.detectaGelo()), 2);
    cat.linha[2].tipo = LC_TIPO_GELO2_OFF;  // the climber breaks it
    EXPECT_EQ(slot(cat.detectaGelo()), 3);
    cat.linha[3].tipo = LC_TIPO_GELO_OFF;
    EXPECT_EQ(cat.detectaGelo(), nullptr);
    EXPECT_TRUE(mensagens().empty());
}

// ---------------------------------------------------------------------------
// Bad arguments

struct CasoArgumento {
    const char* nome;
    std::function<LinhaCen*(Catalogo&)> consulta;
    const char* caixa;
    const char* codigoVazio;  // on an empty catalogue
    const char* codigoCheio;  // with lines stored; null: the query answers
};

TEST_F(Catalogos, CatalogoVazioEArgumentosRuinsRelatamERespondemNulo) {
    const CasoArgumento casos[] = {
        {"wall", [](Catalogo& c) { return c.detectaParede(100, 150, -1, 0, 0); }, "Catalogo::detectaParede() Erro ", "14", nullptr},
        {"wall dir 0", [](Catalogo& c) { return c.detectaParede(100, 150, 0, -1, -1); }, "Catalogo::detectaParede() Erro ", "14", "15"},
        {"wall dir 2", [](Catalogo& c) { return c.detectaParede(100, 150, 2, 0, 0); }, "Catalogo::detectaParede() Erro ", "14", "15"},
        {"wall above -0.5", [](Catalogo& c) { return c.detectaParede(100, 150, -1, -0.5, 0); }, "Catalogo::detectaParede() Erro ", "14", "16"},
        {"wall below -0.5", [](Catalogo& c) { return c.detectaParede(100, 150, 1, 0, -0.5); }, "Catalogo::detectaParede() Erro ", "14", "16"},
        {"floor", [](Catalogo& c) { return c.detectaPiso(50, 50, true, 0, 0); }, "Catalogo::detectaPiso() Erro ", "14", nullptr},
        {"floor right -0.5", [](Catalogo& c) { return c.detectaPiso(50, 50, true, -0.5, 0); }, "Catalogo::detectaPiso() Erro ", "14", "16"},
        {"floor left -0.5", [](Catalogo& c) { return c.detectaPiso(50, 50, false, 0, -0.5); }, "Catalogo::detectaPiso() Erro ", "14", "16"},
        {"obstacle", [](Catalogo& c) { return c.detectaObsTeto(50, 250, 0, 0); }, "Catalogo::detectaObsTeto() Erro ", "14", nullptr},
        {"obstacle -1", [](Catalogo& c) { return c.detectaObsTeto(50, 250, 0, -1); }, "Catalogo::detectaObsTeto() Erro ", "14", "16"},
        {"ice", [](Catalogo& c) { return c.detectaGelo(); }, "Catalogo::detectaGelo() Erro ", "14", nullptr},
    };
    for (const auto& c : casos) {
        limpaMensagens();
        EXPECT_EQ(c.consulta(cat), nullptr) << c.nome;
        ASSERT_EQ(mensagens().size(), 1u) << c.nome;
        EXPECT_EQ(mensagens()[0], (Mensagem{c.caixa, c.codigoVazio, ""})) << c.nome;
    }

    poe(LC_TIPO_PAREDE_ESQ, {{50, 0}, {50, 300}});
    poe(LC_TIPO_PAREDE_DIR, {{250, 0}, {250, 300}});
    poe(LC_TIPO_PISO, {{0, 100}, {400, 100}});
    poe(LC_TIPO_OBSTETO, {{0, 200}, {400, 200}});
    poe(LC_TIPO_GELO, {{0, 20}, {40, 20}});
    for (const auto& c : casos) {
        limpaMensagens();
        LinhaCen* r = c.consulta(cat);
        if (c.codigoCheio) {
            EXPECT_EQ(r, nullptr) << c.nome;
            ASSERT_EQ(mensagens().size(), 1u) << c.nome;
            EXPECT_EQ(mensagens()[0], (Mensagem{c.caixa, c.codigoCheio, ""})) << c.nome;
        } else {
            EXPECT_NE(r, nullptr) << c.nome;
            EXPECT_TRUE(mensagens().empty()) << c.nome;
        }
    }
}

// ---------------------------------------------------------------------------
// Storage

TEST_F(Catalogos, VigesimaSextaLinhaRecusadaESuaCorrenteLiberada) {
    for (int i = 0; i < 25; ++i) poe(LC_TIPO_PISO, {{0, 10.0 + i}, {400, 10.0 + i}});
    ASSERT_EQ(cat.depoisUltima, 25);
    EXPECT_TRUE(mensagens().empty());

    LinhaCen extra = fazLinha(LC_TIPO_PISO, {{0, 5}, {400, 5}});
    cat.insereLinha(&extra);
    ASSERT_EQ(mensagens().size(), 1u);
    EXPECT_EQ(mensagens()[0], (Mensagem{"Catalogo::insereLinha() Erro ", "21", ""}));
    EXPECT_EQ(cat.depoisUltima, 25);
    EXPECT_EQ(slot(cat.detectaPiso(50, 0, true, 0, 0)), 0);  // the refused line is not there
    EXPECT_DOUBLE_EQ(cat.linha[24].interpolaPiso(50, true), 34.0);
    // The caller's record is left empty; it can be started again (the leak
    // checker sees the refused chain freed).
    extra.inicia(LC_TIPO_PISO);
    extra.esvazia();

    cat.esvazia();
    EXPECT_EQ(cat.depoisUltima, 0);
    poe(LC_TIPO_PISO, {{0, 90}, {400, 90}});
    EXPECT_EQ(slot(cat.detectaPiso(50, 0, true, 0, 0)), 0);
}

TEST_F(Catalogos, DecimoPrimeiroPoligonoRecusado) {
    for (int i = 0; i < 10; ++i) poe(i % 2 ? LC_TIPO_POLIGONO_1 : LC_TIPO_POLIGONO_2, {{0, 0}, {10, 0}, {5, 5}});
    EXPECT_EQ(cat.depoisUltimoPoligono, 10);
    EXPECT_EQ(cat.depoisUltima, 0);
    poe(LC_TIPO_POLIGONO_1, {{0, 0}, {10, 0}, {5, 5}});
    ASSERT_EQ(mensagens().size(), 1u);
    EXPECT_EQ(mensagens()[0], (Mensagem{"Catalogo::inserePoligono() Erro ", "22", ""}));
    EXPECT_EQ(cat.depoisUltimoPoligono, 10);
    // Polygons are never answered by a query.
    limpaMensagens();
    EXPECT_EQ(cat.detectaPiso(5, 0, true, 0, 0), nullptr);
    EXPECT_EQ(mensagens()[0][1], "14");
}

TEST_F(Catalogos, InicioEEsvaziarMantemORelogioDosDetritos) {
    EXPECT_EQ(cat.depoisUltima, 0);
    EXPECT_EQ(cat.depoisUltimoPoligono, 0);
    EXPECT_EQ(cat.mancha.posx, 440);
    EXPECT_EQ(cat.mancha.posy, 340);
    EXPECT_EQ(cat.mancha.tipo, 1);
    EXPECT_DOUBLE_EQ(cat.posyDetritos, 340.0);
    EXPECT_EQ(cat.cronoDetritos, 0u);

    poe(LC_TIPO_PISO, {{0, 100}, {400, 100}});
    poe(LC_TIPO_POLIGONO_1, {{0, 0}, {10, 0}, {5, 5}});
    cat.mancha = {137, 202, 2};
    cat.posyDetritos = 150.0;
    cat.velyDetritos = 80.0;
    cat.cronoDetritos = 4321;
    cat.esvazia();
    EXPECT_EQ(cat.depoisUltima, 0);
    EXPECT_EQ(cat.depoisUltimoPoligono, 0);
    EXPECT_EQ(cat.mancha.posx, 440);
    EXPECT_EQ(cat.mancha.posy, 340);
    EXPECT_EQ(cat.mancha.tipo, 1);
    EXPECT_DOUBLE_EQ(cat.posyDetritos, 340.0);
    EXPECT_DOUBLE_EQ(cat.velyDetritos, 0.0);
    EXPECT_EQ(cat.cronoDetritos, 4321u);
}

TEST_F(Catalogos, PosicaoRespondidaSegueSendoAMesmaLinha) {
    poe(LC_TIPO_PISO, {{0, 100}, {400, 100}});
    LinhaCen* guia = cat.detectaPiso(50, 0, true, 0, 0);
    ASSERT_EQ(guia, &cat.linha[0]);
    poe(LC_TIPO_PISO, {{0, 50}, {400, 50}});  // a laid ladder added at run time
    EXPECT_EQ(cat.detectaPiso(50, 60, true, 0, 0), guia);
    EXPECT_DOUBLE_EQ(guia->interpolaPiso(50, true), 100.0);
}

TEST(CatalogoVida, DestruirCatalogoCheioLiberaAsCorrentes) {
    // Leaves the chains to the destructor; the leak checker would see them.
    auto* c = new Catalogo;
    for (int i = 0; i < 25; ++i) {
        LinhaCen l = fazLinha(LC_TIPO_PISO, {{0, 1.0 * i}, {100, 1.0 * i}, {200, 1.0 * i}});
        c->insereLinha(&l);
    }
    for (int i = 0; i < 10; ++i) {
        LinhaCen l = fazLinha(LC_TIPO_POLIGONO_1, {{0, 0}, {10, 0}, {5, 5}});
        c->inserePoligono(&l);
    }
    EXPECT_EQ(c->depoisUltima, 25);
    delete c;
}

}  // namespace
