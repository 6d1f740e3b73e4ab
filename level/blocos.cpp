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
// Rows 0 and 19-23 have no terrain.
//
// The hard parts and the final part. Into block 60 only through the key gaps:
// a left wall at x 175 and a right wall at 238.5 run down across the bottom of
// 56 (whose wall meets the edge at 239) and 45 (238.06) into 60, and on
// through 60 and 61 (the right wall at 239 below 60); the rock is closed
// right of 60, right of 61, left of 49, 58 and 59, and
// between 59 and 64. Inside the first hard part: 44/47 a left wall at x 136
// and a right wall at x 330; 47/48 a ceiling at y 76 over a floor at y 122;
// 48/51 the left wall at x 325 and 51's ceiling, which dips 2 px into 48;
// 50/51 the floor at y 229; 49/50 a ceiling at y 60 over a floor at y 125;
// 46/49 a left wall at x 56; 45/46 45's ceiling at y 150 and its lowest floor,
// 273.89 at the edge whole and 273 once the key has opened the gap (46 has a
// floor for each); 43/45 45's two walls, x 157.2 and x 314. Inside the
// second: 52/53 a right wall at x 34 beside a left wall at x 8 (a chimney)
// and a right wall at x 335 under a pocket; 53/55 the right wall at x 335,
// open from x 270; 54/55 a ceiling at y 40 over a floor at y 98; 55/56 a left
// wall at x 62 (the climb back up) and a right wall at x 290; 56/57 a ceiling
// at y 190 over the lowest floor at y 258; 57/58 a chimney of a left wall at
// x 64 and a right wall at x 96; 58/59 a left wall at x 344, open to x 372.
//
// The final part (60-73). Its top continues the key gaps of 45 and 56: a
// left wall at x 175 and a right wall at x 238.5 run down through 60 into 61,
// where a beam at y 122 catches whoever falls from the ice ledge of 60; the
// shaft goes on through 61's bottom (walls at x 176 and 228) into 63, whose
// left wall gives out over a gallery floor at y 285; that floor ends at a
// slot (x 190-226) over the ice floor of 66. The way on from 66's lower cave
// leaves by a hole at x 16-50 into 71 (left wall at x 16), then west: a floor
// at y 78 from 71 into 70, the ladder across 70's chasm, a beam at y 160 from
// 70 into 69, and a floor at y 58 from 69 into 68. Round the ice floor: the
// gallery of 63 goes west at y 285 into the grotto of 62, whose shaft (walls
// at x 92 and 138) drops into 65, and 65's floor at y 170 runs east into a
// passage of 66 (open from y 118) that ends over its lower cave. In 68 the
// slab he climbs down runs on past the companion's floor into a crevasse
// (walls at x 88 and 115) down into 72, where a ledge catches a fall and a
// shaft leaves by walls at x 173 and 287 into 73. Off the route: a floor at
// y 236 from 66 into 67 and a right wall at x 350 from 67 up into 64. Every
// other side of these blocks is rock.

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
    // The beam over the pit at the mouth of a vaulted cave: he comes in from
    // the sky of 5 under the overhanging lip, crosses the beam (the throat
    // below it kills) and lowers off the ledge's end into the shaft to 6.
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{290, 244}, {312, 243}, {340, 238}, {362, 236}, {380, 232}, {400, 232}, {420, 232}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, true, 0, {{290, 244}, {295, 258}, {292, 274}, {284, 296}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, true, 0, {{242, 246}, {237, 260}, {240, 276}, {249, 296}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{100, 246}, {118, 244}, {160, 244}, {180, 242}, {204, 243}, {242, 246}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{100, 246}, {95, 256}, {98, 280}, {100, 320}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{30, 120}, {38, 110}, {52, 104}, {70, 100}, {88, 94}, {104, 90}, {118, 92}, {132, 98}, {146, 108},
           {158, 124}, {166, 132}, {176, 128}, {186, 116}, {194, 98}, {206, 82}, {222, 70}, {240, 62}, {262, 58},
           {284, 64}, {302, 76}, {318, 90}, {330, 108}, {338, 128}, {344, 146}, {350, 152}}},
         {LC_TIPO_EQUILIBRIO, CONDICAO_SEMPRE, false, 0, {{242, 246}, {290, 244}}},
         {LC_TIPO_MORTE, CONDICAO_SEMPRE, false, 0, {{236, 289}, {296, 289}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{10, 330}, {10, 30}, {340, 30}, {348, 130}, {352, 160}, {345, 180}, {350, 204}, {342, 226}, {348, 240},
           {300, 310}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{420, 232}, {400, 232}, {380, 232}, {362, 236}, {340, 238}, {312, 243}, {290, 244}, {295, 258}, {292, 274},
           {284, 296}, {266, 298}, {249, 296}, {240, 276}, {237, 260}, {242, 246}, {204, 243}, {180, 242}, {160, 244},
           {118, 244}, {100, 246}, {95, 256}, {98, 280}, {100, 320}, {40, 300}, {37, 272}, {42, 252}, {54, 238},
           {58, 220}, {50, 200}, {56, 178}, {44, 160}, {34, 146}, {26, 132}, {30, 120}, {38, 110}, {52, 104}, {70, 100},
           {88, 94}, {104, 90}, {118, 92}, {132, 98}, {146, 108}, {158, 124}, {166, 132}, {176, 128}, {186, 116},
           {194, 98}, {206, 82}, {222, 70}, {240, 62}, {262, 58}, {284, 64}, {302, 76}, {318, 90}, {330, 108},
           {338, 128}, {344, 146}, {350, 152}, {356, 146}, {360, 130}, {358, 112}, {366, 92}, {390, 34}, {394, 14},
           {402, -6}, {-30, -30}, {-30, 330}, {420, 330}}},
     },
     {true, 180, 242, 2}},
    // 5 BLOCO_F1_2
    {{
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{209.35, -20}, {208.45, 0}, {208, 10}, {213, 28}, {210, 46}, {215, 68}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{110, 92}, {126, 86}, {150, 82}, {168, 72}, {190, 64}, {214, 58}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{110, 92}, {102, 116}, {106, 142}, {100, 168}, {106, 196}, {109, 222}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{-20, 232}, {0, 232}, {24, 230}, {50, 224}, {72, 220}, {90, 213}, {106, 212}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{402, -20}, {209.35, -20}, {208.45, 0}, {208, 10}, {213, 28}, {210, 46}, {215, 68}, {214, 58}, {190, 64},
           {168, 72}, {150, 82}, {126, 86}, {110, 92}, {102, 116}, {106, 142}, {100, 168}, {106, 196}, {109, 222},
           {106, 212}, {90, 213}, {72, 220}, {50, 224}, {24, 230}, {0, 232}, {-20, 232}, {-20, 320}, {402, 320}}},
     },
     SEM_MANCHA},
    // 6 BLOCO_F1_3
    // The floor at the foot of the last pillar dips to the foot of its wall, so
    // that lowering off the pillar leaves him hanging on the wall instead of
    // dropping him at once onto the floor beyond.
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{40, 4}, {44, 40}, {50, 82}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{50, 82}, {100, 80}, {160, 84}, {228, 88}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{228, 88}, {236, 130}, {244, 170}, {249, 209}, {252, 244}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{254, 236}, {290, 240}, {330, 242}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{330, 196}, {332, 222}, {334, 250}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{330, 196}, {350, 198}, {372, 202}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{372, 202}, {375, 222}, {377, 244}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{380, 244}, {400, 236}, {420, 236}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{98, -20}, {100, 20}, {103, 70}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{103, 70}, {124, 64}, {150, 64}, {178, 56}, {210, 58}, {240, 54}, {270, 60}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{270, 60}, {268, 110}, {276, 140}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{276, 140}, {290, 128}, {310, 120}, {334, 112}, {360, 118}, {420, 124}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{36, 40}, {76, 40}}},
         {LC_TIPO_GELO, CONDICAO_GELO, false, 1, {{249, 209}, {297, 209}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{30, -30}, {108, -30}, {108, 52}, {200, 44}, {280, 48}, {286, 104}, {330, 106}, {430, 112}, {430, 252}, {380, 250}, {300, 256}, {244, 254}, {222, 150}, {216, 96}, {100, 92}, {40, 90}, {30, 40}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, -20}, {40, -20}, {40, 4}, {44, 40}, {50, 82}, {100, 80}, {160, 84}, {228, 88}, {236, 130}, {244, 170}, {249, 209}, {252, 244}, {254, 236}, {290, 240}, {330, 242}, {334, 250}, {332, 222}, {330, 196}, {350, 198}, {372, 202}, {375, 222}, {377, 244}, {380, 244}, {400, 236}, {420, 236}, {420, 320}, {-20, 320}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{98, -20}, {100, 20}, {103, 70}, {124, 64}, {150, 64}, {178, 56}, {210, 58}, {240, 54}, {270, 60}, {268, 110}, {276, 140}, {290, 128}, {310, 120}, {334, 112}, {360, 118}, {420, 124}, {420, -20}}},
     },
     SEM_MANCHA},
    // 7 BLOCO_F1_4
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{-20, 236}, {0, 236}, {20, 236}, {48, 232}, {80, 234}, {112, 226}, {150, 228}, {180, 220}, {206, 224},
           {230, 218}, {248, 221}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{-20, 120}, {0, 122}, {30, 116}, {56, 100}, {90, 84}, {130, 78}, {166, 86}, {196, 98}, {222, 96}, {250, 110}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{250, 110}, {258, 132}, {256, 160}, {264, 192}, {262, 226}, {268, 250}, {262, 270}, {260, 280}, {260, 320}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, true, 0, {{238, 234}, {224, 240}, {212, 252}, {198, 262}, {186, 272}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{270, 212}, {268, 150}, {262, 104}, {222, 88}, {166, 76}, {130, 66}, {60, 86}, {-30, 108}, {-30, 250},
           {120, 244}, {200, 236}, {236, 232}, {246, 224}, {252, 219}, {258, 215}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-20, 236}, {0, 236}, {20, 236}, {48, 232}, {80, 234}, {112, 226}, {150, 228}, {180, 220}, {206, 224},
           {230, 218}, {248, 221}, {238, 234}, {224, 240}, {212, 252}, {198, 262}, {186, 272}, {180, 280}, {180, 320},
           {-20, 320}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-20, 120}, {0, 122}, {30, 116}, {56, 100}, {90, 84}, {130, 78}, {166, 86}, {196, 98}, {222, 96}, {250, 110},
           {258, 132}, {256, 160}, {264, 192}, {262, 226}, {268, 250}, {262, 270}, {260, 280}, {260, 320}, {420, 320},
           {420, -20}, {-20, -20}}},
     },
     SEM_MANCHA},
    // 8 BLOCO_F2_1
    // The ice ledge that breaks under the entry wall, in the open: a crag on
    // the left juts over the mouth of the chimney to 9, the ledge's floor
    // below the ice carries the stain.
    {{
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{209.35, -20}, {208.45, 0}, {208, 10}, {216, 50}, {228, 90}, {234, 111}, {231, 122}, {238, 150}, {242, 176}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{40, 178}, {62, 176}, {88, 177}, {120, 172}, {150, 170}, {176, 166}, {200, 165}, {222, 167}, {240, 168}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{40, 178}, {36, 204}, {40, 230}, {37, 256}, {42, 280}, {40, 320}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{190, 14}, {230, 14}}},
         {LC_TIPO_GELO, CONDICAO_GELO, false, -1, {{186.5, 111}, {234, 111}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{209.35, -20}, {208.45, 0}, {208, 10}, {216, 50}, {228, 90}, {234, 111}, {231, 122}, {238, 150}, {242, 176},
           {240, 168}, {222, 167}, {200, 165}, {176, 166}, {150, 170}, {120, 172}, {88, 177}, {62, 176}, {40, 178},
           {36, 204}, {40, 230}, {37, 256}, {42, 280}, {40, 320}, {12, 322}, {12, 300}, {9, 262}, {7, 228}, {10, 196},
           {12, 170}, {13, 146}, {14, 124}, {24, 114}, {40, 108}, {58, 102}, {66, 96}, {56, 88}, {42, 84}, {30, 72},
           {34, 60}, {50, 50}, {54, 42}, {40, 34}, {24, 22}, {6, 10}, {-2, -2}, {-20, -2}, {-20, 340}, {402, 340}, {402, -20}}},
     },
     {true, 120, 172, 1}},
    // 9 BLOCO_F2_2
    {{
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{42, -20}, {40, 20}, {45, 50}, {42, 78}, {48, 104}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{48, 104}, {70, 96}, {100, 92}, {130, 86}, {160, 76}, {188, 80}, {206, 94}, {224, 100}, {250, 114}, {286, 132},
           {320, 154}, {350, 172}, {376, 190}, {392, 214}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{14, 152}, {36, 154}, {66, 150}, {98, 148}, {128, 152}, {158, 160}, {184, 162}, {212, 158}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{212, 158}, {208, 178}, {213, 198}, {218, 218}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{222, 212}, {252, 208}, {280, 214}, {310, 226}, {336, 234}, {360, 240}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{360, 240}, {363, 262}, {359, 282}, {360, 300}, {360, 320}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, true, 0, {{392, 214}, {388, 240}, {391, 266}, {392, 290}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, true, 0, {{12, 24}, {10, 60}, {13, 96}, {14, 140}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{12, 120}, {26, 108}, {44, 100}, {100, 84}, {160, 66}, {206, 84}, {260, 104}, {330, 142}, {398, 190},
           {398, 262}, {378, 276}, {362, 268}, {300, 240}, {220, 236}, {150, 176}, {12, 170}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-20, -20}, {12, -20}, {12, 24}, {10, 60}, {13, 96}, {14, 140}, {14, 152}, {36, 154}, {66, 150}, {98, 148},
           {128, 152}, {158, 160}, {184, 162}, {212, 158}, {208, 178}, {213, 198}, {218, 218}, {222, 212}, {252, 208},
           {280, 214}, {310, 226}, {336, 234}, {360, 240}, {363, 262}, {359, 282}, {360, 300}, {360, 320}, {-20, 320}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{42, -20}, {40, 20}, {45, 50}, {42, 78}, {48, 104}, {70, 96}, {100, 92}, {130, 86}, {160, 76}, {188, 80},
           {206, 94}, {224, 100}, {250, 114}, {286, 132}, {320, 154}, {350, 172}, {376, 190}, {392, 214}, {388, 240},
           {391, 266}, {392, 290}, {392, 320}, {420, 320}, {420, -20}}},
     },
     SEM_MANCHA},
    // 10 BLOCO_F2_3
    // The low ledge sinks to 248 against the face above it, so that at the foot
    // of that face he is set on the ledge's near end, never carried over the
    // ledge to its far end.
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{130, 134}, {160, 128}, {200, 130}, {236, 124}, {270, 128}, {306, 122}, {340, 126}, {368, 120}, {386, 122}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{130, 134}, {124, 162}, {128, 190}, {124, 220}, {130, 250}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{60, 246}, {84, 240}, {104, 244}, {126, 248}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{60, 246}, {57, 264}, {60, 280}, {60, 320}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{360, -20}, {360, 20}, {354, 44}, {358, 62}, {352, 80}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{36, 96}, {70, 84}, {108, 88}, {150, 76}, {196, 72}, {236, 62}, {270, 70}, {300, 64}, {330, 74}, {352, 80}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, true, 0, {{36, 96}, {28, 130}, {24, 170}, {26, 210}, {20, 250}, {20, 286}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{420, -20}, {392, -20}, {392, 24}, {388, 64}, {392, 96}, {386, 122}, {368, 120}, {340, 126}, {306, 122},
           {270, 128}, {236, 124}, {200, 130}, {160, 128}, {130, 134}, {124, 162}, {128, 190}, {124, 220}, {130, 250},
           {126, 248}, {104, 244}, {84, 240}, {60, 246}, {57, 264}, {60, 280}, {60, 320}, {420, 320}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{360, -20}, {360, 20}, {354, 44}, {358, 62}, {352, 80}, {330, 74}, {300, 64}, {270, 70}, {236, 62}, {196, 72},
           {150, 76}, {108, 88}, {70, 84}, {36, 96}, {28, 130}, {24, 170}, {26, 210}, {20, 250}, {20, 286}, {20, 320},
           {-20, 320}, {-20, -20}}},
     },
     SEM_MANCHA},
    // 11 BLOCO_F2_4
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{30, 134}, {56, 132}, {90, 128}, {122, 130}, {150, 122}, {180, 124}, {210, 118}, {232, 120}, {248, 119}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{60, -20}, {60, 20}, {64, 44}, {60, 64}, {66, 86}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{66, 86}, {98, 70}, {128, 66}, {156, 52}, {188, 46}, {216, 36}, {244, 40}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{244, 40}, {254, 58}, {264, 86}, {262, 118}, {266, 150}, {272, 186}, {264, 222}, {258, 256}, {260, 280},
           {260, 320}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, true, 0,
          {{240, 132}, {226, 140}, {214, 162}, {208, 190}, {196, 216}, {188, 246}, {182, 270}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, true, 0, {{20, 24}, {18, 60}, {24, 100}, {30, 126}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-20, -20}, {20, -20}, {20, 24}, {18, 60}, {24, 100}, {30, 126}, {30, 134}, {56, 132}, {90, 128}, {122, 130},
           {150, 122}, {180, 124}, {210, 118}, {232, 120}, {248, 119}, {240, 132}, {226, 140}, {214, 162}, {208, 190},
           {196, 216}, {188, 246}, {182, 270}, {180, 280}, {180, 320}, {-20, 320}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{60, -20}, {60, 20}, {64, 44}, {60, 64}, {66, 86}, {98, 70}, {128, 66}, {156, 52}, {188, 46}, {216, 36},
           {244, 40}, {254, 58}, {264, 86}, {262, 118}, {266, 150}, {272, 186}, {264, 222}, {258, 256}, {260, 280},
           {260, 320}, {420, 320}, {420, -20}}},
     },
     SEM_MANCHA},
    // 12 BLOCO_F3_1
    // The ledge under the entry wall sinks into its corner at 65, so that at the
    // foot of that wall he is set on the ledge's near end, never carried over
    // the ledge to its far end.
    {{
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{209.35, -20}, {208.45, 0}, {208, 10}, {212, 30}, {209, 46}, {214, 66}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{150, 62}, {166, 56}, {184, 58}, {198, 61}, {212, 65}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{150, 62}, {144, 84}, {148, 110}, {144, 140}, {150, 170}, {156, 204}, {152, 236}, {158, 262}, {160, 280},
           {160, 320}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0,
          {{34, 140}, {44, 172}, {52, 204}, {60, 232}, {66, 256}, {70, 280}, {70, 320}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, true, 0, {{6, 14}, {14, 48}, {20, 84}, {28, 112}, {34, 140}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{420, -20}, {209.35, -20}, {208.45, 0}, {208, 10}, {212, 30}, {209, 46}, {214, 66}, {212, 65}, {198, 61},
           {184, 58}, {166, 56}, {150, 62}, {144, 84}, {148, 110}, {144, 140}, {150, 170}, {156, 204}, {152, 236},
           {158, 262}, {160, 280}, {160, 320}, {420, 320}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-20, -20}, {-2, -2}, {6, 14}, {14, 48}, {20, 84}, {28, 112}, {34, 140}, {44, 172}, {52, 204}, {60, 232},
           {66, 256}, {70, 280}, {70, 320}, {-20, 320}}},
     },
     SEM_MANCHA},
    // 13 BLOCO_F3_2
    {{
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{96, 118}, {112, 92}, {140, 70}, {180, 58}, {220, 62}, {252, 80}, {274, 104}, {300, 122}, {330, 128}, {352, 124},
           {380, 136}, {400, 140}, {420, 140}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{200, 214}, {222, 216}, {248, 210}, {270, 202}, {296, 206}, {322, 212}, {350, 206}, {380, 200}, {400, 200},
           {420, 200}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{200, 214}, {194, 236}, {198, 262}, {200, 280}, {200, 320}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, true, 0,
          {{96, 118}, {90, 150}, {98, 190}, {106, 232}, {114, 266}, {120, 290}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{84, 110}, {110, 80}, {140, 58}, {180, 46}, {226, 50}, {262, 72}, {300, 110}, {360, 112}, {430, 126},
           {430, 226}, {330, 232}, {230, 236}, {214, 330}, {100, 330}, {86, 200}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{420, 140}, {400, 140}, {380, 136}, {352, 124}, {330, 128}, {300, 122}, {274, 104}, {252, 80}, {220, 62},
           {180, 58}, {140, 70}, {112, 92}, {96, 118}, {90, 150}, {98, 190}, {106, 232}, {114, 266}, {120, 290},
           {120, 300}, {120, 320}, {-20, 320}, {-20, -20}, {420, -20}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{420, 200}, {400, 200}, {380, 200}, {350, 206}, {322, 212}, {296, 206}, {270, 202}, {248, 210}, {222, 216},
           {200, 214}, {194, 236}, {198, 262}, {200, 280}, {200, 320}, {420, 320}}},
     },
     SEM_MANCHA},
    // 14 BLOCO_F3_3
    // The ice plug at the foot of the shaft from 12: under it a bell-shaped
    // chamber opens; when the ice breaks he drops onto the ramp that runs
    // down west under a low vault into 13. Under the ice's end the chamber's
    // wall juts out to x 168 at y 86, so that climbing it he comes out on the
    // ice's near end, never over it to its far end.
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{70, -20}, {70, 20}, {66, 48}, {61, 70}, {55, 90}, {48, 104}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{160, -20}, {160, 20}, {156, 50}, {152, 80}, {168, 86}, {176, 98}, {196, 104}, {212, 114}, {224, 126},
           {230, 140}, {232, 150}}},
         {LC_TIPO_GELO, CONDICAO_GELO, false, -1, {{104, 80}, {152, 80}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{-20, 140}, {0, 140}, {14, 136}, {26, 129}, {36, 120}, {43, 111}, {48, 104}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{-20, 200}, {0, 200}, {20, 199}, {36, 198}, {46, 190}, {56, 180}, {66, 170}, {80, 158}, {92, 148},
           {106, 143}, {122, 137}, {138, 134}, {152, 131}, {168, 133}, {186, 136}, {206, 137}, {230, 140}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{-30, 126}, {12, 128}, {30, 112}, {44, 96}, {57, 88}, {66, 93}, {78, 88}, {90, 91}, {104, 83}, {116, 86},
           {128, 82}, {140, 86}, {152, 82}, {170, 88}, {200, 96}, {236, 120}, {240, 170}, {120, 200}, {40, 236},
           {-30, 236}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-20, -20}, {70, -20}, {70, 20}, {66, 48}, {61, 70}, {55, 90}, {48, 104}, {43, 111}, {36, 120}, {26, 129},
           {14, 136}, {0, 140}, {-20, 140}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{160, -20}, {160, 20}, {156, 50}, {152, 80}, {168, 86}, {176, 98}, {196, 104}, {212, 114}, {224, 126},
           {230, 140}, {206, 137}, {186, 136}, {168, 133}, {152, 131}, {138, 134}, {122, 137}, {106, 143}, {92, 148}, {80, 158}, {66, 170}, {56, 180}, {46, 190},
           {36, 198}, {20, 199}, {0, 200}, {-20, 200}, {-20, 320}, {420, 320}, {420, -20}}},
     },
     {true, 36, 198, 2}},
    // 15 BLOCO_F3_4
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{120, 146}, {150, 142}, {184, 146}, {214, 150}, {244, 146}, {276, 152}, {306, 148}, {340, 154}, {366, 150},
           {380, 150}, {400, 150}, {420, 150}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{200, -20}, {200, 20}, {204, 48}, {201, 72}, {208, 94}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{208, 94}, {230, 84}, {252, 70}, {276, 62}, {300, 66}, {320, 80}, {336, 96}, {356, 94}, {380, 100}, {400, 100}, {420, 100}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, true, 0, {{120, 24}, {112, 56}, {114, 92}, {110, 118}, {120, 146}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{104, -30}, {212, -30}, {216, 76}, {270, 50}, {310, 54}, {340, 84}, {430, 86}, {430, 172}, {300, 174}, {200, 168}, {100, 164},
           {96, 80}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-20, -20}, {120, -20}, {120, 24}, {112, 56}, {114, 92}, {110, 118}, {120, 146}, {150, 142}, {184, 146},
           {214, 150}, {244, 146}, {276, 152}, {306, 148}, {340, 154}, {366, 150}, {380, 150}, {400, 150}, {420, 150},
           {420, 320}, {-20, 320}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{200, -20}, {200, 20}, {204, 48}, {201, 72}, {208, 94}, {230, 84}, {252, 70}, {276, 62}, {300, 66},
           {320, 80}, {336, 96}, {356, 94}, {380, 100}, {400, 100}, {420, 100}, {420, -20}}},
     },
     SEM_MANCHA},
    // 16 BLOCO_F3_5
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{-20, 150}, {0, 150}, {20, 150}, {52, 146}, {86, 150}, {122, 142}, {160, 140}, {200, 136}, {226, 140},
           {248, 137}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{-20, 100}, {0, 100}, {20, 100}, {48, 92}, {76, 94}, {104, 84}, {140, 80}, {176, 70}, {212, 66}, {244, 70}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{244, 70}, {256, 96}, {262, 124}, {258, 160}, {266, 196}, {261, 232}, {258, 262}, {260, 280}, {260, 320}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, true, 0, {{236, 150}, {220, 166}, {206, 194}, {194, 232}, {184, 266}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{256, 140}, {250, 56}, {140, 62}, {-30, 82}, {-30, 170}, {120, 164}, {200, 156}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-20, 150}, {0, 150}, {20, 150}, {52, 146}, {86, 150}, {122, 142}, {160, 140}, {200, 136}, {226, 140},
           {248, 137}, {236, 150}, {220, 166}, {206, 194}, {194, 232}, {184, 266}, {180, 280}, {180, 320}, {-20, 320}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-20, 100}, {0, 100}, {20, 100}, {48, 92}, {76, 94}, {104, 84}, {140, 80}, {176, 70}, {212, 66}, {244, 70},
           {256, 96}, {262, 124}, {258, 160}, {266, 196}, {261, 232}, {258, 262}, {260, 280}, {260, 320}, {420, 320},
           {420, -20}, {-20, -20}}},
     },
     SEM_MANCHA},
    // 17 BLOCO_M1_1: a ledge under a low roof with a hanging knob; its lip
    // is undercut, and he lowers himself from it onto the wall below
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{-20, 150}, {0, 150}, {22, 147}, {48, 152}, {80, 156}, {112, 151}, {140, 153}, {170, 150},
           {198, 154}, {226, 152}, {244, 157}, {250, 160}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0,
          {{250, 160}, {246, 176}, {238, 198}, {241, 226}, {250, 252}, {247, 284}, {252, 320}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{-20, 60}, {14, 64}, {40, 58}, {72, 70}, {100, 70}, {130, 63}, {162, 66}, {200, 60}, {232, 70},
           {262, 68}, {300, 80}, {318, 84}, {326, 108}, {342, 122}, {362, 110}, {372, 92}, {420, 90}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, true, 0, {{336, 266}, {316, 284}, {306, 320}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-20, 150}, {0, 150}, {22, 147}, {48, 152}, {80, 156}, {112, 151}, {140, 153}, {170, 150},
           {198, 154}, {226, 152}, {244, 157}, {250, 160}, {246, 176}, {238, 198}, {241, 226}, {250, 252},
           {247, 284}, {252, 320}, {-20, 320}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-20, 60}, {14, 64}, {40, 58}, {72, 70}, {100, 70}, {130, 63}, {162, 66}, {200, 60}, {232, 70},
           {262, 68}, {300, 80}, {318, 84}, {326, 108}, {342, 122}, {362, 110}, {372, 92}, {420, 90},
           {420, -20}, {-20, -20}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{336, 266}, {362, 262}, {390, 268}, {420, 260}, {420, 320}, {306, 320}, {316, 284}}},
     },
     SEM_MANCHA},
    // 18 BLOCO_M1_2: a narrow shaft whose right wall juts out in a lip that
    // carries an ice ledge near the top; under the lip the wall falls back in
    // a belly, so a fall from the ice has nothing to catch it. At the foot
    // the left wall ends in a dripping overhang over a low mouth to the west.
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{150, -20}, {150, 0}, {146, 24}, {151, 48}, {141, 80}, {147, 112}, {160, 136}, {150, 162}, {155, 196}, {149, 222}, {150, 246}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{245, -20}, {245, 0}, {247, 20}, {241, 45}, {252, 68}, {262, 100}, {258, 128}, {265, 156}, {254, 190}, {259, 222}, {251, 252}, {254, 284}, {252, 320}}},
         {LC_TIPO_GELO, CONDICAO_GELO, false, -1, {{193, 45}, {241, 45}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{-20, 282}, {0, 281}, {30, 276}, {62, 270}, {96, 260}, {124, 249}, {140, 252}, {150, 246}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{138, -30}, {256, -30}, {254, 40}, {272, 100}, {276, 160}, {266, 240}, {262, 330}, {-30, 330}, {-30, 262}, {40, 254}, {100, 240}, {130, 226}, {138, 200}, {130, 100}, {136, 20}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{150, -20}, {150, 0}, {146, 24}, {151, 48}, {141, 80}, {147, 112}, {160, 136}, {150, 162}, {155, 196}, {149, 222}, {150, 246}, {140, 252}, {124, 249}, {96, 260}, {62, 270}, {30, 276}, {0, 281}, {-20, 282}, {-20, -20}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{245, -20}, {245, 0}, {247, 20}, {241, 45}, {252, 68}, {262, 100}, {258, 128}, {265, 156}, {254, 190}, {259, 222}, {251, 252}, {254, 284}, {252, 320}, {420, 320}, {420, -20}}},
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
    // 24 BLOCO_M2_1: the cave of the first ladder, a rest at the top of the
    // part. A high vault over a floor of short, uneven steps, its roof hung
    // with a knob midway and a lump near the way in from 25; the west wall
    // bulges and leans back, and the floor ends in a lip over the shaft down
    // into 26, whose face falls back under it.
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{150, 195}, {180, 192}, {212, 191}, {240, 190}, {268, 186}, {296, 189}, {326, 184}, {356, 187}, {384, 188}, {400, 190}, {420, 190}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{150, 195}, {158, 214}, {164, 240}, {160, 262}, {160, 280}, {160, 320}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{88, 330}, {90, 264}, {92, 240}, {68, 222}, {60, 190}, {64, 170}, {52, 150}, {48, 124}, {56, 98}, {72, 76}, {94, 62}, {120, 48}, {150, 40}, {180, 36}, {212, 40}, {244, 50}, {290, 54}, {314, 52}, {342, 58}, {364, 80}, {378, 104}, {404, 100}, {430, 100}, {430, 204}, {172, 204}, {172, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{420, 190}, {400, 190}, {384, 188}, {356, 187}, {326, 184}, {296, 189}, {268, 186}, {240, 190}, {212, 191}, {180, 192}, {150, 195}, {158, 214}, {164, 240}, {160, 262}, {160, 280}, {160, 320}, {100, 320}, {100, 280}, {96, 262}, {104, 244}, {92, 228}, {78, 214}, {70, 190}, {76, 170}, {64, 150}, {58, 126}, {66, 104}, {80, 86}, {98, 74}, {122, 60}, {150, 50}, {180, 46}, {210, 50}, {236, 60}, {252, 80}, {264, 102}, {278, 94}, {290, 72}, {314, 62}, {338, 68}, {354, 86}, {364, 108}, {374, 126}, {386, 118}, {392, 106}, {400, 110}, {420, 112}, {420, -20}, {-20, -20}, {-20, 330}, {430, 330}, {430, 190}}},
     },
     SEM_MANCHA},
    // 25 BLOCO_M2_2: the top of the long chimney. An overhang of bare rock
    // closes its right wall, so he jumps across to the left wall and climbs out
    // onto the gallery that leads west to the ladder, under a roof that lifts
    // in two domes round a hanging knob; the gallery's floor humps up under
    // the western dome.
    {{
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, true, 0, {{348, 128}, {356, 150}, {353, 184}, {344, 210}, {334, 236}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{334, 236}, {335, 258}, {333, 280}, {336, 300}, {336, 320}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{-20, 190}, {0, 190}, {24, 189}, {50, 183}, {76, 179}, {104, 184}, {128, 190}, {150, 193}, {174, 197}, {196, 199}, {222, 196}, {246, 198}, {272, 202}, {300, 201}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{300, 201}, {304, 226}, {306, 252}, {305, 276}, {306, 300}, {306, 320}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{330, 256}, {350, 256}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, 100}, {44, 94}, {70, 82}, {96, 76}, {122, 86}, {140, 108}, {150, 120}, {166, 112}, {184, 94}, {210, 78}, {238, 70}, {262, 76}, {290, 90}, {340, 110}, {366, 150}, {360, 200}, {350, 330}, {296, 330}, {292, 210}, {-30, 204}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, 108}, {0, 110}, {20, 112}, {44, 104}, {70, 92}, {96, 86}, {120, 96}, {136, 120}, {150, 132}, {166, 124}, {184, 104}, {210, 88}, {238, 80}, {262, 86}, {284, 100}, {302, 110}, {320, 112}, {336, 118}, {348, 128}, {356, 150}, {353, 184}, {344, 210}, {334, 236}, {335, 258}, {333, 280}, {336, 300}, {336, 320}, {420, 320}, {420, -20}, {-20, -20}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, 190}, {0, 190}, {24, 189}, {50, 183}, {76, 179}, {104, 184}, {128, 190}, {150, 193}, {174, 197}, {196, 199}, {222, 196}, {246, 198}, {272, 202}, {300, 201}, {304, 226}, {306, 252}, {305, 276}, {306, 300}, {306, 320}, {-20, 320}}},
     },
     SEM_MANCHA},
    // 26 BLOCO_M2_3: a bottle-shaped shaft. The ice ledge plugs its narrow
    // neck, wedged between two points of rock; right under them the walls cut
    // back into a belly (so a climb up either wall of the belly meets the ice
    // only at its own end and steps onto it there), and the shaft narrows
    // again over the beam of 30, so the drop he takes when the ice breaks is
    // in plain view.
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{100, 40}, {92, 70}, {86, 104}, {94, 140}, {108, 176}, {116, 211}, {102, 218}, {104, 236}, {94, 258}, {110, 284}, {120, 300}, {120, 320}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{160, -20}, {160, 0}, {166, 30}, {174, 64}, {178, 104}, {172, 150}, {164, 211}, {178, 218}, {180, 240}, {186, 264}, {176, 284}, {170, 296}, {170, 320}}},
         {LC_TIPO_GELO, CONDICAO_GELO, false, -1, {{116, 211}, {164, 211}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{96, -30}, {166, -30}, {184, 60}, {190, 150}, {196, 260}, {180, 330}, {110, 330}, {84, 270}, {78, 140}, {80, 60}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, -20}, {100, -20}, {100, 20}, {100, 40}, {92, 70}, {86, 104}, {94, 140}, {108, 176}, {116, 211}, {102, 218}, {104, 236}, {94, 258}, {110, 284}, {120, 300}, {120, 320}, {-20, 320}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{160, -20}, {160, 0}, {166, 30}, {174, 64}, {178, 104}, {172, 150}, {164, 211}, {178, 218}, {180, 240}, {186, 264}, {176, 284}, {170, 296}, {170, 320}, {420, 320}, {420, -20}}},
     },
     SEM_MANCHA},
    // 27 BLOCO_M2_4: the middle of the long chimney. Its right wall stands
    // nearly upright the whole way, a wall to rest on; halfway up the left side
    // opens into a niche with a ledge to stand on.
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{306, -20}, {306, 0}, {303, 22}, {305, 48}, {296, 62}, {283, 78}, {273, 100}, {270, 122}, {272, 138}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{272, 138}, {287, 140}, {302, 143}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{302, 143}, {299, 172}, {303, 204}, {299, 238}, {302, 268}, {300, 290}, {300, 320}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{336, -20}, {336, 0}, {339, 30}, {338, 66}, {342, 98}, {340, 132}, {336, 164}, {333, 196}, {332, 225.1}, {335, 254}, {331, 282}, {330, 300}, {330, 320}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{296, -30}, {346, -30}, {350, 100}, {346, 200}, {342, 330}, {290, 330}, {290, 180}, {262, 144}, {262, 96}, {292, 50}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{306, -20}, {306, 0}, {303, 22}, {305, 48}, {296, 62}, {283, 78}, {273, 100}, {270, 122}, {272, 138}, {287, 140}, {302, 143}, {299, 172}, {303, 204}, {299, 238}, {302, 268}, {300, 290}, {300, 320}, {-20, 320}, {-20, -20}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{336, -20}, {336, 0}, {339, 30}, {338, 66}, {342, 98}, {340, 132}, {336, 164}, {333, 196}, {332, 225.1}, {335, 254}, {331, 282}, {330, 300}, {330, 320}, {420, 320}, {420, -20}}},
     },
     SEM_MANCHA},
    // 28 BLOCO_M2_5: a ledge open to the sky west of 29, off the way down,
    // with a shaft by its left wall into 32. Its roof ends in a lip short of
    // 29, whose rock runs on bare from there.
    {{
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{110, 130}, {126, 116}, {160, 104}, {204, 99}, {240, 96}, {282, 101}, {318, 105}, {336, 116}, {346, 126}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{110, 130}, {96, 158}, {92, 182}, {97, 212}, {95, 240}, {100, 280}, {100, 300}, {100, 320}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{150, 244}, {186, 241}, {220, 240}, {262, 243}, {300, 242}, {340, 239}, {380, 240}, {400, 240}, {420, 240}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{150, 244}, {146, 266}, {150, 280}, {150, 320}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{420, 120}, {400, 120}, {372, 115}, {346, 126}, {336, 116}, {318, 105}, {282, 101}, {240, 96}, {204, 99}, {160, 104}, {126, 116}, {110, 130}, {96, 158}, {92, 182}, {97, 212}, {95, 240}, {100, 280}, {100, 300}, {100, 320}, {-20, 320}, {-20, -20}, {420, -20}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{420, 240}, {400, 240}, {380, 240}, {340, 239}, {300, 242}, {262, 243}, {220, 240}, {186, 241}, {150, 244}, {146, 266}, {150, 280}, {150, 320}, {420, 320}}},
     },
     SEM_MANCHA},
    // 29 BLOCO_M2_6: the saddle. Down the entry wall, which leans out as it
    // goes, onto an ice ledge hung from its foot over open sky; the ledge
    // gives way and drops him onto a snow saddle. West the saddle runs down
    // past an old stain to the open ledge of 28; east it goes in under the
    // ragged lip of a roof, the low way into 30. Over the west slope the rock
    // hangs down in a fang.
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{-20, 240}, {0, 240}, {30, 240}, {62, 236}, {80, 234}, {104, 223}, {128, 207}, {150, 191}, {176, 173}, {206, 166}, {236, 169}, {268, 168}, {300, 171}, {334, 173}, {366, 171}, {400, 172}, {420, 172}}},
         {LC_TIPO_GELO, CONDICAO_GELO, false, -1, {{150, 109}, {198, 109}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{260, -20}, {260, 0}, {260, 20}, {254, 36}, {246, 52}, {233, 70}, {218, 88}, {198, 109}, {200, 114}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{200, 114}, {208, 116}, {230, 113}, {256, 116}, {284, 117}, {312, 119}, {342, 121}, {372, 118}, {400, 120}, {420, 120}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{420, 172}, {400, 172}, {366, 171}, {334, 173}, {300, 171}, {268, 168}, {236, 169}, {206, 166}, {176, 173}, {150, 191}, {128, 207}, {104, 223}, {80, 234}, {62, 236}, {30, 240}, {0, 240}, {-20, 240}, {-30, 240}, {-30, 120}, {0, 120}, {20, 122}, {34, 132}, {44, 148}, {56, 157}, {66, 147}, {76, 129}, {94, 117}, {116, 106}, {128, 86}, {136, 60}, {152, 50}, {166, 40}, {180, 14}, {180, 0}, {180, -20}, {-40, -20}, {-40, 330}, {420, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{260, -20}, {260, 0}, {260, 20}, {254, 36}, {246, 52}, {233, 70}, {218, 88}, {198, 109}, {200, 114}, {208, 116}, {230, 113}, {256, 116}, {284, 117}, {312, 119}, {342, 121}, {372, 118}, {400, 120}, {420, 120}, {420, -20}}},
     },
     {true, 80, 234, 3}},
    // 30 BLOCO_M2_7: two beams over two pits, the second the chimney down
    // into 34; the first catches him when the ice of 26 breaks. The shaft
    // from 26 widens as it comes down through a ragged roof; the first pit
    // swells into a belly under its beam, and the walls of the chimney bulge
    // out before they close to the width of 34's. Each floor runs level with
    // the beam beside it for a body's width from its end, so a climb up a
    // pit's wall comes out on that floor's end and not on the beam's far end.
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{120, -20}, {120, 0}, {112, 50}, {110, 76}, {116, 96}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{-20, 120}, {0, 120}, {30, 116}, {64, 108}, {92, 104}, {116, 96}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{170, -20}, {170, 0}, {180, 56}, {180, 84}, {176, 100}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{176, 100}, {206, 92}, {240, 110}, {264, 114}, {296, 96}, {330, 100}, {362, 116}, {400, 120}, {420, 120}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{-20, 172}, {100, 172}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{100, 172}, {90, 204}, {88, 236}, {99, 262}, {101, 270}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{99, 262}, {135, 266}, {171, 262}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{172, 172}, {184, 204}, {184, 236}, {171, 262}, {171, 270}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{172, 172}, {192, 172}, {208, 169}, {234.1, 172}, {252, 172}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{252, 172}, {246, 204}, {246, 240}, {252, 280}, {252, 300}, {258, 347}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{291, 172}, {304, 172}, {318, 169}, {346, 171}, {374, 168}, {400, 172}, {420, 172}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{291, 172}, {297, 206}, {296, 244}, {291, 280}, {291, 300}, {285, 365}}},
         {LC_TIPO_EQUILIBRIO, CONDICAO_SEMPRE, false, 0, {{100, 172}, {172, 172}}},
         {LC_TIPO_EQUILIBRIO, CONDICAO_SEMPRE, false, 0, {{252, 172}, {291, 172}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{40, 186}, {80, 190}, {80, 330}, {430, 330}, {430, -30}, {40, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, -20}, {120, -20}, {120, 0}, {112, 50}, {110, 76}, {116, 96}, {92, 104}, {64, 108}, {30, 116}, {0, 120}, {-20, 120}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{170, -20}, {170, 0}, {180, 56}, {180, 84}, {176, 100}, {206, 92}, {240, 110}, {264, 114}, {296, 96}, {330, 100}, {362, 116}, {400, 120}, {420, 120}, {420, -20}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, 172}, {100, 172}, {90, 204}, {88, 236}, {99, 262}, {135, 266}, {171, 262}, {184, 236}, {184, 204}, {172, 172}, {192, 172}, {208, 169}, {234.1, 172}, {252, 172}, {246, 204}, {246, 240}, {252, 280}, {252, 300}, {258, 347}, {-20, 347}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{420, 172}, {400, 172}, {374, 168}, {346, 171}, {318, 169}, {304, 172}, {291, 172}, {297, 206}, {296, 244}, {291, 280}, {291, 300}, {285, 365}, {420, 365}}},
     },
     SEM_MANCHA},
    // 31 BLOCO_M2_8: a low gallery, a rest before the climb. Its roof sags
    // in two hanging lumps with a dome between them; the floor runs down
    // from 30 into a shallow hollow and rises again, in short uneven steps,
    // to the foot of the long chimney, whose right wall bellies out as it
    // goes up.
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{300, -20}, {300, 0}, {297, 30}, {301, 62}, {300, 92.1}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{-20, 120}, {0, 120}, {22, 118}, {46, 112}, {72, 118}, {94, 128}, {118, 125}, {140, 112}, {166, 96}, {194, 90}, {220, 102}, {236, 120}, {251, 128}, {266, 119}, {281, 104}, {300, 92.1}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{330, -20}, {330, 0}, {334, 28}, {340, 58}, {342, 90}, {338, 122}, {334, 150}, {333, 170}, {334, 190}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{-20, 172}, {0, 172}, {20, 172}, {49, 176}, {77, 182}, {105, 190}, {133, 196}, {161, 194}, {187, 198}, {213, 191}, {241, 185}, {267, 186}, {291, 182}, {312, 183}, {333, 184}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{-30, 106}, {22, 104}, {46, 98}, {72, 104}, {94, 114}, {118, 110}, {140, 98}, {166, 82}, {194, 76}, {220, 88}, {236, 106}, {251, 114}, {266, 106}, {280, 90}, {290, 80}, {290, -30}, {346, -30}, {348, 120}, {344, 200}, {300, 198}, {240, 200}, {188, 212}, {132, 210}, {104, 204}, {60, 192}, {-30, 186}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{300, -20}, {300, 0}, {297, 30}, {301, 62}, {300, 92.1}, {281, 104}, {266, 119}, {251, 128}, {236, 120}, {220, 102}, {194, 90}, {166, 96}, {140, 112}, {118, 125}, {94, 128}, {72, 118}, {46, 112}, {22, 118}, {0, 120}, {-20, 120}, {-20, -20}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{330, -20}, {330, 0}, {334, 28}, {340, 58}, {342, 90}, {338, 122}, {334, 150}, {333, 170}, {333, 184}, {312, 183}, {291, 182}, {267, 186}, {241, 185}, {213, 191}, {187, 198}, {161, 194}, {133, 196}, {105, 190}, {77, 182}, {49, 176}, {20, 172}, {0, 172}, {-20, 172}, {-20, 320}, {420, 320}, {420, -20}}},
     },
     SEM_MANCHA},
    // 32 BLOCO_M2_9: the grotto under 28's ledge, off the way down. The
    // narrow shaft from 28 opens into a dark room under a low, dripping roof;
    // its dry floor holds a small find, and at its far end a dry shelf sits
    // high in a dome, out of reach over a face too short to climb. The left
    // wall runs from the floor all the way up: the way back.
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{66, 158}, {92, 162}, {118, 156}, {146, 157}, {174, 153}, {202, 150}, {214, 151}, {232, 151}, {258, 150}, {288, 157}, {322, 160}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{150, -20}, {150, 0}, {150, 16}, {155, 40}, {151, 62}, {160, 92}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{160, 92}, {182, 100}, {206, 96}, {228, 100}, {252, 92}, {280, 86}, {304, 74}, {330, 64}, {356, 68}, {372, 84}, {380, 100}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, true, 0, {{334, 112}, {352, 110}, {366, 111}, {380, 108}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{334, 112}, {337, 126}, {330, 142}, {322, 160}, {324, 172}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{316, 126}, {346, 126}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{100, -20}, {100, 0}, {100, 18}, {96, 44}, {88, 76}, {82, 108}, {72, 136}, {66, 158}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{92, 24}, {162, 24}, {168, 88}, {250, 86}, {300, 66}, {340, 54}, {374, 66}, {392, 100}, {382, 124}, {344, 180}, {60, 178}, {56, 120}, {80, 60}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, -20}, {100, -20}, {100, 0}, {100, 18}, {96, 44}, {88, 76}, {82, 108}, {72, 136}, {66, 158}, {92, 162}, {118, 156}, {146, 157}, {174, 153}, {202, 150}, {214, 151}, {232, 151}, {258, 150}, {288, 157}, {322, 160}, {324, 172}, {420, 176}, {420, 320}, {-20, 320}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{150, -20}, {150, 0}, {150, 16}, {155, 40}, {151, 62}, {160, 92}, {182, 100}, {206, 96}, {228, 100}, {252, 92}, {280, 86}, {304, 74}, {330, 64}, {356, 68}, {372, 84}, {380, 100}, {380, 108}, {366, 111}, {352, 110}, {334, 112}, {337, 126}, {330, 142}, {322, 160}, {324, 172}, {420, 176}, {420, -20}}},
     },
     SEM_MANCHA},
    // 33 BLOCO_M2_10: the last cave of the part. From 34 he walks in under
    // a roof that sags in hanging lumps, one of them a long tooth halfway;
    // the far wall leans back into a hollow and juts out again in a lip over
    // the pit, and from the end of the floor he drops by the right wall into
    // the hard part.
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{160, 250}, {186, 246}, {212, 248}, {238, 244}, {266, 249}, {294, 247}, {322, 252}, {350, 250}, {378, 254}, {400, 254}, {420, 254}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{160, 250}, {163, 262}, {160, 280}, {160, 320}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{70, 104}, {92, 88}, {118, 76}, {146, 74}, {172, 84}, {190, 104}, {204, 126}, {222, 134}, {240, 120}, {258, 104}, {280, 108}, {292, 130}, {298, 158}, {304, 176}, {314, 160}, {322, 136}, {340, 124}, {362, 130}, {380, 118}, {400, 120}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{84, 276}, {112, 266}, {140, 272}, {166, 262}, {166, 330}, {430, 330}, {430, 108}, {404, 108}, {380, 110}, {360, 120}, {340, 116}, {318, 126}, {306, 150}, {300, 140}, {286, 100}, {262, 94}, {240, 110}, {222, 124}, {208, 116}, {196, 96}, {176, 74}, {146, 64}, {116, 66}, {88, 78}, {62, 96}, {40, 120}, {36, 148}, {42, 168}, {40, 190}, {48, 214}, {64, 226}, {78, 240}, {80, 260}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{420, 254}, {400, 254}, {378, 254}, {350, 250}, {322, 252}, {294, 247}, {266, 249}, {238, 244}, {212, 248}, {186, 246}, {160, 250}, {163, 262}, {160, 280}, {160, 320}, {90, 320}, {90, 280}, {86, 266}, {96, 254}, {108, 242}, {100, 228}, {82, 220}, {64, 206}, {52, 186}, {56, 164}, {46, 146}, {50, 124}, {70, 104}, {92, 88}, {118, 76}, {146, 74}, {172, 84}, {190, 104}, {204, 126}, {222, 134}, {240, 120}, {258, 104}, {280, 108}, {292, 130}, {298, 158}, {304, 176}, {314, 160}, {322, 136}, {340, 124}, {362, 130}, {380, 118}, {400, 120}, {402, 119}, {420, -20}, {-20, -20}, {-20, 330}, {430, 330}, {430, 254}}},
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
    // 35 BLOCO_M3_1 -- the entry shaft: a long way down an upright wall that
    // leans back now and then (he gets his breath back on it), across from a
    // lip of ice over the drop with a hollow under it; the ice is out of his
    // reach, and with it gone the lip and the hollow still break the shaft
    {{
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{260, -20}, {260, 20}, {257, 50}, {254, 82}, {257, 110}, {263, 138}, {265, 168}, {261, 200}, {256, 232},
           {258, 262}, {260, 280}, {260, 320}}},
         {LC_TIPO_GELO, CONDICAO_GELO, false, -1, {{182, 157}, {230, 157}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{260, -20}, {260, 20}, {257, 50}, {254, 82}, {257, 110}, {263, 138}, {265, 168}, {261, 200}, {256, 232},
           {258, 262}, {260, 280}, {260, 320}, {420, 320}, {420, -40}, {-20, -40}, {-20, 320}, {180, 320}, {180, 280},
           {168, 266}, {154, 250}, {146, 228}, {148, 202}, {160, 180}, {178, 168}, {192, 161}, {196, 153},
           {190, 146}, {180, 132}, {174, 112}, {182, 92}, {198, 76}, {204, 58}, {190, 38}, {180, 20}, {180, -20}}},
     },
     SEM_MANCHA},
    // 36 BLOCO_M3_2 -- out of the shaft onto open slopes under the sky: a slab
    // down to a ledge, a step climbed with the axe, and drops from ledge to
    // ledge toward the pit into 37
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
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{260, -20}, {260, 20}, {258, 60}, {262, 96}, {266, 118}, {290, 126}, {304, 144}, {326, 150}, {344, 170}, {370, 184}, {378, 206}, {390, 236}, {386, 258}, {392, 280}, {392, 320}, {420, 320}, {420, -40}, {-20, -40}, {-20, 320}, {366, 320}, {366, 290}, {364, 264}, {340, 266}, {306, 264}, {302, 270}, {304, 240}, {300, 210}, {250, 206}, {200, 204}, {150, 206}, {152, 232}, {151, 262}, {148, 256}, {80, 254}, {20, 252}, {16, 150}, {20, 60}, {34, 62}, {52, 52}, {76, 56}, {100, 46}, {122, 48}, {142, 36}, {160, 34}, {172, 24}, {180, 20}, {180, -20}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{264, 110}, {200, 126}, {140, 140}, {96, 152}, {60, 154}, {68, 180}, {78, 204}, {84, 214}, {100, 184}, {130, 165}, {200, 150}, {250, 140}, {266, 118}}},
     },
     {true, 96, 152, 3}},
    // 37 BLOCO_M3_3 -- two galleries one over the other: down from the upper
    // one's end onto a ledge of ice that cracks under him, and from the lower
    // one's end down to the way into 38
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
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{372, 40}, {394, 40}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{50, 100}, {80, 100}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0, {{430, 72}, {430, 330}, {-30, 330}, {-30, -30}, {340, -30}, {356, 72}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{366, -20}, {366, 20}, {362, 50}, {358, 70}, {340, 62}, {290, 52}, {250, 48}, {236, 74}, {230, 60}, {226, 46}, {180, 40}, {166, 68}, {162, 60}, {160, 42}, {140, 52}, {120, 46}, {98, 56}, {78, 52}, {56, 60}, {54, 133}, {56, 170}, {58, 196}, {60, 188}, {100, 192}, {160, 200}, {240, 206}, {300, 210}, {340, 214}, {343, 240}, {344, 270}, {346, 262}, {380, 260}, {400, 260}, {420, 260}, {420, 330}, {-20, 330}, {-20, -20}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{392, -20}, {392, 10}, {390, 60}, {388, 124}, {386, 116}, {360, 110}, {280, 106}, {200, 108}, {130, 112}, {114, 118}, {106, 126}, {104, 138}, {160, 144}, {220, 150}, {280, 160}, {330, 170}, {380, 180}, {400, 184}, {420, 186}, {420, -20}}},
     },
     SEM_MANCHA},
    // 38 BLOCO_M3_4 -- a long cave under hanging teeth of rock to the chimney
    // at its end: down its left wall, the axe across into the right one, and
    // up to 39 (or on down to 40)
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
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{-30, 150}, {430, 110}, {430, 238}, {384, 238}, {384, 330}, {338, 330}, {338, 270}, {-30, 270}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, 180}, {0, 184}, {20, 186}, {40, 184}, {60, 180}, {80, 176}, {96, 172}, {120, 166}, {124, 178}, {126, 186}, {134, 200}, {140, 190}, {146, 178}, {160, 156}, {200, 146}, {240, 140}, {244, 152}, {246, 162}, {252, 176}, {262, 160}, {276, 142}, {300, 143}, {320, 144}, {340, 148}, {360, 150}, {380, 150}, {400, 150}, {420, 150}, {400, -20}, {-20, -20}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, 260}, {0, 260}, {20, 260}, {40, 260}, {60, 258}, {80, 256}, {100, 253}, {120, 250}, {140, 250}, {160, 252}, {190, 246}, {215, 242}, {240, 248}, {270, 258}, {300, 262}, {326, 262}, {346, 262}, {346, 280}, {346, 320}, {-20, 320}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{420, 230}, {400, 230}, {388, 230}, {376, 230}, {378, 246}, {380, 254}, {378, 262}, {376, 280}, {376, 320}, {420, 320}}},
     },
     SEM_MANCHA},
    // 39 BLOCO_M3_5 -- a cave up a step of rock: he hooks the step's face with
    // the axe and climbs onto the shelf where the ladder lies, under a roof
    // that sweeps up from the passage out of 38
    {{
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{-20, 150}, {0, 150}, {20, 150}, {38, 142}, {60, 140}, {72, 124}, {90, 112}, {98, 94}, {110, 80}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{110, 80}, {134, 78}, {160, 70}, {186, 70}, {210, 62}, {230, 64}, {248, 60}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{248, 60}, {250, 100}, {244, 140}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{-20, 230}, {0, 230}, {20, 230}, {46, 234}, {70, 231}, {92, 235}, {112, 232}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{120, 134}, {117, 156}, {121, 180}, {116, 204}, {119, 224}, {116, 240}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{120, 134}, {128, 130}, {150, 130}, {172, 129}, {190, 128}, {240, 132}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{-30, 140}, {30, 136}, {56, 130}, {84, 102}, {104, 70}, {160, 62}, {210, 54}, {256, 52}, {258, 100},
           {252, 146}, {126, 146}, {124, 244}, {-30, 244}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-20, 150}, {0, 150}, {20, 150}, {38, 142}, {60, 140}, {72, 124}, {90, 112}, {98, 94}, {110, 80}, {134, 78},
           {160, 70}, {186, 70}, {210, 62}, {230, 64}, {248, 60}, {250, 100}, {244, 140}, {420, 150}, {420, -20},
           {-20, -20}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-20, 230}, {0, 230}, {20, 230}, {46, 234}, {70, 231}, {92, 235}, {112, 232}, {116, 240}, {119, 224},
           {116, 204}, {121, 180}, {117, 156}, {120, 134}, {128, 130}, {150, 130}, {172, 129}, {190, 128}, {240, 132},
           {244, 140}, {420, 150}, {420, 320}, {-20, 320}}},
     },
     SEM_MANCHA},
    // 40 BLOCO_M3_6 -- the ladder laid over the gap above 42's crevasse, then up
    // the pillar's face with the axe and down the far side of the chimney. The
    // crevasse's walls begin 18 px and more under the floors' ends, so he
    // cannot lower himself into it from either edge: it leads only down into
    // the dark of 42.
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{346, -20}, {346, 20}, {344, 100}, {342, 160}, {340, 200}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{376, -20}, {376, 20}, {378, 100}, {382, 180}, {384, 222}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{338, 258}, {360, 257}, {384, 256}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{336, 276}, {338, 290}, {338, 320}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{206, 250}, {230, 252}, {265, 254}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{268, 280}, {266, 290}, {266, 320}}},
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
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{86, 330}, {84, 76}, {338, -30}, {384, -30}, {392, 262}, {346, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{346, -20}, {346, 20}, {344, 100}, {342, 160}, {340, 200}, {310, 196}, {290, 206}, {284, 196}, {280, 182}, {260, 176}, {220, 160}, {210, 120}, {204, 84}, {160, 76}, {120, 72}, {104, 90}, {-20, 90}, {-20, -20}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{-20, 80}, {108, 80}, {104, 100}, {96, 128}, {100, 156}, {94, 186}, {98, 214}, {104, 240}, {99, 262}, {100, 280},
           {100, 320}, {-20, 320}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{376, -20}, {376, 20}, {378, 100}, {382, 180}, {384, 222}, {386, 244}, {388, 266}, {384, 256}, {360, 257}, {338, 258}, {336, 276}, {338, 290}, {338, 320}, {420, 320}, {420, -20}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{140, 128}, {170, 129}, {200, 130}, {204, 170}, {204, 210}, {206, 250}, {206, 320}, {140, 320}, {140, 280}, {138, 240}, {136, 180}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0, {{206, 250}, {230, 252}, {265, 254}, {268, 280}, {266, 290}, {266, 320}, {200, 320}, {200, 252}}},
     },
     SEM_MANCHA},
    // 41 BLOCO_M3_7 -- a low gallery under hanging lips of rock that ends at
    // the brink of the deep shaft into the hard part: he crouches at its end
    // to get his breath back and lowers himself onto the shaft's wall
    {{
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{96, 44}, {118, 34}, {150, 38}, {176, 30}, {206, 40}, {236, 34}, {262, 46}, {290, 42}, {316, 52},
           {344, 48}, {372, 58}, {400, 56}, {420, 56}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{160, 112}, {176, 109}, {204, 111}, {232, 106}, {262, 109}, {296, 105}, {330, 108}, {360, 106}, {380, 108},
           {400, 108}, {420, 108}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{160, 112}, {158, 134}, {163, 160}, {166, 188}, {162, 218}, {157, 246}, {160, 280}, {160, 320}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, true, 0,
          {{96, 44}, {88, 66}, {80, 96}, {84, 126}, {94, 150}, {100, 176}, {96, 206}, {88, 236}, {86, 262}, {90, 280},
           {90, 296}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{160, 120}, {138, 128}, {116, 124}, {90, 134}, {76, 100}, {84, 58}, {98, 30}, {176, 20}, {262, 34},
           {344, 38}, {430, 46}, {430, 118}, {330, 116}, {232, 116}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{420, 56}, {400, 56}, {372, 58}, {344, 48}, {316, 52}, {290, 42}, {262, 46}, {236, 34}, {206, 40},
           {176, 30}, {150, 38}, {118, 34}, {96, 44}, {88, 66}, {80, 96}, {84, 126}, {94, 150}, {100, 176}, {96, 206},
           {88, 236}, {86, 262}, {90, 280}, {90, 320}, {-20, 320}, {-20, -20}, {420, -20}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{420, 108}, {400, 108}, {380, 108}, {360, 106}, {330, 108}, {296, 105}, {262, 109}, {232, 106}, {204, 111},
           {176, 109}, {160, 112}, {158, 134}, {163, 160}, {166, 188}, {162, 218}, {157, 246}, {160, 280}, {160, 320},
           {420, 320}}},
     },
     SEM_MANCHA},
    // 42 BLOCO_M3_8 -- under the ladder's gap of 40 a crevasse narrows into the
    // dark, a fall into it seen from above before he crosses; beside it the
    // chimney from 40 comes down onto the gallery that leads west into 41
    {{
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{-20, 56}, {0, 56}, {20, 56}, {40, 50}, {62, 53}, {84, 42}, {100, 50}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{140, -20}, {140, 20}, {142, 60}, {146, 110}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{-20, 108}, {0, 108}, {20, 108}, {48, 104}, {76, 109}, {104, 103}, {140, 100}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{338, -10}, {338, 20}, {340, 52}, {346, 84}, {340, 116}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{266, -10}, {266, 20}, {264, 52}, {258, 84}, {266, 116}}},
         {LC_TIPO_MORTE, CONDICAO_SEMPRE, false, 0, {{236, 40}, {370, 40}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{-30, 118}, {-30, 46}, {96, 42}, {96, -30}, {356, -30}, {354, 84}, {350, 118}, {328, 146}, {304, 160},
           {288, 148}, {262, 122}, {252, 84}, {250, 60}, {152, 118}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-20, -20}, {100, -20}, {100, 20}, {100, 50}, {84, 42}, {62, 53}, {40, 50}, {20, 56}, {0, 56}, {-20, 56}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{140, -20}, {140, 20}, {142, 60}, {146, 110}, {140, 100}, {104, 103}, {76, 109}, {48, 104}, {20, 108},
           {0, 108}, {-20, 108}, {-20, 320}, {420, 320}, {420, -20}, {338, -20}, {338, -10}, {338, 20}, {340, 52},
           {346, 84}, {340, 116}, {322, 138}, {304, 150}, {288, 140}, {266, 116}, {258, 84}, {264, 52}, {266, 20},
           {266, -10}, {266, -20}}},
     },
     SEM_MANCHA},
    // 43 BLOCO_D1_1 -- the monument on its shelf under a lumpy dome with a hanging spur; the shelf's lip
    // juts over the shaft back down to 45, whose walls bulge and pinch on the way down. The shelf's back
    // wall runs on 21 px under the shelf's floor from its foot, so its end lies too far from the floor's
    // end for any hold on it to let him down onto the shelf behind the monument's door (x 87)
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{20, 146}, {34, 143}, {58, 144}, {80, 145}, {104, 144}, {122, 147}, {140, 146}, {150, 148}, {164, 151}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0,
          {{164, 151}, {147, 158}, {136, 174}, {146, 196}, {162, 214}, {170, 228}, {160, 252}, {172, 278}, {174, 289},
           {145, 308}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{14, 80}, {11, 94}, {17, 112}, {20, 146}, {41, 147}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{4, 86}, {24, 86}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{300, 160}, {305, 176}, {298, 190}, {294, 202}, {284, 228}, {289, 244}, {300, 256}, {314, 277}, {314, 301},
           {314, 330}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{290, 168}, {316, 168}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{14, 80}, {24, 71}, {38, 63}, {58, 56}, {80, 55}, {104, 50}, {126, 49}, {150, 53}, {172, 59}, {196, 69},
           {210, 86}, {221, 122}, {226, 128}, {233, 96}, {252, 97}, {270, 114}, {286, 132}, {300, 160}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{8, 76}, {5, 100}, {12, 152}, {140, 154}, {128, 176}, {150, 226}, {164, 292}, {130, 330}, {320, 330},
           {320, 277}, {296, 230}, {310, 156}, {270, 96}, {226, 84}, {196, 58}, {130, 42}, {58, 48}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, -30}, {430, -30}, {430, 330}, {314, 330}, {314, 301}, {314, 277}, {300, 256}, {289, 244}, {284, 228},
           {294, 202}, {298, 190}, {305, 176}, {300, 160}, {286, 132}, {270, 114}, {252, 97}, {233, 96}, {226, 128},
           {221, 122}, {210, 86}, {196, 69}, {172, 59}, {150, 53}, {126, 49}, {104, 50}, {80, 55}, {58, 56}, {38, 63},
           {24, 71}, {14, 80}, {11, 94}, {17, 112}, {20, 146}, {34, 143}, {58, 144}, {80, 145}, {104, 144},
           {122, 147}, {140, 146}, {150, 148}, {164, 151}, {147, 158}, {136, 174}, {146, 196}, {162, 214}, {170, 228},
           {160, 252}, {172, 278}, {176, 288}, {126, 322}, {-30, 330}}},
     },
     SEM_MANCHA},
    // 44 BLOCO_D1_2 -- out of the open cleft onto a ledge, then down the upright wall into the hall below
    {{
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{160, -20}, {160, 20}, {158, 38}, {154, 56}, {151, 80}, {147, 98}, {142, 118}, {137, 134}, {135, 142}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{96, 146}, {104, 147}, {112, 146}, {120, 144}, {135, 142}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0,
          {{90, 60}, {93, 72}, {91, 86}, {95, 100}, {93, 116}, {97, 130}, {96, 146}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0,
          {{135, 142}, {139, 160}, {144, 180}, {148, 202}, {147, 224}, {141, 244}, {136, 262}, {134, 282},
           {136, 300}, {136, 330}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{135, 142}, {150, 146}, {170, 152}, {186, 172}, {198, 176}, {214, 154}, {240, 150}, {262, 168},
           {274, 170}, {290, 152}, {310, 164}, {330, 150}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{330, 150}, {338, 164}, {346, 184}, {350, 204}, {344, 222}, {332, 236}, {322, 250}, {318, 266},
           {324, 284}, {330, 300}, {330, 330}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{82, 66}, {100, 66}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, true, 0, {{90, 20}, {87, 33}, {92, 47}, {90, 60}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{135, 142}, {133, 150}, {130, 220}, {129, 330}, {337, 330}, {336, 300}, {358, 212}, {356, 156},
           {334, 142}, {240, 144}, {150, 139}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-2, -20}, {90, -20}, {90, 20}, {87, 33}, {92, 47}, {90, 60}, {93, 72}, {91, 86}, {95, 100}, {93, 116},
           {97, 130}, {96, 146}, {104, 147}, {112, 146}, {120, 144}, {135, 142}, {139, 160}, {144, 180}, {148, 202},
           {147, 224}, {141, 244}, {136, 262}, {134, 282}, {136, 300}, {136, 330}, {-2, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{160, -20}, {160, 20}, {158, 38}, {154, 56}, {151, 80}, {147, 98}, {142, 118}, {137, 134}, {135, 142},
           {150, 146}, {170, 152}, {186, 172}, {198, 176}, {214, 154}, {240, 150}, {262, 168}, {274, 170},
           {290, 152}, {310, 164}, {330, 150}, {338, 164}, {346, 184}, {350, 204}, {344, 222}, {332, 236},
           {322, 250}, {318, 266}, {324, 284}, {330, 300}, {330, 330}, {402, 330}, {402, -20}}},
     },
     SEM_MANCHA},
    // 45 BLOCO_D1_3 -- its left wall rests vertically midway so he can get his breath back before the upper overhang
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0,
          {{174, -11}, {145, 8}, {126, 22}, {126, 58}, {108, 76}, {88, 104}, {69, 142}, {69, 171}, {76, 219}}},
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
           {76, 209}, {68, 173}, {68, 141}, {88, 104}, {108, 76}, {126, 58}, {126, 22}, {176, -12}, {-9, -17}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_CHAVE_USADA, false, 0,
          {{-20, -7}, {-16, 313}, {175, 314}, {175, 249}, {125, 231}, {76, 209}, {68, 173}, {68, 141},
           {88, 104}, {108, 76}, {126, 58}, {126, 22}, {176, -12}, {-9, -17}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_CHAVE_USADA, false, 0,
          {{238, 315}, {413, 316}, {413, 273}, {378, 272}, {329, 269}, {289, 266}, {241, 266}, {237, 300}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{106, 129}, {110, 146}, {192, 155}, {318, 164}, {368, 166}, {386, 160}, {419, 137}, {428, -20},
           {314, -23}, {314, 1}, {310, 86}, {217, 97}, {160, 110}, {108, 128}}},
     },
     SEM_MANCHA},
    // 46 BLOCO_D1_4 -- a low cave off 45's floor, a rest before the climb down the wall into 49; its floor
    // meets 45's lowest floor at the height it has in each state of the gap (273.89 whole, 273 open)
    {{
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{-13, 160}, {8, 144}, {26, 139}, {44, 133}, {60, 132}, {82, 135}, {101, 134}, {120, 140}, {136, 152},
           {150, 170}}},
         {LC_TIPO_PISO, CONDICAO_CHAVE_NAO_USADA, false, 0, {{-17, 272}, {1, 274}, {25, 274}, {56, 274}}},
         {LC_TIPO_PISO, CONDICAO_CHAVE_USADA, false, 0, {{-20, 272}, {0, 273}, {29, 273}, {56, 274}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{56, 274}, {56, 300}, {60, 360}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, true, 0,
          {{150, 170}, {153, 186}, {148, 199}, {150, 214}, {145, 230}, {138, 245}, {129, 257}, {117, 266},
           {108, 277}, {103, 289}, {100, 298}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{-30, 146}, {-30, 282}, {52, 282}, {52, 330}, {104, 330}, {104, 296}, {110, 281}, {120, 270}, {132, 260},
           {142, 247}, {150, 231}, {156, 214}, {156, 184}, {153, 166}, {138, 148}, {122, 136}, {100, 130},
           {60, 128}, {24, 134}, {6, 140}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_CHAVE_NAO_USADA, false, 0,
          {{-30, 272.3}, {-17, 272}, {1, 274}, {25, 274}, {56, 274}, {56, 300}, {60, 360}, {-30, 360}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_CHAVE_USADA, false, 0,
          {{-30, 271.5}, {-20, 272}, {0, 273}, {29, 273}, {56, 274}, {56, 300}, {60, 360}, {-30, 360}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, -30}, {430, -30}, {430, 330}, {100, 330}, {100, 298}, {103, 289}, {108, 277}, {117, 266},
           {129, 257}, {138, 245}, {145, 230}, {150, 214}, {148, 199}, {153, 186}, {150, 170}, {136, 152},
           {120, 140}, {101, 134}, {82, 135}, {60, 132}, {44, 133}, {26, 139}, {8, 144}, {-13, 160}, {-30, 160}}},
     },
     SEM_MANCHA},
    // 47 BLOCO_D1_5 -- the ice step jutting from the hall's leaning west wall over a deep recess, down onto a
    // floor of fallen blocks, then east into the low tunnel under a roof that sags and lifts
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0,
          {{136, -30}, {136, 0}, {127, 26}, {125, 40}, {138, 63}, {130, 72}, {118, 79}, {106, 85}, {96, 94},
           {90, 106}, {91, 116}, {96, 122}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{330, -30}, {330, 0}, {324, 10}, {317, 22}, {315, 34}, {322, 44}, {333, 52}, {340, 66}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{340, 66}, {348, 72}, {356, 78}, {364, 79}, {372, 74}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{372, 74}, {380, 67}, {388, 64}, {396, 70}, {400, 76}, {420, 76}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{96, 122}, {106, 125}, {118, 121}, {130, 120}, {150, 118}, {168, 124}, {186, 127}, {204, 122}, {220, 117},
           {236, 112}, {252, 111}, {266, 116}, {284, 121}, {300, 119}, {318, 123}, {344, 124}, {360, 120}, {378, 121},
           {400, 122}, {420, 122}}},
         {LC_TIPO_GELO, CONDICAO_GELO, false, -1, {{140, 68}, {188, 68}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{130, -30}, {124, 12}, {118, 40}, {124, 56}, {98, 80}, {82, 108}, {86, 130}, {430, 128}, {430, 68},
           {388, 56}, {364, 72}, {336, 42}, {324, 30}, {334, 10}, {338, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, -30}, {136, -30}, {136, 0}, {127, 26}, {125, 40}, {138, 63}, {130, 72}, {118, 79}, {106, 85},
           {96, 94}, {90, 106}, {91, 116}, {96, 122}, {-30, 122}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, 122}, {96, 122}, {106, 125}, {118, 121}, {130, 120}, {150, 118}, {168, 124}, {186, 127}, {204, 122},
           {220, 117}, {236, 112}, {252, 111}, {266, 116}, {284, 121}, {300, 119}, {318, 123}, {344, 124}, {360, 120},
           {378, 121}, {400, 122}, {420, 122}, {430, 122}, {430, 330}, {-30, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{330, -30}, {330, 0}, {324, 10}, {317, 22}, {315, 34}, {322, 44}, {333, 52}, {340, 66}, {348, 72},
           {356, 78}, {364, 79}, {372, 74}, {380, 67}, {388, 64}, {396, 70}, {400, 76}, {420, 76}, {430, 76},
           {430, -30}}},
     },
     SEM_MANCHA},
    // 48 BLOCO_D1_6 -- the beam over a pit whose death line lies well down its ragged throat, then the
    // shaft down into 51
    {{
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{-20, 76}, {0, 76}, {40, 70}, {64, 56}, {94, 50}, {114, 64}, {128, 78}, {148, 62}, {182, 50}, {212, 58},
           {234, 76}, {256, 58}, {300, 46}, {360, 40}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{-20, 122}, {0, 122}, {26, 124}, {48, 121}, {70, 127}, {96, 124}, {120, 126}}},
         {LC_TIPO_EQUILIBRIO, CONDICAO_SEMPRE, false, 0, {{120, 126}, {170, 130}, {220, 124}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{220, 124}, {238, 121}, {256, 127}, {278, 123}, {300, 124}, {310, 124}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0,
          {{310, 124}, {314, 150}, {320, 196}, {322, 240}, {325, 278}, {325, 300}, {327, 326}}},
         {LC_TIPO_MORTE, CONDICAO_SEMPRE, false, 0, {{84, 250}, {258, 250}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{26, 298}, {145, 304}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, true, 0,
          {{120, 126}, {116, 140}, {104, 172}, {98, 204}, {94, 236}, {106, 262}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, true, 0,
          {{220, 124}, {226, 140}, {238, 176}, {246, 206}, {246, 238}, {236, 264}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, true, 0,
          {{360, 40}, {378, 62}, {390, 104}, {386, 150}, {396, 200}, {392, 244}, {398, 296}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{-30, 70}, {90, 42}, {176, 42}, {256, 50}, {330, 28}, {386, 50}, {404, 150}, {406, 330}, {-30, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, -30}, {430, -30}, {430, 330}, {398, 330}, {398, 296}, {392, 244}, {396, 200}, {386, 150},
           {390, 104}, {378, 62}, {360, 40}, {300, 46}, {256, 58}, {234, 76}, {212, 58}, {182, 50}, {148, 62},
           {128, 78}, {114, 64}, {94, 50}, {64, 56}, {40, 70}, {0, 76}, {-20, 76}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, 122}, {-20, 122}, {0, 122}, {26, 124}, {48, 121}, {70, 127}, {96, 124}, {120, 126}, {116, 140},
           {104, 172}, {98, 204}, {94, 236}, {106, 262}, {130, 270}, {170, 276}, {210, 268}, {236, 264}, {246, 238},
           {246, 206}, {238, 176}, {226, 140}, {220, 124}, {238, 121}, {256, 127}, {278, 123}, {300, 124},
           {310, 124}, {314, 150}, {320, 196}, {322, 240}, {325, 278}, {324, 279}, {324, 302}, {179, 306}, {26, 298},
           {19, 283}, {2, 290}, {2, 300}, {-30, 300}}},
     },
     SEM_MANCHA},
    // 49 BLOCO_D1_7 -- the key cave under a hanging tooth: down the wall beside the ice lip to the key,
    // then up the long west wall into 46
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{264, 125}, {284, 121}, {306, 124}, {322, 120}, {340, 122}, {360, 126}, {380, 124}, {400, 125}, {440, 140}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{70, 266}, {115, 265}, {140, 263}, {160, 264}, {182, 260}, {204, 261}, {228, 264}, {250, 262}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0,
          {{56, -30}, {56, 0}, {57, 18}, {60, 38}, {60, 60}, {61, 82}, {62, 104}, {62, 140}, {64, 162}, {64, 188},
           {66, 210}, {68, 240}, {70, 266}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{264, 125}, {262, 142}, {264, 160}, {259, 178}, {260, 200}, {255, 222}, {256, 242}, {250, 262}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{100, 20}, {116, 28}, {130, 29}, {146, 38}, {160, 52}, {172, 62}, {184, 58}, {196, 44}, {212, 44}, {232, 50},
           {250, 50}, {272, 48}, {292, 51}, {312, 58}, {330, 57}, {348, 53}, {364, 56}, {384, 62}, {400, 60},
           {420, 60}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{20, 290}, {40, 290}}},
         {LC_TIPO_GELO, CONDICAO_GELO, false, -1, {{212, 123}, {260, 123}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{50, -30}, {62, 274}, {250, 270}, {264, 246}, {272, 132}, {430, 140}, {430, 54}, {104, 12}, {104, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, -30}, {56, -30}, {56, 0}, {57, 18}, {60, 38}, {60, 60}, {61, 82}, {62, 104}, {62, 140}, {64, 162},
           {64, 188}, {66, 210}, {68, 240}, {70, 266}, {115, 265}, {140, 263}, {160, 264}, {182, 260}, {204, 261},
           {228, 264}, {250, 262}, {256, 242}, {255, 222}, {260, 200}, {259, 178}, {264, 160}, {262, 142}, {264, 125},
           {284, 121}, {306, 124}, {322, 120}, {340, 122}, {360, 126}, {380, 124}, {400, 125}, {440, 140}, {440, 60},
           {420, 60}, {400, 60}, {384, 62}, {364, 56}, {348, 53}, {330, 57}, {312, 58}, {292, 51}, {272, 48}, {250, 50},
           {232, 50}, {212, 44}, {196, 44}, {184, 58}, {172, 62}, {160, 52}, {146, 38}, {130, 29}, {116, 28}, {100, 20},
           {100, -30}, {430, -30}, {430, 330}, {-30, 330}}},
     },
     SEM_MANCHA},
    // 50 BLOCO_D1_8 -- the ice lid over a pit under a hanging rock tooth, broken with the axe from the pit's
    // east wall, which falls away below in an undercut; then across the pit's broken floor and out by the
    // uneven west wall. The west floor's lip runs level with the lid (y 183) for its last 8 px: from the
    // west wall below, the lip is then as near overhead as the lid and, listed before it, is the floor
    // he climbs out onto, whether the lid is there or not
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{226, 170}, {262, 186}, {300, 200}, {334, 216}, {369, 229}, {386, 227}, {398, 229}, {401, 229}, {461, 231}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{112, 280}, {134, 279}, {154, 290}, {166, 286}, {192, 282}, {218, 281}, {232, 287}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{-20, 124}, {0, 125}, {40, 140}, {80, 165}, {96, 175}, {106, 183}, {114, 183}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0,
          {{114, 183}, {108, 196}, {112, 210}, {106, 222}, {114, 244}, {106, 266}, {112, 280}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{226, 170}, {223, 186}, {234, 212}, {247, 240}, {237, 266}, {230, 277}, {232, 287}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{-20, 60}, {0, 60}, {40, 58}, {80, 52}, {120, 50}, {134, 56}, {148, 72}, {160, 78}, {172, 70}, {184, 52},
           {196, 38}, {250, 30}, {300, 24}, {340, 13}, {380, 8}}},
         {LC_TIPO_GELO, CONDICAO_GELO, false, 1, {{114, 183}, {162, 183}}},
         {LC_TIPO_OBSTETO, CONDICAO_GELO, false, 0, {{102, 226}, {124, 226}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{-30, 56}, {-30, 128}, {80, 172}, {100, 184}, {98, 270}, {104, 296}, {240, 296}, {254, 236}, {234, 180},
           {369, 235}, {430, 236}, {430, -6}, {300, 16}, {196, 30}, {170, 60}, {150, 62}, {120, 42}, {0, 54}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, -30}, {430, -30}, {430, -2}, {400, 0}, {380, 8}, {340, 13}, {300, 24}, {250, 30}, {196, 38},
           {184, 52}, {172, 70}, {160, 78}, {148, 72}, {134, 56}, {120, 50}, {80, 52}, {40, 58}, {0, 60}, {-20, 60},
           {-30, 60}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, 124}, {-20, 124}, {0, 125}, {40, 140}, {80, 165}, {96, 175}, {106, 183}, {114, 183}, {108, 196},
           {112, 210}, {106, 222}, {114, 244}, {106, 266}, {112, 280}, {134, 279}, {154, 290}, {166, 286}, {192, 282},
           {218, 281}, {232, 287}, {230, 277}, {237, 266}, {247, 240}, {234, 212}, {223, 186}, {226, 170}, {262, 186},
           {300, 200}, {334, 216}, {369, 229}, {386, 227}, {398, 229}, {401, 229}, {461, 231}, {461, 330}, {-30, 330}}},
     },
     SEM_MANCHA},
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
    // 52 BLOCO_D2_1 -- down the steps of an open face, lowering from each ledge onto the wall below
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
          {{-2, -20}, {90, -20}, {90, 20}, {86, 42}, {91, 56}, {84, 70}, {76, 96}, {70, 112}, {72, 124}, {62, 140},
           {50, 160}, {44, 176}, {30, 200}, {22, 210}, {16, 224}, {10, 236}, {8, 280}, {8, 300}, {8, 330}, {-2, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{160, -20}, {160, 20}, {164, 70}, {158, 124}, {130, 126}, {96, 128}, {99, 170}, {104, 212}, {70, 216},
           {40, 214}, {37, 250}, {34, 280}, {34, 300}, {34, 330}, {240, 330}, {240, 296}, {244, 282}, {246, 270}, {243, 258}, {250, 242},
           {290, 232}, {335, 236}, {338, 270}, {335, 300}, {335, 330}, {402, 330}, {402, -20}}},
     },
     {true, 130, 126, 1}},
    // 53 BLOCO_D2_2 -- the beam over the death pit, its fall seen from the chimney
    {{
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{34, -30}, {34, 0}, {36, 30}, {37, 60}, {44, 74}, {40, 86}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{8, -30}, {8, 0}, {10, 40}, {12, 84}, {18, 142}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{18, 142}, {44, 143}, {76, 146}, {110, 150}}},
         {LC_TIPO_EQUILIBRIO, CONDICAO_SEMPRE, false, 0, {{110, 150}, {170, 157}, {230, 160}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{230, 160}, {280, 158}, {307, 162}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{40, 86}, {64, 94}, {92, 96}, {112, 104}, {136, 98}, {160, 106}, {196, 94}, {222, 70}, {238, 40}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{335, -30}, {335, 0}, {345, 26}, {339, 56}, {332, 150}, {336, 220}, {339, 256}, {335, 300}, {335, 330}}},
         {LC_TIPO_MORTE, CONDICAO_SEMPRE, false, 0, {{90, 288}, {248, 288}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, true, 0, {{104, 170}, {96, 196}, {94, 226}, {100, 258}, {104, 280}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, true, 0, {{231, 170}, {240, 192}, {244, 226}, {238, 258}, {233, 282}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, true, 0, {{304, 176}, {300, 216}, {288, 252}, {276, 288}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{0, 130}, {40, 80}, {120, 92}, {196, 84}, {226, 48}, {314, 38}, {354, 44}, {352, 330}, {256, 330},
           {250, 296}, {86, 296}, {0, 172}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-2, -30}, {8, -30}, {8, 0}, {10, 40}, {12, 84}, {18, 142}, {44, 143}, {76, 146}, {110, 150}, {104, 170},
           {96, 196}, {94, 226}, {100, 258}, {104, 280}, {108, 290}, {140, 294}, {180, 297}, {214, 290}, {236, 292},
           {236, 330}, {-2, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{34, -30}, {34, 0}, {36, 30}, {37, 60}, {44, 74}, {40, 86}, {64, 94}, {92, 96}, {112, 104}, {136, 98},
           {160, 106}, {196, 94}, {222, 70}, {238, 40}, {244, 24}, {240, 0}, {240, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{230, 160}, {280, 158}, {307, 162}, {304, 176}, {300, 216}, {288, 252}, {276, 288}, {270, 300},
           {270, 330}, {228, 330}, {230, 300}, {233, 282}, {238, 258}, {244, 226}, {240, 192}, {231, 170}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{335, -30}, {335, 0}, {345, 26}, {339, 56}, {332, 150}, {336, 220}, {339, 256}, {335, 300}, {335, 330},
           {402, 330}, {402, -30}}},
     },
     SEM_MANCHA},
    // 54 BLOCO_D2_3 -- the monument hall: a beam over a death pit between the slope and the monument.
    // The slope's foot and the beam's east end lie level at y 236 for 10 px and 16 px beside their joint:
    // from the pit's east wall under the foot the slope is then as near overhead as the beam and, listed
    // before it, is the floor he climbs back onto
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{250, 236}, {260, 236}, {300, 200}, {350, 140}, {400, 98}, {420, 98}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{150, 62}, {178, 58}, {196, 50}, {220, 50}, {252, 46}, {270, 50}, {300, 44}, {338, 44}, {360, 38},
           {400, 40}, {420, 40}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{250, 236}, {247, 260}, {244, 280}}},
         {LC_TIPO_EQUILIBRIO, CONDICAO_SEMPRE, false, 0, {{190, 240}, {234, 236}, {250, 236}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{30, 242}, {100, 240}, {154, 239}, {190, 240}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, true, 0, {{40, 150}, {36, 200}, {30, 242}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{40, 150}, {62, 132}, {76, 130}, {90, 120}, {112, 92}, {124, 88}, {150, 62}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, true, 0, {{244, 280}, {242, 296}, {240, 330}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, true, 0, {{190, 240}, {194, 270}, {198, 300}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{28, 150}, {52, 150}}},
         {LC_TIPO_MORTE, CONDICAO_SEMPRE, false, 0, {{180, 290}, {262, 290}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{20, 250}, {24, 196}, {30, 144}, {82, 110}, {142, 54}, {218, 42}, {300, 36}, {400, 32}, {430, 32},
           {430, 106}, {404, 106}, {356, 148}, {306, 206}, {256, 244}, {252, 298}, {190, 298}, {184, 250}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{430, 98}, {420, 98}, {400, 98}, {350, 140}, {300, 200}, {260, 236}, {250, 236}, {247, 260},
           {244, 280}, {243, 290}, {197, 290}, {194, 270}, {190, 240}, {154, 239}, {100, 240}, {30, 242}, {36, 200},
           {40, 150}, {62, 132}, {76, 130}, {90, 120}, {112, 92}, {124, 88}, {150, 62}, {178, 58}, {196, 50},
           {220, 50}, {252, 46}, {270, 50}, {300, 44}, {338, 44}, {360, 38}, {400, 40}, {420, 40}, {430, 40},
           {430, -30}, {-30, -30}, {-30, 330}, {430, 330}}},
     },
     SEM_MANCHA},
    // 55 BLOCO_D2_4 -- the ice ledge in the chimney, broken with the axe from the wall; the long drop beside it
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{-20, 98}, {0, 98}, {40, 94}, {74, 100}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{-20, 40}, {0, 40}, {30, 34}, {60, 30}, {90, 38}, {120, 42}, {150, 36}, {170, 40}, {190, 36}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0,
          {{74, 100}, {70, 160}, {64, 230}, {62, 270}, {62, 300}, {62, 330}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{270, 100}, {274, 128}, {277, 150}, {276, 168}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{335, -30}, {335, 0}, {332, 50}, {332, 120}, {318, 160}, {306, 200}, {304, 226}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{282, 228}, {304, 226}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{282, 228}, {286, 270}, {290, 300}, {290, 330}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{270, 62}, {286, 60}}},
         {LC_TIPO_GELO, CONDICAO_GELO, false, 1, {{270, 100}, {318, 100}}},
         {LC_TIPO_OBSTETO, CONDICAO_GELO, false, 0, {{260, 160}, {280, 160}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{-30, 36}, {0, 36}, {30, 28}, {60, 26}, {90, 34}, {120, 38}, {150, 32}, {170, 36}, {186, 32}, {262, -30},
           {340, -30}, {338, 120}, {324, 162}, {312, 200}, {310, 222}, {292, 232}, {296, 300}, {298, 330}, {56, 330},
           {56, 270}, {58, 230}, {64, 160}, {68, 104}, {-30, 104}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-20, -30}, {270, -30}, {270, 62}, {286, 60}, {282, 72}, {272, 86}, {270, 100}, {274, 128}, {277, 150},
           {276, 168}, {262, 172}, {246, 170}, {230, 176}, {214, 174}, {204, 168}, {196, 150}, {198, 132}, {192, 110},
           {194, 84}, {186, 60}, {190, 36}, {170, 40}, {150, 36}, {120, 42}, {90, 38}, {60, 30}, {30, 34}, {0, 40},
           {-20, 40}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-20, 98}, {0, 98}, {40, 94}, {74, 100}, {70, 160}, {64, 230}, {62, 270}, {62, 300}, {62, 330},
           {-20, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{335, -30}, {335, 0}, {332, 50}, {332, 120}, {318, 160}, {306, 200}, {304, 226}, {282, 228}, {286, 270},
           {290, 300}, {290, 330}, {402, 330}, {402, -30}}},
     },
     SEM_MANCHA},
    // 56 BLOCO_D2_5 -- a drop too long for a short breath: he gets it back on the ledge before stepping off
    {{
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{290, -30}, {290, 0}, {295, 18}, {301, 40}, {302, 60}, {296, 80}, {289, 98}, {287, 114}, {290, 130}}},
         {LC_TIPO_PISO, CONDICAO_CHAVE_NAO_USADA, false, 0,
          {{67, 243}, {209, 249}, {300, 247}, {400, 258}, {420, 258}}},
         {LC_TIPO_PISO, CONDICAO_CHAVE_USADA, false, 0, {{67, 243}, {175, 249}}},
         {LC_TIPO_PISO, CONDICAO_CHAVE_USADA, false, 0, {{239, 249}, {300, 247}, {400, 258}, {420, 258}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_CHAVE_USADA, false, 0, {{175, 249}, {175, 320}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_CHAVE_USADA, false, 0, {{239, 249}, {239, 320}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{150, 128}, {158, 126}, {168, 129}, {180, 131}, {196, 130}, {212, 127}, {228, 129}, {240, 128},
           {256, 131}, {272, 129}, {290, 130}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{150, 128}, {151, 136}, {156, 146}, {168, 150}, {182, 160}, {196, 168}, {210, 164}, {224, 172},
           {238, 184}, {250, 190}, {262, 184}, {276, 178}, {292, 180}, {330, 186}, {346, 192}, {364, 188},
           {382, 194}, {400, 190}, {420, 190}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0,
          {{62, -30}, {62, 0}, {70, 30}, {72, 60}, {60, 96}, {44, 126}, {34, 160}, {40, 196}, {54, 222}, {67, 243}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{48, -30}, {310, -30}, {312, 60}, {300, 122}, {330, 180}, {400, 186}, {430, 186}, {430, 330}, {-30, 330},
           {-30, 250}, {56, 246}, {26, 160}, {52, 80}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_CHAVE_NAO_USADA, false, 0,
          {{-2, -30}, {62, -30}, {62, 0}, {70, 30}, {72, 60}, {60, 96}, {44, 126}, {34, 160}, {40, 196}, {54, 222},
           {67, 243}, {209, 249}, {300, 247}, {400, 258}, {420, 258}, {420, 330}, {-2, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_CHAVE_USADA, false, 0,
          {{-2, -30}, {62, -30}, {62, 0}, {70, 30}, {72, 60}, {60, 96}, {44, 126}, {34, 160}, {40, 196}, {54, 222},
           {67, 243}, {175, 249}, {175, 320}, {175, 330}, {-2, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_CHAVE_USADA, false, 0,
          {{239, 330}, {239, 320}, {239, 249}, {300, 247}, {400, 258}, {420, 258}, {420, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{290, -30}, {290, 0}, {295, 18}, {301, 40}, {302, 60}, {296, 80}, {289, 98}, {287, 114}, {290, 130},
           {272, 129}, {256, 131}, {240, 128}, {228, 129}, {212, 127}, {196, 130}, {180, 131}, {168, 129},
           {158, 126}, {150, 128}, {151, 136}, {156, 146}, {168, 150}, {182, 160}, {196, 168}, {210, 164},
           {224, 172}, {238, 184}, {250, 190}, {262, 184}, {276, 178}, {292, 180}, {330, 186}, {346, 192},
           {364, 188}, {382, 194}, {400, 190}, {420, 190}, {420, -30}}},
     },
     SEM_MANCHA},
    // 57 BLOCO_D2_6 -- the corridor from 56 ends under a lip, where the
    // chimney drops to 58; beyond it a vault rises over a dry shelf
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{-20, 258}, {0, 258}, {22, 256}, {44, 259}, {64, 258}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{64, 258}, {62, 280}, {64, 300}, {64, 330}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{-20, 190}, {0, 190}, {30, 194}, {56, 200}, {80, 197}, {100, 182}, {128, 150}, {170, 124}, {200, 114},
           {214, 111}, {224, 130}, {232, 142}, {240, 126}, {248, 108}, {260, 100}, {300, 96}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{96, 236}, {98, 262}, {96, 284}, {96, 300}, {96, 330}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{96, 236}, {130, 230}, {170, 234}, {214, 226}, {250, 220}, {290, 214}, {324, 212}, {346, 206}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, true, 0, {{300, 96}, {336, 120}, {356, 160}, {352, 190}, {346, 206}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{-30, 184}, {0, 184}, {40, 188}, {80, 190}, {100, 174}, {128, 142}, {170, 116}, {214, 102}, {260, 92},
           {300, 88}, {340, 112}, {364, 160}, {358, 200}, {352, 240}, {120, 244}, {104, 330}, {56, 330}, {56, 264},
           {-30, 264}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-20, 258}, {0, 258}, {22, 256}, {44, 259}, {64, 258}, {62, 280}, {64, 300}, {64, 330}, {-20, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-20, 190}, {-20, -30}, {430, -30}, {430, 330}, {96, 330}, {96, 300}, {96, 284}, {98, 262}, {96, 236},
           {130, 230}, {170, 234}, {214, 226}, {250, 220}, {290, 214}, {324, 212}, {346, 206}, {352, 190},
           {356, 160}, {336, 120}, {300, 96}, {260, 100}, {248, 108}, {240, 126}, {232, 142}, {224, 130},
           {214, 111}, {200, 114}, {170, 124}, {128, 150}, {100, 182}, {80, 197}, {56, 200}, {30, 194}, {0, 190}}},
     },
     SEM_MANCHA},
    // 58 BLOCO_D2_7 -- the ice ledge in the shaft, broken with the axe from the wall beside it. The
    // shaft's east wall gives out at y 184, 4 px under the ledge and 8 px above the cave's roof: no hold
    // on it lies low enough under the ledge to climb over onto the ledge's far end
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0,
          {{64, -30}, {64, 0}, {60, 60}, {50, 120}, {42, 176}, {44, 240}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{96, -30}, {96, 0}, {100, 80}, {97, 176}, {97.5, 184}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{98, 192}, {126, 190}, {160, 176}, {184, 172}, {220, 150}, {250, 140}, {290, 110}, {318, 102}, {350, 76},
           {372, 72}, {394, 60}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{394, 60}, {392, 90}, {390, 116}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{382, 70}, {402, 70}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{370, 118}, {390, 116}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{370, 118}, {366, 145}, {368, 170}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{336, 172}, {368, 170}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{336, 172}, {338, 210}, {340, 246}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{44, 240}, {70, 244}, {102, 242}, {140, 247}, {178, 245}, {220, 250}, {256, 247}, {290, 244}, {318, 248},
           {340, 246}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{340, 246}, {344, 280}, {344, 300}, {344, 330}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, true, 0, {{22, 262}, {26, 290}}},
         {LC_TIPO_GELO, CONDICAO_GELO, false, -1, {{41, 180}, {89, 180}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{56, -30}, {104, -30}, {108, 80}, {104, 184}, {160, 168}, {220, 142}, {290, 102}, {350, 68}, {396, 52},
           {400, 120}, {380, 176}, {380, 330}, {336, 330}, {336, 262}, {30, 262}, {34, 176}, {42, 120}, {54, 60}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, -30}, {64, -30}, {64, 0}, {60, 60}, {50, 120}, {42, 176}, {44, 240}, {70, 244}, {102, 242},
           {140, 247}, {178, 245}, {220, 250}, {256, 247}, {290, 244}, {318, 248}, {340, 246}, {344, 280},
           {344, 300}, {344, 330}, {-30, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{96, -30}, {96, 0}, {100, 80}, {97, 176}, {97.5, 184}, {98, 192}, {126, 190}, {160, 176}, {184, 172},
           {220, 150}, {250, 140}, {290, 110}, {318, 102}, {350, 76}, {372, 72}, {394, 60}, {392, 90}, {390, 116},
           {370, 118}, {366, 145}, {368, 170}, {336, 172}, {338, 210}, {340, 246}, {372, 262}, {372, 330},
           {430, 330}, {430, -30}}},
     },
     SEM_MANCHA},
    // 59 BLOCO_D2_8 -- the key in a low grotto behind the false wall, under a roof that comes down over it
    // from a high alcove in the west wall: down the chimney's stepped ledges, over the beam by the death pit
    // and back up the same way. The beam and the floor east of it lie level at y 250: from the pit's
    // short east wall under their joint the floor is then as near overhead as the beam and, listed
    // before it, is the floor he climbs onto
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{344, -30}, {344, 0}, {347, 60}, {346, 120}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{372, 40}, {374, 90}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{364, 48}, {384, 48}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{356, 92}, {374, 90}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{356, 92}, {362, 118}, {354, 150}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{336, 152}, {354, 150}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{336, 152}, {341, 182}, {333, 214}, {334, 250}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{290, 250}, {334, 250}}},
         {LC_TIPO_EQUILIBRIO, CONDICAO_SEMPRE, false, 0, {{230, 250}, {290, 250}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{56, 260}, {78, 259}, {90, 261}, {120, 255}, {170, 251}, {230, 250}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{230, 250}, {232, 275}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{232, 275}, {250, 276}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{290, 250}, {286, 268}}},
         {LC_TIPO_MORTE, CONDICAO_SEMPRE, false, 0, {{218, 292}, {302, 292}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{50, 170}, {54, 186}, {45, 214}, {56, 260}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{20, 172}, {50, 170}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{16, 98}, {11, 116}, {15, 148}, {20, 172}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{8, 104}, {28, 104}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{16, 98}, {30, 95}, {48, 108}, {60, 140}, {78, 174}, {100, 184}, {118, 174}, {144, 137}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{144, 137}, {190, 137}, {228, 150}, {258, 176}, {276, 154}, {300, 160}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{300, 160}, {322, 146}, {346, 120}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{338, -30}, {380, -30}, {382, 96}, {384, 150}, {346, 256}, {306, 298}, {226, 298}, {60, 272}, {40, 220},
           {42, 180}, {6, 180}, {4, 92}, {144, 90}, {338, 100}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{344, -30}, {344, 0}, {347, 60}, {346, 120}, {322, 146}, {300, 160}, {276, 154}, {258, 176}, {228, 150},
           {190, 137}, {144, 137}, {118, 174}, {100, 184}, {78, 174}, {60, 140}, {48, 108}, {30, 95}, {16, 98},
           {11, 116}, {15, 148}, {20, 172}, {50, 170}, {54, 186}, {45, 214}, {56, 260}, {78, 259}, {90, 261},
           {120, 255}, {170, 251}, {230, 250}, {232, 275}, {250, 276}, {248, 296}, {294, 296}, {286, 268}, {290, 250},
           {334, 250}, {333, 214}, {341, 182}, {336, 152}, {354, 150}, {362, 118}, {356, 92}, {374, 90},
           {372, 40}, {372, -30}, {430, -30}, {430, 330}, {-30, 330}, {-30, -30}}},
     },
     SEM_MANCHA},
    // 60 BLOCO_E_1 -- the key gaps' shaft, the ice ledge jutting from its
    // west wall; under the ledge the wall is cut back at once, so that
    // climbing up from below he comes out beside the ledge's root and steps
    // onto it there, never over the ledge to its far end.
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0,
          {{175, -30}, {175, 0}, {175, 20}, {172, 46}, {166, 70}, {161, 96}, {165, 124}, {173, 150}, {173, 170},
           {158, 175}, {156, 186}, {160, 222}, {165, 250}, {176, 274}, {175, 300}, {175, 330}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{238.5, -30}, {238.5, 0}, {236, 28}, {242, 58}, {250, 90}, {247, 120}, {240, 148}, {238, 180}, {245, 212},
           {251, 240}, {245, 270}, {239, 300}, {239, 330}}},
         {LC_TIPO_GELO, CONDICAO_GELO, false, 1, {{173, 170}, {221, 170}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{150, -30}, {262, -30}, {270, 90}, {262, 160}, {274, 240}, {262, 330}, {150, 330}, {140, 220},
           {146, 100}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{175, -30}, {175, 0}, {175, 20}, {172, 46}, {166, 70}, {161, 96}, {165, 124}, {173, 150}, {173, 170},
           {158, 175}, {156, 186}, {160, 222}, {165, 250}, {176, 274}, {175, 300}, {175, 330}, {-30, 330},
           {-30, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{238.5, -30}, {430, -30}, {430, 330}, {239, 330}, {239, 300}, {245, 270}, {251, 240}, {245, 212}, {238, 180},
           {240, 148}, {247, 120}, {250, 90}, {242, 58}, {236, 28}, {238.5, 0}}},
     },
     SEM_MANCHA},
    // 61 BLOCO_E_2 -- the shaft from 60 comes down through the roof of a
    // leaning cave and leaves through its floor: a lip of rock hangs either
    // side of it, the floor sinks west under a lumpy vault and climbs east
    // into a tall cleft, and the beam across the hole catches whoever falls
    // from the ice ledge above.
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{175, -30}, {175, 0}, {173, 26}, {168, 52}, {166, 80}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{22, 124}, {34, 98}, {58, 84}, {76, 90}, {96, 70}, {122, 64}, {138, 74}, {154, 70}, {166, 80}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{22, 124}, {14, 146}, {26, 168}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{26, 168}, {50, 171}, {74, 160}, {98, 156}, {120, 142}, {146, 134}, {164, 129}, {180, 126}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0,
          {{180, 126}, {176, 160}, {182, 200}, {174, 244}, {176, 280}, {176, 300}, {176, 330}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{230, 126}, {254, 131}, {278, 122}, {300, 116}, {322, 104}, {342, 100}, {362, 92}}},
         {LC_TIPO_EQUILIBRIO, CONDICAO_SEMPRE, false, 0, {{182, 122}, {228, 122}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{239, -30}, {239, 0}, {241, 30}, {237, 62}, {246, 100}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{246, 100}, {256, 70}, {274, 58}, {290, 66}, {306, 42}, {330, 36}, {352, 44}, {372, 30}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{372, 30}, {384, 52}, {376, 74}, {362, 92}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{230, 126}, {234, 170}, {228, 214}, {234, 256}, {228, 290}, {228, 300}, {228, 330}}},
         // The cave's back wall shows only inside the shafts and the two
         // halls; the rest of its outline lies under the snow, so it is coarse.
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{160, -30}, {252, -30}, {404, 40}, {244, 330}, {164, 330}, {2, 184}, {2, 110}, {60, 56}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{175, -30}, {175, 0}, {173, 26}, {168, 52}, {166, 80}, {154, 70}, {138, 74}, {122, 64}, {96, 70},
           {76, 90}, {58, 84}, {34, 98}, {22, 124}, {14, 146}, {26, 168}, {50, 171}, {74, 160}, {98, 156},
           {120, 142}, {146, 134}, {164, 129}, {180, 126}, {176, 160}, {182, 200}, {174, 244}, {176, 280},
           {176, 300}, {176, 330}, {-30, 330}, {-30, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{239, -30}, {239, 0}, {241, 30}, {237, 62}, {246, 100}, {256, 70}, {274, 58}, {290, 66}, {306, 42},
           {330, 36}, {352, 44}, {372, 30}, {384, 52}, {376, 74}, {362, 92}, {342, 100}, {322, 104}, {300, 116},
           {278, 122}, {254, 131}, {230, 126}, {234, 170}, {228, 214}, {234, 256}, {228, 290}, {228, 300},
           {228, 330}, {430, 330}, {430, -30}}},
     },
     SEM_MANCHA},
    // 62 BLOCO_E_3
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{90, 240}, {94, 270}, {92, 300}, {92, 330}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{90, 240}, {104, 214}, {124, 198}, {170, 180}, {230, 186}, {262, 200}, {290, 212}, {340, 228},
           {400, 232}, {420, 232}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{140, 285}, {172, 280}, {200, 281}, {260, 286}, {320, 282}, {362, 284}, {400, 285}, {420, 285}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{140, 285}, {137, 294}, {138, 300}, {138, 330}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{78, 330}, {80, 240}, {104, 192}, {168, 166}, {236, 172}, {300, 198}, {360, 218}, {430, 222},
           {430, 294}, {150, 294}, {150, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, -30}, {430, -30}, {430, 232}, {420, 232}, {400, 232}, {340, 228}, {290, 212}, {262, 200},
           {230, 186}, {170, 180}, {124, 198}, {104, 214}, {90, 240}, {94, 270}, {92, 300}, {92, 330},
           {-30, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{140, 285}, {172, 280}, {200, 281}, {260, 286}, {320, 282}, {362, 284}, {400, 285}, {420, 285},
           {430, 285}, {430, 330}, {138, 330}, {138, 300}, {137, 294}}},
     },
     SEM_MANCHA},
    // 63 BLOCO_E_4 -- the shaft down from 61 swells into a hollow in its east
    // wall, then its west wall gives out over the gallery west to 62; the slot
    // at the gallery's east end drops onto the ice floor of 66.
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0,
          {{176, -30}, {176, 0}, {180, 34}, {174, 70}, {168, 104}, {172, 140}, {166, 176}, {170, 210}, {176, 236}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{-20, 232}, {0, 232}, {40, 228}, {90, 236}, {130, 230}, {160, 240}, {176, 236}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{-20, 285}, {0, 285}, {50, 281}, {110, 286}, {150, 283}, {190, 285}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{228, -30}, {228, 0}, {234, 30}, {246, 58}, {262, 84}, {270, 118}, {264, 152}, {250, 176}, {240, 204},
           {232, 246}, {226, 285}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{160, -30}, {246, -30}, {280, 70}, {282, 150}, {256, 200}, {244, 300}, {240, 330}, {184, 330},
           {184, 298}, {-30, 298}, {-30, 220}, {150, 222}, {156, 120}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{176, -30}, {176, 0}, {180, 34}, {174, 70}, {168, 104}, {172, 140}, {166, 176}, {170, 210}, {176, 236},
           {160, 240}, {130, 230}, {90, 236}, {40, 228}, {0, 232}, {-30, 232}, {-30, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, 285}, {0, 285}, {50, 281}, {110, 286}, {150, 283}, {190, 285}, {190, 300}, {190, 330},
           {-30, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{228, -30}, {228, 0}, {234, 30}, {246, 58}, {262, 84}, {270, 118}, {264, 152}, {250, 176}, {240, 204},
           {232, 246}, {226, 285}, {226, 300}, {226, 330}, {430, 330}, {430, -30}}},
     },
     SEM_MANCHA},
    // 64 BLOCO_E_5 -- a side hall off the way down, reached from 67 up the
    // chimney's east wall: two sagging beams over a spiked pit, a spire of
    // rock rising out of the pit between them and a lip of the roof hanging
    // low over each beam, a shelf high in the west and a niche over the
    // chimney.
    {{
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{352, 90}, {350, 150}, {352, 240}, {350, 300}, {350, 330}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{352, 90}, {390, 88}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{392, 40}, {390, 88}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{320, 146}, {318, 190}, {320, 232}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{290, 146}, {320, 146}}},
         // The long beam's ends rest a little above the floors they leave, so
         // that a climber on the pit's faces under them, at the top, reaches
         // for the floor's edge and not for the beam's far end.
         {LC_TIPO_EQUILIBRIO, CONDICAO_SEMPRE, false, 0, {{208, 144}, {250, 154}, {288, 143}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{290, 146}, {296, 176}, {302, 208}, {298, 236}}},
         {LC_TIPO_ESPINHOS, CONDICAO_SEMPRE, false, 0,
          {{76, 262}, {122, 270}, {168, 264}, {220, 264}, {258, 271}, {300, 265}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{180, 146}, {206, 148}}},
         {LC_TIPO_EQUILIBRIO, CONDICAO_SEMPRE, false, 0, {{92, 142}, {134, 149}, {178, 146}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{20, 140}, {56, 137}, {90, 142}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{32, 57}, {44, 92}, {20, 140}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{6, 58}, {32, 57}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{8, 12}, {3, 34}, {6, 58}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{180, 146}, {172, 206}, {166, 246}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{206, 148}, {215, 206}, {222, 246}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{8, 12}, {62, 18}, {104, 14}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{104, 14}, {128, 40}, {150, 86}, {172, 46}, {230, 20}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{230, 20}, {252, 80}, {270, 50}, {296, 24}, {330, 44}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{330, 44}, {360, 34}, {392, 40}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{140, 110}, {160, 110}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{240, 100}, {260, 100}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{60, 200}, {80, 200}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{-2, -2}, {402, -2}, {402, 104}, {362, 104}, {362, 332}, {60, 290}, {-2, 150}}},
         // One rock round the hall: it rises from the bottom edge west of the
         // chimney, follows the hall round and comes back down east of it.
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{320, 330}, {320, 232}, {318, 190}, {320, 146}, {290, 146}, {296, 176}, {302, 208}, {298, 236}, {306, 252},
           {300, 265}, {258, 271}, {220, 264}, {222, 246}, {215, 206}, {206, 148}, {180, 146}, {172, 206}, {166, 246},
           {168, 264}, {122, 270}, {76, 262}, {72, 236}, {84, 200}, {80, 168}, {90, 142}, {56, 137}, {20, 140},
           {44, 92}, {32, 57}, {6, 58}, {3, 34}, {8, 12}, {62, 18}, {104, 14}, {128, 40}, {150, 86}, {172, 46},
           {230, 20}, {252, 80}, {270, 50}, {296, 24}, {330, 44}, {360, 34}, {392, 40}, {390, 88}, {352, 90},
           {350, 150}, {352, 240}, {350, 300}, {350, 330}, {430, 330}, {430, -30}, {-30, -30}, {-30, 330}}},
     },
     SEM_MANCHA},
    // 65 BLOCO_E_6
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0,
          {{92, -30}, {92, 0}, {88, 40}, {80, 80}, {70, 120}, {60, 170}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{60, 170}, {100, 173}, {160, 168}, {220, 172}, {300, 169}, {360, 172}, {400, 170}, {420, 170}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{138, -30}, {138, 0}, {140, 40}, {146, 80}, {150, 110}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{76, -30}, {154, -30}, {164, 92}, {260, 96}, {430, 104}, {430, 184}, {240, 186}, {40, 184}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, -30}, {92, -30}, {92, 0}, {88, 40}, {80, 80}, {70, 120}, {60, 170}, {100, 173}, {160, 168},
           {220, 172}, {300, 169}, {360, 172}, {400, 170}, {420, 170}, {430, 170}, {430, 330}, {-30, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{138, -30}, {430, -30}, {430, 118}, {420, 118}, {400, 118}, {360, 122}, {320, 114}, {260, 112},
           {200, 102}, {150, 110}, {146, 80}, {140, 40}, {138, 0}}},
     },
     SEM_MANCHA},
    // 66 BLOCO_E_7 -- the ice floor at the foot of the funnel from 63's slot,
    // the ladder's shelf under it, the passage from 65 over the lower cave,
    // and the hole down into 71. The funnel's east wall tucks in under the
    // ice floor's end, so that climbing it up from the shelf he comes out
    // beside that end and steps onto the ice there, never over the ice to
    // its far end.
    {{
         {LC_TIPO_GELO2, CONDICAO_GELO, false, 0, {{179, 83}, {247, 83}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{190, 30}, {186, 56}, {179, 83}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{230, 30}, {236, 56}, {247, 80}, {260, 88}, {258, 110}, {262, 138}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{168, 139}, {212, 139}, {250, 139}, {262, 138}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{168, 139}, {169, 175}, {172, 212}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{172, 212}, {196, 196}, {232, 184}, {270, 188}, {306, 178}, {340, 182}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{50, 258}, {100, 248}, {140, 238}, {160, 236}, {200, 236}, {232, 240}, {262, 237}, {298, 242},
           {330, 238}, {364, 241}, {400, 236}, {420, 236}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{-20, 170}, {0, 170}, {40, 172}, {70, 170}, {100, 174}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{16, 216}, {14, 260}, {16, 300}, {16, 330}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{182, -30}, {234, -30}, {240, 40}, {256, 80}, {268, 120}, {272, 146}, {340, 178}, {430, 170},
           {430, 246}, {240, 246}, {150, 248}, {100, 256}, {58, 266}, {58, 332}, {8, 332}, {6, 210},
           {-30, 184}, {-30, 110}, {40, 116}, {80, 120}, {118, 110}, {160, 86}, {176, 60}, {180, 20}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, -30}, {190, -30}, {190, 0}, {188, 14}, {190, 30}, {186, 56}, {179, 83}, {160, 94},
           {120, 118}, {80, 126}, {40, 122}, {0, 118}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{226, -30}, {226, 0}, {228, 14}, {230, 30}, {236, 56}, {247, 80}, {260, 88}, {258, 110}, {262, 138}, {250, 139},
           {212, 139}, {168, 139}, {169, 175}, {172, 212}, {196, 196}, {232, 184}, {270, 188}, {306, 178},
           {340, 182}, {400, 180}, {430, 180}, {430, -30}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{50, 258}, {100, 248}, {140, 238}, {160, 236}, {200, 236}, {232, 240}, {262, 237}, {298, 242},
           {330, 238}, {364, 241}, {400, 236}, {420, 236}, {430, 330}, {-30, 330}, {-30, 170},
           {0, 170}, {40, 172}, {70, 170}, {100, 174}, {96, 190}, {70, 204}, {40, 208}, {16, 216}, {14, 260},
           {16, 300}, {16, 318}, {50, 318}, {50, 300}, {48, 280}}},
     },
     SEM_MANCHA},
    // 67 BLOCO_E_8 -- a side gallery off the lower cave of 66 under a rising
    // roof: down a step, up the tall wall onto the ledge, the chimney up into
    // 64 and a spiked pocket beside it.
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{-20, 236}, {0, 236}, {50, 238}, {100, 236}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{100, 236}, {102, 260}, {106, 284}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{106, 284}, {134, 288}, {160, 283}, {196, 287}, {232, 282}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{252, 62}, {246, 92}, {250, 124}, {241, 156}, {244, 190}, {236, 222}, {238, 252}, {232, 282}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{252, 62}, {290, 58}, {350, 60}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{350, -30}, {350, 0}, {346, 20}, {344, 34}}},
         {LC_TIPO_ESPINHOS, CONDICAO_SEMPRE, false, 0, {{354, 150}, {366, 154}, {378, 151}}},
         {LC_TIPO_OBSTETO, CONDICAO_SEMPRE, false, 0, {{140, 200}, {170, 200}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{350, 60}, {352, 100}, {352, 126}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{36, 150}, {40, 180}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{36, 150}, {62, 136}, {90, 130}, {118, 110}, {150, 98}, {172, 74}, {200, 60}, {218, 38}, {236, 26},
           {256, 18}, {270, 10}, {296, 10}, {320, 6}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{-30, 174}, {30, 140}, {90, 120}, {150, 88}, {200, 50}, {236, 16}, {270, 2}, {316, -30}, {356, -30},
           {356, 28}, {390, 26}, {392, 60}, {390, 130}, {384, 160}, {350, 160}, {344, 70}, {256, 70},
           {240, 290}, {100, 292}, {94, 244}, {-30, 244}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, -30}, {320, -30}, {320, 6}, {296, 10}, {270, 10}, {256, 18}, {236, 26}, {218, 38}, {200, 60},
           {172, 74}, {150, 98}, {118, 110}, {90, 130}, {62, 136}, {36, 150},
           {40, 180}, {-30, 180}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{350, -30}, {430, -30}, {430, 330}, {-30, 330}, {-30, 236}, {0, 236}, {50, 238}, {100, 236},
           {102, 260}, {106, 284}, {134, 288}, {160, 283}, {196, 287}, {232, 282}, {238, 252}, {236, 222},
           {244, 190}, {241, 156}, {250, 124}, {246, 92}, {252, 62}, {290, 58}, {350, 60}, {352, 100}, {352, 126}, {354, 150}, {366, 154}, {378, 151},
           {384, 128}, {380, 96}, {386, 60}, {378, 32}, {344, 34}, {346, 20}, {350, 0}}},
     },
     SEM_MANCHA},
    // 68 BLOCO_E_9
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{150, 58}, {176, 57}, {204, 59}, {236, 57}, {270, 59}, {306, 58}, {340, 60}, {372, 58}, {400, 58}, {420, 58}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{150, 58}, {138, 66}, {124, 76}, {110, 90}, {100, 106}, {96, 122}, {93, 140}, {97, 164}, {99, 190},
           {105, 214}, {107, 240}, {112, 262}, {114, 285}, {115, 300}, {116, 330}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{4, 285}, {30, 286}, {60, 285}, {86, 285}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{86, 285}, {88, 300}, {88, 330}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0,
          {{30, 60}, {22, 84}, {18, 104}, {10, 128}, {8, 150}, {12, 176}, {6, 200}, {4, 222}, {8, 248}, {4, 270},
           {4, 285}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{30, 60}, {48, 50}, {70, 36}, {110, 18}, {150, 6}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{150, 6}, {190, 3}, {230, 2}, {276, 3}, {320, 4}, {360, 4}, {398, 6}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{52, 46}, {58, 80}, {62, 112}}},
         // The back wall shows only in the gallery, the hall beside the slab
         // and the crevasse; its outline lies under the snow, so it is coarse.
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{-10, 56}, {150, -6}, {430, -6}, {430, 68}, {150, 68}, {104, 120}, {126, 330}, {-10, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, -30}, {430, -30}, {430, 6}, {398, 6}, {360, 4}, {320, 4}, {276, 3}, {230, 2}, {190, 3}, {150, 6}, {110, 18}, {70, 36},
           {66, 80}, {62, 112}, {58, 80}, {52, 46}, {48, 50}, {30, 60}, {22, 84}, {18, 104}, {10, 128},
           {8, 150}, {12, 176}, {6, 200}, {4, 222}, {8, 248}, {4, 270}, {4, 285}, {4, 330}, {-30, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{4, 285}, {30, 286}, {60, 285}, {86, 285}, {88, 300}, {88, 330}, {-2, 330}, {-2, 285}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{150, 58}, {176, 57}, {204, 59}, {236, 57}, {270, 59}, {306, 58}, {340, 60}, {372, 58}, {400, 58}, {420, 58},
           {430, 58}, {430, 330}, {116, 330},
           {115, 300}, {114, 285}, {112, 262}, {107, 240}, {105, 214}, {99, 190}, {97, 164}, {93, 140}, {96, 122},
           {100, 106}, {110, 90}, {124, 76}, {138, 66}}},
     },
     SEM_MANCHA},
    // 69 BLOCO_E_10
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{-20, 58}, {0, 58}, {22, 59}, {44, 64}, {66, 70}, {84, 78}, {104, 83}, {124, 94}, {142, 98}, {164, 108},
           {186, 117}, {204, 120}, {228, 131}, {250, 135}, {272, 145}, {296, 149}, {314, 152}, {332, 155}}},
         {LC_TIPO_EQUILIBRIO, CONDICAO_SEMPRE, false, 0, {{334, 157}, {366, 158}, {400, 160}, {420, 160}}},
         {LC_TIPO_MORTE, CONDICAO_SEMPRE, false, 0, {{300, 272}, {420, 272}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{4, 6}, {40, 10}, {62, 18}, {84, 22}, {110, 34}, {150, 40}, {176, 56}, {200, 58}, {232, 70},
           {260, 66}, {290, 86}, {320, 92}, {350, 100}, {372, 98}, {396, 104}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, true, 0,
          {{332, 155}, {326, 180}, {331, 210}, {323, 238}, {326, 266}, {318, 292}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{-30, 0}, {4, 0}, {40, 4}, {62, 12}, {84, 14}, {110, 26}, {150, 32}, {176, 48}, {200, 50}, {232, 62},
           {260, 58}, {290, 78}, {320, 84}, {350, 92}, {372, 90}, {396, 96}, {430, 96}, {430, 296},
           {310, 296}, {316, 240}, {320, 166}, {296, 158}, {228, 140}, {164, 116}, {104, 92}, {44, 72},
           {0, 66}, {-30, 66}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, -30}, {430, -30}, {430, 104}, {396, 104}, {372, 98}, {350, 100}, {320, 92}, {290, 86}, {260, 66},
           {232, 70}, {200, 58}, {176, 56}, {150, 40}, {110, 34}, {84, 22}, {62, 18}, {40, 10}, {4, 6},
           {-30, 6}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, 58}, {-20, 58}, {0, 58}, {22, 59}, {44, 64}, {66, 70}, {84, 78}, {104, 83}, {124, 94}, {142, 98},
           {164, 108}, {186, 117}, {204, 120}, {228, 131}, {250, 135}, {272, 145}, {296, 149}, {314, 152},
           {332, 155}, {326, 180}, {331, 210}, {323, 238}, {326, 266}, {318, 292}, {332, 294}, {346, 288},
           {360, 294}, {374, 287}, {388, 292}, {400, 290}, {430, 290}, {430, 330}, {-30, 330}}},
     },
     SEM_MANCHA},
    // 70 BLOCO_E_11
    {{
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{44, 158}, {114, 119}, {192, 69}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{278, 78}, {300, 80}, {322, 77}, {346, 79}, {372, 76}, {400, 78}, {420, 78}}},
         {LC_TIPO_EQUILIBRIO, CONDICAO_SEMPRE, false, 0, {{-20, 160}, {42, 160}}},
         // The chasm: a throat that narrows as it goes down, its far lip
         // overhanging; whoever falls in meets the death line at its bottom.
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0,
          {{192, 69}, {188, 96}, {191, 126}, {186, 158}, {192, 196}, {204, 256}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{278, 78}, {270, 92}, {272, 108}, {280, 136}, {286, 170}, {280, 206}, {272, 236}, {262, 258}}},
         {LC_TIPO_MORTE, CONDICAO_SEMPRE, false, 0, {{-20, 272}, {290, 272}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{4, 104}, {64, 94}}},
         {LC_TIPO_EQUILIBRIO, CONDICAO_ESCADA2_USADA, false, 0, {{192, 69}, {278, 78}}},
         // The face of the pit under the beam's end, seen from the beam.
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, true, 0,
          {{44, 158}, {39, 182}, {45, 206}, {41, 232}, {48, 258}, {52, 290}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{66, 66}, {61, 80}, {64, 94}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{66, 66}, {134, 46}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{132, 20}, {128, 34}, {134, 46}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{132, 20}, {150, 16}, {172, 15}, {194, 10}, {214, 10}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{214, 10}, {258, 6}, {282, 10}, {306, 10}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{306, 10}, {398, 26}}},
         // The back wall shows in the gallery, the chasm and the pit under
         // the beam; only its foot over the pit's floor is seen, the rest of
         // its outline lies under the snow and is coarse.
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{-30, 96}, {52, 88}, {52, 58}, {120, -10}, {430, -10}, {430, 88}, {300, 180}, {266, 296}, {-30, 296}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, -30}, {216, -30}, {214, 10}, {194, 10}, {172, 15}, {150, 16}, {132, 20}, {128, 34}, {134, 46},
           {66, 66}, {61, 80}, {64, 94}, {4, 104}, {-30, 104}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{212, -30}, {430, -30}, {430, 26}, {398, 26}, {306, 10}, {282, 10}, {258, 6}, {214, 10}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{44, 158}, {114, 119}, {192, 69}, {188, 96}, {191, 126}, {186, 158}, {192, 196}, {204, 256}, {208, 284},
           {206, 304}, {60, 304}, {52, 290}, {48, 258}, {41, 232}, {45, 206}, {39, 182}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{278, 78}, {300, 80}, {322, 77}, {346, 79}, {372, 76}, {400, 78}, {420, 78}, {430, 330}, {-30, 330},
           {0, 290}, {12, 287}, {24, 292}, {36, 286}, {50, 291}, {60, 296}, {206, 296},
           {210, 286}, {220, 292}, {234, 285}, {246, 293}, {258, 284}, {262, 258}, {272, 236}, {280, 206},
           {286, 170}, {280, 136}, {272, 108}, {270, 92}}},
     },
     SEM_MANCHA},
    // 71 BLOCO_E_12
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0, {{16, -30}, {16, 0}, {14, 8}, {12, 16}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{12, 16}, {30, 16}, {50, 17}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0, {{-20, 78}, {0, 78}, {40, 80}, {80, 78}, {112, 80}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{50, 1}, {80, 4}, {104, 14}, {140, 16}, {170, 28}, {200, 30}, {226, 42}, {250, 44}}},
         {LC_TIPO_ESPINHOS, CONDICAO_SEMPRE, false, 0, {{112, 172}, {160, 176}, {206, 172}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, true, 0, {{112, 80}, {118, 108}, {110, 138}, {112, 172}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, true, 0,
          {{250, 44}, {262, 70}, {248, 84}, {230, 96}, {214, 140}, {206, 172}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0, {{2, 26}, {24, 26}, {40, 28}, {50, 24}}},
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{4, -30}, {56, -30}, {58, -6}, {80, -4}, {104, 6}, {140, 8}, {170, 20}, {200, 22}, {228, 34},
           {256, 36}, {272, 70}, {256, 88}, {240, 100}, {222, 140}, {214, 184}, {104, 184}, {102, 88}, {-30, 88},
           {-30, 20}, {4, 20}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, -30}, {16, -30}, {16, 0}, {14, 8}, {12, 16}, {30, 16}, {50, 17}, {50, 24}, {40, 28}, {24, 26},
           {-30, 26}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{50, -30}, {430, -30}, {430, 330}, {-30, 330}, {-30, 78}, {0, 78}, {40, 80}, {80, 78}, {112, 80},
           {118, 108}, {110, 138}, {112, 172}, {160, 176}, {206, 172}, {214, 140}, {230, 96}, {248, 84},
           {262, 70}, {250, 44}, {226, 42}, {200, 30}, {170, 28}, {140, 16}, {104, 14}, {80, 4}, {50, 1}}},
     },
     SEM_MANCHA},
    // 72 BLOCO_E_13
    {{
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0,
          {{88, -30}, {88, 0}, {85, 22}, {88, 46}, {82, 72}, {85, 100}, {80, 124}, {84, 150}}},
         {LC_TIPO_PISO, CONDICAO_SEMPRE, false, 0,
          {{84, 150}, {104, 152}, {126, 150}, {148, 153}, {170, 151}, {196, 154}}},
         {LC_TIPO_PAREDE_ESQ, CONDICAO_SEMPRE, false, 0,
          {{196, 154}, {192, 176}, {194, 200}, {186, 226}, {184, 250}, {177, 274}, {173, 300}, {173, 330}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0, {{115, -30}, {115, 0}, {119, 24}, {116, 46}, {122, 70}}},
         {LC_TIPO_TETO, CONDICAO_SEMPRE, false, 0,
          {{122, 70}, {138, 64}, {156, 68}, {176, 66}, {196, 74}, {214, 76}, {232, 86}, {248, 90}, {262, 100}}},
         {LC_TIPO_PAREDE_DIR, CONDICAO_SEMPRE, false, 0,
          {{262, 100}, {270, 126}, {272, 150}, {280, 176}, {281, 204}, {288, 230}, {285, 256}, {288, 280},
           {287, 300}, {287, 330}}},
         // The cave's back runs on down the shaft to the bottom edge. The
         // block below opens to the sky at its top, but the sky picture is
         // pinned to the screen: carried up here it would show the foot of the
         // mountains deep under ground, and the two are never on one screen.
         {LC_TIPO_POLIGONO_2, CONDICAO_SEMPRE, false, 0,
          {{70, -30}, {130, -30}, {136, 56}, {200, 64}, {276, 92}, {300, 180}, {300, 330}, {165, 330},
           {165, 176}, {150, 176}, {64, 170}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{-30, -30}, {88, -30}, {88, 0}, {85, 22}, {88, 46}, {82, 72}, {85, 100}, {80, 124}, {84, 150},
           {104, 152}, {126, 150}, {148, 153}, {170, 151}, {196, 154}, {192, 176}, {194, 200}, {186, 226},
           {184, 250}, {177, 274}, {173, 300}, {173, 330}, {-30, 330}}},
         {LC_TIPO_POLIGONO_1, CONDICAO_SEMPRE, false, 0,
          {{115, -30}, {430, -30}, {430, 330}, {287, 330}, {287, 300}, {288, 280}, {285, 256}, {288, 230},
           {281, 204}, {280, 176}, {272, 150}, {270, 126}, {262, 100}, {248, 90}, {232, 86}, {214, 76}, {196, 74},
           {176, 66}, {156, 68}, {138, 64}, {122, 70}, {116, 46}, {119, 24}, {115, 0}}},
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
