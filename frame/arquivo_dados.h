// A look at a datafile's structure before the library loads it: the
// library's loader crashes on an archive that ends early (an interrupted copy,
// a full disk), so the game checks that every object, nested ones included,
// lies whole inside the file.
#ifndef VYRN_ARQUIVO_DADOS_H
#define VYRN_ARQUIVO_DADOS_H

#include <cstddef>

// True when the bytes (a datafile's contents after its packing magic, already
// expanded when the file is compressed) hold the datafile magic and whole
// objects for every count. Objects compressed one by one are taken as whole
// when their stored bytes are there.
bool estruturaDatafileIntegra(const unsigned char* bytes, std::size_t tamanho);

// The same for a file (a compressed one is expanded by the library's
// packed-file layer, which needs the library started); false when it cannot
// be opened or has no packing magic.
bool arquivoDatafileIntegro(const char* caminho);

#endif
