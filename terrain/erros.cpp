/*
 * Shows the terrain's numbered errors as three-line message boxes, with the operation or the value
 * first and the code after. The fatal pair shows the same box and then ends the process.
 */
#include "terrain/erros.h"

#include "frame/auxiliar.h"
#include "frame/mensagens.h"

void relataErro(const char* operacao, int codigo) { caixaMensagem(operacao, inttostr(codigo), ""); }

void relataErroValor(int valor, const char* texto, int codigo) {
    caixaMensagem(inttostr(valor), texto, inttostr(codigo));
}

void relataErroFatal(const char* operacao, int codigo) {
    relataErro(operacao, codigo);
    encerraFatal();
}

void relataErroValorFatal(int valor, const char* texto, int codigo) {
    relataErroValor(valor, texto, codigo);
    encerraFatal();
}
