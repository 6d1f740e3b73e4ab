// The final part crossed by a scripted climber, from the checkpoint at the top
// of block 60 to the companion in block 68: down the shaft past the ice ledge,
// across to the right wall with the ice axe, down to the ice floor of block 66
// (a hard landing, then through it), the second ladder, the checkpoint floor,
// the ladder laid over the pit of block 70, and west to the end.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "level/fase.h"
#include "screens/progresso.h"
#include "tests/rotas_apoio.h"

namespace {

const unsigned int QUADRO_MS = 14;  // about 1/70 s

void restauraFinalA(Fase& f) {
    f.gera(0.1, 0.2, 0.9);
    f.escada1Disponivel = false;
    f.escada2Disponivel = true;
    f.chaveDisponivel = false;
    f.escada1Usada = true;
    f.escada2Usada = false;
    f.chaveUsada = true;
    f.temParedeFalsa = false;
    f.refazGelos(CHECKPOINT_FINAL_A);
}

bool emBloco(const Protagonista& p, short b) { return const_cast<Protagonista&>(p).blocoAtual() == b; }

}  // namespace

namespace {

std::vector<Passo> passosDaParteFinal() {
    return {
        desceParedeAte("60: down the left wall onto the ice ledge",
                       [](const Protagonista& p) { return noChao(p) && p.linhaGuia->tipo == LC_TIPO_GELO; }),
        andaAte("60: along the ledge toward the right wall", true, 208),
        machadadaNaParede("60: the axe into the right wall"),
        desceParedeAte("60-61: down the right wall to the bridge",
                       [](const Protagonista& p) { return emBloco(p, BLOCO_E_2) && noChao(p); }),
        agachaEDesceNaParede("61: lower onto the wall under the bridge"),
        desceParedeAte("61-63: down to the cave floor",
                       [](const Protagonista& p) { return emBloco(p, BLOCO_E_4) && noChao(p); }),
        agachaEDesceNaParede("63: lower onto the wall at the floor's end"),
        desceParedeAte("63-66: down to the ledge above the ice floor",
                       [](const Protagonista& p) { return emBloco(p, BLOCO_E_7) && noChao(p); }),
        recuperaOxigenio("66: get the breath back before the drop", 0.99),
        {"66: walk off the ledge onto the ice floor", [](const Protagonista&) { return soDir(); },
         [](const Protagonista& p) { return p.estado == ESTADO_CAINDO; }},
        espera("66: the hard landing", [](const Protagonista& p) { return p.estado == ESTADO_TOMBO; }),
        {"66: get up on the cracked ice", [](const Protagonista&) { return soCima(); },
         [](const Protagonista& p) { return p.estado == ESTADO_CAINDO || p.posy > 120; }},
        espera("66: fall through onto the ladder's floor", [](const Protagonista& p) { return noChao(p) || p.estado == ESTADO_AGACHADO; }),
        andaAte("66: pick up the ladder", true, 214),
        recuperaOxigenio("66: get the breath back on the ladder's floor", 0.9),
        andaAte("66: walk off the ladder's floor", true, 320),
        espera("66: land on the checkpoint floor", [](const Protagonista& p) { return noChao(p) && p.posy > 200; }),
        andaAte("66: west along the checkpoint floor", false, 76),
        agachaEDesceNaParede("66: lower onto the wall down to block 71"),
        desceParedeAte("66-71: down to the high floor",
                       [](const Protagonista& p) { return emBloco(p, BLOCO_E_12) && noChao(p); }),
        {"71-70: west to the pit", [](const Protagonista&) { return soEsq(); },
         [](const Protagonista& p) { return emBloco(p, BLOCO_E_11) && p.posx <= 295; }},
        {"70: show the item selector", [](const Protagonista&) { return soCima(); },
         [](const Protagonista& p) { return p.exibirTrocaItem; }},
        {"70: release", [](const Protagonista&) { return nada(); },
         [](const Protagonista& p) { return !p._onceTrocaItemCima; }},
        {"70: choose the ladder", [](const Protagonista&) { return soCima(); },
         [](const Protagonista& p) { return p.itemAtual == 2; }},
        {"70: release again", [](const Protagonista&) { return nada(); },
         [](const Protagonista& p) { return !p._onceTrocaItemCima; }},
        {"70: lay the ladder", [](const Protagonista&) { return soAcao(); },
         [](const Protagonista& p) { return p.fase->escada2Usada; }},
        {"70: release the action", [](const Protagonista&) { return nada(); },
         [](const Protagonista& p) { return !p._onceBotaoAcao; }},
        andaEquilibrandoAte("70: across the ladder", false, 180),
        recuperaOxigenio("70: get the breath back after the beam", 0.9),
        {"70-69-68: west along the high floor", [](const Protagonista&) { return soEsq(); },
         [](const Protagonista& p) { return emBloco(p, BLOCO_E_9) && p.posx <= 210; }},
        agachaEDesceNaParede("68: lower onto the face below"),
        desceParedeAte("68: down to the companion's floor", [](const Protagonista& p) { return noChao(p) && p.posy > 250; }),
        {"68: to the companion", [](const Protagonista&) { return soEsq(); },
         [](const Protagonista& p) { return emBloco(p, BLOCO_E_9) && p.posx < 74; }},
    };
}

// Runs the steps from the one named `desde`, and checks that he reaches the companion alive.
void percorre(AlpinistaTeste& t, Fase& f, const std::string& desde, const char* nome) {
    std::vector<Passo> passos = passosDaParteFinal();
    size_t i = 0;
    while (i < passos.size() && passos[i].nome != desde) ++i;
    ASSERT_LT(i, passos.size()) << desde;
    passos.erase(passos.begin(), passos.begin() + static_cast<long>(i));
    Piloto piloto(t, passos);
    const int maximo = 70 * 60 * 8;
    t.rodaAte([&](const Protagonista& p) { return piloto.terminou() || p.morreu; }, maximo, piloto.roteiro());
    Protagonista& p = t.p();
    const double segundos = t.traco().size() * QUADRO_MS / 1000.0;
    std::printf("[ route    ] %s: %.1f s, lowest oxygen %.2f\n", nome, segundos,
                piloto.menorOxigenio());
    EXPECT_TRUE(piloto.terminou()) << "stuck at: " << piloto.passoAtual() << " in block " << p.blocoAtual()
                                   << " at (" << p.posx << ", " << p.posy << ") state " << int(p.estado);
    if (getenv("VYRN_TRACO")) for (const QuadroTraco& q : t.traco()) if (q.stamina < 0.05) std::printf("low %d b%d e%d (%.1f,%.1f) o%.3f\n", q.quadro, q.bloco, q.estado, q.posx, q.posy, q.stamina);
    if (getenv("VYRN_TRACO")) for (const QuadroTraco& q : t.traco()) if (q.quadro % 10 == 0) std::printf("%d b%d e%d (%.1f,%.1f) o%.2f\n", q.quadro, q.bloco, q.estado, q.posx, q.posy, q.stamina);
    EXPECT_FALSE(p.morreu);
    EXPECT_EQ(p.blocoAtual(), BLOCO_E_9);
    EXPECT_LT(p.posx, 74);
    EXPECT_TRUE(f.escada2Usada);
}

}  // namespace

TEST(RotasFinal, DoCheckpointDoBloco60AteOCompanheiro) {
    Fase f;
    restauraFinalA(f);
    AlpinistaTeste t(&f, BLOCO_E_1, 180, 10, ESTADO_PAREDE, QUADRO_MS);
    t.p().direcao = -1;
    percorre(t, f, "60: down the left wall onto the ice ledge", "final part from checkpoint 17 (block 60)");
}

// Checkpoint 18 with the ladder carried: block 66 on the checkpoint floor, its ice broken.
TEST(RotasFinal, DoCheckpointDoBloco66AteOCompanheiro) {
    Fase f;
    f.gera(0.6, 0.7, 0.3);
    f.escada1Disponivel = false;
    f.escada2Disponivel = false;
    f.chaveDisponivel = false;
    f.escada1Usada = true;
    f.escada2Usada = false;
    f.chaveUsada = true;
    f.temParedeFalsa = false;
    _G_lembraEscada2 = true;
    f.refazGelos(CHECKPOINT_FINAL_B);
    _G_lembraEscada2 = false;
    AlpinistaTeste t(&f, BLOCO_E_7, 200, 230, ESTADO_PISO, QUADRO_MS);
    t.p().direcao = 1;
    t.p().temEscada = true;
    t.p().evolucaoItem = 2;
    percorre(t, f, "66: west along the checkpoint floor", "final part from checkpoint 18 (block 66)");
}
