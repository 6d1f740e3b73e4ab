// Terrain points and lines: building, ends, the geometric queries and the
// numbered error boxes.
#include <gtest/gtest.h>

#include <cmath>

#include "apoio/comum.h"
#include "apoio/terreno.h"

namespace {

// Used for the expected angles.
const double PI = 3.14159265358979323846;

// Clears the message log so each test sees only its own messages.
class Linhas : public testing::Test {
protected:
    void SetUp() override { limpaMensagens(); }
};

using LinhasMorte = Linhas;

// ---------------------------------------------------------------------------
// Geometric queries

struct CasoPiso {
    // The x to query, the abaixo flag, and the expected height.
    double x;
    bool abaixo;
    double y;
};

// On the floor from (0,100) to (100,200), height inside is linear, so x 50 gives 150. At the last
// point x 100 and outside the span, the answer is 340 when abaixo is true and -40 when it is
// false. The segment therefore covers 0 up to, but not including, 100.
TEST_F(Linhas, AlturaDoPisoNosExtremosEAlem) {
    LinhaTeste piso(LC_TIPO_PISO, {{0, 100}, {100, 200}});
    const CasoPiso casos[] = {
        {0, true, 100.0},    {50, true, 150.0},   {99.5, false, 199.5}, {100, true, 340.0},
        {100, false, -40.0}, {-1, false, -40.0},  {-1, true, 340.0},    {250, true, 340.0},
    };
    for (const auto& c : casos) EXPECT_DOUBLE_EQ(piso->interpolaPiso(c.x, c.abaixo), c.y) << "x " << c.x;
    // Outside answers are ordinary results and log nothing.
    EXPECT_TRUE(mensagens().empty());
}

TEST_F(Linhas, PisoDeVariosSegmentosUsaOSegmentoQueTemX) {
    LinhaTeste piso(LC_TIPO_GELO, {{0, 100}, {100, 200}, {200, 200}, {300, 100}});
    // On a many-segment line, x 100 begins the second segment, so it gets height 200 instead of
    // the outside answer.
    EXPECT_DOUBLE_EQ(piso->interpolaPiso(100, true), 200.0);  // start of the second segment
    // The third segment falls from 200 at x 200 to 100 at x 300, so x 250 gives 150.
    EXPECT_DOUBLE_EQ(piso->interpolaPiso(250, true), 150.0);
    // The angle is positive for a floor falling to the right: a 45-degree drop gives PI/4.
    EXPECT_DOUBLE_EQ(piso->anguloPiso(50), PI / 4);
    EXPECT_DOUBLE_EQ(piso->anguloPiso(150), 0.0);
    EXPECT_DOUBLE_EQ(piso->anguloPiso(250), -PI / 4);  // rising to the right
    EXPECT_DOUBLE_EQ(piso->anguloPiso(300), 0.0);      // past the last point
}

TEST_F(Linhas, AnguloDoPisoERespostasDeFora) {
    LinhaTeste piso(LC_TIPO_PISO, {{0, 100}, {100, 200}});
    EXPECT_DOUBLE_EQ(piso->anguloPiso(50), PI / 4);
    EXPECT_DOUBLE_EQ(piso->anguloPiso(100), 0.0);
    // Before the first point the angle is 0.
    EXPECT_DOUBLE_EQ(piso->anguloPiso(-5), 0.0);
}

TEST_F(Linhas, PosicaoEAnguloDaParedePorTipo) {
    LinhaTeste esq(LC_TIPO_PAREDE_ESQ, {{50, 0}, {50, 300}});
    LinhaTeste dir(LC_TIPO_PAREDE_DIR, {{50, 0}, {50, 300}});
    LinhaTeste inclinada(LC_TIPO_PAREDE_DIR, {{0, 0}, {100, 100}});
    // A wall answers x for a given y. The last point's y 300 and anything before y 0 are outside:
    // a left wall then gives -40 and a right wall 440.
    EXPECT_DOUBLE_EQ(esq->interpolaParede(0), 50.0);
    EXPECT_DOUBLE_EQ(esq->interpolaParede(299.9), 50.0);
    EXPECT_DOUBLE_EQ(esq->interpolaParede(300), -40.0);
    EXPECT_DOUBLE_EQ(esq->interpolaParede(-0.1), -40.0);
    EXPECT_DOUBLE_EQ(dir->interpolaParede(300), 440.0);
    EXPECT_DOUBLE_EQ(dir->interpolaParede(10), 50.0);
    EXPECT_DOUBLE_EQ(esq->anguloParede(150), 0.0);
    // On the diagonal wall, y 25 gives x 25.
    EXPECT_DOUBLE_EQ(inclinada->interpolaParede(25), 25.0);
    EXPECT_DOUBLE_EQ(inclinada->anguloParede(25), PI / 4);  // leans right going down
    EXPECT_TRUE(mensagens().empty());
}

// A single point has no segment, so each query gets the outside answer.
TEST_F(Linhas, LinhasSemSegmentoDaoARespostaDeFora) {
    LinhaTeste um(LC_TIPO_PISO, {{10, 10}});
    EXPECT_DOUBLE_EQ(um->interpolaPiso(10, true), 340.0);
    EXPECT_DOUBLE_EQ(um->interpolaPiso(10, false), -40.0);
    EXPECT_DOUBLE_EQ(um->anguloPiso(10), 0.0);
    LinhaTeste parede(LC_TIPO_PAREDE_ESQ, {{10, 10}});
    EXPECT_DOUBLE_EQ(parede->interpolaParede(10), -40.0);
}

struct CasoTipoErrado {
    // Line type, the query to run (see consulta), the neutral answer expected, and the message box
    // and code it must log.
    int tipoLinha;
    int consulta;  // 0 interpolaPiso(false), 1 anguloPiso, 2 interpolaParede, 3 anguloParede
    double resposta;
    const char* caixa;
    const char* codigo;
};

// Floor queries on non-floor types log code 9, and wall queries on non-wall types log code 10.
// Each logs once and returns a neutral value rather than ending the process. interpolaPiso answers
// 340 here even with abaixo false.
TEST_F(Linhas, ConsultasNoTipoErradoRelatamERespondemNeutro) {
    const CasoTipoErrado casos[] = {
        {LC_TIPO_PAREDE_ESQ, 0, 340.0, "LinhaCen::interpolaPiso() Erro ", "9"},
        {LC_TIPO_POLIGONO_1, 0, 340.0, "LinhaCen::interpolaPiso() Erro ", "9"},
        {LC_TIPO_PAREDE_DIR, 1, 0.0, "LinhaCen::anguloPiso() Erro ", "9"},
        {LC_TIPO_PISO, 2, 0.0, "LinhaCen::interpolaParede() Erro ", "10"},
        {LC_TIPO_ENFEITE, 3, 0.0, "LinhaCen::anguloParede() Erro ", "10"},
    };
    for (const auto& c : casos) {
        // Cleared for each case so exactly one message is counted.
        limpaMensagens();
        LinhaTeste l(c.tipoLinha, {{0, 0}, {100, 100}});
        double r = -1;
        switch (c.consulta) {
            case 0: r = l->interpolaPiso(50, false); break;
            case 1: r = l->anguloPiso(50); break;
            case 2: r = l->interpolaParede(50); break;
            default: r = l->anguloParede(50); break;
        }
        EXPECT_DOUBLE_EQ(r, c.resposta) << c.caixa;
        ASSERT_EQ(mensagens().size(), 1u) << c.caixa;
        EXPECT_EQ(mensagens()[0], (Mensagem{c.caixa, c.codigo, ""}));
    }
}

// ---------------------------------------------------------------------------
// Building

TEST_F(Linhas, PontosAntesEDepoisMantemUmaOrdemNosSeisElos) {
    LinhaTeste l;
    l->inicia(LC_TIPO_PISO);
    // Appending 50, prepending 20, appending 80 and prepending 10 leaves x in the order 10, 20,
    // 50, 80.
    l->inserePonto(50, 5, PC_TIPO_SUPERFICIE, false);
    l->inserePonto(20, 2, PC_TIPO_SUPERFICIE, true);   // first on a one-point line
    l->inserePonto(80, 8, PC_TIPO_SUPERFICIE, false);
    l->inserePonto(10, 1, PC_TIPO_SUPERFICIE, true);
    l->conclui();

    // After conclui the first and last real points are PC_TIPO_EXTREMO and the inner ones stay
    // surface points. A DESLIGADO sentinel sits before the first and after the last.
    ApontadorPontoCen p = l->obtemExtremo(true);
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->anterior, nullptr);
    EXPECT_EQ(p->anterior->tipo, PC_TIPO_DESLIGADO);
    EXPECT_EQ(p->anterior->anterior, nullptr);
    const double esperados[] = {10, 20, 50, 80};
    const char tipos[] = {PC_TIPO_EXTREMO, PC_TIPO_SUPERFICIE, PC_TIPO_SUPERFICIE, PC_TIPO_EXTREMO};
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(p, nullptr);
        EXPECT_DOUBLE_EQ(p->posx, esperados[i]);
        EXPECT_EQ(p->tipo, tipos[i]);
        // The six links come in equal groups: anterior, esquerda and acima; posterior, direita and
        // abaixo. Each next point links back.
        EXPECT_EQ(p->anterior, p->esquerda);
        EXPECT_EQ(p->anterior, p->acima);
        EXPECT_EQ(p->posterior, p->direita);
        EXPECT_EQ(p->posterior, p->abaixo);
        EXPECT_EQ(p->posterior->anterior, p);
        p = p->posterior;
    }
    EXPECT_EQ(p->tipo, PC_TIPO_DESLIGADO);  // the end sentinel
    EXPECT_EQ(p->posterior, nullptr);
    EXPECT_EQ(l->obtemExtremo(false)->posx, 80.0);
}

struct CasoOrdem {
    // Label, line type, how the second point is inserted, its coordinates, and whether it is
    // accepted.
    const char* nome;
    int tipo;
    bool antes;       // how the second point comes in
    double x2, y2;    // after a first point at (50, 50)
    bool aceito;
};

// Floor-like types need strictly rising x and walls strictly rising y, so an equal coordinate is
// refused. Ornaments and polygons accept any order.
const CasoOrdem casosOrdem[] = {
    {"floor appended right", LC_TIPO_PISO, false, 51, 0, true},
    {"floor appended same x", LC_TIPO_PISO, false, 50, 90, false},
    {"floor appended left", LC_TIPO_PISO, false, 49, 50, false},
    {"floor prepended left", LC_TIPO_PISO, true, 49, 50, true},
    {"floor prepended same x", LC_TIPO_PISO, true, 50, 0, false},
    {"ceiling appended left", LC_TIPO_TETO, false, 10, 50, false},
    {"obstacle prepended right", LC_TIPO_OBSTETO, true, 60, 50, false},
    {"spikes appended right", LC_TIPO_ESPINHOS, false, 60, 50, true},
    {"ice appended same x", LC_TIPO_GELO, false, 50, 60, false},
    {"second ice appended same x", LC_TIPO_GELO2, false, 50, 60, false},
    {"death line prepended same x", LC_TIPO_MORTE, true, 50, 10, false},
    {"beam appended left", LC_TIPO_EQUILIBRIO, false, 40, 50, false},
    {"left wall appended below", LC_TIPO_PAREDE_ESQ, false, 0, 51, true},
    {"left wall appended same y", LC_TIPO_PAREDE_ESQ, false, 90, 50, false},
    {"right wall prepended above", LC_TIPO_PAREDE_DIR, true, 90, 49, true},
    {"right wall prepended below", LC_TIPO_PAREDE_DIR, true, 50, 51, false},
    {"ornament any order", LC_TIPO_ENFEITE, false, 50, 50, true},
    {"polygon 1 any order", LC_TIPO_POLIGONO_1, true, 0, 90, true},
    {"polygon 2 any order", LC_TIPO_POLIGONO_2, false, 0, 0, true},
};

// Accepted cases conclude with two different ends. Refused cases end the process with code 8.
TEST_F(LinhasMorte, RegraDeOrdemPorTipoComCodigoFatal8) {
    for (const auto& c : casosOrdem) {
        auto insere = [&c](LinhaCen& l) {
            l.inicia(c.tipo);
            l.inserePonto(50, 50, PC_TIPO_SUPERFICIE, false);
            l.inserePonto(c.x2, c.y2, PC_TIPO_SUPERFICIE, c.antes);
        };
        if (c.aceito) {
            LinhaTeste l;
            insere(l.l);
            l->conclui();
            EXPECT_NE(l->obtemExtremo(true), l->obtemExtremo(false)) << c.nome;
        } else {
            EXPECT_EXIT(
                {
                    gravadorMensagem = gravaNoErro;
                    LinhaCen l;
                    insere(l);
                },
                testing::ExitedWithCode(1), "\\[LinhaCen::inserePonto\\(\\) Erro \\|8\\|\\]")
                << c.nome;
        }
    }
}

// A line's first point has no neighbour to compare with, so it is accepted whatever its x and
// side.
TEST_F(Linhas, PrimeiroPontoDeLinhaVaziaNuncaTemOrdemTestada) {
    for (bool antes : {true, false}) {
        LinhaTeste l;
        l->inicia(LC_TIPO_PISO);
        l->inserePonto(-1000, 5, PC_TIPO_SUPERFICIE, antes);
        l->conclui();
        EXPECT_DOUBLE_EQ(l->obtemExtremo(true)->posx, -1000.0);
    }
}

struct CasoTipoRecusado {
    int tipo;
    const char* caixa;
};

// Types 0, 9, 13, 16 and -3 are refused with code 1, and the box leads with the type. Types 1 to
// 15, except 9 and 13, are accepted.
TEST_F(LinhasMorte, IniciaRecusaTiposForaDoSeuConjunto) {
    const CasoTipoRecusado casos[] = {
        {0, "\\[0\\|: LinhaCen::inicia\\(\\) Erro \\|1\\]"},
        {9, "\\[9\\|: LinhaCen::inicia\\(\\) Erro \\|1\\]"},
        {13, "\\[13\\|: LinhaCen::inicia\\(\\) Erro \\|1\\]"},
        {16, "\\[16\\|: LinhaCen::inicia\\(\\) Erro \\|1\\]"},
        {-3, "\\[-3\\|: LinhaCen::inicia\\(\\) Erro \\|1\\]"},
    };
    for (const auto& c : casos) {
        EXPECT_EXIT(
            {
                gravadorMensagem = gravaNoErro;
                LinhaCen l;
                l.inicia(c.tipo);
            },
            testing::ExitedWithCode(1), c.caixa)
            << c.tipo;
    }
    // Every accepted type starts a line.
    for (int t : {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 14, 15}) {
        LinhaTeste l;
        l->inicia(t);
        EXPECT_EQ(l->tipo, t);
    }
}

TEST_F(LinhasMorte, InserirTipoErradoOuEmLinhaConcluidaEncerraOProcesso) {
    // A point cannot come in already marked as an end, since conclui marks the ends; this ends
    // with code 2.
    EXPECT_EXIT(
        {
            gravadorMensagem = gravaNoErro;
            LinhaCen l;
            l.inicia(LC_TIPO_PISO);
            l.inserePonto(1, 1, PC_TIPO_EXTREMO, false);
        },
        testing::ExitedWithCode(1), "\\[2\\| : LinhaCen::inserePonto\\(\\) Erro \\|2\\]");
    // fazLinha concludes by default, so inserting afterwards ends with code 3.
    EXPECT_EXIT(
        {
            gravadorMensagem = gravaNoErro;
            LinhaCen l = fazLinha(LC_TIPO_PISO, {{0, 0}});
            l.inserePonto(10, 1, PC_TIPO_SUPERFICIE, false);
        },
        testing::ExitedWithCode(1), "\\[LinhaCen::inserePonto\\(\\) Erro \\|3\\|\\]");
    // A line never started has no sentinels.
    EXPECT_EXIT(
        {
            gravadorMensagem = gravaNoErro;
            LinhaCen l;
            l.inserePonto(10, 1, PC_TIPO_SUPERFICIE, false);
        },
        testing::ExitedWithCode(1), "\\[LinhaCen::inserePonto\\(\\) Erro \\|4\\|\\]");
    // conclui on a line never started also ends with code 4.
    EXPECT_EXIT(
        {
            gravadorMensagem = gravaNoErro;
            LinhaCen l;
            l.conclui();
        },
        testing::ExitedWithCode(1), "\\[LinhaCen::conclui\\(\\) Erro \\|4\\|\\]");
}

// ---------------------------------------------------------------------------
// Ends

TEST_F(Linhas, ConcluirMarcaOsExtremosDeUmENenhumPonto) {
    // With one point, both ends are that same point.
    LinhaTeste um(LC_TIPO_PISO, {{7, 8}});
    ApontadorPontoCen a = um->obtemExtremo(true);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, um->obtemExtremo(false));
    EXPECT_EQ(a->tipo, PC_TIPO_EXTREMO);
    EXPECT_DOUBLE_EQ(a->posx, 7.0);
    EXPECT_TRUE(mensagens().empty());

    // An empty line has no end. It returns nullptr and logs code 13 without ending the process.
    LinhaTeste vazia(LC_TIPO_PISO, {});
    for (bool lado : {true, false}) {
        limpaMensagens();
        EXPECT_EQ(vazia->obtemExtremo(lado), nullptr);
        ASSERT_EQ(mensagens().size(), 1u);
        EXPECT_EQ(mensagens()[0], (Mensagem{"LinhaCen::obtemExtremo() Erro ", "13", ""}));
    }
}

// Once enfeite is set, end lookups return nullptr and log code 11.
TEST_F(Linhas, EnfeiteNaoTemExtremoMesmoConcluido) {
    LinhaTeste l(LC_TIPO_PISO, {{0, 0}, {10, 0}});
    l->ativaEnfeite();
    EXPECT_TRUE(l->enfeite);
    EXPECT_EQ(l->obtemExtremo(true), nullptr);
    ASSERT_EQ(mensagens().size(), 1u);
    EXPECT_EQ(mensagens()[0], (Mensagem{"LinhaCen::obtemExtremo() Erro ", "11", ""}));
}

// A third argument of false leaves the line unconcluded, and asking for its end is fatal with code
// 12.
TEST_F(LinhasMorte, ExtremoDeLinhaNaoConcluidaEncerraOProcesso) {
    EXPECT_EXIT(
        {
            gravadorMensagem = gravaNoErro;
            LinhaCen l = fazLinha(LC_TIPO_PISO, {{0, 0}, {10, 0}}, false);
            l.obtemExtremo(true);
        },
        testing::ExitedWithCode(1), "\\[LinhaCen::obtemExtremo\\(\\) Erro \\|12\\|\\]");
}

struct CasoCaco {
    // Line type, ledge side, and the posyGeloCaco expected after conclui.
    int tipo;
    short dirGelo;
    double altura;
};

TEST_F(Linhas, AlturaDosCacosVemDoExtremoQueOLadoDoGeloIndica) {
    // Side 1 takes the first end's y 71 and side -1 the last end's y 80, while side 0 leaves 0.
    // The second ice takes the first end whatever the side, and other types leave 0.
    const CasoCaco casos[] = {
        {LC_TIPO_GELO, 1, 71.0},
        {LC_TIPO_GELO, -1, 80.0},
        {LC_TIPO_GELO, 0, 0.0},   // neither side: left as it was
        {LC_TIPO_GELO2, -1, 71.0},
        {LC_TIPO_PISO, 1, 0.0},
    };
    for (const auto& c : casos) {
        LinhaTeste l;
        l->inicia(c.tipo);
        l->inserePonto(236, 71, PC_TIPO_SUPERFICIE, false);
        l->inserePonto(284, 80, PC_TIPO_SUPERFICIE, false);
        l->dirGelo = c.dirGelo;
        l->conclui();
        EXPECT_DOUBLE_EQ(l->posyGeloCaco, c.altura) << c.tipo << " " << c.dirGelo;
    }
    EXPECT_TRUE(mensagens().empty());
}

// conclui finds no end on the empty ledge: it logs code 13 and posyGeloCaco stays at 0.
TEST_F(Linhas, LinhaDeGeloVaziaConcluiSemExtremo) {
    LinhaTeste l(LC_TIPO_GELO, {});
    EXPECT_DOUBLE_EQ(l->posyGeloCaco, 0.0);  // a fresh record starts at zero
    ASSERT_EQ(mensagens().size(), 1u);
    EXPECT_EQ(mensagens()[0][1], "13");
}

// ---------------------------------------------------------------------------
// Emptying

TEST_F(LinhasMorte, EsvaziaMantemConcluidoEZeraOsCamposDoGelo) {
    // A concluded ledge whose ice fields are all changed before esvazia.
    LinhaCen l = fazLinha(LC_TIPO_GELO, {{0, 50}, {40, 50}});
    l.dirGelo = -1;
    l.enfeite = true;
    l.cronometroGelo = 1234;
    l.esvazia();
    // esvazia resets dirGelo to 1, enfeite to false and cronometroGelo to 0, but keeps the type
    // and posyGeloCaco.
    EXPECT_EQ(l.dirGelo, 1);
    EXPECT_FALSE(l.enfeite);
    EXPECT_EQ(l.cronometroGelo, 0);
    EXPECT_EQ(l.tipo, LC_TIPO_GELO);
    EXPECT_DOUBLE_EQ(l.posyGeloCaco, 50.0);
    // Still concluded: adding a point is refused for that before the missing chain.
    EXPECT_EXIT(
        {
            gravadorMensagem = gravaNoErro;
            l.inserePonto(50, 50, PC_TIPO_SUPERFICIE, false);
        },
        testing::ExitedWithCode(1), "\\[LinhaCen::inserePonto\\(\\) Erro \\|3\\|\\]");
    // The queries need a chain.
    EXPECT_EXIT(
        {
            gravadorMensagem = gravaNoErro;
            l.interpolaPiso(10, true);
        },
        testing::ExitedWithCode(1), "\\[LinhaCen::interpolaPiso\\(\\) Erro \\|4\\|\\]");
    // Started again it is a new line.
    l.inicia(LC_TIPO_PISO);
    // After inicia the line takes points again, and the floor query already works before conclui.
    l.inserePonto(0, 0, PC_TIPO_SUPERFICIE, false);
    l.inserePonto(10, 10, PC_TIPO_SUPERFICIE, false);
    EXPECT_DOUBLE_EQ(l.interpolaPiso(5, true), 5.0);
    l.esvazia();
    // A second esvazia on an empty line must do nothing.
    l.esvazia();  // nothing left to free
}

}  // namespace
