#include "frame/som.h"

#include "frame/auxiliar.h"
#include "frame/definicoes.h"

GravadorSom gravadorSom = nullptr;

namespace {

struct FichaSom {
    int item;
    int volume;
};

// Indexed by id_sons, 1 to 15. The footstep's item is tossed (13 or 14).
const FichaSom SONS[] = {
    {-1, 0},                      // none
    {AMOSTRA_PASSO_A, 27},        // SOM_PASSO (or AMOSTRA_PASSO_B)
    {AMOSTRA_PIOLET_AR, 70},      // SOM_PIOLET_AR
    {AMOSTRA_PIOLET_HIT, 110},    // SOM_PIOLET_HIT
    {AMOSTRA_PIOLET_HIT, 12},     // SOM_PIOLET_HIT2
    {AMOSTRA_ICEBREAK, 100},      // SOM_ICEBREAK
    {AMOSTRA_HARDHIT, 200},       // SOM_HARDHIT
    {AMOSTRA_MENUOVER, 18},       // SOM_MENUOVER
    {AMOSTRA_MENUOK, 120},        // SOM_MENUOK
    {AMOSTRA_MENUBACK, 85},       // SOM_MENUBACK
    {AMOSTRA_MENUPLAY, 240},      // SOM_MENUPLAY
    {AMOSTRA_BONE, 220},          // SOM_BONE
    {AMOSTRA_ICECRACK, 32},       // SOM_ICECRACK
    {AMOSTRA_DIALOGBOX, 32},      // SOM_DIALOGBOX
    {AMOSTRA_PAREDEQUEBRA, 200},  // SOM_PAREDEQUEBRA
    {AMOSTRA_EASTEREGG, 200},     // SOM_EASTEREGG
};

// The sample item and volume of a sound; false for numbers without a sample.
bool amostraDoSom(short qual, int* item, int* volume) {
    if (qual < SOM_PASSO || qual > SOM_EASTEREGG) return false;
    *item = SONS[qual].item;
    *volume = SONS[qual].volume;
    if (qual == SOM_PASSO) *item = bialeatorio() == 0 ? AMOSTRA_PASSO_A : AMOSTRA_PASSO_B;
    return true;
}

}  // namespace

void efeitoSonoro(short qual) {
    int item = 0, volume = 0;
    if (!amostraDoSom(qual, &item, &volume)) return;
    if (!_G_dados || !_G_dados[DADOS_AUDIO].dat) return;
    const DATAFILE* audio = static_cast<const DATAFILE*>(_G_dados[DADOS_AUDIO].dat);
    SAMPLE* amostra = static_cast<SAMPLE*>(audio[item].dat);
    if (!amostra) return;
    if (gravadorSom) {
        gravadorSom(amostra, item, volume, 128, 1000, 0);
        return;
    }
    play_sample(amostra, volume, 128, 1000, 0);
}
