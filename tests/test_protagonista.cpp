// Olek's record and controls: construction, the small operations, the inputs.
#include <gtest/gtest.h>

#include <cmath>

#include "climbers/protagonista.h"
#include "tests/apoio.h"
#include "tests/apoio_alpinista.h"

namespace {

// One floor line spans the whole 400 px width at height 200.
const LinhaDada PISO_LONGO{LC_TIPO_PISO, {{0, 200}, {400, 200}}};

}  // namespace

TEST(ProtagonistaControles, AndaParaOLadoSegurado) {
    AlpinistaTeste t({PISO_LONGO}, 200, 200, ESTADO_PISO);
    auto tr = t.roda(100, sempre(soDir()));
    EXPECT_EQ(tr.back().estado, ESTADO_PISOMOV);
    // The expected x assumes 34.3 px/s held for 0.99 s, within 0.5 px. He keeps y at 200 and faces
    // right, which is direction 1.
    EXPECT_NEAR(tr.back().posx, 200 + 34.3 * 0.99, 0.5);
    EXPECT_DOUBLE_EQ(tr.back().posy, 200);
    EXPECT_EQ(tr.back().direcao, 1);
}
