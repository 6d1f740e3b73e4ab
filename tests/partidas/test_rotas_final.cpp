// The final part crossed by a scripted climber, from the foot of the key gap
// to the companion: each leg of the route is a script that reacts to where
// he is and what he is doing, run at 70 frames a second with the real motor,
// collision test and drawing. The test reports the part's time and the
// lowest oxygen he had on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "climbers/protagonista.h"
#include "level/blocos.h"
#include "level/fase.h"
#include "apoio/comum.h"
#include "apoio/alpinista.h"
#include "apoio/roteiros_partes.h"

namespace {

const double FACIL1 = 0.1, MEDIA2 = 0.1, DIFICIL2 = 0.9;
const unsigned int QUADRO_MS = 14;  // 1/70 s

bool emPe(Protagonista& p) { return p.estado == ESTADO_PISO || p.estado == ESTADO_PISOMOV; }
bool naViga(Protagonista& p) {
    return p.estado == ESTADO_EQUILIBRIO || p.estado == ESTADO_EQUILIBRIOMOV;
}
bool naParede(Protagonista& p) { return p.estado == ESTADO_PAREDE || p.estado == ESTADO_PAREDEMOV; }

// One leg of the route: a script and the state that ends it.
struct Trecho {
    const char* nome;
    std::function<Entrada(Protagonista&, int quadro)> roteiro;
    std::function<bool(Protagonista&)> fim;
    int maximo;
};

// Walks toward x (stopping within 2 px), keeping his balance on beams.
Entrada andaAte(Protagonista& p, double x) {
    Entrada e;
    if (p.posx > x + 2) e.esq = true;
    if (p.posx < x - 2) e.dir = true;
    if (naViga(p)) {
        if (p.equilibrio_posx > 0)
            e.cima = true;
        else
            e.baixo = true;
    }
    return e;
}

// Crouches, then holds the action key: he lowers himself onto the wall
// under the floor's edge.
Entrada desceDaBorda(Protagonista& p, int quadro) {
    Entrada e;
    if (p.estado == ESTADO_AGACHADO) {
        e.baixo = true;
        e.acao = (quadro / 4) % 2 == 0;
    } else if (emPe(p)) {
        e.baixo = true;
    }
    return e;
}

// Crouches until his oxygen is back.
Entrada descansa(Protagonista& p, int) {
    Entrada e;
    e.baixo = p.estado == ESTADO_PISO || p.estado == ESTADO_AGACHADO || p.estado == ESTADO_PISOMOV;
    return e;
}

// Runs the legs one after another from where he is; each must end as it
// says, alive. Adds the frames and keeps the lowest oxygen.
void percorre(Escalada& t, const std::vector<Trecho>& trechos, int& quadros, double& menorOxigenio) {
    for (const Trecho& tr : trechos) {
        SCOPED_TRACE(tr.nome);
        int q0 = 0;
        const std::vector<QuadroTraco> feito = t.rodaAte(
            [&](const Protagonista&) {
                Protagonista& p = t.p();
                return tr.fim(p) || p.estado == ESTADO_MORTE || p.estado == ESTADO_ABISMO;
            },
            tr.maximo, [&](int, unsigned int) { return tr.roteiro(t.p(), q0++); });
        for (const QuadroTraco& r : feito) menorOxigenio = std::min(menorOxigenio, r.stamina);
        if (std::getenv("VYRN_ROTA"))
            for (const QuadroTraco& r : feito)
                std::printf("  %d b%d (%.1f, %.1f) e%d f%d d%d o%.2f\n", r.quadro, r.bloco, r.posx, r.posy, r.estado,
                            r.frameAtual, r.direcao, r.stamina);
        quadros += static_cast<int>(feito.size());
        Protagonista& p = t.p();
        std::printf("[ route    ] %s: block %d (%.1f, %.1f) state %d oxygen %.2f after %.1f s\n", tr.nome,
                    p.blocoAtual(), p.posx, p.posy, p.estado, p.stamina, quadros * QUADRO_MS / 1000.0);
        ASSERT_TRUE(tr.fim(p)) << "stopped in block " << p.blocoAtual() << " at (" << p.posx << ", " << p.posy
                               << ") state " << static_cast<int>(p.estado);
    }
}

// The map as the hard part leaves it: the key used, the false wall
// broken, the first ladder placed, the second still lying in 66.
void saiDaParteDificil(Fase& f) {
    f.gera(FACIL1, MEDIA2, DIFICIL2);
    f.chaveDisponivel = false;
    f.chaveUsada = true;
    f.temParedeFalsa = false;
    f.escada1Disponivel = false;
    f.escada1Usada = true;
    f.escada2Disponivel = true;
    f.escada2Usada = false;
}

// The legs of the route, from where each group starts.
std::vector<Trecho> pelaParedeDireitaAte61() {
    return {
        {"down the shaft's right wall to the gallery of 61",
         [](Protagonista& p, int) {
             Entrada e;
             e.baixo = naParede(p);
             return e;
         },
         [](Protagonista& p) { return p.blocoAtual() == BLOCO_E_2 && p.estado == ESTADO_AGACHADO; }, 70 * 40},
    };
}
std::vector<Trecho> daGaleriaDe61AoPocoEsquerdo() {
    return {
        {"a rest on the gallery's right floor", descansa, [](Protagonista& p) { return p.stamina > 0.95; }, 70 * 10},
        {"over the beam to the left floor", [](Protagonista& p, int) { return andaAte(p, 177); },
         [](Protagonista& p) { return emPe(p) && p.posx < 179 && p.posy < 130; }, 70 * 20},
    };
}
std::vector<Trecho> doPocoAoFundoDe66(Fase& f) {
    (void)f;
    return {
        {"lowered onto the shaft's left wall", desceDaBorda, naParede, 70 * 5},
        {"down the shaft to the slot of 63",
         [](Protagonista& p, int) {
             Entrada e;
             e.baixo = naParede(p);
             return e;
         },
         [](Protagonista& p) { return p.blocoAtual() == BLOCO_E_4 && !naParede(p) && p.posy > 250; }, 70 * 30},
        {"a rest before the drop", descansa, [](Protagonista& p) { return p.stamina > 0.99; }, 70 * 10},
        {"off the slot's edge onto the ice floor of 66",
         [](Protagonista& p, int) {
             Entrada e;
             e.dir = emPe(p) || p.estado == ESTADO_AGACHADO;
             return e;
         },
         [](Protagonista& p) { return p.blocoAtual() == BLOCO_E_7 && p.estado == ESTADO_TOMBO; }, 70 * 10},
        {"up, the ice gives way, onto the ladder's shelf",
         [](Protagonista& p, int q) {
             Entrada e;
             e.cima = p.estado == ESTADO_TOMBO && (q / 4) % 2 == 0;
             return e;
         },
         [](Protagonista& p) { return p.temEscada && p.posy > 130 && (emPe(p) || p.estado == ESTADO_AGACHADO); },
         70 * 20},
        {"a rest on the shelf", descansa, [](Protagonista& p) { return p.stamina > 0.9; }, 70 * 10},
    };
}
std::vector<Trecho> daPrateleiraAoFundoDe66() {
    return {
        {"to the shelf's left end", [](Protagonista& p, int) { return andaAte(p, 172); },
         [](Protagonista& p) { return emPe(p) && p.posx < 174; }, 70 * 10},
        {"lowered onto the shelf's face", desceDaBorda, naParede, 70 * 5},
        {"down to the lower cave",
         [](Protagonista& p, int) {
             Entrada e;
             e.baixo = naParede(p);
             return e;
         },
         [](Protagonista& p) { return p.posy > 200 && !naParede(p) && p.estado != ESTADO_CAINDO; }, 70 * 20},
    };
}
std::vector<Trecho> doFundoDe66AoCompanheiro(Fase& f) {
    return {
        {"west through the hole into 71 and on into 70",
         [](Protagonista& p, int) {
             if (p.blocoAtual() == BLOCO_E_12 && p.posy < 50) return andaAte(p, 100);
             return andaAte(p, -50);
         },
         [](Protagonista& p) { return p.blocoAtual() == BLOCO_E_11 && emPe(p) && p.posx < 300; }, 70 * 60},
        {"a rest above the chasm", descansa, [](Protagonista& p) { return p.stamina > 0.95; }, 70 * 10},
        {"the ladder laid across the chasm, facing left",
         [&f](Protagonista& p, int q) {
             Entrada e;
             if (p.estado == ESTADO_AGACHADO) return e;  // let him stand up first
             const bool solta = (q / 3) % 2 == 1;
             if (p.itemAtual < 2) e.cima = !solta;
             else e.acao = !solta && !f.escada2Usada;
             return e;
         },
         [&f](Protagonista& p) { return f.escada2Usada && !p.temEscada && emPe(p); }, 70 * 10},
        {"over the ladder and down the slope", [](Protagonista& p, int) { return andaAte(p, 60); },
         [](Protagonista& p) { return emPe(p) && p.posx < 62 && p.posx > 40; }, 70 * 30},
        {"a rest before the long beam", descansa, [](Protagonista& p) { return p.stamina > 0.97; }, 70 * 10},
        {"over the long beam into 69", [](Protagonista& p, int) { return andaAte(p, -50); },
         [](Protagonista& p) { return p.blocoAtual() == BLOCO_E_10 && emPe(p); }, 70 * 60},
        {"up the slope into 68, to the top of the slab",
         [](Protagonista& p, int) {
             if (p.blocoAtual() == BLOCO_E_9) return andaAte(p, 158);
             return andaAte(p, -50);
         },
         [](Protagonista& p) { return p.blocoAtual() == BLOCO_E_9 && emPe(p) && p.posx < 160; }, 70 * 60},
        {"lowered onto the slab he fell down", desceDaBorda, naParede, 70 * 5},
        {"down the slab to the floor where he lies",
         [](Protagonista& p, int) {
             Entrada e;
             e.baixo = naParede(p);
             return e;
         },
         [](Protagonista& p) { return p.blocoAtual() == BLOCO_E_9 && p.posx < 74 && !naParede(p); }, 70 * 30},
    };
}

std::vector<Trecho> doPontoDeControleDoPocoAoPocoEsquerdo() {
    return {
        {"down the left wall onto the ice ledge",
         [](Protagonista& p, int) {
             Entrada e;
             e.baixo = naParede(p);
             return e;
         },
         [](Protagonista& p) { return p.blocoAtual() == BLOCO_E_1 && !naParede(p) && p.posy > 160; }, 70 * 20},
        {"the ledge gives way and the beam of 61 catches him", [](Protagonista&, int) { return nada(); },
         [](Protagonista& p) { return p.blocoAtual() == BLOCO_E_2 && p.estado == ESTADO_BORDA; }, 70 * 10},
        {"pulled up onto the beam",
         [](Protagonista& p, int) {
             Entrada e;
             e.cima = p.estado == ESTADO_BORDA;
             return e;
         },
         naViga, 70 * 5},
        {"off the beam onto the left floor", [](Protagonista& p, int) { return andaAte(p, 177); },
         [](Protagonista& p) { return emPe(p) && p.posx < 179 && p.posy < 130; }, 70 * 20},
        {"a rest on the left floor", descansa, [](Protagonista& p) { return p.stamina > 0.95; }, 70 * 10},
    };
}
// Back up from the lower cave of 66 to the ladder on the shelf.
std::vector<Trecho> daCavernaAPrateleira() {
    return {
        {"west along the floor, under the shelf", [](Protagonista& p, int) { return andaAte(p, 140); },
         [](Protagonista& p) { return emPe(p) && p.posx < 143; }, 70 * 10},
        {"back east until the shelf's face stops him",
         [](Protagonista&, int) {
             Entrada e;
             e.dir = true;
             return e;
         },
         [](Protagonista& p) { return p.estado == ESTADO_PISO && p.direcao == 1 && p.posx > 155; }, 70 * 10},
        {"onto the shelf's face with the axe",
         [](Protagonista& p, int q) {
             Entrada e;
             e.acao = emPe(p) && (q / 4) % 2 == 0;
             return e;
         },
         naParede, 70 * 5},
        {"up the face and over onto the shelf",
         [](Protagonista& p, int) {
             Entrada e;
             e.cima = naParede(p);
             return e;
         },
         [](Protagonista& p) { return emPe(p) && p.posy < 140; }, 70 * 20},
        {"to the ladder", [](Protagonista& p, int) { return andaAte(p, 212); },
         [](Protagonista& p) { return p.temEscada; }, 70 * 10},
        {"a rest on the shelf", descansa, [](Protagonista& p) { return p.stamina > 0.9; }, 70 * 10},
    };
}

// The whole part: every leg's result, the time and the lowest oxygen.
void conclui(Escalada& t, Fase& f, int quadros, double menorOxigenio, const char* quem) {
    Protagonista& p = t.p();
    EXPECT_EQ(p.blocoAtual(), BLOCO_E_9);
    EXPECT_LT(p.posx, 74);
    EXPECT_TRUE(emPe(p) || p.estado == ESTADO_AGACHADO);
    EXPECT_TRUE(f.escada2Usada);
    EXPECT_FALSE(f.escada2Disponivel);
    std::printf("[ route    ] %s: %.1f s, lowest oxygen %.2f\n", quem, quadros * QUADRO_MS / 1000.0, menorOxigenio);
}

}  // namespace

// The final part from the hard part's exit (0) or one of its checkpoints, to
// the floor where the companion lies. From checkpoint 18 he goes back up for
// the ladder when he does not carry it.
void rotaFinal(Escalada& t, Fase& f, char checkpoint) {
    std::vector<std::vector<Trecho>> grupos;
    std::string quem = "final part from the key gap";
    if (checkpoint == CHECKPOINT_FINAL_B) {
        const bool comEscada = t.p().temEscada;
        quem = comEscada ? "final part from checkpoint 18 with the ladder" : "final part from checkpoint 18 without it";
        if (!comEscada) {
            grupos.push_back(daCavernaAPrateleira());
            grupos.push_back(daPrateleiraAoFundoDe66());
        }
    } else {
        // Checkpoint 17 and the gap of the first hard part leave him on the
        // left wall of 60, the key gap of the second on its right wall.
        if (checkpoint == CHECKPOINT_FINAL_A || t.p().posx < 207) {
            quem = checkpoint ? "final part from checkpoint 17" : "final part from the gap of block 45";
            grupos.push_back(doPontoDeControleDoPocoAoPocoEsquerdo());
        } else {
            grupos.push_back(pelaParedeDireitaAte61());
            grupos.push_back(daGaleriaDe61AoPocoEsquerdo());
        }
        grupos.push_back(doPocoAoFundoDe66(f));
        grupos.push_back(daPrateleiraAoFundoDe66());
    }
    grupos.push_back(doFundoDe66AoCompanheiro(f));
    int quadros = 0;
    double menor = 1.0;
    for (const auto& trechos : grupos) {
        percorre(t, trechos, quadros, menor);
        if (testing::Test::HasFatalFailure()) return;
    }
    conclui(t, f, quadros, menor, quem.c_str());
}

TEST(RotaFinal, DaFendaDaChaveAteOCompanheiro) {
    if (!carregaRecursosTeste()) GTEST_SKIP() << "resources.dat has not been generated";
    Fase f;
    saiDaParteDificil(f);
    // He comes down the right wall of the key gap of 56 into 60.
    AlpinistaTeste t(&f, BLOCO_E_1, 239, 10, ESTADO_PAREDE, QUADRO_MS);
    t.p().direcao = 1;
    rotaFinal(t, f, 0);
}

// Checkpoint 17 puts him on the left wall of 60 facing left: the ice ledge
// takes him off the wall, gives way, and the beam of 61 catches him.
TEST(RotaFinal, DoPontoDeControleDoPoco) {
    if (!carregaRecursosTeste()) GTEST_SKIP() << "resources.dat has not been generated";
    Fase f;
    saiDaParteDificil(f);
    AlpinistaTeste t(&f, BLOCO_E_1, 180, 10, ESTADO_PAREDE, QUADRO_MS);
    t.p().direcao = -1;
    rotaFinal(t, f, CHECKPOINT_FINAL_A);
}

// Checkpoint 18 puts him on the lower cave's floor of 66, with the ladder
// when he had it (the ice floor is then broken) and without it (the ice
// floor and the ladder are back): then he climbs back to the shelf with the
// axe, takes the ladder, and goes on.
TEST(RotaFinal, DoPontoDeControleDaCaverna) {
    if (!carregaRecursosTeste()) GTEST_SKIP() << "resources.dat has not been generated";
    for (bool comEscada : {true, false}) {
        SCOPED_TRACE(comEscada ? "with the ladder" : "without the ladder");
        Fase f;
        saiDaParteDificil(f);
        if (comEscada) {
            f.escada2Disponivel = false;
            f.apagaGeloEm(f.encontra(BLOCO_E_7, true), f.encontra(BLOCO_E_7, false));
        }
        AlpinistaTeste t(&f, BLOCO_E_7, 200, 230, ESTADO_PISO, QUADRO_MS);
        t.p().direcao = 1;
        if (comEscada) {
            t.p().temEscada = true;
            t.p().evolucaoItem = 2;
        }
        rotaFinal(t, f, CHECKPOINT_FINAL_B);
        if (HasFatalFailure()) return;
    }
}

// Off the route, east of the lower cave: the gallery of 67, down a step,
// up its wall with the axe onto the ledge under 64, and west along the
// ledge to its brink, where the stop holds him at x 248 however long he
// keeps walking.
TEST(RotaFinal, GaleriaLateralAteABeiraDoPatamar) {
    if (!carregaRecursosTeste()) GTEST_SKIP() << "resources.dat has not been generated";
    Fase f;
    saiDaParteDificil(f);
    AlpinistaTeste t(&f, BLOCO_E_7, 200, 230, ESTADO_PISO, QUADRO_MS);
    t.p().direcao = 1;
    const std::vector<Trecho> galeria = {
        {"east into the gallery of 67", [](Protagonista& p, int) { return andaAte(p, p.blocoAtual() == BLOCO_E_8 ? 97 : 500); },
         [](Protagonista& p) { return p.blocoAtual() == BLOCO_E_8 && emPe(p) && p.posx > 94; }, 70 * 20},
        {"lowered onto the step's face", desceDaBorda, naParede, 70 * 5},
        {"down the step",
         [](Protagonista& p, int) {
             Entrada e;
             e.baixo = naParede(p);
             return e;
         },
         [](Protagonista& p) { return emPe(p) && p.posy > 270; }, 70 * 10},
        {"east until the wall stops him",
         [](Protagonista&, int) {
             Entrada e;
             e.dir = true;
             return e;
         },
         [](Protagonista& p) { return p.estado == ESTADO_PISO && p.direcao == 1 && p.posx > 215; }, 70 * 10},
        {"onto the wall with the axe",
         [](Protagonista& p, int q) {
             Entrada e;
             e.acao = emPe(p) && (q / 4) % 2 == 0;
             return e;
         },
         naParede, 70 * 5},
        {"up the wall and over onto the ledge",
         [](Protagonista& p, int) {
             Entrada e;
             e.cima = naParede(p);
             return e;
         },
         [](Protagonista& p) { return emPe(p) && p.posy < 70; }, 70 * 20},
        {"west to the ledge's brink",
         [](Protagonista&, int) {
             Entrada e;
             e.esq = true;
             return e;
         },
         [](Protagonista& p) { return emPe(p) && p.posx < 249; }, 70 * 10},
    };
    int quadros = 0;
    double menor = 1.0;
    percorre(t, galeria, quadros, menor);
    if (testing::Test::HasFatalFailure()) return;
    // Two more seconds walking west: the stop keeps him on the ledge.
    const std::vector<QuadroTraco> depois = t.roda(140, sempre(soEsq()));
    for (const QuadroTraco& r : depois) {
        EXPECT_EQ(r.bloco, BLOCO_E_8);
        EXPECT_GE(r.posx, 247.9);
        EXPECT_LT(r.posy, 70);
        EXPECT_NE(r.estado, ESTADO_CAINDO);
    }
    // On up into the cave of 64: the wall over the ledge's east end, the
    // axe across the chimney to its west wall, the ledge at its top, the
    // long beam over the spikes and back: stepping off the beam at its east
    // end he is held at x 287, on the ledge, not short of it.
    const std::vector<Trecho> caverna = {
        {"east until the wall over the ledge stops him",
         [](Protagonista&, int) {
             Entrada e;
             e.dir = true;
             return e;
         },
         [](Protagonista& p) { return p.estado == ESTADO_PISO && p.direcao == 1 && p.posx > 325; }, 70 * 10},
        {"onto that wall with the axe",
         [](Protagonista& p, int q) {
             Entrada e;
             e.acao = emPe(p) && (q / 4) % 2 == 0;
             return e;
         },
         naParede, 70 * 5},
        {"up into 64, beside the chimney's west wall",
         [](Protagonista& p, int) {
             Entrada e;
             e.cima = naParede(p);
             return e;
         },
         [](Protagonista& p) { return p.blocoAtual() == BLOCO_E_5 && naParede(p) && p.posy < 200; }, 70 * 20},
        {"across the chimney with the axe",
         [](Protagonista& p, int q) {
             Entrada e;
             e.acao = naParede(p) && (q / 4) % 2 == 0;
             return e;
         },
         [](Protagonista& p) { return naParede(p) && p.direcao == -1; }, 70 * 5},
        {"up the west wall onto the ledge",
         [](Protagonista& p, int) {
             Entrada e;
             e.cima = naParede(p);
             return e;
         },
         [](Protagonista& p) { return emPe(p) && p.posy < 150; }, 70 * 20},
        {"a rest on the ledge", descansa, [](Protagonista& p) { return p.stamina > 0.97; }, 70 * 10},
        {"west over the long beam", [](Protagonista& p, int) { return andaAte(p, 193); },
         [](Protagonista& p) { return emPe(p) && p.posx < 200; }, 70 * 20},
        {"a rest on the pillar", descansa, [](Protagonista& p) { return p.stamina > 0.97; }, 70 * 10},
        {"back east over the beam", [](Protagonista& p, int) { return andaAte(p, 300); },
         [](Protagonista& p) { return emPe(p) && p.posx > 286; }, 70 * 20},
    };
    percorre(t, caverna, quadros, menor);
    if (testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(t.p().blocoAtual(), BLOCO_E_5);
    EXPECT_GE(t.p().posx, 287);
    std::printf("[ route    ] side gallery and the cave of 64: %.1f s, lowest oxygen %.2f\n",
                quadros * QUADRO_MS / 1000.0, menor);
}
