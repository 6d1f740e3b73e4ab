/*
 * Checks, over 200000 draws from seed 12345, that sorteio stays within 0..32767 and comes within
 * 10 of both ends.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "frame/auxiliar.h"
#include "tests/apoio.h"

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
    EXPECT_LT(menor, 10);
    EXPECT_GT(maior, 32757);
}
