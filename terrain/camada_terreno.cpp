/*
 * Caches a block's still terrain as sheets. When desenha finds a ChaveCamada different from the
 * stored one, it walks the pieces with PincelMontagem, which draws the still runs into sheets from
 * novaFolha; fechaFolhas then bounds the see-through sheets. Every frame PincelQuadro walks again,
 * putting each sheet with poeFolha where its run starts and drawing the live pieces straight.
 * Sheets are reused across rebuilds and freed by descarta, the destructor or a move.
 */
#include "terrain/camada_terreno.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

bool operator==(const ChaveCamada& a, const ChaveCamada& b) {
    // The whole tipos array is compared. chaveDoCatalogo leaves the entries past the last line at
    // zero, so two keys of the same catalogue compare equal.
    return a.catalogo == b.catalogo && a.versao == b.versao && a.linhas == b.linhas && a.poligonos == b.poligonos &&
           std::memcmp(a.tipos, b.tipos, sizeof a.tipos) == 0 && a.manchaX == b.manchaX && a.manchaY == b.manchaY &&
           a.manchaTipo == b.manchaTipo && a.bloco == b.bloco && a.dados == b.dados && a.fundo == b.fundo &&
           a.largura == b.largura && a.altura == b.altura && a.profundidade == b.profundidade;
}

// Fills only the catalogue fields; bloco, dados and fundo are left for the caller, and desenha
// writes the target's size and depth.
ChaveCamada chaveDoCatalogo(const Catalogo& c) {
    ChaveCamada k;
    k.catalogo = &c;
    k.versao = c.versao;
    k.linhas = c.depoisUltima;
    k.poligonos = c.depoisUltimoPoligono;
    for (short i = 0; i < c.depoisUltima && i < CATALOGO_MAX_LINHAS; ++i) k.tipos[i] = c.linha[i].tipo;
    k.manchaX = c.mancha.posx;
    k.manchaY = c.mancha.posy;
    k.manchaTipo = c.mancha.tipo;
    return k;
}

CamadaTerreno::~CamadaTerreno() { descarta(); }

CamadaTerreno::CamadaTerreno(CamadaTerreno&& outra) noexcept { *this = std::move(outra); }

// The source is left with no sheets and marked invalid, so its destructor frees nothing and its
// next desenha rebuilds.
CamadaTerreno& CamadaTerreno::operator=(CamadaTerreno&& outra) noexcept {
    if (this != &outra) {
        descarta();
        folhas_ = std::move(outra.folhas_);
        quantFolhas_ = outra.quantFolhas_;
        chave_ = outra.chave_;
        valida_ = outra.valida_;
        montagens_ = outra.montagens_;
        outra.folhas_.clear();
        outra.quantFolhas_ = 0;
        outra.valida_ = false;
    }
    return *this;
}

void CamadaTerreno::descarta() {
    for (Folha& f : folhas_)
        if (f.bmp) destroy_bitmap(f.bmp);
    folhas_.clear();
    quantFolhas_ = 0;
    valida_ = false;
}

BITMAP* CamadaTerreno::novaFolha(BITMAP* alvo, bool cobre) {
    // Sheets beyond those used so far are kept, and a kept bitmap is reused when its size and
    // depth match the target.
    if (quantFolhas_ == folhas_.size()) folhas_.emplace_back();
    Folha& f = folhas_[quantFolhas_];
    const int profundidade = bitmap_color_depth(alvo);
    if (f.bmp && (f.bmp->w != alvo->w || f.bmp->h != alvo->h || bitmap_color_depth(f.bmp) != profundidade)) {
        destroy_bitmap(f.bmp);
        f.bmp = nullptr;
    }
    if (!f.bmp) f.bmp = create_bitmap_ex(profundidade, alvo->w, alvo->h);
    // On failure the sheet isn't counted, and the brush marks the build as failed.
    if (!f.bmp) return nullptr;
    ++quantFolhas_;
    f.cobre = cobre;
    // A covering sheet is all drawn over by its first piece; the others
    // start see-through.
    if (!cobre) clear_to_color(f.bmp, bitmap_mask_color(f.bmp));
    return f.bmp;
}

// The rectangle each see-through sheet has drawn on; an empty sheet covers
// nothing.
void CamadaTerreno::fechaFolhas() {
    for (size_t i = 0; i < quantFolhas_; ++i) {
        Folha& f = folhas_[i];
        if (f.cobre) continue;
        BITMAP* b = f.bmp;
        const int mascara = bitmap_mask_color(b);
        // 32-bit sheets are read row by row directly; other depths go through getpixel.
        const bool rapido = bitmap_color_depth(b) == 32;
        int x0 = b->w, y0 = b->h, x1 = -1, y1 = -1;
        for (int y = 0; y < b->h; ++y) {
            const uint32_t* linha = reinterpret_cast<const uint32_t*>(b->line[y]);
            for (int x = 0; x < b->w; ++x) {
                const int cor = rapido ? static_cast<int>(linha[x]) : getpixel(b, x, y);
                if (cor == mascara) continue;
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
        f.x0 = x0;
        f.y0 = y0;
        f.x1 = x1;
        f.y1 = y1;
    }
}

void CamadaTerreno::poeFolha(const Folha& f, BITMAP* alvo) const {
    if (f.cobre) {
        blit(f.bmp, alvo, 0, 0, 0, 0, f.bmp->w, f.bmp->h);
        return;
    }
    // An empty sheet keeps x1 = -1, below x0, and is skipped. Pixels only at (10,5) and (20,8)
    // give an 11 by 4 copy from (10,5).
    if (f.x1 < f.x0) return;
    masked_blit(f.bmp, alvo, f.x0, f.y0, f.x0, f.y0, f.x1 - f.x0 + 1, f.y1 - f.y0 + 1);
}
