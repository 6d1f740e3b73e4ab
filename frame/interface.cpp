/*
 * Gathers shared services: messages go to an installed recorder, or else to the library's alert
 * box, and lines also go to standard output. layoutRecursosValido checks that a loaded resources
 * datafile has the entries, item counts, frame counts and object types the game indexes by number.
 * bitmapDados and the drawing helpers built on it index _G_dados with no checks of their own, so
 * they rely on that layout. The balloon code looks up each dialogue id's lines and face in the
 * falas table and draws them over a translucent band.
 */
#include "frame/interface.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "frame/auxiliar.h"

// Null by default; when set, caixaMensagem passes every message to it and shows no box.
GravadorMensagem _G_gravadorMensagem = nullptr;

void caixaMensagem(const std::string& l1, const std::string& l2, const std::string& l3) {
    if (_G_gravadorMensagem) {
        _G_gravadorMensagem(l1, l2, l3);
        return;
    }
    // The library's alert needs a graphics mode; without one there is no box to show.
    if (!screen) return;
    // An empty second or third line becomes null, so the alert shows no blank line; there is a
    // single OK button with no shortcut keys.
    alert(l1.c_str(), l2.empty() ? nullptr : l2.c_str(), l3.empty() ? nullptr : l3.c_str(), "OK", nullptr,
          0, 0);
}

void linhaSaida(const std::string& texto) {
    std::fputs(texto.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void encerraFatal() {
    std::fflush(stdout);
    std::exit(1);
}

namespace {

// Counts entries up to the DAT_END marker that ends a loaded datafile array; the marker itself is
// not counted.
int contaItens(const DATAFILE* d) {
    int n = 0;
    while (d[n].type != DAT_END) ++n;
    return n;
}

bool bitmapValido(const DATAFILE& o) {
    if (o.type != DAT_BITMAP || !o.dat) return false;
    const BITMAP* b = static_cast<const BITMAP*>(o.dat);
    return b->w > 0 && b->h > 0;
}

// An animation: a nested datafile of at least `quadros` pictures.
bool animacaoValida(const DATAFILE& o, int quadros) {
    if (o.type != DAT_FILE || !o.dat) return false;
    const DATAFILE* d = static_cast<const DATAFILE*>(o.dat);
    // Only a minimum is required: extra frames are allowed, and only the first quadros are checked
    // as pictures.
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
        // If an item is listed twice the last pair wins; unlisted items get 0 frames and are
        // checked as single pictures.
        for (const auto& a : animacoes)
            if (a.first == i) quadros = a.second;
        if (quadros ? !animacaoValida(d[i], quadros) : !bitmapValido(d[i])) return false;
    }
    return true;
}

}  // namespace

bool layoutRecursosValido(const DATAFILE* dados) {
    // Each check stops at the first mismatch, so false says only that some entry is wrong, not
    // which one.
    if (!dados || contaItens(dados) < DADOS_NUM_ENTRADAS) return false;

    // Olek: 25 animations with the frame counts his drawing shows.
    static const int quadrosOlek[25] = {3, 1, 3, 1, 3, 8, 4, 4, 5, 1, 8, 3, 8, 8, 6, 6, 4, 4, 1, 1, 7, 8, 8, 6, 6};
    // Pairs each Olek item i with its frame count from quadrosOlek, so all 25 items are checked as
    // animations.
    std::vector<std::pair<int, int>> olek;
    for (int i = 0; i < 25; ++i) olek.push_back({i, quadrosOlek[i]});
    if (!entradaValida(dados[DADOS_OLEK], 25, olek)) return false;

    const DATAFILE& audio = dados[DADOS_AUDIO];
    if (audio.type != DAT_FILE || !audio.dat) return false;
    const DATAFILE* sons = static_cast<const DATAFILE*>(audio.dat);
    // At least 15 samples are needed, as many as the ids SOM_PASSO to SOM_EASTEREGG; more are
    // allowed.
    if (contaItens(sons) < 15) return false;
    for (int i = 0; i < 15; ++i)
        if (sons[i].type != DAT_SAMPLE || !sons[i].dat) return false;

    if (!entradaValida(dados[DADOS_CENARIO], 33, {{13, 3}, {14, 3}})) return false;
    // The two font entries are only type-checked, not looked into.
    if (dados[DADOS_FONTALTEMPESTA].type != DAT_FONT || dados[DADOS_FONTO2].type != DAT_FONT) return false;
    if (!entradaValida(dados[DADOS_GFX], 13, {{2, 6}, {3, 4}, {11, 7}, {12, 4}})) return false;
    if (!entradaValida(dados[DADOS_GUI], 38, {})) return false;
    const DATAFILE* gui = static_cast<const DATAFILE*>(dados[DADOS_GUI].dat);
    // Beyond its 38 pictures the GUI entry needs a 39th item of raw data that is not empty.
    if (contaItens(gui) < 39 || gui[38].type != DAT_DATA || gui[38].size <= 0) return false;
    if (!entradaValida(dados[DADOS_GASPOR], 4, {{0, 8}, {1, 4}, {2, 8}})) return false;
    return true;
}

ALFONT_FONT* carregarFonteTTF(const char* qualFonte) {
    // The '#' tells the packed-file layer to open an object inside the archive, here the named
    // object of the nested GUI entry.
    const std::string caminho = std::string("resources.dat") + "#GUI/" + qualFonte;
    PACKFILE* arquivo = pack_fopen(caminho.c_str(), "r");
    if (!arquivo) {
        caixaMensagem("Erro ao abrir arquivo ttf", "dentro do datafile!");
        linhaSaida(std::string("Erro ao abrir arquivo") + qualFonte + " dentro do datafile!");
        return nullptr;
    }
    const uint64_t tam = file_size_ex(caminho.c_str());
    // Empty objects and objects over 64 MiB are refused before allocating; the cap also keeps the
    // later casts to long and int in range.
    if (tam == 0 || tam > 64u * 1024u * 1024u) {
        caixaMensagem("Erro ao ler arquivo ttf");
        linhaSaida(std::string("Erro ao ler arquivo") + qualFonte + ". Codigo:" + inttostr(errno));
        pack_fclose(arquivo);
        return nullptr;
    }
    ALFONT_FONT* fonte = nullptr;
    // If malloc fails, fonte stays null and the error below is reported.
    if (char* bytes = static_cast<char*>(std::malloc(tam))) {
        const long lidos = pack_fread(bytes, static_cast<long>(tam), arquivo);
        pack_fclose(arquivo);
        fonte = alfont_load_font_from_mem(bytes, static_cast<int>(lidos));
        std::free(bytes);
    } else {
        pack_fclose(arquivo);
    }
    if (!fonte) {
        caixaMensagem("Um erro ocorreu ao", "criar fonte ttf");
        linhaSaida(std::string("Um erro ocorreu ao criar fonte ttf do arquivo ") + qualFonte + "!");
        return nullptr;
    }
    return fonte;
}

BITMAP* bitmapDados(int entrada, int item) {
    // No bounds or type check: entrada must name a nested entry and item a picture inside it.
    const DATAFILE* d = static_cast<const DATAFILE*>(_G_dados[entrada].dat);
    return static_cast<BITMAP*>(d[item].dat);
}

int propriedadeHot(const DATAFILE* objeto, char eixo) {
    // DAT_ID builds the property tag HOT plus the axis letter, 'X' or 'Y'. An absent property
    // gives the library's empty string, which atoi turns into 0.
    return std::atoi(get_datafile_property(objeto, DAT_ID('H', 'O', 'T', eixo)));
}

void desenha_logo(BITMAP* contexto) {
    const DATAFILE* gui = static_cast<const DATAFILE*>(_G_dados[DADOS_GUI].dat);
    // Item 18 of GUI is drawn with its x hot spot on x 200, so a hot x of 40 puts its left edge at
    // 160.
    const int hotx = propriedadeHot(&gui[18], 'X');
    draw_sprite(contexto, static_cast<BITMAP*>(gui[18].dat), 200 - hotx, 7);
}

void poligono_textura(BITMAP* contexto, int vertices, const int* points, int textura) {
    // Texture 15 fills with scenery item 25; any other value fills with item 29.
    BITMAP* tex = bitmapDados(DADOS_CENARIO, textura == 15 ? 25 : 29);
    // The pattern is anchored at 0,0 of the target, so the texture lines up across polygons drawn
    // this way.
    drawing_mode(DRAW_MODE_COPY_PATTERN, tex, 0, 0);
    // In copy-pattern mode the pattern's pixels are copied as they are, so this colour does not
    // show.
    polygon(contexto, vertices, points, makecol(255, 0, 255));
    // Back to solid drawing, otherwise every later primitive would be filled with the pattern.
    solid_mode();
}

namespace {

enum Rosto { SEM_ROSTO, ROSTO_OLEK, ROSTO_OLEK_NERVOSO, ROSTO_GASPOR, ROSTO_GASPOR_NERVOSO, ROSTO_CHAVE, ROSTO_ESCADA };

struct Fala {
    const char* linha1;
    const char* linha2;
    Rosto rosto;
};

// Indexed by id_textos; ids without an entry here are silent dialogue states.
const Fala* falaDe(short id) {
    // Indexed directly by id_textos, with row 0 for id 0; rows with null lines are dialogue states
    // that draw an empty balloon.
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
    // Out-of-range ids, negative ones included, get the silent row 0 rather than reading past the
    // array.
    if (id < 0 || id > TEXTO_MONUMENTO2) return &falas[0];
    return &falas[id];
}

}  // namespace

TextoFala textoFala(short qualFala) {
    const Fala* f = falaDe(qualFala);
    return {f->linha1 ? f->linha1 : "", f->linha2 ? f->linha2 : ""};
}

void desenha_balao_fala(BITMAP* contexto, bool emCima, short qualFala) {
    const int yBalao = emCima ? 2 : 257;

    // The translucent band; if it cannot be made this frame, the frame and text still show.
    if (BITMAP* fundoBalao = create_bitmap(395, 41)) {
        clear_to_color(fundoBalao, makecol(0, 9, 39));
        set_trans_blender(0, 0, 0, 165);
        draw_trans_sprite(contexto, fundoBalao, 2, yBalao);
        // Restores full opacity so later translucent drawing is not left at 165.
        set_trans_blender(0, 0, 0, 255);
        destroy_bitmap(fundoBalao);
    }
    rect(contexto, 2, yBalao, 397, yBalao + 41, makecol(0, 0, 0));

    set_uformat(U_ASCII);
    const Fala* fala = falaDe(qualFala);
    if (fala->linha1) {
        const int branco = makecol(255, 255, 255);
        if (altempestafont) {
            textout_ex(contexto, altempestafont, fala->linha1, 48, yBalao + 9, branco, -1);
            if (fala->linha2) textout_ex(contexto, altempestafont, fala->linha2, 48, yBalao + 22, branco, -1);
        }
        struct Lugar { int entrada, item, x, dy; };
        // Rows in Rosto order, each giving the archive entry, the item, the x, and the y offset
        // from the balloon top; row 0 is never used.
        static const Lugar lugares[] = {
            {0, 0, 0, 0},
            {DADOS_GUI, 22, 1, -14},  // Olek
            {DADOS_GUI, 23, 1, -14},  // Olek frightened
            {DADOS_GUI, 25, 3, -12},  // Gaspor
            {DADOS_GUI, 26, 3, -12},  // Gaspor frightened
            {DADOS_GUI, 24, -1, -4},  // the medallion
            {DADOS_GFX, 6, 7, -7},    // the ladder
        };
        // The face is drawn only once the archive is loaded, whether or not the font is there.
        if (fala->rosto != SEM_ROSTO && _G_dados) {
            const Lugar& l = lugares[fala->rosto];
            draw_sprite(contexto, bitmapDados(l.entrada, l.item), l.x, yBalao + l.dy);
        }
    }
    set_uformat(U_UTF8);
}
