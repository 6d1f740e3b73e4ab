#include "level/blocos.h"

#include "terrain/linha.h"

// Each row: its entries in building order, then its stain. An entry is
// {type, condition, ornament, ice side, {points}}; the points of a floor-like
// line run left to right, those of a wall top to bottom, those of a polygon
// around its outline. Lines come before polygons, the background polygon
// (LC_TIPO_POLIGONO_2) first among them, and whatever the conditions the last
// entry built is rock (LC_TIPO_POLIGONO_1). Rock outlines repeat the points of
// the lines they lie along, so that the drawn rock and the collision lines
// meet exactly.
//
// Rows without entries, other than 0 and 19-23, are still to be laid out; the
// stains of their blocks are already in place.
//
// The second hard part and the final part. Into block 60 only through the key
// gaps: a left wall at x 175 and a right wall at x 239 run down across the
// bottom of 56 (45's given right wall meets the edge at 238.06) and through 60
// and 61; the rock is closed right of 60, right of 61, left of 58 and 59, and
// between 59 and 64. Inside the parts: 52/53 a right wall at x 34 beside a
// left wall at x 8 (a chimney) and a right wall at x 335 under a pocket;
// 53/55 the right wall at x 335 with the chimney open from x 270; 54/55 a
// ceiling at y 40 over a floor at y 98; 55/56 a left wall at x 62 (the climb
// back up) and a right wall at x 290; 56/57 a ceiling at y 190 over the lowest
// floor at y 258; 57/58 a chimney of a left wall at x 64 and a right wall at
// x 96; 58/59 a left wall at x 344, open to x 372; 61/63 a left wall at x 186
// and a right wall at x 226; 63/66 a left wall at x 150 and a right wall at
// x 378; 66/71 a right wall at x 70; 66/67 the checkpoint floor at y 236;
// 71/70 a ceiling at y 30 and the high floor at y 80, and the tunnel's ceiling
// at y 200 over its rope bridge at y 232; 70/69 a ceiling at y 20, the floor
// at y 70, the tunnel ceiling at y 200 and its bridge at y 230; 69/68 the
// ceiling at y 20 and the floor at y 74; 72 is closed above and open to 73's
// shaft (a left wall at x 173, a right wall at x 287).

namespace {
const ManchaBloco SEM_MANCHA = {false, 440, 340, 1};
}  // namespace

const LinhaTabelaBlocos tabelaBlocos[QUANT_BLOCOS] = {
    // 0 BLOCO_NULO: no terrain
    {{}, SEM_MANCHA},
    // 1 BLOCO_I_1
    {{
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{298, 0}, {286, 36.7}, {279, 80.1}, {274, 124.7}, {280, 189}, {279, 228.3}, {277, 260.1},
           {270, 300.7}, {270, 400.7}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{270, 17}, {320, 17}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{298, 0}, {286, 36.7}, {279, 80.1}, {274, 124.7}, {280, 189}, {279, 228.3}, {277, 260.1},
           {270, 300.7}, {270, 400.7}, {402, 302}, {402, -2}}},
     },
     SEM_MANCHA},
    // 2 BLOCO_I_2
    {{
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{331, -100}, {334, 55}, {327, 172}, {323, 219}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{249, 205}, {323, 209}}},
         {LC_TIPO_EQUILIBRIO, CONDICAO_SEMPRE, false, 0, {{193, 203}, {249, 205}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{121, 202}, {193, 203}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{121, 202}, {130, 380}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{304, 17}, {364, 22}}},
         {LC_TIPO_MORTE, CONDICAO_SEMPRE, false, 0, {{180, 295}, {280, 295}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, true, 0,
          {{190, 218}, {187, 228}, {191, 248}, {205, 276}, {223, 300}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{190, 218}, {196, 214}, {236, 215}, {245, 220}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, true, 0, {{245, 220}, {249, 242}, {247, 302}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{331, -100}, {334, 55}, {327, 172}, {323, 209}, {249, 205}, {193, 203}, {121, 202}, {130, 380},
           {223, 302}, {223, 300}, {205, 276}, {191, 248}, {187, 228}, {190, 218}, {196, 214}, {236, 215},
           {245, 220}, {249, 242}, {247, 302}, {402, 302}, {402, -2}}},
     },
     {true, 137, 202, 1}},
    // 3 BLOCO_I_3
    {{
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{130, -20}, {131, 58}, {137, 97}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0,
          {{100, 34}, {101, 63}, {107, 120}, {115, 148}, {120, 216}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{47, 258}, {61, 273}, {84, 282}, {158, 293}, {181.3, 286}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{137, 97}, {163, 97}, {219, 89}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, true, 0, {{92, 31}, {82, 49}, {53, 188}, {47, 258}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{120, 206}, {181, 203}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{181, 203}, {181.3, 286}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{80, 37}, {115, 37}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{209, 89}, {213.3, 192}, {208, 310}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{200, 113}, {231, 113}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{91, 219}, {172, 261}, {197, 271}, {205, 287}, {217, 297}, {236, 20}, {156, 20}, {133, 38},
           {130, 96}, {126, 123}, {119, 135}, {97, 141}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{100, 21}, {101, 63}, {107, 120}, {115, 148}, {120, 206}, {181, 203}, {181.3, 286}, {158, 293},
           {84, 282}, {61, 273}, {47, 258}, {53, 188}, {82, 49}, {93, 21}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{130, -20}, {131, 58}, {137, 97}, {163, 97}, {209, 89}, {213.3, 192}, {208, 310}, {402, 302},
           {402, -2}}},
     },
     SEM_MANCHA},
    // 4 BLOCO_F1_1
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{290, 244}, {340, 238}, {380, 232}, {400, 232}, {420, 232}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, true, 0, {{290, 244}, {293, 268}, {291, 292}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, true, 0, {{242, 246}, {239, 270}, {241, 292}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{100, 246}, {140, 243}, {180, 242}, {242, 246}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{100, 246}, {98, 280}, {100, 320}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{30, 120}, {70, 96}, {130, 80}, {200, 70}, {270, 58}, {330, 36}, {380, 10}, {402, -2}}},
         {LC_TIPO_EQUILIBRIO, CONDICAO_SEMPRE, false, 0, {{242, 246}, {290, 244}}},
         {LC_TIPO_MORTE, CONDICAO_SEMPRE, false, 0, {{236, 289}, {296, 289}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {300, 330}, {330, 200}, {300, 100}, {340, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{420, 232}, {400, 232}, {380, 232}, {340, 238}, {290, 244}, {293, 268}, {291, 292}, {241, 292}, {239, 270}, {242, 246}, {180, 242}, {140, 243}, {100, 246}, {98, 280}, {100, 320}, {40, 320}, {40, 300}, {36, 240}, {28, 180}, {30, 120}, {70, 96}, {130, 80}, {200, 70}, {270, 58}, {330, 36}, {380, 10}, {402, -2}, {402, -30}, {-30, -30}, {-30, 330}, {420, 330}}},
     },
     {true, 180, 242, 2}},
    // 5 BLOCO_F1_2
    {{
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{209.35, -20}, {208.45, 0}, {208, 10}, {212, 40}, {215, 68}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{110, 92}, {150, 80}, {190, 62}, {214, 58}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{110, 92}, {104, 140}, {108, 190}, {109, 222}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{-20, 232}, {0, 232}, {50, 226}, {90, 214}, {106, 212}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{402, -20}, {209.35, -20}, {208.45, 0}, {208, 10}, {212, 40}, {215, 68}, {214, 58}, {190, 62}, {150, 80}, {110, 92}, {104, 140}, {108, 190}, {109, 222}, {106, 212}, {90, 214}, {50, 226}, {0, 232}, {-20, 232}, {-20, 320}, {402, 320}}},
     },
     SEM_MANCHA},
    // 6 BLOCO_F1_3
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{40, 4}, {44, 40}, {50, 82}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{50, 82}, {100, 80}, {160, 84}, {228, 88}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{228, 88}, {236, 130}, {244, 170}, {249, 209}, {252, 244}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{254, 236}, {290, 240}, {330, 242}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{330, 196}, {332, 222}, {334, 250}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{330, 196}, {350, 198}, {372, 202}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{372, 202}, {375, 222}, {377, 244}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{380, 236}, {400, 236}, {420, 236}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{98, -20}, {100, 20}, {103, 70}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{103, 70}, {150, 62}, {210, 56}, {270, 60}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{270, 60}, {268, 110}, {276, 140}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{276, 140}, {310, 120}, {360, 118}, {420, 124}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{36, 40}, {76, 40}}},
         {LC_TIPO_GELO, CONDICAO_GELO, false, 1, {{249, 209}, {297, 209}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, -20}, {40, -20}, {40, 4}, {44, 40}, {50, 82}, {100, 80}, {160, 84}, {228, 88}, {236, 130}, {244, 170}, {249, 209}, {252, 244}, {254, 236}, {290, 240}, {330, 242}, {334, 250}, {332, 222}, {330, 196}, {350, 198}, {372, 202}, {375, 222}, {377, 244}, {380, 236}, {400, 236}, {420, 236}, {420, 320}, {-20, 320}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{98, -20}, {100, 20}, {103, 70}, {150, 62}, {210, 56}, {270, 60}, {268, 110}, {276, 140}, {310, 120}, {360, 118}, {420, 124}, {420, -20}}},
     },
     SEM_MANCHA},
    // 7 BLOCO_F1_4: to be laid out
    {{}, SEM_MANCHA},
    // 8 BLOCO_F2_1: to be laid out
    {{}, {true, 120, 172, 1}},
    // 9 BLOCO_F2_2: to be laid out
    {{}, SEM_MANCHA},
    // 10 BLOCO_F2_3: to be laid out
    {{}, SEM_MANCHA},
    // 11 BLOCO_F2_4: to be laid out
    {{}, SEM_MANCHA},
    // 12 BLOCO_F3_1: to be laid out
    {{}, SEM_MANCHA},
    // 13 BLOCO_F3_2: to be laid out
    {{}, SEM_MANCHA},
    // 14 BLOCO_F3_3: to be laid out
    {{}, {true, 36, 198, 2}},
    // 15 BLOCO_F3_4: to be laid out
    {{}, SEM_MANCHA},
    // 16 BLOCO_F3_5: to be laid out
    {{}, SEM_MANCHA},
    // 17 BLOCO_M1_1: to be laid out
    {{}, SEM_MANCHA},
    // 18 BLOCO_M1_2: to be laid out
    {{}, SEM_MANCHA},
    // 19 BLOCO_M1_3: medium part 1 is never placed; no terrain
    {{}, SEM_MANCHA},
    // 20 BLOCO_M1_4: medium part 1 is never placed; no terrain
    {{}, SEM_MANCHA},
    // 21 BLOCO_M1_5: medium part 1 is never placed; no terrain
    {{}, SEM_MANCHA},
    // 22 BLOCO_M1_6: medium part 1 is never placed; no terrain
    {{}, SEM_MANCHA},
    // 23 BLOCO_M1_7: medium part 1 is never placed; no terrain
    {{}, SEM_MANCHA},
    // 24 BLOCO_M2_1: to be laid out
    {{}, SEM_MANCHA},
    // 25 BLOCO_M2_2: to be laid out
    {{}, SEM_MANCHA},
    // 26 BLOCO_M2_3: to be laid out
    {{}, SEM_MANCHA},
    // 27 BLOCO_M2_4: to be laid out
    {{}, SEM_MANCHA},
    // 28 BLOCO_M2_5: to be laid out
    {{}, SEM_MANCHA},
    // 29 BLOCO_M2_6: to be laid out
    {{}, {true, 80, 234, 3}},
    // 30 BLOCO_M2_7: to be laid out
    {{}, SEM_MANCHA},
    // 31 BLOCO_M2_8: to be laid out
    {{}, SEM_MANCHA},
    // 32 BLOCO_M2_9: to be laid out
    {{}, SEM_MANCHA},
    // 33 BLOCO_M2_10: to be laid out
    {{}, SEM_MANCHA},
    // 34 BLOCO_M2_11
    {{
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{0, 120}, {56, 101}, {82, 98}, {221, 101}, {253, 107}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{-20, 254}, {0, 254}, {79, 251}, {140, 254}}},
         {LC_TIPO_MORTE, CONDICAO_SEMPRE, false, 0, {{120, 320}, {250, 320}}},
         {LC_TIPO_EQUILIBRIO, CONDICAO_ESCADA1_USADA, false, 0, {{140, 254}, {225, 262}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{225, 262}, {310, 270}, {348, 272}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{291, -20}, {291, 0}, {285, 65}, {289, 105}, {298, 125}, {328, 182}, {346, 231}, {348, 282}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{252, -20}, {252, 0}, {258, 47}, {253, 107}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{226, 277}, {255, 291}, {269, 300}, {289, 320}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{112, 279}, {140, 268}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, true, 0, {{112, 279}, {100, 300}, {80, 320}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{0, 120}, {56, 101}, {82, 98}, {221, 101}, {253, 107}, {258, 47}, {252, 0}, {252, -20}, {-2, -20}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-2, 254}, {0, 254}, {79, 251}, {140, 254}, {140, 268}, {112, 279}, {100, 300}, {100, 302}, {-2, 302}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{291, -2}, {291, 0}, {285, 65}, {289, 105}, {298, 125}, {328, 182}, {346, 231}, {348, 272},
           {310, 270}, {225, 262}, {226, 277}, {255, 291}, {269, 300}, {269, 302}, {402, 302}, {402, -2}}},
     },
     SEM_MANCHA},
    // 35 BLOCO_M3_1: to be laid out
    {{}, SEM_MANCHA},
    // 36 BLOCO_M3_2: to be laid out
    {{}, {true, 96, 152, 3}},
    // 37 BLOCO_M3_3: to be laid out
    {{}, SEM_MANCHA},
    // 38 BLOCO_M3_4: to be laid out
    {{}, SEM_MANCHA},
    // 39 BLOCO_M3_5: to be laid out
    {{}, SEM_MANCHA},
    // 40 BLOCO_M3_6: to be laid out
    {{}, SEM_MANCHA},
    // 41 BLOCO_M3_7: to be laid out
    {{}, SEM_MANCHA},
    // 42 BLOCO_M3_8: to be laid out
    {{}, SEM_MANCHA},
    // 43 BLOCO_D1_1: to be laid out
    {{}, SEM_MANCHA},
    // 44 BLOCO_D1_2: to be laid out
    {{}, SEM_MANCHA},
    // 45 BLOCO_D1_3
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0,
          {{174, -11}, {145, 8}, {126, 23}, {107, 47}, {90, 73}, {78, 102}, {69, 142}, {69, 171}, {76, 219}}},
         {LC_TIPO_PISO, CONDICAO_CHAVE_NAO_USADA, false, 0,
          {{76, 209}, {118, 228}, {174, 252}, {226, 265}, {271, 266}, {383, 272}, {401, 274}, {425, 274}}},
         {LC_TIPO_PISO, CONDICAO_CHAVE_USADA, false, 0, {{76, 209}, {125, 230}, {175, 249}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_CHAVE_USADA, false, 0, {{175, 249}, {175, 300}, {175, 327}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_CHAVE_USADA, false, 0, {{240, 265}, {238, 301}, {238, 328}}},
         {LC_TIPO_PISO, CONDICAO_CHAVE_USADA, false, 0,
          {{240, 265}, {279, 265}, {321, 267}, {380, 272}, {400, 273}, {429, 273}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{111, 146}, {184, 154}, {254, 160}, {325, 165}, {368, 166}, {387, 160}, {408, 144}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{107, 128}, {129, 119}, {162, 109}, {220, 96}, {265, 91}, {310, 86}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{314, -23}, {314, 1}, {310, 96}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-32, -20}, {-27, 323}, {426, 324}, {432, -18}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_CHAVE_NAO_USADA, false, 0,
          {{-20, -7}, {-16, 313}, {413, 311}, {413, 275}, {302, 268}, {247, 266}, {223, 266}, {174, 253},
           {76, 209}, {68, 173}, {68, 141}, {79, 100}, {92, 70}, {126, 22}, {176, -12}, {-9, -17}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_CHAVE_USADA, false, 0,
          {{-20, -7}, {-16, 313}, {175, 314}, {175, 249}, {125, 231}, {76, 209}, {68, 173}, {68, 141},
           {79, 100}, {92, 70}, {126, 22}, {176, -12}, {-9, -17}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_CHAVE_USADA, false, 0,
          {{238, 315}, {413, 316}, {413, 273}, {378, 272}, {329, 269}, {289, 266}, {241, 266}, {237, 300}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{106, 129}, {110, 146}, {192, 155}, {318, 164}, {368, 166}, {386, 160}, {419, 137}, {428, -20},
           {314, -23}, {314, 1}, {310, 86}, {217, 97}, {160, 110}, {108, 128}}},
     },
     SEM_MANCHA},
    // 46 BLOCO_D1_4: to be laid out
    {{}, SEM_MANCHA},
    // 47 BLOCO_D1_5: to be laid out
    {{}, SEM_MANCHA},
    // 48 BLOCO_D1_6: to be laid out
    {{}, SEM_MANCHA},
    // 49 BLOCO_D1_7: to be laid out
    {{}, SEM_MANCHA},
    // 50 BLOCO_D1_8: to be laid out
    {{}, SEM_MANCHA},
    // 51 BLOCO_D1_9
    {{
         {LC_TIPO_PISO, CONDICAO_PAREDE_FALSA, false, 0,
          {{-31, 229}, {1, 229}, {61, 231}, {121, 230}, {161, 224}}},
         {LC_TIPO_PISO, CONDICAO_SEM_PAREDE_FALSA, false, 0,
          {{-31, 229}, {1, 229}, {61, 231}, {121, 230}, {161, 224}, {213, 223}}},
         {LC_TIPO_TETO, CONDICAO_SEM_PAREDE_FALSA, false, 0, {{106, 146}, {166, 142}, {233, 141}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_PAREDE_FALSA, true, 0, {{166, 142}, {161, 186}, {161, 234}}},
         {LC_TIPO_TETO, CONDICAO_PAREDE_FALSA, false, 0, {{106, 146}, {166, 142}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{111, 87}, {106, 123}, {106, 146}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{111, 87}, {142, 84}, {174, 85}, {207, 88}, {225, 89}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_PAREDE_FALSA, false, 0,
          {{225, 89}, {228, 109}, {232, 129}, {233, 148}, {231, 169}, {220, 197}, {209, 238}, {203, 283}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEM_PAREDE_FALSA, false, 0,
          {{225, 89}, {228, 109}, {232, 129}, {233, 141}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEM_PAREDE_FALSA, false, 0, {{213, 223}, {209, 238}, {203, 283}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{203, 273}, {231, 273}, {270, 277}, {309, 276}, {355, 268}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{403, -4}, {389, 40}, {380, 74}, {371, 96}, {357, 122}, {355, 146}, {359, 171}, {357, 216},
           {355, 278}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{375, 41}, {400, 41}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0,
          {{325, -22}, {325, 0}, {327, 26}, {330, 63}, {329, 104}, {319, 211}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{280, 212}, {319, 211}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{26, -2}, {145, 4}, {202, 7}, {236, 15}, {253, 25}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, true, 0,
          {{253, 25}, {271, 43}, {279, 66}, {283, 97}, {282, 153}, {280, 212}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -16}, {-29, 320}, {440, 322}, {434, -18}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEM_PAREDE_FALSA, false, 0,
          {{-20, 229}, {-21, 312}, {422, 314}, {418, -18}, {403, -4}, {381, 70}, {368, 101}, {357, 124},
           {355, 147}, {359, 172}, {355, 268}, {310, 276}, {270, 277}, {235, 273}, {203, 272}, {213, 223},
           {120, 230}, {70, 231}, {0, 229}, {-12, 230}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_PAREDE_FALSA, false, 0,
          {{-20, 229}, {-21, 312}, {422, 314}, {418, -18}, {403, -4}, {381, 70}, {368, 101}, {357, 124},
           {355, 147}, {359, 172}, {355, 268}, {310, 276}, {270, 277}, {235, 273}, {203, 272}, {213, 223},
           {219, 198}, {231, 170}, {233, 143}, {231, 125}, {225, 89}, {164, 85}, {145, 84}, {111, 87},
           {106, 121}, {106, 146}, {166, 142}, {161, 183}, {161, 224}, {120, 230}, {70, 231}, {0, 229},
           {-12, 230}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEM_PAREDE_FALSA, false, 0,
          {{233, 141}, {231, 125}, {225, 89}, {164, 85}, {145, 84}, {111, 87}, {106, 121}, {106, 146}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{26, -2}, {179, 6}, {205, 8}, {229, 13}, {242, 19}, {256, 28}, {270, 42}, {279, 65}, {283, 94},
           {283, 126}, {281, 181}, {280, 213}, {318, 211}, {328, 114}, {330, 69}, {324, 2}, {324, -21},
           {19, -17}}},
     },
     SEM_MANCHA},
    // 52 BLOCO_D2_1
    {{
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{160, -20}, {160, 20}, {164, 70}, {158, 124}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{96, 128}, {130, 126}, {158, 124}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{96, 128}, {99, 170}, {104, 212}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{40, 214}, {70, 216}, {104, 212}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{40, 214}, {37, 250}, {34, 280}, {34, 300}, {34, 330}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{10, 236}, {8, 280}, {8, 300}, {8, 330}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{250, 242}, {290, 232}, {335, 236}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{335, 236}, {338, 270}, {335, 300}, {335, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-2, -20}, {90, -20}, {90, 20}, {84, 70}, {62, 140}, {30, 200}, {10, 236}, {8, 280}, {8, 300}, {8, 330},
           {-2, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{160, -20}, {160, 20}, {164, 70}, {158, 124}, {130, 126}, {96, 128}, {99, 170}, {104, 212}, {70, 216},
           {40, 214}, {37, 250}, {34, 280}, {34, 300}, {34, 330}, {240, 330}, {240, 296}, {246, 270}, {250, 242},
           {290, 232}, {335, 236}, {338, 270}, {335, 300}, {335, 330}, {402, 330}, {402, -20}}},
     },
     {true, 130, 126, 1}},
    // 53 BLOCO_D2_2
    {{
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{34, -30}, {34, 0}, {36, 40}, {40, 86}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{8, -30}, {8, 0}, {10, 60}, {14, 110}, {18, 142}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{18, 142}, {60, 147}, {110, 150}}},
         {LC_TIPO_EQUILIBRIO, CONDICAO_SEMPRE, false, 0, {{110, 150}, {170, 157}, {230, 160}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{230, 160}, {280, 158}, {324, 162}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{40, 86}, {120, 102}, {200, 96}, {238, 40}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{335, -30}, {335, 0}, {340, 80}, {332, 150}, {336, 220}, {335, 300}, {335, 330}}},
         {LC_TIPO_MORTE, CONDICAO_SEMPRE, false, 0, {{100, 288}, {240, 288}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, 112}, {-30, 330}, {430, 330}, {430, 112}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-2, -30}, {8, -30}, {8, 0}, {10, 60}, {14, 110}, {18, 142}, {60, 147}, {110, 150}, {104, 170},
           {112, 230}, {118, 288}, {118, 330}, {-2, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{34, -30}, {34, 0}, {36, 40}, {40, 86}, {120, 102}, {200, 96}, {238, 40}, {240, 0}, {240, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{100, 288}, {240, 288}, {240, 330}, {100, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{230, 160}, {280, 158}, {324, 162}, {318, 190}, {290, 240}, {270, 300}, {270, 330}, {222, 330},
           {226, 240}, {230, 180}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{335, -30}, {335, 0}, {340, 80}, {332, 150}, {336, 220}, {335, 300}, {335, 330}, {402, 330}, {402, -30}}},
     },
     SEM_MANCHA},
    // 54 BLOCO_D2_3
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{250, 236}, {300, 200}, {350, 140}, {400, 98}, {420, 98}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{150, 62}, {220, 50}, {300, 44}, {400, 40}, {420, 40}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{250, 236}, {247, 260}, {244, 280}}},
         {LC_TIPO_EQUILIBRIO, CONDICAO_SEMPRE, false, 0, {{190, 240}, {220, 240}, {250, 236}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{30, 242}, {100, 240}, {154, 239}, {190, 240}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, true, 0, {{40, 150}, {36, 200}, {30, 242}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{40, 150}, {90, 120}, {150, 62}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, true, 0, {{244, 280}, {242, 296}, {240, 330}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, true, 0, {{190, 240}, {194, 270}, {198, 300}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{28, 150}, {52, 150}}},
         {LC_TIPO_MORTE, CONDICAO_SEMPRE, false, 0, {{180, 290}, {262, 290}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{430, 98}, {420, 98}, {400, 98}, {350, 140}, {300, 200}, {250, 236}, {247, 260}, {244, 280}, {243, 290},
           {197, 290}, {194, 270}, {190, 240}, {154, 239}, {100, 240}, {30, 242}, {36, 200}, {40, 150}, {90, 120},
           {150, 62}, {220, 50}, {300, 44}, {400, 40}, {420, 40}, {430, 40}, {430, -30}, {-30, -30}, {-30, 330},
           {430, 330}}},
     },
     SEM_MANCHA},
    // 55 BLOCO_D2_4
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{-20, 98}, {0, 98}, {40, 94}, {74, 100}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{-20, 40}, {0, 40}, {60, 30}, {120, 42}, {190, 36}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0,
          {{74, 100}, {70, 160}, {64, 230}, {62, 270}, {62, 300}, {62, 330}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{270, 100}, {274, 150}, {277, 200}, {276, 226}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{335, -30}, {335, 0}, {328, 50}, {325, 80}, {324, 100}, {318, 150}, {306, 200}, {304, 226}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{282, 228}, {304, 226}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{282, 228}, {286, 270}, {290, 300}, {290, 330}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{270, 62}, {286, 60}}},
         {LC_TIPO_GELO, CONDICAO_GELO, false, 1, {{270, 100}, {318, 100}}},
         {LC_TIPO_OBSTETO, CONDICAO_GELO, false, 0, {{260, 160}, {280, 160}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-20, -30}, {270, -30}, {270, 62}, {286, 60}, {282, 72}, {272, 86}, {270, 100}, {274, 150}, {277, 200},
           {276, 226}, {236, 236}, {204, 228}, {196, 150}, {190, 36}, {120, 42}, {60, 30}, {0, 40}, {-20, 40}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-20, 98}, {0, 98}, {40, 94}, {74, 100}, {70, 160}, {64, 230}, {62, 270}, {62, 300}, {62, 330},
           {-20, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{335, -30}, {335, 0}, {328, 50}, {325, 80}, {324, 100}, {318, 150}, {306, 200}, {304, 226}, {282, 228},
           {286, 270}, {290, 300}, {290, 330}, {402, 330}, {402, -30}}},
     },
     SEM_MANCHA},
    // 56 BLOCO_D2_5
    {{
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{290, -30}, {290, 0}, {294, 60}, {290, 130}}},
         {LC_TIPO_PISO, CONDICAO_CHAVE_NAO_USADA, false, 0,
          {{67, 243}, {209, 249}, {300, 247}, {400, 258}, {420, 258}}},
         {LC_TIPO_PISO, CONDICAO_CHAVE_USADA, false, 0, {{67, 243}, {175, 249}}},
         {LC_TIPO_PISO, CONDICAO_CHAVE_USADA, false, 0, {{239, 249}, {300, 247}, {400, 258}, {420, 258}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_CHAVE_USADA, false, 0, {{175, 249}, {175, 320}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_CHAVE_USADA, false, 0, {{239, 249}, {239, 320}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{150, 128}, {180, 131}, {240, 128}, {290, 130}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{150, 128}, {190, 150}, {250, 168}, {330, 182}, {400, 190}, {420, 190}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{62, -30}, {62, 0}, {58, 70}, {56, 150}, {67, 243}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_CHAVE_NAO_USADA, false, 0,
          {{-2, -30}, {62, -30}, {62, 0}, {58, 70}, {56, 150}, {67, 243}, {209, 249}, {300, 247}, {400, 258},
           {420, 258}, {420, 330}, {-2, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_CHAVE_USADA, false, 0,
          {{-2, -30}, {62, -30}, {62, 0}, {58, 70}, {56, 150}, {67, 243}, {175, 249}, {175, 320}, {175, 330},
           {-2, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_CHAVE_USADA, false, 0,
          {{239, 330}, {239, 320}, {239, 249}, {300, 247}, {400, 258}, {420, 258}, {420, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{290, -30}, {290, 0}, {294, 60}, {290, 130}, {240, 128}, {180, 131}, {150, 128}, {190, 150}, {250, 168},
           {330, 182}, {400, 190}, {420, 190}, {420, -30}}},
     },
     SEM_MANCHA},
    // 57 BLOCO_D2_6
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{-20, 258}, {0, 258}, {40, 257}, {64, 258}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{64, 258}, {64, 300}, {64, 330}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{-20, 190}, {0, 190}, {90, 178}, {160, 150}, {230, 118}, {300, 96}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{96, 226}, {96, 300}, {96, 330}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{96, 226}, {200, 232}, {300, 228}, {352, 232}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{300, 96}, {340, 150}, {352, 232}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-20, 258}, {0, 258}, {40, 257}, {64, 258}, {64, 300}, {64, 330}, {-20, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-20, 190}, {-20, -30}, {430, -30}, {430, 330}, {96, 330}, {96, 300}, {96, 226}, {200, 232}, {300, 228},
           {352, 232}, {340, 150}, {300, 96}, {230, 118}, {160, 150}, {90, 178}, {0, 190}}},
     },
     SEM_MANCHA},
    // 58 BLOCO_D2_7
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{64, -30}, {64, 0}, {62, 100}, {64, 180}, {64, 240}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{96, -30}, {96, 0}, {100, 80}, {97, 176}, {98, 192}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{98, 192}, {160, 176}, {220, 150}, {290, 110}, {340, 80}, {376, 60}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{376, 60}, {374, 90}, {370, 118}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{364, 72}, {386, 72}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{332, 120}, {370, 118}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{332, 120}, {330, 145}, {334, 170}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{300, 172}, {334, 170}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{300, 172}, {326, 210}, {340, 246}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{64, 240}, {140, 246}, {220, 250}, {290, 244}, {340, 246}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{340, 246}, {344, 280}, {344, 300}, {344, 330}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, true, 0, {{22, 262}, {26, 290}}},
         {LC_TIPO_GELO, CONDICAO_GELO, false, -1, {{41, 180}, {89, 180}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, -30}, {64, -30}, {64, 0}, {62, 100}, {64, 180}, {64, 240}, {140, 246}, {220, 250}, {290, 244},
           {340, 246}, {344, 280}, {344, 300}, {344, 330}, {-30, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{96, -30}, {96, 0}, {100, 80}, {97, 176}, {98, 192}, {160, 176}, {220, 150}, {290, 110}, {340, 80},
           {376, 60}, {374, 90}, {370, 118}, {332, 120}, {330, 145}, {334, 170}, {300, 172}, {326, 210}, {340, 246},
           {372, 262}, {372, 330}, {430, 330}, {430, -30}}},
     },
     SEM_MANCHA},
    // 59 BLOCO_D2_8
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{344, -30}, {344, 0}, {346, 60}, {346, 120}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{372, 40}, {374, 70}, {374, 90}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{364, 48}, {384, 48}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{356, 92}, {374, 90}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{356, 92}, {360, 120}, {370, 150}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{350, 152}, {370, 150}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{350, 152}, {356, 200}, {362, 230}, {368, 250}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{290, 252}, {330, 248}, {368, 250}}},
         {LC_TIPO_EQUILIBRIO, CONDICAO_SEMPRE, false, 0, {{230, 250}, {260, 252}, {290, 252}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{56, 260}, {100, 258}, {150, 252}, {200, 250}, {230, 250}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{230, 250}, {231, 262}, {232, 275}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{232, 275}, {250, 276}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{290, 252}, {288, 262}, {286, 268}}},
         {LC_TIPO_MORTE, CONDICAO_SEMPRE, false, 0, {{218, 292}, {302, 292}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{50, 170}, {53, 220}, {56, 260}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{20, 172}, {50, 170}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{16, 100}, {18, 140}, {20, 172}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{8, 104}, {28, 104}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{16, 100}, {60, 120}, {120, 130}, {144, 137}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{144, 137}, {190, 137}, {240, 150}, {300, 160}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{300, 160}, {330, 140}, {346, 120}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{344, -30}, {344, 0}, {346, 60}, {346, 120}, {330, 140}, {300, 160}, {240, 150}, {190, 137}, {144, 137},
           {120, 130}, {60, 120}, {16, 100}, {18, 140}, {20, 172}, {50, 170}, {53, 220}, {56, 260}, {100, 258},
           {150, 252}, {200, 250}, {230, 250}, {231, 262}, {232, 275}, {250, 276}, {248, 286}, {252, 292},
           {300, 292}, {292, 280}, {286, 268}, {288, 262}, {290, 252}, {330, 248}, {368, 250}, {362, 230},
           {356, 200}, {350, 152}, {370, 150}, {360, 120}, {356, 92}, {374, 90}, {374, 70}, {372, 40}, {372, -30},
           {430, -30}, {430, 330}, {-30, 330}, {-30, -30}}},
     },
     SEM_MANCHA},
    // 60 BLOCO_E_1
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0,
          {{175, -30}, {175, 0}, {171, 60}, {176, 120}, {175, 170}, {180, 230}, {175, 270}, {175, 300}, {175, 330}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{239, -30}, {239, 0}, {243, 70}, {236, 150}, {240, 240}, {239, 270}, {239, 300}, {239, 330}}},
         {LC_TIPO_GELO, CONDICAO_GELO, false, 1, {{173, 170}, {221, 170}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, -30}, {175, -30}, {175, 0}, {171, 60}, {176, 120}, {175, 170}, {180, 230}, {175, 270}, {175, 300},
           {175, 330}, {-30, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{239, -30}, {239, 0}, {243, 70}, {236, 150}, {240, 240}, {239, 270}, {239, 300}, {239, 330}, {430, 330},
           {430, -30}}},
     },
     SEM_MANCHA},
    // 61 BLOCO_E_2
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{175, -30}, {175, 0}, {175, 12}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{239, -30}, {239, 0}, {239, 14}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{175, 12}, {186, 12}}},
         {LC_TIPO_EQUILIBRIO, CONDICAO_SEMPRE, false, 0, {{186, 13}, {206, 15}, {226, 14}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{226, 14}, {239, 14}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0,
          {{186, 12}, {188, 80}, {184, 160}, {186, 240}, {186, 300}, {186, 330}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{226, 14}, {229, 90}, {224, 170}, {226, 250}, {226, 300}, {226, 330}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, -30}, {175, -30}, {175, 0}, {175, 12}, {186, 12}, {188, 80}, {184, 160}, {186, 240}, {186, 300},
           {186, 330}, {-30, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{239, -30}, {239, 0}, {239, 14}, {226, 14}, {229, 90}, {224, 170}, {226, 250}, {226, 300}, {226, 330},
           {430, 330}, {430, -30}}},
     },
     SEM_MANCHA},
    // 62 BLOCO_E_3
    {{
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
     },
     SEM_MANCHA},
    // 63 BLOCO_E_4
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{186, -30}, {186, 0}, {184, 60}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{20, 140}, {100, 96}, {184, 60}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{226, -30}, {226, 0}, {222, 60}, {205, 120}, {175, 170}, {150, 200}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{24, 206}, {80, 202}, {150, 200}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{150, 200}, {152, 250}, {150, 300}, {150, 330}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{20, 140}, {22, 180}, {24, 206}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{150, 200}, {240, 214}, {330, 206}, {376, 190}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{376, 190}, {380, 260}, {378, 300}, {378, 330}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{12, 146}, {32, 146}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, -30}, {186, -30}, {186, 0}, {184, 60}, {100, 96}, {20, 140}, {22, 180}, {24, 206}, {80, 202},
           {150, 200}, {152, 250}, {150, 300}, {150, 330}, {-30, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{226, -30}, {226, 0}, {222, 60}, {205, 120}, {175, 170}, {150, 200}, {240, 214}, {330, 206}, {376, 190},
           {380, 260}, {378, 300}, {378, 330}, {430, 330}, {430, -30}}},
     },
     SEM_MANCHA},
    // 64 BLOCO_E_5
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{40, 198}, {36, 250}, {38, 300}, {38, 330}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{10, 200}, {40, 198}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{6, 150}, {10, 200}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{0, 156}, {16, 156}}},
         {LC_TIPO_EQUILIBRIO, CONDICAO_SEMPRE, false, 0, {{40, 199}, {90, 205}, {140, 203}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{140, 203}, {190, 200}, {230, 204}}},
         {LC_TIPO_EQUILIBRIO, CONDICAO_SEMPRE, false, 0, {{230, 204}, {275, 210}, {320, 206}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{320, 206}, {360, 204}, {384, 206}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{380, 150}, {382, 180}, {384, 206}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{380, 150}, {396, 148}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{398, 90}, {397, 120}, {396, 148}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{388, 96}, {404, 96}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{6, 150}, {60, 120}, {120, 60}, {160, 40}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{160, 40}, {164, 100}, {166, 150}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{166, 150}, {230, 156}, {300, 140}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{296, 40}, {298, 90}, {300, 140}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{296, 40}, {340, 60}, {380, 86}, {398, 90}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{320, 206}, {322, 240}, {318, 262}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{230, 204}, {228, 240}, {232, 262}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{200, 166}, {220, 166}}},
         {LC_TIPO_ESPINHOS, CONDICAO_SEMPRE, false, 0, {{220, 286}, {275, 290}, {330, 286}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{50, 280}, {90, 281}, {130, 282}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{50, 294}, {130, 296}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{38, 330}, {38, 300}, {36, 250}, {40, 198}, {10, 200}, {6, 150}, {60, 120}, {120, 60}, {160, 40},
           {164, 100}, {166, 150}, {230, 156}, {300, 140}, {298, 90}, {296, 40}, {340, 60}, {380, 86}, {398, 90},
           {397, 120}, {396, 148}, {380, 150}, {382, 180}, {384, 206}, {360, 204}, {320, 206}, {322, 240},
           {318, 262}, {330, 286}, {275, 290}, {220, 286}, {232, 262}, {228, 240}, {230, 204}, {190, 200},
           {140, 203}, {136, 250}, {130, 282}, {90, 281}, {50, 280}, {50, 294}, {130, 296}, {170, 300}, {170, 330},
           {430, 330}, {430, -30}, {-30, -30}, {-30, 330}}},
     },
     SEM_MANCHA},
    // 65 BLOCO_E_6
    {{
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
     },
     SEM_MANCHA},
    // 66 BLOCO_E_7
    {{
         {LC_TIPO_GELO2, CONDICAO_GELO, false, 0, {{179, 83}, {247, 83}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{150, -30}, {150, 0}, {150, 12}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{150, 12}, {170, 12}, {190, 11}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{160, 40}, {175, 24}, {190, 11}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{179, 83}, {165, 110}, {150, 137}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{150, 137}, {212, 139}, {262, 146}, {296, 178}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{70, 232}, {200, 230}, {330, 234}, {400, 236}, {420, 236}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{70, 232}, {72, 280}, {70, 300}, {70, 330}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{378, -30}, {378, 0}, {372, 120}, {370, 178}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, -30}, {150, -30}, {150, 0}, {150, 12}, {170, 12}, {190, 11}, {175, 24}, {160, 40}, {179, 83},
           {165, 110}, {150, 137}, {200, 150}, {260, 160}, {296, 178}, {270, 180}, {200, 168}, {150, 170},
           {100, 190}, {50, 220}, {40, 260}, {40, 330}, {-30, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{70, 232}, {200, 230}, {330, 234}, {400, 236}, {420, 236}, {420, 330}, {70, 330}, {70, 300}, {72, 280}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{378, -30}, {378, 0}, {372, 120}, {370, 178}, {400, 180}, {430, 180}, {430, -30}}},
     },
     SEM_MANCHA},
    // 67 BLOCO_E_8
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{-20, 236}, {0, 236}, {80, 240}, {160, 238}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{160, 100}, {166, 160}, {160, 238}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{160, 100}, {200, 96}, {240, 98}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{166, 60}, {162, 80}, {160, 100}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{40, 64}, {100, 60}, {166, 60}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{38, -30}, {38, 0}, {40, 64}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{240, 98}, {246, 160}, {244, 240}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{170, 40}, {240, 64}, {330, 90}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{330, 90}, {322, 170}, {318, 240}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{308, 120}, {332, 120}}},
         {LC_TIPO_ESPINHOS, CONDICAO_SEMPRE, false, 0, {{236, 284}, {280, 288}, {330, 286}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, -30}, {38, -30}, {38, 0}, {40, 64}, {100, 60}, {166, 60}, {162, 80}, {160, 100}, {100, 84},
           {60, 92}, {30, 140}, {0, 180}, {-30, 180}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, 236}, {-20, 236}, {0, 236}, {80, 240}, {160, 238}, {166, 160}, {160, 100}, {200, 96}, {240, 98},
           {246, 160}, {244, 240}, {236, 284}, {280, 288}, {330, 286}, {318, 240}, {322, 170}, {330, 90}, {240, 64},
           {170, 40}, {170, 0}, {170, -30}, {430, -30}, {430, 330}, {-30, 330}}},
     },
     SEM_MANCHA},
    // 68 BLOCO_E_9
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{200, 80}, {300, 76}, {400, 74}, {420, 74}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{200, 40}, {300, 30}, {400, 20}, {420, 20}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{200, 80}, {204, 160}, {200, 230}, {206, 283}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{20, 286}, {60, 285}, {120, 284}, {206, 283}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{158, 4}, {150, 40}, {128, 62}, {100, 117}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{60, 140}, {100, 117}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{60, 140}, {40, 200}, {26, 250}, {20, 286}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{200, 40}, {198, 60}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, -30}, {430, -30}, {430, 20}, {420, 20}, {400, 20}, {300, 30}, {200, 40}, {198, 60}, {186, 40},
           {168, 12}, {158, 4}, {-30, 4}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, 0}, {158, 4}, {150, 40}, {128, 62}, {100, 117}, {60, 140}, {40, 200}, {26, 250}, {20, 286},
           {-30, 286}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, 286}, {20, 286}, {60, 285}, {120, 284}, {206, 283}, {200, 230}, {204, 160}, {200, 80}, {300, 76},
           {400, 74}, {420, 74}, {430, 74}, {430, 330}, {-30, 330}}},
     },
     SEM_MANCHA},
    // 69 BLOCO_E_10
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{-20, 74}, {0, 74}, {200, 80}, {400, 70}, {420, 70}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{-20, 20}, {0, 20}, {200, 10}, {400, 20}, {420, 20}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{300, 230}, {340, 228}}},
         {LC_TIPO_EQUILIBRIO, CONDICAO_SEMPRE, false, 0, {{340, 228}, {400, 230}, {420, 230}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{296, 190}, {298, 210}, {300, 230}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{296, 190}, {400, 200}, {420, 200}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, -30}, {-30, 20}, {-20, 20}, {0, 20}, {200, 10}, {400, 20}, {420, 20}, {430, 20}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, 74}, {-20, 74}, {0, 74}, {200, 80}, {400, 70}, {420, 70}, {430, 70}, {430, 200}, {420, 200},
           {400, 200}, {296, 190}, {298, 210}, {300, 230}, {340, 228}, {360, 262}, {430, 262}, {430, 330},
           {-30, 330}}},
     },
     SEM_MANCHA},
    // 70 BLOCO_E_11
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{-20, 70}, {0, 70}, {100, 66}, {192, 69}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{278, 78}, {340, 80}, {400, 80}, {420, 80}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{192, 69}, {196, 100}, {194, 140}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{278, 78}, {274, 110}, {276, 140}}},
         {LC_TIPO_MORTE, CONDICAO_SEMPRE, false, 0, {{170, 150}, {300, 150}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{300, 40}, {400, 30}, {420, 30}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{-20, 20}, {0, 20}, {100, 14}, {190, 26}, {300, 40}}},
         {LC_TIPO_EQUILIBRIO, CONDICAO_ESCADA2_USADA, false, 0, {{192, 69}, {278, 78}}},
         {LC_TIPO_EQUILIBRIO, CONDICAO_SEMPRE, false, 0, {{-20, 230}, {0, 230}, {200, 234}, {400, 232}, {420, 232}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{-20, 200}, {0, 200}, {120, 194}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{120, 194}, {260, 192}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{260, 192}, {400, 200}, {420, 200}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{120, 262}, {124, 290}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{260, 262}, {256, 290}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, true, 0, {{194, 152}, {198, 186}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, -30}, {-30, 20}, {-20, 20}, {0, 20}, {100, 14}, {190, 26}, {300, 40}, {400, 30}, {420, 30},
           {430, 30}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, 70}, {-20, 70}, {0, 70}, {100, 66}, {192, 69}, {196, 100}, {194, 140}, {192, 152}, {280, 152},
           {276, 140}, {274, 110}, {278, 78}, {340, 80}, {400, 80}, {420, 80}, {430, 80}, {430, 200}, {420, 200},
           {400, 200}, {260, 192}, {120, 194}, {0, 200}, {-20, 200}, {-30, 200}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, 262}, {120, 262}, {124, 290}, {124, 296}, {256, 296}, {256, 330}, {-30, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{256, 290}, {260, 262}, {430, 262}, {430, 330}, {256, 330}}},
     },
     SEM_MANCHA},
    // 71 BLOCO_E_12
    {{
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{70, -30}, {70, 0}, {74, 40}, {70, 80}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{-20, 80}, {0, 80}, {40, 82}, {70, 80}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{-20, 30}, {0, 30}, {30, 20}}},
         {LC_TIPO_EQUILIBRIO, CONDICAO_SEMPRE, false, 0, {{-20, 232}, {0, 232}, {60, 236}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{60, 236}, {140, 240}, {200, 238}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{200, 120}, {204, 180}, {200, 238}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{-20, 200}, {0, 200}, {60, 200}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, -30}, {40, -30}, {40, 10}, {30, 20}, {0, 30}, {-30, 30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{70, -30}, {70, 0}, {74, 40}, {70, 80}, {40, 82}, {0, 80}, {-20, 80}, {-30, 80}, {-30, 200}, {60, 200},
           {120, 180}, {160, 150}, {200, 120}, {204, 180}, {200, 238}, {140, 240}, {60, 236}, {60, 260}, {0, 262},
           {-30, 262}, {-30, 330}, {430, 330}, {430, -30}}},
     },
     SEM_MANCHA},
    // 72 BLOCO_E_13
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0,
          {{173, 150}, {176, 220}, {173, 280}, {173, 300}, {173, 320}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{287, 150}, {284, 220}, {287, 280}, {287, 300}, {287, 320}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{173, 150}, {230, 140}, {287, 150}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{170, 160}, {290, 160}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, -30}, {-30, 330}, {173, 330}, {173, 320}, {173, 300}, {173, 280}, {176, 220}, {173, 150},
           {230, 140}, {287, 150}, {284, 220}, {287, 280}, {287, 300}, {287, 320}, {287, 330}, {430, 330},
           {430, -30}}},
     },
     SEM_MANCHA},
    // 73 BLOCO_E_14
    {{
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{287, -20}, {287, 0}, {282, 102}, {272, 124}, {249, 150}, {237, 166}, {233, 192}}},
         {LC_TIPO_GELO, CONDICAO_GELO, false, -1, {{236, 71}, {284, 71}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{233, 192}, {253, 199}, {267, 212}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{267, 212}, {269, 234}, {267, 267}}},
         {LC_TIPO_ESPINHOS, CONDICAO_SEMPRE, false, 0,
          {{140, 253}, {157, 262}, {203, 264}, {245, 263}, {267, 257}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{142, 203}, {137, 234}, {140, 263}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{142, 203}, {162, 196}, {194, 190}, {209, 185}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0,
          {{173, -20}, {173, 0}, {170, 58}, {179, 95}, {209, 185}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{120, 162}, {87, 230}, {120, 282}, {320, 280}, {310, 180}, {169, 150}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{287, -2}, {287, 0}, {282, 102}, {272, 124}, {249, 150}, {237, 166}, {233, 192}, {253, 199},
           {267, 212}, {269, 234}, {267, 257}, {245, 263}, {203, 264}, {157, 262}, {140, 253}, {137, 234},
           {142, 203}, {162, 196}, {194, 190}, {209, 185}, {179, 95}, {170, 58}, {173, 0}, {173, -2}, {-2, -2},
           {-2, 302}, {402, 302}, {402, -2}}},
     },
     SEM_MANCHA},
};

const LinhaTabelaBlocos* linhaDoBloco(short bloco) {
    if (bloco < 0 || bloco >= QUANT_BLOCOS) return nullptr;
    return &tabelaBlocos[bloco];
}

bool condicaoVale(char condicao, const EstadoCondicoes& estado) {
    switch (condicao) {
        case CONDICAO_SEMPRE: return true;
        case CONDICAO_GELO: return estado.carregaGelo;
        case CONDICAO_PAREDE_FALSA: return estado.temParedeFalsa;
        case CONDICAO_SEM_PAREDE_FALSA: return !estado.temParedeFalsa;
        case CONDICAO_CHAVE_USADA: return estado.chaveUsada;
        case CONDICAO_CHAVE_NAO_USADA: return !estado.chaveUsada;
        case CONDICAO_ESCADA1_USADA: return estado.escada1Usada;
        case CONDICAO_ESCADA2_USADA: return estado.escada2Usada;
        default: return false;
    }
}
