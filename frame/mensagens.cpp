#include "frame/mensagens.h"

#include <allegro.h>

#include <cstdio>
#include <cstdlib>

GravadorMensagem gravadorMensagem = nullptr;

void caixaMensagem(const std::string& l1, const std::string& l2, const std::string& l3) {
    if (gravadorMensagem) {
        gravadorMensagem(l1, l2, l3);
        return;
    }
    // The library's alert needs a graphics mode; without one there is no box to show.
    if (!screen) return;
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
