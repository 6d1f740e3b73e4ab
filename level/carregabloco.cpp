// The block builder: the terrain of one block id, from its row of
// tabelaBlocos, into a catalogue.
#include "level/blocos.h"
#include "level/fase.h"
#include "terrain/catalogo.h"

void constroiLinhaBloco(Catalogo& catalogo, const LinhaTabelaBlocos& linha, const EstadoCondicoes& estado) {
    // Whatever the catalogue held goes first, stain and debris included.
    catalogo.esvazia();
    if (linha.mancha.tem) catalogo.mancha = {linha.mancha.posx, linha.mancha.posy, linha.mancha.tipo};

    for (const EntradaLinha& entrada : linha.entradas) {
        if (!condicaoVale(entrada.condicao, estado)) continue;
        LinhaCen nova;
        nova.inicia(entrada.tipo);
        for (const PontoBloco& p : entrada.pontos) nova.inserePonto(p.x, p.y, PC_TIPO_SUPERFICIE, false);
        nova.conclui();
        if (entrada.enfeite) nova.enfeite = true;
        if (entrada.tipo == LC_TIPO_GELO) nova.dirGelo = entrada.dirGelo;
        if (entrada.tipo == LC_TIPO_POLIGONO_1 || entrada.tipo == LC_TIPO_POLIGONO_2)
            catalogo.inserePoligono(&nova);
        else
            catalogo.insereLinha(&nova);
    }
}

void Catalogo::carregaBloco(short bloco, Fase* essaFase, bool carregaGelo) {
    const LinhaTabelaBlocos* linhaTabela = linhaDoBloco(bloco);
    // An id without a row leaves the catalogue empty, without a word.
    if (!linhaTabela) {
        esvazia();
        return;
    }

    // Without a map, the block is built as in a fresh run (nothing used, the
    // false wall standing).
    EstadoCondicoes estado{carregaGelo, true, false, false, false};
    if (essaFase) {
        estado.temParedeFalsa = essaFase->temParedeFalsa;
        estado.chaveUsada = essaFase->chaveUsada;
        estado.escada1Usada = essaFase->escada1Usada;
        estado.escada2Usada = essaFase->escada2Usada;
    }
    constroiLinhaBloco(*this, *linhaTabela, estado);
}
