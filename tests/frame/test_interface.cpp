/*
 * Tests the game's interface code against a fake in-memory archive, small packed archives and the
 * real generated one. ArquivoFalso builds a nested DATAFILE tree in the layout the game indexes by
 * constants and owns every list, property, bitmap, sample and byte buffer it creates.
 * ComArquivoFalso swaps that tree into _G_dados and Allegro's built-in font into altempestafont
 * for each test, then restores both. The layout tests damage one piece of a valid tree and expect
 * layoutRecursosValido to reject it. The drawing tests compare the logo, textured polygons and
 * speech balloon pixel for pixel with what plain Allegro calls draw.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "apoio/comum.h"
#include "frame/acesso_dados.h"
#include "frame/balao.h"
#include "frame/fontes.h"
#include "frame/poligono_textura.h"
#include "platform/alfont.h"

namespace {

// Both the fake archive's TTF entry and the packed-font tests read their bytes from this file.
const char* const FONTE_TESTE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// These are functions rather than constants because makecol's result depends on the colour depth
// in effect when it is called.
int preto() { return makecol(0, 0, 0); }
int branco() { return makecol(255, 255, 255); }
// Allegro's masked drawing skips this colour at true-colour depths, so a pixel painted with it
// stays unpainted when the picture is drawn.
int rosa() { return makecol(255, 0, 255); }

// ---------------------------------------------------------------------------
// A "resources.dat" built in memory with the whole layout the game addresses
// by index. Pictures the tests look at get colours of their own.

class ArquivoFalso {
public:
    // Stored as the logo's HOTX property. LogoCentradoNoPontoQuente expects the logo's left edge
    // at 200 - 37 = 163.
    static const int HOTX_LOGO = 37;

    // Each sub-list is first filled with placeholders, and the items the game or the tests look at
    // are then replaced with pictures, animations, samples or data of their own.
    ArquivoFalso() {
        // Olek's animation i gets QUADROS_OLEK[i] frames, so a frame count checked by the layout
        // test matches this table.
        DATAFILE* olek = lista(OLEK_NUM_ANIMACOES);
        for (int i = 0; i < OLEK_NUM_ANIMACOES; ++i) olek[i] = animacao(QUADROS_OLEK[i]);

        DATAFILE* audio = lista(AMOSTRA_NUM_ITENS);
        for (int i = 0; i < AMOSTRA_NUM_ITENS; ++i) {
            // Arguments are 8 bits, mono, 11025 Hz and 32 samples long, and the entry's size field
            // repeats the length of 32.
            SAMPLE* s = create_sample(8, 0, 11025, 32);
            sons_.push_back(s);
            audio[i] = {s, DAT_SAMPLE, 32, nullptr};
        }

        DATAFILE* cenario = lista(CEN_NUM_ITENS);
        // Grey 8x8 placeholders fill every slot, so items not replaced below are still valid
        // bitmaps.
        for (int i = 0; i < CEN_NUM_ITENS; ++i) cenario[i] = figura(8, 8, makecol(90, 90, 90));
        cenario[CEN_GELO] = animacao(QUADROS_CEN_GELO);
        cenario[CEN_GELO2] = animacao(QUADROS_CEN_GELO2);
        // Textures are raw bitmaps without the pink mask corner, so every texel is a real colour.
        cenario[CEN_PADRAO_ROCHA] = {textura(64, 32, 0), DAT_BITMAP, 0, nullptr};
        cenario[CEN_TEXTURA_NEVE] = {textura(64, 64, 1), DAT_BITMAP, 0, nullptr};

        DATAFILE* gfx = lista(GFX_NUM_ITENS);
        for (int i = 0; i < GFX_NUM_ITENS; ++i) gfx[i] = figura(10, 10, makecol(80, 80, 80));
        gfx[GFX_DEATHBLOOD] = animacao(QUADROS_GFX_DEATHBLOOD);
        gfx[GFX_DELTA] = animacao(QUADROS_GFX_DELTA);
        gfx[GFX_SNOWHARDHIT] = animacao(QUADROS_GFX_SNOWHARDHIT);
        gfx[GFX_SNOWPIOLET] = animacao(QUADROS_GFX_SNOWPIOLET);
        gfx[GFX_ITEM_ESCADA] = figura(36, 20, makecol(200, 150, 0));

        DATAFILE* gui = lista(GUI_NUM_ITENS);
        // Only slots below GUI_NUM_FIGURAS get placeholder pictures. Higher slots keep lista's
        // empty DAT_DATA entries unless they are set below.
        for (int i = 0; i < GUI_NUM_FIGURAS; ++i) gui[i] = figura(12, 12, makecol(70, 70, 70));
        gui[GUI_LOGO] = figura(90, 60, makecol(0, 200, 0));
        gui[GUI_LOGO].prop = propriedades(HOTX_LOGO, 5);
        gui[GUI_ROSTO_OLEK] = figura(40, 50, makecol(200, 0, 0));
        gui[GUI_ROSTO_OLEK_NERVOSO] = figura(40, 50, makecol(120, 0, 0));
        gui[GUI_ROSTO_CHAVE] = figura(44, 30, makecol(0, 0, 200));
        gui[GUI_ROSTO_GASPOR] = figura(38, 48, makecol(0, 200, 200));
        gui[GUI_ROSTO_GASPOR_NERVOSO] = figura(38, 48, makecol(0, 100, 100));
        ttf_ = leArquivo(FONTE_TESTE);
        // The entry points into ttf_'s buffer, so ttf_ must stay alive and unchanged for as long
        // as the tree is used. Its size is the font's byte count, which the fonte_ttf_vazia case
        // sets to 0.
        gui[GUI_TEMPESTASEVEN] = {&ttf_[0], DAT_DATA, static_cast<long>(ttf_.size()), nullptr};

        // No placeholder loop runs here. Only the four items set below get content.
        DATAFILE* gaspor = lista(GASPOR_NUM_ITENS);
        gaspor[GASPOR_ANDANDO] = animacao(QUADROS_GASPOR_ANDANDO);
        gaspor[GASPOR_CAI] = animacao(QUADROS_GASPOR_CAI);
        gaspor[GASPOR_PAREDE] = animacao(QUADROS_GASPOR_PAREDE);
        gaspor[GASPOR_MORTO] = figura(50, 30, makecol(60, 60, 60));

        // The root is a list like the others, so the destructor frees it through listas_.
        raiz_ = lista(DADOS_NUM_ENTRADAS);
        raiz_[DADOS_OLEK] = {olek, DAT_FILE, 0, nullptr};
        raiz_[DADOS_AUDIO] = {audio, DAT_FILE, 0, nullptr};
        raiz_[DADOS_CENARIO] = {cenario, DAT_FILE, 0, nullptr};
        // Both font entries point at Allegro's global font, which this class does not own and
        // never destroys.
        raiz_[DADOS_FONTALTEMPESTA] = {font, DAT_FONT, 0, nullptr};
        raiz_[DADOS_FONTO2] = {font, DAT_FONT, 0, nullptr};
        raiz_[DADOS_GFX] = {gfx, DAT_FILE, 0, nullptr};
        raiz_[DADOS_GUI] = {gui, DAT_FILE, 0, nullptr};
        raiz_[DADOS_GASPOR] = {gaspor, DAT_FILE, 0, nullptr};
    }

    // Frees everything recorded by novoBitmap, lista and propriedades. The byte buffers in textos_
    // and ttf_ are freed by their own destructors.
    ~ArquivoFalso() {
        for (BITMAP* b : bitmaps_) destroy_bitmap(b);
        for (SAMPLE* s : sons_) destroy_sample(s);
        for (DATAFILE* d : listas_) delete[] d;
        for (DATAFILE_PROPERTY* p : props_) delete[] p;
    }
    // Copying is disabled because a copy would free the same raw pointers a second time.
    ArquivoFalso(const ArquivoFalso&) = delete;
    ArquivoFalso& operator=(const ArquivoFalso&) = delete;

    DATAFILE* raiz() { return raiz_; }
    // Casts the root entry's data to a nested list. This is only meaningful while that entry is
    // still a DAT_FILE, which the damage cases can change.
    DATAFILE* entrada(int e) { return static_cast<DATAFILE*>(raiz_[e].dat); }
    // Assumes the item is a bitmap. The tests call it only on items the constructor made with
    // figura or textura.
    BITMAP* bitmap(int e, int item) { return static_cast<BITMAP*>(entrada(e)[item].dat); }
    // Cuts a nested list to n items.
    static void corta(DATAFILE* d, int n) { d[n] = {nullptr, DAT_END, 0, nullptr}; }

    // Registers the bitmap so the destructor frees it.
    BITMAP* novoBitmap(int w, int h) {
        BITMAP* b = create_bitmap(w, h);
        bitmaps_.push_back(b);
        return b;
    }

private:
    // Allocates n + 1 entries so corta can place the DAT_END terminator at index n. Every slot
    // starts as an empty DAT_DATA entry.
    DATAFILE* lista(int n) {
        DATAFILE* d = new DATAFILE[n + 1];
        for (int i = 0; i < n; ++i) d[i] = {nullptr, DAT_DATA, 0, nullptr};
        corta(d, n);
        listas_.push_back(d);
        return d;
    }
    // The strings live in a deque because push_back on a deque keeps existing elements in place,
    // so the char pointers taken from earlier strings stay valid. For example, (37, 5) stores "37"
    // and "5" under HOTX and HOTY, followed by a DAT_END entry.
    DATAFILE_PROPERTY* propriedades(int hotx, int hoty) {
        textos_.push_back(std::to_string(hotx));
        char* x = &textos_.back()[0];
        textos_.push_back(std::to_string(hoty));
        char* y = &textos_.back()[0];
        DATAFILE_PROPERTY* p = new DATAFILE_PROPERTY[3];
        p[0] = {x, DAT_ID('H', 'O', 'T', 'X')};
        p[1] = {y, DAT_ID('H', 'O', 'T', 'Y')};
        p[2] = {nullptr, DAT_END};
        props_.push_back(p);
        return p;
    }
    // A solid picture with its top-left pixel in the mask colour.
    DATAFILE figura(int w, int h, int cor) {
        BITMAP* b = novoBitmap(w, h);
        clear_to_color(b, cor);
        // The pink corner lets tests check that masked drawing leaves exactly that pixel
        // unpainted.
        putpixel(b, 0, 0, rosa());
        return {b, DAT_BITMAP, 0, nullptr};
    }
    DATAFILE animacao(int quadros) {
        DATAFILE* d = lista(quadros);
        for (int i = 0; i < quadros; ++i) {
            // The blue channel grows with the frame index, so frames of one animation differ. Each
            // frame carries the hot spot (16, 47).
            d[i] = figura(32, 49, makecol(100, 100, 100 + i));
            d[i].prop = propriedades(16, 47);
        }
        return {d, DAT_FILE, 0, nullptr};
    }
    // An opaque pattern whose every pixel tells its own position.
    BITMAP* textura(int w, int h, int variante) {
        BITMAP* b = novoBitmap(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) putpixel(b, x, y, makecol(x * 3, y * 3, variante ? 200 : 50));
        return b;
    }

    // The root list, which is also recorded in listas_ like every other list.
    DATAFILE* raiz_ = nullptr;
    std::vector<DATAFILE*> listas_;
    std::vector<DATAFILE_PROPERTY*> props_;
    std::vector<BITMAP*> bitmaps_;
    std::vector<SAMPLE*> sons_;
    // Holds the property text that props_ entries point into.
    std::deque<std::string> textos_;
    // Holds the TTF bytes that the GUI_TEMPESTASEVEN entry points into.
    std::string ttf_;
};

// Puts a fake archive in _G_dados and the library's own font in altempestafont.
class ComArquivoFalso : public testing::Test {
protected:
    // Saves the globals before replacing them, so TearDown can put back whatever was there before
    // the test.
    void SetUp() override {
        dadosGuardados_ = _G_dados;
        fonteGuardada_ = altempestafont;
        _G_dados = arquivo_.raiz();
        altempestafont = font;
        alvo_ = create_bitmap(400, 300);
        ASSERT_NE(alvo_, nullptr);
        clear_to_color(alvo_, branco());
        // Text format, blender and drawing mode are set to a known state here and again in
        // TearDown, so the state one test leaves behind cannot change another test's pixels.
        set_uformat(U_UTF8);
        set_trans_blender(0, 0, 0, 255);
        solid_mode();
    }
    void TearDown() override {
        destroy_bitmap(alvo_);
        _G_dados = dadosGuardados_;
        altempestafont = fonteGuardada_;
        set_uformat(U_UTF8);
        set_trans_blender(0, 0, 0, 255);
        solid_mode();
    }
    // Stops at the first mismatch. The ASSERT only returns from this helper, so callers check
    // HasFatalFailure to stop as well. Assumes b is at least as large as a.
    static void comparaBitmaps(BITMAP* a, BITMAP* b, const std::string& onde) {
        for (int y = 0; y < a->h; ++y)
            for (int x = 0; x < a->w; ++x)
                ASSERT_EQ(getpixel(a, x, y), getpixel(b, x, y)) << onde << " at " << x << "," << y;
    }

    ArquivoFalso arquivo_;
    BITMAP* alvo_ = nullptr;
    DATAFILE* dadosGuardados_ = nullptr;
    FONT* fonteGuardada_ = nullptr;
};

// ---------------------------------------------------------------------------
// The archive layout check.

TEST_F(ComArquivoFalso, LayoutCompletoPassa) { EXPECT_TRUE(layoutRecursosValido(arquivo_.raiz())); }

// A null root is rejected rather than walked.
TEST(LayoutRecursos, NuloFalha) { EXPECT_FALSE(layoutRecursosValido(nullptr)); }

// A case name, used as the test name, paired with a function that damages one thing in a valid
// archive.
struct DefeitoLayout {
    const char* nome;
    void (*estraga)(ArquivoFalso&);
};

// Lets gtest print the case by its name instead of its raw bytes.
void PrintTo(const DefeitoLayout& d, std::ostream* os) { *os << d.nome; }

class LayoutDefeituoso : public testing::TestWithParam<DefeitoLayout> {};

TEST_P(LayoutDefeituoso, Falha) {
    ArquivoFalso arquivo;
    // Checking that the archive is valid first shows that the failure below comes from the damage
    // alone.
    ASSERT_TRUE(layoutRecursosValido(arquivo.raiz()));
    GetParam().estraga(arquivo);
    EXPECT_FALSE(layoutRecursosValido(arquivo.raiz()));
}

// Returns the frame list of an animation item, for cases that cut frames.
DATAFILE* animacaoDe(ArquivoFalso& a, int entrada, int item) {
    return static_cast<DATAFILE*>(a.entrada(entrada)[item].dat);
}

// Each case breaks exactly one rule. Cutting a list at count - 1 moves its DAT_END terminator
// forward so the list ends one item early. Cutting at an item's index removes that item and
// everything after it. Copying another entry over an item changes its type and its data together.
INSTANTIATE_TEST_SUITE_P(
    Defeitos, LayoutDefeituoso,
    testing::Values(
        DefeitoLayout{"sete_entradas", [](ArquivoFalso& a) { ArquivoFalso::corta(a.raiz(), DADOS_NUM_ENTRADAS - 1); }},
        DefeitoLayout{"nenhuma_entrada", [](ArquivoFalso& a) { ArquivoFalso::corta(a.raiz(), 0); }},
        DefeitoLayout{"olek_sem_ultima_animacao", [](ArquivoFalso& a) { ArquivoFalso::corta(a.entrada(DADOS_OLEK), OLEK_NUM_ANIMACOES - 1); }},
        DefeitoLayout{"olek_andando_com_sete_quadros",
                      [](ArquivoFalso& a) { ArquivoFalso::corta(animacaoDe(a, DADOS_OLEK, OLEK_ANDA), QUADROS_OLEK[OLEK_ANDA] - 1); }},
        DefeitoLayout{"olek_morte_com_cinco_quadros",
                      [](ArquivoFalso& a) { ArquivoFalso::corta(animacaoDe(a, DADOS_OLEK, OLEK_TOMBO_MAC), QUADROS_OLEK[OLEK_TOMBO_MAC] - 1); }},
        DefeitoLayout{"catorze_sons", [](ArquivoFalso& a) { ArquivoFalso::corta(a.entrada(DADOS_AUDIO), AMOSTRA_NUM_ITENS - 1); }},
        DefeitoLayout{"som_que_e_figura", [](ArquivoFalso& a) { a.entrada(DADOS_AUDIO)[AMOSTRA_HARDHIT].type = DAT_BITMAP; }},
        DefeitoLayout{"cenario_com_32_itens", [](ArquivoFalso& a) { ArquivoFalso::corta(a.entrada(DADOS_CENARIO), CEN_NUM_ITENS - 1); }},
        DefeitoLayout{"gelo_nao_e_animacao",
                      [](ArquivoFalso& a) { a.entrada(DADOS_CENARIO)[CEN_GELO] = a.entrada(DADOS_CENARIO)[CEN_FUNDO]; }},
        DefeitoLayout{"gelo_com_dois_quadros",
                      [](ArquivoFalso& a) { ArquivoFalso::corta(animacaoDe(a, DADOS_CENARIO, CEN_GELO2), QUADROS_CEN_GELO2 - 1); }},
        DefeitoLayout{"textura_que_e_dado", [](ArquivoFalso& a) { a.entrada(DADOS_CENARIO)[CEN_TEXTURA_NEVE].type = DAT_DATA; }},
        DefeitoLayout{"fonte_que_e_dado", [](ArquivoFalso& a) { a.raiz()[DADOS_FONTO2].type = DAT_DATA; }},
        DefeitoLayout{"sangue_com_cinco_quadros",
                      [](ArquivoFalso& a) { ArquivoFalso::corta(animacaoDe(a, DADOS_GFX, GFX_DEATHBLOOD), QUADROS_GFX_DEATHBLOOD - 1); }},
        DefeitoLayout{"gfx_com_12_itens", [](ArquivoFalso& a) { ArquivoFalso::corta(a.entrada(DADOS_GFX), GFX_NUM_ITENS - 1); }},
        DefeitoLayout{"gui_sem_a_fonte_ttf", [](ArquivoFalso& a) { ArquivoFalso::corta(a.entrada(DADOS_GUI), GUI_TEMPESTASEVEN); }},
        DefeitoLayout{"fonte_ttf_que_e_figura",
                      [](ArquivoFalso& a) { a.entrada(DADOS_GUI)[GUI_TEMPESTASEVEN] = a.entrada(DADOS_GUI)[GUI_CAIXA]; }},
        DefeitoLayout{"fonte_ttf_vazia", [](ArquivoFalso& a) { a.entrada(DADOS_GUI)[GUI_TEMPESTASEVEN].size = 0; }},
        DefeitoLayout{"gui_que_e_figura", [](ArquivoFalso& a) { a.raiz()[DADOS_GUI] = a.entrada(DADOS_GFX)[GFX_BLOODSPLASH]; }},
        DefeitoLayout{"logo_sem_bitmap", [](ArquivoFalso& a) { a.entrada(DADOS_GUI)[GUI_LOGO].dat = nullptr; }},
        DefeitoLayout{"figura_de_tamanho_zero",
                      [](ArquivoFalso& a) {
                          // The bitmap pointer and type stay valid here, so only a check of the
                          // bitmap's dimensions can catch this case.
                          static_cast<BITMAP*>(a.entrada(DADOS_GUI)[GUI_ROSTO_OLEK].dat)->w = 0;
                      }},
        DefeitoLayout{"gaspor_sem_o_morto", [](ArquivoFalso& a) { ArquivoFalso::corta(a.entrada(DADOS_GASPOR), GASPOR_MORTO); }},
        DefeitoLayout{"gaspor_escalando_com_sete",
                      [](ArquivoFalso& a) { ArquivoFalso::corta(animacaoDe(a, DADOS_GASPOR, GASPOR_PAREDE), QUADROS_GASPOR_PAREDE - 1); }},
        DefeitoLayout{"quadro_que_e_amostra", [](ArquivoFalso& a) {
                          // A single frame inside an animation becomes a sample, so the check has
                          // to look at the type of every frame.
                          animacaoDe(a, DADOS_OLEK, OLEK_AGACHADO)[1] = a.entrada(DADOS_AUDIO)[AMOSTRA_BONE];
                      }}),
    [](const testing::TestParamInfo<DefeitoLayout>& i) { return std::string(i.param.nome); });

// Runs the same check on the generated resources.dat that carregaRecursosTeste loads.
TEST(LayoutRecursos, ArquivoGeradoPassa) {
    DATAFILE* dados = carregaRecursosTeste();
    ASSERT_NE(dados, nullptr) << "generated archive missing: " << diretorioJogo() << "/resources.dat";
    EXPECT_TRUE(layoutRecursosValido(dados));
}

// ---------------------------------------------------------------------------
// carregarFonteTTF over small archives packed with the library's own tool.

class FonteDoArquivo : public testing::Test {
protected:
    void SetUp() override {
        // Clears the message log first, so each test sees only the messages produced by its own
        // load.
        limpaMensagens();
        ASSERT_EQ(alfont_init(), 0);
    }
    void TearDown() override { alfont_exit(); }

    // "resources.dat" in the scratch folder, with a "GUI" datafile holding one raw object.
    void empacota(const std::string& nome, const std::string& bytes) {
        // Fails if GUI already exists, so each test may call empacota only once.
        ASSERT_EQ(mkdir("GUI", 0755), 0);
        escreveArquivo("GUI/" + nome, bytes);
        // Allegro's dat tool packs the GUI folder into resources.dat as a nested datafile of raw
        // DATA objects. The command must exit with 0.
        ASSERT_EQ(std::system("dat -a -n0 -s1 -r -t DATA resources.dat GUI > /dev/null 2>&1"), 0);
        // Removes the folder so only the packed resources.dat stays in the scratch folder.
        ASSERT_EQ(std::system("rm -rf GUI"), 0);
    }
    // Captures stdout around the load so the tests can compare the exact line it prints.
    ALFONT_FONT* carrega(const char* nome, std::string& saida) {
        testing::internal::CaptureStdout();
        ALFONT_FONT* f = carregarFonteTTF(nome);
        saida = testing::internal::GetCapturedStdout();
        return f;
    }

    DiretorioTemporario pasta_;
};

// A good font loads silently and draws. Anti-aliased edges come out as blended greys, so only
// solid glyph interiors count as pure white, and more than 20 such pixels show that text was
// really drawn.
TEST_F(FonteDoArquivo, FonteBoaDesenha) {
    empacota("TEMPESTASEVEN", leArquivo(FONTE_TESTE));
    std::string saida;
    ALFONT_FONT* f = carrega("TEMPESTASEVEN", saida);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(saida, "");
    EXPECT_TRUE(mensagens().empty());
    ASSERT_EQ(alfont_set_font_size(f, 19), 0);
    BITMAP* b = create_bitmap(200, 40);
    clear_to_color(b, preto());
    alfont_textout_aa_ex(b, f, "Vyrnhold", 4, 4, branco(), -1);
    int brancos = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x) brancos += getpixel(b, x, y) == branco();
    EXPECT_GT(brancos, 20);
    destroy_bitmap(b);
    alfont_destroy_font(f);
}

// The archive exists but the object has another name. The load returns null, logs one message and
// prints the name straight after "arquivo", exactly as the expected string shows.
TEST_F(FonteDoArquivo, ObjetoAusente) {
    empacota("OUTRAFONTE", leArquivo(FONTE_TESTE));
    std::string saida;
    EXPECT_EQ(carrega("TEMPESTASEVEN", saida), nullptr);
    ASSERT_EQ(mensagens().size(), 1u);
    EXPECT_EQ(mensagens()[0], (Mensagem{"Erro ao abrir arquivo ttf", "dentro do datafile!", ""}));
    EXPECT_EQ(saida, "Erro ao abrir arquivoTEMPESTASEVEN dentro do datafile!\n");
}

// With no resources.dat at all, the load gives the same result, message and printed line as a
// missing object.
TEST_F(FonteDoArquivo, ArquivoAusente) {
    std::string saida;
    EXPECT_EQ(carrega("TEMPESTASEVEN", saida), nullptr);
    ASSERT_EQ(mensagens().size(), 1u);
    EXPECT_EQ(mensagens()[0], (Mensagem{"Erro ao abrir arquivo ttf", "dentro do datafile!", ""}));
    EXPECT_EQ(saida, "Erro ao abrir arquivoTEMPESTASEVEN dentro do datafile!\n");
}

// A 300-character name takes the same failure path, and the printed line repeats the whole name.
TEST_F(FonteDoArquivo, NomeMuitoLongoEFalhaDeAbertura) {
    empacota("TEMPESTASEVEN", leArquivo(FONTE_TESTE));
    const std::string nome(300, 'N');
    std::string saida;
    EXPECT_EQ(carrega(nome.c_str(), saida), nullptr);
    ASSERT_EQ(mensagens().size(), 1u);
    EXPECT_EQ(mensagens()[0][0], "Erro ao abrir arquivo ttf");
    EXPECT_EQ(saida, "Erro ao abrir arquivo" + nome + " dentro do datafile!\n");
}

TEST_F(FonteDoArquivo, BytesQueNaoSaoFonte) {
    std::string lixo;
    // The bytes repeat the pattern 0, 37, 74, ... modulo 256. The object opens but is not a font,
    // so a different message and printed line come out.
    for (int i = 0; i < 5000; ++i) lixo += static_cast<char>((i * 37) & 0xff);
    empacota("TEMPESTASEVEN", lixo);
    std::string saida;
    EXPECT_EQ(carrega("TEMPESTASEVEN", saida), nullptr);
    ASSERT_EQ(mensagens().size(), 1u);
    EXPECT_EQ(mensagens()[0], (Mensagem{"Um erro ocorreu ao", "criar fonte ttf", ""}));
    EXPECT_EQ(saida, "Um erro ocorreu ao criar fonte ttf do arquivo TEMPESTASEVEN!\n");
}

TEST_F(FonteDoArquivo, ArquivoGeradoTemAFonte) {
    const std::string gerado = diretorioJogo() + "/resources.dat";
    ASSERT_EQ(access(gerado.c_str(), R_OK), 0) << "generated archive missing: " << gerado;
    // Copies the generated archive into the scratch folder under the name the packed tests use, so
    // the load reads it from the same place.
    escreveArquivo("resources.dat", leArquivo(gerado));
    std::string saida;
    ALFONT_FONT* f = carrega("TEMPESTASEVEN", saida);
    EXPECT_NE(f, nullptr);
    EXPECT_EQ(saida, "");
    EXPECT_TRUE(mensagens().empty());
    alfont_destroy_font(f);
}

// ---------------------------------------------------------------------------
// The logo and the textured polygons.

TEST_F(ComArquivoFalso, LogoCentradoNoPontoQuente) {
    // The logo's left edge is 200 minus its HOTX. The top row of 7 is fixed by this test. Pixels
    // outside the logo, and its pink corner, stay white.
    desenha_logo(alvo_);
    BITMAP* logo = arquivo_.bitmap(DADOS_GUI, GUI_LOGO);
    const int x0 = 200 - ArquivoFalso::HOTX_LOGO, y0 = 7;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            const bool dentro = x >= x0 && x < x0 + logo->w && y >= y0 && y < y0 + logo->h;
            const bool mascara = x == x0 && y == y0;  // the picture's pink corner
            const int esperado = dentro && !mascara ? getpixel(logo, x - x0, y - y0) : branco();
            ASSERT_EQ(getpixel(alvo_, x, y), esperado) << x << "," << y;
        }
}

// The test pairs type 14 with the snow texture and type 15 with the rock pattern. The pattern is
// tied to screen coordinates, so pixel (x, y) shows texel (x % w, y % h) however far the triangle
// moves. For example, with the 64x32 rock pattern, (130, 90) shows texel (2, 26).
TEST_F(ComArquivoFalso, TexturaPresaAoBitmapNaoAoPoligono) {
    const struct {
        int tipo, item;
    } tipos[] = {{14, CEN_TEXTURA_NEVE}, {15, CEN_PADRAO_ROCHA}};
    for (const auto& t : tipos) {
        BITMAP* tex = arquivo_.bitmap(DADOS_CENARIO, t.item);
        for (const int desloca : {0, 5, 37}) {
            clear_to_color(alvo_, branco());
            // With a shift of 37, the vertices become (77, 48), (237, 50) and (187, 232).
            const int pts[] = {40 + desloca, 30 + desloca / 2, 200 + desloca, 50, 150 + desloca, 220 + desloca / 3};
            poligono_textura(alvo_, 3, pts, t.tipo);
            int pintados = 0;
            for (int y = 0; y < 300; ++y)
                for (int x = 0; x < 400; ++x) {
                    const int p = getpixel(alvo_, x, y);
                    // No texel is white, so a white pixel means the polygon did not touch it.
                    if (p == branco()) continue;
                    ++pintados;
                    // Every painted pixel is the texture's pixel for that screen position.
                    ASSERT_EQ(p, getpixel(tex, x % tex->w, y % tex->h))
                        << "type " << t.tipo << " shift " << desloca << " at " << x << "," << y;
                }
            // More than 5000 painted pixels shows the triangle was really filled, not just
            // outlined or skipped.
            EXPECT_GT(pintados, 5000);
            // A point well inside the triangle is painted, one outside is not.
            EXPECT_NE(getpixel(alvo_, 130 + desloca, 90), branco());
            EXPECT_EQ(getpixel(alvo_, 20, 280), branco());
        }
        // Solid again afterwards.
        rectfill(alvo_, 0, 0, 30, 30, makecol(10, 20, 30));
        for (int y = 0; y <= 30; ++y)
            for (int x = 0; x <= 30; ++x) ASSERT_EQ(getpixel(alvo_, x, y), makecol(10, 20, 30));
    }
}

// ---------------------------------------------------------------------------
// The speech balloon.

enum RostoEsperado { NENHUM, OLEK, OLEK_NERVOSO, GASPOR, GASPOR_NERVOSO, MEDALHAO, ESCADA };

// One entry per speech id: the two lines the id must produce and the face expected beside them.
struct FalaEsperada {
    short id;
    const char* linha1;
    const char* linha2;
    RostoEsperado rosto;
};

// The ids run from 1 to 42 in order, as TextosPalavraPorPalavra checks. Ids with empty lines draw
// only the balloon.
const FalaEsperada FALAS[] = {
    {IET_SUBINDO1, "", "", NENHUM},
    {IET_TEXTO1, "Gaspor: What's wrong, Olek? To climb up you just", "need to press up.", GASPOR},
    {IET_SUBINDO2, "", "", NENHUM},
    {IET_GASPORCAI, "Gaspor: Olek, help! AAAAAAAAAAHHH!", "", GASPOR_NERVOSO},
    {IET_TEXTO2, "Olek: Gaspooor!", "", OLEK_NERVOSO},
    {IET_ESPERANDO1, "", "", NENHUM},
    {IET_TEXTO2b, "Olek: Let's go, pressing the down button makes me", "go down the wall.", OLEK},
    {IET_DESCENDO1, "", "", NENHUM},
    {IET_DESCENDO2, "", "", NENHUM},
    {IET_TEXTO4, "I estimate that I have maybe 25 minutes before", "Gaspor dies of hypothermia. But I must control", OLEK},
    {IET_TEXTO4b, "my oxygen, looking constantly to this meter.", "", OLEK},
    {IET_ANDANDO1, "", "", NENHUM},
    {IET_TEXTO5, "In these conditions, I can only walk around.", "Pressing the left or right arrows, I can move", OLEK},
    {IET_TEXTO5b, "myself to the sides.", "", OLEK},
    {IET_ANDANDO2, "", "", NENHUM},
    {IET_TEXTO6, "I need to walk equilibrating to the other side.", "Pressing the up and down arrows, I can balance", OLEK},
    {IET_TEXTO6b, "myself while I pass this strip of land.", "", OLEK},
    {IET_EQUILIBRIO, "", "", NENHUM},
    {IET_EQTEXTO, "I almost died! If I press the up button I can", "get up again. Otherwise I will fall!", OLEK},
    {IET_EQUILIBRIO2, "", "", NENHUM},
    {IET_TEXTO7, "I'd better speed up while I can. Pressing twice", "to the sides makes me walk faster, although I", OLEK},
    {IET_TEXTO7b, "will lose more oxygen.", "", OLEK},
    {IET_CORRER, "", "", NENHUM},
    {IET_TEXTO8, "I should use my special tool for more precision", "and precaution. Press space to use the ice axe.", OLEK},
    {IET_TEXTO8b, "Here, I just have to crouch and use the ice axe", "to go down the wall.", OLEK},
    {IET_DESCENDO3, "", "", NENHUM},
    {IET_TEXTO9, "I need to get to the other side. Perhaps if I", "try using my ice axe...", OLEK},
    {IET_DESCENDO4, "", "", NENHUM},
    {IET_TEXTO10, "It looks safe enough to let go of the wall.", "Pressing to the opposite direction of the wall", OLEK},
    {IET_TEXTO10b, "makes me land safely on the ground.", "", OLEK},
    {IET_ANDANDO3, "", "", NENHUM},
    {IET_TEXTO11, "If I lose too much oxygen, I can stop and just", "take a deep breath. Crouched, I recover more.", OLEK},
    {IET_RESTANTE, "", "", NENHUM},
    {IET_FIM, "", "", NENHUM},
    {TEXTO_ITEM_INUTIL, "Hmmm, I don't think this item works here.", "", ESCADA},
    {TEXTO_CHAVE_INUTIL, "There's a picture of someone in this medallion...", "", MEDALHAO},
    {TEXTO_PRIMEIROITEM, "Looks like I got a new item. Pressing the up", "button, I can see the options and change the item", OLEK},
    {TEXTO_PRIMEIROITEMb, "that I'm holding.", "", OLEK},
    {TEXTO_PREMONUMENTO, "", "", NENHUM},
    {TEXTO_MONUMENTO, "This is some climber's grave, but there's nothing", "written or identified on it. Weird...", OLEK},
    {TEXTO_PREMONUMENTO2, "", "", NENHUM},
    {TEXTO_MONUMENTO2, "What was that noise?! Something collapsed, but it", "didn't sound as an avalanche...", OLEK},
};

// Ids outside 1..42, including the extremes of short, give two empty lines instead of failing.
TEST(Falas, TextosPalavraPorPalavra) {
    ASSERT_EQ(sizeof(FALAS) / sizeof(FALAS[0]), 42u);
    for (size_t i = 0; i < 42; ++i) {
        const FalaEsperada& f = FALAS[i];
        ASSERT_EQ(f.id, static_cast<short>(i + 1));
        const TextoFala t = textoFala(f.id);
        EXPECT_STREQ(t.linha1, f.linha1) << "id " << f.id;
        EXPECT_STREQ(t.linha2, f.linha2) << "id " << f.id;
    }
    for (short id : {-1, 0, 43, 1000, -32768, 32767}) {
        EXPECT_STREQ(textoFala(id).linha1, "") << id;
        EXPECT_STREQ(textoFala(id).linha2, "") << id;
    }
}

// Adds the table of expected faces to the shared fake-archive fixture.
class Balao : public ComArquivoFalso {
protected:
    // The face picture and where its top-left goes, relative to the band's top.
    void rosto(RostoEsperado r, BITMAP*& b, int& x, int& dy) {
        // The dy values are negative, so faces stick out above the band. For example, OLEK on the
        // bottom balloon has its top-left corner at (1, 257 - 14 = 243).
        switch (r) {
            case OLEK: b = arquivo_.bitmap(DADOS_GUI, GUI_ROSTO_OLEK), x = 1, dy = -14; break;
            case OLEK_NERVOSO: b = arquivo_.bitmap(DADOS_GUI, GUI_ROSTO_OLEK_NERVOSO), x = 1, dy = -14; break;
            case GASPOR: b = arquivo_.bitmap(DADOS_GUI, GUI_ROSTO_GASPOR), x = 3, dy = -12; break;
            case GASPOR_NERVOSO: b = arquivo_.bitmap(DADOS_GUI, GUI_ROSTO_GASPOR_NERVOSO), x = 3, dy = -12; break;
            case MEDALHAO: b = arquivo_.bitmap(DADOS_GUI, GUI_ROSTO_CHAVE), x = -1, dy = -4; break;
            case ESCADA: b = arquivo_.bitmap(DADOS_GFX, GFX_ITEM_ESCADA), x = 7, dy = -7; break;
            case NENHUM: b = nullptr, x = 0, dy = 0; break;
        }
    }
};

// The bottom balloon has a one-pixel black frame spanning x 2..397 and y 257..298, with the
// blended band inside it. Everything else stays white.
TEST_F(Balao, FaixaEMolduraVazias) {
    desenha_balao_fala(alvo_, false, IET_DESCENDO1);
    // (0, 9, 39) at opacity 165 over white.
    const int faixa = makecol(89, 95, 115);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            int esperado = branco();
            const bool moldura = ((x == 2 || x == 397) && y >= 257 && y <= 298) ||
                                 ((y == 257 || y == 298) && x >= 2 && x <= 397);
            if (moldura) esperado = preto();
            else if (x >= 3 && x <= 396 && y >= 258 && y <= 297) esperado = faixa;
            ASSERT_EQ(getpixel(alvo_, x, y), esperado) << x << "," << y;
        }
}

// Drawn at the top, the frame spans y 2..43, the band includes row 42, and rows on either side of
// it stay white.
TEST_F(Balao, NoAltoDaTela) {
    desenha_balao_fala(alvo_, true, IET_DESCENDO1);
    EXPECT_EQ(getpixel(alvo_, 2, 2), preto());
    EXPECT_EQ(getpixel(alvo_, 397, 43), preto());
    EXPECT_EQ(getpixel(alvo_, 200, 42), makecol(89, 95, 115));
    EXPECT_EQ(getpixel(alvo_, 200, 1), branco());
    EXPECT_EQ(getpixel(alvo_, 200, 44), branco());
    EXPECT_EQ(getpixel(alvo_, 200, 270), branco());
}

// Builds each expected image from the empty balloon, text in the built-in font at (48, 266) and
// (48, 279), and the face drawn masked at its offsets. The loop stops at the first speech that
// mismatches.
TEST_F(Balao, CadaFalaDesenhaSeuTextoESeuRosto) {
    BITMAP* vazio = create_bitmap(400, 300);
    BITMAP* esperado = create_bitmap(400, 300);
    ASSERT_TRUE(vazio && esperado);
    clear_to_color(vazio, branco());
    desenha_balao_fala(vazio, false, IET_DESCENDO1);
    for (const FalaEsperada& f : FALAS) {
        clear_to_color(alvo_, branco());
        desenha_balao_fala(alvo_, false, f.id);
        blit(vazio, esperado, 0, 0, 0, 0, 400, 300);
        textout_ex(esperado, font, f.linha1, 48, 257 + 9, branco(), -1);
        textout_ex(esperado, font, f.linha2, 48, 257 + 22, branco(), -1);
        BITMAP* r = nullptr;
        int x = 0, dy = 0;
        rosto(f.rosto, r, x, dy);
        if (r) draw_sprite(esperado, r, x, 257 + dy);
        comparaBitmaps(alvo_, esperado, "id " + std::to_string(f.id));
        // Stops at the first mismatching speech instead of reporting one failure for every entry.
        if (HasFatalFailure()) break;
    }
    destroy_bitmap(vazio);
    destroy_bitmap(esperado);
}

// Ids with no text draw exactly the empty balloon, with no face.
TEST_F(Balao, IdSemEntradaDesenhaBalaoVazio) {
    BITMAP* vazio = create_bitmap(400, 300);
    clear_to_color(vazio, branco());
    desenha_balao_fala(vazio, false, IET_DESCENDO1);
    for (short id : {-1, 0, 43, 1000, -32768, 32767}) {
        clear_to_color(alvo_, branco());
        desenha_balao_fala(alvo_, false, id);
        comparaBitmaps(alvo_, vazio, "id " + std::to_string(id));
    }
    destroy_bitmap(vazio);
}

TEST_F(Balao, DeixaBlenderEFormatoDeTextoComoDevem) {
    // The case is repeated for a speech with text, one without text, and an unknown id, so each
    // drawing path must leave the text format and blender in the state checked below.
    for (short id : {static_cast<short>(IET_TEXTO1), static_cast<short>(IET_DESCENDO1), static_cast<short>(-1)}) {
        set_trans_blender(0, 0, 0, 40);
        set_uformat(U_ASCII);
        desenha_balao_fala(alvo_, false, id);
        EXPECT_EQ(get_uformat(), U_UTF8) << id;
        // A translucent drawing right after shows at full opacity.
        BITMAP* vermelho = create_bitmap(4, 4);
        clear_to_color(vermelho, makecol(255, 0, 0));
        clear_to_color(alvo_, branco());
        // A red sprite drawn translucently stays pure red only if the balloon code left the
        // blender at full opacity.
        draw_trans_sprite(alvo_, vermelho, 100, 100);
        EXPECT_EQ(getpixel(alvo_, 101, 101), makecol(255, 0, 0)) << id;
        destroy_bitmap(vermelho);
    }
}

// With no font, the text area x 48..396 and y 258..297 keeps the plain band colour. The face area
// to the left of x 48 is not checked.
TEST_F(Balao, SemFonteNaoEscreve) {
    altempestafont = nullptr;
    desenha_balao_fala(alvo_, false, IET_TEXTO1);
    for (int y = 258; y < 298; ++y)
        for (int x = 48; x < 397; ++x) ASSERT_EQ(getpixel(alvo_, x, y), makecol(89, 95, 115)) << x << "," << y;
}

// Uses the generated archive and loads its real font with altempestafontnames. More than 100 white
// pixels in the text area show that text was drawn.
TEST(BalaoArquivoGerado, DesenhaComAFonteERostosDoArquivo) {
    DATAFILE* dados = carregaRecursosTeste();
    ASSERT_NE(dados, nullptr) << "generated archive missing";
    const std::string caminho = diretorioJogo() + "/resources.dat";
    FONT* f = load_dat_font(caminho.c_str(), nullptr, altempestafontnames);
    ASSERT_NE(f, nullptr);
    FONT* guardada = altempestafont;
    altempestafont = f;
    BITMAP* b = create_bitmap(400, 300);
    clear_to_color(b, preto());
    desenha_balao_fala(b, false, IET_TEXTO1);
    int brancos = 0;
    for (int y = 258; y < 298; ++y)
        for (int x = 48; x < 397; ++x) brancos += getpixel(b, x, y) == branco();
    EXPECT_GT(brancos, 100);
    // Gaspor's face sticks out above the band.
    bool rostoAcima = false;
    // Rows 245..256 lie just above the band. Any non-black pixel there in x 3..46 comes from the
    // face.
    for (int y = 245; y < 257 && !rostoAcima; ++y)
        for (int x = 3; x < 47; ++x) rostoAcima |= getpixel(b, x, y) != preto();
    EXPECT_TRUE(rostoAcima);
    destroy_bitmap(b);
    // The saved font is put back before the loaded font is destroyed, so the global never points
    // at a freed font.
    altempestafont = guardada;
    destroy_font(f);
}

}  // namespace
