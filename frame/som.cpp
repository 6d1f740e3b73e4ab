#include "frame/som.h"

#include "frame/auxiliar.h"
#include "frame/definicoes.h"

GravadorSom _G_gravadorSom = nullptr;

namespace {

struct FichaSom {
    int item;
    int volume;
};

// Indexed by id_sons, 1 to 15. The footstep's item is tossed (13 or 14).
const FichaSom SONS[] = {
    {-1, 0},    // none
    {13, 27},   // SOM_PASSO (or 14)
    {11, 70},   // SOM_PIOLET_AR
    {12, 110},  // SOM_PIOLET_HIT
    {12, 12},   // SOM_PIOLET_HIT2
    {4, 100},   // SOM_ICEBREAK
    {3, 200},   // SOM_HARDHIT
    {8, 18},    // SOM_MENUOVER
    {7, 120},   // SOM_MENUOK
    {6, 85},    // SOM_MENUBACK
    {9, 240},   // SOM_MENUPLAY
    {0, 220},   // SOM_BONE
    {5, 32},    // SOM_ICECRACK
    {1, 32},    // SOM_DIALOGBOX
    {10, 200},  // SOM_PAREDEQUEBRA
    {2, 200},   // SOM_EASTEREGG
};

// The sample item and volume of a sound; false for numbers without a sample.
bool amostraDoSom(short qual, int* item, int* volume) {
    if (qual < SOM_PASSO || qual > SOM_EASTEREGG) return false;
    *item = SONS[qual].item;
    *volume = SONS[qual].volume;
    if (qual == SOM_PASSO) *item = bialeatorio() == 0 ? 13 : 14;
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
    if (_G_gravadorSom) {
        _G_gravadorSom(amostra, item, volume, 128, 1000, 0);
        return;
    }
    play_sample(amostra, volume, 128, 1000, 0);
}
