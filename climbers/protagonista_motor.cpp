// Olek's state machine: one frame of input, motion, oxygen and sounds.
// atualizaMotor tries the state handlers in a fixed order; each runs when the
// state, read again just before it, is its own, so a state set by one handler
// is handled again in the same frame only by a handler later in the order.
#include <cmath>

#include "climbers/corpo.h"
#include "climbers/protagonista.h"
#include "climbers/protagonista_interno.h"
#include "frame/auxiliar.h"
#include "frame/som.h"

namespace {

// Speeds are per second and are multiplied by RLG_dt each frame; ESPERA_BORDA is in milliseconds,
// compared against agoraMs.
const double VEL_ANDAR = 34.3;
const double VEL_CORRER = 72.3;
const double VEL_ESCALAR = 28.3;
const double VEL_EQUILIBRIO = 22.6;
const double ESPERA_BORDA = 650.0;
const double QUEDA_DA_BORDA = 47.0;

// Handlers for a single state pass it twice.
bool ehUm(char estado, char a, char b) { return estado == a || estado == b; }

// The floor, running, wall and balance handlers need their kind of line.
bool linhaServe(const LinhaCen* linha, char estado) {
    // Only the first state of each table row is passed here, so the moving states use the same
    // rule as their resting ones; states not listed need no line.
    switch (estado) {
    case ESTADO_PISO:
    case ESTADO_CORRENDO:
        return ehPisoComum(linha);
    case ESTADO_PAREDE:
        return ehParedeLinha(linha);
    case ESTADO_EQUILIBRIO:
        return linha != nullptr;
    default:
        return true;
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// Steps shared by the handlers and the collision test

void Protagonista::comecaQueda() {
    // Dropping linhaGuia is what lets motorCaindo apply gravity. Setting posyAnt to posy starts
    // the fall from zero displacement, and vely 0 starts it from rest.
    estado = ESTADO_CAINDO;
    fimDaAnimacao = false;
    vely = 0;
    cronometroAnim = 0;
    frameAtual = 0;
    linhaGuia = nullptr;
    posyAnt = posy;
}

// Along the held floor or beam; off the end of the line he keeps his height.
void Protagonista::passoAndar(double velocidade, int sentido) {
    // The floor angle scales the speed, so on a 60° slope cos is 0.5 and walking at 34.3 gives
    // velx 17.15. The sign goes into posx only. linhaGuia must be set, which the callers' line
    // checks ensure.
    velx = std::cos(linhaGuia->anguloPiso(posx)) * velocidade;
    posx += sentido * velx * RLG_dt;
    posy = alturaOuMantem(linhaGuia, posx, posy);
}

// posyAnt keeps the height from before the step.
void Protagonista::passoGravidade() {
    aceleraQueda(vely);
    posyAnt = posy;
    posy += vely * RLG_dt;
}

void Protagonista::ganhaOxigenio(double taxa) {
    // The gain stops at 1: at 0.99 with taxa·dt 0.05 the gauge reaches 1.04 and is clamped back to
    // 1.
    if (stamina < 1) stamina += taxa * RLG_dt;
    if (stamina > 1) stamina = 1;
}

void Protagonista::gastaOxigenio(double quanto) {
    // The cost is taken whole whenever the gauge is above 0, so 0.01 minus 0.03 leaves -0.02. The
    // wall and edge handlers catch that with stamina < 0.
    if (stamina > 0) stamina -= quanto;
}

// One footstep for each of the two frames (true when it sounds); a frame
// without a step re-arms it.
bool Protagonista::passoPegada(int quadroA, int quadroB) {
    // With (1, 5) frames 1 and 5 sound once each. With (3, 3) only frame 3 counts. The true result
    // is used by motorParede to add a second sound.
    if (frameAtual != quadroA && frameAtual != quadroB) {
        _onceSomPorFrame = false;
        return false;
    }
    if (_onceSomPorFrame) return false;
    _onceSomPorFrame = true;
    efeitoSonoro(SOM_PASSO);
    return true;
}

void Protagonista::sangueMorte() {
    mostra_Db = true;
    pos_Db[0] = posx;
    pos_Db[1] = posy + 3;
    cronometroAnim_Db = 0;
    frameAtual_Db = 0;
}

void Protagonista::escondeTrocaItem() {
    exibirTrocaItem = false;
    // The timer is set one millisecond behind now, so it already counts as passed.
    cronometroTrocaItem = agoraMs() - 1;
}

// Two taps of one direction within 290 ms start a run; left is tried first.
bool Protagonista::toqueDuplo() {
    // The flags are references, so writing l.once and l.recebe updates the member flags. Both
    // sides share one cronometroCorrer window.
    struct Lado {
        bool segurado;
        bool oposto;
        bool& once;
        bool& recebe;
    };
    Lado lados[2] = {{controle::esquerda(), controle::direita(), _onceBotaoCorrerEsq, recebeSegundoToqueCorrerEsq},
                     {controle::direita(), controle::esquerda(), _onceBotaoCorrerDir, recebeSegundoToqueCorrerDir}};
    for (Lado& l : lados) {
        bool primeiroToque = false;
        if (l.segurado && !l.oposto && !l.once && !l.recebe) {
            l.once = l.recebe = true;
            cronometroCorrer = agoraMs() + 290;
            escondeTrocaItem();
            primeiroToque = true;
        }
        if (!l.segurado) l.once = false;
        if (agoraMs() >= cronometroCorrer && l.recebe) l.recebe = false;
        // For example, tap left at 0 ms to open the window to 290. Release at 100 and once is
        // cleared. Press again at 200 and the run starts. primeiroToque stops the first press from
        // counting twice in its own frame.
        if (agoraMs() < cronometroCorrer && l.recebe && !l.once && !primeiroToque && l.segurado) return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// The handlers, in the order atualizaMotor tries them. Those that begin with
// the collision test stop there when it has taken him out of their state (a
// fall, a wall grabbed, a climb over a top, a block change pending).

bool Protagonista::motorPiso() {
    // The collision test may change estado or linhaGuia, so the state is checked again after it.
    testaColisoes();
    if (!ehUm(estado, ESTADO_PISO, ESTADO_PISOMOV) || !ehPisoComum(linhaGuia) || proximoBloco) return false;

    if (controle::soDireita() || controle::soEsquerda()) {
        const int sentido = controle::soDireita() ? 1 : -1;
        passoAndar(VEL_ANDAR, sentido);
        estado = ESTADO_PISOMOV;
        direcao = static_cast<char>(sentido);
        fimDaAnimacao = false;
        escondeTrocaItem();
    } else {
        estado = ESTADO_PISO;
        fimDaAnimacao = false;
        velx = 0;
    }

    // The run is checked after the walking step, so that step still applies this frame.
    if (toqueDuplo()) {
        estado = ESTADO_CORRENDO;
        fimDaAnimacao = false;
        escondeTrocaItem();
        return true;
    }

    trocaItem();

    // Stamina must exceed the cost, so a swing never takes the gauge below 0. _onceBotaoAcao
    // allows one swing per press of the action button.
    if (itemAtual == 1 && controle::acao() && stamina > CUSTO_PIOLET && !_onceBotaoAcao) {
        estado = ESTADO_PISOMACHADOACAO;
        fimDaAnimacao = false;
        _onceBotaoAcao = true;
        velx = 0;
        cronometroAnim = 0;
        frameAtual = 0;
        gastaOxigenio(CUSTO_PIOLET);
        efeitoSonoro(SOM_PIOLET_AR);
        escondeTrocaItem();
        return true;
    }
    if (!controle::acao()) _onceBotaoAcao = false;
    if (itemAtual >= 2 && usaObjeto()) return true;

    // Crouching is blocked while the item-switch display is showing.
    if (controle::baixo() && !exibirTrocaItem) {
        estado = ESTADO_AGACHADO;
        fimDaAnimacao = false;
        velx = 0;
        cronometroAnim = 0;
        frameAtual = 0;
        escondeTrocaItem();
        return true;
    }

    passoPegada(1, 5);
    toqueGelo();
    // Only standing still regains oxygen; walking does not.
    if (estado == ESTADO_PISO) ganhaOxigenio(GANHO_EM_PE);
    atualizaPosicaoStamina();
    return false;
}

bool Protagonista::motorCorrendo() {
    testaColisoes();
    if (estado != ESTADO_CORRENDO || !ehPisoComum(linhaGuia) || proximoBloco) return false;

    if (controle::soDireita()) {
        passoAndar(VEL_CORRER, 1);
        direcao = 1;
    } else if (controle::soEsquerda()) {
        passoAndar(VEL_CORRER, -1);
        direcao = -1;
    } else {
        // Holding neither direction, or both, drops him back to standing.
        estado = ESTADO_PISO;
        fimDaAnimacao = false;
        velx = 0;
        return true;
    }
    if (controle::baixo()) {
        estado = ESTADO_AGACHADO;
        fimDaAnimacao = false;
        velx = 0;
        cronometroAnim = 0;
        frameAtual = 0;
        return true;
    }

    passoPegada(1, 5);
    // No floor at 0 here: the gauge clamps what running takes below it.
    gastaOxigenio(CUSTO_CORRER * RLG_dt);
    if (stamina > 0) {
        atualizaPosicaoStamina();
        return false;
    }
    // With the gauge empty he walks instead of running, and motorPiso takes over next frame.
    estado = ESTADO_PISOMOV;
    fimDaAnimacao = false;
    return true;
}

bool Protagonista::motorParede() {
    testaColisoes();
    // The pick is forced before the state check, so it is set even when this handler stops at the
    // next line.
    itemAtual = 1;
    if (!ehUm(estado, ESTADO_PAREDE, ESTADO_PAREDEMOV) || !ehParedeLinha(linhaGuia) || proximoBloco) return false;

    const bool paredeDir = linhaGuia->tipo == LC_TIPO_PAREDE_DIR;
    // Exactly one of up or down must be held. Up is -1 because y grows downward, as gravity adds
    // to posy.
    if (controle::cima() != controle::baixo()) {
        const int sentido = controle::cima() ? -1 : 1;
        direcaoVert = static_cast<char>(sentido);
        vely = std::cos(linhaGuia->anguloParede(posy)) * VEL_ESCALAR;
        posy += sentido * vely * RLG_dt;
        const double x = linhaGuia->interpolaParede(posy);
        // When interpolaParede reports no wall at the new height, posx is left as it was.
        if (x != (paredeDir ? PAREDE_NENHUMA_DIR : PAREDE_NENHUMA_ESQ)) posx = x;
        estado = ESTADO_PAREDEMOV;
        fimDaAnimacao = false;
    } else {
        estado = ESTADO_PAREDE;
        fimDaAnimacao = false;
        vely = 0;
    }

    // Letting go, he pushes away from the wall and drops.
    auto solta = [this](double afasta) {
        comecaQueda();
        posx += afasta;
        posy += SOLTA_PAREDE_QUEDA;
        posyAnt = posy;
    };
    // In BLOCO_I_1 he cannot let go, and his oxygen does not change on the wall.
    const bool primeiroBloco = blocoAtual() == BLOCO_I_1;
    // Pushing away from the way he faces lets go, and the push goes opposite to direcao.
    if (!primeiroBloco && ((direcao == 1 && controle::soEsquerda()) || (direcao == -1 && controle::soDireita()))) {
        solta(direcao == 1 ? -SOLTA_PAREDE_AFASTA : SOLTA_PAREDE_AFASTA);
        return true;
    }

    if (controle::acao() && stamina > CUSTO_PIOLET && !_onceBotaoAcao) {
        _onceBotaoAcao = true;
        vely = 0;
        estado = ESTADO_PAREDEMACHADO;
        fimDaAnimacao = false;
        cronometroAnim = 0;
        frameAtual = 0;
        gastaOxigenio(CUSTO_PIOLET);
        efeitoSonoro(SOM_PIOLET_AR);
        return true;
    }
    if (!controle::acao()) _onceBotaoAcao = false;

    // The pick bites the ice at the start of every stride up.
    if (passoPegada(0, 4) && frameAtual == 0 && direcaoVert == -1) efeitoSonoro(SOM_PIOLET_HIT2);

    if (!primeiroBloco) {
        const double a = linhaGuia->anguloParede(posy);
        // An overhang is a positive angle on a right wall or a negative one on a left wall. The
        // cost grows with |sin a|. On a vertical wall, sin 0 is 0, so he regains oxygen at
        // GANHO_PAREDE_BASE·GANHO_PAREDE.
        const bool negativo = paredeDir ? a > 0 : a < 0;
        if (negativo)
            gastaOxigenio(std::fabs(std::sin(a)) * CUSTO_NEGATIVO * RLG_dt);
        else
            ganhaOxigenio((std::fabs(std::sin(a)) + GANHO_PAREDE_BASE) * GANHO_PAREDE);
        // Only the overshoot in gastaOxigenio can take the gauge below 0. Then he falls, pushed
        // away by the wall's side rather than by his facing.
        if (stamina < 0) {
            stamina = 0;
            solta(paredeDir ? -SOLTA_PAREDE_AFASTA : SOLTA_PAREDE_AFASTA);
            return true;
        }
    }
    atualizaPosicaoStamina();
    return false;
}

bool Protagonista::motorPisoMachado() {
    testaColisoes();
    if (estado != ESTADO_PISOMACHADOACAO || proximoBloco) return false;
    toqueGelo();
    if (fimDaAnimacao) {
        estado = ESTADO_PISO;
        fimDaAnimacao = false;
    }
    atualizaPosicaoStamina();
    return false;
}

bool Protagonista::motorParedeMachado() {
    testaColisoes();
    if (estado != ESTADO_PAREDEMACHADO || proximoBloco) return false;
    if (fimDaAnimacao) {
        estado = ESTADO_PAREDE;
        fimDaAnimacao = false;
        // He goes back to holding the wall at frame 3 of its animation.
        frameAtual = 3;
    }
    atualizaPosicaoStamina();
    return false;
}

bool Protagonista::motorAgachado() {
    testaColisoes();
    if (estado != ESTADO_AGACHADO || proximoBloco) return false;
    velx = 0;
    // He stands only once the crouch animation has finished and down is released.
    if (!controle::baixo() && fimDaAnimacao) {
        estado = ESTADO_AGACHADOLEVANTA;
        fimDaAnimacao = false;
        frameAtual = 0;
        return true;
    }
    toqueGelo();
    ganhaOxigenio(GANHO_AGACHADO);
    atualizaPosicaoStamina();
    return false;
}

bool Protagonista::motorComecaEscala() {
    if (fimDaAnimacao && ehParedeLinha(linhaGuia)) {
        estado = ESTADO_PAREDE;
        fimDaAnimacao = false;
        frameAtual = 2;
        // When the wall has a top end, he is placed 16 units below it.
        if (PontoCen* topo = linhaGuia->obtemExtremo(true)) posy = topo->posy + 16;
        direcaoVert = -1;
        // His facing becomes 1 only if it was -1; any other value becomes -1.
        direcao = direcao == -1 ? 1 : -1;
        conectaNaLinha(linhaGuia);
        return true;
    }
    passoPegada(3, 3);
    atualizaPosicaoStamina();
    return false;
}

// He comes up over the top onto whatever the floor above is: floors and ice
// carry him standing, a beam in balance; anything else lets him fall.
bool Protagonista::motorFimEscala() {
    if (fimDaAnimacao) {
        LinhaCen* acima = linhaGuia;
        const bool piso = ehPisoComum(acima);
        const bool trave = acima && acima->tipo == LC_TIPO_EQUILIBRIO;
        if (piso || trave) {
            // The end picked follows his facing, and he is placed beside it on that side.
            PontoCen* ponta = acima->obtemExtremo(direcao != -1);
            if (ponta) posx = direcao == -1 ? ponta->posx - 200.0 / 19 : ponta->posx + 200.0 / 19;
            estado = piso ? ESTADO_PISO : ESTADO_EQUILIBRIO;
            if (trave) equilibrio_posx = 0;
            fimDaAnimacao = false;
            conectaNaLinha(acima);
        } else {
            comecaQueda();
        }
        return true;
    }
    passoPegada(3, 3);
    atualizaPosicaoStamina();
    return false;
}

bool Protagonista::motorTombo() {
    // A dead climber first finishes the fall animation, then turns to death with blood.
    if (morreu && fimDaAnimacao) {
        estado = ESTADO_MORTE;
        fimDaAnimacao = false;
        sangueMorte();
        return true;
    }
    velx = vely = 0;
    const bool levanta = controle::cima() || controle::acao() || controle::esquerda() || controle::direita();
    // Any of up, action, left or right will raise him, but only alive, with the animation done and
    // enough oxygen.
    if (levanta && !morreu && fimDaAnimacao && stamina >= OXIGENIO_PARA_LEVANTAR) {
        estado = ESTADO_LEVANTANDO;
        fimDaAnimacao = false;
        frameAtual = 0;
        cronometroAnim = 0;
        return true;
    }
    toqueGelo();
    // A dead climber regains nothing.
    ganhaOxigenio(morreu ? 0.0 : GANHO_CAIDO);
    atualizaPosicaoStamina();
    return false;
}

bool Protagonista::motorBorda() {
    velx = vely = 0;
    // This is the time in milliseconds since motorQuedaBorda set cronometroBorda.
    const bool esperou = agoraMs() - static_cast<unsigned int>(cronometroBorda) > ESPERA_BORDA;
    // In block 2 he never drops from the edge.
    const bool podeSoltar = blocoAtual() != BLOCO_I_2;
    auto solta = [this]() {
        comecaQueda();
        posy += QUEDA_DA_BORDA;
        posyAnt = posy;
    };
    // Input counts only once the hang animation is on frame 2 and the wait has passed.
    if (frameAtual == 2 && esperou) {
        if (controle::cima()) {
            estado = ESTADO_BORDALEVANTANDO;
            fimDaAnimacao = false;
            cronometroAnim = 0;
            equilibrio_posx = 0;
            return true;
        }
        if (controle::baixo() && podeSoltar) {
            solta();
            return true;
        }
    }
    // Hanging drains oxygen. In block 2 he stays hanging with the gauge held at 0.
    gastaOxigenio(CUSTO_PENDURADO * RLG_dt);
    if (stamina < 0) {
        stamina = 0;
        if (podeSoltar) {
            solta();
            return true;
        }
    }
    atualizaPosicaoStamina();
    return false;
}

bool Protagonista::motorBordaLevantando() {
    if (fimDaAnimacao) {
        // He lands in balance with the marker centred.
        estado = ESTADO_EQUILIBRIO;
        fimDaAnimacao = false;
        equilibrio_posx = 0;
    }
    passoPegada(5, 5);
    atualizaPosicaoStamina();
    return false;
}

bool Protagonista::motorAgachadoLevanta() {
    if (fimDaAnimacao) {
        estado = ESTADO_PISO;
        fimDaAnimacao = false;
    }
    toqueGelo();
    atualizaPosicaoStamina();
    return false;
}

bool Protagonista::motorLevantando() {
    if (fimDaAnimacao) {
        // Standing up on GELO2 whose cronometroGelo is 1 breaks the ice and starts a fall.
        if (linhaGuia && linhaGuia->tipo == LC_TIPO_GELO2 && linhaGuia->cronometroGelo == 1) {
            quebraGelo(linhaGuia, LC_TIPO_GELO2_OFF);
            comecaQueda();
            frameAtual = 0;
            return true;
        }
        estado = ESTADO_PISO;
        fimDaAnimacao = false;
    }
    atualizaPosicaoStamina();
    return false;
}

bool Protagonista::motorCaindo() {
    testaColisoes();
    if (estado != ESTADO_CAINDO || proximoBloco) return false;
    // Gravity applies only while no line is held.
    if (!linhaGuia) passoGravidade();
    atualizaPosicaoStamina();
    return false;
}

bool Protagonista::motorAbismo() {
    passoGravidade();
    atualizaPosicaoStamina();
    // He dies 47 units below the floor under him. With the floor at y 300, that happens when posy
    // > 347. With no line, the mark is PISO_NENHUM + 47.
    const double linhaMorte = linhaGuia ? linhaGuia->interpolaPiso(posx, true) : PISO_NENHUM;
    if (posy > linhaMorte + 47) {
        sangueMorte();
        estado = ESTADO_MORTE;
        fimDaAnimacao = false;
        morreu = true;
        stamina = 0;
        vely = 0;
        return true;
    }
    return false;
}

bool Protagonista::motorMorte() {
    // The gauge is held at 0 on every frame after death.
    stamina = 0;
    atualizaPosicaoStamina();
    return false;
}

bool Protagonista::motorQuedaBorda() {
    passoGravidade();
    // He falls from the height saved in balance. After 26.4 units he is put back at that height,
    // hanging.
    if (posy > posyPreQuedaBorda + 26.4) {
        estado = ESTADO_BORDA;
        fimDaAnimacao = false;
        efeitoSonoro(SOM_PIOLET_HIT);
        frameAtual = 0;
        cronometroAnim = 0;
        posy = posyPreQuedaBorda;
        // This starts the wait that motorBorda measures against ESPERA_BORDA.
        cronometroBorda = static_cast<int>(agoraMs());
        stamina = OXIGENIO_AO_AGARRAR_BORDA;
    }
    atualizaPosicaoStamina();
    return false;
}

// The balance marker rides the curve y = k x^2: the curve steepens while he
// walks, noise (more with less oxygen) and the slope push the marker out, and
// up/down pull it back. Past |x| = 1 he slides off.
bool Protagonista::motorEquilibrio() {
    testaColisoes();
    // This runs before the state check, so a plain floor under him ends balance at once.
    if (linhaGuia && linhaGuia->tipo == LC_TIPO_PISO) {
        estado = ESTADO_PISO;
        fimDaAnimacao = false;
        return true;
    }
    if (!ehUm(estado, ESTADO_EQUILIBRIO, ESTADO_EQUILIBRIOMOV) || !linhaGuia || proximoBloco) return false;

    double& k = equilibrio_fator;
    double& x = equilibrio_posx;
    double& y = equilibrio_posy;

    // Control weakens as y grows. At y 0 it is 30.6·0.065 ≈ 1.99 per second. With k 1 and y 2 the
    // square root is 3, giving ≈ 0.66. The y used is the one left by last frame.
    const double controleBalanco = 30.6 / std::sqrt(4 * k * y + 1) * 0.065;
    if (controle::cima()) x -= controleBalanco * RLG_dt;
    if (controle::baixo()) x += controleBalanco * RLG_dt;

    if (controle::soDireita() || controle::soEsquerda()) {
        const int sentido = controle::soDireita() ? 1 : -1;
        passoAndar(VEL_EQUILIBRIO, sentido);
        estado = ESTADO_EQUILIBRIOMOV;
        fimDaAnimacao = false;
        direcao = static_cast<char>(sentido);
    } else {
        estado = ESTADO_EQUILIBRIO;
        fimDaAnimacao = false;
        velx = 0;
    }

    if (estado == ESTADO_EQUILIBRIOMOV) {
        // k rises by 1.5 per second while he walks, up to 4.3. Standing, it falls by 40 per second
        // to 0.15.
        if (k < 4.3) k += 1.5 * RLG_dt;
        if (k > 4.3) k = 4.3;
    } else {
        if (k > 0.15) k -= 40 * RLG_dt;
        if (k < 0.15) k = 0.15;
    }

    // The noise is 1.81 with an empty gauge and 0.60 with a full one.
    const double ruido = 1.81 - 1.21 * stamina;
    equilibrio_ruido_aleatorio = ruido;
    x += (2 * ruido * bialeatorio() - ruido) * RLG_dt;

    y = k * x * x;
    // At x 0, y and the push are 0, so only noise and input move a centred marker.
    const double afasta = 52 * std::sqrt(k * y) / (4 * k * y + 1) * 0.065;
    x += x >= 0 ? afasta * RLG_dt : -afasta * RLG_dt;
    // This y is not used for this frame's push; it carries into next frame's control term, making
    // control weaker.
    y += (26 * 4 * k * y / (4 * k * y + 1)) * 0.065 * RLG_dt;

    passoPegada(1, 5);

    if (estado == ESTADO_EQUILIBRIOMOV) {
        // The cost is proportional to stamina minus OXIGENIO_MINIMO_NA_TRAVE. Below that minimum
        // the cost turns negative and adds oxygen, so walking pulls the gauge toward it.
        gastaOxigenio((stamina - OXIGENIO_MINIMO_NA_TRAVE) * CUSTO_EQUILIBRIO * RLG_dt);
        if (stamina <= 0) stamina = 0;
    } else {
        ganhaOxigenio(GANHO_EM_PE);
    }

    // Off the beam, the fall starts from the current height. Otherwise that height is saved for
    // the next frame.
    if (x > 1 || x < -1) {
        posyPreQuedaBorda = posyAnt = posy;
        estado = ESTADO_QUEDABORDA;
        fimDaAnimacao = false;
        cronometroAnim = 0;
    } else {
        posyPreQuedaBorda = posy;
    }
    atualizaPosicaoStamina();
    return false;
}

// ---------------------------------------------------------------------------

void Protagonista::atualizaMotor() {
    // Nothing moves while a block change is pending, not even the closing collision test.
    if (proximoBloco != PROXIMO_NENHUM) return;

    // On a frame where this is true, the handlers are skipped, but collisions are still tested.
    if (!quebraGeloTemporizado()) {
        // The flag is never cleared here, so the sound plays once.
        if (key[KEY_G] && !_onceSomEasterEgg) {
            _onceSomEasterEgg = true;
            efeitoSonoro(SOM_EASTEREGG);
        }

        struct Tratador {
            char estadoA;
            char estadoB;
            bool (Protagonista::*passo)();
        };
        // The handlers in their fixed order (two states share the floor, wall
        // and balance handlers).
        static const Tratador ordem[] = {
            {ESTADO_PISO, ESTADO_PISOMOV, &Protagonista::motorPiso},
            {ESTADO_CORRENDO, ESTADO_CORRENDO, &Protagonista::motorCorrendo},
            {ESTADO_PAREDE, ESTADO_PAREDEMOV, &Protagonista::motorParede},
            {ESTADO_PISOMACHADOACAO, ESTADO_PISOMACHADOACAO, &Protagonista::motorPisoMachado},
            {ESTADO_PAREDEMACHADO, ESTADO_PAREDEMACHADO, &Protagonista::motorParedeMachado},
            {ESTADO_AGACHADO, ESTADO_AGACHADO, &Protagonista::motorAgachado},
            {ESTADO_COMECAESCALA, ESTADO_COMECAESCALA, &Protagonista::motorComecaEscala},
            {ESTADO_FIMESCALA, ESTADO_FIMESCALA, &Protagonista::motorFimEscala},
            {ESTADO_TOMBO, ESTADO_TOMBO, &Protagonista::motorTombo},
            {ESTADO_BORDA, ESTADO_BORDA, &Protagonista::motorBorda},
            {ESTADO_BORDALEVANTANDO, ESTADO_BORDALEVANTANDO, &Protagonista::motorBordaLevantando},
            {ESTADO_AGACHADOLEVANTA, ESTADO_AGACHADOLEVANTA, &Protagonista::motorAgachadoLevanta},
            {ESTADO_LEVANTANDO, ESTADO_LEVANTANDO, &Protagonista::motorLevantando},
            {ESTADO_CAINDO, ESTADO_CAINDO, &Protagonista::motorCaindo},
            {ESTADO_ABISMO, ESTADO_ABISMO, &Protagonista::motorAbismo},
            {ESTADO_MORTE, ESTADO_MORTE, &Protagonista::motorMorte},
            {ESTADO_QUEDABORDA, ESTADO_QUEDABORDA, &Protagonista::motorQuedaBorda},
            {ESTADO_EQUILIBRIO, ESTADO_EQUILIBRIOMOV, &Protagonista::motorEquilibrio},
        };
        // estado is read again for each row, and a handler returning true ends the frame's
        // handlers.
        for (const Tratador& t : ordem) {
            if (!ehUm(estado, t.estadoA, t.estadoB) || !linhaServe(linhaGuia, t.estadoA)) continue;
            if ((this->*t.passo)()) break;
        }
    }

    testaColisoes();
}
