// One frame of the player's climber, as the game screen runs it: his motor
// (input, state machine, collision tests) and his drawing (collision test
// again, animation, oxygen gauge, effects) into a 400x300 back buffer, in the
// busiest of the laid-out blocks (for the beam, the busiest with a beam). Compare with BM_Blit400x300 of the same run.
#include <benchmark/benchmark.h>

#include <allegro.h>

#include <memory>

#include "climbers/protagonista.h"
#include "frame/definicoes.h"
#include "level/fase.h"
#include "terrain/estruturas.h"

namespace {

DATAFILE* arquivo() {
    static DATAFILE* dados = load_datafile(VYRN_GAME_DIR "/resources.dat");
    _G_dados = dados;
    return dados;
}

// The laid-out block with the most lines among those holding a line of type
// `precisa` (0: any).
short blocoMaisCheio(int precisa, int* linhas) {
    const short dados[] = {BLOCO_I_1, BLOCO_I_2, BLOCO_I_3, BLOCO_M2_11, BLOCO_D1_3, BLOCO_D1_9, BLOCO_E_14};
    short melhor = BLOCO_I_1;
    int maximo = -1;
    Catalogo c;
    for (short b : dados) {
        c.carregaBloco(b, nullptr, true);
        bool tem = precisa == 0;
        for (int i = 0; i < c.depoisUltima; ++i) tem = tem || c.linha[i].tipo == precisa;
        if (tem && c.depoisUltima > maximo) maximo = c.depoisUltima, melhor = b;
    }
    *linhas = maximo;
    return melhor;
}

enum Cena { ANDANDO, CAINDO, EQUILIBRIO };

// Puts him back where the scene starts: on the block's first floor of the
// kind the scene needs (walking), on its first beam, or in the air above it.
void poeNaCena(Protagonista& p, Cena cena) {
    const int tipo = cena == EQUILIBRIO ? LC_TIPO_EQUILIBRIO : LC_TIPO_PISO;
    LinhaCen* alvo = nullptr;
    for (int i = 0; i < p.catalogo->depoisUltima && !alvo; ++i)
        if (p.catalogo->linha[i].tipo == tipo) alvo = &p.catalogo->linha[i];
    double x = 200, y = 150;
    if (alvo) {
        x = (alvo->obtemExtremo(true)->posx + alvo->obtemExtremo(false)->posx) / 2;
        y = alvo->interpolaPiso(x, true);
    }
    p.posx = x;
    p.linhaGuia = nullptr;
    p.proximoBloco = PROXIMO_NENHUM;
    p.stamina = 1;
    p.vely = 0;
    p.fimDaAnimacao = false;
    switch (cena) {
        case ANDANDO:
            p.posy = p.posyAnt = y;
            p.estado = ESTADO_PISO;
            break;
        case CAINDO:
            p.posy = p.posyAnt = 20;
            p.estado = ESTADO_CAINDO;
            p.direcao = -1;  // the mirrored trail
            break;
        case EQUILIBRIO:
            p.posy = p.posyAnt = y;
            p.estado = ESTADO_EQUILIBRIO;
            p.equilibrio_posx = 0;
            p.equilibrio_fator = 0.15;
            break;
    }
}

void BM_QuadroDoAlpinista(benchmark::State& state) {
    if (!arquivo()) {
        state.SkipWithError("no resources.dat");
        return;
    }
    const Cena cena = static_cast<Cena>(state.range(0));
    int linhas = 0;
    const short bloco = blocoMaisCheio(cena == EQUILIBRIO ? LC_TIPO_EQUILIBRIO : 0, &linhas);
    BITMAP* tela = create_bitmap(400, 300);
    auto p = std::make_unique<Protagonista>(200, 150, ESTADO_PISO, nullptr, bloco, nullptr);
    poeNaCena(*p, cena);
    RLG_dt = 1.0 / 60;
    key[KEY_RIGHT] = cena == ANDANDO;  // walking right
    int quadro = 0, naCena = 0;
    for (auto _ : state) {
        RLG_elapsed_time += 16;
        p->atualizaMotor();
        p->desenha(tela);
        benchmark::ClobberMemory();
        const char e = p->estado;
        naCena += cena == ANDANDO     ? e == ESTADO_PISOMOV
                  : cena == CAINDO    ? e == ESTADO_CAINDO
                                      : (e == ESTADO_EQUILIBRIO || e == ESTADO_EQUILIBRIOMOV);
        // Back to the start before he walks, falls or balances out of the scene.
        if (++quadro % 40 == 0 || p->proximoBloco != PROXIMO_NENHUM) poeNaCena(*p, cena);
    }
    key[KEY_RIGHT] = 0;
    state.counters["block"] = bloco;
    state.counters["lines"] = linhas;
    // The share of frames spent in the scene's own state(s).
    state.counters["in_scene"] = quadro ? static_cast<double>(naCena) / quadro : 0;
    destroy_bitmap(tela);
}
BENCHMARK(BM_QuadroDoAlpinista)->ArgName("scene")->Arg(ANDANDO)->Arg(CAINDO)->Arg(EQUILIBRIO)->Unit(benchmark::kMicrosecond);

}  // namespace
