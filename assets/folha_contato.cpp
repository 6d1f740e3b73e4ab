// The contact sheet of "resources.dat": every picture of the archive at 2x on
// a neutral background, labelled with its entry and item number; every
// animation as a strip of its frames (frame numbers under them). A picture's
// bounds show as a thin dark frame, its hot spot (where it has one) as red
// ticks outside that frame, at HOTX below and HOTY to the left. The two
// bitmap fonts are shown as sample lines. Written as one PNG.
//
// Usage: folha_contato RESOURCES.DAT SAIDA.PNG
#include <allegro.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/gravapng.h"

namespace {

constexpr int ESCALA = 2;
constexpr int LARGURA = 1800;  // of the sheet
constexpr int MARGEM = 12;
constexpr int ROTULO = 12;  // height of a label line

int corFundo() { return makecol32(132, 136, 140); }
int corCaixa() { return makecol32(96, 100, 104); }
int corTexto() { return makecol32(16, 16, 20); }
int corHot() { return makecol32(230, 20, 20); }

[[noreturn]] void falha(const std::string& msg) {
    std::fprintf(stderr, "folha_contato: %s\n", msg.c_str());
    std::exit(1);
}

// One piece to place: a single picture or an animation's frames.
struct Peca {
    std::string rotulo;
    std::vector<const DATAFILE*> quadros;
    bool animacao = false;
};

int hot(const DATAFILE* o, char eixo) {
    const char* v = get_datafile_property(o, DAT_ID('H', 'O', 'T', eixo));
    return (v && *v) ? std::atoi(v) : -1;
}

BITMAP* bmp(const DATAFILE* o) { return static_cast<BITMAP*>(o->dat); }

// The width and height a piece takes on the sheet.
void medida(const Peca& p, int* w, int* h) {
    int largura = 0, altura = 0;
    for (const DATAFILE* q : p.quadros) {
        largura += bmp(q)->w * ESCALA + 8;
        altura = std::max(altura, bmp(q)->h * ESCALA);
    }
    const int texto = static_cast<int>(p.rotulo.size()) * 8 + 4;
    *w = std::max(largura, texto);
    *h = ROTULO + altura + 6 + (p.animacao ? ROTULO : 0);
}

void desenhaPeca(BITMAP* folha, const Peca& p, int x, int y) {
    textout_ex(folha, font, p.rotulo.c_str(), x, y + 2, corTexto(), -1);
    int xq = x + 4;
    const int yq = y + ROTULO + 2;
    for (size_t i = 0; i < p.quadros.size(); ++i) {
        BITMAP* b = bmp(p.quadros[i]);
        const int w = b->w * ESCALA, h = b->h * ESCALA;
        rect(folha, xq - 1, yq - 1, xq + w, yq + h, corCaixa());
        masked_stretch_blit(b, folha, 0, 0, b->w, b->h, xq, yq, w, h);
        const int hx = hot(p.quadros[i], 'X'), hy = hot(p.quadros[i], 'Y');
        if (hx >= 0) vline(folha, xq + hx * ESCALA, yq + h + 1, yq + h + 4, corHot());
        if (hy >= 0) hline(folha, xq - 4, yq + hy * ESCALA, xq - 2, corHot());
        if (p.animacao) textout_ex(folha, font, std::to_string(i).c_str(), xq, yq + h + 5, corTexto(), -1);
        xq += w + 8;
    }
}

// The pieces of one picture entry: items in index order.
std::vector<Peca> pecas(const DATAFILE* d, int entrada) {
    std::vector<Peca> v;
    for (int i = 0; d[i].type != DAT_END; ++i) {
        Peca p;
        p.rotulo = std::to_string(entrada) + "." + std::to_string(i);
        if (d[i].type == DAT_BITMAP) {
            p.quadros.push_back(&d[i]);
        } else if (d[i].type == DAT_FILE) {
            const DATAFILE* q = static_cast<const DATAFILE*>(d[i].dat);
            for (int k = 0; q[k].type != DAT_END; ++k)
                if (q[k].type == DAT_BITMAP) p.quadros.push_back(&q[k]);
            p.animacao = true;
            p.rotulo += " (" + std::to_string(p.quadros.size()) + " frames)";
        }
        if (!p.quadros.empty()) v.push_back(p);
    }
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s RESOURCES.DAT OUTPUT.PNG\n", argv[0]);
        return 2;
    }
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) falha("cannot start the graphics library");
    set_color_depth(32);
    DATAFILE* dados = load_datafile(argv[1]);
    if (!dados) falha(std::string("cannot load ") + argv[1]);

    // Lay out entry by entry: a heading, then the pieces left to right.
    struct Lugar {
        const Peca* peca;
        int x, y;
    };
    std::vector<std::vector<Peca>> porEntrada;
    std::vector<int> entradas;
    for (int e = 0; dados[e].type != DAT_END; ++e)
        if (dados[e].type == DAT_FILE) {
            std::vector<Peca> p = pecas(static_cast<const DATAFILE*>(dados[e].dat), e);
            if (p.empty()) continue;  // the samples
            porEntrada.push_back(std::move(p));
            entradas.push_back(e);
        }
    std::vector<Lugar> lugares;
    std::vector<std::pair<std::string, int>> titulos;
    int y = MARGEM;
    for (size_t k = 0; k < porEntrada.size(); ++k) {
        titulos.push_back({"entry " + std::to_string(entradas[k]), y});
        y += ROTULO + 6;
        int x = MARGEM, alturaLinha = 0;
        for (const Peca& p : porEntrada[k]) {
            int w = 0, h = 0;
            medida(p, &w, &h);
            if (x > MARGEM && x + w > LARGURA - MARGEM) {
                x = MARGEM;
                y += alturaLinha + 10;
                alturaLinha = 0;
            }
            lugares.push_back({&p, x, y});
            x += w + 16;
            alturaLinha = std::max(alturaLinha, h);
        }
        y += alturaLinha + 24;
    }
    // The bitmap fonts as sample lines, on a dark band (they are drawn white).
    const int yFontes = y;
    y += 2 * (ROTULO + 6) + 2 * 40;

    BITMAP* folha = create_bitmap_ex(32, LARGURA, y);
    if (!folha) falha("cannot make the sheet");
    clear_to_color(folha, corFundo());
    for (const auto& [t, ty] : titulos) {
        textout_ex(folha, font, t.c_str(), MARGEM, ty, corTexto(), -1);
        hline(folha, MARGEM, ty + ROTULO, LARGURA - MARGEM, corCaixa());
    }
    for (const Lugar& l : lugares) desenhaPeca(folha, *l.peca, l.x, l.y);

    int yf = yFontes;
    for (int e = 0; dados[e].type != DAT_END; ++e) {
        if (dados[e].type != DAT_FONT) continue;
        FONT* f = static_cast<FONT*>(dados[e].dat);
        const char* nome = get_datafile_property(&dados[e], DAT_NAME);
        textout_ex(folha, font, ("entry " + std::to_string(e) + " font " + nome).c_str(), MARGEM, yf, corTexto(), -1);
        yf += ROTULO + 6;
        const char* amostra = e == 4 ? "0123456789  100  07 59"
                                     : "The quick brown fox jumps over the lazy dog. 0123456789 !?,.:'";
        BITMAP* linha = create_bitmap_ex(32, text_length(f, amostra) + 8, text_height(f) + 4);
        clear_to_color(linha, makecol32(20, 28, 48));
        textout_ex(linha, f, amostra, 4, 2, makecol32(255, 255, 255), -1);
        stretch_blit(linha, folha, 0, 0, linha->w, linha->h, MARGEM, yf, linha->w * ESCALA, linha->h * ESCALA);
        destroy_bitmap(linha);
        yf += 40;
    }

    const bool ok = gravaPng(folha, argv[2]);
    destroy_bitmap(folha);
    unload_datafile(dados);
    if (!ok) falha(std::string("cannot write ") + argv[2]);
    return 0;
}
