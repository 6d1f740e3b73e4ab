/*
 * Runs scripted routes on a climber of the motor: the predicates sort his state and line, Rota
 * builds or borrows a climber and map, and percorre drives one frame at a time through rodaAte
 * with a Roteiro that hands back the current step's inputs. Inside percorre the lambdas share the
 * step index, the frame count in the step and the arrival, skip and failure flags, and steps are
 * passed both at the start of a frame and, unless a keyless last frame is asked for, right after
 * it. percorreDesde cuts the list at a named step and puts a wait for his line first. anota keeps
 * frames and lowest oxygen across every route run on the same Rota, and salvaAtlas draws the map
 * with the recorded trace.
 */
#include "apoio/rota.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "apoio/comum.h"
#include "terrain/desenho_bloco.h"

namespace {

// Without a line he is on no wall line: a null linhaGuia gives false.
bool linhaEDeParede(const Protagonista& p) {
    return p.linhaGuia && (p.linhaGuia->tipo == LC_TIPO_PAREDE_ESQ || p.linhaGuia->tipo == LC_TIPO_PAREDE_DIR);
}

// Both kinds of ice count as floor; any other line type, a beam among them, does not.
bool linhaEDePiso(const Protagonista& p) {
    return p.linhaGuia && (p.linhaGuia->tipo == LC_TIPO_PISO || p.linhaGuia->tipo == LC_TIPO_GELO ||
                           p.linhaGuia->tipo == LC_TIPO_GELO2);
}

}  // namespace

bool seguraParede(const Protagonista& p) { return p.estado == ESTADO_PAREDE || p.estado == ESTADO_PAREDEMOV; }
bool seguraLinhaDeParede(const Protagonista& p) { return seguraParede(p) && linhaEDeParede(p); }
// Unlike seguraParede, this also holds mid-swing, in ESTADO_PAREDEMACHADO.
bool naParedeOuGolpeando(const Protagonista& p) { return seguraParede(p) || p.estado == ESTADO_PAREDEMACHADO; }
bool emPe(const Protagonista& p) { return p.estado == ESTADO_PISO || p.estado == ESTADO_PISOMOV; }
bool emPeNaLinhaDePiso(const Protagonista& p) { return emPe(p) && linhaEDePiso(p); }
bool emPeOuCorrendo(const Protagonista& p) { return emPe(p) || p.estado == ESTADO_CORRENDO; }
bool naViga(const Protagonista& p) { return p.estado == ESTADO_EQUILIBRIO || p.estado == ESTADO_EQUILIBRIOMOV; }

// The map is made and owned here; fase_ and t_ point at the members, so the Rota must outlive any
// use of them.
Rota::Rota(double facil, double media, double dificil, short bloco, double x, double y, short estado,
           char direcao) {
    // The map is generated before the climber is built, since AlpinistaTeste is handed fase_.
    faseCriada_.gera(facil, media, dificil);
    fase_ = &faseCriada_;
    criado_ = std::make_unique<AlpinistaTeste>(fase_, bloco, x, y, estado, QUADRO_ROTA_MS);
    t_ = criado_.get();
    t_->p().direcao = direcao;
    // Oxygen starts full whatever the restore set, which matches menorOxigenio_ starting at 1.0.
    t_->p().stamina = 1.0;
}

// Counts over the Rota's whole life, across routes, so segundos and menorOxigenio cover every
// route run on it; percorre's own menor covers only that route.
void Rota::anota() {
    ++quadros_;
    if (t_->p().stamina < menorOxigenio_) menorOxigenio_ = t_->p().stamina;
}

// Both death and the abyss count as not alive; percorre stops on either.
bool Rota::vivo() const {
    const char e = t_->p().estado;
    return e != ESTADO_MORTE && e != ESTADO_ABISMO;
}

void Rota::percorre(const std::vector<Passo>& passos, const ComoPercorrer& como, const std::string& nome) {
    const bool relataPassos = std::getenv("VYRN_ROTA") != nullptr;
    std::vector<QuadroTraco> linhas;
    size_t atual = 0;
    int noPasso = 0;  // frames the current step has run
    bool chegou = false;  // the current step's arrival has been read (seNaChegada, once)
    bool pulado = false;  // and it is passed without a frame
    bool falhou = false;  // a check that did not hold
    double menor = 1.0;
    // Past every step whose goal holds (each after its first frame, when so
    // asked, unless it may take none), every step skipped on arrival and
    // every check that holds.
    const auto passou = [&](const Passo& passo) {
        // The arrival is read once per step: seNaChegada is tested on the first call only, and
        // pulado then holds until the step is passed and chegou is reset.
        if (!chegou) {
            chegou = true;
            pulado = passo.seNaChegada && !passo.seNaChegada(p());
        }
        if (pulado) return true;
        // A failing check sets falhou, which stops passaOsFeitos, makes the Roteiro give no keys
        // and ends the loop.
        if (passo.verificacao) {
            if (passo.feito(p())) return true;
            falhou = true;
            return false;
        }
        // With umQuadroPorPasso set, a step whose goal already holds at noPasso 0 passes only if
        // semQuadroSeFeito; for example a firm step on a climber already still takes no frame.
        return (noPasso > 0 || !como.umQuadroPorPasso || passo.semQuadroSeFeito) && passo.feito(p());
    };
    const auto passaOsFeitos = [&] {
        // Several steps may pass in one call, e.g. a check followed by steps skipped on arrival.
        while (!falhou && atual < passos.size() && passou(passos[atual])) {
            chegou = false;
            if (relataPassos)
                std::printf("[ route    ] %s: block %d (%.1f, %.1f) state %d oxygen %.2f after %.1f s\n",
                            passos[atual].nome.c_str(), bloco(), p().posx, p().posy, p().estado, p().stamina,
                            linhas.size() * QUADRO_ROTA_MS / 1000.0);
            ++atual;
            noPasso = 0;
        }
    };
    const auto umQuadro = [&](const Roteiro& roteiro) {
        const std::vector<QuadroTraco> novas = t_->rodaAte(nullptr, 1, roteiro);
        linhas.insert(linhas.end(), novas.begin(), novas.end());
        anota();
        menor = std::min(menor, p().stamina);
    };
    // The steps done are passed at the start of each frame (so a list taken up
    // at a restored checkpoint reads him only once the game has restored him)
    // and, when each step plays a frame at least, right after each frame too,
    // so the last step's frame is the route's last.
    const Roteiro roteiro = [&](int, unsigned int) {
        passaOsFeitos();
        if (atual >= passos.size() || falhou) return nada();
        // noPasso is read before it grows, so the step's entrada sees 0 on its first frame.
        return passos[atual].entrada(p(), noPasso++);
    };
    // The frame count is the length of the collected trace, the same number the time printout
    // uses.
    while (static_cast<int>(linhas.size()) < como.maximo) {
        umQuadro(roteiro);
        // With quadroSemTeclasNoFim the steps pass only at the next frame's start, so after the
        // last goal holds one more frame runs with no keys.
        if (!como.quadroSemTeclasNoFim) passaOsFeitos();
        if (atual >= passos.size() || falhou || !vivo() || p().morreu) break;
        // A step's own limit counts only the frames it has been given inputs for.
        if (passos[atual].maximo > 0 && noPasso >= passos[atual].maximo) break;
    }
    std::printf("[ route    ] %s: %.1f s, lowest oxygen %.2f\n", nome.c_str(), linhas.size() * QUADRO_ROTA_MS / 1000.0,
                menor);
    imprimeTracoSePedido(linhas);
    ASSERT_TRUE(atual >= passos.size()) << (falhou ? "failed check: " : "stuck at: ") << passos[atual].nome << " in block " << bloco() << " at ("
                                        << p().posx << ", " << p().posy << ") state " << int(p().estado);
    ASSERT_TRUE(!p().morreu || como.terminaNaMorte) << "dead in block " << bloco() << " at (" << p().posx << ", "
                                                    << p().posy << ")";
}

void Rota::percorreDesde(std::vector<Passo> passos, const std::string& desde, const std::string& nome) {
    size_t i = 0;
    while (i < passos.size() && passos[i].nome != desde) ++i;
    // ASSERT_LT returns from this function, so an unknown name runs no route.
    ASSERT_LT(i, passos.size()) << desde;
    passos.erase(passos.begin(), passos.begin() + static_cast<long>(i));
    // The wait for a line gives no keys until the first collision test sets linhaGuia; the default
    // ComoPercorrer lets later steps whose goals already hold pass without a frame.
    passos.insert(passos.begin(), Passo{"attach", [](const Protagonista&, int) { return nada(); },
                                        [](const Protagonista& q) { return q.linhaGuia != nullptr; }});
    ComoPercorrer como;
    como.quadroSemTeclasNoFim = true;
    percorre(passos, como, nome);
}

void Rota::relata(const char* parte) const {
    std::cout << "[ route    ] " << parte << ": " << segundos() << " s, lowest oxygen " << menorOxigenio() << "\n";
}

// At 14 ms a frame, 70 frames give 0.98 s.
double Rota::segundos() const { return quadros_ * QUADRO_ROTA_MS / 1000.0; }

std::string Rota::onde() {
    char t[160];
    std::snprintf(t, sizeof t, "block %d at (%.1f, %.1f), state %d, oxygen %.2f, after %.1f s", bloco(), p().posx,
                  p().posy, p().estado, p().stamina, segundos());
    return t;
}

bool Rota::salvaAtlas(const std::string& nome) {
    // A 400×300 block picture shrinks by 4 into a 100×75 cell.
    const int L = 100, A = 75;  // one cell
    BITMAP* quadro = create_bitmap(400, 300);
    BITMAP* atlas = create_bitmap(fase_->dimHori() * L, fase_->dimVert() * A);
    if (!quadro || !atlas) return false;
    clear_to_color(atlas, makecol(16, 16, 20));
    for (int x = 0; x < fase_->dimHori(); ++x)
        for (int y = 0; y < fase_->dimVert(); ++y) {
            const short b = fase_->blocoEm(x, y);
            // Empty cells of the map stay the background colour.
            if (b == BLOCO_NULO) continue;
            // A new Catalogo per block loads that block with the ice state of its cell.
            Catalogo cat;
            cat.carregaBloco(b, fase_, fase_->geloEm(x, y));
            desenhaCeuEFundo(quadro);
            desenhaTerrenoBloco(quadro, cat);
            stretch_blit(quadro, atlas, 0, 0, 400, 300, x * L, y * A, L, A);
            textprintf_ex(atlas, font, x * L + 2, y * A + 2, makecol(255, 255, 0), makecol(0, 0, 0), "%d", b);
        }
    // His feet, frame by frame, in the cell of the block he was in.
    const int cor = makecol(255, 40, 40);
    bool temAnterior = false;
    int ax = 0, ay = 0;
    for (const QuadroTraco& q : t_->traco()) {
        // The block's column and row in the map, so his position divided by 4 lands in its cell.
        const int cx = fase_->encontra(q.bloco, true), cy = fase_->encontra(q.bloco, false);
        const int px = cx * L + static_cast<int>(q.posx / 4), py = cy * A + static_cast<int>(q.posy / 4);
        // Jumps of 40 px or more are not joined, e.g. a move from one cell's right edge to the
        // next cell's left edge.
        if (temAnterior && std::abs(px - ax) + std::abs(py - ay) < 40) line(atlas, ax, ay, px, py, cor);
        ax = px;
        ay = py;
        temAnterior = true;
    }
    const bool ok = salvaPng(atlas, pastaBlocosPng() + "/rota_" + nome + ".png");
    destroy_bitmap(atlas);
    destroy_bitmap(quadro);
    return ok;
}
