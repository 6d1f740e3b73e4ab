// The ending: Olek walks in place carrying Gaspor on his back under the
// falling snow, the ending phrase and the tribute picture fade in, and after
// them the credits follow.
#ifndef VYRN_FINAL_H
#define VYRN_FINAL_H

#include "frame/definicoes.h"
#include "screens/menu_cenario.h"
#include "terrain/neve.h"

// Width and height of the carrying climber: legs and body are cut to it.
const int FINAL_LARGURA_OLEK = 33;
const int FINAL_ALTURA_OLEK = 49;

struct Final {
    short etapa = 0;  // 0 fade-in, 1 pictures fading in, 2 pictures shown, 3 fade-out, 4 hand-over
    unsigned long inicioFadeIn = 0;
    unsigned long fimFadeIn = 0;  // the deadline of stages 0, 1 and 2
    unsigned long inicioFadeOut = 0;
    unsigned long tempoAtual = 0;

    Encosta chao;
    unsigned frameOlek = 0;
    unsigned long cronometroOlek = 0;
    Neve snow;

    BITMAP* fadeBmp = nullptr;
    BITMAP* bmpFundo = nullptr;
    BITMAP* bmpOlekCostasGaspor = nullptr;
    BITMAP* bmpFrase2 = nullptr;
    BITMAP* bmpHomenagem = nullptr;
};

void entraFinal(Final& f);
// One frame at clock `agora`: the scene into the back buffer, the stage
// step; SPACE, ESC and the joystick's button are read in stage 2 only.
void quadroFinal(Final& f, unsigned long agora);
void saiFinal(Final& f);

// The carrying climber of walk frame `quadro`: a new 33x49 picture (legs,
// then the body with Gaspor over them); hotx and hoty from the legs' frame.
BITMAP* compoeOlekCarregando(const Final& f, unsigned quadro, int* hotx, int* hoty);

void tela_final(bool* fdjogo);

#endif
