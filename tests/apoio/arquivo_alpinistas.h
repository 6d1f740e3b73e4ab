// A small archive made in memory for the climbers' drawing tests: every
// animation frame and picture the climbers and their gauges draw, each a
// 6x10 block of two colours that name it (the left half and the right half
// differ, so a mirrored drawing shows), with its hot spot at (3, 9), the
// bottom of the seam; animations have the frame counts of the real archive.
// DADOS_AUDIO holds silent samples, so sounds can be recorded.
#ifndef VYRN_TESTES_APOIO_ARQUIVO_ALPINISTAS_H
#define VYRN_TESTES_APOIO_ARQUIVO_ALPINISTAS_H

#include <allegro.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "frame/definicoes.h"
#include "frame/recursos.h"

// The box around every pixel of `bmp` that is not `fundo`; w() is 0 when none.
struct Caixa {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    int w() const { return x1 - x0 + 1; }
    int h() const { return y1 - y0 + 1; }
};
inline Caixa caixaDesenhada(BITMAP* bmp, int fundo) {
    Caixa c{bmp->w, bmp->h, -1, -1};
    for (int y = 0; y < bmp->h; ++y)
        for (int x = 0; x < bmp->w; ++x)
            if (getpixel(bmp, x, y) != fundo) {
                c.x0 = std::min(c.x0, x), c.y0 = std::min(c.y0, y);
                c.x1 = std::max(c.x1, x), c.y1 = std::max(c.y1, y);
            }
    if (c.x1 < 0) c = Caixa{};
    return c;
}

class ArquivoAlpinistasTeste {
public:
    static constexpr int LARGURA = 6;
    static constexpr int ALTURA = 10;
    static constexpr int HOTX = 3;
    static constexpr int HOTY = 9;

    // The colour of the left (or right) half of a frame of an animation item,
    // or of a single picture (quadro -1).
    static int cor(int entrada, int item, int quadro, bool metadeDireita) {
        return makecol(item * 6 + (metadeDireita ? 3 : 0), quadro < 0 ? 250 : quadro * 30, entrada * 30 + 1);
    }

    ArquivoAlpinistasTeste() {
        raiz_.assign(DADOS_NUM_ENTRADAS + 1, DATAFILE{nullptr, DAT_FILE, 0, nullptr});
        raiz_[DADOS_NUM_ENTRADAS] = {nullptr, DAT_END, 0, nullptr};
        // Each animation with the frames the real archive gives it, so a
        // frame drawn out of range reads past the end (and the sanitizer says so).
        std::vector<int> olek(QUADROS_OLEK, QUADROS_OLEK + OLEK_NUM_ANIMACOES);
        entrada(DADOS_OLEK, olek);
        std::vector<int> gfx(GFX_NUM_ITENS, 0);
        gfx[GFX_DEATHBLOOD] = QUADROS_GFX_DEATHBLOOD;
        gfx[GFX_DELTA] = QUADROS_GFX_DELTA;
        gfx[GFX_SNOWHARDHIT] = QUADROS_GFX_SNOWHARDHIT;
        gfx[GFX_SNOWPIOLET] = QUADROS_GFX_SNOWPIOLET;
        entrada(DADOS_GFX, gfx);
        entrada(DADOS_GUI, std::vector<int>(GUI_NUM_FIGURAS, 0));
        std::vector<int> gaspor(GASPOR_NUM_ITENS, 0);
        gaspor[GASPOR_ANDANDO] = QUADROS_GASPOR_ANDANDO;
        gaspor[GASPOR_CAI] = QUADROS_GASPOR_CAI;
        gaspor[GASPOR_PAREDE] = QUADROS_GASPOR_PAREDE;
        entrada(DADOS_GASPOR, gaspor);
        // The samples.
        auto& audio = listas_.emplace_back(AMOSTRA_NUM_ITENS + 1, DATAFILE{nullptr, DAT_END, 0, nullptr});
        for (int i = 0; i < AMOSTRA_NUM_ITENS; ++i) {
            SAMPLE* s = create_sample(16, 0, 22050, 8);
            amostras_.push_back(s);
            audio[static_cast<size_t>(i)] = {s, DAT_SAMPLE, 0, nullptr};
        }
        raiz_[DADOS_AUDIO].dat = audio.data();
        anterior_ = _G_dados;
        _G_dados = raiz_.data();
    }
    ~ArquivoAlpinistasTeste() {
        _G_dados = anterior_;
        for (BITMAP* b : bitmaps_) destroy_bitmap(b);
        for (SAMPLE* s : amostras_) destroy_sample(s);
    }
    ArquivoAlpinistasTeste(const ArquivoAlpinistasTeste&) = delete;
    ArquivoAlpinistasTeste& operator=(const ArquivoAlpinistasTeste&) = delete;

    // The picture of an item (quadro -1) or a frame of an animation item.
    BITMAP* bitmap(int entrada, int item, int quadro = -1) {
        DATAFILE* d = static_cast<DATAFILE*>(raiz_[static_cast<size_t>(entrada)].dat);
        if (quadro < 0) return static_cast<BITMAP*>(d[item].dat);
        return static_cast<BITMAP*>(static_cast<DATAFILE*>(d[item].dat)[quadro].dat);
    }

    // Gives a single picture another size (same two colours, hot spot kept).
    void redimensiona(int entrada, int item, int w, int h) {
        DATAFILE* d = static_cast<DATAFILE*>(raiz_[static_cast<size_t>(entrada)].dat);
        BITMAP* b = create_bitmap(w, h);
        rectfill(b, 0, 0, w / 2 - 1, h - 1, cor(entrada, item, -1, false));
        rectfill(b, w / 2, 0, w - 1, h - 1, cor(entrada, item, -1, true));
        bitmaps_.push_back(b);
        d[item].dat = b;
    }

private:
    std::vector<DATAFILE> raiz_;
    std::deque<std::vector<DATAFILE>> listas_;  // stable addresses
    std::vector<BITMAP*> bitmaps_;
    std::vector<SAMPLE*> amostras_;
    DATAFILE* anterior_ = nullptr;
    DATAFILE_PROPERTY hot_[3];
    char hotx_[4] = "3";
    char hoty_[4] = "9";

    DATAFILE_PROPERTY* propriedades() {
        hot_[0] = {hotx_, DAT_ID('H', 'O', 'T', 'X')};
        hot_[1] = {hoty_, DAT_ID('H', 'O', 'T', 'Y')};
        hot_[2] = {nullptr, DAT_END};
        return hot_;
    }

    BITMAP* pinta(int entrada, int item, int quadro) {
        BITMAP* b = create_bitmap(LARGURA, ALTURA);
        rectfill(b, 0, 0, HOTX - 1, ALTURA - 1, cor(entrada, item, quadro, false));
        rectfill(b, HOTX, 0, LARGURA - 1, ALTURA - 1, cor(entrada, item, quadro, true));
        bitmaps_.push_back(b);
        return b;
    }

    // An entry whose item i is an animation of quadros[i] frames, or a
    // single picture where that count is 0.
    void entrada(int qual, const std::vector<int>& quadros) {
        const size_t itens = quadros.size();
        auto& lista = listas_.emplace_back(itens + 1, DATAFILE{nullptr, DAT_END, 0, nullptr});
        for (size_t i = 0; i < itens; ++i) {
            const int item = static_cast<int>(i);
            if (quadros[i] > 0) {
                auto& q = listas_.emplace_back(static_cast<size_t>(quadros[i] + 1), DATAFILE{nullptr, DAT_END, 0, nullptr});
                for (int f = 0; f < quadros[i]; ++f)
                    q[static_cast<size_t>(f)] = {pinta(qual, item, f), DAT_BITMAP, 0, propriedades()};
                lista[i] = {q.data(), DAT_FILE, 0, nullptr};
            } else {
                lista[i] = {pinta(qual, item, -1), DAT_BITMAP, 0, propriedades()};
            }
        }
        raiz_[static_cast<size_t>(qual)].dat = lista.data();
    }
};

#endif
