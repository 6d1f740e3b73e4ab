// The program's entry: the whole game with its screens.
#include <allegro.h>

#include "frame/main.h"
#include "screens/telas.h"

int main(void) { return executa_jogo(telasDoJogo()); }
END_OF_MAIN()
