// What Olek does to the world beyond his own motion: the ladders and the key
// (picked up, chosen, used), the ice ledges that crack and break, the two
// false walls, and the move from block to block.
#include <cmath>

#include "climbers/corpo.h"
#include "climbers/protagonista.h"
#include "climbers/protagonista_interno.h"
#include "frame/som.h"

namespace {

enum Achado { ACHA_ESCADA1, ACHA_ESCADA2, ACHA_CHAVE };

// Where the items lie: his feet within (tolX, tolY) of the place pick it up.
struct LugarItem {
    short bloco;
    Achado item;
    double x, y, tolX, tolY;
};

const LugarItem LUGARES_ITENS[] = {
    {BLOCO_M2_1, ACHA_ESCADA1, 212, 185, 20, 47},
    {BLOCO_M3_5, ACHA_ESCADA1, 150, 124, 20, 47},
    {BLOCO_E_7, ACHA_ESCADA2, 212, 133, 20, 11.05},
    {BLOCO_D1_7, ACHA_CHAVE, 79, 256, 10, 47},
    {BLOCO_D2_8, ACHA_CHAVE, 66, 250, 10, 47},
};

// Where a ladder can be laid (facing left, left of xMax): a beam from (x1, y1) to (x2, y2).
struct LugarEscada {
    short bloco;
    bool segunda;  // the second ladder's place
    double xMax;
    double x1, y1, x2, y2;
};

const LugarEscada LUGARES_ESCADA[] = {
    {BLOCO_M2_11, false, 265, 140, 254, 225, 262},
    {BLOCO_M3_6, false, 370, 265, 254, 338, 258},
    {BLOCO_E_11, true, 304, 192, 69, 278, 78},
};

}  // namespace

void Protagonista::pegaItens() {
    if (!fase) return;
    const short bloco = blocoAtual();
    for (const LugarItem& l : LUGARES_ITENS) {
        if (l.bloco != bloco || std::fabs(posx - l.x) >= l.tolX || std::fabs(posy - l.y) >= l.tolY) continue;
        bool& disponivel = l.item == ACHA_ESCADA1   ? fase->escada1Disponivel
                           : l.item == ACHA_ESCADA2 ? fase->escada2Disponivel
                                                    : fase->chaveDisponivel;
        bool& carrega = l.item == ACHA_CHAVE ? temChave : temEscada;
        // He has one hand for each: a second ladder stays where it lies.
        if (!disponivel || carrega) continue;
        disponivel = false;
        carrega = true;
        efeitoSonoro(SOM_MENUOK);
        evolucaoItem = static_cast<char>(1 + temEscada + temChave);
    }
}

// Up shows the selector and then moves up a slot; down moves down a slot
// while it is shown; it hides 800 ms after the last press.
void Protagonista::trocaItem() {
    if (controle::cima() && !_onceTrocaItemCima) {
        _onceTrocaItemCima = true;
        cronometroTrocaItem = agoraMs() + 800;
        if (!exibirTrocaItem)
            exibirTrocaItem = true;
        else
            itemAtual = static_cast<char>(itemAtual + 1 < evolucaoItem ? itemAtual + 1 : evolucaoItem);
    }
    if (!controle::cima()) _onceTrocaItemCima = false;
    if (controle::baixo() && !_onceTrocaItemBaixo && exibirTrocaItem) {
        _onceTrocaItemBaixo = true;
        itemAtual = static_cast<char>(itemAtual - 1 > 1 ? itemAtual - 1 : 1);
        cronometroTrocaItem = agoraMs() + 800;
    }
    if (!controle::baixo()) _onceTrocaItemBaixo = false;
    if (exibirTrocaItem && cronometroTrocaItem < agoraMs()) escondeTrocaItem();
}

// The carried object in the selected slot: slot 2 is the ladder when he has
// one, else the key; slot 3 (a ladder and the key at once) is the key.
bool Protagonista::usaObjeto() {
    if (!controle::acao() || _onceBotaoAcao) return false;
    const bool escada = itemAtual == 2 && temEscada;
    const bool chave = !escada && temChave && (itemAtual == 3 || (itemAtual == 2 && !temEscada));
    if (!escada && !chave) return false;

    _onceBotaoAcao = true;
    estado = ESTADO_PISO;
    velx = 0;
    fimDaAnimacao = false;
    const short bloco = blocoAtual();

    if (escada) {
        const LugarEscada* lugar = nullptr;
        if (fase && direcao == -1) {
            for (const LugarEscada& l : LUGARES_ESCADA) {
                const bool usada = l.segunda ? fase->escada2Usada : fase->escada1Usada;
                if (l.bloco == bloco && !usada && posx < l.xMax) {
                    lugar = &l;
                    break;
                }
            }
        }
        if (lugar) {
            (lugar->segunda ? fase->escada2Usada : fase->escada1Usada) = true;
            evolucaoItem--;
            temEscada = false;
            itemAtual = 1;
            if (catalogo) {
                LinhaCen trave;
                trave.inicia(LC_TIPO_EQUILIBRIO);
                trave.inserePonto(lugar->x1, lugar->y1, PC_TIPO_SUPERFICIE, false);
                trave.inserePonto(lugar->x2, lugar->y2, PC_TIPO_SUPERFICIE, false);
                trave.conclui();
                catalogo->insereLinha(&trave);
            }
        } else {
            mostraTextoItemInutil = true;
        }
    } else {
        const bool abre = fase && direcao == -1 && !fase->chaveUsada &&
                          ((bloco == BLOCO_D2_3 && posx < 200) || (bloco == BLOCO_D1_1 && posx < 100));
        if (abre) {
            efeitoSonoro(SOM_PAREDEQUEBRA);
            fase->chaveUsada = true;
            evolucaoItem--;
            temChave = false;
            itemAtual = 1;
        } else {
            mostraTextoChaveInutil = true;
        }
    }
    escondeTrocaItem();
    return true;
}

// ---------------------------------------------------------------------------
// Ice

// Standing on an ice ledge starts its break: it goes 1150 ms after he first
// touches it.
void Protagonista::toqueGelo() {
    if (linhaGuia && linhaGuia->tipo == LC_TIPO_GELO && linhaGuia->cronometroGelo == 0) {
        efeitoSonoro(SOM_ICECRACK);
        linhaGuia->cronometroGelo = static_cast<int>(agoraMs() + 1150);
    }
}

void Protagonista::quebraGelo(LinhaCen* gelo, char tipoQuebrado) {
    gelo->tipo = tipoQuebrado;
    gelo->cronometroGelo = -1;
    if (fase) fase->apagaGeloEm(bloco_x, bloco_y);
    efeitoSonoro(SOM_ICEBREAK);
}

// A hard landing cracks an ice floor; it gives way when he gets up.
void Protagonista::rachaGelo2(LinhaCen* gelo) {
    if (gelo->tipo == LC_TIPO_GELO2 && gelo->cronometroGelo == 0) {
        efeitoSonoro(SOM_ICECRACK);
        gelo->cronometroGelo = 1;
    }
}

// Only the block's first ice line is timed; in the two blocks where the axe
// breaks the ledge, time never does. True when he was standing on it.
bool Protagonista::quebraGeloTemporizado() {
    if (!catalogo || catalogo->depoisUltima == 0) return false;
    LinhaCen* gelo = catalogo->detectaGelo();
    if (!gelo || gelo->tipo == LC_TIPO_GELO2 || gelo->cronometroGelo <= 0) return false;
    if (static_cast<unsigned int>(gelo->cronometroGelo) >= agoraMs()) return false;
    const short bloco = blocoAtual();
    if (bloco == BLOCO_D2_4 || bloco == BLOCO_D1_8) return false;
    quebraGelo(gelo, LC_TIPO_GELO_OFF);
    if (gelo != linhaGuia) return false;
    comecaQueda();
    frameAtual = 0;
    return true;
}

// From the wall beside it: the first blow cracks the ledge, a blow 575 ms
// later breaks it and the obstacles under it go with it.
bool Protagonista::geloNoPiolet() {
    LinhaCen* gelo = catalogo->depoisUltima == 0 ? nullptr : catalogo->detectaGelo();
    if (!gelo) return true;
    PontoCen* e = gelo->obtemExtremo(false);
    if (!e || !(e->posx < posx && posx <= e->posx + 63.6) || std::fabs(posy - e->posy) >= 11.05 || frameAtual != 3)
        return false;
    if (gelo->cronometroGelo == 0) {
        efeitoSonoro(SOM_PIOLET_HIT);
        efeitoSonoro(SOM_ICECRACK);
        gelo->cronometroGelo = static_cast<int>(agoraMs() + 575);
        return true;
    }
    if (gelo->cronometroGelo > 0 && static_cast<unsigned int>(gelo->cronometroGelo) < agoraMs()) {
        quebraGelo(gelo, LC_TIPO_GELO_OFF);
        const bool bloco55 = blocoAtual() == BLOCO_D2_4;
        for (short i = 0; i < catalogo->depoisUltima; ++i) {
            LinhaCen& l = catalogo->linha[i];
            if (l.tipo != LC_TIPO_OBSTETO) continue;
            if (bloco55) {
                PontoCen* ini = l.obtemExtremo(true);
                if (!ini || ini->posx <= 250 || ini->posx >= 270) continue;
            }
            l.tipo = LC_TIPO_DESLIGADO;
        }
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// False walls and blocks

// The blow of a floor swing (frame 3) breaks a false wall within reach; the
// flag is shared, so both go.
void Protagonista::paredeFalsa() {
    if (!fase || !fase->temParedeFalsa || frameAtual != 3) return;
    const short bloco = blocoAtual();
    const bool quebra59 = bloco == BLOCO_D2_8 && direcao == -1 && posx - 33.6 > 97 && posx - 33.6 <= 191 &&
                          posy - MEIO_DO_CORPO > 137;
    const bool quebra51 = bloco == BLOCO_D1_9 && direcao == 1 && posx + 33.6 > 162 && posx + 33.6 <= 202 &&
                          posy - MEIO_DO_CORPO > 144;
    if (!quebra59 && !quebra51) return;
    efeitoSonoro(SOM_PIOLET_HIT);
    efeitoSonoro(SOM_PAREDEQUEBRA);
    fase->temParedeFalsa = false;
    if (quebra51) {
        // The block without the wall: his line stays the same slot, which now
        // holds the floor that replaces the one he stood on.
        carregaCelula();
        if (linhaGuia && linhaGuia - catalogo->linha >= catalogo->depoisUltima) linhaGuia = nullptr;
        catalogo->posyDetritos = 142;
    } else {
        catalogo->posyDetritos = 138;
    }
    catalogo->velyDetritos = -1;
}

// His catalogue takes the block of his cell; a cell outside the map is an
// empty block without ice.
void Protagonista::carregaCelula() {
    if (!catalogo) return;
    const short bloco = fase ? fase->blocoEm(bloco_x, bloco_y) : static_cast<short>(BLOCO_NULO);
    catalogo->carregaBloco(bloco, fase, fase && fase->geloEm(bloco_x, bloco_y));
}

bool Protagonista::mudaBloco() {
    switch (proximoBloco) {
    case PROXIMO_CIMA:
        bloco_y--;
        carregaCelula();
        posy = 300 - ENTRADA_VERTICAL;
        stamina_posy = posy;
        break;
    case PROXIMO_BAIXO:
        bloco_y++;
        carregaCelula();
        posy = ENTRADA_VERTICAL;
        stamina_posy = posy;
        break;
    case PROXIMO_ESQ:
        bloco_x--;
        carregaCelula();
        posx = 390;
        stamina_posx = 380;
        break;
    case PROXIMO_DIR:
        bloco_x++;
        carregaCelula();
        posx = 10;
        stamina_posx = 20;
        break;
    default:
        return false;
    }
    proximoBloco = PROXIMO_NENHUM;
    _onceSomEasterEgg = false;
    return true;
}
