// The stages of a visit to the game screen: the black moments while a music
// starts, the fades, the checkpoints, the countdown, death and win, and the
// hand-over to the next screen.
#include <algorithm>
#include <string>

#include "climbers/protagonista.h"
#include "frame/auxiliar.h"
#include "frame/controles.h"
#include "frame/musica.h"
#include "frame/som.h"
#include "level/fase.h"
#include "screens/jogo.h"
#include "screens/progresso.h"
#include "screens/quadro.h"

namespace {

// The opacity of a fade that runs from `de` to `ate` over `duracao` ms up to
// `pico`: the clock difference first, in floating point, truncated, then held
// within 0..pico.
int opacidade(unsigned long de, unsigned long ate, unsigned long duracao, int pico) {
    const double diferenca = static_cast<double>(static_cast<long long>(ate) - static_cast<long long>(de));
    const int a = static_cast<int>(diferenca / static_cast<double>(duracao) * pico);
    return std::clamp(a, 0, pico);
}

void volume(Jogo& j, int vol) {
    if (j.musicaAtual) j.musicaAtual->ajustaVol(vol);
}

bool jogando(short etapa) { return etapa == ET_ESPERA1 || etapa == ET_ESPERA2; }

void desenhaFrase(Jogo& j, BITMAP* alvo, int a, bool translucida) {
    BITMAP* f = j.bmpFrase1;
    if (!f) return;
    const int x = 200 - f->w / 2;
    const int y = 150 - f->h / 2;
    if (translucida) {
        set_trans_blender(0, 0, 0, a);
        draw_trans_sprite(alvo, f, x, y);
    } else {
        draw_sprite(alvo, f, x, y);
    }
}

// The end of the tutorial's fade-out: the climber goes one block down into
// the first block of the easy part, the countdown starts afresh and the
// screen stays black while the avalanche music starts.
void entraNoJogoPrincipal(Jogo& j, unsigned long t) {
    j.etapa = ET_MUSICA2;
    j.cronometroCarregamentoMusica = t + 1500;
    _G_contagemRegressivaFase = CONTAGEM_INICIAL;
    j.Olek->linhaGuia = nullptr;
    j.Olek->proximoBloco = PROXIMO_BAIXO;
    j.Olek->mudaBloco();
    j.snow.inicia(15);
    j.pausaEngineProtag = false;
}

// A checkpoint is raised in the block he stands in, some only while he
// carries an item or below a height; the tutorial's needs its dialogue.
enum CondicaoCheckpoint { SEMPRE, COM_ESCADA, COM_CHAVE, ABAIXO_DE_170 };
struct RegraCheckpoint {
    short bloco;
    CondicaoCheckpoint condicao;
    char checkpoint;
    bool salvaRelogio;  // else the saved countdown is a full 1501
};
const RegraCheckpoint REGRAS_CHECKPOINT[] = {
    {BLOCO_F1_2, SEMPRE, CHECKPOINT_FACIL1, false},
    {BLOCO_F2_1, SEMPRE, CHECKPOINT_FACIL2, false},
    {BLOCO_F3_1, SEMPRE, CHECKPOINT_FACIL3, false},
    {BLOCO_M2_6, SEMPRE, CHECKPOINT_MEDIA2_A, true},
    {BLOCO_M2_8, SEMPRE, CHECKPOINT_MEDIA2_B, true},
    {BLOCO_M2_1, COM_ESCADA, CHECKPOINT_MEDIA2_C, true},
    {BLOCO_M3_1, SEMPRE, CHECKPOINT_MEDIA3_A, true},
    {BLOCO_M3_4, SEMPRE, CHECKPOINT_MEDIA3_B, true},
    {BLOCO_M3_5, COM_ESCADA, CHECKPOINT_MEDIA3_C, true},
    {BLOCO_D2_1, SEMPRE, CHECKPOINT_DIFICIL2_A, true},
    {BLOCO_D2_5, SEMPRE, CHECKPOINT_DIFICIL2_B, true},
    {BLOCO_D2_8, COM_CHAVE, CHECKPOINT_DIFICIL2_C, true},
    {BLOCO_D1_2, SEMPRE, CHECKPOINT_DIFICIL1_A, true},
    {BLOCO_D1_9, SEMPRE, CHECKPOINT_DIFICIL1_B, true},
    {BLOCO_D1_7, COM_CHAVE, CHECKPOINT_DIFICIL1_C, true},
    {BLOCO_E_1, SEMPRE, CHECKPOINT_FINAL_A, true},
    {BLOCO_E_7, ABAIXO_DE_170, CHECKPOINT_FINAL_B, true},
};

bool cumpre(const Protagonista& olek, CondicaoCheckpoint c) {
    switch (c) {
        case COM_ESCADA: return olek.temEscada;
        case COM_CHAVE: return olek.temChave;
        case ABAIXO_DE_170: return olek.posy > 170;
        case SEMPRE: break;
    }
    return true;
}

// The last frame of a visit: after a death the menu, and the next start
// resumes at the checkpoint; after the win the ending, and the next run
// starts afresh from the top of a new map.
void passaAdiante(Jogo& j) {
    if (j.Olek->morreu) _G_telaAtual = TELA_MENU;
    if (j.fimDaFase) {
        _G_telaAtual = TELA_FINAL;
        _G_config.zerou = true;
        reiniciaProgresso();
    }
}

}  // namespace

void musicaDaEtapa(Jogo& j) {
    if (j.etapa == ET_MUSICA2 && !j.avalancheTocando) {
        windMP3.parar();
        avalancheMP3.rebobinar();
        avalancheMP3.tocar();
        j.avalancheTocando = true;
        j.musicaAtual = &avalancheMP3;
    }
    if (j.etapa == ET_BLOOD && !j.deathTocando) {
        windMP3.parar();
        avalancheMP3.parar();
        deathMP3.rebobinar();
        deathMP3.tocar();
        j.deathTocando = true;
        j.avalancheTocando = false;
        j.musicaAtual = &deathMP3;
    }
    if (j.etapa <= ET_FADEOUT1)
        windMP3.atualiza();
    else if (j.avalancheTocando)
        avalancheMP3.atualiza();
    else if (j.deathTocando)
        deathMP3.atualiza();

    if (j.etapa == ET_MUSICA1 || j.etapa == ET_MUSICA2) volume(j, 0);
    if (j.etapa == ET_MORTO) volume(j, opacidade(RLG_elapsed_time, j.cronoEsperaMorto, 1900, 255));
}

void prazosDasEtapas(Jogo& j) {
    const unsigned long agora = RLG_elapsed_time;
    if (j.etapa == ET_MUSICA1 && agora > j.cronometroCarregamentoMusica) {
        j.etapa = ET_FADEIN1;
        j.inicioFadeIn = agora;
        j.fimFadeIn = agora + 1800;
    } else if (j.etapa == ET_MUSICA2 && agora > j.cronometroCarregamentoMusica) {
        j.etapa = ET_FADEIN2;
        j.inicioFadeIn = agora;
        j.fimFadeIn = agora + 1000;
        j.snow.inicia(15);
    }
}

void testaCheckpoints(Jogo& j) {
    // With no time left a checkpoint would save a countdown of 0, and every
    // later visit would die at once: the run would be lost.
    if (_G_contagemRegressivaFase <= 0) return;
    Protagonista& olek = *j.Olek;
    if (j.etapa == ET_ESPERA1 && j.etapaIntroTuto > IET_TEXTO4 && _G_checkpointParaFase < CHECKPOINT_TUTORIAL) {
        _G_checkpointParaFase = CHECKPOINT_TUTORIAL;
        _G_relogioCheckpoint = _G_contagemRegressivaFase;
    }
    for (const RegraCheckpoint& r : REGRAS_CHECKPOINT) {
        if (olek.blocoAtual() != r.bloco || !cumpre(olek, r.condicao) || _G_checkpointParaFase >= r.checkpoint)
            continue;
        _G_checkpointParaFase = r.checkpoint;
        _G_relogioCheckpoint = r.salvaRelogio ? _G_contagemRegressivaFase : CONTAGEM_INICIAL;
        if (r.checkpoint == CHECKPOINT_FINAL_B && olek.temEscada) _G_lembraEscada2 = true;
        j.cronometroTextoCheckpoint = RLG_elapsed_time;
    }
}

void contagemRegressiva(Jogo& j) {
    const unsigned long agora = RLG_elapsed_time;
    if (agora - j.cronometroRelogio <= 1000 || j.Olek->blocoAtual() == BLOCO_I_1) return;
    // The clock never goes below 0: it also runs in stages where time out is
    // not tested (the fades, the wait after a fall).
    if (_G_contagemRegressivaFase > 0) _G_contagemRegressivaFase -= 1;
    if (_G_contagemRegressivaFase >= 1 && _G_contagemRegressivaFase <= 10) efeitoSonoro(SOM_MENUOVER);
    j.cronometroRelogio = agora;
}

void testaVitoria(Jogo& j) {
    Protagonista& olek = *j.Olek;
    // A climber who died here (a hard fall left of x 74) does not win.
    if (olek.blocoAtual() != BLOCO_E_9 || olek.posx >= 74 || olek.morreu) return;
    const unsigned long agora = RLG_elapsed_time;
    j.pausaEngineProtag = true;
    j.fimDaFase = true;
    olek.trocarAnimacao(ESTADO_PISO);
    j.etapa = ET_FADEINFRASE;
    j.inicioFadeIn = agora;
    j.fimFadeIn = agora + 1800;
}

void testaMorte(Jogo& j) {
    Protagonista& olek = *j.Olek;
    if (jogando(j.etapa) && olek.morreu && !olek.emEspinhos && olek.frameAtual_Db == 5) {
        j.etapa = ET_MORTO;
        j.cronoEsperaMorto = RLG_elapsed_time + 1900;
    }
    if ((j.etapa == ET_MORTO && RLG_elapsed_time > j.cronoEsperaMorto) || (j.etapa <= ET_MORTO && olek.emEspinhos)) {
        j.pausaEngineProtag = true;
        j.etapa = ET_BLOOD;
        j.cronometroBloodsplash = RLG_elapsed_time + 650;
    }
    if (jogando(j.etapa) && _G_contagemRegressivaFase <= 0) {
        _G_contagemRegressivaFase = 0;
        olek.velx = 0;
        olek.vely = 0;
        olek.morreu = true;
        j.pausaEngineProtag = true;
        j.etapa = ET_BLOOD;
        j.cronometroBloodsplash = RLG_elapsed_time + 650;
    }
    if (j.etapa == ET_BLOOD && RLG_elapsed_time > j.cronometroBloodsplash) {
        j.etapa = ET_REDFADE;
        j.inicioFadeOutVermelho = RLG_elapsed_time;
    }
}

void iniciaFimTutorial(Jogo& j, unsigned long agora) {
    j.pausaEngineProtag = true;
    j.etapaIntroTuto = IET_FIM;
    j.etapa = ET_FADEOUT1;
    j.inicioFadeOut = agora;
    j.Olek->velx = 0;
    j.Olek->vely = 0;
}

void veusDasEtapas(Jogo& j, BITMAP* alvo) {
    const unsigned long t = RLG_elapsed_time;

    // First the stage changes that the clock makes; a stage entered here is
    // drawn below in this same frame, at its start opacity.
    if (j.etapa == ET_FADEIN1 && t >= j.fimFadeIn) j.etapa = ET_ESPERA1;
    if (j.etapa == ET_FADEOUT1 && t >= j.inicioFadeOut + 1000) {
        entraNoJogoPrincipal(j, t);
        clear_to_color(alvo, makecol(0, 0, 0));
    }
    if (j.etapa == ET_FADEIN2 && t >= j.fimFadeIn) j.etapa = ET_ESPERA2;
    if (j.etapa == ET_FADEINFRASE && t >= j.fimFadeIn) {
        j.etapa = ET_FRASEAPARECE;
        j.inicioFadeIn = t;
        j.fimFadeIn = t + 1000;
    }
    if (j.etapa == ET_FRASEAPARECE && t >= j.fimFadeIn) {
        j.etapa = ET_FRASE;
        j.inicioFadeIn = t;
        j.fimFadeIn = t + 3100;
    }
    // SPACE or the joystick's button cuts the phrase short; ENTER does not.
    if (j.etapa == ET_FRASE && (t >= j.fimFadeIn || acaoSegurada())) {
        j.etapa = ET_FADEOUTFRASE;
        j.inicioFadeOut = t;
    }
    if (j.etapa == ET_FADEOUTFRASE && t >= j.inicioFadeOut + 1800) {
        j.etapa = ET_FADEOUT2FRASE;
        j.inicioFadeOut = t;
    }
    if (j.etapa == ET_FADEOUT2FRASE && t >= j.inicioFadeOut + 1800) j.etapa = ET_FIM;
    if (j.etapa == ET_REDFADE && t >= j.inicioFadeOutVermelho + 2600) {
        j.etapa = ET_FADEOUT2;
        j.inicioFadeOut = t;
    }
    if (j.etapa == ET_FADEOUT2 && t >= j.inicioFadeOut + 3100) j.etapa = ET_FIM;

    // Then the veils of the stage the frame ends in.
    int a = 0;
    switch (j.etapa) {
        case ET_FADEIN1:
        case ET_FADEIN2:
            a = opacidade(t, j.fimFadeIn, j.etapa == ET_FADEIN1 ? 1800 : 1000, 255);
            desenhaVeu(alvo, j.fadePretoBmp, a);
            volume(j, 255 - a);
            break;
        case ET_FADEOUT1:
            a = opacidade(j.inicioFadeOut, t, 1000, 255);
            desenhaVeu(alvo, j.fadePretoBmp, a);
            volume(j, 255 - a);
            break;
        case ET_FADEINFRASE:
            desenhaVeu(alvo, j.fadePretoBmp, opacidade(j.inicioFadeIn, t, 1800, 127));
            break;
        case ET_FRASEAPARECE:
            desenhaVeu(alvo, j.fadePretoBmp, 127);
            desenhaFrase(j, alvo, opacidade(j.inicioFadeIn, t, 1000, 255), true);
            break;
        case ET_FRASE:
            desenhaVeu(alvo, j.fadePretoBmp, 127);
            desenhaFrase(j, alvo, 255, false);
            break;
        case ET_FADEOUTFRASE:
            a = opacidade(j.inicioFadeOut, t, 1800, 255);
            desenhaVeu(alvo, j.fadePretoBmp, 127);
            desenhaVeu(alvo, j.fadePretoBmp, a);
            desenhaFrase(j, alvo, 255, false);
            volume(j, 255 - a);
            break;
        case ET_FADEOUT2FRASE:
            rectfill(alvo, 0, 0, 400, 300, makecol(0, 0, 0));
            desenhaFrase(j, alvo, 255 - opacidade(j.inicioFadeOut, t, 1800, 255), true);
            volume(j, 0);
            j.avalancheTocando = false;
            break;
        case ET_REDFADE:
            desenhaVeu(alvo, j.fadeVermelhoBmp, opacidade(j.inicioFadeOutVermelho, t, 2600, 180));
            break;
        case ET_FADEOUT2:
            a = opacidade(j.inicioFadeOut, t, 3100, 255);
            desenhaVeu(alvo, j.fadeVermelhoBmp, 180);
            desenhaVeu(alvo, j.fadePretoBmp, a);
            volume(j, 255 - a);
            break;
        case ET_FIM:
            rectfill(alvo, 0, 0, 400, 300, makecol(0, 0, 0));
            passaAdiante(j);
            break;
        default:
            break;
    }
}

SeloProgresso seloProgresso(const Jogo& j, unsigned long agora) {
    const unsigned long c = j.cronometroTextoCheckpoint;
    if (c == 0 || agora >= c + 6600) return {false, false, 0};
    if (agora < c + 1800) return {true, true, opacidade(c, agora, 1800, 255)};
    if (agora < c + 4800) return {true, false, 255};
    return {true, true, 255 - opacidade(c + 4800, agora, 1800, 255)};
}

TextosRelogio textosRelogio(int contagem) {
    const int v = std::max(0, contagem);
    const auto doisDigitos = [](int n) { return (n <= 9 ? std::string("0") : std::string()) + inttostr(n); };
    return {doisDigitos(v / 60), doisDigitos(v % 60)};
}
