#include "frame/config.h"

#include <cstdio>

#include "frame/definicoes.h"

const char* const ARQUIVO_CONFIG = "kx1cf.ifo";

void carregaConfig() {
    std::FILE* f = std::fopen(ARQUIVO_CONFIG, "rb");
    if (!f) {
        std::FILE* novo = std::fopen(ARQUIVO_CONFIG, "wb");
        if (!novo) return;  // no file and none can be made: keep the start values
        const unsigned char novo_config[2] = {0, 0};
        std::fwrite(novo_config, 1, 2, novo);
        std::fclose(novo);
        f = std::fopen(ARQUIVO_CONFIG, "rb");
        if (!f) return;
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
    std::FILE* f = std::fopen(ARQUIVO_CONFIG, "wb");
    if (!f) return;
    const unsigned char bytes[2] = {static_cast<unsigned char>(_G_config.telaCheia ? 1 : 0),
                                    static_cast<unsigned char>(_G_config.zerou ? 1 : 0)};
    std::fwrite(bytes, 1, 2, f);
    std::fclose(f);
}
