// Drawing of the visible terrain lines: textured strips along each segment,
// walls, cracking and broken ice, spikes and textured polygons.
#include <algorithm>
#include <cmath>
#include <new>

#include "frame/acesso_dados.h"
#include "frame/auxiliar.h"
#include "frame/poligono_textura.h"
#include "frame/sprites.h"
#include "terrain/erros.h"
#include "terrain/linha.h"

namespace {

BITMAP* cenario(int item) { return bitmapDados(DADOS_CENARIO, item); }

BITMAP* quadroCenario(int item, int quadro) { return quadroDados(DADOS_CENARIO, item, quadro); }

unsigned int relogio() { return static_cast<unsigned int>(RLG_elapsed_time); }

// The scratch bitmap of the strips, one for every line, grown to the longest
// strip drawn so far. A strip is its top-left corner, shown to the drawing
// as a bitmap of the strip's own size: its width, height and clipping are
// narrowed for the time of the strip, its rows are the scratch bitmap's own.
class Rascunho {
public:
    // The scratch bitmap as a w x h bitmap, cleared to the mask colour; null
    // when it cannot be had.
    BITMAP* trecho(int w, int h) {
        const int profundidade = get_color_depth();
        if (!bmp_ || w > largura_ || h > altura_ || bitmap_color_depth(bmp_) != profundidade) {
            const int novaLargura = bmp_ && bitmap_color_depth(bmp_) == profundidade ? std::max(w, largura_) : w;
            const int novaAltura = bmp_ && bitmap_color_depth(bmp_) == profundidade ? std::max(h, altura_) : h;
            BITMAP* novo = create_bitmap(novaLargura, novaAltura);
            if (!novo) return nullptr;
            if (bmp_) {
                bmp_->w = largura_;  // its own size back before it goes
                bmp_->h = altura_;
                destroy_bitmap(bmp_);
            }
            bmp_ = novo;
            largura_ = novaLargura;
            altura_ = novaAltura;
        }
        bmp_->w = w;
        bmp_->h = h;
        set_clip_rect(bmp_, 0, 0, w - 1, h - 1);
        clear_to_color(bmp_, makecol(255, 0, 255));
        return bmp_;
    }

private:
    BITMAP* bmp_ = nullptr;
    int largura_ = 0;
    int altura_ = 0;
};

Rascunho rascunho;

// One strip per segment: the scratch bitmap as long as the segment (and
// `altura` high), filled by `preenche`, turned by the segment's slope about
// (0, pivoy) placed on the segment's first point. Segments shorter than a
// pixel, and strips that cannot be made, are skipped.
template <class Preenche>
void faixasAoLongo(BITMAP* contexto, ApontadorPontoCen inicio, ApontadorPontoCen final, int altura, int pivoy,
                   Preenche preenche) {
    for (ApontadorPontoCen a = inicio->posterior; a && a != final && a->posterior != final; a = a->posterior) {
        ApontadorPontoCen b = a->posterior;
        const double dx = b->posx - a->posx;
        const double dy = b->posy - a->posy;
        const double dist = std::sqrt(dx * dx + dy * dy);
        const int comprimento = static_cast<int>(dist);
        if (comprimento < 1 || altura < 1) continue;
        BITMAP* trecho = rascunho.trecho(comprimento, altura);
        if (!trecho) continue;
        preenche(trecho, dist);
        pivotaSprite(contexto, trecho, static_cast<int>(a->posx), static_cast<int>(a->posy), 0, pivoy,
                   ftofix(radtoallegang(-std::atan2(dy, dx))));
    }
}

// Copies of a texture side by side from the strip's left edge; the last is
// cut by the strip's right edge.
void ladrilhaHorizontal(BITMAP* trecho, BITMAP* textura, double dist, int y) {
    const int quant = static_cast<int>(dist / textura->w) + 1;
    for (int i = 0; i < quant; ++i) draw_sprite(trecho, textura, i * textura->w, y);
}

}  // namespace

// ---------------------------------------------------------------------------
// Strips

void LinhaCen::desenhaFaixas(BITMAP* contexto, BITMAP* textura, int pivoy) {
    if (quantpontos < 2) return;
    faixasAoLongo(contexto, inicio, final, textura->h, pivoy,
                  [textura](BITMAP* trecho, double dist) { ladrilhaHorizontal(trecho, textura, dist, 0); });
}

void LinhaCen::desenhaChao(BITMAP* contexto) {
    static const char* const nome = "LinhaCen::desenhaChao() Erro ";
    verificaCorrente(nome);
    if (tipo != LC_TIPO_PISO) relataErroFatal(nome, ERRO_NAO_PISO);
    BITMAP* textura = cenario(CEN_CHAO);
    desenhaFaixas(contexto, textura, static_cast<int>(textura->h * 0.17));
}

void LinhaCen::desenhaTeto(BITMAP* contexto) {
    static const char* const nome = "LinhaCen::desenhaTeto() Erro ";
    verificaCorrente(nome);
    if (tipo != LC_TIPO_TETO) relataErroFatal(nome, ERRO_NAO_TETO);
    BITMAP* textura = cenario(CEN_TETO);
    desenhaFaixas(contexto, textura, static_cast<int>(textura->h * 0.83));
}

void LinhaCen::desenhaEquilibrio(BITMAP* contexto) {
    static const char* const nome = "LinhaCen::desenhaEquilibrio() Erro ";
    verificaCorrente(nome);
    if (tipo != LC_TIPO_EQUILIBRIO) relataErroFatal(nome, ERRO_NAO_EQUILIBRIO);
    BITMAP* textura = cenario(CEN_EQUILIBRIO);
    desenhaFaixas(contexto, textura, static_cast<int>(textura->h * 0.225));
}

void LinhaCen::desenhaEspinhos(BITMAP* contexto) {
    static const char* const nome = "LinhaCen::desenhaEspinhos() Erro ";
    verificaCorrente(nome);
    if (tipo != LC_TIPO_ESPINHOS) relataErroFatal(nome, ERRO_NAO_ESPINHOS);
    if (quantpontos < 2) return;
    BITMAP* bmpTexturaChao = cenario(CEN_CHAO);
    BITMAP* bmpEspinhos = cenario(CEN_ESPINHOS);
    // The floor strip with the row of spikes standing on its upper edge.
    const int yChao = bmpEspinhos->h - 5;
    faixasAoLongo(contexto, inicio, final, bmpTexturaChao->h + yChao, 19,
                  [bmpTexturaChao, bmpEspinhos, yChao](BITMAP* trecho, double dist) {
                      ladrilhaHorizontal(trecho, bmpTexturaChao, dist, yChao);
                      ladrilhaHorizontal(trecho, bmpEspinhos, dist, 0);
                  });
}

void LinhaCen::desenhaParede(BITMAP* contexto) {
    static const char* const nome = "LinhaCen::desenhaParede() Erro ";
    verificaCorrente(nome);
    if (tipo != LC_TIPO_PAREDE_ESQ && tipo != LC_TIPO_PAREDE_DIR) relataErroFatal(nome, ERRO_NAO_PAREDE);
    if (quantpontos < 2) return;
    // Rock on the left of a left wall: the line runs near the texture's right side.
    BITMAP* textura = cenario(tipo == LC_TIPO_PAREDE_ESQ ? CEN_PAREDE_ESQ : CEN_PAREDE_DIR);
    const int pivox = static_cast<int>(textura->w * (tipo == LC_TIPO_PAREDE_ESQ ? 0.83 : 0.17));
    for (ApontadorPontoCen a = inicio->abaixo; a && a != final && a->abaixo != final; a = a->abaixo) {
        ApontadorPontoCen b = a->abaixo;
        const double dx = b->posx - a->posx;
        const double dy = b->posy - a->posy;
        const double dist = std::sqrt(dx * dx + dy * dy);
        const int comprimento = static_cast<int>(dist);
        if (comprimento < 1) continue;
        BITMAP* trecho = rascunho.trecho(textura->w, comprimento);
        if (!trecho) continue;
        const int quant = static_cast<int>(dist / textura->h) + 1;
        for (int i = 0; i < quant; ++i) draw_sprite(trecho, textura, 0, i * textura->h);
        pivotaSprite(contexto, trecho, static_cast<int>(a->posx), static_cast<int>(a->posy), pivox, 0,
                   ftofix(radtoallegang(std::atan2(dx, dy))));
    }
}

// ---------------------------------------------------------------------------
// Ice

void LinhaCen::avancaRachadura() {
    if (cronometroGelo > 0 && relogio() - cronoAnimGelo > 59u) {
        ++frameGelo;
        cronoAnimGelo = relogio();
    }
    if (frameGelo > 2) frameGelo = 2;
}

// The shards fall under gravity until they are off the bottom of the block.
bool LinhaCen::caiCacos() {
    if (posyGeloCaco >= NADA_ABAIXO) return false;
    velyGeloCaco += 380 * RLG_dt;
    posyGeloCaco += velyGeloCaco * RLG_dt;
    return true;
}

// The blink stamp is cronometroGelo itself (the climber leaves -1 there).
bool LinhaCen::piscaCacos() {
    if (relogio() - static_cast<unsigned int>(cronometroGelo) > 29u) {
        piscaCaco = !piscaCaco;
        cronometroGelo = static_cast<int>(relogio());
    }
    return piscaCaco;
}

void LinhaCen::desenhaGelo(BITMAP* contexto) {
    static const char* const nome = "LinhaCen::desenhaGelo() Erro ";
    verificaCorrente(nome);
    if (tipo != LC_TIPO_GELO && tipo != LC_TIPO_GELO_OFF) relataErroFatal(nome, ERRO_NAO_GELO);
    if (dirGelo != 1 && dirGelo != -1) relataErroFatal(nome, ERRO_DIRECAO_INVALIDA);

    if (tipo == LC_TIPO_GELO) {
        avancaRachadura();
        BITMAP* quadro = quadroCenario(CEN_GELO, frameGelo);
        ApontadorPontoCen apoio = obtemExtremo(true);
        if (!apoio) return;
        const int y = static_cast<int>(apoio->posy - 4.5);
        if (dirGelo == 1)
            draw_sprite(contexto, quadro, static_cast<int>(apoio->posx) + 3, y);
        else
            draw_sprite_h_flip(contexto, quadro, static_cast<int>(apoio->posx) - 3, y);
        return;
    }

    if (!caiCacos()) return;
    int hy[5];
    hy[0] = 16 + static_cast<int>(5 * aleatorioUnif());
    hy[1] = static_cast<int>(5 * aleatorioUnif());
    hy[2] = 6 + static_cast<int>(4 * aleatorioUnif());
    hy[3] = 14 + static_cast<int>(3 * aleatorioUnif());
    hy[4] = 2 + static_cast<int>(2 * aleatorioUnif());
    if (!piscaCacos()) return;

    static const int dx[5] = {-5, 32, 14, 25, 3};
    ApontadorPontoCen apoio = obtemExtremo(dirGelo == 1);
    if (!apoio) return;
    const int y = static_cast<int>(posyGeloCaco);
    for (int i = 0; i < 5; ++i) {
        BITMAP* caco = cenario(CEN_CACO1 + i);
        if (dirGelo == 1)
            draw_sprite(contexto, caco, static_cast<int>(apoio->posx) + dx[i], y + hy[i]);
        else  // the same layout mirrored about the last end
            draw_sprite_h_flip(contexto, caco, static_cast<int>(apoio->posx) - dx[i] - caco->w, y + hy[i]);
    }
}

void LinhaCen::desenhaGelo2(BITMAP* contexto) {
    static const char* const nome = "LinhaCen::desenhaGelo2() Erro ";
    verificaCorrente(nome);
    if (tipo != LC_TIPO_GELO2 && tipo != LC_TIPO_GELO2_OFF) relataErroFatal(nome, ERRO_NAO_GELO2);

    if (tipo == LC_TIPO_GELO2) {
        avancaRachadura();
        desenhaFaixas(contexto, quadroCenario(CEN_GELO2, frameGelo), 4);
        return;
    }

    if (!caiCacos()) return;
    int hy[5];
    hy[0] = 6 + static_cast<int>(5 * aleatorioUnif());
    hy[1] = 9 + static_cast<int>(5 * aleatorioUnif());
    hy[2] = 15 + static_cast<int>(4 * aleatorioUnif());
    hy[3] = 23 + static_cast<int>(3 * aleatorioUnif());
    hy[4] = 12 + static_cast<int>(2 * aleatorioUnif());
    if (!piscaCacos()) return;

    static const int dx[5] = {51, 20, 8, 38, 3};
    ApontadorPontoCen apoio = obtemExtremo(true);
    if (!apoio) return;
    const int y = static_cast<int>(posyGeloCaco);
    for (int i = 0; i < 5; ++i)
        draw_sprite(contexto, cenario(CEN_CACO1 + i), static_cast<int>(apoio->posx) + dx[i], y + hy[i]);
}

// ---------------------------------------------------------------------------
// Polygons

void LinhaCen::desenhaPoligono(BITMAP* contexto) {
    static const char* const nome = "LinhaCen::desenhaPoligono() Erro ";
    verificaCorrente(nome);
    if (tipo != LC_TIPO_POLIGONO_1 && tipo != LC_TIPO_POLIGONO_2) relataErroFatal(nome, ERRO_NAO_POLIGONO);
    if (quantpontos < 2) return;

    int* pontos = new (std::nothrow) int[2 * quantpontos];
    if (!pontos) return;
    int n = 0;
    for (ApontadorPontoCen p = inicio->posterior; p && p != final && n < quantpontos; p = p->posterior) {
        pontos[2 * n] = static_cast<int>(p->posx);
        pontos[2 * n + 1] = static_cast<int>(p->posy);
        ++n;
    }
    poligono_textura(contexto, n, pontos, tipo);
    if (tipo == LC_TIPO_POLIGONO_2) {
        // The rim runs along the open chain: no segment back to the first point.
        BITMAP* bmpBorda = cenario(CEN_BORDA);
        desenhaFaixas(contexto, bmpBorda, static_cast<int>(bmpBorda->h * 0.8));
    }
    delete[] pontos;
}

// ---------------------------------------------------------------------------
// Wireframe (a debugging aid: one plain line per segment)

void LinhaCen::desenha(BITMAP* contexto) {
    verificaCorrente("LinhaCen::desenha() Erro ");
    if (quantpontos < 2) return;
    int cor;
    switch (tipo) {
        case LC_TIPO_PISO: cor = makecol(150, 150, 255); break;
        case LC_TIPO_PAREDE_ESQ:
        case LC_TIPO_PAREDE_DIR: cor = makecol(255, 255, 150); break;
        case LC_TIPO_EQUILIBRIO: cor = makecol(255, 150, 200); break;
        case LC_TIPO_OBSTETO: cor = makecol(10, 10, 10); break;
        case LC_TIPO_GELO: cor = makecol(0, 200, 255); break;
        case LC_TIPO_DESLIGADO:
        case LC_TIPO_GELO_OFF: cor = makecol(0, 50, 100); break;
        case LC_TIPO_MORTE: cor = makecol(255, 0, 0); break;
        default: cor = makecol(0, 0, 0); break;
    }
    for (ApontadorPontoCen a = inicio->posterior; a && a != final && a->posterior != final; a = a->posterior) {
        ApontadorPontoCen b = a->posterior;
        line(contexto, static_cast<int>(a->posx), static_cast<int>(a->posy), static_cast<int>(b->posx),
             static_cast<int>(b->posy), cor);
    }
}
