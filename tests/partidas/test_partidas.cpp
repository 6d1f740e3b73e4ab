// Whole runs of the game, played by a script from the menu to the ending and
// the credits: one per combination of the easy, medium and hard parts, and
// one resumed from each checkpoint as the menu starts it after a death. The
// script is the route of each part in turn, reacting to where he is; the run
// fails if he dies, if the countdown runs out, or if a step cannot be done.
// A failed run prints where it stopped and writes its last frames as
// partidas-png/falha_<run>.png beside the build; a won run writes its
// moments (each checkpoint, the win, the ending, the credits) as <run>.png.
// The routes are in apoio/roteiro_*.cpp.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "apoio/comum.h"
#include "apoio/menu.h"
#include "apoio/partida.h"
#include "apoio/roteiros_partes.h"
#include "climbers/coadjuvante.h"
#include "climbers/protagonista.h"
#include "level/fase.h"
#include "screens/progresso.h"

namespace {

// From where the run starts (the menu's new run, or a checkpoint) to the
// floor where Gaspor lies, part after part; the win may come before the
// last step is done.
void jogaAteAVitoria(Partida& jogo, char desde) {
    Fase& f = _G_unicaFase;
    Rota r(jogo, f);
    if (desde < CHECKPOINT_FACIL1) {
        rotaIntroducao(r, jogo, desde);
        if (testing::Test::HasFatalFailure()) return;
    }
    if (desde <= CHECKPOINT_FACIL3) {
        rotaFacil(r);
        if (testing::Test::HasFatalFailure()) return;
    }
    if (desde <= CHECKPOINT_MEDIA3_C) {
        const bool entrada = desde < CHECKPOINT_MEDIA2_A || desde == CHECKPOINT_MEDIA2_A || desde == CHECKPOINT_MEDIA3_A;
        rotaMedia(r, entrada ? 0 : desde);
        if (testing::Test::HasFatalFailure()) return;
    }
    if (desde <= CHECKPOINT_DIFICIL2_C) {
        const char c = desde >= CHECKPOINT_DIFICIL1_A ? desde : 0;
        if (f.parte_dificil == PARTE_DIFICIL_1)
            rotaDificil1(r, c);
        else
            rotaDificil2(r, c);
        if (testing::Test::HasFatalFailure()) return;
    }
    rotaFinal(r, desde >= CHECKPOINT_FINAL_A ? desde : 0);
}

struct Corrida {
    const char* nome;
    double facil, media, dificil;  // the draws: 0.1 / 0.5 / 0.9 easy 1-3; 0.1 / 0.9 medium 2-3 and hard 1-2
    char checkpoint;
    bool lembraEscada2;
};

// The checkpoint is in one of the map's parts.
bool checkpointNoMapa(char c, const Fase& f) {
    if (c == CHECKPOINT_FACIL1 || c == CHECKPOINT_FACIL2 || c == CHECKPOINT_FACIL3)
        return f.parte_facil == PARTE_FACIL_1 + (c - CHECKPOINT_FACIL1);
    if (c >= CHECKPOINT_MEDIA2_A && c <= CHECKPOINT_MEDIA2_C) return f.parte_media == PARTE_MEDIA_2;
    if (c >= CHECKPOINT_MEDIA3_A && c <= CHECKPOINT_MEDIA3_C) return f.parte_media == PARTE_MEDIA_3;
    if (c >= CHECKPOINT_DIFICIL1_A && c <= CHECKPOINT_DIFICIL1_C) return f.parte_dificil == PARTE_DIFICIL_1;
    if (c >= CHECKPOINT_DIFICIL2_A && c <= CHECKPOINT_DIFICIL2_C) return f.parte_dificil == PARTE_DIFICIL_2;
    return true;
}

void PrintTo(const Corrida& c, std::ostream* os) { *os << c.nome; }

std::string nomeDoMapa(const Fase& f) {
    return "F" + std::to_string(f.parte_facil) + " M" + std::to_string(f.parte_media - PARTE_MEDIA_1 + 1) + " D" +
           std::to_string(f.parte_dificil - PARTE_DIFICIL_1 + 1);
}

class Partidas : public TelaComArquivos, public testing::WithParamInterface<Corrida> {
protected:
    void joga() {
        const Corrida& run = GetParam();
        InicioPartida inicio;
        inicio.sorteioFacil = run.facil;
        inicio.sorteioMedia = run.media;
        inicio.sorteioDificil = run.dificil;
        inicio.checkpoint = run.checkpoint;
        inicio.relogioCheckpoint = run.checkpoint ? 1200 : CONTAGEM_INICIAL;
        inicio.lembraEscada2 = run.lembraEscada2;
        const std::clock_t cpu0 = std::clock();
        Partida jogo(inicio);
        ASSERT_TRUE(jogo.emJogo()) << "the menu never started the game";
        const std::string mapa = nomeDoMapa(_G_unicaFase);
        std::vector<char> esperados;  // every checkpoint of the map's parts after the one it starts from
        for (char c = run.checkpoint + 1; c <= CHECKPOINT_FINAL_B; ++c)
            if (checkpointNoMapa(c, _G_unicaFase)) esperados.push_back(c);
        try {
            jogaAteAVitoria(jogo, run.checkpoint);
        } catch (const FimDaVisita&) {
            if (!jogo.msAteAVitoria())
                ADD_FAILURE() << "the game was lost before the win (countdown " << _G_contagemRegressivaFase << ")";
        }
        const bool creditos = !HasFailure() && jogo.vaiAteOsCreditos();
        if (!HasFailure() && !jogo.msAteAVitoria()) ADD_FAILURE() << "the script is done but the game was not won";
        if (HasFailure()) {
            const QuadroTraco* q = jogo.traco().empty() ? nullptr : &jogo.traco().back();
            std::printf("[ failed   ] %s, map %s: block %d at (%.1f, %.1f), state %d, oxygen %.2f, %.1f s into play\n",
                        run.nome, mapa.c_str(), q ? q->bloco : 0, q ? q->posx : 0, q ? q->posy : 0, q ? q->estado : 0,
                        q ? q->stamina : 0, jogo.quadrosDeJogo() / 70.0);
            imprimeTracoSePedido(jogo.traco());
            EXPECT_TRUE(jogo.salvaUltimosQuadros(pastaPng("partidas-png") + "/falha_" + run.nome + ".png"));
            return;
        }
        EXPECT_TRUE(creditos) << "the ending and the credits";
        EXPECT_TRUE(jogo.salvaMomentos(pastaPng("partidas-png") + "/" + run.nome + ".png"));
        const double cpu = static_cast<double>(std::clock() - cpu0) / CLOCKS_PER_SEC;
        const double segundos = jogo.msAteAVitoria() / 1000.0;
        EXPECT_GT(jogo.contagemNaVitoria(), 0);
        // Both ladders laid, the key used, the false wall broken on the way
        // (resumed in block 49 he is past block 51 and never goes back to it).
        const Partida::Bandeiras& f = jogo.bandeirasNaVitoria();
        EXPECT_TRUE(f.escada1Usada && f.escada2Usada && f.chaveUsada);
        if (run.checkpoint != CHECKPOINT_DIFICIL1_C) {
            EXPECT_FALSE(f.temParedeFalsa);
        }
        // Those checkpoints raised on the way, in order.
        std::vector<int> erguidos(jogo.checkpointsErguidos().begin(), jogo.checkpointsErguidos().end());
        EXPECT_EQ(erguidos, std::vector<int>(esperados.begin(), esperados.end())) << "the checkpoints raised";
        std::printf("[ play     ] %s, map %s: won after %.1f s of play (%d:%02d), countdown %d s left of %d; "
                    "%.1f s of game in all, %.1f s of CPU\n",
                    run.nome, mapa.c_str(), segundos, static_cast<int>(segundos) / 60, static_cast<int>(segundos) % 60,
                    jogo.contagemNaVitoria(), jogo.contagemNoInicio(),
                    jogo.quadrosDeJogo() / 70.0, cpu);
    }
};

TEST_P(Partidas, DoMenuAosCreditos) { joga(); }

// Every combination of the parts, from a new run.
const Corrida MAPAS[] = {
    {"F1_M2_D1", 0.1, 0.1, 0.1, 0, false}, {"F1_M2_D2", 0.1, 0.1, 0.9, 0, false},
    {"F1_M3_D1", 0.1, 0.9, 0.1, 0, false}, {"F1_M3_D2", 0.1, 0.9, 0.9, 0, false},
    {"F2_M2_D1", 0.5, 0.1, 0.1, 0, false}, {"F2_M2_D2", 0.5, 0.1, 0.9, 0, false},
    {"F2_M3_D1", 0.5, 0.9, 0.1, 0, false}, {"F2_M3_D2", 0.5, 0.9, 0.9, 0, false},
    {"F3_M2_D1", 0.9, 0.1, 0.1, 0, false}, {"F3_M2_D2", 0.9, 0.1, 0.9, 0, false},
    {"F3_M3_D1", 0.9, 0.9, 0.1, 0, false}, {"F3_M3_D2", 0.9, 0.9, 0.9, 0, false},
};
INSTANTIATE_TEST_SUITE_P(NovaPartida, Partidas, testing::ValuesIn(MAPAS),
                         [](const testing::TestParamInfo<Corrida>& i) { return std::string(i.param.nome); });

// Resumed at each checkpoint, on a map that holds its part.
const Corrida RETOMADAS[] = {
    {"cp01", 0.5, 0.9, 0.9, CHECKPOINT_TUTORIAL, false},   {"cp02", 0.1, 0.9, 0.1, CHECKPOINT_FACIL1, false},
    {"cp03", 0.5, 0.1, 0.9, CHECKPOINT_FACIL2, false},     {"cp04", 0.9, 0.9, 0.1, CHECKPOINT_FACIL3, false},
    {"cp05", 0.1, 0.1, 0.9, CHECKPOINT_MEDIA2_A, false},   {"cp06", 0.5, 0.1, 0.1, CHECKPOINT_MEDIA2_B, false},
    {"cp07", 0.9, 0.1, 0.9, CHECKPOINT_MEDIA2_C, false},   {"cp08", 0.1, 0.9, 0.1, CHECKPOINT_MEDIA3_A, false},
    {"cp09", 0.5, 0.9, 0.9, CHECKPOINT_MEDIA3_B, false},   {"cp10", 0.9, 0.9, 0.1, CHECKPOINT_MEDIA3_C, false},
    {"cp11", 0.1, 0.1, 0.1, CHECKPOINT_DIFICIL1_A, false}, {"cp12", 0.5, 0.9, 0.1, CHECKPOINT_DIFICIL1_B, false},
    {"cp13", 0.9, 0.1, 0.1, CHECKPOINT_DIFICIL1_C, false}, {"cp14", 0.1, 0.9, 0.9, CHECKPOINT_DIFICIL2_A, false},
    {"cp15", 0.5, 0.1, 0.9, CHECKPOINT_DIFICIL2_B, false}, {"cp16", 0.9, 0.9, 0.9, CHECKPOINT_DIFICIL2_C, false},
    {"cp17", 0.1, 0.1, 0.9, CHECKPOINT_FINAL_A, false},    {"cp18_com_escada", 0.5, 0.1, 0.1, CHECKPOINT_FINAL_B, true},
    {"cp18_sem_escada", 0.9, 0.9, 0.9, CHECKPOINT_FINAL_B, false},
};
INSTANTIATE_TEST_SUITE_P(Retomada, Partidas, testing::ValuesIn(RETOMADAS),
                         [](const testing::TestParamInfo<Corrida>& i) { return std::string(i.param.nome); });

}  // namespace

namespace {

// A run that cannot be won in time is reported lost: resumed at checkpoint
// 17 with 20 s on the clock, the countdown runs out on the way down and the
// script is told so at once; the last frames can still be written, and the
// loop goes on to the menu, never to the ending.
class PartidaPerdida : public TelaComArquivos {};

TEST_F(PartidaPerdida, AContagemQueAcabaTerminaOJogo) {
    InicioPartida inicio;
    inicio.checkpoint = CHECKPOINT_FINAL_A;
    inicio.relogioCheckpoint = 20;
    Partida jogo(inicio);
    ASSERT_TRUE(jogo.emJogo());
    Rota r(jogo, _G_unicaFase);
    EXPECT_THROW(rotaFinal(r, CHECKPOINT_FINAL_A), FimDaVisita);
    EXPECT_FALSE(jogo.emJogo());
    EXPECT_EQ(jogo.msAteAVitoria(), 0u);
    EXPECT_EQ(_G_contagemRegressivaFase, 0);
    const std::string png = pasta_.caminho() + "/ultimos.png";
    EXPECT_TRUE(jogo.salvaUltimosQuadros(png));
    EXPECT_FALSE(leArquivo(png).empty());
    EXPECT_FALSE(jogo.vaiAteOsCreditos());
}

}  // namespace
