// The first hard part's route, as a list of steps that a restored checkpoint
// takes up at its own step: from the top of block 44, through the false wall
// of block 51, the ice of block 50 broken from the wall beside it and the key
// of block 49, to the lowest floor of block 45; then up its left wall
// (resting on its upright stretch) to the monument of block 43, where the key
// opens the gap, and back down through the gap into block 60.
#include <gtest/gtest.h>

#include "apoio/passos.h"
#include "apoio/roteiros_partes.h"

namespace {

// The list is built anew on each call, and its goals read the map passed in (false wall, ice, key
// used) by reference as the route runs, so that Fase must outlive every run of the list. Steps
// given in braces set only name, inputs and goal, so their frame limit is 0 and only the route's
// whole limit bounds them. Each landing goal accepts standing on a floor, crouching or a tumble,
// since a fall may end in any of these.
std::vector<Passo> passosDaParteDificil1(Fase& f) {
    // The column and row of the ice's block are found once, while the list is built; the step that
    // breaks the ice ends when the map no longer has ice in that cell, whichever block he is in by
    // then.
    const int x50 = f.encontra(BLOCO_D1_8, true), y50 = f.encontra(BLOCO_D1_8, false);
    // The order is the route: each step starts from where the previous goal left him. Step names
    // are also entry points for percorreDesde, which takes the first step with a matching name, so
    // renaming a step named in rotaDificil1 makes a checkpoint's run fail before it plays a frame;
    // "51: the breath back" appears twice, so it would not serve as an entry point. The
    // upright-stretch waits hold him on the wall only until oxygen reaches 0.99, with no keys.
    return {
        desceParedeAte("44: down the entry wall to the rest ledge", [](const Protagonista& p) { return emPeNaLinhaDePiso(p); }),
        agachaEDesceNaParede("44: lower onto the wall below the ledge"),
        desceParedeAte("44-47: down onto the ice step",
                       [](const Protagonista& p) { return emPeNaLinhaDePiso(p) && p.linhaGuia->tipo == LC_TIPO_GELO; }),
        {"47: off the ice step", sempreAs(soDir()),
         [](const Protagonista& p) { return p.estado == ESTADO_CAINDO; }},
        espera("47: land on the floor below",
               [](const Protagonista& p) { return emPeNaLinhaDePiso(p) || p.estado == ESTADO_AGACHADO || p.estado == ESTADO_TOMBO; }),
        {"47-48: east to the beam", sempreAs(soDir()),
         [](const Protagonista& p) { return emBloco(p, BLOCO_D1_6) && p.posx >= 100; }},
        andaEquilibrandoAte("48: over the beam above the death pit", true, 300),
        agachaEDesceNaParede("48: lower onto the wall into block 51"),
        desceParedeAte("48-51: down to the wall's end", [](const Protagonista& p) { return emBloco(p, BLOCO_D1_9) && !seguraLinhaDeParede(p); }),
        espera("51: land on the low floor",
               [](const Protagonista& p) { return emPeNaLinhaDePiso(p) || p.estado == ESTADO_AGACHADO || p.estado == ESTADO_TOMBO; }),
        recuperaOxigenio("51: the breath back", 0.99),
        andaAte("51: west to the long wall", false, 223),
        machadadaNaParede("51: the axe into the long wall"),
        sobeParedeAte("51: up onto the high floor", [](const Protagonista& p) { return emPeNaLinhaDePiso(p); }),
        andaAte("51: west along the high floor", false, 116),
        agachaEDesceNaParede("51: lower onto the short wall"),
        desceParedeAte("51: down to its end", [](const Protagonista& p) { return !seguraLinhaDeParede(p); }),
        espera("51: land on the west floor",
               [](const Protagonista& p) { return emPeNaLinhaDePiso(p) || p.estado == ESTADO_AGACHADO || p.estado == ESTADO_TOMBO; }),
        {"51: up and to the false wall", sempreAs(soDir()),
         [](const Protagonista& p) { return emPeNaLinhaDePiso(p) && p.posx >= 150; }},
        golpes("51: break the false wall", [&f](const Protagonista&) { return !f.temParedeFalsa; }),
        recuperaOxigenio("51: the breath back", 0.99),
        {"51-50: west up the slope", sempreAs(soEsq()),
         [](const Protagonista& p) { return emBloco(p, BLOCO_D1_8) && emPeNaLinhaDePiso(p) && p.posx <= 232; }},
        agachaEDesceNaParede("50: lower onto the wall beside the ice"),
        golpes("50: break the ice with the axe", [&f, x50, y50](const Protagonista&) { return !f.geloEm(x50, y50); }),
        desceParedeAte("50: down to the pit floor", [](const Protagonista& p) { return emPeNaLinhaDePiso(p); }),
        andaAte("50: west to the wall under the ice", false, 124),
        machadadaNaParede("50: the axe into it"),
        sobeParedeAte("50: up past where the ice was", [](const Protagonista& p) { return emPeNaLinhaDePiso(p); }),
        {"50-49: west up the floor", sempreAs(soEsq()),
         [](const Protagonista& p) { return emBloco(p, BLOCO_D1_7) && p.posx <= 268; }},
        agachaEDesceNaParede("49: lower onto the wall down to the key"),
        desceParedeAte("49: down to the key's floor", [](const Protagonista& p) { return emPeNaLinhaDePiso(p); }),
        {"49: to the key", sempreAs(soEsq()), [](const Protagonista& p) { return p.temChave; }},
        andaAte("49: to the wall", false, 81),
        recuperaOxigenio("49: the breath back", 0.99),
        machadadaNaParede("49: the axe into the west wall"),
        sobeParedeAte("49-46: up into the low cave", [](const Protagonista& p) { return emBloco(p, BLOCO_D1_4) && emPeNaLinhaDePiso(p); }),
        {"46-45: west onto the lowest floor", sempreAs(soEsq()),
         [](const Protagonista& p) { return emBloco(p, BLOCO_D1_3) && emPeNaLinhaDePiso(p) && p.posx <= 300; }},
        andaAte("45: west to the foot of the left wall", false, 86),
        recuperaOxigenio("45: the breath back under the left wall", 0.99),
        machadadaNaParede("45: the axe into the left wall"),
        sobeParedeAte("45: up the lower overhang to the upright stretch",
                      [](const Protagonista& p) { return emBloco(p, BLOCO_D1_3) && seguraLinhaDeParede(p) && p.posy <= 56; }),
        espera("45: hold on the upright stretch until the breath is back",
               [](const Protagonista& p) { return p.stamina >= 0.99; }),
        sobeParedeAte("45-43: up the upper overhang onto the monument's floor",
                      [](const Protagonista& p) { return emBloco(p, BLOCO_D1_1) && emPeNaLinhaDePiso(p); }),
        andaAte("43: west to the monument", false, 96),
        largaTudo("43: release"),
        escolheItem2("43: choose the key"),
        largaTudo("43: release again"),
        {"43: use the key", sempreAs(soAcao()), [&f](const Protagonista&) { return f.chaveUsada; }},
        largaTudo("43: release the action"),
        recuperaOxigenio("43: the breath back at the monument", 0.99),
        andaAte("43: back east to the wall's top", true, 154),
        agachaEDesceNaParede("43: lower onto the wall down into block 45"),
        desceParedeAte("43-45: down the upper overhang to the upright stretch",
                       [](const Protagonista& p) { return emBloco(p, BLOCO_D1_3) && seguraLinhaDeParede(p) && p.posy >= 40; }),
        espera("45: hold on the upright stretch until the breath is back again",
               [](const Protagonista& p) { return p.stamina >= 0.99; }),
        desceParedeAte("45: down to the lowest floor", [](const Protagonista& p) { return emBloco(p, BLOCO_D1_3) && emPeNaLinhaDePiso(p); }),
        andaAte("45: east to the opened gap", true, 170),
        agachaEDesceNaParede("45: lower onto the gap's wall"),
        desceParedeAte("45-60: down into block 60", [](const Protagonista& p) { return emBloco(p, BLOCO_E_1); }),
    };
}

}  // namespace

// The hard part from its entry (0) or one of its checkpoints: the key used, down into block 60.
void rotaDificil1(Rota& r, char checkpoint) {
    // The first step is the start for checkpoint 0 and for any checkpoint other than B or C.
    std::string desde = "44: down the entry wall to the rest ledge";
    // These names must match the steps' names exactly, or percorreDesde stops at its assertion.
    if (checkpoint == CHECKPOINT_DIFICIL1_B) desde = "48-51: down to the wall's end";
    if (checkpoint == CHECKPOINT_DIFICIL1_C) desde = "49: to the wall";
    // The list is built from the Rota's own map, the one its goals then read as he goes.
    percorreParteDificil(r, passosDaParteDificil1(r.fase()), desde, "hard part 1", checkpoint);
}
