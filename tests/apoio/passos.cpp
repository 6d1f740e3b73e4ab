/*
 * Builds the steps climbing scripts are made of. Each Passo pairs a name, an input function called
 * every frame with its frame index, and a goal read on the climber. Some steps also carry a frame
 * limit, an arrival condition (seNaChegada), or a check flag. When a step needs memory across
 * frames, a shared_ptr is captured by both lambdas: the input function writes it and the goal only
 * reads it. The multi-step helpers return vectors, and emSequencia joins them in the given order.
 */
#include "apoio/passos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

Passo andaAte(const std::string& nome, bool paraDireita, double x) {
    // The goal is inclusive: going right it ends at posx >= x, going left at posx <= x. The input
    // ignores both the climber and the frame index.
    return {nome, [paraDireita](const Protagonista&, int) { return paraDireita ? soDir() : soEsq(); },
            [paraDireita, x](const Protagonista& p) { return paraDireita ? p.posx >= x : p.posx <= x; }};
}

namespace {
// On a beam, up or down pulls the balance marker back toward the middle.
void seEquilibra(const Protagonista& p, Entrada& e) {
    if (!naViga(p)) return;
    // Any value that is not above 0, including exactly 0, presses down, so the marker is always
    // pushed one way.
    if (p.equilibrio_posx > 0)
        e.cima = true;
    else
        e.baixo = true;
}
}  // namespace

std::function<Entrada(Protagonista&, int)> equilibrando(Entrada andar) {
    return [andar](const Protagonista& p, int) {
        // The captured walking input is copied each frame, so the balance keys never accumulate
        // from one frame to the next.
        Entrada e = andar;
        seEquilibra(p, e);
        return e;
    };
}

Passo andaEquilibrandoAte(const std::string& nome, bool paraDireita, double x) {
    return {nome, equilibrando(paraDireita ? soDir() : soEsq()),
            [paraDireita, x](const Protagonista& p) {
                // The climber must also stand on a floor line, so reaching x while still on the
                // beam does not end the step.
                return emPeNaLinhaDePiso(p) && (paraDireita ? p.posx >= x : p.posx <= x);
            }};
}

Passo desceParedeAte(const std::string& nome, std::function<bool(Protagonista&)> fim) {
    return {nome, [](const Protagonista&, int) { return soBaixo(); }, std::move(fim)};
}

Passo sobeParedeAte(const std::string& nome, std::function<bool(Protagonista&)> fim) {
    return {nome, [](const Protagonista&, int) { return soCima(); }, std::move(fim)};
}

Passo agachaEDesceNaParede(const std::string& nome) {
    return {nome,
            [](const Protagonista& p, int) {
                Entrada e = soBaixo();
                // Down crouches; once crouched, the action (down still held) lowers him.
                if (p.estado == ESTADO_AGACHADO) e.acao = true;
                return e;
            },
            [](const Protagonista& p) { return seguraLinhaDeParede(p); }};
}

// The goal is holding a wall line, so swinging goes on until the axe has caught.
Passo machadadaNaParede(const std::string& nome) {
    return {nome,
            [](const Protagonista& p, int) {
                // A press, then a release, so each swing is a new press.
                return p._onceBotaoAcao ? nada() : soAcao();
            },
            [](const Protagonista& p) { return seguraLinhaDeParede(p); }};
}

Passo espera(const std::string& nome, std::function<bool(Protagonista&)> fim) {
    return {nome, [](const Protagonista&, int) { return nada(); }, std::move(fim)};
}

Passo recuperaOxigenio(const std::string& nome, double ate) {
    // Down is held until stamina reaches ate. For example, with ate 0.9 the step ends on the first
    // frame that reads 0.9 or more.
    return {nome, [](const Protagonista&, int) { return soBaixo(); },
            [ate](const Protagonista& p) { return p.stamina >= ate; }};
}

Passo golpes(const std::string& nome, std::function<bool(Protagonista&)> fim) {
    // This uses the same press-and-release alternation on _onceBotaoAcao as machadadaNaParede, but
    // ends on the caller's goal.
    return {nome, [](const Protagonista& p, int) { return p._onceBotaoAcao ? nada() : soAcao(); }, std::move(fim)};
}

Passo escolheItem2(const std::string& nome) {
    // Up is released while _onceTrocaItemCima is set, so each press is a new one; the step ends
    // when item 2 is chosen.
    return {nome, [](const Protagonista& p, int) { return p._onceTrocaItemCima ? nada() : soCima(); },
            [](const Protagonista& p) { return p.itemAtual == 2; }};
}

Passo largaTudo(const std::string& nome) {
    // No keys are pressed until both latches have cleared, so the next press is read as a fresh
    // one.
    return {nome, [](const Protagonista&, int) { return nada(); },
            [](const Protagonista& p) { return !p._onceTrocaItemCima && !p._onceBotaoAcao; }};
}

// The const_cast is there because blocoAtual is called on a non-const climber.
bool emBloco(const Protagonista& p, short b) { return const_cast<Protagonista&>(p).blocoAtual() == b; }

// The flag order in b is: both ladders available, key available, both ladders used, key used,
// false wall standing.
void bandeiras(Fase& f, const bool (&b)[7]) {
    f.escada1Disponivel = b[0];
    f.escada2Disponivel = b[1];
    f.chaveDisponivel = b[2];
    f.escada1Usada = b[3];
    f.escada2Usada = b[4];
    f.chaveUsada = b[5];
    f.temParedeFalsa = b[6];
}

void percorreParteDificil(Rota& r, std::vector<Passo> passos, const std::string& desde, const std::string& parte,
                          char checkpoint) {
    r.percorreDesde(std::move(passos), desde,
                    parte + " from " + (checkpoint ? "checkpoint " + std::to_string(checkpoint) : std::string("its entry")));
    // After a fatal failure in the route, the checks on the key and the block are skipped.
    if (testing::Test::HasFatalFailure()) return;
    EXPECT_TRUE(r.fase().chaveUsada);
    EXPECT_EQ(r.p().blocoAtual(), BLOCO_E_1);
}

Entrada andaRumoA(const Protagonista& p, double x) {
    Entrada e;
    // There is a 2 px dead zone on each side. With x at 100, a posx of 101.5 presses no horizontal
    // key and 102.5 presses left.
    if (p.posx > x + 2) e.esq = true;
    if (p.posx < x - 2) e.dir = true;
    seEquilibra(p, e);
    return e;
}

Entrada desceDaBorda(const Protagonista& p, int quadro) {
    Entrada e;
    if (p.estado == ESTADO_AGACHADO) {
        e.baixo = true;
        // The action key is on for frames 0–3, off for 4–7, and so on, so each press is new while
        // down stays held.
        e.acao = (quadro / 4) % 2 == 0;
    } else if (emPe(p)) {
        e.baixo = true;
    }
    return e;
}

Entrada descansa(const Protagonista& p, int) {
    Entrada e;
    // Down is pressed only when standing or crouched; in any other state no key is pressed.
    e.baixo = emPe(p) || p.estado == ESTADO_AGACHADO;
    return e;
}

Entrada desceNaParede(const Protagonista& p, int) {
    Entrada e;
    e.baixo = seguraParede(p);
    return e;
}

Entrada sobeNaParede(const Protagonista& p, int) {
    Entrada e;
    e.cima = seguraParede(p);
    return e;
}

Entrada machadadasDePe(const Protagonista& p, int quadro) {
    Entrada e;
    // The same 4-frame on/off cadence is used, and only while he is on his feet.
    e.acao = emPe(p) && (quadro / 4) % 2 == 0;
    return e;
}

Entrada machadadasNaParede(const Protagonista& p, int quadro) {
    Entrada e;
    e.acao = seguraParede(p) && (quadro / 4) % 2 == 0;
    return e;
}

std::function<Entrada(Protagonista&, int)> sempreAs(Entrada e) {
    return [e](const Protagonista&, int) { return e; };
}

ComoPercorrer cadaPassoUmQuadroAoMenos() {
    ComoPercorrer como;
    como.umQuadroPorPasso = true;
    return como;
}

Passo firma(const std::string& nome) {
    Passo passo{nome,
                [](const Protagonista& p, int quadro) {
                    // After a hard landing any key but down gets him up once the animation ends.
                    Entrada e;
                    // Up toggles every 3 frames so each press is fresh. In every other state no
                    // key is pressed.
                    if (p.estado == ESTADO_TOMBO || p.estado == ESTADO_AGACHADO) e.cima = (quadro / 3) % 2 == 0;
                    return e;
                },
                [](const Protagonista& p) { return p.estado == ESTADO_PISO || p.estado == ESTADO_EQUILIBRIO; }, 600};
    passo.semQuadroSeFeito = true;
    return passo;
}

std::vector<Passo> desceAteOPiso(const std::string& nome, int maximo) {
    return {{nome, sempreAs(soBaixo()),
             [](const Protagonista& p) {
                 // The step ends once he is off the wall, not starting a climb and not falling;
                 // firma then gets him on his feet.
                 return !naParedeOuGolpeando(p) && p.estado != ESTADO_COMECAESCALA && p.estado != ESTADO_CAINDO;
             },
             maximo},
            firma(nome + " (on his feet)")};
}

// The same pattern as desceAteOPiso, except the state waited out is the end of a climb.
std::vector<Passo> sobeAteOPiso(const std::string& nome, int maximo) {
    return {{nome, sempreAs(soCima()),
             [](const Protagonista& p) { return !naParedeOuGolpeando(p) && p.estado != ESTADO_FIMESCALA; }, maximo},
            firma(nome + " (on his feet)")};
}

std::vector<Passo> caminhaAte(const std::string& nome, bool paraDireita, double alvo, short bloco) {
    // Where he was a frame ago and for how many frames he has not moved,
    // taken in each frame's inputs, so that the goal only reads them.
    struct Parada {
        double ultimoX = 0;
        int parado = 0;
    };
    const auto parada = std::make_shared<Parada>();
    // Stopped by a wall in front of him, one frame more.
    // (less than 0.05 px a frame: the frame time of 14 or 15 ms can leave
    // him a hair off where the wall holds him)
    const auto paradoAgora = [parada](const Protagonista& p) {
        // The count grows only while he moves less than 0.05 px and is standing or running;
        // otherwise it drops to 0. For example, ultimoX 200.00, posx 200.03 and parado 5 gives 6.
        return std::fabs(p.posx - parada->ultimoX) < 0.05 && emPeOuCorrendo(p) ? parada->parado + 1 : 0;
    };
    return {{nome,
             [parada, paradoAgora, paraDireita](const Protagonista& p, int quadro) {
                 // Frame 0 resets the count, since the shared state outlives an earlier run of the
                 // same step. The count is computed before ultimoX is updated, so it compares
                 // against the previous frame.
                 parada->parado = quadro == 0 ? 0 : paradoAgora(p);
                 parada->ultimoX = p.posx;
                 return paraDireita ? soDir() : soEsq();
             },
             [paradoAgora, paraDireita, alvo, bloco](const Protagonista& p) {
                 // A fall or a wall ends the walk early, leaving the following steps to deal with
                 // it.
                 if (p.estado == ESTADO_CAINDO || naParedeOuGolpeando(p)) return true;
                 // Staying still for more than 30 frames counts as being held by a wall.
                 if (paradoAgora(p) > 30) return true;
                 // The target x only counts inside the given block.
                 if (!emBloco(p, bloco)) return false;
                 return paraDireita ? p.posx >= alvo : p.posx <= alvo;
             },
             4000},
            esperaQuadros(nome + " (stopped)", 2)};
}

Passo cruzaViga(const std::string& nome, bool paraDireita, double alem) {
    return {nome, equilibrando(paraDireita ? soDir() : soEsq()),
            [paraDireita, alem](const Protagonista& p) {
                // The test is strict, and he must be standing or running, so still being on the
                // beam at that x does not end the step.
                return emPeOuCorrendo(p) && (paraDireita ? p.posx > alem : p.posx < alem);
            },
            4000};
}

std::vector<Passo> desceDaBeira(const std::string& nome) {
    // Whether the climb down has begun, taken in each frame's inputs.
    const auto comecou = std::make_shared<bool>(false);
    Entrada baixoEAcao = soBaixo();
    baixoEAcao.acao = true;
    Passo emPe = firma(nome + " (off the short wall's foot)");
    // This arrival condition lets the firm-up step run only when he ended off the wall, which is
    // the short-wall case.
    emPe.seNaChegada = [](const Protagonista& p) { return !naParedeOuGolpeando(p); };
    return {{nome + " (crouch)", sempreAs(soBaixo()), [](const Protagonista& p) { return p.estado == ESTADO_AGACHADO; },
             100},
            // On the wall; or, where the wall is short, already stepped down off its foot.
            {nome,
             [comecou, baixoEAcao](const Protagonista& p, int quadro) {
                 if (quadro == 0) *comecou = false;
                 // The start-of-climb state is noted only after frame 0; once it is left, the goal
                 // holds even when he is not on a wall.
                 if (quadro > 0 && p.estado == ESTADO_COMECAESCALA) *comecou = true;
                 return baixoEAcao;
             },
             [comecou](const Protagonista& p) {
                 return naParedeOuGolpeando(p) || (*comecou && p.estado != ESTADO_COMECAESCALA);
             },
             400},
            emPe};
}

std::vector<Passo> agarraComPiolet(const std::string& nome, bool paraDireita) {
    // lado is compared with direcao: 1 means right, -1 means left.
    const int lado = paraDireita ? 1 : -1;
    // A turn that takes too long is left at 20 frames: the axe tells.
    const auto quadrosVirando = std::make_shared<int>(0);
    const Entrada virar = paraDireita ? soDir() : soEsq();
    std::vector<Passo> passos =
        soSe([lado](const Protagonista& p) { return p.direcao != lado; },
             {{nome + " (turn)",
               [quadrosVirando, virar](const Protagonista&, int quadro) {
                   *quadrosVirando = quadro + 1;
                   return virar;
               },
               [quadrosVirando, lado](const Protagonista& p) { return p.direcao == lado || *quadrosVirando >= 20; }},
              esperaQuadros(nome + " (turned)", 3)});
    // Up to 5 frames of action are given until the floor swing state appears, then up to 200
    // frames of waiting for it to end.
    passos.push_back({nome + " (swing)", sempreAs(soAcao()),
                      [](const Protagonista& p) { return p.estado == ESTADO_PISOMACHADOACAO; }, 5});
    passos.push_back({nome, sempreAs(nada()), [](const Protagonista& p) { return p.estado != ESTADO_PISOMACHADOACAO; },
                      200});
    passos.push_back(exige(nome + " (on the wall)", [](const Protagonista& p) { return naParedeOuGolpeando(p); }));
    return passos;
}

namespace {

// The held line's index is its pointer distance from the start of the catalogue's line array.
short linhaDe(const Protagonista& p) { return static_cast<short>(p.linhaGuia - &p.catalogo->linha[0]); }

}  // namespace

std::vector<Passo> saltaAChamine(const std::string& nome) {
    // The line he held, taken on arrival.
    const auto linhaAntes = std::make_shared<short>(0);
    return {{nome + " (swing)",
             [linhaAntes](const Protagonista& p, int quadro) {
                 // The line is read only on frame 0, before the swing moves him.
                 if (quadro == 0) *linhaAntes = linhaDe(p);
                 return soAcao();
             },
             [](const Protagonista& p) { return p.estado == ESTADO_PAREDEMACHADO; }, 5},
            {nome, sempreAs(nada()), [](const Protagonista& p) { return p.estado != ESTADO_PAREDEMACHADO; }, 200},
            esperaQuadros(nome + " (settle)", 5),
            exige(nome + " (on the far wall)", [linhaAntes](const Protagonista& p) {
                // The step succeeds only on a different line, so catching the same wall again
                // fails it.
                return naParedeOuGolpeando(p) && linhaDe(p) != *linhaAntes;
            })};
}

std::vector<Passo> descansaAbaixoDe(const std::string& nome, double abaixoDe) {
    // The whole rest runs only if stamina is below abaixoDe on arrival; he then rests until 0.98,
    // for at most 1000 frames.
    return soSe([abaixoDe](const Protagonista& p) { return p.stamina < abaixoDe; },
                {exige(nome + " (on his feet)",
                       [](const Protagonista& p) { return emPeOuCorrendo(p) || p.estado == ESTADO_AGACHADO; }),
                 {nome, sempreAs(soBaixo()), [](const Protagonista& p) { return p.stamina >= 0.98; }, 1000},
                 firma(nome + " (up again)")});
}

std::vector<Passo> desceEDescansa(const std::string& nome) {
    // The rest is taken only when stamina is under 0.6 after reaching the floor.
    return emSequencia({desceAteOPiso(nome), descansaAbaixoDe(nome + " (the breath back)", 0.6)});
}

std::vector<Passo> quedaPeloGelo(const std::string& nome, double y) {
    // The fall ends once he is below y and no longer falling, within 400 frames.
    return emSequencia({Passo{nome, sempreAs(nada()),
                              [y](const Protagonista& p) { return p.posy > y && p.estado != ESTADO_CAINDO; }, 400},
                        firma(nome + " (on his feet)"), descansaAbaixoDe(nome + " (the breath back)", 0.6)});
}

Passo porQuadros(const std::string& nome, int quadros, std::function<Entrada(Protagonista&, int)> entrada) {
    // The frames played, taken in each frame's inputs.
    const auto jogados = std::make_shared<int>(0);
    return {nome,
            [jogados, entrada](Protagonista& p, int quadro) {
                *jogados = quadro + 1;
                // The count is the frame index plus 1. With quadros at 2, the goal holds after
                // frames 0 and 1.
                return entrada(p, quadro);
            },
            [jogados, quadros](const Protagonista&) { return *jogados >= quadros; }};
}

Passo esperaQuadros(const std::string& nome, int quadros) { return porQuadros(nome, quadros, sempreAs(nada())); }

std::vector<Passo> soSe(std::function<bool(Protagonista&)> cond, std::vector<Passo> passos) {
    // Read once, on arrival at the first step; the others go by it.
    const auto vale = std::make_shared<bool>(false);
    for (size_t i = 0; i < passos.size(); ++i) {
        // Each step's own arrival condition is kept and checked after the shared one.
        std::function<bool(Protagonista&)> propria = passos[i].seNaChegada;
        // cond is evaluated only on arrival at the first step. Later steps reuse that answer, so a
        // state change midway does not switch them on or off. An empty list comes back empty.
        if (i == 0)
            passos[i].seNaChegada = [vale, cond, propria](Protagonista& p) {
                *vale = cond(p);
                return *vale && (!propria || propria(p));
            };
        else
            passos[i].seNaChegada = [vale, propria](Protagonista& p) { return *vale && (!propria || propria(p)); };
    }
    return passos;
}

Passo confere(const std::string& nome, std::function<void(Protagonista&)> verifica) {
    // The checks inside verifica run on arrival, and the goal then holds at once.
    return exige(nome, [verifica](Protagonista& p) {
        verifica(p);
        return true;
    });
}

Passo exige(const std::string& nome, std::function<bool(Protagonista&)> cond) {
    Passo passo{nome, sempreAs(nada()), std::move(cond)};
    // Marked as a check; its input presses nothing.
    passo.verificacao = true;
    return passo;
}

std::vector<Passo> emSequencia(std::initializer_list<Trecho> trechos) {
    std::vector<Passo> passos;
    // The steps of each Trecho are appended in the order given.
    for (const Trecho& t : trechos) passos.insert(passos.end(), t.passos.begin(), t.passos.end());
    return passos;
}
