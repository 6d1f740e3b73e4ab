/*
 * Checks that a datafile's bytes describe whole objects without loading anything.
 * arquivoDatafileIntegro reads the four-byte packing magic. It then either maps a stored archive
 * or expands a compressed one through the library's packed-file layer, and both paths pass the
 * bytes after that magic to estruturaDatafileIntegra. The walk uses Leitor, a bounds-checked
 * big-endian cursor, and listaObjetos and objeto call each other for nested datafiles, down to a
 * fixed depth. Any read past the end, a bad size or leftover bytes in a nested list makes the
 * whole check false.
 */
#include "frame/arquivo_dados.h"

#include <allegro.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Packs four characters into one word with the first in the top byte, the same order le32 reads a
// four-byte tag from the file.
constexpr std::uint32_t id4(char a, char b, char c, char d) {
    return (std::uint32_t(std::uint8_t(a)) << 24) | (std::uint32_t(std::uint8_t(b)) << 16) |
           (std::uint32_t(std::uint8_t(c)) << 8) | std::uint32_t(std::uint8_t(d));
}

constexpr std::uint32_t kSemCompressao = id4('s', 'l', 'h', '.');
constexpr std::uint32_t kComprimido = id4('s', 'l', 'h', '!');
constexpr std::uint32_t kMagiaDados = id4('A', 'L', 'L', '.');
constexpr std::uint32_t kPropriedade = id4('p', 'r', 'o', 'p');
constexpr std::uint32_t kTipoArquivo = id4('F', 'I', 'L', 'E');
// Nested datafiles deeper than this are not ours.
constexpr int kProfundidadeMaxima = 16;

// Reads big-endian numbers from [pos, fim); every read checks the bounds.
struct Leitor {
    const unsigned char* bytes;
    std::size_t pos;
    std::size_t fim;

    bool le32(std::uint32_t& v) {
        // pos never passes fim because every advance is checked first, so the unsigned difference
        // is the number of bytes left and cannot wrap.
        if (fim - pos < 4) return false;
        v = (std::uint32_t(bytes[pos]) << 24) | (std::uint32_t(bytes[pos + 1]) << 16) |
            (std::uint32_t(bytes[pos + 2]) << 8) | std::uint32_t(bytes[pos + 3]);
        pos += 4;
        return true;
    }
    bool pula(std::size_t n) {
        if (fim - pos < n) return false;
        pos += n;
        return true;
    }
    bool espia32(std::uint32_t& v) const {
        // Reads through a copy, so pos stays put and the caller can look at the next tag before
        // consuming it.
        Leitor copia = *this;
        return copia.le32(v);
    }
};

bool listaObjetos(Leitor& l, int profundidade);

// One object: its properties, its header and its data.
bool objeto(Leitor& l, int profundidade) {
    std::uint32_t v = 0;
    // Property chunks come before the object header: tag, property type, length, then that many
    // bytes, skipped unread.
    while (l.espia32(v) && v == kPropriedade) {
        std::uint32_t tipoProp = 0, tamProp = 0;
        if (!l.le32(v) || !l.le32(tipoProp) || !l.le32(tamProp) || !l.pula(tamProp)) return false;
    }
    std::uint32_t tipo = 0, comprimido = 0, expandido = 0;
    if (!l.le32(tipo) || !l.le32(comprimido) || !l.le32(expandido)) return false;
    // A stored size with the top bit set is refused outright, so a value such as 0x80000000 is
    // never treated as a huge size.
    if (static_cast<std::int32_t>(comprimido) < 0) return false;
    if (l.fim - l.pos < comprimido) return false;
    // A negative expanded size marks an object compressed on its own; only its stored bytes must
    // be present, and its contents are not walked.
    const bool semCompressao = static_cast<std::int32_t>(expandido) >= 0;
    if (semCompressao && expandido != comprimido) return false;
    if (semCompressao && tipo == kTipoArquivo) {
        // A nested datafile must fill its data exactly.
        Leitor dentro{l.bytes, l.pos, l.pos + comprimido};
        // The sub-reader ends at the object's last byte, so a nested list cannot read into its
        // siblings, and bytes left over inside it fail too.
        if (!listaObjetos(dentro, profundidade + 1) || dentro.pos != dentro.fim) return false;
    }
    return l.pula(comprimido);
}

// An object count, then that many objects.
bool listaObjetos(Leitor& l, int profundidade) {
    if (profundidade > kProfundidadeMaxima) return false;
    std::uint32_t n = 0;
    // The count is capped by the bytes left before any object is read: with 100 bytes left, n may
    // be at most 8.
    if (!l.le32(n)) return false;
    // Every object takes at least its 12-byte header.
    if (n > (l.fim - l.pos) / 12) return false;
    for (std::uint32_t i = 0; i < n; ++i)
        if (!objeto(l, profundidade)) return false;
    return true;
}

}  // namespace

bool estruturaDatafileIntegra(const unsigned char* bytes, std::size_t tamanho) {
    if (!bytes) return false;
    Leitor l{bytes, 0, tamanho};
    std::uint32_t magia = 0;
    if (!l.le32(magia) || magia != kMagiaDados) return false;
    return listaObjetos(l, 0);
}

namespace {

// An archive stored as is: mapped, so the walk touches only the pages that
// hold object headers.
bool integroSemCompressao(const char* caminho) {
    const int fd = open(caminho, O_RDONLY);
    if (fd < 0) return false;
    struct stat st;
    bool ok = false;
    if (fstat(fd, &st) == 0 && st.st_size > 4) {
        const auto tamanho = static_cast<std::size_t>(st.st_size);
        void* mapa = mmap(nullptr, tamanho, PROT_READ, MAP_PRIVATE, fd, 0);
        if (mapa != MAP_FAILED) {
            // The first four bytes are the packing magic already matched by
            // arquivoDatafileIntegro, so the walk starts after them.
            ok = estruturaDatafileIntegra(static_cast<const unsigned char*>(mapa) + 4, tamanho - 4);
            munmap(mapa, tamanho);
        }
    }
    close(fd);
    return ok;
}

// A compressed archive: the library's packed-file layer takes the packing
// magic itself and expands what follows.
bool integroComprimido(const char* caminho) {
    PACKFILE* f = pack_fopen(caminho, F_READ_PACKED);
    if (!f) return false;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(file_size_ex(caminho)) * 2 + 65536);
    std::size_t usados = 0;
    for (;;) {
        // Doubles the buffer whenever less than one 64 KiB chunk is free, so each read always has
        // room for a full chunk.
        if (bytes.size() - usados < 65536) bytes.resize(bytes.size() * 2);
        const long lidos = pack_fread(bytes.data() + usados, 65536, f);
        if (lidos <= 0) break;
        usados += static_cast<std::size_t>(lidos);
    }
    // A read error ends the loop just as end of file does; it is told apart here, so a failed
    // expansion is never walked as if complete.
    const bool erro = pack_ferror(f) != 0;
    pack_fclose(f);
    return !erro && estruturaDatafileIntegra(bytes.data(), usados);
}

}  // namespace

bool arquivoDatafileIntegro(const char* caminho) {
    std::FILE* f = std::fopen(caminho, "rb");
    if (!f) return false;
    unsigned char m[4] = {0, 0, 0, 0};
    const bool temMagia = std::fread(m, 1, 4, f) == 4;
    std::fclose(f);
    if (!temMagia) return false;
    const std::uint32_t magia = (std::uint32_t(m[0]) << 24) | (std::uint32_t(m[1]) << 16) |
                                (std::uint32_t(m[2]) << 8) | std::uint32_t(m[3]);
    if (magia == kSemCompressao) return integroSemCompressao(caminho);
    if (magia == kComprimido) return integroComprimido(caminho);
    return false;
}
