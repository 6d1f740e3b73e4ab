/*
 * Checks the layout of a loaded Allegro datafile and then reads pictures, animation frames and hot
 * spots out of it by index. layoutRecursosValido walks each top-level entry the game uses and
 * checks item counts, object types, non-null data and picture sizes, with nested animations
 * checked frame by frame. The accessors below it do no checks of their own and index _G_dados
 * directly. They rely on the layout check having passed at start-up.
 */
#include "frame/acesso_dados.h"

#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// Counts items up to the DAT_END marker, so the list must end with one; extra items past the
// expected count are allowed by every check here.
int contaItens(const DATAFILE* d) {
    int n = 0;
    while (d[n].type != DAT_END) ++n;
    return n;
}

bool bitmapValido(const DATAFILE& o) {
    // A picture needs data and a positive width and height; a 0×N bitmap fails.
    if (o.type != DAT_BITMAP || !o.dat) return false;
    const BITMAP* b = static_cast<const BITMAP*>(o.dat);
    return b->w > 0 && b->h > 0;
}

// An animation: a nested datafile of at least `quadros` pictures.
bool animacaoValida(const DATAFILE& o, int quadros) {
    if (o.type != DAT_FILE || !o.dat) return false;
    const DATAFILE* d = static_cast<const DATAFILE*>(o.dat);
    // Only the first `quadros` items must be pictures; a longer animation passes.
    if (contaItens(d) < quadros) return false;
    for (int i = 0; i < quadros; ++i)
        if (!bitmapValido(d[i])) return false;
    return true;
}

// A nested entry whose items are pictures except the animations listed.
bool entradaValida(const DATAFILE& o, int itens, const std::vector<std::pair<int, int>>& animacoes) {
    if (o.type != DAT_FILE || !o.dat) return false;
    const DATAFILE* d = static_cast<const DATAFILE*>(o.dat);
    if (contaItens(d) < itens) return false;
    for (int i = 0; i < itens; ++i) {
        int quadros = 0;
        for (const auto& a : animacoes)
            if (a.first == i) quadros = a.second;
        if (quadros ? !animacaoValida(d[i], quadros) : !bitmapValido(d[i])) return false;
    }
    return true;
}

}  // namespace

bool layoutRecursosValido(const DATAFILE* dados) {
    if (!dados || contaItens(dados) < DADOS_NUM_ENTRADAS) return false;

    std::vector<std::pair<int, int>> olek;
    // Every Olek item is an animation, item i needing QUADROS_OLEK[i] frames.
    for (int i = 0; i < OLEK_NUM_ANIMACOES; ++i) olek.push_back({i, QUADROS_OLEK[i]});
    if (!entradaValida(dados[DADOS_OLEK], OLEK_NUM_ANIMACOES, olek)) return false;

    const DATAFILE& audio = dados[DADOS_AUDIO];
    if (audio.type != DAT_FILE || !audio.dat) return false;
    const DATAFILE* sons = static_cast<const DATAFILE*>(audio.dat);
    if (contaItens(sons) < AMOSTRA_NUM_ITENS) return false;
    for (int i = 0; i < AMOSTRA_NUM_ITENS; ++i)
        if (sons[i].type != DAT_SAMPLE || !sons[i].dat) return false;

    if (!entradaValida(dados[DADOS_CENARIO], CEN_NUM_ITENS,
                       {{CEN_GELO, QUADROS_CEN_GELO}, {CEN_GELO2, QUADROS_CEN_GELO2}}))
        return false;
    // The two fonts are checked by type only, not for data.
    if (dados[DADOS_FONTALTEMPESTA].type != DAT_FONT || dados[DADOS_FONTO2].type != DAT_FONT) return false;
    if (!entradaValida(dados[DADOS_GFX], GFX_NUM_ITENS,
                       {{GFX_DEATHBLOOD, QUADROS_GFX_DEATHBLOOD},
                        {GFX_DELTA, QUADROS_GFX_DELTA},
                        {GFX_SNOWHARDHIT, QUADROS_GFX_SNOWHARDHIT},
                        {GFX_SNOWPIOLET, QUADROS_GFX_SNOWPIOLET}}))
        return false;
    // The first GUI_NUM_FIGURAS items must be pictures, and GUI_TEMPESTASEVEN must be a data
    // object with positive size further in.
    if (!entradaValida(dados[DADOS_GUI], GUI_NUM_FIGURAS, {})) return false;
    // dat is non-null here because entradaValida has just passed for this entry.
    const DATAFILE* gui = static_cast<const DATAFILE*>(dados[DADOS_GUI].dat);
    if (contaItens(gui) < GUI_NUM_ITENS || gui[GUI_TEMPESTASEVEN].type != DAT_DATA || gui[GUI_TEMPESTASEVEN].size <= 0)
        return false;
    if (!entradaValida(dados[DADOS_GASPOR], GASPOR_NUM_ITENS,
                       {{GASPOR_ANDANDO, QUADROS_GASPOR_ANDANDO},
                        {GASPOR_CAI, QUADROS_GASPOR_CAI},
                        {GASPOR_PAREDE, QUADROS_GASPOR_PAREDE}}))
        return false;
    return true;
}

// Indexes _G_dados with no bounds or type check.
const DATAFILE* itensDados(int entrada) { return static_cast<const DATAFILE*>(_G_dados[entrada].dat); }

BITMAP* bitmapDados(int entrada, int item) { return static_cast<BITMAP*>(itensDados(entrada)[item].dat); }

BITMAP* quadroDados(int entrada, int item, int quadro) {
    const DATAFILE* quadros = static_cast<const DATAFILE*>(itensDados(entrada)[item].dat);
    return static_cast<BITMAP*>(quadros[quadro].dat);
}

int propriedadeHot(const DATAFILE* objeto, char eixo) {
    // atoi turns the property text into a number; text that is not a number gives 0.
    return std::atoi(get_datafile_property(objeto, DAT_ID('H', 'O', 'T', eixo)));
}
