#include "apoio/passos.h"

#include <gtest/gtest.h>

Passo andaAte(const std::string& nome, bool paraDireita, double x) {
    return {nome, [paraDireita](const Protagonista&, int) { return paraDireita ? soDir() : soEsq(); },
            [paraDireita, x](const Protagonista& p) { return paraDireita ? p.posx >= x : p.posx <= x; }};
}

Passo andaEquilibrandoAte(const std::string& nome, bool paraDireita, double x) {
    return {nome,
            [paraDireita](const Protagonista& p, int) {
                Entrada e = paraDireita ? soDir() : soEsq();
                if (naViga(p)) {
                    if (p.equilibrio_posx > 0)
                        e.cima = true;
                    else
                        e.baixo = true;
                }
                return e;
            },
            [paraDireita, x](const Protagonista& p) {
                return emPeNaLinhaDePiso(p) && (paraDireita ? p.posx >= x : p.posx <= x);
            }};
}

Passo desceParedeAte(const std::string& nome, std::function<bool(Protagonista&)> fim) {
    return {nome, [](const Protagonista&, int) { return soBaixo(); }, std::move(fim)};
}

Passo sobeParedeAte(const std::string& nome, std::function<bool(Protagonista&)> fim) {
    return {nome, [](const Protagonista&, int) { return soCima(); }, std::move(fim)};
}

Passo agachaEDesceNaParede(const std::string& nome) {
    return {nome,
            [](const Protagonista& p, int) {
                Entrada e = soBaixo();
                // Down crouches; once crouched, the action (down still held) lowers him.
                if (p.estado == ESTADO_AGACHADO) e.acao = true;
                return e;
            },
            [](const Protagonista& p) { return seguraLinhaDeParede(p); }};
}

Passo machadadaNaParede(const std::string& nome) {
    return {nome,
            [](const Protagonista& p, int) {
                // A press, then a release, so each swing is a new press.
                return p._onceBotaoAcao ? nada() : soAcao();
            },
            [](const Protagonista& p) { return seguraLinhaDeParede(p); }};
}

Passo espera(const std::string& nome, std::function<bool(Protagonista&)> fim) {
    return {nome, [](const Protagonista&, int) { return nada(); }, std::move(fim)};
}

Passo recuperaOxigenio(const std::string& nome, double ate) {
    return {nome, [](const Protagonista&, int) { return soBaixo(); },
            [ate](const Protagonista& p) { return p.stamina >= ate; }};
}

Passo golpes(const std::string& nome, std::function<bool(Protagonista&)> fim) {
    return {nome, [](const Protagonista& p, int) { return p._onceBotaoAcao ? nada() : soAcao(); }, std::move(fim)};
}

Passo escolheItem2(const std::string& nome) {
    return {nome, [](const Protagonista& p, int) { return p._onceTrocaItemCima ? nada() : soCima(); },
            [](const Protagonista& p) { return p.itemAtual == 2; }};
}

Passo largaTudo(const std::string& nome) {
    return {nome, [](const Protagonista&, int) { return nada(); },
            [](const Protagonista& p) { return !p._onceTrocaItemCima && !p._onceBotaoAcao; }};
}

bool emBloco(const Protagonista& p, short b) { return const_cast<Protagonista&>(p).blocoAtual() == b; }

void bandeiras(Fase& f, const bool (&b)[7]) {
    f.escada1Disponivel = b[0];
    f.escada2Disponivel = b[1];
    f.chaveDisponivel = b[2];
    f.escada1Usada = b[3];
    f.escada2Usada = b[4];
    f.chaveUsada = b[5];
    f.temParedeFalsa = b[6];
}

void percorreParteDificil(Rota& r, std::vector<Passo> passos, const std::string& desde, const std::string& parte,
                          char checkpoint) {
    r.percorreDesde(std::move(passos), desde,
                    parte + " from " + (checkpoint ? "checkpoint " + std::to_string(checkpoint) : std::string("its entry")));
    if (testing::Test::HasFatalFailure()) return;
    EXPECT_TRUE(r.fase().chaveUsada);
    EXPECT_EQ(r.p().blocoAtual(), BLOCO_E_1);
}

Entrada andaRumoA(const Protagonista& p, double x) {
    Entrada e;
    if (p.posx > x + 2) e.esq = true;
    if (p.posx < x - 2) e.dir = true;
    if (naViga(p)) {
        if (p.equilibrio_posx > 0)
            e.cima = true;
        else
            e.baixo = true;
    }
    return e;
}

Entrada desceDaBorda(const Protagonista& p, int quadro) {
    Entrada e;
    if (p.estado == ESTADO_AGACHADO) {
        e.baixo = true;
        e.acao = (quadro / 4) % 2 == 0;
    } else if (emPe(p)) {
        e.baixo = true;
    }
    return e;
}

Entrada descansa(const Protagonista& p, int) {
    Entrada e;
    e.baixo = emPe(p) || p.estado == ESTADO_AGACHADO;
    return e;
}

Entrada desceNaParede(const Protagonista& p, int) {
    Entrada e;
    e.baixo = seguraParede(p);
    return e;
}

Entrada sobeNaParede(const Protagonista& p, int) {
    Entrada e;
    e.cima = seguraParede(p);
    return e;
}

Entrada machadadasDePe(const Protagonista& p, int quadro) {
    Entrada e;
    e.acao = emPe(p) && (quadro / 4) % 2 == 0;
    return e;
}

Entrada machadadasNaParede(const Protagonista& p, int quadro) {
    Entrada e;
    e.acao = seguraParede(p) && (quadro / 4) % 2 == 0;
    return e;
}

std::function<Entrada(Protagonista&, int)> sempreAs(Entrada e) {
    return [e](const Protagonista&, int) { return e; };
}

ComoPercorrer cadaPassoUmQuadroAoMenos() {
    ComoPercorrer como;
    como.umQuadroPorPasso = true;
    return como;
}
