// Gaspor: built on the right-hand wall of the first block below Olek, he
// climbs after him, trembles above y 120 for 1300 ms, lets go and falls out
// of the block.
#include "climbers/coadjuvante.h"

#include <cmath>

#include "climbers/corpo.h"
#include "climbers/protagonista_animacao.h"
#include "climbers/protagonista_interno.h"
#include "frame/auxiliar.h"
#include "frame/acesso_dados.h"
#include "frame/som.h"
#include "frame/sprites.h"

namespace {

const double DISTANCIA_DO_PROTAGONISTA = 68.3;  // he keeps this far below Olek
// Olek's climb down stops him exactly 68.3 above Gaspor; the difference of
// the two heights then comes out a rounding error above or below 68.3. Taken
// as more, Gaspor would climb, and Olek, pressing down on him, would be
// pushed up the wall with him.
const double FOLGA_ARREDONDAMENTO = 1e-9;
const double ALTURA_TREMER = 120.0;            // above this he can climb no more
const unsigned int DURACAO_TREMOR = 1300;
const double VELOCIDADE_ESCALADA = 17.8;
const double DERIVA_QUEDA = 53.8;              // px/s to the left while he falls
const double FUNDO = 347.0;                    // past this he has left the block

}  // namespace

void Coadjuvante::construtor() {
    posyAnt = velx = vely = 0.0;
    estado = ESTADO_DESATIVADO;
    tremendo = false;
    linhaGuia = nullptr;
    catalogo = nullptr;
    fase = nullptr;
    protag = nullptr;
    bloco_x = bloco_y = 0;
    sprites = _G_dados ? static_cast<DATAFILE*>(_G_dados[DADOS_GASPOR].dat) : nullptr;
    frameAtual = 0;
    cronometroAnim = cronometroTreme = duracaoTreme = 0;
    fimDaAnimacao = false;
    _onceSomPorFrame = false;
}

Coadjuvante::Coadjuvante() : ObjetoJogo() { construtor(); }

Coadjuvante::Coadjuvante(double x, double y, short estadoinicial, Fase* fas, short bloco, Protagonista* prot)
    : ObjetoJogo() {
    construtor();
    posx = x;
    posy = y;
    estado = static_cast<char>(estadoinicial);
    catalogo = new Catalogo();
    fase = fas;
    if (fase) fase->celulaDe(bloco, bloco_x, bloco_y);
    protag = prot;
    catalogo->carregaBloco(bloco, fase, fase ? fase->geloEm(bloco_x, bloco_y) : true);
}

Coadjuvante::~Coadjuvante() { delete catalogo; }

void Coadjuvante::trocarAnimacao(short novoEst) {
    fimDaAnimacao = false;
    estado = static_cast<char>(novoEst);
}

void Coadjuvante::conectaNaLinha(LinhaCen* linha) {
    if (!linha) return;
    linhaGuia = linha;
    poeNaLinha(linha, posx, posy);
}

void Coadjuvante::atualizaMotor() {
    if (!protag) return;

    // Finding his wall: the nearest right-hand wall beside his middle.
    if (!linhaGuia && catalogo && (estado == ESTADO_PAREDE || estado == ESTADO_PAREDEMOV)) {
        LinhaCen* parede =
            catalogo->detectaParede(posx - 10, posy - MEIO_DO_CORPO, 1, SONDA_PAREDE_ACIMA, SONDA_PAREDE_ABAIXO);
        if (parede) {
            conectaNaLinha(parede);
            frameAtual = 4;
        } else {
            trocarAnimacao(ESTADO_CAINDO);
            cronometroAnim = 0;
            linhaGuia = nullptr;
            vely = 0;
            frameAtual = 0;
        }
    }

    if ((estado == ESTADO_PAREDE || estado == ESTADO_PAREDEMOV) && ehParedeLinha(linhaGuia)) {
        if (posy < ALTURA_TREMER) {
            trocarAnimacao(ESTADO_TREMENDO);
            vely = 0;
            duracaoTreme = agoraMs() + DURACAO_TREMOR;
            return;
        }
        if (posy - protag->posy > DISTANCIA_DO_PROTAGONISTA + FOLGA_ARREDONDAMENTO) {
            vely = std::cos(linhaGuia->anguloParede(posy)) * VELOCIDADE_ESCALADA;
            posy -= vely * RLG_dt;
            const double xw = linhaGuia->interpolaParede(posy);
            const double fora = linhaGuia->tipo == LC_TIPO_PAREDE_ESQ ? PAREDE_NENHUMA_ESQ : PAREDE_NENHUMA_DIR;
            if (xw != fora) posx = xw;
            trocarAnimacao(ESTADO_PAREDEMOV);
        }
        if (posy - protag->posy <= DISTANCIA_DO_PROTAGONISTA + FOLGA_ARREDONDAMENTO) {
            trocarAnimacao(ESTADO_PAREDE);
            vely = 0;
        }
        // The boots at frames 0 and 4, the axe biting at 0.
        if (frameAtual == 0 || frameAtual == 4) {
            if (!_onceSomPorFrame) {
                _onceSomPorFrame = true;
                efeitoSonoro(SOM_PASSO);
                if (frameAtual == 0) efeitoSonoro(SOM_PIOLET_HIT2);
            }
        } else {
            _onceSomPorFrame = false;
        }
    }

    if (estado == ESTADO_TREMENDO) {
        if (duracaoTreme < agoraMs()) {
            // He lets go: a little away from the rock and lower.
            trocarAnimacao(ESTADO_CAINDO);
            cronometroAnim = 0;
            frameAtual = 0;
            posx -= SOLTA_PAREDE_AFASTA;
            linhaGuia = nullptr;
            vely = 0;
            posy += SOLTA_PAREDE_QUEDA;
            posyAnt = posy;
        } else {
            vely = 0;
        }
    }

    if (estado == ESTADO_CAINDO) {
        if (posy > FUNDO) {
            estado = ESTADO_DESATIVADO;
        } else if (!linhaGuia) {
            aceleraQueda(vely);
            posyAnt = posy;
            posy += vely * RLG_dt;
            posx -= DERIVA_QUEDA * RLG_dt;
        }
    }
}

void Coadjuvante::desenha(BITMAP* contexto) {
    int animacao;
    bool blurMotion = false;
    double angulo_rotacao = 0.0;
    int perturbacao = 0;

    switch (estado) {
        case ESTADO_PAREDE:
        case ESTADO_PAREDEMOV: {
            animacao = GASPOR_PAREDE;
            if (vely != 0) {
                const unsigned int tempo = (frameAtual == 3 || frameAtual == 7) ? 109 : 199;
                if (passouTempoQuadro(cronometroAnim, tempo)) ++frameAtual;
            }
            if (ehParedeLinha(linhaGuia)) angulo_rotacao = linhaGuia->anguloParede(posy);
            if (frameAtual > 7) frameAtual = 0;
            break;
        }
        case ESTADO_CAINDO:
            animacao = GASPOR_CAI;
            if (passouTempoQuadro(cronometroAnim, 169)) ++frameAtual;
            if (frameAtual > 3) frameAtual = 3;
            blurMotion = true;
            break;
        case ESTADO_TREMENDO:
            // Upright, frozen on his last hold, shaking.
            animacao = GASPOR_PAREDE;
            if (frameAtual > 7) frameAtual = 7;
            if (passouTempoQuadro(cronometroTreme, 64)) perturbacao = 1;
            break;
        default:
            return;
    }
    if (!sprites || frameAtual < 0) return;

    DATAFILE* quadro = &static_cast<DATAFILE*>(sprites[animacao].dat)[static_cast<int>(frameAtual)];
    BITMAP* bmp = static_cast<BITMAP*>(quadro->dat);
    const int hotx = propriedadeHot(quadro, 'X');
    const int hoty = propriedadeHot(quadro, 'Y');
    const int x = static_cast<int>(std::floor(posx));
    const int y = static_cast<int>(std::floor(posy));
    if (blurMotion) desenhaRastroQueda(contexto, bmp, x, hotx, hoty, perturbacao, posy, posyAnt, false);
    pivotaSprite(contexto, bmp, x, y, hotx + perturbacao, hoty, ftofix(radtoallegang(angulo_rotacao)));
}
