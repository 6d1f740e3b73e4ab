/*
 * Reads a TrueType font object out of resources.dat into memory and builds a text-kit font from
 * it. Each failure is reported both in a message box and on standard output. Also draws the title
 * logo.
 */
#include "frame/fontes.h"

#include <cerrno>
#include <cstdlib>
#include <string>

#include "frame/acesso_dados.h"
#include "frame/auxiliar.h"
#include "frame/mensagens.h"

ALFONT_FONT* carregarFonteTTF(const char* qualFonte) {
    const std::string caminho = std::string("resources.dat") + "#GUI/" + qualFonte;
    PACKFILE* arquivo = pack_fopen(caminho.c_str(), "r");
    if (!arquivo) {
        caixaMensagem("Erro ao abrir arquivo ttf", "dentro do datafile!");
        linhaSaida(std::string("Erro ao abrir arquivo") + qualFonte + " dentro do datafile!");
        return nullptr;
    }
    const uint64_t tam = file_size_ex(caminho.c_str());
    // Sizes of 0 or over 64 MiB are refused before anything is allocated.
    if (tam == 0 || tam > 64u * 1024u * 1024u) {
        caixaMensagem("Erro ao ler arquivo ttf");
        linhaSaida(std::string("Erro ao ler arquivo") + qualFonte + ". Codigo:" + inttostr(errno));
        pack_fclose(arquivo);
        return nullptr;
    }
    ALFONT_FONT* fonte = nullptr;
    if (char* bytes = static_cast<char*>(std::malloc(tam))) {
        const long lidos = pack_fread(bytes, static_cast<long>(tam), arquivo);
        pack_fclose(arquivo);
        // The count actually read, not tam, is what is passed on.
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

void desenha_logo(BITMAP* contexto) {
    const DATAFILE* logo = &itensDados(DADOS_GUI)[GUI_LOGO];
    // A hot x of 40 puts the logo's left edge at x 160.
    const int hotx = propriedadeHot(logo, 'X');
    draw_sprite(contexto, static_cast<BITMAP*>(logo->dat), 200 - hotx, 7);
}
