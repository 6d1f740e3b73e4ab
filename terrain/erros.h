// The terrain's internal consistency errors and the two report boxes that
// show them as numbered message boxes.
#ifndef VYRN_ERROS_H
#define VYRN_ERROS_H

// Internal consistency errors, shown as numbered message boxes.
enum id_erros {
    ERRO_LINHA_INVALIDO = 1,
    ERRO_PONTO_INVALIDO = 2,
    ERRO_LINHA_CONCLUIDA = 3,
    ERRO_LINHA_INICIO_NULL = 4,
    ERRO_LINHA_FINAL_NULL = 5,
    ERRO_LINHA_INICIOPOSTERIOR_NULL = 6,
    ERRO_LINHA_FINALANTERIOR_NULL = 7,
    ERRO_FORMATO_LINHA = 8,
    ERRO_NAO_PISO = 9,
    ERRO_NAO_PAREDE = 10,
    ERRO_LINHA_ENFEITE_SEM_EXTREMO = 11,
    ERRO_NAO_CONCLUIDA_SEM_EXTREMO = 12,
    ERRO_NAO_ACHOU_EXTREMO = 13,
    ERRO_CATALOGO_CABECA_NULL = 14,
    ERRO_DIRECAO_INVALIDA = 15,
    ERRO_FOLGA_NEGATIVA = 16,
    ERRO_BLOCO_INEXISTENTE = 17,
    ERRO_FASE_NAO_GERADA = 18,
    ERRO_FLOCO_INVALIDO = 19,
    ERRO_MUITOS_FLOCOS = 20,
    ERRO_CATALOGO_MAX_LINHAS = 21,
    ERRO_CATALOGO_MAX_POLIGONOS = 22,
    ERRO_NAO_POLIGONO = 23,
    ERRO_NAO_TETO = 24,
    ERRO_NAO_GELO = 25,
    ERRO_NAO_EQUILIBRIO = 26,
    ERRO_NAO_ESPINHOS = 27,
    ERRO_NAO_GELO2 = 28
};

// The two report boxes of the numbered errors.
// Operation first: line 1 the operation ("LinhaCen::conclui() Erro "), line 2
// the code, line 3 empty.
void relataErro(const char* operacao, int codigo);
// Value first, where a bad argument is at fault: line 1 the value, line 2 the
// text (": LinhaCen::inicia() Erro "), line 3 the code.
void relataErroValor(int valor, const char* texto, int codigo);
// The same boxes followed by the end of the process (exit code 1).
[[noreturn]] void relataErroFatal(const char* operacao, int codigo);
[[noreturn]] void relataErroValorFatal(int valor, const char* texto, int codigo);

#endif
