// Terrain points and lines and their queries.
#include "terrain/linha.h"

#include <cmath>

#include "terrain/erros.h"

namespace {

// Accepts every line type except 0 and the two broken-ice types 9 and 13, so an ice line can only
// start intact.
bool aceitaInicia(int tip) {
    return (tip >= LC_TIPO_PISO && tip <= LC_TIPO_GELO) || tip == LC_TIPO_MORTE || tip == LC_TIPO_ESPINHOS ||
           tip == LC_TIPO_GELO2 || tip == LC_TIPO_POLIGONO_1 || tip == LC_TIPO_POLIGONO_2;
}

// Types whose points run left to right (also the ones the floor queries take).
bool ordenadaPorX(int tip) {
    return tip == LC_TIPO_PISO || tip == LC_TIPO_EQUILIBRIO || tip == LC_TIPO_OBSTETO || tip == LC_TIPO_TETO ||
           tip == LC_TIPO_GELO || tip == LC_TIPO_MORTE || tip == LC_TIPO_ESPINHOS || tip == LC_TIPO_GELO2;
}

bool ehParede(int tip) { return tip == LC_TIPO_PAREDE_ESQ || tip == LC_TIPO_PAREDE_DIR; }

// The segment [a, b) of a line that holds v: walked along the right links
// and x for floors, along the down links and y for walls.
bool achaSegmento(ApontadorPontoCen inicio, ApontadorPontoCen final, bool porX, double v, ApontadorPontoCen& a,
                  ApontadorPontoCen& b) {
    // liga always sets the right and down links together, so both walks follow the same chain, and
    // porX only chooses which coordinate is compared.
    auto proximo = [porX](ApontadorPontoCen p) { return porX ? p->direita : p->abaixo; };
    auto coordenada = [porX](ApontadorPontoCen p) { return porX ? p->posx : p->posy; };
    // Starts at the first real point and stops when a or its successor is the end sentinel, so b
    // is always a real point. A chain of fewer than two points finds nothing.
    for (a = proximo(inicio); a != final && proximo(a) != final; a = proximo(a)) {
        b = proximo(a);
        // Half-open: with points at x = 0, 10, 20, v = 10 falls in [10, 20) and v = 20 falls in no
        // segment. A match also means coordenada(b) > coordenada(a), so the callers' divisions
        // never see zero.
        if (coordenada(a) <= v && v < coordenada(b)) return true;
    }
    return false;
}

void liga(ApontadorPontoCen antes, ApontadorPontoCen depois) {
    antes->posterior = antes->direita = antes->abaixo = depois;
    depois->anterior = depois->esquerda = depois->acima = antes;
}

ApontadorPontoCen novoPonto(double x, double y, char tipo) {
    ApontadorPontoCen p = new PontoCen;
    p->posx = x;
    p->posy = y;
    p->tipo = tipo;
    p->anterior = p->esquerda = p->acima = nullptr;
    p->posterior = p->direita = p->abaixo = nullptr;
    return p;
}

}  // namespace

void LinhaCen::inicia(int tip) {
    if (!aceitaInicia(tip)) relataErroValorFatal(tip, ": LinhaCen::inicia() Erro ", ERRO_LINHA_INVALIDO);

    // Any earlier chain now belongs to the catalogue slot it was copied into.
    inicio = novoPonto(0.0, 0.0, PC_TIPO_DESLIGADO);
    final = novoPonto(0.0, 0.0, PC_TIPO_DESLIGADO);
    liga(inicio, final);

    quantpontos = 0;
    concluido = false;
    cronometroGelo = 0;
    enfeite = false;
    tipo = static_cast<char>(tip);
    cronoAnimGelo = 0;
    frameGelo = 0;
    piscaCaco = true;
    dirGelo = 1;
    velyGeloCaco = 0.0;
    proximaLinha = nullptr;
}

void LinhaCen::ativaEnfeite() { enfeite = true; }

void LinhaCen::inserePonto(double x, double y, int tip, bool ordemAntes) {
    static const char* const nome = "LinhaCen::inserePonto() Erro ";
    if (tip != PC_TIPO_SUPERFICIE) relataErroValorFatal(tip, " : LinhaCen::inserePonto() Erro ", ERRO_PONTO_INVALIDO);
    if (concluido) relataErroFatal(nome, ERRO_LINHA_CONCLUIDA);
    if (!inicio) relataErroFatal(nome, ERRO_LINHA_INICIO_NULL);
    if (!final) relataErroFatal(nome, ERRO_LINHA_FINAL_NULL);

    ApontadorPontoCen vizinho = ordemAntes ? inicio->posterior : final->anterior;
    if (!vizinho) relataErroFatal(nome, ordemAntes ? ERRO_LINHA_INICIOPOSTERIOR_NULL : ERRO_LINHA_FINALANTERIOR_NULL);

    // Sentinels skip the order check, so the first point is always taken. Order is strict: on a
    // floor ending at x = 10, appending x = 15 is accepted and appending x = 10 is fatal.
    if (vizinho->tipo == PC_TIPO_SUPERFICIE) {
        bool emOrdem = true;
        if (ordenadaPorX(tipo))
            emOrdem = ordemAntes ? x < vizinho->posx : x > vizinho->posx;
        else if (ehParede(tipo))
            emOrdem = ordemAntes ? y < vizinho->posy : y > vizinho->posy;
        if (!emOrdem) relataErroFatal(nome, ERRO_FORMATO_LINHA);
    }

    ApontadorPontoCen p = novoPonto(x, y, PC_TIPO_SUPERFICIE);
    if (ordemAntes) {
        liga(p, vizinho);
        liga(inicio, p);
    } else {
        liga(vizinho, p);
        liga(p, final);
    }
    ++quantpontos;
}

// Deletes every node, sentinels included, by walking the next links. tipo and concluido are kept,
// so the line must go through inicia again before any insert.
void LinhaCen::esvazia() {
    ApontadorPontoCen p = inicio;
    while (p) {
        ApontadorPontoCen seguinte = p->posterior;
        delete p;
        p = seguinte;
    }
    inicio = nullptr;
    final = nullptr;
    quantpontos = 0;
    cronometroGelo = 0;
    enfeite = false;
    cronoAnimGelo = 0;
    frameGelo = 0;
    piscaCaco = true;
    dirGelo = 1;
}

void LinhaCen::conclui() {
    static const char* const nome = "LinhaCen::conclui() Erro ";
    if (!inicio) relataErroFatal(nome, ERRO_LINHA_INICIO_NULL);
    if (!final) relataErroFatal(nome, ERRO_LINHA_FINAL_NULL);

    concluido = true;
    // Marks the first surface point from the start as an end. With one point, the second loop then
    // finds no surface point left, so that single point is marked once and serves as both ends.
    for (ApontadorPontoCen p = inicio->posterior; p && p != final; p = p->posterior) {
        if (p->tipo == PC_TIPO_SUPERFICIE) {
            p->tipo = PC_TIPO_EXTREMO;
            break;
        }
    }
    for (ApontadorPontoCen p = final->anterior; p && p != inicio; p = p->anterior) {
        if (p->tipo == PC_TIPO_SUPERFICIE) {
            p->tipo = PC_TIPO_EXTREMO;
            break;
        }
    }

    // An ice line without points has no end to take the shard height from:
    // the height stays as it was.
    ApontadorPontoCen extremo = nullptr;
    // A GELO ledge takes its shard height from the end on its side: the first end for +1, the last
    // for -1. Any other dirGelo leaves the height unset, and GELO2 always uses the first end.
    if (tipo == LC_TIPO_GELO) {
        if (dirGelo == 1)
            extremo = obtemExtremo(true);
        else if (dirGelo == -1)
            extremo = obtemExtremo(false);
    } else if (tipo == LC_TIPO_GELO2) {
        extremo = obtemExtremo(true);
    }
    if (extremo) posyGeloCaco = extremo->posy;
}

// Searches from the chosen sentinel for the first end mark, so conclui must have run first. A
// decorative line reports an error and returns null without stopping the game.
ApontadorPontoCen LinhaCen::obtemExtremo(bool extremoAnterior) {
    static const char* const nome = "LinhaCen::obtemExtremo() Erro ";
    if (enfeite) {
        relataErro(nome, ERRO_LINHA_ENFEITE_SEM_EXTREMO);
        return nullptr;
    }
    if (!concluido) relataErroFatal(nome, ERRO_NAO_CONCLUIDA_SEM_EXTREMO);
    if (!inicio) relataErroFatal(nome, ERRO_LINHA_INICIO_NULL);
    if (!final) relataErroFatal(nome, ERRO_LINHA_FINAL_NULL);

    if (extremoAnterior) {
        for (ApontadorPontoCen p = inicio->posterior; p && p != final; p = p->posterior)
            if (p->tipo == PC_TIPO_EXTREMO) return p;
    } else {
        for (ApontadorPontoCen p = final->anterior; p && p != inicio; p = p->anterior)
            if (p->tipo == PC_TIPO_EXTREMO) return p;
    }
    // Only a concluded line with no points reaches here. It reports without stopping and returns
    // null, which callers must check.
    relataErro(nome, ERRO_NAO_ACHOU_EXTREMO);
    return nullptr;
}

void LinhaCen::verificaCorrente(const char* operacao) {
    if (!inicio) relataErroFatal(operacao, ERRO_LINHA_INICIO_NULL);
    if (!final) relataErroFatal(operacao, ERRO_LINHA_FINAL_NULL);
    if (!inicio->posterior) relataErroFatal(operacao, ERRO_LINHA_INICIOPOSTERIOR_NULL);
}

// Height of the floor at x on the straight line through the segment's two points. For a = (0, 100)
// and b = (20, 80), s = -1, so x = 5 gives 95. Off the line's ends, the caller picks which empty
// answer it wants.
double LinhaCen::interpolaPiso(double x, bool queroPraBaixo) {
    static const char* const nome = "LinhaCen::interpolaPiso() Erro ";
    if (!ordenadaPorX(tipo)) {
        relataErro(nome, ERRO_NAO_PISO);
        return NADA_ABAIXO;
    }
    verificaCorrente(nome);
    ApontadorPontoCen a, b;
    if (achaSegmento(inicio, final, true, x, a, b)) {
        const double s = (b->posy - a->posy) / (b->posx - a->posx);
        return s * x + (a->posy - s * a->posx);
    }
    return queroPraBaixo ? NADA_ABAIXO : NADA_ACIMA;
}

// x of the wall at height y, with y as the free variable. For a = (50, 0) and b = (60, 20), t =
// 0.5, so y = 10 gives 55. Past the wall's ends, a left wall answers -40 and a right wall 440.
double LinhaCen::interpolaParede(double y) {
    static const char* const nome = "LinhaCen::interpolaParede() Erro ";
    if (!ehParede(tipo)) {
        relataErro(nome, ERRO_NAO_PAREDE);
        return 0.0;
    }
    verificaCorrente(nome);
    ApontadorPontoCen a, b;
    if (achaSegmento(inicio, final, false, y, a, b)) {
        const double t = (b->posx - a->posx) / (b->posy - a->posy);
        return t * y + (a->posx - t * a->posy);
    }
    return tipo == LC_TIPO_PAREDE_ESQ ? NADA_A_ESQUERDA : NADA_A_DIREITA;
}

// Slope in radians from atan2(dy, dx). dx > 0, so the angle lies between -pi/2 and pi/2, and with
// y growing downward a positive angle means the floor drops to the right. Off the line the answer
// is 0.
double LinhaCen::anguloPiso(double x) {
    static const char* const nome = "LinhaCen::anguloPiso() Erro ";
    if (!ordenadaPorX(tipo)) {
        relataErro(nome, ERRO_NAO_PISO);
        return 0.0;
    }
    verificaCorrente(nome);
    ApontadorPontoCen a, b;
    if (achaSegmento(inicio, final, true, x, a, b)) return std::atan2(b->posy - a->posy, b->posx - a->posx);
    return 0.0;
}

// Angle from the vertical, atan2(dx, dy), with dy > 0. It is positive when the wall moves right as
// it goes down.
double LinhaCen::anguloParede(double y) {
    static const char* const nome = "LinhaCen::anguloParede() Erro ";
    if (!ehParede(tipo)) {
        relataErro(nome, ERRO_NAO_PAREDE);
        return 0.0;
    }
    verificaCorrente(nome);
    ApontadorPontoCen a, b;
    if (achaSegmento(inicio, final, false, y, a, b)) return std::atan2(b->posx - a->posx, b->posy - a->posy);
    return 0.0;
}
