// Olek against the lines of his block: walls that stop him, floors that end,
// beams, landings, spikes and death lines, reaching floors from walls,
// grabbing walls with the ice axe, and the screen edges.
#include <cmath>
#include <cstdlib>

#include "climbers/coadjuvante.h"
#include "climbers/corpo.h"
#include "climbers/protagonista.h"
#include "climbers/protagonista_interno.h"
#include "frame/som.h"
#include "terrain/erros.h"

namespace {

const double PASSO_DA_BORDA = 200.0 / 19;
const double ALCANCE_TRAVE = 10.0;

// The catalogue's queries; a block without lines (a cell outside the map, or
// one not laid out) holds nothing to find, without a word.
LinhaCen* sondaParede(Catalogo* c, double x, double y, short direcao, double folgaAcima, double folgaAbaixo) {
    return c->depoisUltima == 0 ? nullptr : c->detectaParede(x, y, direcao, folgaAcima, folgaAbaixo);
}
LinhaCen* sondaPiso(Catalogo* c, double x, double y, bool abaixo, double folgaDir, double folgaEsq) {
    return c->depoisUltima == 0 ? nullptr : c->detectaPiso(x, y, abaixo, folgaDir, folgaEsq);
}
LinhaCen* sondaObsTeto(Catalogo* c, double x, double y, double folgaDir, double folgaEsq) {
    return c->depoisUltima == 0 ? nullptr : c->detectaObsTeto(x, y, folgaDir, folgaEsq);
}

struct Paredes {
    LinhaCen* esq;
    LinhaCen* dir;
};

Paredes sondaParedes(Catalogo* c, double x, double y) {
    return {sondaParede(c, x, y - MEIO_DO_CORPO, -1, SONDA_PAREDE_ACIMA, SONDA_PAREDE_ABAIXO),
            sondaParede(c, x, y - MEIO_DO_CORPO, +1, SONDA_PAREDE_ACIMA, SONDA_PAREDE_ABAIXO)};
}

// Within reach of one end of a line, on the line's side of that end.
bool pertoDaPonta(LinhaCen* l, double x, double y, double alcance) {
    PontoCen* ini = l->obtemExtremo(true);
    if (ini && distancia(x, y, ini) <= alcance && x >= ini->posx) return true;
    PontoCen* fim = l->obtemExtremo(false);
    return fim && distancia(x, y, fim) <= alcance && fim->posx >= x;
}

bool ehPisoQualquer(char estado) {
    return estado == ESTADO_PISO || estado == ESTADO_PISOMOV || estado == ESTADO_CORRENDO;
}

}  // namespace

// Floors, walking and running.
bool Protagonista::colisaoPiso() {
    if (!linhaGuia) {
        LinhaCen* p = sondaPiso(catalogo, posx, posy - MEIO_DO_CORPO, true, 10, 10);
        if (!p || p->tipo == LC_TIPO_MORTE) {
            comecaQueda();
            return true;
        }
        conectaNaLinha(p);
        if (ehPisoComum(linhaGuia)) return true;
    }

    // A floor state on a line that is no floor: on a beam he balances, as when
    // he steps onto one; spikes and death lines take him as if he fell there.
    if (linhaGuia->tipo == LC_TIPO_EQUILIBRIO) {
        estado = ESTADO_EQUILIBRIOMOV;
        fimDaAnimacao = false;
        equilibrio_posx = 0;
        return true;
    }
    if (linhaGuia->tipo == LC_TIPO_ESPINHOS) {
        caiNosEspinhos(linhaGuia, posy);
        return true;
    }
    if (linhaGuia->tipo == LC_TIPO_MORTE) {
        estado = ESTADO_ABISMO;
        fimDaAnimacao = false;
        return true;
    }

    if (ehPisoComum(linhaGuia)) {
        // The walls stop him 10 px off, measured at his head (47 px above the feet).
        const Paredes w = sondaParedes(catalogo, posx, posy);
        if (w.esq) {
            PontoCen* b = w.esq->obtemExtremo(false);
            PontoCen* t = w.esq->obtemExtremo(true);
            if (b && t && posy - 37.3 > t->posy) {
                const double c = DISTANCIA_PAREDE * std::cos(linhaGuia->anguloPiso(posx));
                if (b->posx >= posx - c) {
                    paraNoPiso();
                    posx = b->posx + c;
                }
            }
            const double xw = w.esq->interpolaParede(posy - 47);
            if (xw >= posx - DISTANCIA_PAREDE) {
                paraNoPiso();
                posx = xw + DISTANCIA_PAREDE;
                posy = alturaOuMantem(linhaGuia, posx, posy);
            }
        }
        if (w.dir) {
            PontoCen* b = w.dir->obtemExtremo(false);
            PontoCen* t = w.dir->obtemExtremo(true);
            if (b && t && posy - 37.3 > t->posy && posy > b->posy - 36.4) {
                const double c = DISTANCIA_PAREDE * std::cos(linhaGuia->anguloPiso(posx));
                if (posx + c >= b->posx) {
                    paraNoPiso();
                    posx = b->posx - c;
                }
            }
            const double xw = w.dir->interpolaParede(posy - 47);
            if (posx + DISTANCIA_PAREDE >= xw) {
                paraNoPiso();
                posx = xw - DISTANCIA_PAREDE;
                posy = alturaOuMantem(linhaGuia, posx, posy);
            }
        }

        paradasDoBloco();

        // While either point 4 px beside his feet is on the floor he stays on it.
        if (linhaGuia->interpolaPiso(posx - 4, true) == PISO_NENHUM &&
            linhaGuia->interpolaPiso(posx + 4, true) == PISO_NENHUM) {
            comecaQueda();
            return true;
        }

        for (short i = 0; i < catalogo->depoisUltima; ++i) {
            LinhaCen* l = &catalogo->linha[i];
            if (l->enfeite || l->tipo != LC_TIPO_EQUILIBRIO) continue;
            if (pertoDaPonta(l, posx, posy, ALCANCE_TRAVE)) {
                estado = ESTADO_EQUILIBRIOMOV;
                fimDaAnimacao = false;
                equilibrio_posx = 0;
                conectaNaLinha(l);
                return true;
            }
        }
    }
    return conferePortais();
}

void Protagonista::paraNoPiso() {
    estado = ESTADO_PISO;
    fimDaAnimacao = false;
}

// Stops built into some blocks: doors, the false walls while they stand, and
// two ledges.
void Protagonista::paradasDoBloco() {
    const bool paredeFalsa = fase && fase->temParedeFalsa;
    const double x = posx;
    const double meio = posy - MEIO_DO_CORPO;
    double para = -1;
    switch (blocoAtual()) {
    case BLOCO_D2_3:
        if (x <= 183) para = 183;
        break;
    case BLOCO_D1_1:
        if (x <= 87) para = 87;
        break;
    case BLOCO_D2_8:
        if (paredeFalsa && x <= 191 && meio > 137) para = 191;
        break;
    case BLOCO_D1_9:
        if (paredeFalsa && x >= 156 && x < 171 && meio > 144) para = 156;
        break;
    case BLOCO_E_5:
        if (std::fabs(posy - 146) < MEIO_DO_CORPO && x > 257 && x <= 287) para = 287;
        break;
    case BLOCO_E_8:
        if (std::fabs(posy - 49) < MEIO_DO_CORPO && x > 218 && x <= 248) para = 248;
        break;
    default:
        break;
    }
    if (para >= 0) {
        paraNoPiso();
        posx = para;
    }
}

// Lying after a hard landing, he is kept 20 px from the walls.
void Protagonista::colisaoTombo() {
    const Paredes w = sondaParedes(catalogo, posx, posy);
    if (w.esq) {
        const double xw = w.esq->interpolaParede(posy - 11.05);
        if (xw >= posx - 20) {
            posx = xw + 20;
            posy = alturaOuMantem(linhaGuia, posx, posy);
        }
    }
    if (w.dir) {
        const double xw = w.dir->interpolaParede(posy - 11.05);
        if (posx + 20 >= xw) {
            posx = xw - 20;
            posy = alturaOuMantem(linhaGuia, posx, posy);
        }
    }
}

bool Protagonista::colisaoParede() {
    if (!ehParedeLinha(linhaGuia)) {
        // After a block change or a checkpoint: the wall he faces, from 20 px behind.
        LinhaCen* w = direcao == -1
                          ? sondaParede(catalogo, posx + 20, posy - MEIO_DO_CORPO, -1, SONDA_PAREDE_ACIMA,
                                                    SONDA_PAREDE_ABAIXO)
                          : sondaParede(catalogo, posx - 20, posy - MEIO_DO_CORPO, +1, SONDA_PAREDE_ACIMA,
                                                    SONDA_PAREDE_ABAIXO);
        if (!w) {
            comecaQueda();
        } else {
            frameAtual = 4;
            direcaoVert = -1;
            conectaNaLinha(w);
        }
        return true;
    }

    LinhaCen* parede = linhaGuia;
    const bool esq = parede->tipo == LC_TIPO_PAREDE_ESQ;
    LinhaCen* abaixo = sondaPiso(catalogo, posx, posy - 6, true, 10, 10);
    LinhaCen* acima = sondaPiso(catalogo, posx, posy - 6, false, 10, 10);
    LinhaCen* obstaculo = sondaObsTeto(catalogo, posx, posy + MEIO_DO_CORPO, 10, 10);

    // The foot of the wall: ice ledges take him as soon as he is low enough;
    // other floors only where the wall comes down within 20 px of their end.
    if (abaixo) {
        PontoCen* e = abaixo->obtemExtremo(esq);
        if (e) {
            bool desce = posy > e->posy - 22;
            if (abaixo->tipo != LC_TIPO_GELO && abaixo->tipo != LC_TIPO_GELO2) {
                PontoCen* pe = parede->obtemExtremo(false);
                desce = desce && pe && std::fabs(pe->posx - e->posx) < 20;
            }
            if (desce) {
                estado = ESTADO_PISO;
                fimDaAnimacao = false;
                efeitoSonoro(SOM_PASSO);
                posx = esq ? e->posx + PASSO_DA_BORDA : e->posx - PASSO_DA_BORDA;
                conectaNaLinha(abaixo);
                altura_stamina_centro = MEDIDOR_EM_PE;
                return true;
            }
        }
    }

    if (acima) {
        PontoCen* e = acima->obtemExtremo(!esq);
        if (e && e->posy > posy - 13) {
            estado = ESTADO_FIMESCALA;
            fimDaAnimacao = false;
            frameAtual = 0;
            linhaGuia = acima;
            return true;
        }
    }

    // An obstacle overhead holds his feet below it while he climbs up.
    if (obstaculo) {
        const double yt = std::floor(obstaculo->interpolaPiso(posx, false));
        if (yt >= posy) {
            estado = ESTADO_PAREDE;
            fimDaAnimacao = false;
            posy = yt;
            vely = 0;
            return true;
        }
    }

    // In the first block he cannot climb down to within 68.3 px of Gaspor.
    if (blocoAtual() == BLOCO_I_1 && coadju && coadju->estado != ESTADO_DESATIVADO &&
        posy >= coadju->posy - 68.3) {
        estado = ESTADO_PAREDE;
        fimDaAnimacao = false;
        posy = coadju->posy - 68.3;
        vely = 0;
        return true;
    }

    const double x = parede->interpolaParede(posy);
    if ((direcao == 1 && x == PAREDE_NENHUMA_DIR) || (direcao == -1 && x == PAREDE_NENHUMA_ESQ)) {
        comecaQueda();
        return true;
    }
    return conferePortais();
}

void Protagonista::caiNosEspinhos(LinhaCen* espinhos, double h) {
    morreu = emEspinhos = true;
    stamina = 0;
    estado = ESTADO_TOMBO;
    fimDaAnimacao = false;
    frameAtual = 0;
    cronometroAnim = 0;
    efeitoSonoro(SOM_HARDHIT);
    vely = 0;
    posy = h;
    conectaNaLinha(espinhos);
}

void Protagonista::puffNeve(char quantos) {
    mostra_Shh = quantos;
    pos_Shh[0] = posx;
    pos_Shh[1] = posy;
    frameAtual_Shh = 0;
    cronometroAnim_Shh = 0;
}

bool Protagonista::colisaoCaindo() {
    LinhaCen* a = sondaPiso(catalogo, posx, posy - 6, true, 0, 0);
    const Paredes w = sondaParedes(catalogo, posx, posy);
    if (w.esq) {
        const double xw = w.esq->interpolaParede(posy);
        if (xw > posx - DISTANCIA_PAREDE) posx = xw + DISTANCIA_PAREDE;
    }
    if (w.dir) {
        const double xw = w.dir->interpolaParede(posy);
        if (posx + DISTANCIA_PAREDE > xw) posx = xw - DISTANCIA_PAREDE;
    }

    const double h = a ? a->interpolaPiso(posx, true) : PISO_NENHUM;
    // A wall's push may carry him off the line found: then there is nothing to land on.
    if (!a || h == PISO_NENHUM || h > posy + 11.05) return conferePortais();

    switch (a->tipo) {
    case LC_TIPO_EQUILIBRIO:
        // A fall onto a beam always slides off it.
        conectaNaLinha(a);
        posyPreQuedaBorda = posyAnt = posy;
        estado = ESTADO_QUEDABORDA;
        fimDaAnimacao = false;
        cronometroAnim = 0;
        stamina = OXIGENIO_CAINDO_NA_TRAVE;
        puffNeve(1);
        return true;
    case LC_TIPO_MORTE:
        estado = ESTADO_ABISMO;
        fimDaAnimacao = false;
        linhaGuia = a;
        return true;
    case LC_TIPO_ESPINHOS:
        caiNosEspinhos(a, h);
        return true;
    default:
        break;
    }

    // The faster the fall, the more oxygen the landing takes; with none left a
    // fall faster than 0.65 of the top speed kills.
    const double r = vely / VEL_QUEDA_MAX;
    gastaOxigenio(r);
    if (stamina < 0) stamina = 0;
    if (stamina == 0 && r > 0.65) {
        morreu = true;
        efeitoSonoro(SOM_BONE);
        stamina = 0;
    }
    estado = r > 0.5 ? ESTADO_TOMBO : ESTADO_AGACHADO;
    cronometroAnim = 0;
    fimDaAnimacao = false;
    frameAtual = 0;
    efeitoSonoro(r > 0.5 ? SOM_HARDHIT : SOM_PASSO);
    vely = 0;
    posy = h;
    conectaNaLinha(a);
    if (r > 0.5) {
        rachaGelo2(a);
        puffNeve(2);
    } else {
        puffNeve(1);
    }
    return true;
}

bool Protagonista::colisaoEquilibrio() {
    if (linhaGuia && linhaGuia->tipo == LC_TIPO_EQUILIBRIO) {
        // Only plain floors are joined from a beam.
        for (short i = 0; i < catalogo->depoisUltima; ++i) {
            LinhaCen* l = &catalogo->linha[i];
            if (l->enfeite || l->tipo != LC_TIPO_PISO) continue;
            if (pertoDaPonta(l, posx, posy, ALCANCE_TRAVE)) {
                estado = ESTADO_PISOMOV;
                fimDaAnimacao = false;
                conectaNaLinha(l);
                return true;
            }
        }
    } else if (!linhaGuia) {
        LinhaCen* p = sondaPiso(catalogo, posx, posy - MEIO_DO_CORPO, true, 10, 10);
        if (p && p->tipo == LC_TIPO_EQUILIBRIO)
            conectaNaLinha(p);
        else
            comecaQueda();
        return true;
    }
    return conferePortais();
}

// The swing's blow (frame 3) bites the wall he faces within reach.
bool Protagonista::colisaoPisoMachado() {
    const Paredes w = sondaParedes(catalogo, posx, posy);
    LinhaCen* parede = nullptr;
    double xw = 0;
    if (direcao == -1 && w.esq) {
        xw = w.esq->interpolaParede(posy - 28);
        if (xw >= posx - 29.7 && frameAtual == 3) parede = w.esq;
    } else if (direcao == 1 && w.dir) {
        xw = w.dir->interpolaParede(posy - 28);
        if (posx + 29.7 >= xw && frameAtual == 3) parede = w.dir;
    }
    if (parede) {
        sprayNeve(direcao == -1 ? xw + 4 : xw - 4, posy - 28);
        estado = ESTADO_PAREDE;
        fimDaAnimacao = false;
        efeitoSonoro(SOM_PIOLET_HIT);
        PontoCen* b = parede->obtemExtremo(false);
        if (b && posy > b->posy - MEIO_DO_CORPO) posy = b->posy - 37.3;
        frameAtual = 4;
        direcaoVert = -1;
        conectaNaLinha(parede);
        return true;
    }
    paredeFalsa();
    return false;
}

void Protagonista::sprayNeve(double x, double y) {
    mostra_Sp = true;
    pos_Sp[0] = x;
    pos_Sp[1] = y;
    frameAtual_Sp = 0;
    cronometroAnim_Sp = 0;
}

// Swinging behind him on a wall: the blow reaches across a chimney to the
// opposite wall within 33.6 px, and he turns to hold it.
bool Protagonista::colisaoParedeMachado() {
    LinhaCen* l = sondaParede(catalogo, posx, posy, -1, 0, 0);
    LinhaCen* r = sondaParede(catalogo, posx, posy, +1, 0, 0);
    LinhaCen* oposta = direcao == -1 ? r : direcao == 1 ? l : nullptr;
    if (oposta && frameAtual == 3) {
        const double xw = oposta->interpolaParede(posy - 1.3);
        PontoCen* t = oposta->obtemExtremo(true);
        const bool alcanca = direcao == -1 ? xw != PAREDE_NENHUMA_DIR && xw - 33.6 <= posx && posx < xw
                                           : xw != PAREDE_NENHUMA_ESQ && xw < posx && posx <= xw + 33.6;
        if (t && alcanca && t->posy < posy - 1.3 - 6.5) {
            sprayNeve(direcao == -1 ? xw - 4 : xw + 4, posy - 1.3);
            estado = ESTADO_PAREDE;
            fimDaAnimacao = false;
            efeitoSonoro(SOM_PIOLET_HIT);
            frameAtual = 4;
            direcaoVert = -1;
            direcao = static_cast<char>(-direcao);
            conectaNaLinha(oposta);
            return true;
        }
    }
    const short bloco = blocoAtual();
    if (linhaGuia && linhaGuia->tipo == LC_TIPO_PAREDE_DIR && (bloco == BLOCO_D2_4 || bloco == BLOCO_D1_8))
        return geloNoPiolet();
    return false;
}

// Crouched at a floor's edge, the action lowers him onto the wall just under it.
bool Protagonista::colisaoAgachado() {
    LinhaCen* l = sondaParede(catalogo, posx + 20, posy + 6, -1, 0, 11.7);
    LinhaCen* r = sondaParede(catalogo, posx - 20, posy + 6, +1, 0, 11.7);
    const struct {
        LinhaCen* parede;
        char direcao;
    } candidatas[2] = {{r, -1}, {l, 1}};
    for (const auto& c : candidatas) {
        if (!c.parede) continue;
        PontoCen* t = c.parede->obtemExtremo(true);
        if (!t) {
            relataErro("Protag::testaColisoes() Erro ", ERRO_NAO_ACHOU_EXTREMO);
            return true;
        }
        if (t->posy > posy - MEIO_DO_CORPO && std::fabs(posx - t->posx) < 20 && controle::acao() &&
            stamina > CUSTO_PIOLET) {
            estado = ESTADO_COMECAESCALA;
            fimDaAnimacao = false;
            direcao = c.direcao;
            cronometroAnim = 0;
            frameAtual = 0;
            gastaOxigenio(CUSTO_PIOLET);
            conectaNaLinha(c.parede);
            const double x = c.parede->interpolaParede(posy + 6);
            if (x != PAREDE_NENHUMA_ESQ && x != PAREDE_NENHUMA_DIR) posx = x;
            return true;
        }
    }
    return false;
}

void Protagonista::testaColisoes() {
    if (proximoBloco != PROXIMO_NENHUM) return;

    // Without a catalogue only the screen edges count.
    if (!catalogo) {
        const char e = estado;
        const bool temBorda = ehPisoQualquer(e) || e == ESTADO_EQUILIBRIO || e == ESTADO_EQUILIBRIOMOV ||
                              e == ESTADO_PAREDE || e == ESTADO_PAREDEMOV || e == ESTADO_CAINDO;
        if (temBorda && conferePortais()) return;
        pegaItens();
        return;
    }

    if (ehPisoQualquer(estado) && colisaoPiso()) return;
    if (estado == ESTADO_TOMBO && ehPisoComum(linhaGuia)) colisaoTombo();
    if ((estado == ESTADO_PAREDE || estado == ESTADO_PAREDEMOV) && colisaoParede()) return;
    if (estado == ESTADO_CAINDO && colisaoCaindo()) return;
    if ((estado == ESTADO_EQUILIBRIO || estado == ESTADO_EQUILIBRIOMOV) && colisaoEquilibrio()) return;
    if (estado == ESTADO_PISOMACHADOACAO && ehPisoComum(linhaGuia) && colisaoPisoMachado()) return;
    if (estado == ESTADO_PAREDEMACHADO && ehParedeLinha(linhaGuia) && colisaoParedeMachado()) return;
    if (estado == ESTADO_AGACHADO && linhaGuia && linhaGuia->tipo == LC_TIPO_PISO && colisaoAgachado()) return;
    pegaItens();
}
