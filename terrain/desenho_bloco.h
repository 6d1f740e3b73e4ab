// The terrain of a block drawn in the order of a frame of play: sky and
// backdrop, polygons, ceilings and walls, then floors, balance beams, spikes
// and ice ledges, the blood stain, and the ice floor. The game screen, the
// drawing tests and the benchmarks all draw a block through here.
//
// The drawing is a walk over the block's pieces in that order, handed to a
// brush (pincel) piece by piece. Each piece is still, its picture depending
// only on the catalogue's lines, the block and the archive, or live, reading
// the clock, the random generator or the map's flags: the ice ledges with
// their cracks and shards, the ice floor, the props between the stain and
// the ice floor. A brush has three operations, each taking a function that
// draws the piece into the bitmap it is given:
//   fundo(f)   a still piece that covers the whole target (the sky and backdrop);
//   parado(f)  a still piece that draws only through the mask colour (pictures
//              and rotated strips, no polygons);
//   vivo(f)    a live piece.
// PincelDireto draws every piece into the target at once; the terrain layer
// (terrain/camada_terreno.h) keeps the still runs in bitmaps of its own.
#ifndef VYRN_DESENHO_BLOCO_H
#define VYRN_DESENHO_BLOCO_H

#include <allegro.h>

#include <functional>

#include "terrain/catalogo.h"

// The sky colour and the backdrop picture over the whole target. A backdrop
// that covers the target and has no pixel of the mask colour is one blit.
void desenhaCeuEFundo(BITMAP* alvo, BITMAP* fundo);
// ... with the archive's backdrop.
void desenhaCeuEFundo(BITMAP* alvo);

struct OpcoesDesenhoBloco {
    // Whether a balance line is drawn (the game screen leaves out those that
    // stand for placed ladders, which it draws as pictures); empty: all are.
    // Its answer must depend on the line's points and the block only.
    std::function<bool(LinhaCen& linha)> desenhaEquilibrio;
    // Drawn after the blood stain and before the ice floor (the game screen's
    // props of that layer); empty: nothing. A live piece.
    std::function<void(BITMAP* alvo)> antesDoGeloChao;
};

// Every piece drawn into the target as it comes.
struct PincelDireto {
    BITMAP* alvo;
    template <class F>
    void fundo(F&& f) { f(alvo); }
    template <class F>
    void parado(F&& f) { f(alvo); }
    template <class F>
    void vivo(F&& f) { f(alvo); }
};

// The catalogue's polygons and lines, its stain and its ice floor, in that
// order, piece by piece to the brush. Only an ice floor in the first line
// slot is drawn. The polygons come first: whatever a brush does with the
// run of still pieces that starts the walk, they are in it.
template <class Pincel>
void percorreTerrenoBloco(Pincel& p, Catalogo& c, const OpcoesDesenhoBloco& opcoes) {
    for (short i = 0; i < c.depoisUltimoPoligono; ++i) {
        LinhaCen& poligono = c.poligono[i];
        p.parado([&poligono](BITMAP* b) { poligono.desenhaPoligono(b); });
    }
    // Ceilings and walls first, so floors and beams lie over their ends.
    for (short i = 0; i < c.depoisUltima; ++i) {
        LinhaCen& l = c.linha[i];
        if (l.tipo == LC_TIPO_TETO) p.parado([&l](BITMAP* b) { l.desenhaTeto(b); });
        if (l.tipo == LC_TIPO_PAREDE_ESQ || l.tipo == LC_TIPO_PAREDE_DIR)
            p.parado([&l](BITMAP* b) { l.desenhaParede(b); });
    }
    for (short i = 0; i < c.depoisUltima; ++i) {
        LinhaCen& l = c.linha[i];
        switch (l.tipo) {
            case LC_TIPO_PISO: p.parado([&l](BITMAP* b) { l.desenhaChao(b); }); break;
            case LC_TIPO_EQUILIBRIO:
                if (!opcoes.desenhaEquilibrio || opcoes.desenhaEquilibrio(l))
                    p.parado([&l](BITMAP* b) { l.desenhaEquilibrio(b); });
                break;
            case LC_TIPO_ESPINHOS: p.parado([&l](BITMAP* b) { l.desenhaEspinhos(b); }); break;
            // Cracks follow the clock, shards fall, blink and jitter.
            case LC_TIPO_GELO:
            case LC_TIPO_GELO_OFF: p.vivo([&l](BITMAP* b) { l.desenhaGelo(b); }); break;
            default: break;
        }
    }
    p.parado([&c](BITMAP* b) { c.desenhaManchaSangue(b); });
    if (opcoes.antesDoGeloChao) p.vivo(opcoes.antesDoGeloChao);
    if (c.depoisUltima > 0 && (c.linha[0].tipo == LC_TIPO_GELO2 || c.linha[0].tipo == LC_TIPO_GELO2_OFF)) {
        LinhaCen& gelo = c.linha[0];
        p.vivo([&gelo](BITMAP* b) { gelo.desenhaGelo2(b); });
    }
}

// The whole walk drawn into the target at once.
void desenhaTerrenoBloco(BITMAP* alvo, Catalogo& c, const OpcoesDesenhoBloco& opcoes = {});

#endif
