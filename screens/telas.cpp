#include "screens/telas.h"

#include "frame/definicoes.h"
#include "screens/abertura.h"
#include "screens/final.h"
#include "screens/jogo.h"
#include "screens/menu.h"

// One line per screen: the numbers it serves and the function that runs it.
// A pass of the loop tests them in this order, each on the screen number
// current at that moment.
const std::vector<TelaDoLaco>& telasDoJogo() {
    static const std::vector<TelaDoLaco> telas = {
        {{TELA_ABERTURA}, tela_abertura},
        {{TELA_MENU, TELA_OPCOES, TELA_CREDITOS}, tela_menu},
        {{TELA_JOGO}, tela_jogo},
        {{TELA_FINAL}, tela_final},
    };
    return telas;
}
