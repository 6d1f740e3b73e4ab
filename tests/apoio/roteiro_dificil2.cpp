// The second hard part's route, as a list of steps that a restored
// checkpoint takes up at its own step: from the top of block 52 to the key
// gap of block 56 and down into block 60: the ice ledge of block 55 broken
// from the wall, the long drop of block 56, the false wall and the key of
// block 59, the climb back up to the monument of block 54, and down again
// through the gap the key opens.
#include <gtest/gtest.h>

#include "apoio/passos.h"
#include "apoio/roteiros_partes.h"

namespace {

// Only renames machadadaNaParede, so the step is whatever that helper builds under the given name.
Passo agarraAFrente(const std::string& nome) { return machadadaNaParede(nome); }

// Axe strokes from the wall until the block's ice is gone.
Passo golpeiaOGelo(const std::string& nome, Fase& f, short bloco) {
    // The ice's coordinates are looked up once, when the step is built, and copied into the
    // predicate. f is captured by reference, so the Fase passed in must outlive the returned step.
    // Strokes go on until geloEm reports no ice at that spot.
    const int x = f.encontra(bloco, true), y = f.encontra(bloco, false);
    return golpes(nome, [&f, x, y](const Protagonista&) { return !f.geloEm(x, y); });
}

// Strokes across a chimney that end only once he holds a wall line whose guide line is of
// tipoDestino. Both uses here ask for LC_TIPO_PAREDE_ESQ, so holding any other wall line leaves
// the step going.
Passo pulaAChamine(const std::string& nome, int tipoDestino) {
    // The && tests seguraLinhaDeParede first, so linhaGuia is read only once he holds a wall line.
    return golpes(nome, [tipoDestino](const Protagonista& p) { return seguraLinhaDeParede(p) && p.linhaGuia->tipo == tipoDestino; });
}

// Builds the whole route in playing order, from the entry wall of 52 down to block 60.
// rotaDificil2 picks where a checkpoint starts by a step's name, so renaming one of those steps
// changes where that start is taken up. Several predicates capture f by reference, so the steps
// must not outlive it.
std::vector<Passo> passosDaParteDificil2(Fase& f) {
    // Returns a factory of predicates, each true once he is in block b; it serves only the last
    // step, which ends as soon as he reaches BLOCO_E_1.
    auto bloco = [](short b) { return [b](const Protagonista& p) { return emBloco(p, b); }; };
    // Braced entries build a Passo from a name, one input held throughout by sempreAs, and an end
    // condition. The return trip after the key checks the same blocks in reverse; for example, it
    // enters 54 on reaching BLOCO_D2_3 at posx 300 or less.
    return {
        desceParedeAte("52: down the entry wall to the ledge", [](const Protagonista& p) { return emPeNaLinhaDePiso(p); }),
        andaAte("52: west along the ledge", false, 101),
        agachaEDesceNaParede("52: lower onto the step below"),
        desceParedeAte("52: down to the second ledge", [](const Protagonista& p) { return emPeNaLinhaDePiso(p); }),
        andaAte("52: west along it", false, 46),
        agachaEDesceNaParede("52: lower onto the wall into block 53"),
        desceParedeAte("52-53: down into the chimney",
                       [](const Protagonista& p) { return emBloco(p, BLOCO_D2_2) && p.posy > 50; }),
        pulaAChamine("53: across the chimney", LC_TIPO_PAREDE_ESQ),
        desceParedeAte("53: down to the floor", [](const Protagonista& p) { return emPeNaLinhaDePiso(p); }),
        andaEquilibrandoAte("53: over the beam above the death pit", true, 300),
        andaAte("53: to the far wall", true, 305),
        agarraAFrente("53: the axe into the far wall"),
        desceParedeAte("53-55: down beside the ice ledge",
                       [](const Protagonista& p) { return emBloco(p, BLOCO_D2_4) && p.posy > 100; }),
        golpeiaOGelo("55: break the ledge with the axe", f, BLOCO_D2_4),
        desceParedeAte("55: down the chimney to its ledge", [](const Protagonista& p) { return emPeNaLinhaDePiso(p); }),
        andaAte("55: to the ledge's edge", false, 288),
        agachaEDesceNaParede("55: lower onto the wall into block 56"),
        desceParedeAte("55-56: down to the checkpoint ledge",
                       [](const Protagonista& p) { return emBloco(p, BLOCO_D2_5) && emPeNaLinhaDePiso(p); }),
        andaAte("56: west along the ledge", false, 200),
        recuperaOxigenio("56: the breath back before the drop", 0.99),
        {"56: off the ledge's tip", sempreAs(soEsq()),
         [](const Protagonista& p) { return p.estado == ESTADO_CAINDO; }},
        espera("56: the landing", [](const Protagonista& p) {
            // The drop may end standing on a floor line, crouched or in ESTADO_TOMBO, and any of
            // the three ends the wait, so the step does not hang on how hard he lands.
            return emPeNaLinhaDePiso(p) || p.estado == ESTADO_AGACHADO || p.estado == ESTADO_TOMBO;
        }),
        {"56-57: east along the lowest floor", sempreAs(soDir()),
         [](const Protagonista& p) { return emBloco(p, BLOCO_D2_6) && p.posx >= 58; }},
        agachaEDesceNaParede("57: lower into the chimney"),
        desceParedeAte("57-58: down onto the ice ledge",
                       [](const Protagonista& p) { return emPeNaLinhaDePiso(p) && p.linhaGuia->tipo == LC_TIPO_GELO; }),
        andaAte("58: along the ice toward the wall", true, 72),
        agarraAFrente("58: the axe into the right wall"),
        espera("58: the ice breaks", [&f](const Protagonista&) {
            // Unlike golpeiaOGelo, the ice of BLOCO_D2_7 is located again on every check. The wait
            // ends once geloEm reports that spot clear after the axe stroke of the step before.
            return !f.geloEm(f.encontra(BLOCO_D2_7, true), f.encontra(BLOCO_D2_7, false));
        }),
        desceParedeAte("58: down to the wall's end", [](const Protagonista& p) { return !seguraLinhaDeParede(p); }),
        espera("58: land on the cave floor", [](const Protagonista& p) { return emPeNaLinhaDePiso(p); }),
        andaAte("58: east along the cave floor", true, 326),
        agachaEDesceNaParede("58: lower into the chimney to block 59"),
        desceParedeAte("58-59: down onto the first ledge", [](const Protagonista& p) { return emBloco(p, BLOCO_D2_8) && emPeNaLinhaDePiso(p); }),
        agachaEDesceNaParede("59: lower onto the wall below"),
        desceParedeAte("59: down to the second ledge", [](const Protagonista& p) { return emPeNaLinhaDePiso(p); }),
        andaAte("59: to its edge", false, 340),
        agachaEDesceNaParede("59: lower onto the wall below it"),
        desceParedeAte("59: down to the floor", [](const Protagonista& p) { return emPeNaLinhaDePiso(p); }),
        andaEquilibrandoAte("59: west over the beam", false, 220),
        andaAte("59: to the false wall", false, 191.5),
        golpes("59: break the false wall", [&f](const Protagonista&) { return !f.temParedeFalsa; }),
        largaTudo("59: release"),
        {"59: to the key", sempreAs(soEsq()), [](const Protagonista& p) { return p.temChave; }},
        recuperaOxigenio("59: the breath back", 0.99),
        andaEquilibrandoAte("59: back east over the beam", true, 324),
        recuperaOxigenio("59: the breath back after the beam", 0.99),
        agarraAFrente("59: the axe into the wall"),
        sobeParedeAte("59: up to the ledge", [](const Protagonista& p) { return emPeNaLinhaDePiso(p); }),
        andaAte("59: to the ledge's end", true, 343),
        agarraAFrente("59: the axe into the next wall"),
        sobeParedeAte("59: up to the first ledge", [](const Protagonista& p) { return emPeNaLinhaDePiso(p); }),
        agarraAFrente("59: the axe into the top wall"),
        sobeParedeAte("59: up to the obstacle", [](const Protagonista& p) { return p.posy < 52; }),
        pulaAChamine("59: across the chimney", LC_TIPO_PAREDE_ESQ),
        sobeParedeAte("59-58: up the chimney onto the cave floor", [](const Protagonista& p) { return emPeNaLinhaDePiso(p); }),
        andaAte("58: west along the cave floor", false, 56),
        recuperaOxigenio("58: the breath back before the shaft", 0.99),
        agarraAFrente("58: the axe into the shaft's left wall"),
        sobeParedeAte("58-57: up the shaft onto the floor of block 57",
                      [](const Protagonista& p) { return emBloco(p, BLOCO_D2_6) && emPeNaLinhaDePiso(p); }),
        {"57-56: west along the lowest floor", sempreAs(soEsq()),
         [](const Protagonista& p) { return emBloco(p, BLOCO_D2_5) && p.posx <= 78; }},
        agarraAFrente("56: the axe into the west wall"),
        sobeParedeAte("56-55: up the west wall onto the floor to block 54",
                      [](const Protagonista& p) { return emBloco(p, BLOCO_D2_4) && emPeNaLinhaDePiso(p); }),
        {"55-54: west into block 54", sempreAs(soEsq()),
         [](const Protagonista& p) { return emBloco(p, BLOCO_D2_3) && p.posx <= 300; }},
        andaEquilibrandoAte("54: west over the beam to the monument", false, 183.5),
        largaTudo("54: release"),
        escolheItem2("54: choose the key"),
        largaTudo("54: release again"),
        {"54: use the key", sempreAs(soAcao()), [&f](const Protagonista&) { return f.chaveUsada; }},
        largaTudo("54: release the action"),
        recuperaOxigenio("54: the breath back at the monument", 0.99),
        andaEquilibrandoAte("54: back east over the beam", true, 262),
        {"54-55: back east", sempreAs(soDir()),
         [](const Protagonista& p) { return emBloco(p, BLOCO_D2_4) && emPeNaLinhaDePiso(p) && p.posx >= 64; }},
        recuperaOxigenio("55: the breath back above the west wall", 0.99),
        agachaEDesceNaParede("55: lower onto the west wall"),
        desceParedeAte("55-56: down to the lowest floor", [](const Protagonista& p) { return emBloco(p, BLOCO_D2_5) && emPeNaLinhaDePiso(p); }),
        andaAte("56: east to the gap", true, 170),
        agachaEDesceNaParede("56: lower onto the gap's wall"),
        desceParedeAte("56-60: down into block 60", bloco(BLOCO_E_1)),
    };
}

}  // namespace

// The hard part from its entry (0) or one of its checkpoints: the key used, down into block 60.
void rotaDificil2(Rota& r, char checkpoint) {
    // The route's first step is the default start, used for checkpoint 0 and for any value that
    // matches neither test below.
    std::string desde = "52: down the entry wall to the ledge";
    // Checkpoint B starts on the ledge of 56, so every step above it in the list is skipped; the
    // text must match that step's name in passosDaParteDificil2.
    if (checkpoint == CHECKPOINT_DIFICIL2_B) desde = "56: west along the ledge";
    // Checkpoint C starts in 59 with the key already taken and the climb back still ahead; the
    // text again must match a step name.
    if (checkpoint == CHECKPOINT_DIFICIL2_C) desde = "59: the breath back";
    percorreParteDificil(r, passosDaParteDificil2(r.fase()), desde, "hard part 2", checkpoint);
}
