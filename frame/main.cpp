/*
 * Runs the whole program: executa_jogo starts the library and its devices, reads the saved
 * configuration, switches to full screen when the configuration asks for it, checks and loads
 * "resources.dat" and the four musics, hands control to the screen loop until the quit flag is
 * set, and then tears everything down. Each screen in the list runs while _G_telaAtual names one
 * of its numbers. The window's close button only sets a flag, which the loop turns into the quit
 * flag after each pass. Any start-up failure ends the process with exit code 1 before the loop is
 * reached.
 */
#include "frame/main.h"

#include <cstdio>
#include <initializer_list>
#include <ctime>
#include <string>

#include "frame/acesso_dados.h"
#include "frame/arquivo_dados.h"
#include "frame/auxiliar.h"
#include "frame/config.h"
#include "frame/definicoes.h"
#include "frame/mensagens.h"
#include "frame/musica.h"
#include "platform/alfont.h"

short _G_telaAtual = TELA_ABERTURA;
// Counted up once per millisecond by __inc_elapsed_time from the timer installed in
// inicia_allegro; volatile because that callback writes it outside the normal flow.
volatile unsigned long RLG_elapsed_time = 0;
double RLG_last_time = 0.0;
double RLG_dt = 0.01;
// Set only by the close button callback; passoLacoTelas turns it into the quit flag.
volatile bool _G_close_button_pressed = false;
bool _G_temJoystick = false;
BITMAP* _G_bufferTela = nullptr;
DATAFILE* _G_dados = nullptr;
Config _G_config;
FONT* altempestafont = nullptr;
FONT* o2font = nullptr;
// Name lists ending in null, one font name each.
const char* altempestafontnames[2] = {"FONTALTEMPESTA", nullptr};
const char* o2fontnames[2] = {"FONTO2", nullptr};

void close_button_handler(void) { _G_close_button_pressed = true; }
END_OF_FUNCTION(close_button_handler)

void __inc_elapsed_time(void) { RLG_elapsed_time = RLG_elapsed_time + 1; }
END_OF_FUNCTION(__inc_elapsed_time)

namespace {

// Prints the reason as a diagnostic line, then ends with exit code 1 without shut-down.
[[noreturn]] void falhaInicio(const std::string& linha) {
    linhaSaida(linha);
    encerraFatal();
}

}  // namespace

bool trocaModoGrafico(bool telaCheia) {
    const int modo[2] = {GFX_AUTODETECT_WINDOWED, GFX_AUTODETECT_FULLSCREEN};
    set_color_depth(32);
    // A refused switch leaves no screen at all: go back to the other mode.
    for (const bool cheia : {telaCheia, !telaCheia}) {
        // modo is indexed by the bool: false picks the window, true full screen. Example: full
        // screen is asked for and refused, the window is accepted, so false is returned and
        // executa_jogo stores false in the configuration.
        if (set_gfx_mode(modo[cheia], 400, 300, 0, 0) == 0) {
            set_display_switch_mode(SWITCH_BACKGROUND);
            return cheia;
        }
    }
    // Reached only when both modes were refused.
    falhaInicio(std::string("Error while configuring the graphics mode:") + allegro_error);
}

void inicia_allegro() {
    if (allegro_init() != 0) falhaInicio("Error while initializing Allegro system!");
    // The callback is locked before it is installed, as the library asks of code run from its
    // callbacks.
    LOCK_FUNCTION(close_button_handler);
    if (set_close_button_callback(close_button_handler) != 0)
        falhaInicio("Error: your operational system doesn't support the button that closes the window!");
    if (install_timer() != 0) falhaInicio("Error while initializing Allegro clock!");
    LOCK_VARIABLE(RLG_elapsed_time);
    LOCK_FUNCTION(__inc_elapsed_time);
    // MSEC_TO_TIMER(1) gives a one-millisecond tick, so RLG_elapsed_time counts milliseconds.
    if (install_int_ex(__inc_elapsed_time, MSEC_TO_TIMER(1)) != 0)
        falhaInicio("Error while initializing a user clock in Allegro!");
    if (install_keyboard() != 0) falhaInicio("Error while initializing the keyboard in Allegro!");
    // install_mouse returns the button count on success, so only a negative value is a failure.
    if (install_mouse() < 0) falhaInicio("Erro while initializing the mouse in Allegro!");
    enable_hardware_cursor();
    install_joystick(JOY_TYPE_AUTODETECT);
    // The joystick install result is not checked; the flag comes from the number of joysticks
    // found.
    _G_temJoystick = num_joysticks != 0;
    set_color_depth(32);
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, 400, 300, 0, 0) < 0)
        falhaInicio(std::string("Error while configuring the graphics mode:") + allegro_error);
    set_display_switch_mode(SWITCH_BACKGROUND);
    // With 0 each voice plays at full volume instead of being scaled down by the number of voices.
    set_volume_per_voice(0);
    // A graphics mode exists from here on, so these failures can be shown as message boxes.
    if (install_sound(DIGI_AUTODETECT, MIDI_NONE, nullptr) < 0) {
        caixaMensagem("Error while configuring the sound system", allegro_error);
        encerraFatal();
    }
    if (alfont_init() != 0) {
        caixaMensagem("Error while configuring the true type font!");
        encerraFatal();
    }
    // The title is passed as plain ASCII; the text format then goes to UTF-8 for the rest of the
    // program.
    set_uformat(U_ASCII);
    set_window_title("Vyrnhold");
    set_uformat(U_UTF8);
    // SCREEN_W and SCREEN_H are only valid once a mode is set, so the buffer is created after it.
    _G_bufferTela = create_bitmap(SCREEN_W, SCREEN_H);
    if (!_G_bufferTela) falhaInicio("Error while creating the screen buffer!");
    clear_bitmap(_G_bufferTela);
    // The same time-based seed goes to both the C generator and the game's own.
    const unsigned semente = static_cast<unsigned>(std::time(nullptr));
    std::srand(semente);
    semeiaAleatorio(semente);
}

void fecha_tudo() {
    set_gfx_mode(GFX_AUTODETECT_WINDOWED, 400, 300, 0, 0);
    alfont_exit();
    unload_datafile(_G_dados);
    _G_dados = nullptr;
    salvaConfig();
    // Each music stops, then goes with its packed file.
    for (musicaMP3* m : {&avalancheMP3, &windMP3, &deathMP3, &heroiMP3}) {
        m->parar();
        m->destruir();
    }
    destroy_bitmap(_G_bufferTela);
    _G_bufferTela = nullptr;
    allegro_exit();
}

bool TelaDoLaco::atende(short tela) const {
    for (short n : numeros)
        if (n == tela) return true;
    return false;
}

// The current screen is read again for each entry, so a screen that moves _G_telaAtual to a later
// entry's number lets that entry run in the same pass. Example: A serves 1 and B serves 2; A runs
// and leaves 2, then B runs before the pass ends.
void passoLacoTelas(const std::vector<TelaDoLaco>& telas, bool* fimDeJogo) {
    for (const TelaDoLaco& t : telas)
        if (t.atende(_G_telaAtual)) t.executa(fimDeJogo);
    // The close button becomes the quit flag only after every entry of the pass has had its turn.
    if (_G_close_button_pressed) *fimDeJogo = true;
}

void lacoTelas(const std::vector<TelaDoLaco>& telas, bool* fimDeJogo) {
    while (!*fimDeJogo) passoLacoTelas(telas, fimDeJogo);
}

int executa_jogo(const std::vector<TelaDoLaco>& telas) {
    inicia_allegro();
    bool fim_de_jogo = false;

    carregaConfig();
    // trocaModoGrafico may fall back to the window, so the stored setting follows the mode
    // actually in use.
    if (_G_config.telaCheia) {
        _G_config.telaCheia = trocaModoGrafico(true);
        rest(250);
    }

    // The library's loader crashes on an archive that ends early: look first.
    _G_dados = arquivoDatafileIntegro("resources.dat") ? load_datafile("resources.dat") : nullptr;
    // A missing archive and one with a wrong layout get the same report.
    if (!_G_dados || !layoutRecursosValido(_G_dados)) {
        caixaMensagem("Error while loading data file ", "resources.dat");
        encerraFatal();
    }

    // Each load ends the process itself when its music cannot be opened or turned into a stream.
    avalancheMP3.carregar(MUSICA_AVALANCHE);
    windMP3.carregar(MUSICA_WIND);
    deathMP3.carregar(MUSICA_DEATH);
    heroiMP3.carregar(MUSICA_HEROI);

    lacoTelas(telas, &fim_de_jogo);

    // Reached only when the loop ends; every fatal path above skips shut-down.
    fecha_tudo();
    return 0;
}
