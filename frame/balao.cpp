/*
 * Draws the dialogue balloon: a translucent dark band, a black frame, up to two lines of text and
 * a face or item picture, all looked up by dialogue id through falaDe. desenhaFaixaTranslucida
 * blends the band either straight into a 32-bit memory bitmap or through the library's translucent
 * sprite drawing. Either way it leaves the trans blender at full opacity. textoFala gives other
 * code the same lines, with null turned into empty text.
 */
#include "frame/balao.h"

#include <algorithm>
#include <cstdint>

#include "frame/acesso_dados.h"
#include "frame/definicoes.h"

namespace {

enum Rosto { SEM_ROSTO, ROSTO_OLEK, ROSTO_OLEK_NERVOSO, ROSTO_GASPOR, ROSTO_GASPOR_NERVOSO, ROSTO_CHAVE, ROSTO_ESCADA };

struct Fala {
    const char* linha1;
    const char* linha2;
    Rosto rosto;
};

// Indexed by id_textos; ids without an entry here are silent dialogue states.
const Fala* falaDe(short id) {
    // Row order must follow id_textos; the static_assert below catches a missing or extra row but
    // not two rows swapped.
    static const Fala falas[] = {
        /* 0 */ {nullptr, nullptr, SEM_ROSTO},
        /* IET_SUBINDO1 */ {nullptr, nullptr, SEM_ROSTO},
        /* IET_TEXTO1 */ {"Gaspor: What's wrong, Olek? To climb up you just", "need to press up.", ROSTO_GASPOR},
        /* IET_SUBINDO2 */ {nullptr, nullptr, SEM_ROSTO},
        /* IET_GASPORCAI */ {"Gaspor: Olek, help! AAAAAAAAAAHHH!", nullptr, ROSTO_GASPOR_NERVOSO},
        /* IET_TEXTO2 */ {"Olek: Gaspooor!", nullptr, ROSTO_OLEK_NERVOSO},
        /* IET_ESPERANDO1 */ {nullptr, nullptr, SEM_ROSTO},
        /* IET_TEXTO2b */ {"Olek: Let's go, pressing the down button makes me", "go down the wall.", ROSTO_OLEK},
        /* IET_DESCENDO1 */ {nullptr, nullptr, SEM_ROSTO},
        /* IET_DESCENDO2 */ {nullptr, nullptr, SEM_ROSTO},
        /* IET_TEXTO4 */ {"I estimate that I have maybe 25 minutes before", "Gaspor dies of hypothermia. But I must control", ROSTO_OLEK},
        /* IET_TEXTO4b */ {"my oxygen, looking constantly to this meter.", nullptr, ROSTO_OLEK},
        /* IET_ANDANDO1 */ {nullptr, nullptr, SEM_ROSTO},
        /* IET_TEXTO5 */ {"In these conditions, I can only walk around.", "Pressing the left or right arrows, I can move", ROSTO_OLEK},
        /* IET_TEXTO5b */ {"myself to the sides.", nullptr, ROSTO_OLEK},
        /* IET_ANDANDO2 */ {nullptr, nullptr, SEM_ROSTO},
        /* IET_TEXTO6 */ {"I need to walk equilibrating to the other side.", "Pressing the up and down arrows, I can balance", ROSTO_OLEK},
        /* IET_TEXTO6b */ {"myself while I pass this strip of land.", nullptr, ROSTO_OLEK},
        /* IET_EQUILIBRIO */ {nullptr, nullptr, SEM_ROSTO},
        /* IET_EQTEXTO */ {"I almost died! If I press the up button I can", "get up again. Otherwise I will fall!", ROSTO_OLEK},
        /* IET_EQUILIBRIO2 */ {nullptr, nullptr, SEM_ROSTO},
        /* IET_TEXTO7 */ {"I'd better speed up while I can. Pressing twice", "to the sides makes me walk faster, although I", ROSTO_OLEK},
        /* IET_TEXTO7b */ {"will lose more oxygen.", nullptr, ROSTO_OLEK},
        /* IET_CORRER */ {nullptr, nullptr, SEM_ROSTO},
        /* IET_TEXTO8 */ {"I should use my special tool for more precision", "and precaution. Press space to use the ice axe.", ROSTO_OLEK},
        /* IET_TEXTO8b */ {"Here, I just have to crouch and use the ice axe", "to go down the wall.", ROSTO_OLEK},
        /* IET_DESCENDO3 */ {nullptr, nullptr, SEM_ROSTO},
        /* IET_TEXTO9 */ {"I need to get to the other side. Perhaps if I", "try using my ice axe...", ROSTO_OLEK},
        /* IET_DESCENDO4 */ {nullptr, nullptr, SEM_ROSTO},
        /* IET_TEXTO10 */ {"It looks safe enough to let go of the wall.", "Pressing to the opposite direction of the wall", ROSTO_OLEK},
        /* IET_TEXTO10b */ {"makes me land safely on the ground.", nullptr, ROSTO_OLEK},
        /* IET_ANDANDO3 */ {nullptr, nullptr, SEM_ROSTO},
        /* IET_TEXTO11 */ {"If I lose too much oxygen, I can stop and just", "take a deep breath. Crouched, I recover more.", ROSTO_OLEK},
        /* IET_RESTANTE */ {nullptr, nullptr, SEM_ROSTO},
        /* IET_FIM */ {nullptr, nullptr, SEM_ROSTO},
        /* TEXTO_ITEM_INUTIL */ {"Hmmm, I don't think this item works here.", nullptr, ROSTO_ESCADA},
        /* TEXTO_CHAVE_INUTIL */ {"There's a picture of someone in this medallion...", nullptr, ROSTO_CHAVE},
        /* TEXTO_PRIMEIROITEM */ {"Looks like I got a new item. Pressing the up", "button, I can see the options and change the item", ROSTO_OLEK},
        /* TEXTO_PRIMEIROITEMb */ {"that I'm holding.", nullptr, ROSTO_OLEK},
        /* TEXTO_PREMONUMENTO */ {nullptr, nullptr, SEM_ROSTO},
        /* TEXTO_MONUMENTO */ {"This is some climber's grave, but there's nothing", "written or identified on it. Weird...", ROSTO_OLEK},
        /* TEXTO_PREMONUMENTO2 */ {nullptr, nullptr, SEM_ROSTO},
        /* TEXTO_MONUMENTO2 */ {"What was that noise?! Something collapsed, but it", "didn't sound as an avalanche...", ROSTO_OLEK},
    };
    static_assert(sizeof(falas) / sizeof(falas[0]) == TEXTO_MONUMENTO2 + 1, "one row per dialogue id");
    // Ids outside the table, negative ones included, get row 0, which has no text, so the balloon
    // shows empty rather than reading past the array.
    if (id < 0 || id > TEXTO_MONUMENTO2) return &falas[0];
    return &falas[id];
}

}  // namespace

void desenhaFaixaTranslucida(BITMAP* alvo, int x, int y, int w, int h, int cor, int a) {
    // The direct path is taken only for 32-bit memory bitmaps whose colour is not the mask colour;
    // every other case goes to the library, so its result is whatever the library gives.
    if (bitmap_color_depth(alvo) != 32 || !is_memory_bitmap(alvo) || static_cast<unsigned>(cor) == MASK_COLOR_32) {
        if (BITMAP* faixa = create_bitmap_ex(bitmap_color_depth(alvo), w, h)) {
            clear_to_color(faixa, cor);
            set_trans_blender(0, 0, 0, a);
            draw_trans_sprite(alvo, faixa, x, y);
            destroy_bitmap(faixa);
        }
        // Reset even when the band bitmap could not be made, so later translucent drawing never
        // inherits opacity a.
        set_trans_blender(0, 0, 0, 255);
        return;
    }
    // The clip rectangle is half-open, with cl and ct inclusive and cr and cb exclusive; a band
    // wholly outside it gives an empty range and writes nothing.
    const int x0 = std::max(x, alvo->cl), x1 = std::min(x + w, alvo->cr);
    const int y0 = std::max(y, alvo->ct), y1 = std::min(y + h, alvo->cb);
    // The trans blender of 32-bit colour, with its unsigned long sums: red
    // and blue together, then green.
    const unsigned long n = a ? static_cast<unsigned long>(a) + 1 : 0;
    const unsigned long c = static_cast<uint32_t>(cor);
    const unsigned long crb = c & 0xFF00FF, cg = c & 0xFF00;
    for (int yy = y0; yy < y1; ++yy) {
        uint32_t* linha = reinterpret_cast<uint32_t*>(alvo->line[yy]);
        for (int xx = x0; xx < x1; ++xx) {
            const unsigned long d = linha[xx];
            // n is a+1 except that 0 stays 0, so a=0 leaves pixels as they are and a=255 gives
            // n=256, the colour exactly. With a=165, n=166: blue 39 over black becomes 39*166/256
            // = 25, and green 9 becomes 5 after masking.
            const unsigned long rb = (crb - (d & 0xFF00FF)) * n / 256 + d;
            const unsigned long g = (cg - (d & 0xFF00)) * n / 256 + (d & 0xFF00);
            linha[xx] = static_cast<uint32_t>((rb & 0xFF00FF) | (g & 0xFF00));
        }
    }
    set_trans_blender(0, 0, 0, 255);
}

TextoFala textoFala(short qualFala) {
    const Fala* f = falaDe(qualFala);
    // Null lines come back as empty strings, so callers can print both without checking.
    return {f->linha1 ? f->linha1 : "", f->linha2 ? f->linha2 : ""};
}

void desenha_balao_fala(BITMAP* contexto, bool emCima, short qualFala) {
    // y 2 puts the balloon at the top and 257 at the bottom; the band is 41 pixels high either
    // way.
    const int yBalao = emCima ? 2 : 257;

    // The translucent band; if it cannot be made this frame, the frame and text still show.
    desenhaFaixaTranslucida(contexto, 2, yBalao, 395, 41, makecol(0, 9, 39), 165);
    rect(contexto, 2, yBalao, 397, yBalao + 41, makecol(0, 0, 0));

    // The texts are single-byte strings, so the text format is ASCII while they are drawn and
    // UTF-8 again afterwards.
    set_uformat(U_ASCII);
    const Fala* fala = falaDe(qualFala);
    if (fala->linha1) {
        const int branco = makecol(255, 255, 255);
        if (altempestafont) {
            textout_ex(contexto, altempestafont, fala->linha1, 48, yBalao + 9, branco, -1);
            if (fala->linha2) textout_ex(contexto, altempestafont, fala->linha2, 48, yBalao + 22, branco, -1);
        }
        struct Lugar { int entrada, item, x, dy; };
        // Rows follow the Rosto order, and row 0 (SEM_ROSTO) is never drawn. Each row gives the
        // archive entry and item of the picture, its x, and its y offset from the balloon top.
        static const Lugar lugares[] = {
            {0, 0, 0, 0},
            {DADOS_GUI, GUI_ROSTO_OLEK, 1, -14},
            {DADOS_GUI, GUI_ROSTO_OLEK_NERVOSO, 1, -14},
            {DADOS_GUI, GUI_ROSTO_GASPOR, 3, -12},
            {DADOS_GUI, GUI_ROSTO_GASPOR_NERVOSO, 3, -12},
            {DADOS_GUI, GUI_ROSTO_CHAVE, -1, -4},
            {DADOS_GFX, GFX_ITEM_ESCADA, 7, -7},
        };
        // The face needs the archive loaded and the text needs only the font, so either can show
        // without the other.
        if (fala->rosto != SEM_ROSTO && _G_dados) {
            const Lugar& l = lugares[fala->rosto];
            draw_sprite(contexto, bitmapDados(l.entrada, l.item), l.x, yBalao + l.dy);
        }
    }
    set_uformat(U_UTF8);
}
