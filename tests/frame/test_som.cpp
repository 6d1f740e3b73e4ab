// Sound effects: which sample of entry 1 each sound plays, and how loud.
#include <gtest/gtest.h>

#include <vector>

#include "frame/auxiliar.h"
#include "frame/definicoes.h"
#include "frame/som.h"

namespace {

struct Tocado {
    const SAMPLE* amostra;
    int item, volume, pan, frequencia, repetir;
};

std::vector<Tocado>& tocados() {
    static std::vector<Tocado> t;
    return t;
}

void grava(const SAMPLE* a, int item, int volume, int pan, int frequencia, int repetir) {
    tocados().push_back({a, item, volume, pan, frequencia, repetir});
}

// An archive whose entry 1 holds 15 distinct samples.
class Som : public testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 15; ++i) {
            amostras[i] = create_sample(16, 0, 22050, 100 + i);
            audio[i] = DATAFILE{amostras[i], DAT_SAMPLE, 0, nullptr};
        }
        audio[15] = DATAFILE{nullptr, DAT_END, 0, nullptr};
        raiz[0] = DATAFILE{nullptr, DAT_FILE, 0, nullptr};
        raiz[1] = DATAFILE{audio, DAT_FILE, 0, nullptr};
        raiz[2] = DATAFILE{nullptr, DAT_END, 0, nullptr};
        anterior = _G_dados;
        _G_dados = raiz;
        gravadorSom = grava;
        tocados().clear();
        semeiaAleatorio(20261216);
    }
    void TearDown() override {
        gravadorSom = nullptr;
        _G_dados = anterior;
        for (SAMPLE* a : amostras) destroy_sample(a);
    }

    SAMPLE* amostras[15];
    DATAFILE audio[16];
    DATAFILE raiz[3];
    DATAFILE* anterior = nullptr;
};

TEST_F(Som, CadaSomTocaSuaAmostraNoSeuVolume) {
    struct Caso {
        short som;
        int item, volume;
    };
    const Caso casos[] = {
        {SOM_PIOLET_AR, 11, 70}, {SOM_PIOLET_HIT, 12, 110}, {SOM_PIOLET_HIT2, 12, 12}, {SOM_ICEBREAK, 4, 100},
        {SOM_HARDHIT, 3, 200},   {SOM_MENUOVER, 8, 18},     {SOM_MENUOK, 7, 120},     {SOM_MENUBACK, 6, 85},
        {SOM_MENUPLAY, 9, 240},  {SOM_BONE, 0, 220},        {SOM_ICECRACK, 5, 32},    {SOM_DIALOGBOX, 1, 32},
        {SOM_PAREDEQUEBRA, 10, 200}, {SOM_EASTEREGG, 2, 200},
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
        ASSERT_TRUE(t.amostra == amostras[13] || t.amostra == amostras[14]);
        EXPECT_EQ(t.volume, 27);
        EXPECT_EQ(t.pan, 128);
        EXPECT_EQ(t.frequencia, 1000);
        ++vezes[t.amostra == amostras[14]];
    }
    // About half each (600 tosses: 300 +- 3 standard deviations of 12).
    EXPECT_GT(vezes[0], 240);
    EXPECT_GT(vezes[1], 240);
}

TEST_F(Som, VozesZeroEForaDaTabelaNaoTocamNada) {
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
