/*
 * Supports tests of screens that need the game's archives. SetUp links the archives into the
 * working directory, loads resources, installs a fresh black 400x300 back buffer, and records each
 * global it then overwrites. TearDown undoes those steps in reverse and restores the recorded
 * globals. Sound playback goes into a list that sons() drains, and the music clock is pinned to a
 * value this file never changes.
 */
#include "apoio/menu.h"

#include <unistd.h>

#include <string>

#include "frame/musica.h"
#include "frame/som.h"
#include "platform/alfont.h"
#include "platform/almp3.h"
#include "screens/progresso.h"

namespace {

std::vector<int> g_sons;
// Only the sample item is kept; the other arguments are dropped.
void gravaSom(const SAMPLE*, int item, int, int, int, int) { g_sons.push_back(item); }

unsigned long g_relogioMusica = 0;
// g_relogioMusica is never assigned here, so music time stays at 0.
unsigned long relogioMusica() { return g_relogioMusica; }

}  // namespace

bool figuraSolidaEm(BITMAP* figura, int x0, int y0) {
    int iguais = 0, opacos = 0;
    for (int y = 0; y < figura->h; ++y)
        for (int x = 0; x < figura->w; ++x) {
            const int p = getpixel(figura, x, y);
            // Mask-coloured pixels are skipped. A fully masked picture leaves opacos at 0 and
            // returns false.
            if (p == makecol(255, 0, 255)) continue;
            ++opacos;
            iguais += getpixel(_G_bufferTela, x0 + x, y0 + y) == p;
        }
    return opacos > 0 && iguais == opacos;
}

void TelaComArquivos::SetUp() {
    for (const char* nome : {"resources.dat", "streams.dat"})
        ASSERT_EQ(symlink((diretorioJogo() + "/" + nome).c_str(), nome), 0);
    ASSERT_NE(carregaRecursosTeste(), nullptr);
    limpaMensagens();
    // These are recorded before any of them is overwritten below, so TearDown can put every one
    // back.
    telaGuardada_ = _G_telaAtual;
    bufferGuardado_ = _G_bufferTela;
    relogioGuardado_ = RLG_elapsed_time;
    dtGuardado_ = RLG_dt;
    configGuardada_ = _G_config;
    joystickGuardado_ = _G_temJoystick;
    checkpointGuardado_ = _G_checkpointParaFase;
    _G_bufferTela = create_bitmap(400, 300);
    ASSERT_NE(_G_bufferTela, nullptr);
    clear_to_color(_G_bufferTela, makecol(0, 0, 0));
    ASSERT_EQ(alfont_init(), 0);
    almp3_set_clock(relogioMusica);
    avalancheMP3.carregar(MUSICA_AVALANCHE);
    windMP3.carregar(MUSICA_WIND);
    deathMP3.carregar(MUSICA_DEATH);
    heroiMP3.carregar(MUSICA_HEROI);
    g_sons.clear();
    gravadorSom = gravaSom;
    _G_config = Config{};
    _G_temJoystick = false;
    _G_checkpointParaFase = 0;
    RLG_dt = 0.016;
    soltaTudo();
}

void TelaComArquivos::TearDown() {
    soltaTudo();
    gravadorSom = nullptr;
    avalancheMP3.destruir();
    windMP3.destruir();
    deathMP3.destruir();
    heroiMP3.destruir();
    almp3_set_clock(nullptr);
    alfont_exit();
    destroy_bitmap(_G_bufferTela);
    _G_bufferTela = bufferGuardado_;
    _G_telaAtual = telaGuardada_;
    RLG_elapsed_time = relogioGuardado_;
    RLG_dt = dtGuardado_;
    _G_config = configGuardada_;
    _G_temJoystick = joystickGuardado_;
    _G_checkpointParaFase = checkpointGuardado_;
    // Drawing modes are reset because a test may leave translucent drawing in effect.
    set_trans_blender(0, 0, 0, 255);
    solid_mode();
}

std::vector<int> TelaComArquivos::sons() {
    std::vector<int> s;
    // The swap empties the recorded list, so each call returns only the sounds played since the
    // previous call.
    s.swap(g_sons);
    return s;
}

void TelaComArquivos::soltaTudo() {
    for (int k = 0; k < KEY_MAX; ++k) key[k] = 0;
    joy[0].button[0].b = 0;
    joy[0].stick[0].axis[1].pos = 0;
    mouse_x = mouse_y = 0;
    mouse_b = 0;
}
