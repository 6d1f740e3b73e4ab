#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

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

// The names in the working folder, sorted.
std::vector<std::string> arquivosDaPasta() {
    std::vector<std::string> nomes;
    if (DIR* d = opendir(".")) {
        while (dirent* e = readdir(d)) {
            const std::string n = e->d_name;
            if (n != "." && n != "..") nomes.push_back(n);
        }
        closedir(d);
    }
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

mode_t permissoes(const char* caminho) {
    struct stat st {};
    return stat(caminho, &st) == 0 ? st.st_mode & 07777 : 0;
}

// Runs `corpo` in a child process and returns its wait status.
int noProcessoFilho(const std::function<void()>& corpo) {
    const pid_t filho = fork();
    if (filho == 0) {
        corpo();
        _exit(0);
    }
    int status = -1;
    waitpid(filho, &status, 0);
    return status;
}

TEST_F(ArquivoConfig, SalvaMantemPermissoesENaoDeixaTemporario) {
    escreveArquivo(ARQUIVO_CONFIG, std::string("\0\0", 2));
    ASSERT_EQ(chmod(ARQUIVO_CONFIG, 0640), 0);
    _G_config.telaCheia = true;
    _G_config.zerou = true;
    salvaConfig();
    EXPECT_EQ(leArquivo(ARQUIVO_CONFIG), std::string("\1\1", 2));
    EXPECT_EQ(permissoes(ARQUIVO_CONFIG), 0640u);
    EXPECT_EQ(arquivosDaPasta(), std::vector<std::string>{ARQUIVO_CONFIG});
}

TEST_F(ArquivoConfig, EscritaQueFalhaDeixaOArquivoAntigo) {
    // With a file-size limit of 0 nothing can be written: the old two bytes
    // stay, no temporary file is left, and the limit's signal does not end
    // the program.
    escreveArquivo(ARQUIVO_CONFIG, std::string("\0\1", 2));
    const int status = noProcessoFilho([] {
        const rlimit zero{0, 0};
        if (setrlimit(RLIMIT_FSIZE, &zero) != 0) _exit(2);
        _G_config.telaCheia = true;
        _G_config.zerou = false;
        salvaConfig();
    });
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(leArquivo(ARQUIVO_CONFIG), std::string("\0\1", 2));
    EXPECT_EQ(arquivosDaPasta(), std::vector<std::string>{ARQUIVO_CONFIG});
}

TEST_F(ArquivoConfig, PrimeiraExecucaoSemEspacoNaoDeixaArquivo) {
    // The first run's empty file cannot be made either: start values, no file.
    const int status = noProcessoFilho([] {
        const rlimit zero{0, 0};
        if (setrlimit(RLIMIT_FSIZE, &zero) != 0) _exit(2);
        _G_config.telaCheia = true;
        carregaConfig();
        _exit(_G_config.telaCheia ? 0 : 3);
    });
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(arquivosDaPasta().empty());
}

TEST_F(ArquivoConfig, ArquivoSomenteLeituraNaoESubstituido) {
    // A read-only file in a folder that can be written: renaming a new file
    // over it would replace it, so it is left as it is. A privileged user may
    // write any file, so the child gives up its privileges first.
    escreveArquivo(ARQUIVO_CONFIG, std::string("\0\1", 2));
    ASSERT_EQ(chmod(ARQUIVO_CONFIG, 0444), 0);
    ASSERT_EQ(chmod(".", 0777), 0);
    const int status = noProcessoFilho([] {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        _G_config.telaCheia = true;
        _G_config.zerou = true;
        salvaConfig();
    });
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "could not drop privileges";
    EXPECT_EQ(leArquivo(ARQUIVO_CONFIG), std::string("\0\1", 2));
    EXPECT_EQ(permissoes(ARQUIVO_CONFIG), 0444u);
    EXPECT_EQ(arquivosDaPasta(), std::vector<std::string>{ARQUIVO_CONFIG});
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
