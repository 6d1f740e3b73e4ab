// Reports: message boxes, diagnostic lines on standard output, the fatal end.
#ifndef VYRN_MENSAGENS_H
#define VYRN_MENSAGENS_H

#include <string>

// Every report box of the game goes through caixaMensagem: up to three lines
// and one "OK" button. When a recorder is set (the tests do), the lines are
// handed to it instead of showing the library's alert.
using GravadorMensagem = void (*)(const std::string& l1, const std::string& l2, const std::string& l3);
extern GravadorMensagem gravadorMensagem;
void caixaMensagem(const std::string& l1, const std::string& l2 = "", const std::string& l3 = "");

// One diagnostic line on standard output (the line end is added).
void linhaSaida(const std::string& texto);

// A fatal error: the process ends at once with exit code 1, without shut-down.
[[noreturn]] void encerraFatal();

#endif
