// The structure check that runs before the library loads "resources.dat":
// the library's loader crashes on an archive that ends early.
#include <gtest/gtest.h>

#include <allegro.h>

#include <cstdint>
#include <string>
#include <vector>

#include "apoio/comum.h"
#include "frame/arquivo_dados.h"

namespace {

// A tiny writer of datafile contents (what follows the packing magic).
struct Bytes {
    std::string s;
    // Writes v big-endian by taking the highest byte first (k = 3 down to 0), so 0x01020304
    // becomes the bytes 01 02 03 04.
    Bytes& u32(std::uint32_t v) {
        for (int k = 3; k >= 0; --k) s.push_back(static_cast<char>((v >> (8 * k)) & 0xff));
        return *this;
    }
    // Packs four characters into one word with the first in the top byte, so the tag comes out in
    // reading order. The uint8_t cast stops bytes above 0x7f from sign-extending.
    Bytes& id(const char* four) { return u32(std::uint32_t(std::uint8_t(four[0])) << 24 |
                                             std::uint32_t(std::uint8_t(four[1])) << 16 |
                                             std::uint32_t(std::uint8_t(four[2])) << 8 |
                                             std::uint32_t(std::uint8_t(four[3]))); }
    Bytes& raw(const std::string& t) { s += t; return *this; }
};

// One stored-as-is object: an optional NAME property, then the header and the data.
std::string objeto(const char* tipo, const std::string& dados, const std::string& nome = "") {
    Bytes b;
    // A property is "prop", its own tag, a length and the text, and it comes before the object it
    // belongs to.
    if (!nome.empty()) b.id("prop").id("NAME").u32(static_cast<std::uint32_t>(nome.size())).raw(nome);
    const auto n = static_cast<std::uint32_t>(dados.size());
    // The header holds the data size twice; equal values mark data stored as is.
    return b.id(tipo).u32(n).u32(n).raw(dados).s;
}

std::string lista(const std::vector<std::string>& objetos) {
    Bytes b;
    // A list is a count followed by that many objects back to back. Nothing marks its end, so the
    // count alone says how much to read.
    b.u32(static_cast<std::uint32_t>(objetos.size()));
    for (const auto& o : objetos) b.raw(o);
    return b.s;
}

// A whole datafile is the "ALL." tag followed by one list.
std::string datafile(const std::vector<std::string>& objetos) { return Bytes().id("ALL.").raw(lista(objetos)).s; }

bool integra(const std::string& b) {
    return estruturaDatafileIntegra(reinterpret_cast<const unsigned char*>(b.data()), b.size());
}

// A nested datafile as an object.
std::string aninhado(const std::vector<std::string>& objetos) { return objeto("FILE", lista(objetos), "GUI"); }

struct Caso {
    const char* nome;
    std::string bytes;
    bool integro;
};

std::vector<Caso> casos() {
    // A small named object, used twice in the first case to show that repeats are allowed.
    const std::string dado = objeto("DATA", "abc", "NOTA");
    const std::string sub = aninhado({objeto("DATA", "xyzw", "TEMPESTASEVEN")});
    std::string profundo = objeto("DATA", "fundo");
    // Wraps the object in a FILE 20 times, 21 levels in all, and this is expected to be rejected
    // as too deep.
    for (int i = 0; i < 20; ++i) profundo = objeto("FILE", lista({profundo}));
    // The nested list's one object is followed by five extra bytes, which the FILE object's size
    // still includes.
    std::string dentroSobra = lista({objeto("DATA", "q")}) + "sobra";
    // The count says 2, but only one object follows.
    std::string dentroFalta = Bytes().u32(2).raw(objeto("DATA", "q")).s;
    // Stated sizes 3 and 4 disagree even though neither is negative.
    std::string tamanhoDiferente = Bytes().id("DATA").u32(3).u32(4).raw("abc").s;
    // The property claims 1000 bytes but only four follow before the next header.
    std::string propLonga = Bytes().id("prop").id("NAME").u32(1000).raw("NOTA").id("DATA").u32(0).u32(0).s;
    // Both sizes say 50, but only five data bytes follow.
    std::string dadosAlem = Bytes().id("DATA").u32(50).u32(50).raw("curto").s;
    // A negative second size marks a compressed object. Its five bytes are not checked as
    // compressed data, and the case is expected to pass.
    std::string compactado = Bytes().id("DATA").u32(5).u32(static_cast<std::uint32_t>(-40)).raw("lzss!").s;
    return {
        {"PlainObjectsAndNestedFile", datafile({dado, sub, dado}), true},
        {"EmptyDatafile", datafile({}), true},
        {"ObjectCompressedOnItsOwn", datafile({compactado}), true},
        {"CountBeyondObjects", Bytes().id("ALL.").u32(3).raw(dado).raw(sub).s, false},
        {"HugeCount", Bytes().id("ALL.").u32(0xffffffffu).raw(dado).s, false},
        {"DataBeyondEnd", datafile({dadosAlem}), false},
        {"PropertyBeyondEnd", datafile({propLonga}), false},
        {"RawSizesDisagree", datafile({tamanhoDiferente}), false},
        {"NestedFileWithBytesLeftOver", datafile({objeto("FILE", dentroSobra)}), false},
        {"NestedFileMissingAnObject", datafile({objeto("FILE", dentroFalta)}), false},
        {"NestedTooDeep", datafile({profundo}), false},
        {"NoDatafileMagic", Bytes().id("ALX.").raw(lista({dado})).s, false},
        {"Empty", "", false},
    };
}

class EstruturaDatafile : public testing::TestWithParam<Caso> {};

TEST_P(EstruturaDatafile, AceitaSoArquivoInteiro) { EXPECT_EQ(integra(GetParam().bytes), GetParam().integro); }

// Each case takes its test name from `nome`, so the names must be unique and valid identifiers.
INSTANTIATE_TEST_SUITE_P(Casos, EstruturaDatafile, testing::ValuesIn(casos()),
                         [](const testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

// The generated archive passes, and every way of cutting it short is caught:
// lengths sampled all through the file and each of the last 64 bytes.
TEST(EstruturaDatafileGerado, InteiroPassaECortadoFalha) {
    const std::string arquivo = leArquivo(diretorioJogo() + "/resources.dat");
    ASSERT_GT(arquivo.size(), 8u);
    // `estruturaDatafileIntegra` takes the contents without the 4-byte packing magic, as
    // `Bytes`-built datafiles do.
    const std::string dentro = arquivo.substr(4);  // after the packing magic
    ASSERT_TRUE(integra(dentro));
    std::vector<std::size_t> cortes;
    // Cut lengths every 997 bytes, starting at 0, sample the whole file.
    for (std::size_t n = 0; n < dentro.size(); n += 997) cortes.push_back(n);
    // The last 64 lengths catch a cut that removes only part of the final object.
    for (std::size_t k = 1; k <= 64; ++k) cortes.push_back(dentro.size() - k);
    const auto* bytes = reinterpret_cast<const unsigned char*>(dentro.data());
    for (std::size_t n : cortes) {
        ASSERT_FALSE(estruturaDatafileIntegra(bytes, n)) << "cut to " << n << " of " << dentro.size() << " bytes";
    }
}

class ArquivoDatafile : public testing::Test {
protected:
    DiretorioTemporario dir_;
};

TEST_F(ArquivoDatafile, ArquivosGeradosPassam) {
    // Both generated archives must pass the file-level check, which reads the magic itself.
    EXPECT_TRUE(arquivoDatafileIntegro((diretorioJogo() + "/resources.dat").c_str()));
    EXPECT_TRUE(arquivoDatafileIntegro((diretorioJogo() + "/streams.dat").c_str()));
}

TEST_F(ArquivoDatafile, SemArquivoOuSemMagiaFalha) {
    // No file has been written yet, so opening fails.
    EXPECT_FALSE(arquivoDatafileIntegro("resources.dat"));
    // Noise, a wrong 4-byte magic, a 3-byte start and an empty file must all fail.
    for (const char* bytes : {"no archive, noise 000000007919\n", "slh.", "slh", ""}) {
        escreveArquivo("resources.dat", bytes);
        EXPECT_FALSE(arquivoDatafileIntegro("resources.dat")) << '"' << bytes << '"';
    }
}

// An archive stored as is, cut short on disk (the walk over the mapped file).
TEST_F(ArquivoDatafile, CortadoNoDiscoFalha) {
    const std::string arquivo = leArquivo(diretorioJogo() + "/resources.dat");
    // A cut of 12 bytes leaves little more than the magic and the first count.
    for (std::size_t n : {arquivo.size() - 1, arquivo.size() / 2, std::size_t(12)}) {
        escreveArquivo("resources.dat", arquivo.substr(0, n));
        EXPECT_FALSE(arquivoDatafileIntegro("resources.dat")) << "cut to " << n;
    }
    // Writing the whole file back must pass, which shows that the cuts, not the test folder,
    // caused the failures.
    escreveArquivo("resources.dat", arquivo);
    EXPECT_TRUE(arquivoDatafileIntegro("resources.dat"));
}

// A compressed archive is expanded by the library's packed-file layer before
// the walk: whole it passes, cut short it fails.
TEST_F(ArquivoDatafile, ComprimidoEExpandidoAntes) {
    std::string conteudo = datafile({objeto("DATA", std::string(5000, 'a'), "NOTA"), aninhado({objeto("DATA", "b")})});
    // `F_WRITE_PACKED` makes the library compress the contents and prefix them with "slh!", as
    // checked below.
    PACKFILE* f = pack_fopen("resources.dat", F_WRITE_PACKED);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(pack_fwrite(conteudo.data(), static_cast<long>(conteudo.size()), f), static_cast<long>(conteudo.size()));
    pack_fclose(f);
    const std::string comprimido = leArquivo("resources.dat");
    ASSERT_EQ(comprimido.substr(0, 4), "slh!");
    // A 5000-byte run of 'a' has to shrink, which shows that compression really happened.
    ASSERT_LT(comprimido.size(), conteudo.size());
    EXPECT_TRUE(arquivoDatafileIntegro("resources.dat"));

    // Removing the last three compressed bytes must fail once expanded, even though the magic is
    // intact.
    escreveArquivo("resources.dat", comprimido.substr(0, comprimido.size() - 3));
    EXPECT_FALSE(arquivoDatafileIntegro("resources.dat"));
}

}  // namespace
