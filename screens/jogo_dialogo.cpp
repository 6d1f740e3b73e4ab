#include "screens/jogo_dialogo.h"

#include "climbers/coadjuvante.h"
#include "climbers/protagonista.h"
#include "frame/controles.h"
#include "frame/som.h"
#include "screens/progresso.h"
#include "screens/quadro.h"

namespace {

// How a text stops the climber when it opens.
enum Parada {
    PARA_NADA,      // he keeps moving
    PARA_V,         // vely = 0
    PARA_VV,        // velx = vely = 0
    PARA_P,         // stands on the floor (state written directly), then VV
    PARA_T          // trocarAnimacao(ESTADO_PISO)
};

// Opens a balloon: the dialogue sound, the pause, the wait for the action
// key. The two useless-item texts draw their balloon from the climber's
// requests, not from the dialogue state (comBalao false). With trava, a key
// still held from before cannot close the new text.
void abreTexto(Jogo& j, Parada parada, bool trava, bool comBalao = true) {
    Protagonista& olek = *j.Olek;
    switch (parada) {
        case PARA_NADA: break;
        case PARA_V: olek.vely = 0; break;
        case PARA_P:
            olek.estado = ESTADO_PISO;
            [[fallthrough]];
        case PARA_VV:
            olek.velx = 0;
            olek.vely = 0;
            break;
        case PARA_T: olek.trocarAnimacao(ESTADO_PISO); break;
    }
    efeitoSonoro(SOM_DIALOGBOX);
    j.pausaEngineProtag = true;
    j.esperandoAcaoTexto = true;
    if (comBalao) j.mostrarBalao = true;
    if (trava) j._onceAcaoTexto = true;
}

// A follow-up text that the closing step has just made current is shown
// in the same frame.
void abreSeguinte(Jogo& j, short estado, Parada parada) {
    if (j.etapaIntroTuto == estado && !j.mostrarBalao) abreTexto(j, parada, true);
}

bool sobreLinha(const Protagonista& olek, char tipo) {
    return olek.linhaGuia && olek.linhaGuia->tipo == tipo;
}

// Beside the monument of block 54 or of block 43.
bool juntoAoMonumento(Protagonista& olek) {
    const short bloco = olek.blocoAtual();
    return (bloco == BLOCO_D2_3 && olek.posx <= 193) || (bloco == BLOCO_D1_1 && olek.posx <= 97);
}

}  // namespace

void fechaBalaoComAcao(Jogo& j) {
    const bool acao = teclaAcao(true, false);
    if (!acao) j._onceAcaoTexto = false;
    if (!j.esperandoAcaoTexto || !acao || j._onceAcaoTexto) return;

    Protagonista& olek = *j.Olek;
    j._onceAcaoTexto = true;
    // A useless-item text leaves the dialogue where it was.
    if (!olek.mostraTextoItemInutil && !olek.mostraTextoChaveInutil) ++j.etapaIntroTuto;
    j.pausaEngineProtag = false;
    j.esperandoAcaoTexto = false;
    j.mostrarBalao = false;
    olek.mostraTextoItemInutil = false;
    olek.mostraTextoChaveInutil = false;
    // The press that closed the text does not also swing the axe.
    olek._onceBotaoAcao = true;
}

void gatilhosTutorial(Jogo& j, unsigned long agora) {
    if (j.etapa != ET_ESPERA1) return;
    Protagonista& olek = *j.Olek;
    const Coadjuvante& gaspor = *j.Gaspor;
    short& e = j.etapaIntroTuto;

    if (olek.blocoAtual() == BLOCO_I_1) {
        // Block 1: on the wall above Gaspor. Texto 1 comes once he has not
        // pressed up for 2650 ms, or presses down as low as he may go.
        if (e <= IET_SUBINDO1 && !j.acionouCronoTexto1) {
            j.acionouCronoTexto1 = true;
            j.cronoAguardaTexto1 = agora + 2650;
        }
        if (e <= IET_SUBINDO1 && cimaSegurado()) j.cronoAguardaTexto1 = agora + 2650;
        if (e <= IET_SUBINDO1 &&
            ((j.acionouCronoTexto1 && agora > j.cronoAguardaTexto1) ||
             (baixoSegurado() && olek.posy >= gaspor.posy - 68.3))) {
            e = IET_TEXTO1;
            abreTexto(j, PARA_V, false);
        }
        // Gaspor's fall, also over an open first text.
        if (e <= IET_SUBINDO2 && gaspor.estado == ESTADO_CAINDO) {
            e = IET_GASPORCAI;
            abreTexto(j, PARA_V, false);
        }
        abreSeguinte(j, IET_TEXTO2, PARA_V);
        if (e == IET_ESPERANDO1 && !j.acionouCronoTexto2b) {
            j.acionouCronoTexto2b = true;
            j.cronoAguardaTexto2b = agora + 2650;
        }
        if (e == IET_ESPERANDO1 && baixoSegurado()) j.cronoAguardaTexto2b = agora + 2650;
        if (e == IET_ESPERANDO1 && j.acionouCronoTexto2b && agora > j.cronoAguardaTexto2b) {
            e = IET_TEXTO2b;
            abreTexto(j, PARA_V, false);
        }
        // Down the wall after Gaspor has dropped out of sight.
        if (e <= IET_DESCENDO1 && olek.posy > 185 && gaspor.posy > 300) e = IET_DESCENDO2;
    }

    if (olek.blocoAtual() == BLOCO_I_2) {
        if (e == IET_DESCENDO2 && olek.estado == ESTADO_PAREDEMOV && olek.posy > 85) {
            e = IET_TEXTO4;
            abreTexto(j, PARA_V, false);
        }
        abreSeguinte(j, IET_TEXTO4b, PARA_V);
        if (e <= IET_ANDANDO1 && olek.estado == ESTADO_PISO && sobreLinha(olek, LC_TIPO_PISO)) {
            e = IET_TEXTO5;
            abreTexto(j, PARA_VV, false);
        }
        abreSeguinte(j, IET_TEXTO5b, PARA_V);
        if (e == IET_ANDANDO2 && olek.posx < 260) {
            e = IET_TEXTO6;
            abreTexto(j, PARA_P, false);
        }
        abreSeguinte(j, IET_TEXTO6b, PARA_VV);
        if (e <= IET_EQUILIBRIO && olek.estado == ESTADO_BORDA) {
            e = IET_EQTEXTO;
            abreTexto(j, PARA_NADA, false);
        }
        if (e <= IET_EQUILIBRIO2 && olek.posx < 188) {
            e = IET_TEXTO7;
            abreTexto(j, PARA_P, false);
        }
        abreSeguinte(j, IET_TEXTO7b, PARA_VV);
        if (e == IET_CORRER && olek.posx < 140) {
            e = IET_TEXTO8;
            abreTexto(j, PARA_P, false);
        }
        abreSeguinte(j, IET_TEXTO8b, PARA_VV);
    }

    if (olek.blocoAtual() == BLOCO_I_3) {
        if (e == IET_DESCENDO3 && olek.estado == ESTADO_PAREDEMOV && olek.posy > 61) {
            e = IET_TEXTO9;
            abreTexto(j, PARA_V, false);
        }
        if (e <= IET_DESCENDO4 && olek.estado == ESTADO_PAREDEMOV && olek.posy > 150) {
            e = IET_TEXTO10;
            abreTexto(j, PARA_V, false);
        }
        abreSeguinte(j, IET_TEXTO10b, PARA_VV);
        // A floor reached before the wall texts skips them.
        if (e <= IET_TEXTO10b && sobreLinha(olek, LC_TIPO_PISO) && !j.mostrarBalao) e = IET_ANDANDO3;
        if (e <= IET_ANDANDO3 && (olek.estado == ESTADO_PISOMOV || olek.estado == ESTADO_CORRENDO) &&
            olek.posx > 140) {
            e = IET_TEXTO11;
            abreTexto(j, PARA_P, false);
        }
        // The left wall held before the first wall text skips it.
        if (e <= IET_DESCENDO3 && sobreLinha(olek, LC_TIPO_PAREDE_ESQ) && !j.mostrarBalao) e = IET_DESCENDO4;
        // Down out of block 3: the tutorial fades out into the main game.
        if (e == IET_RESTANTE && olek.posy > 290 && !j.mostrarBalao) iniciaFimTutorial(j, agora);
    }
}

void textosEmJogo(Jogo& j) {
    Protagonista& olek = *j.Olek;
    short& e = j.etapaIntroTuto;

    // The first ladder taken: how to choose an item.
    if (!_G_jaMostrouTextoPrimeiroItem && olek.fase && !olek.fase->escada1Disponivel) {
        e = TEXTO_PRIMEIROITEM;
        _G_jaMostrouTextoPrimeiroItem = true;
        abreTexto(j, PARA_P, false);
    }
    abreSeguinte(j, TEXTO_PRIMEIROITEMb, PARA_V);

    // An object used where it does nothing. The object sits in slot 2, or in
    // slot 3 when both are carried.
    if (olek.itemAtual >= 2 && olek.temEscada && olek.mostraTextoItemInutil) abreTexto(j, PARA_NADA, true, false);
    if (olek.itemAtual >= 2 && olek.temChave && olek.mostraTextoChaveInutil) abreTexto(j, PARA_NADA, true, false);

    // Reading the monument: facing it with SPACE or the joystick button (not ENTER).
    const bool leitura = acaoSegurada();
    if (e <= TEXTO_PREMONUMENTO && juntoAoMonumento(olek) && olek.direcao == -1 && leitura) {
        e = TEXTO_MONUMENTO;
        abreTexto(j, PARA_T, true);
    }
    // The key used at the monument: something collapsed elsewhere.
    if (e <= TEXTO_PREMONUMENTO2 && juntoAoMonumento(olek) && olek.fase && olek.fase->chaveUsada) {
        e = TEXTO_MONUMENTO2;
        abreTexto(j, PARA_NADA, true);
    }
}
