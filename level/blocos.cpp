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
// Where the parts meet (the easy and medium parts, 4-18 and 24-42). Every
// block on one side of a join between parts presents the same edge, so that
// it fits every block it can meet on the other side in any map:
// - introduction -> easy (bottom of 3 -> top of 5, 8, 12): block 3's right
//   wall goes on at x 208.45 ({208.45, 0}, {208, 10}, ...), rock right of it,
//   open sky from x 0 to 208.45.
// - easy -> medium (bottom of 7, 11, 16 -> top of 29, 35): a right wall
//   straight down at x 260 from 20 px above the edge to 20 px below it, rock
//   right of it; bare rock left of x 180 (its face straight at x 180 across
//   the edge); open sky between, no backdrop.
// - medium -> hard (bottom of 33, 41 -> top of 44, 52): a right wall
//   straight down at x 160 from 20 px above the edge to 20 px below it, rock
//   right of it; bare rock left of x 90 (its face straight at x 90); open sky
//   between, no backdrop.
// - The sides that meet another part only in some maps (right of 5, 10, 14
//   and of 7, 11, 16; bottom of 6 and 15; left of 24 and 26; top of 28) are
//   rock from end to end, as is every side that faces an empty cell.
// - Block 34 (given) is met by 30 above (left wall x 252, right wall x 291)
//   and by 33 on its left (rock down to y 120, the floor at y 254).
// Inside a part the neighbours share a floor height or a wall's x exactly;
// a floor that leaves by a side runs 20 px past the edge, a wall that leaves
// by the top or bottom 20 px past it.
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
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{-20, 236}, {0, 236}, {20, 236}, {80, 232}, {150, 226}, {200, 222}, {248, 221}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{-20, 120}, {0, 122}, {60, 126}, {120, 122}, {180, 114}, {250, 110}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{250, 110}, {260, 150}, {260, 280}, {260, 320}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{258, 150}, {252, 100}, {-30, 100}, {-30, 250}, {160, 240}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, 236}, {0, 236}, {20, 236}, {80, 232}, {150, 226}, {200, 222}, {248, 221}, {230, 230}, {218, 240}, {200, 246}, {184, 270}, {180, 280}, {180, 320}, {-20, 320}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, 120}, {0, 122}, {60, 126}, {120, 122}, {180, 114}, {250, 110}, {260, 150}, {260, 280}, {260, 320}, {420, 320}, {420, -20}, {-20, -20}}},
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
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{30, 134}, {100, 130}, {170, 122}, {248, 119}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{60, -20}, {60, 20}, {62, 60}, {64, 84}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{64, 84}, {120, 64}, {180, 46}, {244, 40}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{244, 40}, {260, 70}, {260, 280}, {260, 320}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, -20}, {20, -20}, {20, 20}, {18, 80}, {24, 120}, {30, 134}, {100, 130}, {170, 122}, {248, 119}, {230, 128}, {216, 140}, {200, 170}, {186, 230}, {180, 280}, {180, 320}, {-20, 320}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{60, -20}, {60, 20}, {62, 60}, {64, 84}, {120, 64}, {180, 46}, {244, 40}, {260, 70}, {260, 280}, {260, 320}, {420, 320}, {420, -20}}},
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
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{-20, 150}, {0, 150}, {20, 150}, {90, 146}, {160, 140}, {248, 137}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{-20, 100}, {0, 100}, {20, 100}, {100, 84}, {180, 72}, {244, 70}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{244, 70}, {260, 100}, {260, 280}, {260, 320}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{258, 150}, {252, 60}, {-30, 60}, {-30, 170}, {160, 160}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, 150}, {0, 150}, {20, 150}, {90, 146}, {160, 140}, {248, 137}, {230, 146}, {216, 156}, {200, 180}, {186, 240}, {180, 280}, {180, 320}, {-20, 320}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, 100}, {0, 100}, {20, 100}, {100, 84}, {180, 72}, {244, 70}, {260, 100}, {260, 280}, {260, 320}, {420, 320}, {420, -20}, {-20, -20}}},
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
    // 24 BLOCO_M2_1
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{150, 195}, {180, 192}, {212, 191}, {260, 190}, {330, 188}, {400, 190}, {420, 190}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{150, 195}, {156, 250}, {160, 280}, {160, 320}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{420, 190}, {400, 190}, {330, 188}, {260, 190}, {212, 191}, {180, 192}, {150, 195}, {156, 250}, {160, 280}, {160, 320}, {100, 320}, {100, 280}, {96, 240}, {80, 180}, {70, 120}, {90, 80}, {150, 60}, {240, 56}, {320, 70}, {380, 100}, {400, 110}, {420, 112}, {420, -20}, {-20, -20}, {-20, 330}, {430, 330}, {430, 190}}},
     },
     SEM_MANCHA},
    // 25 BLOCO_M2_2
    {{
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, true, 0, {{350, 130}, {356, 180}, {334, 236}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{334, 236}, {334, 262}, {336, 280}, {336, 320}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{-20, 190}, {0, 190}, {20, 190}, {100, 194}, {200, 198}, {300, 200}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{300, 200}, {304, 240}, {306, 280}, {306, 320}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{330, 256}, {350, 256}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, 108}, {0, 110}, {20, 112}, {100, 100}, {200, 90}, {300, 100}, {350, 130}, {356, 180}, {334, 236}, {334, 262}, {336, 280}, {336, 320}, {420, 320}, {420, -20}, {-20, -20}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, 190}, {0, 190}, {20, 190}, {100, 194}, {200, 198}, {300, 200}, {304, 240}, {306, 280}, {306, 320}, {-20, 320}}},
     },
     SEM_MANCHA},
    // 26 BLOCO_M2_3
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{100, 40}, {104, 120}, {110, 200}, {116, 250}, {120, 280}, {120, 320}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{160, -20}, {160, 20}, {158, 100}, {160, 160}, {164, 211}, {166, 250}, {170, 280}, {170, 320}}},
         {LC_TIPO_GELO, CONDICAO_GELO, false, -1, {{116, 211}, {164, 211}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, -20}, {100, -20}, {100, 20}, {100, 40}, {104, 120}, {110, 200}, {116, 250}, {120, 280}, {120, 320}, {-20, 320}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{160, -20}, {160, 20}, {158, 100}, {160, 160}, {164, 211}, {166, 250}, {170, 280}, {170, 320}, {420, 320}, {420, -20}}},
     },
     SEM_MANCHA},
    // 27 BLOCO_M2_4
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{306, -20}, {306, 20}, {302, 100}, {300, 200}, {300, 280}, {300, 320}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{336, -20}, {336, 20}, {334, 120}, {332, 225.1}, {330, 280}, {330, 320}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{306, -20}, {306, 20}, {302, 100}, {300, 200}, {300, 280}, {300, 320}, {-20, 320}, {-20, -20}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{336, -20}, {336, 20}, {334, 120}, {332, 225.1}, {330, 280}, {330, 320}, {420, 320}, {420, -20}}},
     },
     SEM_MANCHA},
    // 28 BLOCO_M2_5
    {{
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{110, 130}, {160, 104}, {240, 96}, {320, 104}, {400, 120}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{150, 244}, {220, 240}, {300, 242}, {380, 240}, {400, 240}, {420, 240}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{150, 244}, {146, 266}, {150, 280}, {150, 320}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{400, 120}, {320, 104}, {240, 96}, {160, 104}, {110, 130}, {92, 180}, {96, 240}, {100, 280}, {100, 320}, {-20, 320}, {-20, -20}, {420, -20}, {420, 120}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{420, 240}, {400, 240}, {380, 240}, {300, 242}, {220, 240}, {150, 244}, {146, 266}, {150, 280}, {150, 320}, {420, 320}}},
     },
     SEM_MANCHA},
    // 29 BLOCO_M2_6
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{-20, 240}, {0, 240}, {40, 238}, {80, 234}, {120, 210}, {150, 180}, {180, 168}, {220, 166}, {280, 170}, {340, 172}, {400, 172}, {420, 172}}},
         {LC_TIPO_GELO, CONDICAO_GELO, false, -1, {{150, 109}, {198, 109}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{260, -20}, {260, 20}, {236, 60}, {212, 90}, {198, 109}, {200, 114}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{200, 114}, {250, 116}, {300, 122}, {360, 120}, {400, 120}, {420, 120}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{420, 172}, {400, 172}, {340, 172}, {280, 170}, {220, 166}, {180, 168}, {150, 180}, {120, 210}, {80, 234}, {40, 238}, {0, 240}, {-20, 240}, {-30, 240}, {-30, 120}, {0, 120}, {30, 116}, {90, 100}, {150, 60}, {180, 20}, {180, -20}, {-40, -20}, {-40, 330}, {420, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{260, -20}, {260, 20}, {236, 60}, {212, 90}, {198, 109}, {200, 114}, {250, 116}, {300, 122}, {360, 120}, {400, 120}, {420, 120}, {420, -20}}},
     },
     {true, 80, 234, 3}},
    // 30 BLOCO_M2_7
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{120, -20}, {120, 20}, {118, 60}, {116, 96}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{-20, 120}, {0, 120}, {60, 112}, {116, 96}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{170, -20}, {170, 20}, {172, 60}, {176, 100}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{176, 100}, {230, 108}, {300, 114}, {360, 118}, {400, 120}, {420, 120}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{-20, 172}, {0, 172}, {20, 172}, {60, 172}, {100, 172}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{100, 172}, {97, 220}, {100, 270}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{102, 262}, {136, 264}, {170, 262}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{172, 172}, {175, 220}, {172, 270}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{172, 172}, {210, 172}, {234.1, 172}, {252, 172}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{252, 172}, {250, 220}, {252, 280}, {252, 300}, {258, 347}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{291, 172}, {340, 172}, {400, 172}, {420, 172}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{291, 172}, {294, 220}, {291, 280}, {291, 300}, {285, 365}}},
         {LC_TIPO_EQUILIBRIO, CONDICAO_SEMPRE, false, 0, {{100, 172}, {172, 172}}},
         {LC_TIPO_EQUILIBRIO, CONDICAO_SEMPRE, false, 0, {{252, 172}, {291, 172}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{40, 180}, {40, 330}, {430, 330}, {430, -30}, {40, -30}, {40, 100}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, -20}, {120, -20}, {120, 20}, {118, 60}, {116, 96}, {60, 112}, {0, 120}, {-20, 120}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{170, -20}, {170, 20}, {172, 60}, {176, 100}, {230, 108}, {300, 114}, {360, 118}, {400, 120}, {420, 120}, {420, -20}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, 172}, {0, 172}, {20, 172}, {60, 172}, {100, 172}, {97, 220}, {100, 270}, {102, 262}, {136, 264}, {170, 262}, {172, 270}, {175, 220}, {172, 172}, {210, 172}, {234.1, 172}, {252, 172}, {250, 220}, {252, 280}, {252, 300}, {258, 347}, {-20, 347}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{420, 172}, {400, 172}, {340, 172}, {291, 172}, {294, 220}, {291, 280}, {291, 300}, {285, 365}, {420, 365}}},
     },
     SEM_MANCHA},
    // 31 BLOCO_M2_8
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{300, -20}, {300, 20}, {298, 60}, {300, 92.1}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{-20, 120}, {0, 120}, {20, 120}, {100, 116}, {200, 110}, {253.1, 100}, {300, 92.1}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{330, -20}, {330, 20}, {334, 100}, {332, 150}, {332, 186}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{-20, 172}, {0, 172}, {20, 172}, {100, 176}, {200, 178}, {249.1, 178}, {300, 178}, {330, 176}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{300, -20}, {300, 20}, {298, 60}, {300, 92.1}, {253.1, 100}, {200, 110}, {100, 116}, {20, 120}, {0, 120}, {-20, 120}, {-20, -20}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{330, -20}, {330, 20}, {334, 100}, {332, 150}, {332, 186}, {330, 176}, {300, 178}, {249.1, 178}, {200, 178}, {100, 176}, {20, 172}, {0, 172}, {-20, 172}, {-20, 320}, {420, 320}, {420, -20}}},
     },
     SEM_MANCHA},
    // 32 BLOCO_M2_9
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{70, 156}, {140, 152}, {200, 150}, {260, 152}, {316, 158}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{150, -20}, {150, 20}, {154, 60}, {156, 96}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{156, 96}, {200, 90}, {250, 84}, {300, 84}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, true, 0, {{300, 84}, {340, 80}, {370, 82}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{370, 82}, {372, 110}, {350, 140}, {318, 160}, {324, 170}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{340, 112}, {376, 112}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, -20}, {100, -20}, {100, 20}, {96, 60}, {80, 110}, {70, 156}, {140, 152}, {200, 150}, {260, 152}, {316, 158}, {324, 170}, {420, 172}, {420, 320}, {-20, 320}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{150, -20}, {150, 20}, {154, 60}, {156, 96}, {200, 90}, {250, 84}, {300, 84}, {340, 80}, {370, 82}, {372, 110}, {350, 140}, {318, 160}, {324, 170}, {420, 172}, {420, -20}}},
     },
     SEM_MANCHA},
    // 33 BLOCO_M2_10
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{160, 250}, {220, 246}, {300, 250}, {380, 254}, {400, 254}, {420, 254}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{160, 250}, {160, 280}, {160, 320}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{110, 116}, {200, 108}, {300, 112}, {360, 116}, {400, 120}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{90, 250}, {90, 100}, {430, 100}, {430, 330}, {160, 330}, {160, 250}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{420, 254}, {400, 254}, {380, 254}, {300, 250}, {220, 246}, {160, 250}, {160, 280}, {160, 320}, {90, 320}, {90, 280}, {90, 200}, {96, 140}, {110, 116}, {200, 108}, {300, 112}, {360, 116}, {400, 120}, {402, 119}, {420, -20}, {-20, -20}, {-20, 330}, {430, 330}, {430, 254}}},
     },
     SEM_MANCHA},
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
    // 35 BLOCO_M3_1
    {{
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{260, -20}, {260, 20}, {262, 100}, {258, 200}, {260, 280}, {260, 320}}},
         {LC_TIPO_GELO, CONDICAO_GELO, false, -1, {{182, 157}, {230, 157}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{260, -20}, {260, 20}, {262, 100}, {258, 200}, {260, 280}, {260, 320}, {420, 320}, {420, -40}, {-20, -40}, {-20, 320}, {180, 320}, {180, 280}, {176, 220}, {182, 157}, {176, 100}, {180, 20}, {180, -20}}},
     },
     SEM_MANCHA},
    // 36 BLOCO_M3_2
    {{
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{260, -20}, {260, 20}, {258, 60}, {262, 96}, {266, 118}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{364, 264}, {366, 290}, {366, 320}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{306, 264}, {340, 266}, {364, 264}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{300, 210}, {304, 240}, {302, 270}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{150, 206}, {200, 204}, {250, 206}, {300, 210}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{150, 206}, {152, 232}, {151, 262}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{20, 252}, {80, 254}, {148, 256}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{20, 60}, {16, 150}, {20, 252}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{60, 154}, {96, 152}, {140, 140}, {200, 126}, {264, 110}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{60, 154}, {68, 180}, {78, 204}, {84, 214}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{10, 80}, {40, 80}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{260, -20}, {260, 20}, {258, 60}, {262, 96}, {266, 118}, {320, 150}, {372, 190}, {390, 240}, {392, 280}, {392, 320}, {420, 320}, {420, -40}, {-20, -40}, {-20, 320}, {366, 320}, {366, 290}, {364, 264}, {340, 266}, {306, 264}, {302, 270}, {304, 240}, {300, 210}, {250, 206}, {200, 204}, {150, 206}, {152, 232}, {151, 262}, {148, 256}, {80, 254}, {20, 252}, {16, 150}, {20, 60}, {40, 56}, {100, 50}, {150, 40}, {180, 20}, {180, -20}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{264, 110}, {200, 126}, {140, 140}, {96, 152}, {60, 154}, {68, 180}, {78, 204}, {84, 214}, {100, 184}, {130, 165}, {200, 150}, {250, 140}, {266, 118}}},
     },
     {true, 96, 152, 3}},
    // 37 BLOCO_M3_3
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{366, -20}, {366, 20}, {362, 50}, {358, 70}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{250, 48}, {290, 52}, {340, 62}, {358, 70}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{236, 74}, {250, 48}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{226, 46}, {230, 60}, {236, 74}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{166, 68}, {180, 40}, {226, 46}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{160, 42}, {162, 60}, {166, 68}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{56, 60}, {54, 133}, {56, 170}, {58, 196}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{60, 188}, {100, 192}, {160, 200}, {240, 206}, {300, 210}, {340, 214}}},
         {LC_TIPO_GELO, CONDICAO_GELO, false, 1, {{54, 133}, {102, 133}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{340, 214}, {343, 240}, {344, 270}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{346, 262}, {380, 260}, {400, 260}, {420, 260}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{392, 10}, {390, 60}, {388, 124}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{130, 112}, {200, 108}, {280, 106}, {360, 110}, {386, 116}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{130, 112}, {114, 118}, {106, 126}, {104, 138}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{104, 138}, {160, 144}, {220, 150}, {280, 160}, {330, 170}, {380, 180}, {400, 184}, {420, 186}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{372, 40}, {400, 40}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{50, 100}, {80, 100}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{430, 72}, {430, 330}, {-30, 330}, {-30, -30}, {340, -30}, {356, 72}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{366, -20}, {366, 20}, {362, 50}, {358, 70}, {340, 62}, {290, 52}, {250, 48}, {236, 74}, {230, 60}, {226, 46}, {180, 40}, {166, 68}, {162, 60}, {160, 42}, {100, 50}, {56, 60}, {54, 133}, {56, 170}, {58, 196}, {60, 188}, {100, 192}, {160, 200}, {240, 206}, {300, 210}, {340, 214}, {343, 240}, {344, 270}, {346, 262}, {380, 260}, {400, 260}, {420, 260}, {420, 330}, {-20, 330}, {-20, -20}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{392, -20}, {392, 10}, {390, 60}, {388, 124}, {386, 116}, {360, 110}, {280, 106}, {200, 108}, {130, 112}, {114, 118}, {106, 126}, {104, 138}, {160, 144}, {220, 150}, {280, 160}, {330, 170}, {380, 180}, {400, 184}, {420, 186}, {420, -20}}},
     },
     SEM_MANCHA},
    // 38 BLOCO_M3_4
    {{
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{-20, 180}, {0, 184}, {20, 186}, {40, 184}, {60, 180}, {80, 176}, {96, 172}, {120, 166}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, true, 0, {{120, 166}, {124, 178}, {126, 186}, {134, 200}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, true, 0, {{160, 156}, {146, 178}, {140, 190}, {134, 200}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{160, 156}, {200, 146}, {240, 140}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, true, 0, {{240, 140}, {244, 152}, {246, 162}, {252, 176}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, true, 0, {{276, 142}, {262, 160}, {252, 176}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{276, 142}, {300, 143}, {320, 144}, {340, 148}, {360, 150}, {380, 150}, {400, 150}, {420, 150}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{-20, 260}, {0, 260}, {20, 260}, {40, 260}, {60, 258}, {80, 256}, {100, 253}, {120, 250}, {140, 250}, {160, 252}, {190, 246}, {215, 242}, {240, 248}, {270, 258}, {300, 262}, {326, 262}, {346, 262}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{346, 262}, {346, 280}, {346, 320}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{376, 230}, {388, 230}, {400, 230}, {420, 230}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{376, 230}, {378, 246}, {380, 254}, {378, 262}, {376, 280}, {376, 320}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, 180}, {0, 184}, {20, 186}, {40, 184}, {60, 180}, {80, 176}, {96, 172}, {120, 166}, {124, 178}, {126, 186}, {134, 200}, {140, 190}, {146, 178}, {160, 156}, {200, 146}, {240, 140}, {244, 152}, {246, 162}, {252, 176}, {262, 160}, {276, 142}, {300, 143}, {320, 144}, {340, 148}, {360, 150}, {380, 150}, {400, 150}, {420, 150}, {420, 60}, {400, -20}, {200, -20}, {-20, -20}, {-20, 90}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, 260}, {0, 260}, {20, 260}, {40, 260}, {60, 258}, {80, 256}, {100, 253}, {120, 250}, {140, 250}, {160, 252}, {190, 246}, {215, 242}, {240, 248}, {270, 258}, {300, 262}, {326, 262}, {346, 262}, {346, 280}, {346, 320}, {200, 320}, {-20, 320}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{420, 230}, {400, 230}, {388, 230}, {376, 230}, {378, 246}, {380, 254}, {378, 262}, {376, 280}, {376, 320}, {420, 320}}},
     },
     SEM_MANCHA},
    // 39 BLOCO_M3_5
    {{
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{-20, 150}, {0, 150}, {20, 150}, {60, 140}, {90, 112}, {110, 80}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{110, 80}, {160, 70}, {210, 62}, {248, 60}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{248, 60}, {250, 100}, {244, 140}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{-20, 230}, {0, 230}, {20, 230}, {70, 232}, {112, 232}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{120, 134}, {118, 180}, {118, 220}, {116, 240}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{120, 134}, {128, 130}, {150, 130}, {172, 129}, {190, 128}, {240, 132}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, 150}, {0, 150}, {20, 150}, {60, 140}, {90, 112}, {110, 80}, {160, 70}, {210, 62}, {248, 60}, {250, 100}, {244, 140}, {420, 150}, {420, -20}, {-20, -20}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, 230}, {0, 230}, {20, 230}, {70, 232}, {112, 232}, {116, 240}, {118, 220}, {118, 180}, {120, 134}, {128, 130}, {150, 130}, {172, 129}, {190, 128}, {240, 132}, {244, 140}, {420, 150}, {420, 320}, {-20, 320}}},
     },
     SEM_MANCHA},
    // 40 BLOCO_M3_6
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{346, -20}, {346, 20}, {344, 100}, {342, 160}, {340, 200}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{376, -20}, {376, 20}, {378, 100}, {382, 180}, {384, 222}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{338, 258}, {360, 257}, {384, 256}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{338, 258}, {336, 276}, {338, 290}, {338, 320}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{206, 250}, {230, 252}, {265, 254}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{265, 254}, {268, 280}, {266, 290}, {266, 320}}},
         {LC_TIPO_EQUILIBRIO, CONDICAO_ESCADA1_USADA, false, 0, {{265, 254}, {338, 258}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{290, 206}, {310, 196}, {340, 200}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, true, 0, {{280, 182}, {284, 196}, {290, 206}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{220, 160}, {260, 176}, {280, 182}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, true, 0, {{204, 84}, {210, 120}, {220, 160}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{120, 72}, {160, 76}, {204, 84}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, true, 0, {{384, 222}, {386, 244}, {388, 266}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{140, 128}, {170, 129}, {200, 130}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{200, 130}, {204, 170}, {204, 210}, {206, 250}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{140, 128}, {136, 180}, {138, 240}, {140, 280}, {140, 320}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{250, 284}, {276, 284}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{328, 284}, {350, 284}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{346, -20}, {346, 20}, {344, 100}, {342, 160}, {340, 200}, {310, 196}, {290, 206}, {284, 196}, {280, 182}, {260, 176}, {220, 160}, {210, 120}, {204, 84}, {160, 76}, {120, 72}, {104, 90}, {-20, 90}, {-20, -20}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, 80}, {108, 80}, {98, 150}, {100, 220}, {100, 280}, {100, 320}, {-20, 320}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{376, -20}, {376, 20}, {378, 100}, {382, 180}, {384, 222}, {386, 244}, {388, 266}, {384, 256}, {360, 257}, {338, 258}, {336, 276}, {338, 290}, {338, 320}, {420, 320}, {420, -20}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{140, 128}, {170, 129}, {200, 130}, {204, 170}, {204, 210}, {206, 250}, {206, 320}, {140, 320}, {140, 280}, {138, 240}, {136, 180}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{206, 250}, {230, 252}, {265, 254}, {268, 280}, {266, 290}, {266, 320}, {200, 320}, {200, 252}}},
     },
     SEM_MANCHA},
    // 41 BLOCO_M3_7
    {{
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{96, 40}, {200, 36}, {300, 44}, {380, 54}, {400, 56}, {420, 56}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{160, 112}, {220, 110}, {300, 108}, {380, 108}, {400, 108}, {420, 108}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{160, 112}, {160, 200}, {160, 280}, {160, 320}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{90, 112}, {90, 20}, {430, 20}, {430, 330}, {160, 330}, {160, 112}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{420, 56}, {400, 56}, {380, 54}, {300, 44}, {200, 36}, {96, 40}, {90, 80}, {90, 200}, {90, 280}, {90, 320}, {-20, 320}, {-20, -20}, {420, -20}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{420, 108}, {400, 108}, {380, 108}, {300, 108}, {220, 110}, {160, 112}, {160, 200}, {160, 280}, {160, 320}, {420, 320}}},
     },
     SEM_MANCHA},
    // 42 BLOCO_M3_8
    {{
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{-20, 56}, {0, 56}, {20, 56}, {60, 54}, {100, 50}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{140, -20}, {140, 20}, {142, 60}, {146, 110}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{-20, 108}, {0, 108}, {20, 108}, {60, 108}, {100, 104}, {140, 100}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{338, -10}, {338, 20}, {340, 52}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{266, -10}, {266, 20}, {264, 52}}},
         {LC_TIPO_MORTE, CONDICAO_SEMPRE, false, 0, {{236, 40}, {370, 40}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, -30}, {-30, 330}, {430, 330}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, -20}, {100, -20}, {100, 20}, {100, 50}, {60, 54}, {20, 56}, {0, 56}, {-20, 56}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{140, -20}, {140, 20}, {142, 60}, {146, 110}, {140, 100}, {100, 104}, {60, 108}, {20, 108}, {0, 108}, {-20, 108}, {-20, 320}, {420, 320}, {420, -20}, {338, -20}, {338, -10}, {338, 20}, {340, 52}, {300, 60}, {264, 52}, {266, 20}, {266, -10}, {266, -20}}},
     },
     SEM_MANCHA},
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
    // 60 BLOCO_E_1: to be laid out
    {{}, SEM_MANCHA},
    // 61 BLOCO_E_2: to be laid out
    {{}, SEM_MANCHA},
    // 62 BLOCO_E_3: to be laid out
    {{}, SEM_MANCHA},
    // 63 BLOCO_E_4: to be laid out
    {{}, SEM_MANCHA},
    // 64 BLOCO_E_5: to be laid out
    {{}, SEM_MANCHA},
    // 65 BLOCO_E_6: to be laid out
    {{}, SEM_MANCHA},
    // 66 BLOCO_E_7: to be laid out
    {{}, SEM_MANCHA},
    // 67 BLOCO_E_8: to be laid out
    {{}, SEM_MANCHA},
    // 68 BLOCO_E_9: to be laid out
    {{}, SEM_MANCHA},
    // 69 BLOCO_E_10: to be laid out
    {{}, SEM_MANCHA},
    // 70 BLOCO_E_11: to be laid out
    {{}, SEM_MANCHA},
    // 71 BLOCO_E_12: to be laid out
    {{}, SEM_MANCHA},
    // 72 BLOCO_E_13: to be laid out
    {{}, SEM_MANCHA},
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
