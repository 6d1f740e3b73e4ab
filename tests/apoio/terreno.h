// Helpers shared by the terrain tests: lines built from point lists, a
// box recorder for death tests, and small in-memory scenery archives.
#ifndef VYRN_TESTES_APOIO_TERRENO_H
#define VYRN_TESTES_APOIO_TERRENO_H

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "frame/acesso_dados.h"
#include "frame/mensagens.h"
#include "terrain/catalogo.h"
#include "terrain/erros.h"
#include "terrain/linha.h"
#include "terrain/neve.h"
#include "terrain/objeto_jogo.h"

// Inside a death test the recorded boxes die with the child; this recorder
// writes each box to stderr as "[l1|l2|l3]" so the death test can match it.
inline void gravaNoErro(const std::string& a, const std::string& b, const std::string& c) {
    std::fprintf(stderr, "[%s|%s|%s]\n", a.c_str(), b.c_str(), c.c_str());
    std::fflush(stderr);
}

// A line of one type with the points appended in order; concluded unless
// asked otherwise.
inline LinhaCen fazLinha(int tipo, std::initializer_list<std::pair<double, double>> pontos, bool concluir = true) {
    LinhaCen l;
    l.inicia(tipo);
    for (const auto& p : pontos) l.inserePonto(p.first, p.second, PC_TIPO_SUPERFICIE, false);
    if (concluir) l.conclui();
    return l;
}

// A line record that frees its chain when the test ends.
struct LinhaTeste {
    LinhaCen l;
    LinhaTeste() = default;
    explicit LinhaTeste(const LinhaCen& outra) : l(outra) {}
    LinhaTeste(int tipo, std::initializer_list<std::pair<double, double>> pontos, bool concluir = true)
        : l(fazLinha(tipo, pontos, concluir)) {}
    ~LinhaTeste() { l.esvazia(); }
    LinhaTeste(const LinhaTeste&) = delete;
    LinhaTeste& operator=(const LinhaTeste&) = delete;
    LinhaCen* operator->() { return &l; }
};

// A small scenery archive made in memory: DADOS_CENARIO holds its items, each a
// plain-coloured picture of a chosen size (the crack animations CEN_GELO and
// CEN_GELO2 are nested entries of their three frames). Tests paint the
// pictures they look at.
class CenarioTeste {
public:
    CenarioTeste() {
        for (int i = 0; i < CEN_NUM_ITENS; ++i) {
            if (i == CEN_GELO || i == CEN_GELO2) {
                DATAFILE* q = quadros(i);
                for (int f = 0; f < QUADROS_GELO; ++f)
                    q[f] = {criaBitmap(20, 10, makecol(10 + f, 200, 200)), DAT_BITMAP, 0, nullptr};
                q[QUADROS_GELO] = {nullptr, DAT_END, 0, nullptr};
                itens_[i] = {q, DAT_FILE, 0, nullptr};
            } else {
                itens_[i] = {criaBitmap(8, 8, makecol(i, 100, 100)), DAT_BITMAP, 0, nullptr};
            }
        }
        itens_[CEN_NUM_ITENS] = {nullptr, DAT_END, 0, nullptr};
        for (int e = 0; e < DADOS_NUM_ENTRADAS; ++e) raiz_[e] = {nullptr, DAT_FILE, 0, nullptr};
        raiz_[DADOS_CENARIO].dat = itens_;
        raiz_[DADOS_NUM_ENTRADAS] = {nullptr, DAT_END, 0, nullptr};
        anterior_ = _G_dados;
        _G_dados = raiz_;
    }
    ~CenarioTeste() {
        _G_dados = anterior_;
        for (BITMAP* b : bitmaps_) destroy_bitmap(b);
    }
    CenarioTeste(const CenarioTeste&) = delete;
    CenarioTeste& operator=(const CenarioTeste&) = delete;

    // Replaces a picture of the entry (or a frame of CEN_GELO or CEN_GELO2) by a new one.
    BITMAP* troca(int item, int w, int h, int cor) {
        BITMAP* b = criaBitmap(w, h, cor);
        itens_[item].dat = b;
        return b;
    }
    BITMAP* trocaQuadro(int item, int quadro, int w, int h, int cor) {
        BITMAP* b = criaBitmap(w, h, cor);
        quadros(item)[quadro].dat = b;
        return b;
    }
    BITMAP* item(int i) { return static_cast<BITMAP*>(itens_[i].dat); }
    BITMAP* quadro(int item, int q) { return static_cast<BITMAP*>(quadros(item)[q].dat); }

private:
    static_assert(QUADROS_CEN_GELO == QUADROS_CEN_GELO2, "both crack animations have the same frames");
    static constexpr int QUADROS_GELO = QUADROS_CEN_GELO;

    BITMAP* criaBitmap(int w, int h, int cor) {
        BITMAP* b = create_bitmap_ex(32, w, h);
        clear_to_color(b, cor);
        bitmaps_.push_back(b);
        return b;
    }
    // The frames of CEN_GELO or CEN_GELO2.
    DATAFILE* quadros(int item) { return quadros_[item == CEN_GELO ? 0 : 1]; }

    DATAFILE raiz_[DADOS_NUM_ENTRADAS + 1];
    DATAFILE itens_[CEN_NUM_ITENS + 1];
    DATAFILE quadros_[2][QUADROS_GELO + 1];
    std::vector<BITMAP*> bitmaps_;
    DATAFILE* anterior_ = nullptr;
};

// A picture whose every pixel tells where it came from: red = row,
// green = column, blue = a tag (never the mask colour).
inline void pintaCoordenadas(BITMAP* b, int etiqueta) {
    for (int y = 0; y < b->h; ++y)
        for (int x = 0; x < b->w; ++x) putpixel(b, x, y, makecol(y, x, etiqueta));
}
inline int linhaDe(int cor) { return getr(cor); }
inline int colunaDe(int cor) { return getg(cor); }
inline int etiquetaDe(int cor) { return getb(cor); }

// A 32-bit memory bitmap cleared to one colour that frees itself.
struct Tela {
    BITMAP* b;
    Tela(int w = 400, int h = 300, int cor = 0) : b(create_bitmap_ex(32, w, h)) { clear_to_color(b, cor); }
    ~Tela() { destroy_bitmap(b); }
    Tela(const Tela&) = delete;
    Tela& operator=(const Tela&) = delete;
    int px(int x, int y) const { return getpixel(b, x, y); }
};

#endif
