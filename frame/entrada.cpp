/*
 * Program entry: runs executa_jogo and returns its status; END_OF_MAIN lets the library wrap it.
 */
#include "frame/main.h"

#include <allegro.h>

int main(void) { return executa_jogo(); }
END_OF_MAIN()
