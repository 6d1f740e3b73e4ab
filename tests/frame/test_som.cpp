// Sound effects: which sample of DADOS_AUDIO each sound plays, and how loud.
#include <gtest/gtest.h>

#include <vector>

#include "frame/auxiliar.h"
#include "frame/definicoes.h"
#include "frame/som.h"

namespace {

// One call that reached the sound hook: the sample pointer and the arguments it was played with.
struct Tocado {
    const SAMPLE* amostra;
    int item, volume, pan, frequencia, repetir;
};

// Function-local static, so grava (a plain function pointer) and the tests share one list.
std::vector<Tocado>& tocados() {
    static std::vector<Tocado> t;
    return t;
}

void grava(const SAMPLE* a, int item, int volume, int pan, int frequencia, int repetir) {
    tocados().push_back({a, item, volume, pan, frequencia, repetir});
}

// An archive whose DADOS_AUDIO holds its samples, each a distinct one.
class Som : public testing::Test {
protected:
    // Builds an in-memory archive. The entries before DADOS_AUDIO are empty, slot DADOS_AUDIO
    // holds the sample list, and DAT_END closes each level. Each sample gets a different length
    // (100+i), so each pointer stands for one item.
    void SetUp() override {
        for (int i = 0; i < AMOSTRA_NUM_ITENS; ++i) {
            amostras[i] = create_sample(16, 0, 22050, 100 + i);
            audio[i] = DATAFILE{amostras[i], DAT_SAMPLE, 0, nullptr};
        }
        audio[AMOSTRA_NUM_ITENS] = DATAFILE{nullptr, DAT_END, 0, nullptr};
        for (int e = 0; e < DADOS_AUDIO; ++e) raiz[e] = DATAFILE{nullptr, DAT_FILE, 0, nullptr};
        raiz[DADOS_AUDIO] = DATAFILE{audio, DAT_FILE, 0, nullptr};
        raiz[DADOS_AUDIO + 1] = DATAFILE{nullptr, DAT_END, 0, nullptr};
        // The global archive is saved here and put back in TearDown, so other tests still see
        // their own data.
        anterior = _G_dados;
        _G_dados = raiz;
        gravadorSom = grava;
        tocados().clear();
        // A fixed seed makes the footstep choices the same on every run.
        semeiaAleatorio(20261216);
    }
    void TearDown() override {
        gravadorSom = nullptr;
        _G_dados = anterior;
        for (SAMPLE* a : amostras) destroy_sample(a);
    }

    SAMPLE* amostras[AMOSTRA_NUM_ITENS];
    DATAFILE audio[AMOSTRA_NUM_ITENS + 1];
    DATAFILE raiz[DADOS_AUDIO + 2];
    DATAFILE* anterior = nullptr;
};

TEST_F(Som, CadaSomTocaSuaAmostraNoSeuVolume) {
    struct Caso {
        short som;
        int item, volume;
    };
    // SOM_PIOLET_HIT2 reuses the HIT sample at volume 12. Every other sound has its own sample.
    const Caso casos[] = {
        {SOM_PIOLET_AR, AMOSTRA_PIOLET_AR, 70},     {SOM_PIOLET_HIT, AMOSTRA_PIOLET_HIT, 110},
        {SOM_PIOLET_HIT2, AMOSTRA_PIOLET_HIT, 12},  {SOM_ICEBREAK, AMOSTRA_ICEBREAK, 100},
        {SOM_HARDHIT, AMOSTRA_HARDHIT, 200},        {SOM_MENUOVER, AMOSTRA_MENUOVER, 18},
        {SOM_MENUOK, AMOSTRA_MENUOK, 120},          {SOM_MENUBACK, AMOSTRA_MENUBACK, 85},
        {SOM_MENUPLAY, AMOSTRA_MENUPLAY, 240},      {SOM_BONE, AMOSTRA_BONE, 220},
        {SOM_ICECRACK, AMOSTRA_ICECRACK, 32},       {SOM_DIALOGBOX, AMOSTRA_DIALOGBOX, 32},
        {SOM_PAREDEQUEBRA, AMOSTRA_PAREDEQUEBRA, 200}, {SOM_EASTEREGG, AMOSTRA_EASTEREGG, 200},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.som);
        tocados().clear();
        efeitoSonoro(c.som);
        ASSERT_EQ(tocados().size(), 1u);
        const Tocado& t = tocados()[0];
        EXPECT_EQ(t.amostra, amostras[c.item]);
        EXPECT_EQ(t.volume, c.volume);
        EXPECT_EQ(t.pan, 128);
        EXPECT_EQ(t.frequencia, 1000);
        EXPECT_EQ(t.repetir, 0);
    }
}

TEST_F(Som, PassoAlternaAoAcasoEntreSuasDuasAmostras) {
    int vezes[2] = {0, 0};
    for (int i = 0; i < 600; ++i) {
        efeitoSonoro(SOM_PASSO);
        ASSERT_EQ(tocados().size(), static_cast<size_t>(i + 1));
        const Tocado& t = tocados().back();
        ASSERT_TRUE(t.amostra == amostras[AMOSTRA_PASSO_A] || t.amostra == amostras[AMOSTRA_PASSO_B]);
        EXPECT_EQ(t.volume, 27);
        EXPECT_EQ(t.pan, 128);
        EXPECT_EQ(t.frequencia, 1000);
        // The bool index counts sample B in slot 1 and sample A in slot 0.
        ++vezes[t.amostra == amostras[AMOSTRA_PASSO_B]];
    }
    // About half each (600 tosses: 300 +- 3 standard deviations of 12).
    EXPECT_GT(vezes[0], 240);
    EXPECT_GT(vezes[1], 240);
}

TEST_F(Som, VozesZeroEForaDaTabelaNaoTocamNada) {
    // Zero, negatives, ids past the table and the whole voice range must all stay silent.
    std::vector<short> mudos = {0, -1, 32, 1000, -32768};
    for (short v = VOZ_DEVO_PASSAR; v <= VOZ_GASPOOOR; ++v) mudos.push_back(v);
    for (short s : mudos) efeitoSonoro(s);
    EXPECT_TRUE(tocados().empty());
    // Nor without an archive.
    _G_dados = nullptr;
    efeitoSonoro(SOM_MENUOK);
    EXPECT_TRUE(tocados().empty());
}

}  // namespace
