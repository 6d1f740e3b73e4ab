// What the unit tests share: recorded message boxes, a scratch folder, the
// generated archive.
#ifndef VYRN_TESTES_APOIO_COMUM_H
#define VYRN_TESTES_APOIO_COMUM_H

#include <array>
#include <string>
#include <vector>

#include "frame/definicoes.h"

using Mensagem = std::array<std::string, 3>;

// Every box shown since the last limpaMensagens(), in order.
std::vector<Mensagem>& mensagens();
void limpaMensagens();

// A fresh empty folder that is the working directory while the object lives.
class DiretorioTemporario {
public:
    DiretorioTemporario();
    ~DiretorioTemporario();
    const std::string& caminho() const { return caminho_; }
    DiretorioTemporario(const DiretorioTemporario&) = delete;
    DiretorioTemporario& operator=(const DiretorioTemporario&) = delete;

private:
    std::string caminho_;
    std::string anterior_;
};

// The folder where the build put "resources.dat" and "streams.dat".
std::string diretorioJogo();
// A folder beside the build for pictures, `nome` (made when missing); "."
// when it cannot be made.
std::string pastaPng(const std::string& nome);
// That folder for the block pictures.
std::string pastaBlocosPng();

// Loads the generated "resources.dat" into _G_dados (once per test process).
DATAFILE* carregaRecursosTeste();

// Saves a bitmap as PNG (through a BMP that ImageMagick converts); false when
// either step fails.
bool salvaPng(BITMAP* b, const std::string& caminho);

// Writes bytes to a file (for fixtures).
void escreveArquivo(const std::string& caminho, const std::string& bytes);
std::string leArquivo(const std::string& caminho);

#endif
