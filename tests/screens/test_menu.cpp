// The menu screen driven frame by frame: selection by keys, joystick and
// mouse, the latches, the page actions, the stages and what each page draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "apoio/menu.h"
#include "frame/main.h"
#include "frame/musica.h"
#include "level/fase.h"
#include "platform/almp3.h"
#include "screens/menu.h"
#include "screens/progresso.h"
#include "screens/quadro.h"

namespace {

const unsigned long ENTRADA = 5000;
const unsigned long ESPERA = ENTRADA + 1000;  // the fade-in is over

// The display switch as the tests see it: each call noted, the answer chosen.
std::vector<bool> g_pedidos;
bool g_trocaAceita = true;
bool trocaDeTeste(bool telaCheia) {
    g_pedidos.push_back(telaCheia);
    return g_trocaAceita ? telaCheia : !telaCheia;
}

int volumeVento() {
    ALMP3_ESTATISTICA e;
    almp3_get_stats_mp3stream(windMP3.mp3, &e);
    return e.volume;
}

class MenuTeste : public TelaComArquivos {
protected:
    void SetUp() override {
        TelaComArquivos::SetUp();
        if (HasFatalFailure()) return;
        g_pedidos.clear();
        g_trocaAceita = true;
        _G_telaAtual = TELA_MENU;
    }
    void TearDown() override {
        if (entrou_) saiMenu(m_);
        TelaComArquivos::TearDown();
    }
    void entra() {
        RLG_elapsed_time = ENTRADA;
        m_.trocaModo = trocaDeTeste;
        entraMenu(m_);
        entrou_ = true;
        sons();
    }
    // One frame as the screen runs it: the buffer cleared, then the frame.
    void quadro(unsigned long agora, int mx = 0, int my = 0) {
        clear_to_color(_G_bufferTela, makecol(0, 0, 0));
        quadroMenu(m_, agora, mx, my, &sair_);
        t_ = agora;
    }
    // Entered and waiting for input on `pagina`.
    void esperando(short pagina = TELA_MENU) {
        _G_telaAtual = pagina;
        entra();
        quadro(ESPERA);
        ASSERT_EQ(m_.etapa, 1);
    }
    // The next frame, 16 ms later.
    void proximo(int mx = 0, int my = 0) { quadro(t_ + 16, mx, my); }
    // A key pressed for one frame, then released for one.
    void toca(int k) {
        key[k] = 1;
        proximo();
        key[k] = 0;
        proximo();
    }
    const ItemMenu& itemAtual(int n) {
        int quantos = 0;
        const ItemMenu* itens = itensDaPagina(m_, &quantos);
        return itens[n - 1];
    }
    // The pointer moved onto (x, y) in this frame.
    void movePara(int x, int y) {
        mouse_x = x;
        mouse_y = y;
        proximo(1, 0);
    }

    Menu m_;
    bool entrou_ = false;
    bool sair_ = false;
    unsigned long t_ = 0;
};

TEST_F(MenuTeste, EntradaComecaNoPrimeiroItemComTravasEVento) {
    entra();
    EXPECT_EQ(m_.etapa, 0);
    EXPECT_EQ(m_.qualSelect, 1);
    EXPECT_TRUE(m_._onceTecladoDirecoes);
    EXPECT_TRUE(m_._onceTecladoEscolha);
    EXPECT_FALSE(m_.mouseMexeu);
    EXPECT_EQ(m_.inicioFadeIn, ENTRADA);
    EXPECT_EQ(m_.fimFadeIn, ENTRADA + 1000);
    EXPECT_EQ(m_.frameOlek, 0u);
    EXPECT_EQ(m_.frameGaspor, 2u);
    EXPECT_NEAR(m_.chao.angChao, -0.3045, 1e-4);
    EXPECT_NEAR(m_.chao.distChao, 366.88, 1e-2);
    EXPECT_EQ(m_.chao.posxChao, 0.0);
    EXPECT_EQ(m_.chao.posxTexturaNeve, m_.chao.bmpTexturaNeve->w);
    EXPECT_EQ(m_.chao.posyTexturaNeve, m_.chao.bmpTexturaNeve->h);
    ASSERT_NE(m_.fonteTempestaSeven, nullptr);
    EXPECT_TRUE(mensagens().empty());
    // The wind music starts from its beginning, playing.
    EXPECT_EQ(almp3_get_pos_msecs_mp3stream(windMP3.mp3), 0);
    EXPECT_EQ(almp3_poll_mp3stream(windMP3.mp3), ALMP3_OK);
}

TEST_F(MenuTeste, FlocosPelaConclusaoDoJogo) {
    const struct {
        bool zerou;
        int flocos;
    } casos[] = {{false, 130}, {true, 300}};
    for (const auto& c : casos) {
        _G_config.zerou = c.zerou;
        Menu m;
        RLG_elapsed_time = ENTRADA;
        entraMenu(m);
        EXPECT_EQ(m.quantFlocos, c.flocos) << c.zerou;
        saiMenu(m);
    }
}

// The hit boxes take the on picture on the menu, the off picture on the
// options page, and the back item is centred on x 200.
TEST_F(MenuTeste, ItensNosSeusLugares) {
    entra();
    auto gui = [](int i) { return static_cast<BITMAP*>(static_cast<DATAFILE*>(_G_dados[DADOS_GUI].dat)[i].dat); };
    const struct {
        short tela;
        int n, x, y, caixa;
    } casos[] = {
        {TELA_MENU, 1, 183, 150, GUI_INICIAR_ON},         {TELA_MENU, 2, 164, 178, GUI_OPCOES_ON},
        {TELA_MENU, 3, 153, 207, GUI_CREDITOS_ON},        {TELA_MENU, 4, 180, 240, GUI_SAIR_ON},
        {TELA_OPCOES, 1, -1, 130, GUI_VOLTAR_OFF},        {TELA_OPCOES, 2, 83, 158, GUI_TELA_CHEIA_OFF},
        {TELA_CREDITOS, 1, -1, 20, GUI_VOLTAR_OFF},
    };
    EXPECT_EQ(m_.posx_voltaropcoes, 200 - gui(GUI_VOLTAR_OFF)->w / 2);
    for (const auto& c : casos) {
        _G_telaAtual = c.tela;
        const ItemMenu& it = itemAtual(c.n);
        EXPECT_EQ(it.x, c.x < 0 ? m_.posx_voltaropcoes : c.x) << c.tela << "/" << c.n;
        EXPECT_EQ(it.y, c.y) << c.tela << "/" << c.n;
        EXPECT_EQ(it.w, gui(c.caixa)->w) << c.tela << "/" << c.n;
        EXPECT_EQ(it.h, gui(c.caixa)->h) << c.tela << "/" << c.n;
    }
}

TEST_F(MenuTeste, FadeInDeUmSegundoComAMusicaSubindo) {
    entra();
    const struct {
        unsigned long t;
        short etapa;
        int volume;
    } casos[] = {{ENTRADA, 0, 0}, {ENTRADA + 1, 0, 1}, {ENTRADA + 500, 0, 128}, {ENTRADA + 999, 0, 255},
                 {ENTRADA + 1000, 1, 254}};
    for (const auto& c : casos) {
        quadro(c.t);
        EXPECT_EQ(m_.etapa, c.etapa) << c.t - ENTRADA;
        EXPECT_EQ(volumeVento(), c.volume) << c.t - ENTRADA;
    }
}

// No input acts during the fade-in, ESC included; keys held on into the
// waiting stage act only after they are let go.
TEST_F(MenuTeste, NadaNoFadeInETeclasSeguradasEsperamSoltar) {
    const int teclas[] = {KEY_DOWN, KEY_SPACE, KEY_ENTER, KEY_ESC};
    for (int k : teclas) {
        SCOPED_TRACE(k);
        _G_telaAtual = TELA_MENU;
        if (entrou_) saiMenu(m_);
        m_ = Menu{};
        entra();
        key[k] = 1;
        for (unsigned long t = ENTRADA; t < ENTRADA + 1000; t += 16) quadro(t);
        EXPECT_EQ(m_.etapa, 0);
        EXPECT_FALSE(sair_);
        if (k == KEY_ESC) {
            // ESC held into the waiting stage quits in its first frame.
            quadro(ESPERA);
            EXPECT_TRUE(sair_);
            key[k] = 0;
            sair_ = false;
            continue;
        }
        for (int i = 0; i < 5; ++i) quadro(ESPERA + 16 * i);
        EXPECT_EQ(m_.qualSelect, 1);
        EXPECT_EQ(m_.etapa, 1);
        EXPECT_EQ(_G_telaAtual, TELA_MENU);
        EXPECT_TRUE(sons().empty());
        key[k] = 0;
        proximo();
        key[k] = 1;
        proximo();
        if (k == KEY_DOWN)
            EXPECT_EQ(m_.qualSelect, 2);
        else
            EXPECT_EQ(m_.etapa, 2);  // start chosen
        key[k] = 0;
    }
}

TEST_F(MenuTeste, SelecaoParaNasPontasSemVoltaNemSom) {
    struct Caso {
        short tela, de;
        int tecla;
        short para;
        bool som;
    };
    const Caso casos[] = {
        {TELA_MENU, 1, KEY_DOWN, 2, true},     {TELA_MENU, 3, KEY_DOWN, 4, true},
        {TELA_MENU, 4, KEY_DOWN, 4, false},    {TELA_MENU, 2, KEY_UP, 1, true},
        {TELA_MENU, 1, KEY_UP, 1, false},      {TELA_OPCOES, 1, KEY_DOWN, 2, true},
        {TELA_OPCOES, 2, KEY_DOWN, 2, false},  {TELA_OPCOES, 2, KEY_UP, 1, true},
        {TELA_CREDITOS, 1, KEY_DOWN, 1, false}, {TELA_CREDITOS, 1, KEY_UP, 1, false},
    };
    esperando();
    for (const Caso& c : casos) {
        _G_telaAtual = c.tela;
        m_.qualSelect = c.de;
        toca(c.tecla);
        EXPECT_EQ(m_.qualSelect, c.para) << c.tela << " from " << c.de << " key " << c.tecla;
        EXPECT_EQ(sons(), c.som ? std::vector<int>{AMOSTRA_MENUOVER} : std::vector<int>{})
            << c.tela << " from " << c.de << " key " << c.tecla;
    }
}

TEST_F(MenuTeste, TeclaSeguradaAndaUmaVezEAmbasSoBaixo) {
    esperando();
    key[KEY_DOWN] = 1;
    for (int i = 0; i < 10; ++i) proximo();
    EXPECT_EQ(m_.qualSelect, 2);
    // Down let go while up is still held: the latch stays until both are up.
    key[KEY_UP] = 1;
    proximo();
    key[KEY_DOWN] = 0;
    proximo();
    EXPECT_EQ(m_.qualSelect, 2);
    key[KEY_UP] = 0;
    proximo();
    key[KEY_UP] = key[KEY_DOWN] = 1;
    proximo();
    EXPECT_EQ(m_.qualSelect, 3);
    EXPECT_EQ(sons().size(), 2u);
}

TEST_F(MenuTeste, JoystickSoQuandoPresente) {
    const struct {
        bool presente;
        int eixo;
        bool botao;
        short selecao;
        short etapa;
    } casos[] = {
        {true, 100, false, 2, 1}, {true, -100, false, 1, 1}, {false, 100, false, 1, 1},
        {true, 0, true, 1, 2},    {false, 0, true, 1, 1},
    };
    for (const auto& c : casos) {
        if (entrou_) saiMenu(m_);
        m_ = Menu{};
        esperando();
        _G_temJoystick = c.presente;
        joy[0].stick[0].axis[1].pos = c.eixo;
        joy[0].button[0].b = c.botao;
        proximo();
        EXPECT_EQ(m_.qualSelect, c.selecao) << c.presente << " " << c.eixo << " " << c.botao;
        EXPECT_EQ(m_.etapa, c.etapa) << c.presente << " " << c.eixo << " " << c.botao;
        soltaTudo();
    }
}

TEST_F(MenuTeste, CaixaDoItemEhEstrita) {
    const ItemMenu it{nullptr, nullptr, 100, 50, 30, 10};
    const struct {
        int x, y;
        bool dentro;
    } casos[] = {{100, 55, false}, {101, 55, true},  {129, 55, true}, {130, 55, false},
                 {110, 50, false}, {110, 51, true},  {110, 59, true}, {110, 60, false}};
    for (const auto& c : casos) EXPECT_EQ(dentroDoItem(it, c.x, c.y), c.dentro) << c.x << "," << c.y;
}

// The cursor is not drawn and clicks do nothing before the mouse has moved
// once; hovering needs movement, and a resting pointer does not take the
// selection back from the keys.
TEST_F(MenuTeste, MouseSoDepoisDeMexer) {
    esperando();
    const ItemMenu& creditos = itemAtual(3);
    mouse_x = creditos.x + 5;
    mouse_y = creditos.y + 5;
    mouse_b = 1;
    proximo();
    EXPECT_EQ(m_.qualSelect, 1);
    EXPECT_EQ(_G_telaAtual, TELA_MENU);
    // No cursor yet.
    EXPECT_FALSE(figuraSolidaEm(m_.mouseCursor, mouse_x, mouse_y));
    mouse_b = 0;

    movePara(creditos.x + 5, creditos.y + 5);
    EXPECT_TRUE(m_.mouseMexeu);
    EXPECT_EQ(m_.qualSelect, 3);
    EXPECT_EQ(sons(), std::vector<int>{AMOSTRA_MENUOVER});
    EXPECT_TRUE(figuraSolidaEm(m_.mouseCursor, mouse_x, mouse_y));

    // The keys move the selection away; the resting pointer leaves it there.
    toca(KEY_UP);
    for (int i = 0; i < 5; ++i) proximo();
    EXPECT_EQ(m_.qualSelect, 2);
    // A click on an item that is not selected does nothing.
    mouse_b = 1;
    proximo();
    EXPECT_EQ(_G_telaAtual, TELA_MENU);
    mouse_b = 0;
    // Moving again (still over the item) takes it back, and a click chooses it.
    movePara(creditos.x + 6, creditos.y + 5);
    EXPECT_EQ(m_.qualSelect, 3);
    mouse_b = 1;
    proximo();
    EXPECT_EQ(_G_telaAtual, TELA_CREDITOS);
    EXPECT_EQ(m_.qualSelect, 1);
}

TEST_F(MenuTeste, CliqueNaBordaDoItemNaoConta) {
    esperando();
    const ItemMenu it = itemAtual(2);
    const struct {
        int x, y;
        bool escolhe;
    } casos[] = {{it.x, it.y + 3, false},         {it.x + 1, it.y + 3, true}, {it.x + 3, it.y, false},
                 {it.x + it.w - 1, it.y + 3, true}, {it.x + it.w, it.y + 3, false}};
    for (const auto& c : casos) {
        _G_telaAtual = TELA_MENU;
        m_.qualSelect = 2;
        mouse_b = 0;
        movePara(c.x, c.y);
        mouse_b = 1;
        proximo();
        EXPECT_EQ(_G_telaAtual == TELA_OPCOES, c.escolhe) << c.x - it.x << "," << c.y - it.y;
        mouse_b = 0;
        proximo();
    }
}

TEST_F(MenuTeste, PaginasVaoEVoltamComASelecaoCerta) {
    esperando();
    struct Passo {
        short selecao;
        short tela, selecaoDepois;
        int som;
    };
    const Passo passos[] = {
        {2, TELA_OPCOES, 1, AMOSTRA_MENUOK},    {1, TELA_MENU, 2, AMOSTRA_MENUBACK},
        {3, TELA_CREDITOS, 1, AMOSTRA_MENUOK},  {1, TELA_MENU, 3, AMOSTRA_MENUBACK},
    };
    for (const Passo& p : passos) {
        m_.qualSelect = p.selecao;
        key[KEY_ENTER] = 1;
        proximo();
        // The page that is drawn is already the new one.
        EXPECT_EQ(_G_telaAtual, p.tela);
        EXPECT_EQ(m_.qualSelect, p.selecaoDepois);
        EXPECT_EQ(m_.etapa, 1);
        EXPECT_EQ(sons(), std::vector<int>{p.som});
        key[KEY_ENTER] = 0;
        proximo();
    }
}

// On the options and credits pages the ground, the climbers and the snow
// stand still; back on the menu they go on from where they stopped.
TEST_F(MenuTeste, FundoParadoNasOutrasPaginas) {
    esperando();
    for (int i = 0; i < 20; ++i) proximo();
    const double chao = m_.chao.posxChao;
    EXPECT_LT(chao, 0.0);
    _G_telaAtual = TELA_OPCOES;
    proximo();
    BITMAP* antes = create_bitmap(400, 300);
    blit(_G_bufferTela, antes, 0, 0, 0, 0, 400, 300);
    const unsigned olek = m_.frameOlek, gaspor = m_.frameGaspor;
    for (int i = 0; i < 40; ++i) proximo();
    EXPECT_EQ(m_.chao.posxChao, chao);
    EXPECT_EQ(m_.frameOlek, olek);
    EXPECT_EQ(m_.frameGaspor, gaspor);
    int diferentes = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) diferentes += getpixel(antes, x, y) != pixel(x, y);
    EXPECT_EQ(diferentes, 0);
    destroy_bitmap(antes);
    _G_telaAtual = TELA_MENU;
    proximo();
    EXPECT_NEAR(m_.chao.posxChao, chao - 34.3 * RLG_dt, 1e-9);
}

TEST_F(MenuTeste, ChaoDesceAEncostaA34Pixels) {
    esperando();
    RLG_dt = 0.5;
    const int wn = m_.chao.bmpTexturaNeve->w, hn = m_.chao.bmpTexturaNeve->h;
    m_.chao.posxChao = 0.0;
    const double nx = m_.chao.posxTexturaNeve = 1.5 * wn, ny = m_.chao.posyTexturaNeve = 1.5 * hn;
    proximo();
    EXPECT_NEAR(m_.chao.posxChao, -17.15, 1e-9);
    EXPECT_NEAR(nx - m_.chao.posxTexturaNeve, std::cos(m_.chao.angChao) * 17.15, 1e-9);
    EXPECT_NEAR(m_.chao.posyTexturaNeve - ny, -std::sin(m_.chao.angChao) * 17.15, 1e-9);
    // Past minus the texture's width the ground starts over; the snow anchor
    // jumps back by one pattern when it falls below the pattern's size.
    m_.chao.posxChao = -m_.chao.bmpTexturaChao->w + 1.0;
    m_.chao.posxTexturaNeve = wn + 1.0;
    proximo();
    EXPECT_EQ(m_.chao.posxChao, 0.0);
    EXPECT_EQ(m_.chao.posxTexturaNeve, 2.0 * wn);
}

TEST_F(MenuTeste, OsAlpinistasAndamA154ms) {
    esperando();
    m_.cronometroOlek = m_.cronometroGaspor = 10000;
    m_.frameOlek = 7;
    m_.frameGaspor = 3;
    quadro(10154);
    EXPECT_EQ(m_.frameOlek, 7u);
    quadro(10155);
    EXPECT_EQ(m_.frameOlek, 0u);
    EXPECT_EQ(m_.frameGaspor, 4u);
    EXPECT_EQ(m_.cronometroOlek, 10155u);
}

TEST_F(MenuTeste, EscSaiDasTresPaginasSoEsperando) {
    for (short tela : {TELA_MENU, TELA_OPCOES, TELA_CREDITOS}) {
        if (entrou_) saiMenu(m_);
        m_ = Menu{};
        sair_ = false;
        esperando(tela);
        key[KEY_ESC] = 1;
        proximo();
        EXPECT_TRUE(sair_) << tela;
        key[KEY_ESC] = 0;
    }
    // Not during the fade-out.
    if (entrou_) saiMenu(m_);
    m_ = Menu{};
    sair_ = false;
    esperando();
    m_.qualSelect = 4;
    toca(KEY_SPACE);
    ASSERT_EQ(m_.etapa, 2);
    key[KEY_ESC] = 1;
    proximo();
    EXPECT_FALSE(sair_);
}

TEST_F(MenuTeste, IniciarGeraMapaSoAbaixoDoPrimeiroCheckpoint) {
    const struct {
        char checkpoint;
        bool novo;
    } casos[] = {{NENHUM_CHECKPOINT, true}, {CHECKPOINT_TUTORIAL, true}, {CHECKPOINT_FACIL1, false},
                 {CHECKPOINT_MEDIA2_B, false}};
    for (const auto& c : casos) {
        if (entrou_) saiMenu(m_);
        m_ = Menu{};
        _G_unicaFase.gera(0.1, 0.1, 0.1);
        // A flag that a new map clears.
        _G_unicaFase.chaveUsada = true;
        _G_checkpointParaFase = c.checkpoint;
        esperando();
        key[KEY_SPACE] = 1;
        proximo();
        EXPECT_EQ(m_.etapa, 2);
        EXPECT_EQ(m_.inicioFadeOut, t_);
        EXPECT_EQ(_G_unicaFase.chaveUsada, !c.novo) << int(c.checkpoint);
        EXPECT_EQ(sons(), std::vector<int>{AMOSTRA_MENUPLAY});
        key[KEY_SPACE] = 0;
    }
}

TEST_F(MenuTeste, IniciarESairEsmaecem1800msEEntregam) {
    const struct {
        short item;
        short tela;
        bool sai;
        int som;
    } casos[] = {{1, TELA_JOGO, false, AMOSTRA_MENUPLAY}, {4, TELA_MENU, true, AMOSTRA_MENUOK}};
    for (const auto& c : casos) {
        if (entrou_) saiMenu(m_);
        m_ = Menu{};
        sair_ = false;
        esperando();
        m_.qualSelect = c.item;
        key[KEY_ENTER] = 1;
        quadro(20000);
        key[KEY_ENTER] = 0;
        EXPECT_EQ(sons(), std::vector<int>{c.som});
        ASSERT_EQ(m_.etapa, 2);
        // Input is ignored while the picture darkens.
        key[KEY_UP] = 1;
        quadro(20900);
        EXPECT_EQ(m_.qualSelect, c.item);
        EXPECT_EQ(volumeVento(), 255 - 127);
        quadro(21799);
        EXPECT_EQ(m_.etapa, 2);
        EXPECT_EQ(_G_telaAtual, TELA_MENU);
        EXPECT_FALSE(sair_);
        quadro(21800);
        EXPECT_EQ(m_.etapa, 3);
        EXPECT_EQ(volumeVento(), 0);
        EXPECT_EQ(_G_telaAtual, c.tela);
        EXPECT_EQ(sair_, c.sai);
        EXPECT_EQ(pixel(200, 150), makecol(0, 0, 0));
        EXPECT_EQ(pixel(350, 200), makecol(0, 0, 0));
        key[KEY_UP] = 0;
    }
}

// The full-screen item switches at once; the flag follows the mode really
// in use, so a refused switch leaves it (and the label) as it was.
TEST_F(MenuTeste, TelaCheiaTrocaNaHoraESoMudaSeDeuCerto) {
    esperando(TELA_OPCOES);
    m_.qualSelect = 2;
    auto rotulo = [&] {
        BITMAP* b = _G_config.telaCheia ? m_.labelSim : m_.labelNao;
        // The label's own pixel somewhere in its middle row.
        for (int x = 0; x < b->w; ++x) {
            const int p = getpixel(b, x, b->h / 2);
            if (p != makecol(255, 0, 255) && pixel(231 + x, 156 + b->h / 2) != p) return false;
        }
        return true;
    };
    proximo();
    EXPECT_TRUE(rotulo());
    toca(KEY_SPACE);
    EXPECT_EQ(g_pedidos, std::vector<bool>{true});
    EXPECT_TRUE(_G_config.telaCheia);
    EXPECT_EQ(sons(), std::vector<int>{AMOSTRA_MENUOK});
    EXPECT_TRUE(rotulo());
    g_trocaAceita = false;
    toca(KEY_SPACE);
    EXPECT_EQ(g_pedidos, (std::vector<bool>{true, false}));
    EXPECT_TRUE(_G_config.telaCheia);
    EXPECT_EQ(sons(), std::vector<int>{AMOSTRA_MENUOK});
    EXPECT_TRUE(rotulo());
    g_trocaAceita = true;
    toca(KEY_ENTER);
    EXPECT_FALSE(_G_config.telaCheia);
    EXPECT_TRUE(rotulo());
    EXPECT_EQ(_G_telaAtual, TELA_OPCOES);
}

TEST_F(MenuTeste, BotaoSeguradoTrocaUmaVez) {
    esperando(TELA_OPCOES);
    const ItemMenu it = itemAtual(2);
    movePara(it.x + 4, it.y + 4);
    ASSERT_EQ(m_.qualSelect, 2);
    mouse_b = 1;
    for (int i = 0; i < 10; ++i) proximo();
    EXPECT_EQ(g_pedidos, std::vector<bool>{true});
    mouse_b = 0;
    proximo();
    mouse_b = 1;
    proximo();
    proximo();
    EXPECT_EQ(g_pedidos, (std::vector<bool>{true, false}));
    EXPECT_FALSE(_G_config.telaCheia);
    // The back item has no latch: a held click on it goes back at once.
    mouse_b = 0;
    const ItemMenu voltar = itemAtual(1);
    movePara(voltar.x + 4, voltar.y + 4);
    mouse_b = 1;
    proximo();
    EXPECT_EQ(_G_telaAtual, TELA_MENU);
    EXPECT_EQ(m_.qualSelect, 2);
}

// Counts the pixels of a colour in a band of rows.
int contaCor(int cor, int y1, int y2) {
    int n = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = 0; x < 400; ++x) n += getpixel(_G_bufferTela, x, y) == cor;
    return n;
}

// The credits page drawn with its font and then without (the backdrop
// stands still on this page, so only the texts differ): seven lines of text
// in their rows, each whole inside the picture; without the font the
// overlay, the back item and the cursor are still drawn.
TEST_F(MenuTeste, CreditosComESemFonte) {
    esperando(TELA_CREDITOS);
    movePara(50, 100);
    BITMAP* comFonte = create_bitmap(400, 300);
    blit(_G_bufferTela, comFonte, 0, 0, 0, 0, 400, 300);
    alfont_destroy_font(m_.fonteTempestaSeven);
    m_.fonteTempestaSeven = nullptr;
    proximo();

    std::vector<int> porLinha(300, 0);
    int direita = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x)
            if (getpixel(comFonte, x, y) != pixel(x, y)) {
                ++porLinha[y];
                direita = std::max(direita, x);
            }
    auto faixa = [&](int y1, int y2) {
        int n = 0;
        for (int y = y1; y < y2; ++y) n += porLinha[y];
        return n;
    };
    // Text cells from their y, 19 px tall (16 for the version).
    for (int y : {60, 80, 120, 140, 205, 225}) EXPECT_GT(faixa(y, y + 19), 300) << y;
    EXPECT_GT(faixa(280, 296), 150);
    EXPECT_EQ(faixa(0, 60), 0);
    EXPECT_EQ(faixa(99, 120), 0);
    EXPECT_EQ(faixa(159, 205), 0);
    EXPECT_EQ(faixa(244, 280), 0);
    EXPECT_LT(direita, 396) << "a line runs off the picture";
    // Version text in grey, the rest in white.
    bool cinza = false;
    for (int y = 280; y < 296; ++y)
        for (int x = 0; x < 400; ++x) cinza |= getpixel(comFonte, x, y) == makecol(100, 100, 100);
    EXPECT_TRUE(cinza);
    destroy_bitmap(comFonte);

    EXPECT_TRUE(figuraSolidaEm(m_.itemCreditos.on, m_.posx_voltaropcoes, 20));
    EXPECT_TRUE(figuraSolidaEm(m_.mouseCursor, 50, 100));
    // The overlay darkens the backdrop: the top-left corner is dark.
    EXPECT_LT(getr32(pixel(2, 2)) + getg32(pixel(2, 2)) + getb32(pixel(2, 2)), 3 * 80);
}

// Entered from the ending on the credits page: its own fade-in over the
// overlay, then back to the menu with the credits item selected.
TEST_F(MenuTeste, VindoDoFinalOsCreditosVoltamAoMenuNosCreditos) {
    _G_telaAtual = TELA_CREDITOS;
    entra();
    quadro(ENTRADA + 500);
    EXPECT_EQ(m_.etapa, 0);
    EXPECT_EQ(_G_telaAtual, TELA_CREDITOS);
    quadro(ESPERA);
    toca(KEY_SPACE);
    EXPECT_EQ(_G_telaAtual, TELA_MENU);
    EXPECT_EQ(m_.qualSelect, 3);
}

TEST_F(MenuTeste, SaidaParaAMusicaEDestroi) {
    esperando();
    saiMenu(m_);
    entrou_ = false;
    EXPECT_EQ(m_.fadeBmp, nullptr);
    EXPECT_EQ(m_.fonteTempestaSeven, nullptr);
    EXPECT_EQ(almp3_poll_mp3stream(windMP3.mp3), ALMP3_POLL_NAOTOCANDO);
    EXPECT_EQ(contaCor(makecol(0, 0, 0), 0, 300), 400 * 300);
}

TEST(AvancaPasso, QuadroMudaSoDepoisDoTempo) {
    const struct {
        unsigned quadro;
        unsigned long desde, agora, tempo;
        unsigned depois;
        bool carimba;
    } casos[] = {{0, 1000, 1154, 154, 0, false}, {0, 1000, 1155, 154, 1, true}, {7, 1000, 1155, 154, 0, true},
                 {7, 1000, 1209, 209, 7, false}, {7, 1000, 1210, 209, 0, true}, {3, 1000, 1000, 209, 3, false}};
    for (const auto& c : casos) {
        unsigned q = c.quadro;
        unsigned long crono = c.desde;
        avancaPasso(q, crono, c.agora, c.tempo);
        EXPECT_EQ(q, c.depois) << c.quadro << " at +" << c.agora - c.desde << " of " << c.tempo;
        EXPECT_EQ(crono, c.carimba ? c.agora : c.desde);
    }
}

// Headless there is no display at all: neither mode can be set, and the
// program ends as start-up does when its window cannot be opened.
TEST(TrocaModoGrafico, SemNenhumModoTerminaComCodigo1) {
    EXPECT_EXIT(trocaModoGrafico(true), testing::ExitedWithCode(1), "");
    EXPECT_EXIT(trocaModoGrafico(false), testing::ExitedWithCode(1), "");
}

}  // namespace
