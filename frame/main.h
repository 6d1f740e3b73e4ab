// Start-up, the screen loop and shut-down.
#ifndef VYRN_MAIN_H
#define VYRN_MAIN_H

#include <vector>

void close_button_handler(void);
void __inc_elapsed_time(void);

void inicia_allegro();
void fecha_tudo();

// Sets the 400x300 mode, full screen or windowed. A mode that cannot be set
// falls back to the other one (the mode in use before: the start-up's window,
// or the options page's current mode); true when full screen is in use. When
// neither can be set the process ends with exit code 1, as at start-up.
bool trocaModoGrafico(bool telaCheia);

// One screen of the loop: the screen numbers it serves and the function that
// runs it (returning when _G_telaAtual no longer names it or the quit flag is
// set). The screens themselves hand the list in (screens/telas.h).
struct TelaDoLaco {
    std::vector<short> numeros;
    void (*executa)(bool* fdjogo);
    bool atende(short tela) const;
};

// One pass of the screen loop: each screen in the list's order whose number
// is _G_telaAtual at that moment, then the close button. The quit flag is not
// looked at between them.
void passoLacoTelas(const std::vector<TelaDoLaco>& telas, bool* fimDeJogo);
// Passes until the quit flag is set.
void lacoTelas(const std::vector<TelaDoLaco>& telas, bool* fimDeJogo);

// The whole program: start-up, the screen loop over `telas`, shut-down.
// Returns the exit code.
int executa_jogo(const std::vector<TelaDoLaco>& telas);

#endif
