#include "apoio/passos.h"

#include <gtest/gtest.h>

bool noChao(const Protagonista& p) {
    return (p.estado == ESTADO_PISO || p.estado == ESTADO_PISOMOV) && p.linhaGuia &&
           (p.linhaGuia->tipo == LC_TIPO_PISO || p.linhaGuia->tipo == LC_TIPO_GELO ||
            p.linhaGuia->tipo == LC_TIPO_GELO2);
}

bool naParede(const Protagonista& p) {
    return (p.estado == ESTADO_PAREDE || p.estado == ESTADO_PAREDEMOV) && p.linhaGuia &&
           (p.linhaGuia->tipo == LC_TIPO_PAREDE_ESQ || p.linhaGuia->tipo == LC_TIPO_PAREDE_DIR);
}

Passo andaAte(const std::string& nome, bool paraDireita, double x) {
    return {nome, [paraDireita](const Protagonista&) { return paraDireita ? soDir() : soEsq(); },
            [paraDireita, x](const Protagonista& p) { return paraDireita ? p.posx >= x : p.posx <= x; }};
}

Passo andaEquilibrandoAte(const std::string& nome, bool paraDireita, double x) {
    return {nome,
            [paraDireita](const Protagonista& p) {
                Entrada e = paraDireita ? soDir() : soEsq();
                if (p.estado == ESTADO_EQUILIBRIO || p.estado == ESTADO_EQUILIBRIOMOV) {
                    if (p.equilibrio_posx > 0)
                        e.cima = true;
                    else
                        e.baixo = true;
                }
                return e;
            },
            [paraDireita, x](const Protagonista& p) {
                return noChao(p) && (paraDireita ? p.posx >= x : p.posx <= x);
            }};
}

Passo desceParedeAte(const std::string& nome, std::function<bool(const Protagonista&)> fim) {
    return {nome, [](const Protagonista&) { return soBaixo(); }, std::move(fim)};
}

Passo sobeParedeAte(const std::string& nome, std::function<bool(const Protagonista&)> fim) {
    return {nome, [](const Protagonista&) { return soCima(); }, std::move(fim)};
}

Passo agachaEDesceNaParede(const std::string& nome) {
    return {nome,
            [](const Protagonista& p) {
                Entrada e = soBaixo();
                // Down crouches; once crouched, the action (down still held) lowers him.
                if (p.estado == ESTADO_AGACHADO) e.acao = true;
                return e;
            },
            [](const Protagonista& p) { return naParede(p); }};
}

Passo machadadaNaParede(const std::string& nome) {
    return {nome,
            [](const Protagonista& p) {
                // A press, then a release, so each swing is a new press.
                return p._onceBotaoAcao ? nada() : soAcao();
            },
            [](const Protagonista& p) { return naParede(p); }};
}

Passo espera(const std::string& nome, std::function<bool(const Protagonista&)> fim) {
    return {nome, [](const Protagonista&) { return nada(); }, std::move(fim)};
}

Passo recuperaOxigenio(const std::string& nome, double ate) {
    return {nome, [](const Protagonista&) { return soBaixo(); },
            [ate](const Protagonista& p) { return p.stamina >= ate; }};
}

Passo golpes(const std::string& nome, std::function<bool(const Protagonista&)> fim) {
    return {nome, [](const Protagonista& p) { return p._onceBotaoAcao ? nada() : soAcao(); }, std::move(fim)};
}

Passo escolheItem2(const std::string& nome) {
    return {nome, [](const Protagonista& p) { return p._onceTrocaItemCima ? nada() : soCima(); },
            [](const Protagonista& p) { return p.itemAtual == 2; }};
}

Passo largaTudo(const std::string& nome) {
    return {nome, [](const Protagonista&) { return nada(); },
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
