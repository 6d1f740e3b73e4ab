#include "screens/jogo_desenho.h"

#include <cmath>

#include "climbers/coadjuvante.h"
#include "climbers/protagonista.h"
#include "frame/acesso_dados.h"
#include "frame/auxiliar.h"
#include "frame/balao.h"
#include "frame/recursos.h"
#include "frame/sprites.h"
#include "level/fase.h"
#include "screens/progresso.h"
#include "terrain/desenho_bloco.h"

namespace {

// A picture with its top-left corner at (x, y); a picture the archive
// lacks is left out.
void desenhaEm(BITMAP* alvo, BITMAP* bmp, int x, int y) {
    if (bmp) draw_sprite(alvo, bmp, x, y);
}

// A picture centred on (x, y), halves truncated.
void desenhaCentrado(BITMAP* alvo, BITMAP* bmp, int x, int y) {
    if (bmp) draw_sprite(alvo, bmp, x - bmp->w / 2, y - bmp->h / 2);
}

// A picture standing with its bottom centre on (x, y).
void desenhaDePe(BITMAP* alvo, BITMAP* bmp, int x, int y) {
    if (bmp) draw_sprite(alvo, bmp, x - bmp->w / 2, y - bmp->h);
}

void desenhaTranslucido(BITMAP* alvo, BITMAP* bmp, int x, int y, int a) {
    if (!bmp) return;
    set_trans_blender(0, 0, 0, a);
    draw_trans_sprite(alvo, bmp, x, y);
    set_trans_blender(0, 0, 0, 255);
}

// A balance line drawn as a beam. In blocks 34 and 40 the only balance line
// is the placed ladder, and in block 70 the placed ladder is the one whose
// first end lies above y 150: those are shown as the ladder picture.
bool desenhaComoViga(short bloco, LinhaCen& linha) {
    if (bloco == BLOCO_M2_11 || bloco == BLOCO_M3_6) return false;
    if (bloco == BLOCO_E_11) {
        ApontadorPontoCen extremo = linha.obtemExtremo(true);
        return extremo && extremo->posy >= 150;
    }
    return true;
}

// The placed ladder: turned slightly clockwise about its centre.
void desenhaEscadaColocada(BITMAP* alvo, BITMAP* escada, int x, int y) {
    if (!escada) return;
    pivotaSprite(alvo, escada, x, y, escada->w / 2, escada->h / 2, ftofix(radtoallegang(-0.05)));
}

void desenhaRelogio(BITMAP* alvo, const Jogo& j) {
    desenhaEm(alvo, _G_contagemRegressivaFase > 180 ? j.bmpTempo : j.bmpTempoCritico, 4, 4);
    if (!o2font) return;  // the plate without its digits
    const TextosRelogio t = textosRelogio(_G_contagemRegressivaFase);
    const int branco = makecol(255, 255, 255);
    textout_right_ex(alvo, o2font, t.minutos.c_str(), 18, 8, branco, -1);
    putpixel(alvo, 20, 10, branco);
    putpixel(alvo, 20, 13, branco);
    textout_right_ex(alvo, o2font, t.segundos.c_str(), 36, 8, branco, -1);
}

}  // namespace

void desenhaCenaJogo(Jogo& j, BITMAP* alvo, unsigned long agora) {
    Protagonista& olek = *j.Olek;
    Catalogo& cat = *olek.catalogo;
    const Fase& mapa = olek.fase ? *olek.fase : _G_unicaFase;
    const short bloco = olek.blocoAtual();

    // Sky, backdrop, the terrain and its blood stain; over the stain, the
    // stains where Gaspor lies and the ladders not yet taken; then an ice
    // floor, drawn only as the block's first line.
    OpcoesDesenhoBloco opcoes;
    opcoes.desenhaEquilibrio = [bloco](LinhaCen& linha) { return desenhaComoViga(bloco, linha); };
    opcoes.antesDoGeloChao = [&](BITMAP* b) {
        if (bloco == BLOCO_E_9 && _G_dados) {
            const int cantos[CEN_NUM_MANCHAS][2] = {{100, 97}, {128, 62}, {141, 48}};
            for (int i = 0; i < CEN_NUM_MANCHAS; ++i) {
                if (BITMAP* m = bitmapDados(DADOS_CENARIO, CEN_MANCHA1 + i))
                    giraSprite(b, m, cantos[i][0], cantos[i][1], ftofix(radtoallegang(M_PI / 4)));
            }
        }
        if (mapa.escada1Disponivel) {
            if (bloco == BLOCO_M2_1) desenhaCentrado(b, j.bmpItemEscada, 212, 185);
            if (bloco == BLOCO_M3_5) desenhaCentrado(b, j.bmpItemEscada, 150, 124);
        }
        if (mapa.escada2Disponivel && bloco == BLOCO_E_7) desenhaCentrado(b, j.bmpItemEscada, 212, 133);
    };
    const auto terreno = [&](auto& pincel) {
        pincel.fundo([&j](BITMAP* b) { desenhaCeuEFundo(b, j.bmpFundo); });
        percorreTerrenoBloco(pincel, cat, opcoes);
    };
    if (j.terrenoEmCamada) {
        // The still pieces read the catalogue, the block (which beams are
        // ladders), the archive's textures and the backdrop.
        ChaveCamada chave = chaveDoCatalogo(cat);
        chave.bloco = bloco;
        chave.dados = _G_dados;
        chave.fundo = j.bmpFundo;
        j.camadaTerreno.desenha(alvo, chave, terreno);
    } else {
        PincelDireto direto{alvo};
        terreno(direto);
    }

    // Ladders laid across a gap.
    if (mapa.escada1Usada) {
        if (bloco == BLOCO_M2_11) desenhaEscadaColocada(alvo, j.bmpEscada, 184, 257);
        if (bloco == BLOCO_M3_6) desenhaEscadaColocada(alvo, j.bmpEscada, 303, 256);
    }
    if (mapa.escada2Usada && bloco == BLOCO_E_11) desenhaEscadaColocada(alvo, j.bmpEscada, 235, 74);

    // The monuments, lit once the key has been used.
    BITMAP* monumento = mapa.chaveUsada ? j.bmpMonumentoOn : j.bmpMonumentoOff;
    if (bloco == BLOCO_D2_3) desenhaDePe(alvo, monumento, 154, 239);
    if (bloco == BLOCO_D1_1) desenhaDePe(alvo, monumento, 58, 144);

    // The false walls, then their debris once broken.
    if (mapa.temParedeFalsa) {
        if (bloco == BLOCO_D2_8) desenhaEm(alvo, j.bmpParedeFalsa, 144, 137);
        if (bloco == BLOCO_D1_9) desenhaEm(alvo, j.bmpParedeFalsa2, 159, 144);
    }
    if (mapa.chaveDisponivel) {
        if (bloco == BLOCO_D2_8) desenhaEm(alvo, j.bmpItemChave, 66, 250);
        if (bloco == BLOCO_D1_7) desenhaEm(alvo, j.bmpItemChave, 79, 256);
    }
    if (!mapa.temParedeFalsa) {
        if (bloco == BLOCO_D2_8) cat.desenhaDetritos(alvo, 144.0);
        if (bloco == BLOCO_D1_9) cat.desenhaDetritos(alvo, 159.0);
    }

    // What a later visit finds: the little flag in the keys' blocks (59 and
    // 49) once a checkpoint of the final part has been raised, the bottle in
    // block 32 once one beyond block 39's (the ladder's) has.
    if (_G_checkpointParaFase > CHECKPOINT_DIFICIL2_C && (bloco == BLOCO_D2_8 || bloco == BLOCO_D1_7)) {
        if (agora - j.cronometroDelta > 119) {
            ++j.frameDelta;
            j.cronometroDelta = agora;
        }
        if (j.frameDelta >= 4) j.frameDelta = 0;
        if (j.spritesDelta) {
            BITMAP* quadro = static_cast<BITMAP*>(j.spritesDelta[static_cast<int>(j.frameDelta)].dat);
            if (bloco == BLOCO_D2_8) desenhaEm(alvo, quadro, 103, 230);
            if (bloco == BLOCO_D1_7) desenhaEm(alvo, quadro, 223, 240);
        }
    }
    if (_G_checkpointParaFase > CHECKPOINT_MEDIA3_C) {
        if (bloco == BLOCO_M2_9) desenhaEm(alvo, j.bmpCoca, 220, 129);
        if (bloco == BLOCO_M3_6) desenhaEm(alvo, j.bmpCoca, 164, 106);
    }

    // The climbers.
    olek.desenha(alvo);
    if (bloco == BLOCO_I_1 && j.Gaspor) j.Gaspor->desenha(alvo);
    if (bloco == BLOCO_E_9) desenhaEm(alvo, j.bmpGasporMorto, 11, 251);

    // Snow; it stands still for the first 120 ms of a fade-in.
    const bool inicioDoFadeIn = (j.etapa == ET_FADEIN1 || j.etapa == ET_FADEIN2) && agora <= j.inicioFadeIn + 120;
    if (!inicioDoFadeIn) j.snow.atualiza();
    j.snow.desenha(alvo);

    // Balloons, and the blinking arrow that asks for the action key.
    if (j.mostrarBalao) desenha_balao_fala(alvo, false, j.etapaIntroTuto);
    if (olek.mostraTextoItemInutil) desenha_balao_fala(alvo, false, TEXTO_ITEM_INUTIL);
    if (olek.mostraTextoChaveInutil) desenha_balao_fala(alvo, false, TEXTO_CHAVE_INUTIL);
    if (j.esperandoAcaoTexto) {
        if (agora - j.cronometroSetinha > 249) {
            j.mostrarSetinha = !j.mostrarSetinha;
            j.cronometroSetinha = agora;
        }
        if (j.mostrarSetinha) desenhaEm(alvo, j.bmpSetinha, 388, 292);
    }

    // "Progress saved", fading in and out after a checkpoint.
    const SeloProgresso selo = seloProgresso(j, agora);
    if (selo.desenha && j.bmpProgressoSalvo) {
        const int x = 200 - j.bmpProgressoSalvo->w / 2;
        if (selo.translucido)
            desenhaTranslucido(alvo, j.bmpProgressoSalvo, x, 40, selo.opacidade);
        else
            draw_sprite(alvo, j.bmpProgressoSalvo, x, 40);
    }

    // The clock (not in the first block), and the blood over it once he is dead.
    if (bloco != BLOCO_I_1) desenhaRelogio(alvo, j);
    if (j.etapa > ET_MORTO) desenhaEm(alvo, j.bmpBloodSplash, 35, 5);
}
