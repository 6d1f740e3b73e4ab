// The still terrain of a block kept in off-screen bitmaps: drawn once when
// the block is entered or its terrain changes, then put in its place in
// every frame, the live pieces drawn between the sheets as they come.
//
// A walk of the pieces (terrain/desenho_bloco.h) splits into runs of still
// pieces separated by live ones; each run is one sheet. The sheet of the run
// that starts with the backdrop is copied whole (blit); the others hold only
// what their pieces drew, over the mask colour, and are copied through it
// over the rectangle they cover. The picture is the one the pieces give when
// drawn straight into the target, as long as the key the caller hands in
// names everything the still pieces read.
#ifndef VYRN_CAMADA_TERRENO_H
#define VYRN_CAMADA_TERRENO_H

#include <allegro.h>

#include <vector>

#include "terrain/catalogo.h"
#include "terrain/desenho_bloco.h"

// What the still pieces of a block's terrain are drawn from.
struct ChaveCamada {
    const Catalogo* catalogo = nullptr;
    unsigned int versao = 0;  // Catalogo::versao
    short linhas = 0;
    short poligonos = 0;
    char tipos[CATALOGO_MAX_LINHAS] = {};  // line types change in place (ice breaking, obstacles cleared)
    int manchaX = 0, manchaY = 0;
    char manchaTipo = 0;
    short bloco = 0;                  // the block id the walk's choices read
    const void* dados = nullptr;      // the archive the textures come from
    const BITMAP* fundo = nullptr;    // the backdrop
    int largura = 0, altura = 0, profundidade = 0;  // of the target
};
bool operator==(const ChaveCamada& a, const ChaveCamada& b);
inline bool operator!=(const ChaveCamada& a, const ChaveCamada& b) { return !(a == b); }

// The key's catalogue part, read from c.
ChaveCamada chaveDoCatalogo(const Catalogo& c);

class CamadaTerreno {
public:
    CamadaTerreno() = default;
    ~CamadaTerreno();
    CamadaTerreno(const CamadaTerreno&) = delete;
    CamadaTerreno& operator=(const CamadaTerreno&) = delete;
    CamadaTerreno(CamadaTerreno&& outra) noexcept;
    CamadaTerreno& operator=(CamadaTerreno&& outra) noexcept;

    // Draws the walk into alvo: percorre(pincel) walks the pieces. The sheets
    // are drawn again first when the key differs from theirs (or there are
    // none yet); when they cannot be made the walk is drawn straight.
    template <class Percurso>
    void desenha(BITMAP* alvo, ChaveCamada chave, Percurso&& percorre);

    // Frees the sheets; the next frame draws them again.
    void descarta();
    // Times the sheets have been drawn (for the tests).
    int montagens() const { return montagens_; }

private:
    struct Folha {
        BITMAP* bmp = nullptr;
        bool cobre = false;  // starts with the backdrop: copied whole
        int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // what a see-through sheet covers
    };

    // The walk's brushes: one draws the still runs into the sheets, one puts
    // the sheets into the target with the live pieces between them.
    struct PincelMontagem {
        CamadaTerreno& camada;
        BITMAP* alvo;
        BITMAP* atual = nullptr;  // the sheet of the run in progress; null after a live piece
        bool falhou = false;
        template <class F>
        void fundo(F&& f) {
            atual = camada.novaFolha(alvo, true);
            if (atual) f(atual); else falhou = true;
        }
        template <class F>
        void parado(F&& f) {
            if (!atual) atual = camada.novaFolha(alvo, false);
            if (atual) f(atual); else falhou = true;
        }
        template <class F>
        void vivo(F&&) { atual = nullptr; }
    };
    struct PincelQuadro {
        CamadaTerreno& camada;
        BITMAP* alvo;
        size_t proxima = 0;
        bool emFolha = false;
        template <class F>
        void fundo(F&&) { poe(); }
        template <class F>
        void parado(F&&) { if (!emFolha) poe(); }
        template <class F>
        void vivo(F&& f) {
            emFolha = false;
            f(alvo);
        }
        void poe() {
            if (proxima < camada.quantFolhas_) camada.poeFolha(camada.folhas_[proxima], alvo);
            ++proxima;
            emFolha = true;
        }
    };

    BITMAP* novaFolha(BITMAP* alvo, bool cobre);
    void fechaFolhas();
    void poeFolha(const Folha& f, BITMAP* alvo) const;

    std::vector<Folha> folhas_;  // kept between drawings to be used again
    size_t quantFolhas_ = 0;     // those of the current drawing
    ChaveCamada chave_;
    bool valida_ = false;
    int montagens_ = 0;
};

template <class Percurso>
void CamadaTerreno::desenha(BITMAP* alvo, ChaveCamada chave, Percurso&& percorre) {
    chave.largura = alvo->w;
    chave.altura = alvo->h;
    chave.profundidade = bitmap_color_depth(alvo);
    if (!valida_ || chave != chave_) {
        quantFolhas_ = 0;
        PincelMontagem m{*this, alvo};
        percorre(m);
        fechaFolhas();
        valida_ = !m.falhou;
        chave_ = chave;
        ++montagens_;
    }
    if (!valida_) {
        PincelDireto direto{alvo};
        percorre(direto);
        return;
    }
    PincelQuadro q{*this, alvo};
    percorre(q);
}

#endif
