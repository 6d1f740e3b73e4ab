#include "frame/config.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>

#include "frame/definicoes.h"

const char* const ARQUIVO_CONFIG = "kx1cf.ifo";

namespace {

// Puts the two bytes in the settings file so that it holds either its old
// bytes or the new ones, never less: they go to a temporary file beside it,
// which is flushed, closed and renamed over it. A file that is there but that
// we may not write stays as it is, as does everything when the folder cannot
// be written. A limit on the size of files would end the program by a signal
// in the middle of the write; the signal is ignored for the write, which then
// simply fails.
void gravaBytes(const unsigned char bytes[2]) {
    mode_t modo;
    const int atual = open(ARQUIVO_CONFIG, O_WRONLY | O_NONBLOCK);
    if (atual >= 0) {
        struct stat st;
        const bool lido = fstat(atual, &st) == 0;
        close(atual);
        if (!lido || !S_ISREG(st.st_mode)) return;
        modo = st.st_mode & 07777;
    } else {
        if (errno != ENOENT) return;  // read-only, a folder in its place...
        const mode_t mascara = umask(0);
        umask(mascara);
        modo = 0666 & ~mascara;
    }

    std::string temporario = std::string(ARQUIVO_CONFIG) + ".XXXXXX";
    const int fd = mkstemp(&temporario[0]);
    if (fd < 0) return;

    void (*sinalAntes)(int) = std::signal(SIGXFSZ, SIG_IGN);
    bool certo = fchmod(fd, modo) == 0;
    certo = certo && write(fd, bytes, 2) == 2;
    certo = certo && fsync(fd) == 0;
    certo = (close(fd) == 0) && certo;
    std::signal(SIGXFSZ, sinalAntes == SIG_ERR ? SIG_DFL : sinalAntes);

    if (!certo || std::rename(temporario.c_str(), ARQUIVO_CONFIG) != 0) unlink(temporario.c_str());
}

}  // namespace

void carregaConfig() {
    std::FILE* f = std::fopen(ARQUIVO_CONFIG, "rb");
    if (!f) {
        const unsigned char novo_config[2] = {0, 0};
        gravaBytes(novo_config);
        f = std::fopen(ARQUIVO_CONFIG, "rb");
        if (!f) return;  // no file and none can be made: keep the start values
    }
    // Raw bytes: full screen only for a 1, completed for anything but 0. A short
    // file fills only what it has.
    unsigned char bytes[2];
    const size_t lidos = std::fread(bytes, 1, 2, f);
    std::fclose(f);
    if (lidos >= 1) _G_config.telaCheia = bytes[0] == 1;
    if (lidos >= 2) _G_config.zerou = bytes[1] != 0;
}

void salvaConfig() {
    const unsigned char bytes[2] = {static_cast<unsigned char>(_G_config.telaCheia ? 1 : 0),
                                    static_cast<unsigned char>(_G_config.zerou ? 1 : 0)};
    gravaBytes(bytes);
}
