#include "terrain/desenho_bloco.h"

#include <cstdint>

#include "frame/acesso_dados.h"

namespace {

// No pixel of the picture is of its mask colour: a masked drawing of it is
// a plain copy.
bool semCorDeMascara(BITMAP* bmp) {
    const int mascara = bitmap_mask_color(bmp);
    if (bitmap_color_depth(bmp) == 32 && is_memory_bitmap(bmp)) {
        const uint32_t m = static_cast<uint32_t>(mascara);
        for (int y = 0; y < bmp->h; ++y) {
            const uint32_t* linha = reinterpret_cast<const uint32_t*>(bmp->line[y]);
            for (int x = 0; x < bmp->w; ++x)
                if (linha[x] == m) return false;
        }
        return true;
    }
    for (int y = 0; y < bmp->h; ++y)
        for (int x = 0; x < bmp->w; ++x)
            if (getpixel(bmp, x, y) == mascara) return false;
    return true;
}

}  // namespace

void desenhaCeuEFundo(BITMAP* alvo, BITMAP* fundo) {
    // A backdrop over the whole target without a see-through pixel hides
    // the sky entirely.
    if (fundo && fundo->w >= alvo->w && fundo->h >= alvo->h &&
        bitmap_color_depth(fundo) == bitmap_color_depth(alvo) && semCorDeMascara(fundo)) {
        blit(fundo, alvo, 0, 0, 0, 0, alvo->w, alvo->h);
        return;
    }
    clear_bitmap(alvo);
    clear_to_color(alvo, makecol(101, 105, 135));
    if (fundo) draw_sprite(alvo, fundo, 0, 0);
}

void desenhaCeuEFundo(BITMAP* alvo) { desenhaCeuEFundo(alvo, bitmapDados(DADOS_CENARIO, CEN_FUNDO)); }

void desenhaTerrenoBloco(BITMAP* alvo, Catalogo& c, const OpcoesDesenhoBloco& opcoes) {
    PincelDireto p{alvo};
    percorreTerrenoBloco(p, c, opcoes);
}
