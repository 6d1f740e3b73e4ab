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
// The final part (60-73). Its top continues the key gaps of 45 and 56: a
// left wall at x 175 and a right wall at x 239 run down through 60 into 61,
// where a beam at y 122 catches whoever falls from the ice ledge of 60; the
// shaft goes on through 61's bottom (walls at x 176 and 228) to a slot in
// 63's bottom at x 198-212, over the ice floor of 66. The way on from 66's
// lower cave leaves by a hole at x 8-20 into 71 (left wall at x 8), then
// west: a floor at y 78 from 71 into 70, the ladder across 70's chasm, a beam
// at y 160 from 70 into 69, and a floor at y 58 from 69 into 68. Off the
// route: a floor at y 236 from 66 into 67 and a right wall at x 350 from 67
// up into 64; 72 opens into 73 by walls at x 173 and 287. Every other side of
// these blocks is rock; 62 and 65 are rock round a sealed grotto each.
//
// Rows without entries, other than 0 and 19-23, are still to be laid out; the
// stains of their blocks are already in place.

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
    // 7 BLOCO_F1_4
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{-20, 236}, {0, 236}, {20, 236}, {80, 232}, {150, 226}, {200, 222}, {240, 220}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{-20, 120}, {0, 122}, {60, 126}, {120, 122}, {180, 114}, {228, 110}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{228, 110}, {234, 170}, {240, 220}, {250, 256}, {260, 280}, {260, 320}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{238, 150}, {232, 100}, {-30, 100}, {-30, 250}, {160, 240}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, 236}, {0, 236}, {20, 236}, {80, 232}, {150, 226}, {200, 222}, {240, 220}, {222, 232}, {200, 246}, {184, 270}, {180, 280}, {180, 320}, {-20, 320}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, 120}, {0, 122}, {60, 126}, {120, 122}, {180, 114}, {228, 110}, {234, 170}, {240, 220}, {250, 256}, {260, 280}, {260, 320}, {420, 320}, {420, -20}, {-20, -20}}},
     },
     SEM_MANCHA},
    // 8 BLOCO_F2_1
    {{
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{209.35, -20}, {208.45, 0}, {208, 10}, {216, 50}, {228, 90}, {234, 111}, {238, 150}, {242, 176}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{40, 178}, {120, 172}, {200, 165}, {240, 168}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{40, 178}, {38, 230}, {42, 280}, {40, 320}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{190, 14}, {230, 14}}},
         {LC_TIPO_GELO, CONDICAO_GELO, false, -1, {{186.5, 111}, {234, 111}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{209.35, -20}, {208.45, 0}, {208, 10}, {216, 50}, {228, 90}, {234, 111}, {238, 150}, {242, 176}, {240, 168}, {200, 165}, {120, 172}, {40, 178}, {38, 230}, {42, 280}, {40, 320}, {12, 325}, {12, 300}, {10, 200}, {14, 100}, {12, 8}, {-2, -2}, {-20, -2}, {-20, 340}, {402, 340}, {402, -20}}},
     },
     {true, 120, 172, 1}},
    // 9 BLOCO_F2_2
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{14, 146}, {100, 150}, {180, 144}, {260, 150}, {300, 160}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{300, 160}, {303, 200}, {304, 244}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{306, 236}, {330, 238}, {360, 240}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{360, 240}, {362, 266}, {360, 280}, {360, 320}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{42, -20}, {40, 20}, {44, 70}, {46, 96}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{46, 96}, {120, 88}, {200, 90}, {280, 100}, {340, 130}, {380, 170}, {392, 210}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, -20}, {12, -20}, {12, 20}, {10, 80}, {14, 146}, {100, 150}, {180, 144}, {260, 150}, {300, 160}, {303, 200}, {304, 244}, {306, 236}, {330, 238}, {360, 240}, {362, 266}, {360, 280}, {360, 320}, {-20, 320}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{42, -20}, {40, 20}, {44, 70}, {46, 96}, {120, 88}, {200, 90}, {280, 100}, {340, 130}, {380, 170}, {392, 210}, {392, 320}, {420, 320}, {420, -20}}},
     },
     SEM_MANCHA},
    // 10 BLOCO_F2_3
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{130, 134}, {200, 128}, {280, 126}, {340, 124}, {384, 122}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{130, 134}, {126, 180}, {128, 220}, {130, 250}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{60, 246}, {90, 244}, {126, 242}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{60, 246}, {58, 266}, {60, 280}, {60, 320}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{360, -20}, {360, 20}, {356, 76}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{40, 90}, {120, 80}, {220, 70}, {300, 74}, {356, 76}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{420, -20}, {392, -20}, {392, 60}, {386, 110}, {384, 122}, {340, 124}, {280, 126}, {200, 128}, {130, 134}, {126, 180}, {128, 220}, {130, 250}, {126, 242}, {90, 244}, {60, 246}, {58, 266}, {60, 280}, {60, 320}, {420, 320}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{360, -20}, {360, 20}, {356, 76}, {300, 74}, {220, 70}, {120, 80}, {40, 90}, {24, 160}, {20, 240}, {20, 320}, {-20, 320}, {-20, -20}}},
     },
     SEM_MANCHA},
    // 11 BLOCO_F2_4
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{30, 134}, {100, 130}, {170, 122}, {236, 118}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{60, -20}, {60, 20}, {62, 60}, {64, 84}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{64, 84}, {120, 64}, {180, 46}, {226, 40}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{226, 40}, {230, 80}, {236, 118}, {248, 200}, {256, 260}, {260, 280}, {260, 320}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, -20}, {20, -20}, {20, 20}, {18, 80}, {24, 120}, {30, 134}, {100, 130}, {170, 122}, {236, 118}, {220, 134}, {200, 170}, {186, 230}, {180, 280}, {180, 320}, {-20, 320}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{60, -20}, {60, 20}, {62, 60}, {64, 84}, {120, 64}, {180, 46}, {226, 40}, {230, 80}, {236, 118}, {248, 200}, {256, 260}, {260, 280}, {260, 320}, {420, 320}, {420, -20}}},
     },
     SEM_MANCHA},
    // 12 BLOCO_F3_1
    {{
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{209.35, -20}, {208.45, 0}, {208, 10}, {210, 40}, {213, 66}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{150, 62}, {190, 56}, {212, 56}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{150, 62}, {146, 100}, {150, 160}, {156, 220}, {160, 280}, {160, 320}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{34, 140}, {50, 200}, {64, 250}, {70, 280}, {70, 320}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{420, -20}, {209.35, -20}, {208.45, 0}, {208, 10}, {210, 40}, {213, 66}, {212, 56}, {190, 56}, {150, 62}, {146, 100}, {150, 160}, {156, 220}, {160, 280}, {160, 320}, {420, 320}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, -20}, {-2, -2}, {10, 20}, {20, 80}, {34, 140}, {50, 200}, {64, 250}, {70, 280}, {70, 320}, {-20, 320}}},
     },
     SEM_MANCHA},
    // 13 BLOCO_F3_2
    {{
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{110, 150}, {150, 126}, {220, 120}, {300, 130}, {380, 140}, {400, 140}, {420, 140}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{200, 214}, {260, 210}, {320, 204}, {380, 200}, {400, 200}, {420, 200}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{200, 214}, {196, 250}, {200, 280}, {200, 320}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{420, 140}, {400, 140}, {380, 140}, {300, 130}, {220, 120}, {150, 126}, {110, 150}, {100, 200}, {110, 260}, {120, 300}, {120, 320}, {-20, 320}, {-20, -20}, {420, -20}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{420, 200}, {400, 200}, {380, 200}, {320, 204}, {260, 210}, {200, 214}, {196, 250}, {200, 280}, {200, 320}, {420, 320}}},
     },
     SEM_MANCHA},
    // 14 BLOCO_F3_3
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{70, -20}, {70, 20}, {66, 60}, {60, 100}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{160, -20}, {160, 20}, {156, 50}, {152, 80}, {156, 110}, {164, 136}}},
         {LC_TIPO_GELO, CONDICAO_GELO, false, -1, {{104, 80}, {152, 80}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{-20, 140}, {0, 140}, {30, 130}, {60, 100}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{-20, 200}, {0, 200}, {36, 198}, {64, 170}, {96, 140}, {130, 132}, {160, 128}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{154, 96}, {430, 60}, {430, 330}, {-30, 330}, {-30, 150}, {56, 100}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, -20}, {70, -20}, {70, 20}, {66, 60}, {60, 100}, {30, 130}, {0, 140}, {-20, 140}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{160, -20}, {160, 20}, {156, 50}, {152, 80}, {156, 110}, {164, 136}, {160, 128}, {130, 132}, {96, 140}, {64, 170}, {36, 198}, {0, 200}, {-20, 200}, {-20, 320}, {420, 320}, {420, -20}}},
     },
     {true, 36, 198, 2}},
    // 15 BLOCO_F3_4
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{120, 146}, {180, 140}, {260, 144}, {340, 150}, {400, 150}, {420, 150}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{200, -20}, {200, 20}, {204, 60}, {206, 92}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{206, 92}, {280, 96}, {340, 100}, {400, 100}, {420, 100}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, -20}, {120, -20}, {120, 20}, {112, 80}, {116, 130}, {120, 146}, {180, 140}, {260, 144}, {340, 150}, {400, 150}, {420, 150}, {420, 320}, {-20, 320}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{200, -20}, {200, 20}, {204, 60}, {206, 92}, {280, 96}, {340, 100}, {400, 100}, {420, 100}, {420, -20}}},
     },
     SEM_MANCHA},
    // 16 BLOCO_F3_5
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{-20, 150}, {0, 150}, {20, 150}, {90, 146}, {160, 140}, {236, 136}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{-20, 100}, {0, 100}, {20, 100}, {100, 84}, {180, 72}, {226, 70}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{226, 70}, {230, 100}, {236, 136}, {248, 210}, {256, 260}, {260, 280}, {260, 320}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{238, 150}, {232, 60}, {-30, 60}, {-30, 170}, {160, 160}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, 150}, {0, 150}, {20, 150}, {90, 146}, {160, 140}, {236, 136}, {220, 150}, {200, 180}, {186, 240}, {180, 280}, {180, 320}, {-20, 320}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, 100}, {0, 100}, {20, 100}, {100, 84}, {180, 72}, {226, 70}, {230, 100}, {236, 136}, {248, 210}, {256, 260}, {260, 280}, {260, 320}, {420, 320}, {420, -20}, {-20, -20}}},
     },
     SEM_MANCHA},
    // 17 BLOCO_M1_1
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{-20, 150}, {0, 150}, {80, 156}, {170, 150}, {250, 160}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{250, 160}, {246, 220}, {250, 320}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{-20, 60}, {100, 70}, {200, 60}, {300, 80}, {420, 90}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, 150}, {0, 150}, {80, 156}, {170, 150}, {250, 160}, {246, 220}, {250, 320}, {-20, 320}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, 60}, {100, 70}, {200, 60}, {300, 80}, {420, 90}, {420, -20}, {-20, -20}}},
     },
     SEM_MANCHA},
    // 18 BLOCO_M1_2
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{150, -20}, {146, 80}, {152, 180}, {150, 240}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{245, -20}, {241, 45}, {246, 120}, {240, 200}, {248, 320}}},
         {LC_TIPO_GELO, CONDICAO_GELO, false, -1, {{193, 45}, {241, 45}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{-20, 280}, {60, 270}, {120, 256}, {150, 240}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{150, -20}, {146, 80}, {152, 180}, {150, 240}, {120, 256}, {60, 270}, {-20, 280}, {-20, -20}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{245, -20}, {241, 45}, {246, 120}, {240, 200}, {248, 320}, {420, 320}, {420, -20}}},
     },
     SEM_MANCHA},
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
    // 52 BLOCO_D2_1: to be laid out
    {{}, {true, 130, 126, 1}},
    // 53 BLOCO_D2_2: to be laid out
    {{}, SEM_MANCHA},
    // 54 BLOCO_D2_3: to be laid out
    {{}, SEM_MANCHA},
    // 55 BLOCO_D2_4: to be laid out
    {{}, SEM_MANCHA},
    // 56 BLOCO_D2_5: to be laid out
    {{}, SEM_MANCHA},
    // 57 BLOCO_D2_6: to be laid out
    {{}, SEM_MANCHA},
    // 58 BLOCO_D2_7: to be laid out
    {{}, SEM_MANCHA},
    // 59 BLOCO_D2_8: to be laid out
    {{}, SEM_MANCHA},
    // 60 BLOCO_E_1
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0,
          {{175, -30}, {175, 0}, {177, 60}, {173, 120}, {173, 170}, {176, 230}, {175, 300}, {175, 330}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{239, -30}, {239, 0}, {237, 70}, {240, 140}, {238, 210}, {239, 300}, {239, 330}}},
         {LC_TIPO_GELO, CONDICAO_GELO, false, 1, {{173, 170}, {221, 170}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{175, -30}, {175, 0}, {177, 60}, {173, 120}, {173, 170}, {176, 230}, {175, 300}, {175, 330},
           {-30, 330}, {-30, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{239, -30}, {430, -30}, {430, 330}, {239, 330}, {239, 300}, {238, 210}, {240, 140}, {237, 70},
           {239, 0}}},
     },
     SEM_MANCHA},
    // 61 BLOCO_E_2
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{175, -30}, {175, 0}, {172, 45}, {168, 80}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{90, 60}, {130, 66}, {168, 80}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{90, 60}, {82, 92}, {84, 126}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{84, 126}, {130, 123}, {180, 126}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0,
          {{180, 126}, {178, 190}, {176, 250}, {176, 300}, {176, 330}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{230, 126}, {275, 123}, {318, 126}}},
         {LC_TIPO_EQUILIBRIO, CONDICAO_SEMPRE, false, 0, {{182, 122}, {228, 122}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{239, -30}, {239, 0}, {240, 50}, {246, 100}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{246, 100}, {285, 72}, {322, 62}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{322, 62}, {318, 95}, {318, 126}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{230, 126}, {231, 190}, {228, 250}, {228, 300}, {228, 330}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{175, -30}, {175, 0}, {172, 45}, {168, 80}, {130, 66}, {90, 60}, {82, 92}, {84, 126}, {130, 123},
           {180, 126}, {178, 190}, {176, 250}, {176, 300}, {176, 330}, {-30, 330}, {-30, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{239, -30}, {239, 0}, {240, 50}, {246, 100}, {285, 72}, {322, 62}, {318, 95}, {318, 126},
           {275, 123}, {230, 126}, {231, 190}, {228, 250}, {228, 300}, {228, 330}, {430, 330}, {430, -30}}},
     },
     SEM_MANCHA},
    // 62 BLOCO_E_3
    {{
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{110, 150}, {150, 104}, {200, 90}, {262, 100}, {310, 140}, {330, 190}, {330, 191}, {270, 222},
           {200, 226}, {140, 200}, {110, 151}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, -30}, {206, -30}, {206, 91}, {200, 90}, {150, 104}, {110, 150}, {110, 151}, {140, 200},
           {200, 226}, {206, 226}, {206, 330}, {-30, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{204, -30}, {430, -30}, {430, 330}, {204, 330}, {204, 226}, {270, 222}, {330, 191}, {330, 190},
           {310, 140}, {262, 100}, {204, 91}}},
     },
     SEM_MANCHA},
    // 63 BLOCO_E_4
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0,
          {{176, -30}, {176, 0}, {178, 80}, {172, 180}, {176, 285}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{176, 285}, {188, 285}, {198, 285}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{228, -30}, {228, 0}, {226, 90}, {231, 200}, {226, 285}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{212, 285}, {219, 285}, {226, 285}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{176, -30}, {176, 0}, {178, 80}, {172, 180}, {176, 285}, {188, 285}, {198, 285}, {198, 330},
           {-30, 330}, {-30, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{228, -30}, {228, 0}, {226, 90}, {231, 200}, {226, 285}, {219, 285}, {212, 285}, {212, 330},
           {430, 330}, {430, -30}}},
     },
     SEM_MANCHA},
    // 64 BLOCO_E_5
    {{
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{352, 90}, {350, 150}, {352, 240}, {350, 300}, {350, 330}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{352, 90}, {370, 89}, {390, 90}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{392, 40}, {391, 64}, {390, 90}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{320, 146}, {318, 190}, {320, 232}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{290, 146}, {305, 146}, {320, 146}}},
         {LC_TIPO_EQUILIBRIO, CONDICAO_SEMPRE, false, 0, {{208, 149}, {288, 146}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{290, 146}, {292, 200}, {290, 236}}},
         {LC_TIPO_ESPINHOS, CONDICAO_SEMPRE, false, 0,
          {{98, 264}, {140, 270}, {184, 266}, {204, 266}, {246, 270}, {286, 264}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{180, 146}, {193, 145}, {206, 148}}},
         {LC_TIPO_EQUILIBRIO, CONDICAO_SEMPRE, false, 0, {{92, 142}, {178, 146}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{20, 140}, {55, 141}, {90, 142}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{30, 60}, {26, 100}, {20, 140}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{4, 58}, {18, 59}, {30, 60}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{6, 10}, {5, 34}, {4, 58}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{96, 40}, {104, 90}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{118, 40}, {104, 90}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{6, 10}, {60, 16}, {96, 40}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{118, 40}, {170, 24}, {230, 20}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{230, 20}, {290, 30}, {330, 44}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{330, 44}, {360, 40}, {392, 40}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{140, 110}, {160, 110}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{240, 100}, {260, 100}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{60, 200}, {80, 200}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{320, 330}, {320, 300}, {320, 232}, {318, 190}, {320, 146}, {305, 146}, {290, 146}, {292, 200},
           {290, 236}, {286, 264}, {246, 270}, {204, 266}, {206, 200}, {206, 148}, {193, 145}, {180, 146},
           {182, 200}, {184, 266}, {140, 270}, {98, 264}, {92, 200}, {90, 142}, {55, 141}, {20, 140},
           {26, 100}, {30, 60}, {18, 59}, {4, 58}, {5, 34}, {6, 10}, {60, 16}, {96, 40}, {104, 90}, {118, 40},
           {170, 24}, {230, 20}, {290, 30}, {330, 44}, {360, 40}, {392, 40}, {391, 64}, {390, 90}, {370, 89},
           {352, 90}, {350, 150}, {352, 240}, {350, 300}, {350, 330}, {430, 330}, {430, -30}, {-30, -30},
           {-30, 330}}},
     },
     SEM_MANCHA},
    // 65 BLOCO_E_6
    {{
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{60, 120}, {110, 80}, {170, 70}, {230, 92}, {270, 140}, {270, 141}, {230, 176}, {160, 190},
           {90, 170}, {60, 121}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, -30}, {166, -30}, {166, 71}, {110, 80}, {60, 120}, {60, 121}, {90, 170}, {160, 190},
           {166, 189}, {166, 330}, {-30, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{164, -30}, {430, -30}, {430, 330}, {164, 330}, {164, 189}, {230, 176}, {270, 141}, {270, 140},
           {230, 92}, {170, 70}, {164, 71}}},
     },
     SEM_MANCHA},
    // 66 BLOCO_E_7
    {{
         {LC_TIPO_GELO2, CONDICAO_GELO, false, 0, {{179, 83}, {247, 83}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{198, 40}, {188, 60}, {179, 83}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{212, 40}, {230, 60}, {247, 83}, {256, 110}, {262, 138}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{168, 139}, {212, 139}, {250, 139}, {262, 138}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{168, 139}, {169, 175}, {172, 212}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{172, 212}, {200, 198}, {240, 192}, {300, 192}, {340, 186}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{62, 262}, {100, 248}, {140, 238}, {160, 236}, {200, 236}, {260, 236}, {330, 236}, {400, 236},
           {420, 236}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{20, 296}, {40, 294}, {66, 295}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{8, 262}, {8, 300}, {8, 330}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, -30}, {198, -30}, {198, 0}, {198, 40}, {188, 60}, {179, 83}, {160, 94}, {120, 118},
           {80, 150}, {40, 196}, {20, 232}, {8, 262}, {8, 300}, {8, 330}, {-30, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{212, -30}, {212, 0}, {212, 40}, {230, 60}, {247, 83}, {256, 110}, {262, 138}, {250, 139},
           {212, 139}, {168, 139}, {169, 175}, {172, 212}, {200, 198}, {240, 192}, {300, 192}, {340, 186},
           {400, 180}, {430, 180}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{20, 296}, {40, 294}, {66, 295}, {62, 262}, {100, 248}, {140, 238}, {160, 236}, {200, 236},
           {260, 236}, {330, 236}, {400, 236}, {420, 236}, {430, 236}, {430, 330}, {20, 330}}},
     },
     SEM_MANCHA},
    // 67 BLOCO_E_8
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{-20, 236}, {0, 236}, {50, 238}, {100, 236}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{100, 236}, {102, 260}, {106, 284}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{106, 284}, {150, 286}, {200, 284}, {232, 282}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{252, 62}, {248, 120}, {242, 180}, {236, 240}, {232, 282}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{252, 62}, {290, 58}, {350, 60}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{350, -30}, {350, 0}, {346, 20}, {344, 34}}},
         {LC_TIPO_ESPINHOS, CONDICAO_SEMPRE, false, 0, {{354, 150}, {374, 154}, {396, 150}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{140, 200}, {170, 200}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{350, 60}, {352, 100}, {352, 126}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{36, 150}, {40, 180}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{36, 150}, {90, 128}, {150, 96}, {200, 58}, {236, 24}, {270, 10}, {320, 6}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, -30}, {320, -30}, {320, 6}, {270, 10}, {236, 24}, {200, 58}, {150, 96}, {90, 128}, {36, 150},
           {40, 180}, {-30, 180}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{350, -30}, {430, -30}, {430, 330}, {-30, 330}, {-30, 236}, {0, 236}, {50, 238}, {100, 236},
           {102, 260}, {106, 284}, {150, 286}, {200, 284}, {232, 282}, {236, 240}, {242, 180}, {248, 120},
           {252, 62}, {290, 58}, {350, 60}, {352, 100}, {352, 126}, {354, 150}, {374, 154}, {396, 150},
           {398, 110}, {396, 30}, {344, 34}, {346, 20}, {350, 0}}},
     },
     SEM_MANCHA},
    // 68 BLOCO_E_9
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{150, 40}, {200, 46}, {260, 52}, {330, 56}, {400, 58}, {420, 58}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{150, 40}, {139, 50}, {126, 64}, {98, 98}, {82, 140}, {76, 190}, {76, 285}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{4, 285}, {30, 286}, {60, 285}, {76, 285}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{8, 150}, {4, 220}, {4, 285}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{30, 60}, {20, 100}, {8, 150}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{30, 60}, {48, 50}, {70, 36}, {110, 18}, {150, 6}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{150, 6}, {230, 3}, {320, 6}, {398, 10}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{52, 46}, {58, 80}, {62, 112}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, -30}, {430, -30}, {430, 10}, {398, 10}, {320, 6}, {230, 3}, {150, 6}, {110, 18}, {70, 36},
           {66, 80}, {62, 112}, {58, 80}, {52, 46}, {48, 50}, {30, 60}, {20, 100}, {8, 150}, {4, 220},
           {4, 285}, {4, 330}, {-30, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{4, 285}, {30, 286}, {60, 285}, {76, 285}, {80, 290}, {80, 330}, {-2, 330}, {-2, 285}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{150, 40}, {200, 46}, {260, 52}, {330, 56}, {400, 58}, {420, 58}, {430, 58}, {430, 330}, {74, 330},
           {76, 285}, {76, 190}, {82, 140}, {98, 98}, {126, 64}, {139, 50}}},
     },
     SEM_MANCHA},
    // 69 BLOCO_E_10
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{-20, 58}, {0, 58}, {40, 62}, {100, 80}, {160, 104}, {220, 126}, {280, 146}, {346, 158}}},
         {LC_TIPO_EQUILIBRIO, CONDICAO_SEMPRE, false, 0, {{348, 160}, {400, 160}, {420, 160}}},
         {LC_TIPO_MORTE, CONDICAO_SEMPRE, false, 0, {{300, 272}, {420, 272}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{4, 10}, {100, 30}, {200, 60}, {300, 90}, {396, 112}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, -30}, {430, -30}, {430, 112}, {396, 112}, {300, 90}, {200, 60}, {100, 30}, {4, 10},
           {-30, 10}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, 58}, {-20, 58}, {0, 58}, {40, 62}, {100, 80}, {160, 104}, {220, 126}, {280, 146}, {346, 158},
           {340, 220}, {336, 276}, {430, 276}, {430, 330}, {-30, 330}}},
     },
     SEM_MANCHA},
    // 70 BLOCO_E_11
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{44, 158}, {90, 130}, {140, 100}, {192, 69}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{278, 78}, {340, 78}, {400, 78}, {420, 78}}},
         {LC_TIPO_EQUILIBRIO, CONDICAO_SEMPRE, false, 0, {{-20, 160}, {42, 160}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{192, 69}, {190, 130}, {196, 200}, {200, 245}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{278, 78}, {282, 140}, {286, 200}, {290, 248}}},
         {LC_TIPO_MORTE, CONDICAO_SEMPRE, false, 0, {{-20, 272}, {282, 272}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{4, 112}, {40, 100}, {74, 90}}},
         {LC_TIPO_EQUILIBRIO, CONDICAO_ESCADA2_USADA, false, 0, {{192, 69}, {278, 78}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, true, 0, {{72, 66}, {74, 90}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{72, 66}, {110, 54}, {140, 46}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{138, 22}, {140, 46}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{138, 22}, {190, 14}, {240, 12}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{240, 12}, {285, 10}, {330, 10}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{330, 10}, {332, 24}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{332, 24}, {370, 30}, {398, 40}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, -30}, {242, -30}, {240, 12}, {190, 14}, {138, 22}, {140, 46}, {110, 54}, {72, 66}, {74, 90},
           {40, 100}, {4, 112}, {-30, 112}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{238, -30}, {430, -30}, {430, 40}, {398, 40}, {370, 30}, {332, 24}, {330, 10}, {285, 10},
           {240, 12}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{44, 158}, {90, 130}, {140, 100}, {192, 69}, {190, 130}, {196, 200}, {200, 245}, {202, 276},
           {52, 276}, {48, 220}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{278, 78}, {340, 78}, {400, 78}, {420, 78}, {430, 78}, {430, 330}, {-30, 330}, {-30, 276},
           {206, 276}, {250, 278}, {292, 276}, {290, 248}, {286, 200}, {282, 140}}},
     },
     SEM_MANCHA},
    // 71 BLOCO_E_12
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{8, -30}, {8, 0}, {9, 18}, {10, 28}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{10, 28}, {36, 29}, {62, 30}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{-20, 78}, {0, 78}, {40, 80}, {80, 78}, {112, 80}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{20, 1}, {80, 4}, {140, 16}, {200, 30}, {250, 44}}},
         {LC_TIPO_ESPINHOS, CONDICAO_SEMPRE, false, 0, {{112, 172}, {160, 176}, {206, 172}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, -30}, {8, -30}, {8, 0}, {9, 18}, {10, 28}, {36, 29}, {62, 30}, {58, 40}, {-30, 40}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{20, -30}, {430, -30}, {430, 330}, {-30, 330}, {-30, 78}, {0, 78}, {40, 80}, {80, 78}, {112, 80},
           {112, 172}, {160, 176}, {206, 172}, {230, 96}, {262, 70}, {250, 44}, {200, 30}, {140, 16}, {80, 4},
           {20, 1}}},
     },
     SEM_MANCHA},
    // 72 BLOCO_E_13
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{170, 200}, {166, 240}, {173, 280}, {173, 320}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{170, 200}, {200, 184}, {240, 178}, {290, 200}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{290, 200}, {292, 240}, {287, 280}, {287, 320}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{150, 170}, {310, 170}, {310, 296}, {150, 296}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{173, 330}, {173, 280}, {166, 240}, {170, 200}, {200, 184}, {240, 178}, {290, 200}, {292, 240},
           {287, 280}, {287, 320}, {287, 330}, {430, 330}, {430, -30}, {-30, -30}, {-30, 330}}},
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
