/*
 * Shared support for the unit tests. main starts Google Test and a headless Allegro at 32-bit
 * colour, and it routes every message box through gravadorMensagem into one list for the whole
 * process, which tests read with mensagens() and reset with limpaMensagens(). DiretorioTemporario
 * creates a fresh folder under /tmp and makes it the working directory until the object is
 * destroyed. The other helpers load the built archive once, save bitmaps as PNG through
 * ImageMagick, and read or write whole files.
 */
#include "apoio/comum.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "frame/mensagens.h"

// A function-local static, so the list exists before the first box is recorded and keeps every box
// across tests until limpaMensagens() is called.
std::vector<Mensagem>& mensagens() {
    static std::vector<Mensagem> m;
    return m;
}

void limpaMensagens() { mensagens().clear(); }

namespace {
void grava(const std::string& a, const std::string& b, const std::string& c) { mensagens().push_back({a, b, c}); }
}  // namespace

// The old directory is remembered first so the destructor can go back to it. The process aborts if
// the folder cannot be created or entered, because a test would otherwise write into whatever
// directory it happened to be in.
DiretorioTemporario::DiretorioTemporario() {
    char atual[PATH_MAX];
    if (getcwd(atual, sizeof atual)) anterior_ = atual;
    char modelo[] = "/tmp/vyrn-teste-XXXXXX";
    const char* d = mkdtemp(modelo);
    if (!d) std::abort();
    caminho_ = d;
    if (chdir(caminho_.c_str()) != 0) std::abort();
}

DiretorioTemporario::~DiretorioTemporario() {
    // Going back before deleting means the process never keeps a removed folder as its working
    // directory.
    if (!anterior_.empty() && chdir(anterior_.c_str()) != 0) std::abort();
    std::string cmd = "rm -rf '" + caminho_ + "'";
    if (std::system(cmd.c_str()) != 0) {
    }
}

std::string diretorioJogo() { return VYRN_GAME_DIR; }

std::string pastaPng(const std::string& nome) {
    const std::string pasta = diretorioJogo() + "/../" + nome;
    const std::string cmd = "mkdir -p '" + pasta + "'";
    // Returning "." still gives callers a place to write when mkdir fails.
    if (std::system(cmd.c_str()) != 0) return ".";
    return pasta;
}

std::string pastaBlocosPng() { return pastaPng("blocos-png"); }

DATAFILE* carregaRecursosTeste() {
    // The static initialiser loads the file only on the first call. Later calls just put the same
    // pointer back into _G_dados, which fixtures such as ArquivoAlpinistasTeste swap out while
    // they live.
    static DATAFILE* dados = load_datafile((diretorioJogo() + "/resources.dat").c_str());
    _G_dados = dados;
    return dados;
}

bool salvaPng(BITMAP* b, const std::string& caminho) {
    const std::string bmp = caminho + ".bmp";
    if (save_bitmap(bmp.c_str(), b, nullptr) != 0) return false;
    // Converter errors are silenced. The result is true only when convert exits with 0, and the
    // intermediate BMP is removed in either case.
    const std::string cmd = "/usr/bin/convert '" + bmp + "' '" + caminho + "' 2>/dev/null";
    const bool ok = std::system(cmd.c_str()) == 0;
    std::remove(bmp.c_str());
    return ok;
}

void escreveArquivo(const std::string& caminho, const std::string& bytes) {
    std::ofstream f(caminho, std::ios::binary);
    f << bytes;
}

std::string leArquivo(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // The threadsafe style re-executes the test binary for each death test instead of forking the
    // running process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Headless: memory bitmaps, datafiles and packed files work without a display.
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 2;
    set_color_depth(32);
    // Installed after Allegro starts, so every box the game shows during the tests lands in
    // mensagens() instead of a window.
    gravadorMensagem = grava;
    return RUN_ALL_TESTS();
}
