#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "apoio/comum.h"
#include "frame/auxiliar.h"
#include "frame/config.h"

namespace {

class ArquivoConfig : public testing::Test {
protected:
    void SetUp() override {
        guardado_ = _G_config;
        limpaMensagens();
    }
    void TearDown() override { _G_config = guardado_; }

    DiretorioTemporario pasta_;
    Config guardado_;
};

TEST_F(ArquivoConfig, PrimeiraExecucaoCriaZeroZero) {
    _G_config = Config{};
    carregaConfig();
    EXPECT_EQ(leArquivo(ARQUIVO_CONFIG), std::string("\0\0", 2));
    EXPECT_FALSE(_G_config.telaCheia);
    EXPECT_FALSE(_G_config.zerou);
    EXPECT_TRUE(mensagens().empty());
}

struct CasoLeitura {
    const char* nome;
    std::string bytes;
    bool telaCheia, zerou;  // expected, starting from both true
};

void PrintTo(const CasoLeitura& c, std::ostream* os) { *os << c.nome; }

class LeituraConfig : public ArquivoConfig, public testing::WithParamInterface<CasoLeitura> {};

TEST_P(LeituraConfig, LeBytesCrus) {
    const CasoLeitura& c = GetParam();
    escreveArquivo(ARQUIVO_CONFIG, c.bytes);
    // Start from both flags set so that a field the file does not fill shows.
    _G_config.telaCheia = true;
    _G_config.zerou = true;
    carregaConfig();
    EXPECT_EQ(_G_config.telaCheia, c.telaCheia);
    EXPECT_EQ(_G_config.zerou, c.zerou);
    // Reading never rewrites the file.
    EXPECT_EQ(leArquivo(ARQUIVO_CONFIG), c.bytes);
    EXPECT_TRUE(mensagens().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, LeituraConfig,
    testing::Values(CasoLeitura{"zero_zero", std::string("\0\0", 2), false, false},
                    CasoLeitura{"tela_cheia", std::string("\1\0", 2), true, false},
                    CasoLeitura{"zerou", std::string("\0\1", 2), false, true},
                    CasoLeitura{"os_dois", std::string("\1\1", 2), true, true},
                    CasoLeitura{"dois_nao_e_tela_cheia", std::string("\2\0", 2), false, false},
                    CasoLeitura{"ff_nao_e_tela_cheia_mas_zerou", std::string("\xff\xff", 2), false, true},
                    CasoLeitura{"qualquer_nao_zero_zerou", std::string("\1\x02", 2), true, true},
                    CasoLeitura{"um_byte_so_o_primeiro", std::string("\0", 1), false, true},
                    CasoLeitura{"um_byte_um", std::string("\1", 1), true, true},
                    CasoLeitura{"vazio_nao_muda_nada", std::string(), true, true},
                    CasoLeitura{"bytes_a_mais_ignorados", std::string("\0\1\1\1", 4), false, true}),
    [](const testing::TestParamInfo<CasoLeitura>& i) { return std::string(i.param.nome); });

TEST_F(ArquivoConfig, SalvaEscreveSoZeroEUm) {
    const struct {
        bool telaCheia, zerou;
        std::string bytes;
    } casos[] = {
        {false, false, std::string("\0\0", 2)},
        {true, false, std::string("\1\0", 2)},
        {false, true, std::string("\0\1", 2)},
        {true, true, std::string("\1\1", 2)},
    };
    for (const auto& c : casos) {
        // A longer old file is emptied first.
        escreveArquivo(ARQUIVO_CONFIG, "old contents");
        _G_config.telaCheia = c.telaCheia;
        _G_config.zerou = c.zerou;
        salvaConfig();
        EXPECT_EQ(leArquivo(ARQUIVO_CONFIG), c.bytes) << c.telaCheia << c.zerou;
    }
}

TEST_F(ArquivoConfig, IdaEVoltaDepoisDeBytesEstranhos) {
    // A file with odd bytes is normalised at the next save.
    escreveArquivo(ARQUIVO_CONFIG, std::string("\x02\x07", 2));
    _G_config = Config{};
    carregaConfig();
    salvaConfig();
    EXPECT_EQ(leArquivo(ARQUIVO_CONFIG), std::string("\0\1", 2));
}

TEST_F(ArquivoConfig, PastaSemEscritaMantemValoresEMostraNada) {
    // A working folder that no longer exists: nothing can be opened or created there
    // (permissions would not stop a privileged user).
    ASSERT_EQ(rmdir(pasta_.caminho().c_str()), 0);
    _G_config.telaCheia = true;
    _G_config.zerou = false;
    testing::internal::CaptureStdout();
    carregaConfig();
    EXPECT_TRUE(_G_config.telaCheia);
    EXPECT_FALSE(_G_config.zerou);
    _G_config.zerou = true;
    salvaConfig();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(mensagens().empty());
    EXPECT_NE(access(ARQUIVO_CONFIG, F_OK), 0);
}

TEST_F(ArquivoConfig, ArquivoIlegivelMantemValores) {
    // A folder where the file should be: it opens but yields no bytes.
    ASSERT_EQ(mkdir(ARQUIVO_CONFIG, 0755), 0);
    _G_config.telaCheia = true;
    _G_config.zerou = true;
    carregaConfig();
    EXPECT_TRUE(_G_config.telaCheia);
    EXPECT_TRUE(_G_config.zerou);
    salvaConfig();
    EXPECT_TRUE(mensagens().empty());
}

}  // namespace
