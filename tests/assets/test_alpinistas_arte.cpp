// The climbers' frames as the game draws them: one body size for the
// collision probes, the composites that the balance and the ending build
// from separate frames, and a dark outline wherever a climber meets the
// transparent background (so no blended fringe shows on snow).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "apoio/comum.h"
#include "frame/acesso_dados.h"

namespace {

const DATAFILE* quadros(int entrada, int item) {
    const DATAFILE* e = static_cast<const DATAFILE*>(carregaRecursosTeste()[entrada].dat);
    return static_cast<const DATAFILE*>(e[item].dat);
}
BITMAP* bmp(const DATAFILE* o) { return static_cast<BITMAP*>(o->dat); }
int conta(const DATAFILE* d) {
    int n = 0;
    while (d[n].type != DAT_END) ++n;
    return n;
}
bool opaco(BITMAP* b, int x, int y) {
    return x >= 0 && y >= 0 && x < b->w && y < b->h && getpixel(b, x, y) != makecol(255, 0, 255);
}
int primeiraLinha(BITMAP* b) {
    for (int y = 0; y < b->h; ++y)
        for (int x = 0; x < b->w; ++x)
            if (opaco(b, x, y)) return y;
    return b->h;
}

struct Item {
    int entrada, item;
    const char* nome;
};

class Alpinistas : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(carregaRecursosTeste(), nullptr); }
};

// The head test sits 47 px above the feet: standing, walking and the menu
// walk of either climber keep the cap's top within a few pixels of it.
TEST_F(Alpinistas, QuadrosDePeDosDoisTemAMesmaAltura) {
    const Item itens[] = {{DADOS_OLEK, OLEK_EM_PE, "standing"},
                          {DADOS_OLEK, OLEK_EM_PE_MAC, "standing with the axe"},
                          {DADOS_OLEK, OLEK_ANDA, "walking"},
                          {DADOS_OLEK, OLEK_ANDA_MAC, "walking with the axe"},
                          {DADOS_GASPOR, GASPOR_ANDANDO, "Gaspor walking"}};
    for (const auto& it : itens) {
        const DATAFILE* q = quadros(it.entrada, it.item);
        for (int i = 0; i < conta(q); ++i) {
            BITMAP* b = bmp(&q[i]);
            const int altura = propriedadeHot(&q[i], 'Y') - primeiraLinha(b);
            EXPECT_GE(altura, 44) << it.nome << " frame " << i;
            EXPECT_LE(altura, 49) << it.nome << " frame " << i;
        }
    }
}

// The balance composite (the legs and the torso into 32x49) and the ending
// composite (the legs and the carrying body into 33x49) cut whatever lies beyond, and the
// torso must meet the legs: no gap of background between them at the hip.
TEST_F(Alpinistas, PartesDoEquilibrioEDoFimCabemNaMontagemEJuntamNoQuadril) {
    const DATAFILE* pernas = quadros(DADOS_OLEK, OLEK_EQUILIBRIO_PERNAS);
    const DATAFILE* troncos = quadros(DADOS_OLEK, OLEK_EQUILIBRIO_TRONCO);
    const DATAFILE* carga = quadros(DADOS_OLEK, OLEK_CARREGA);
    struct Parte {
        const DATAFILE* q;
        int w, h;
        const char* nome;
    };
    for (const auto& p : {Parte{pernas, 32, 49, "legs"}, Parte{troncos, 32, 49, "torso"}, Parte{carga, 33, 49, "carrying body"}})
        for (int i = 0; i < conta(p.q); ++i) {
            EXPECT_LE(bmp(&p.q[i])->w, p.w) << p.nome << " frame " << i;
            EXPECT_LE(bmp(&p.q[i])->h, p.h) << p.nome << " frame " << i;
        }
    auto junta = [](BITMAP* baixo, BITMAP* cima, int dy) {
        // The composite column by column: every column the upper part
        // covers near its bottom edge continues into the legs below it.
        int fundoCima = -1;
        for (int y = 0; y < cima->h; ++y)
            for (int x = 0; x < cima->w; ++x)
                if (opaco(cima, x, y)) fundoCima = std::max(fundoCima, y + dy);
        bool encosta = false;
        for (int x = 0; x < baixo->w; ++x)
            for (int y = fundoCima - 2; y <= fundoCima + 2; ++y)
                encosta = encosta || (opaco(baixo, x, y) && opaco(cima, x, y - dy));
        return encosta;
    };
    for (int t = 0; t < QUADROS_OLEK[OLEK_EQUILIBRIO_TRONCO]; ++t)
        for (int l = 0; l < conta(pernas); ++l)
            EXPECT_TRUE(junta(bmp(&pernas[l]), bmp(&troncos[t]), t == 2 ? 1 : 0))
                << "torso " << t << " over legs " << l << " leaves a gap at the hip";
    for (int l = 0; l < conta(pernas); ++l)
        EXPECT_TRUE(junta(bmp(&pernas[l]), bmp(&carga[0]), 0)) << "carrying body over legs " << l;
    for (int l = 1; l < conta(pernas); ++l) {
        EXPECT_EQ(propriedadeHot(&pernas[l], 'X'), propriedadeHot(&pernas[0], 'X'));
        EXPECT_EQ(propriedadeHot(&pernas[l], 'Y'), propriedadeHot(&pernas[0], 'Y'));
    }
}

// Every climber pixel that touches the transparent background is part of a
// dark outline: a blended or bright edge would show as a fringe on the snow
// and the sky.
TEST_F(Alpinistas, TodoQuadroDosAlpinistasTemContornoEscuro) {
    std::vector<Item> itens;
    for (int i = 0; i < OLEK_NUM_ANIMACOES; ++i) itens.push_back({DADOS_OLEK, i, "Olek"});
    for (int i : {GASPOR_ANDANDO, GASPOR_CAI, GASPOR_PAREDE}) itens.push_back({DADOS_GASPOR, i, "Gaspor"});
    auto verifica = [](BITMAP* b, const std::string& onde) {
        int claros = 0;
        for (int y = 0; y < b->h; ++y)
            for (int x = 0; x < b->w; ++x) {
                if (!opaco(b, x, y)) continue;
                const bool borda = !opaco(b, x - 1, y) || !opaco(b, x + 1, y) || !opaco(b, x, y - 1) || !opaco(b, x, y + 1);
                const int c = getpixel(b, x, y);
                if (borda && getr(c) + getg(c) + getb(c) > 3 * 60) ++claros;
            }
        EXPECT_EQ(claros, 0) << onde << ": bright pixels on the outline";
    };
    for (const auto& it : itens) {
        const DATAFILE* q = quadros(it.entrada, it.item);
        for (int i = 0; i < conta(q); ++i)
            verifica(bmp(&q[i]), std::string(it.nome) + " item " + std::to_string(it.item) + " frame " + std::to_string(i));
    }
    const DATAFILE* gaspor = static_cast<const DATAFILE*>(carregaRecursosTeste()[DADOS_GASPOR].dat);
    verifica(bmp(&gaspor[GASPOR_MORTO]), "Gaspor lying");
}

}  // namespace
