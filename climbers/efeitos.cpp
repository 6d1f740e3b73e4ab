// Around Olek: the oxygen gauge that floats beside him, the item selector
// over his head, the balance meter on beams, and the three short effects
// (blood under him when he dies, the snow the ice axe knocks off a wall, the
// snow puffs of a landing).
#include <algorithm>
#include <cmath>

#include "climbers/corpo.h"
#include "climbers/protagonista.h"
#include "climbers/protagonista_interno.h"
#include "frame/auxiliar.h"
#include "frame/acesso_dados.h"
#include "frame/sprites.h"

namespace {

const double PI = 3.14159265358979323846;

DATAFILE* objetoDados(int entrada, int item) {
    if (!_G_dados) return nullptr;
    DATAFILE* d = static_cast<DATAFILE*>(_G_dados[entrada].dat);
    return d ? &d[item] : nullptr;
}

DATAFILE* quadroEfeito(int item, int quadro) {
    DATAFILE* anim = objetoDados(DADOS_GFX, item);
    return anim ? &static_cast<DATAFILE*>(anim->dat)[quadro] : nullptr;
}


// value += (goal - value) * rate * dt
void aproxima(double& valor, double meta, double taxa) { valor += (meta - valor) * taxa * RLG_dt; }

// One frame of an effect at its hot spot; mirrored about the hot spot's
// column with a vertical flip and a half turn.
void desenhaQuadroEfeito(BITMAP* contexto, DATAFILE* quadro, double x, double y, bool espelhado) {
    if (!quadro) return;
    BITMAP* bmp = static_cast<BITMAP*>(quadro->dat);
    const int hotx = propriedadeHot(quadro, 'X');
    const int hoty = propriedadeHot(quadro, 'Y');
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    if (espelhado)
        pivotaSpriteVFlip(contexto, bmp, ix, iy, hotx, bmp->h - hoty, ftofix(radtoallegang(0) + 128));
    else
        pivotaSprite(contexto, bmp, ix, iy, hotx, hoty, ftofix(radtoallegang(0)));
}

}  // namespace

// ---------------------------------------------------------------------------
// The oxygen gauge

void Protagonista::atualizaPosicaoStamina() {
    if (proximoBloco != PROXIMO_NENHUM) return;

    // Behind him, turning upward as he nears the screen edge behind him.
    auto regraDaMargem = [this](double& meta) {
        if (direcao == -1) {
            const double perto_margem_tela = std::max(0.0, (posx - 339) / 46);
            meta = perto_margem_tela * PI / 2;
            return true;
        }
        if (direcao == 1) {
            const double perto_margem_tela = std::max(0.0, (61 - posx) / 46);
            meta = PI - perto_margem_tela * PI / 2;
            return true;
        }
        return false;
    };

    double metaAngulo = 0.0;
    bool mudaAngulo = false;
    double taxaAngulo = 1.9;
    double metaRaio = 46.0;
    double metaAltura = MEDIDOR_EM_PE;
    bool alturaDeUmaVez = false;

    switch (estado) {
        case ESTADO_PISO:
        case ESTADO_PISOMOV:
        case ESTADO_PISOMACHADOACAO:
        case ESTADO_EQUILIBRIO:
        case ESTADO_EQUILIBRIOMOV:
        case ESTADO_BORDALEVANTANDO:
        case ESTADO_CORRENDO:
        case ESTADO_FIMESCALA:
        case ESTADO_LEVANTANDO:
            mudaAngulo = regraDaMargem(metaAngulo);
            break;
        case ESTADO_AGACHADO:
        case ESTADO_AGACHADOLEVANTA:
            mudaAngulo = regraDaMargem(metaAngulo);
            metaAltura = MEDIDOR_ABAIXADO;
            break;
        case ESTADO_BORDA:
            mudaAngulo = direcao == -1 || direcao == 1;
            metaAngulo = direcao == -1 ? 0.0 : PI;
            metaAltura = MEDIDOR_PENDURADO;
            break;
        case ESTADO_QUEDABORDA:
        case ESTADO_CAINDO:
        case ESTADO_MORTE:
        case ESTADO_ABISMO:
            mudaAngulo = true;
            metaAngulo = PI / 2;
            taxaAngulo = 0.7;
            metaAltura = MEDIDOR_ABAIXADO;
            break;
        case ESTADO_TOMBO:
            mudaAngulo = true;
            metaAngulo = PI / 2;
            taxaAngulo = 0.7;
            metaAltura = 0.0;
            break;
        case ESTADO_PAREDE:
        case ESTADO_PAREDEMACHADO:
        case ESTADO_PAREDEMOV:
        case ESTADO_COMECAESCALA: {
            if (!ehParedeLinha(linhaGuia)) return;
            const double a = linhaGuia->anguloParede(posy);
            mudaAngulo = direcao == -1 || direcao == 1;
            if (estado == ESTADO_COMECAESCALA)
                metaAngulo = direcao == -1 ? a + PI : std::fabs(a);
            else
                metaAngulo = direcao == -1 ? a : a + PI;
            metaRaio = 61.7;
            metaAltura = 0.0;
            alturaDeUmaVez = true;
            break;
        }
        default:
            return;
    }

    if (mudaAngulo) aproxima(stamina_angulo, metaAngulo, taxaAngulo);
    aproxima(stamina_raio, metaRaio, 1.0);
    if (alturaDeUmaVez)
        altura_stamina_centro = metaAltura;
    else
        aproxima(altura_stamina_centro, metaAltura, 1.0);
}

void Protagonista::desenha_stamina(BITMAP* contexto) {
    DATAFILE* caixa = objetoDados(DADOS_GUI, GUI_CAIXA);
    BITMAP* fundoPretoBmp = create_bitmap(31, 11);
    if (fundoPretoBmp) clear_to_color(fundoPretoBmp, makecol(0, 0, 0));

    atualizaPosicaoStamina();
    // Oxygen is gained in ganhaOxigenio and spent in gastaOxigenio; what
    // running takes below 0 is only brought back here, when the gauge is drawn.
    stamina = std::clamp(stamina, 0.0, 1.0);

    // The gauge glides toward its place on the orbit; far from him (a block
    // change, a checkpoint) it starts again from his middle.
    double sx = stamina_posx, sy = stamina_posy;
    if (estado != ESTADO_CAINDO) {
        const double cx = posx, cy = posy - MEIO_DO_CORPO;
        if (std::hypot(sx - cx, sy - cy) > 150) sx = cx, sy = cy;
    }
    const double alvoX = posx + std::cos(stamina_angulo) * stamina_raio;
    const double alvoY = posy - altura_stamina_centro - std::sin(stamina_angulo) * stamina_raio;
    sx += (alvoX - sx) * 6.1 * RLG_dt;
    sy += (alvoY - sy) * 6.1 * RLG_dt;
    stamina_posx = std::clamp(sx, 15.0, 385.0);
    stamina_posy = std::clamp(sy, 5.5, 294.5);

    const int ix = static_cast<int>(stamina_posx);
    const int iy = static_cast<int>(stamina_posy);
    if (fundoPretoBmp) {
        set_trans_blender(0, 0, 0, 80);
        draw_trans_sprite(contexto, fundoPretoBmp, ix - 15, iy - 5);
        set_trans_blender(0, 0, 0, 255);
    }
    // The bar empties from its left end.
    if (stamina > 0) {
        const int w = static_cast<int>(30 * stamina);
        const int corBarra = stamina < 0.5 ? makecol(168, 101, 207) : makecol(31, 159, 228);
        rectfill(contexto, ix + 15 - w, iy - 5, ix + 15, iy + 5, corBarra);
    }
    if (caixa)
        draw_sprite(contexto, static_cast<BITMAP*>(caixa->dat), ix - propriedadeHot(caixa, 'X'),
                    iy - propriedadeHot(caixa, 'Y'));
    // The digits come from the game screen's o2font; without it, the library's own.
    FONT* fonte = o2font ? o2font : font;
    textout_centre_ex(contexto, fonte, inttostr(static_cast<int>(100 * stamina)).c_str(), ix, iy - 3,
                      makecol(255, 255, 255), -1);
    if (fundoPretoBmp) destroy_bitmap(fundoPretoBmp);
}

// ---------------------------------------------------------------------------
// The item selector and the balance meter

void Protagonista::desenha_trocaItem(BITMAP* contexto) {
    if (!exibirTrocaItem) return;
    DATAFILE* pioletOff = objetoDados(DADOS_GUI, GUI_ICONE_PIOLET_OFF);
    if (!pioletOff) return;
    const int tamanho = static_cast<BITMAP*>(pioletOff->dat)->w;  // icons are square
    // Slot 1 the ice axe; slot 2 the ladder, else the key; slot 3 the key
    // when he carries a ladder too.
    const int slots = std::min<int>(evolucaoItem, 3);
    for (int i = 1; i <= slots; ++i) {
        const bool selecionado = itemAtual == i;
        int item = -1;
        if (i == 1)
            item = selecionado ? GUI_ICONE_PIOLET_ON : GUI_ICONE_PIOLET_OFF;
        else if (i == 2 && temEscada)
            item = selecionado ? GUI_ICONE_ESCADA_ON : GUI_ICONE_ESCADA_OFF;
        else if ((i == 2 || (i == 3 && temEscada)) && temChave)
            item = selecionado ? GUI_ICONE_CHAVE_ON : GUI_ICONE_CHAVE_OFF;
        if (item < 0) continue;
        const int x = static_cast<int>(posx - tamanho * 0.5);
        const int y = static_cast<int>(posy - 47 - (i - 1) * tamanho - 17.6 - 2 * (i - 1));
        draw_sprite(contexto, static_cast<BITMAP*>(objetoDados(DADOS_GUI, item)->dat), x, y);
    }
}

void Protagonista::desenha_equilibrio(BITMAP* contexto) {
    equilibrio_marcador_posx = static_cast<short>(static_cast<int>(posx));
    const int t = static_cast<int>(posy);
    // Above his head, or under his feet near the top of the screen.
    equilibrio_marcador_posy = static_cast<short>(t - 76 < 20 ? t + 29 : t - 76);
    equilibrio_marcador_posy_variacao = static_cast<short>(static_cast<int>(20 * equilibrio_posx));
    DATAFILE* barra = objetoDados(DADOS_GUI, GUI_BARRA);
    DATAFILE* marcador = objetoDados(DADOS_GUI, GUI_MARCADOR);
    if (!barra || !marcador) return;
    const int mx = equilibrio_marcador_posx, my = equilibrio_marcador_posy;
    draw_sprite(contexto, static_cast<BITMAP*>(barra->dat), mx - propriedadeHot(barra, 'X'),
                my - propriedadeHot(barra, 'Y'));
    draw_sprite(contexto, static_cast<BITMAP*>(marcador->dat), mx - propriedadeHot(marcador, 'X'),
                my + equilibrio_marcador_posy_variacao - propriedadeHot(marcador, 'Y'));
}

// ---------------------------------------------------------------------------
// Effects

void Protagonista::desenha_deathblood(BITMAP* contexto) {
    // The blood waits until he lies on the ground.
    if (!mostra_Db || estado == ESTADO_CAINDO) return;
    if (passouTempoQuadro(cronometroAnim_Db, 119)) ++frameAtual_Db;
    if (frameAtual_Db > 5) frameAtual_Db = 5;
    pos_Db[1] = posy + 3;
    // Pooled ahead of his feet, where his head lies.
    if (direcao != 1 && direcao != -1) return;
    desenhaQuadroEfeito(contexto, quadroEfeito(GFX_DEATHBLOOD, frameAtual_Db), pos_Db[0], pos_Db[1], direcao == 1);
}

void Protagonista::desenha_snowpiolet(BITMAP* contexto) {
    if (!mostra_Sp) return;
    if (passouTempoQuadro(cronometroAnim_Sp, 59)) ++frameAtual_Sp;
    if (frameAtual_Sp > 3) {
        frameAtual_Sp = 3;
        mostra_Sp = false;
        return;
    }
    if (direcao != 1 && direcao != -1) return;
    desenhaQuadroEfeito(contexto, quadroEfeito(GFX_SNOWPIOLET, frameAtual_Sp), pos_Sp[0], pos_Sp[1], direcao == -1);
}

void Protagonista::desenha_snowhardhit(BITMAP* contexto, bool /*um*/) {
    if (mostra_Shh <= 0) return;
    if (passouTempoQuadro(cronometroAnim_Shh, 74)) ++frameAtual_Shh;
    if (frameAtual_Shh > 6) {
        frameAtual_Shh = 6;
        mostra_Shh = 0;
        return;
    }
    DATAFILE* quadro = quadroEfeito(GFX_SNOWHARDHIT, frameAtual_Shh);
    if (mostra_Shh == 1) {
        desenhaQuadroEfeito(contexto, quadro, pos_Shh[0], pos_Shh[1], false);
    } else {
        // A hard landing throws snow out to both sides of him.
        const int x = static_cast<int>(pos_Shh[0]);
        desenhaQuadroEfeito(contexto, quadro, x - 20, pos_Shh[1], false);
        desenhaQuadroEfeito(contexto, quadro, x + 20, pos_Shh[1], false);
    }
}
