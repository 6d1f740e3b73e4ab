// Olek's record: construction, the small operations on it, and his controls.
#include "climbers/protagonista.h"

#include <cmath>

#include "climbers/corpo.h"
#include "climbers/protagonista_interno.h"

// Gives every field its start value but loads no catalogue; both constructors call it first, and
// the positioned one then overrides what it is given.
void Protagonista::construtor() {
    direcao = 1;
    direcaoVert = -1;
    estado = ESTADO_DESATIVADO;
    itemAtual = 1;
    evolucaoItem = 1;
    temEscada = temChave = morreu = emEspinhos = false;
    mostraTextoItemInutil = mostraTextoChaveInutil = exibirTrocaItem = fimDaAnimacao = false;
    mostra_Sp = mostra_Db = false;
    _onceBotaoCorrerEsq = _onceBotaoCorrerDir = _onceBotaoAcao = false;
    _onceTrocaItemCima = _onceTrocaItemBaixo = false;
    recebeSegundoToqueCorrerEsq = recebeSegundoToqueCorrerDir = false;
    _onceSomPorFrame = _onceSomEasterEgg = false;
    linhaGuia = nullptr;
    catalogo = nullptr;
    fase = nullptr;
    coadju = nullptr;
    bloco_x = bloco_y = 0;
    proximoBloco = PROXIMO_NENHUM;
    cronometroTrocaItem = cronometroCorrer = 0;
    cronometroBorda = 0;
    cronometroAnim = cronometroTreme = 0;
    cronometroAnim_Shh = cronometroAnim_Sp = cronometroAnim_Db = 0;
    frameAtual = frameAtual_Shh = frameAtual_Sp = frameAtual_Db = 0;
    mostra_Shh = 0;
    equilibrio_marcador_posy_variacao = 0;
    posyPreQuedaBorda = 0.0;
    stamina = 1.0;
    // Far off screen, so the first drawn gauge usually lies more than 150 px from his middle and
    // desenha_stamina restarts it there.
    stamina_posx = stamina_posy = -40.0;
    pos_Shh[0] = pos_Shh[1] = pos_Sp[0] = pos_Sp[1] = pos_Db[0] = pos_Db[1] = -40.0;
    // At angle π with radius 46 the gauge aims at posx - 46, level with the circle's centre:
    // beside him on the left.
    stamina_angulo = M_PI;
    stamina_raio = 46.0;
    altura_stamina_centro = MEDIDOR_EM_PE;
    equilibrio_marcador_posx = equilibrio_marcador_posy = -40;
    // Null while the game data is not loaded.
    sprites = _G_dados ? static_cast<DATAFILE*>(_G_dados[DADOS_OLEK].dat) : nullptr;
}

Protagonista::Protagonista() : ObjetoJogo() { construtor(); }

Protagonista::Protagonista(double x, double y, short estadoinicial, Fase* fas, short bloco, Coadjuvante* coad)
    : ObjetoJogo() {
    construtor();
    posx = x;
    // The given state replaces ESTADO_DESATIVADO; posyAnt equals posy, so the fall trail starts
    // with no length.
    estado = static_cast<char>(estadoinicial);
    posy = posyAnt = y;
    stamina_posx = x;
    stamina_posy = y - 47;
    // Owned: the destructor deletes it. Without fase, bloco_x and bloco_y stay 0 and the block
    // loads without ice.
    catalogo = new Catalogo();
    fase = fas;
    if (fase) fase->celulaDe(bloco, bloco_x, bloco_y);
    catalogo->carregaBloco(bloco, fase, fase && fase->geloEm(bloco_x, bloco_y));
    equilibrio_fator = 0.15;
    coadju = coad;
    equilibrio_posx = equilibrio_posy = equilibrio_ruido_aleatorio = 0.0;
}

Protagonista::~Protagonista() {
    if (catalogo) delete catalogo;
}

void Protagonista::trocarAnimacao(short novoEst) {
    // Cleared so the new state's one-shot animation is not taken as already ended; frameAtual is
    // not reset.
    fimDaAnimacao = false;
    estado = static_cast<char>(novoEst);
}

bool Protagonista::poeNoBloco(short bloco, double x, double y) {
    const bool achou = fase && fase->celulaDe(bloco, bloco_x, bloco_y);
    if (catalogo) catalogo->carregaBloco(bloco, fase, fase && fase->geloEm(bloco_x, bloco_y));
    // The old line belongs to the block just replaced in the catalogue; the collision test finds a
    // new one.
    linhaGuia = nullptr;
    posx = x;
    posy = y;
    return achou;
}

short Protagonista::blocoAtual() { return fase ? fase->blocoEm(bloco_x, bloco_y) : static_cast<short>(BLOCO_NULO); }

void Protagonista::conectaNaLinha(LinhaCen* linha) {
    if (!linha) return;
    linhaGuia = linha;
    // A line found a few pixels to one side may not reach under his feet:
    // then he keeps his height rather than take the "nothing" answer.
    poeNaLinha(linha, posx, posy);
}

bool Protagonista::conferePortais() {
    if (estado == ESTADO_ABISMO) return false;
    // Tested in order top, bottom, right, left, so a corner takes the first edge passed. Falling,
    // the bottom edge is 330 rather than 300.
    if (posy < 0)
        proximoBloco = PROXIMO_CIMA;
    else if ((estado == ESTADO_CAINDO && posy > 330) || (estado != ESTADO_CAINDO && posy > 300))
        proximoBloco = PROXIMO_BAIXO;
    else if (posx > 400)
        proximoBloco = PROXIMO_DIR;
    else if (posx < 0)
        proximoBloco = PROXIMO_ESQ;
    else
        return false;
    // Dropped because it belongs to the block being left.
    linhaGuia = nullptr;
    return true;
}
