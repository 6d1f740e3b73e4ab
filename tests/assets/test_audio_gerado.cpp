// The generated sound: every sample as the game plays it (its item at its
// volume), and the four musics decoded from "streams.dat" as the player
// would: full length, never clipped, never silent where they should sound,
// the wind joining its own start, the run's music changing as it goes.
#include <gtest/gtest.h>
#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "apoio/comum.h"
#include "frame/definicoes.h"
#include "frame/som.h"

namespace {

const double PI = 3.14159265358979323846;

double db(double x) { return 20 * std::log10(std::max(x, 1e-12)); }

// --- Samples ---

struct Tocada {
    const SAMPLE* amostra;
    int item, volume;
};
std::vector<Tocada>& tocadas() {
    static std::vector<Tocada> t;
    return t;
}
void anota(const SAMPLE* a, int item, int volume, int, int, int) { tocadas().push_back({a, item, volume}); }

// Samples as signed values in [-1, 1] (the library keeps 16-bit data unsigned).
std::vector<double> valores(const SAMPLE* s) {
    const unsigned short* v = static_cast<const unsigned short*>(s->data);
    std::vector<double> x(s->len);
    for (unsigned long i = 0; i < s->len; ++i) x[i] = (static_cast<int>(v[i]) - 32768) / 32768.0;
    return x;
}

// RMS of the loudest `janela` samples (hop of 64), as a fraction of full scale.
double maisAlto(const std::vector<double>& x, size_t janela) {
    double maior = 0;
    for (size_t i0 = 0; i0 < x.size(); i0 += 64) {
        const size_t fim = std::min(x.size(), i0 + janela);
        double soma = 0;
        for (size_t i = i0; i < fim; ++i) soma += x[i] * x[i];
        maior = std::max(maior, soma / janela);
        if (fim == x.size()) break;
    }
    return std::sqrt(maior);
}

class AmostrasGeradas : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(carregaRecursosTeste(), nullptr);
        gravadorSom = anota;
        tocadas().clear();
    }
    void TearDown() override { gravadorSom = nullptr; }
};

// Every sound the game plays, through efeitoSonoro itself: the footstep is
// tossed until both its samples have been played.
std::vector<Tocada> todasAsTocadas() {
    for (short qual = SOM_PASSO; qual <= SOM_EASTEREGG; ++qual) efeitoSonoro(qual);
    std::set<int> passos;
    for (int i = 0; i < 200 && passos.size() < 2; ++i) {
        efeitoSonoro(SOM_PASSO);
        passos.insert(tocadas().back().item);
    }
    return tocadas();
}

TEST_F(AmostrasGeradas, CadaSomSeOuveNoSeuVolumeSemEstourarNemEstalar) {
    const std::vector<Tocada> t = todasAsTocadas();
    std::set<int> itens;
    for (const Tocada& c : t) {
        SCOPED_TRACE("item " + std::to_string(c.item) + " at volume " + std::to_string(c.volume));
        itens.insert(c.item);
        const std::vector<double> x = valores(c.amostra);
        ASSERT_GT(x.size(), 100u);
        double pico = 0, soma = 0;
        for (double v : x) pico = std::max(pico, std::fabs(v)), soma += v;
        // Well below full scale: every voice is mixed at full level.
        EXPECT_LT(pico, 0.9);
        // Heard at the volume it is played at: the loudest 50 ms, scaled by
        // the volume, stand clear of the floor; and no sound blares.
        const double ouvido = db(maisAlto(x, static_cast<size_t>(c.amostra->freq / 20)) * c.volume / 255.0);
        EXPECT_GT(ouvido, -40.0);
        EXPECT_LT(ouvido, -9.0);
        // No DC. Neither end clicks: the sound rises from rest over its first
        // samples and has died away (below -40 dBFS) in its last 5 ms.
        EXPECT_LT(std::fabs(soma / x.size()), 0.005);
        for (size_t i = 0; i < 4; ++i) EXPECT_LT(std::fabs(x[i]), 0.004 + 0.02 * i) << "sample " << i;
        EXPECT_LT(std::fabs(x.back()), 0.003);
        const size_t cauda = static_cast<size_t>(c.amostra->freq / 200);
        const std::vector<double> fim(x.end() - cauda, x.end());
        EXPECT_LT(maisAlto(fim, cauda), 0.01);
    }
    EXPECT_EQ(itens.size(), static_cast<size_t>(AMOSTRA_NUM_ITENS)) << "every sample of the entry is played by some sound";
}

// --- Musics ---

struct Pcm {
    long taxa = 0;
    int canais = 0, codificacao = 0;
    std::vector<int16_t> v;  // interleaved
    size_t quadros() const { return canais ? v.size() / canais : 0; }
};

// One object of the generated "streams.dat", decoded whole by libmpg123 with
// the encoder's delay and padding dropped (as the game's player does).
Pcm decodifica(const std::string& nome) {
    Pcm p;
    const std::string caminho = diretorioJogo() + "/streams.dat#" + nome;
    PACKFILE* f = pack_fopen(caminho.c_str(), "r");
    if (!f) return p;
    std::string bytes;
    char bloco[16384];
    long n;
    while ((n = pack_fread(bloco, sizeof bloco, f)) > 0) bytes.append(bloco, static_cast<size_t>(n));
    pack_fclose(f);
    DiretorioTemporario dir;
    escreveArquivo("musica.mp3", bytes);
    mpg123_init();
    int erro = 0;
    mpg123_handle* mh = mpg123_new(nullptr, &erro);
    if (!mh) return p;
    mpg123_param(mh, MPG123_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    if (mpg123_open(mh, "musica.mp3") == MPG123_OK) {
        unsigned char saida[32768];
        size_t feitos = 0;
        int rc;
        do {
            rc = mpg123_read(mh, saida, sizeof saida, &feitos);
            if (rc == MPG123_NEW_FORMAT) mpg123_getformat(mh, &p.taxa, &p.canais, &p.codificacao);
            const int16_t* s = reinterpret_cast<const int16_t*>(saida);
            p.v.insert(p.v.end(), s, s + feitos / 2);
        } while (rc == MPG123_OK || rc == MPG123_NEW_FORMAT);
        mpg123_close(mh);
    }
    mpg123_delete(mh);
    return p;
}

struct CasoMusica {
    const char* nome;
    unsigned duracao;  // ms, as the game's restart expects
    double fimSilenciosoS;  // the closing fade, allowed to go quiet
};
void PrintTo(const CasoMusica& c, std::ostream* os) { *os << c.nome; }

class MusicaDecodificada : public testing::TestWithParam<CasoMusica> {};

// RMS of each whole second, in dBFS, over both channels.
std::vector<double> rmsPorSegundo(const Pcm& p) {
    std::vector<double> r;
    const size_t seg = static_cast<size_t>(p.taxa);
    for (size_t q0 = 0; q0 + seg <= p.quadros(); q0 += seg) {
        double soma = 0;
        for (size_t i = q0 * 2; i < (q0 + seg) * 2; ++i) soma += static_cast<double>(p.v[i]) * p.v[i];
        r.push_back(db(std::sqrt(soma / (2.0 * seg)) / 32768.0));
    }
    return r;
}

TEST_P(MusicaDecodificada, DuraODeclaradoSemEstourarESemBuracos) {
    const CasoMusica& c = GetParam();
    const Pcm p = decodifica(c.nome);
    ASSERT_EQ(p.taxa, 44100);
    ASSERT_EQ(p.canais, 2);
    ASSERT_EQ(p.codificacao, MPG123_ENC_SIGNED_16);
    // The decoded length is the length the game's restart waits for.
    EXPECT_NEAR(p.quadros() * 1000.0 / p.taxa, c.duracao, 1.0);
    // Never clipped: the loudest sample stays below full scale.
    int pico = 0;
    for (int16_t v : p.v) pico = std::max(pico, std::abs(static_cast<int>(v)));
    EXPECT_LT(pico, 32000);
    EXPECT_GT(pico, 12000);
    // Sound everywhere except the closing fade.
    const std::vector<double> r = rmsPorSegundo(p);
    const size_t audiveis = r.size() - static_cast<size_t>(std::ceil(c.fimSilenciosoS));
    for (size_t s = 0; s < audiveis; ++s) EXPECT_GT(r[s], -36.0) << "second " << s;
}

INSTANTIATE_TEST_SUITE_P(Todas, MusicaDecodificada,
                         testing::Values(CasoMusica{"AVALANCHE", 336195, 3}, CasoMusica{"WIND", 22177, 0},
                                         CasoMusica{"DEATH", 16535, 2.5}, CasoMusica{"HEROI", 51278, 3}),
                         [](const testing::TestParamInfo<CasoMusica>& i) { return std::string(i.param.nome); });

// RMS of frames [q0, q1) of one channel.
double rms(const Pcm& p, size_t q0, size_t q1, int canal) {
    double soma = 0;
    for (size_t q = q0; q < q1; ++q) soma += static_cast<double>(p.v[q * 2 + canal]) * p.v[q * 2 + canal];
    return std::sqrt(soma / (q1 - q0)) / 32768.0;
}

TEST(MusicaVento, OFimEmendaNoComecoNumaCalmariaSemEstalo) {
    const Pcm p = decodifica("WIND");
    ASSERT_EQ(p.taxa, 44100);
    const size_t n = p.quadros(), s = 44100;
    ASSERT_GT(n, 10 * s);
    for (int canal = 0; canal < 2; ++canal) {
        SCOPED_TRACE("channel " + std::to_string(canal));
        // Both ends at rest: the restart starts from silence into silence.
        EXPECT_LT(std::abs(p.v[canal]), 300);
        EXPECT_LT(std::abs(p.v[(n - 1) * 2 + canal]), 300);
        // The last and the first second sound alike, so the join is not heard
        // as a change, and they lie in a lull (quieter than the middle).
        const double inicio = db(rms(p, 0, s, canal)), fim = db(rms(p, n - s, n, canal));
        const double meio = db(rms(p, n / 2 - 3 * s, n / 2 + 3 * s, canal));
        EXPECT_NEAR(inicio, fim, 3.0);
        EXPECT_LT(std::max(inicio, fim), meio - 3.0);
        EXPECT_GT(std::min(inicio, fim), meio - 20.0) << "a lull, not a hole";
    }
}

// Band levels of a stretch: below about 250 Hz, the middle, above about 3 kHz.
std::vector<double> bandas(const Pcm& p, size_t q0, size_t q1) {
    double grave = 0, agudo = 0, tudo = 0, lp = 0, lpAgudo = 0;
    const double kGrave = 1 - std::exp(-2 * PI * 250 / 44100.0), kAgudo = 1 - std::exp(-2 * PI * 3000 / 44100.0);
    for (size_t q = q0; q < q1; ++q) {
        const double x = (p.v[q * 2] + p.v[q * 2 + 1]) / 65536.0;
        lp += kGrave * (x - lp);
        lpAgudo += kAgudo * (x - lpAgudo);
        grave += lp * lp;
        agudo += (x - lpAgudo) * (x - lpAgudo);
        tudo += x * x;
    }
    return {10 * std::log10(grave + 1e-12), 10 * std::log10(std::max(tudo - grave - agudo, 1e-12)),
            10 * std::log10(agudo + 1e-12)};
}

TEST(MusicaAvalanche, MudaAoLongoDosCincoMinutosEMeio) {
    const Pcm p = decodifica("AVALANCHE");
    ASSERT_EQ(p.taxa, 44100);
    // Sixteen stretches of about 21 s: a piece that loops one bar gives the
    // same band levels in all of them; ours changes its sections, so some
    // stretches are clearly fuller, brighter or darker than others.
    const size_t trecho = p.quadros() / 16;
    std::vector<std::vector<double>> niveis;
    for (int k = 0; k < 16; ++k) niveis.push_back(bandas(p, k * trecho, (k + 1) * trecho));
    int bandasQueMudam = 0;
    for (int b = 0; b < 3; ++b) {
        double menor = 1e9, maior = -1e9;
        for (const auto& n : niveis) menor = std::min(menor, n[b]), maior = std::max(maior, n[b]);
        bandasQueMudam += maior - menor > 3.0;
    }
    EXPECT_GE(bandasQueMudam, 2);
    // And within any stretch, the second-by-second level moves (drums,
    // phrases), it is not a held drone.
    const std::vector<double> r = rmsPorSegundo(p);
    double menor = 1e9, maior = -1e9;
    for (size_t s = 5; s + 5 < r.size(); ++s) menor = std::min(menor, r[s]), maior = std::max(maior, r[s]);
    EXPECT_GT(maior - menor, 4.0);
}

}  // namespace
