#include "terrain/desenho_bloco.h"

#include "frame/acesso_dados.h"

void desenhaCeuEFundo(BITMAP* alvo) {
    clear_bitmap(alvo);
    clear_to_color(alvo, makecol(101, 105, 135));
    draw_sprite(alvo, bitmapDados(DADOS_CENARIO, CEN_FUNDO), 0, 0);
}

void desenhaTerrenoBloco(BITMAP* alvo, Catalogo& c, const OpcoesDesenhoBloco& opcoes) {
    for (short i = 0; i < c.depoisUltimoPoligono; ++i) c.poligono[i].desenhaPoligono(alvo);
    // Ceilings and walls first, so floors and beams lie over their ends.
    for (short i = 0; i < c.depoisUltima; ++i) {
        LinhaCen& l = c.linha[i];
        if (l.tipo == LC_TIPO_TETO) l.desenhaTeto(alvo);
        if (l.tipo == LC_TIPO_PAREDE_ESQ || l.tipo == LC_TIPO_PAREDE_DIR) l.desenhaParede(alvo);
    }
    for (short i = 0; i < c.depoisUltima; ++i) {
        LinhaCen& l = c.linha[i];
        switch (l.tipo) {
            case LC_TIPO_PISO: l.desenhaChao(alvo); break;
            case LC_TIPO_EQUILIBRIO:
                if (!opcoes.desenhaEquilibrio || opcoes.desenhaEquilibrio(l)) l.desenhaEquilibrio(alvo);
                break;
            case LC_TIPO_ESPINHOS: l.desenhaEspinhos(alvo); break;
            case LC_TIPO_GELO:
            case LC_TIPO_GELO_OFF: l.desenhaGelo(alvo); break;
            default: break;
        }
    }
    c.desenhaManchaSangue(alvo);
    if (opcoes.antesDoGeloChao) opcoes.antesDoGeloChao(alvo);
    if (c.depoisUltima > 0 && (c.linha[0].tipo == LC_TIPO_GELO2 || c.linha[0].tipo == LC_TIPO_GELO2_OFF))
        c.linha[0].desenhaGelo2(alvo);
}
