/*
 * Tests for the seeded random draws, the angle conversion and the integer-to-text helper.
 * Reference sequences from `sequencia` fix how many raw draws each helper uses. `RLG_elapsed_time`
 * is saved and put back around the clock test, because `aleatorioUnif2` reads it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "apoio/comum.h"
#include "frame/auxiliar.h"

namespace {

// The first n draws after seeding with `semente`.
std::vector<int> sequencia(unsigned semente, int n) {
    // Seeding first makes the list a reference that later checks can replay after seeding again
    // with the same value.
    semeiaAleatorio(semente);
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(sorteio());
    return v;
}

TEST(Aleatorio, SorteiosFicamEntre0e32767) {
    semeiaAleatorio(12345);
    int menor = 32767, maior = 0;
    for (int i = 0; i < 200000; ++i) {
        const int s = sorteio();
        menor = std::min(menor, s);
        maior = std::max(maior, s);
        ASSERT_GE(s, 0);
        ASSERT_LE(s, 32767);
    }
    // Staying in range is not enough: over 200000 draws both ends of 0..32767 must also be nearly
    // reached.
    EXPECT_LT(menor, 10);
    EXPECT_GT(maior, 32757);
}

TEST(Aleatorio, SorteiosSaoUniformes) {
    // 32 equal buckets and each of the 15 bits: all near their share (5 standard deviations).
    semeiaAleatorio(777);
    const int n = 320000;
    std::vector<int> baldes(32, 0), bits(15, 0);
    for (int i = 0; i < n; ++i) {
        const int s = sorteio();
        // 32768 / 32 = 1024, so `s / 1024` is a bucket from 0 to 31, and each bucket expects about
        // 10000 of the 320000 draws.
        ++baldes[s / 1024];
        for (int b = 0; b < 15; ++b) bits[b] += (s >> b) & 1;
    }
    for (int i = 0; i < 32; ++i) EXPECT_NEAR(baldes[i], n / 32, 500) << "bucket " << i;
    for (int b = 0; b < 15; ++b) EXPECT_NEAR(bits[b], n / 2, 1500) << "bit " << b;
    // Consecutive draws are not tied to each other.
    semeiaAleatorio(778);
    int iguaisParidade = 0, anterior = sorteio();
    for (int i = 0; i < n; ++i) {
        const int s = sorteio();
        // Counts how often a draw has the same lowest bit as the one before; unrelated draws match
        // about half the time.
        iguaisParidade += (s & 1) == (anterior & 1);
        anterior = s;
    }
    EXPECT_NEAR(iguaisParidade, n / 2, 1500);
}

TEST(Aleatorio, MesmaSementeMesmaSequencia) {
    EXPECT_EQ(sequencia(42, 50), sequencia(42, 50));
    EXPECT_NE(sequencia(42, 50), sequencia(43, 50));
}

TEST(Aleatorio, UnifEBialeatorioGastamTresSorteios) {
    for (unsigned semente : {1u, 99u, 123456789u}) {
        const std::vector<int> ref = sequencia(semente, 9);
        semeiaAleatorio(semente);
        const double u1 = aleatorioUnif();
        const int b = bialeatorio();
        const double u3 = aleatorioUnif();
        // Each of `aleatorioUnif` and `bialeatorio` uses three draws and only the third: u1 is
        // ref[2], b is ref[5] compared with 0.5, and u3 is ref[8].
        EXPECT_EQ(u1, ref[2] / 32767.0);
        EXPECT_EQ(b, ref[5] / 32767.0 >= 0.5 ? 1 : 0);
        EXPECT_EQ(u3, ref[8] / 32767.0);
    }
}

TEST(Aleatorio, BialeatorioTiraCaraOuCoroaPorIgual) {
    semeiaAleatorio(2024);
    int uns = 0;
    for (int i = 0; i < 40000; ++i) {
        const int b = bialeatorio();
        ASSERT_TRUE(b == 0 || b == 1);
        uns += b;
    }
    EXPECT_NEAR(uns, 20000, 600);
}

TEST(Aleatorio, Unif2AvancaPeloRelogio) {
    const unsigned long guardado = RLG_elapsed_time;
    // clock -> draws consumed: clock mod 37, but at least one.
    const struct {
        unsigned long relogio;
        int sorteios;
    } casos[] = {{0, 1}, {1, 1}, {2, 2}, {36, 36}, {37, 1}, {38, 1}, {74, 1}, {75, 1}, {110, 36}, {1000, 1000 % 37}};
    for (const auto& c : casos) {
        const std::vector<int> ref = sequencia(31337, 40);
        semeiaAleatorio(31337);
        RLG_elapsed_time = c.relogio;
        const double u = aleatorioUnif2();
        EXPECT_GE(u, 0.0);
        EXPECT_LE(u, 1.0);
        EXPECT_EQ(u, ref[c.sorteios - 1] / 32767.0) << "clock " << c.relogio;
        // The next draw must be ref[sorteios], so exactly that many draws were used up.
        EXPECT_EQ(sorteio(), ref[c.sorteios]) << "clock " << c.relogio;
    }
    RLG_elapsed_time = guardado;
}

TEST(Angulo, RadianosParaPassosDaBiblioteca) {
    const double pi = 3.14159265358979323846;
    const struct {
        double rad, passos;
    } casos[] = {{pi, -128}, {-pi / 4, 32}, {pi / 2, -64}, {2 * pi, -256}, {0, 0}, {-pi, 128}, {-0.05, 2.0371832715762603}};
    for (const auto& c : casos) EXPECT_NEAR(radtoallegang(c.rad), c.passos, 1e-9) << c.rad;
    EXPECT_EQ(radtoallegang(0.0), 0.0);
}

TEST(NumeroTexto, Decimal) {
    const struct {
        int n;
        const char* texto;
    } casos[] = {{0, "0"},       {-7, "-7"},           {1501, "1501"},       {7, "7"},   {10, "10"},
                 {-100, "-100"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"}, {59, "59"}};
    for (const auto& c : casos) EXPECT_EQ(inttostr(c.n), c.texto);
    // Two results taken one after the other both stay valid.
    const std::string a = inttostr(25), b = inttostr(-3);
    EXPECT_EQ(a + "/" + b, "25/-3");
}

}  // namespace
