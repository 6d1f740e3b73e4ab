// No shortcut through the rock: wherever Olek lowers himself from a floor's
// edge onto the wall under it, or climbs a wall to its top, he must come out
// where he climbed. Both moves are tried on the real table, in every block a
// map places and in every state of its conditions: from every pixel of every
// plain floor where the crouch finds a wall under the edge, and from every
// height of every climbable wall. Each frame's step is measured; the only
// steps the animations show are the hand onto the wall and the climb over
// the top, both well under a body length.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "apoio/alpinista.h"
#include "apoio/juncoes.h"
#include "level/blocos.h"
#include "level/fase.h"
#include "level/regrasblocos.h"
#include "terrain/catalogo.h"
#include "terrain/linha.h"

namespace {

// The longest step one frame may show: about his height, 40 px.
const double PASSO_MAXIMO = 40.0;
// Every move is tried at a fast machine's frame and at a slow one's: the
// heights at which a climb meets a rule come a step apart at each.
const unsigned int QUADROS_MS[] = {10, 33};
// How long a move is followed: the descent and its animation, a rest on the
// wall, then the climb (28.3 px/s up the tallest wall of a block).
const int QUADROS_DESCIDA = 100;
const int QUADROS_DESCANSO = 40;
const int QUADROS_SUBIDA = 1400;

// A block placed by some map, and the draws of one map that places it.
struct Lugar {
    short bloco;
    MapaCombinacao mapa;
};

std::vector<Lugar> blocosColocados() {
    std::vector<Lugar> lugares;
    std::set<short> vistos;
    for (const MapaCombinacao& m : todosOsMapas()) {
        Fase f;
        f.gera(m.facil, m.media, m.dificil);
        for (int x = 0; x < f.dimHori(); ++x)
            for (int y = 0; y < f.dimVert(); ++y) {
                const short b = f.blocoEm(x, y);
                if (b != BLOCO_NULO && !tabelaBlocos[b].entradas.empty() && vistos.insert(b).second)
                    lugares.push_back({b, m});
            }
    }
    std::sort(lugares.begin(), lugares.end(), [](const Lugar& a, const Lugar& b) { return a.bloco < b.bloco; });
    return lugares;
}

// A map holding the block, its flags set to the state (the block's own ice
// as the state says).
struct MapaNoEstado {
    Fase fase;
    MapaNoEstado(const Lugar& l, const EstadoCondicoes& e) {
        fase.gera(l.mapa.facil, l.mapa.media, l.mapa.dificil);
        poeEstadoNoMapa(fase, e);
        short coluna, linha;
        fase.celulaDe(l.bloco, coluna, linha);
        fase.temGelo[coluna][linha] = e.carregaGelo;
    }
};

bool naParede(char estado) {
    return estado == ESTADO_PAREDE || estado == ESTADO_PAREDEMOV || estado == ESTADO_PAREDEMACHADO ||
           estado == ESTADO_FIMESCALA;
}

// A step of more than a body length: the frame, and where from and where to.
struct Salto {
    int quadro;
    double dex, dey, parax, paray;
    char deEstado, paraEstado;
};

std::vector<Salto> saltos(const std::vector<QuadroTraco>& t) {
    std::vector<Salto> s;
    for (size_t i = 1; i < t.size(); ++i) {
        if (t[i].bloco != t[i - 1].bloco) continue;
        if (std::hypot(t[i].posx - t[i - 1].posx, t[i].posy - t[i - 1].posy) > PASSO_MAXIMO)
            s.push_back({t[i].quadro, t[i - 1].posx, t[i - 1].posy, t[i].posx, t[i].posy, t[i - 1].estado, t[i].estado});
    }
    return s;
}

// The plain floors and the climbable walls built in a state, as entries.
std::vector<const EntradaLinha*> linhasDoTipo(const Lugar& l, const EstadoCondicoes& e, std::initializer_list<char> tipos) {
    std::vector<const EntradaLinha*> r;
    for (const EntradaLinha* en : entradasConstruidas(tabelaBlocos[l.bloco], e))
        if (!en->enfeite && std::find(tipos.begin(), tipos.end(), en->tipo) != tipos.end()) r.push_back(en);
    return r;
}

// The long steps found, one text per block, state, move and landing place,
// with the range of places the move was tried from.
struct Relatorio {
    struct Falta {
        std::string chave;  // block, state, move, where he ended
        std::string primeiro, ultimo;
        int vezes = 0;
        double maior = 0;
    };
    std::vector<Falta> faltas;
    int tentativas = 0;

    void confere(const Lugar& l, const EstadoCondicoes& e, const char* movimento, const std::string& onde,
                 const std::vector<QuadroTraco>& t) {
        ++tentativas;
        for (const Salto& s : saltos(t)) {
            char fim[120];
            std::snprintf(fim, sizeof fim, "(%.1f, %.1f) state %d -> (%.1f, %.1f) state %d", s.dex, s.dey, s.deEstado,
                          s.parax, s.paray, s.paraEstado);
            std::ostringstream o;
            o << "block " << l.bloco << " (" << descreveEstado(e) << "), " << movimento << ", to (" << std::fixed;
            o.precision(1);
            o << s.parax << ", " << s.paray << ")";
            const double d = std::hypot(s.parax - s.dex, s.paray - s.dey);
            auto f = std::find_if(faltas.begin(), faltas.end(), [&](const Falta& x) { return x.chave == o.str(); });
            if (f == faltas.end()) {
                faltas.push_back({o.str(), onde + ": " + fim, "", 0, 0});
                f = faltas.end() - 1;
            }
            f->ultimo = onde;
            ++f->vezes;
            f->maior = std::max(f->maior, d);
        }
    }

    std::string texto() const {
        std::ostringstream o;
        for (const Falta& f : faltas) {
            o << "  " << f.chave << ", " << static_cast<int>(f.maior) << " px in one frame; from " << f.vezes
              << " places, first " << f.primeiro;
            if (f.vezes > 1) o << ", last " << f.ultimo;
            o << "\n";
        }
        return o.str();
    }
};

// Where he is tried along a floor: every whole x, and the floor's own
// corners, where its height turns (its last x lies off the line).
std::vector<double> lugaresNoPiso(const EntradaLinha& piso) {
    const double x0 = std::max(1.0, piso.pontos.front().x);
    const double x1 = std::min(399.0, piso.pontos.back().x);
    std::vector<double> xs;
    for (double x = std::ceil(x0); x < x1; x += 1) xs.push_back(x);
    for (const PontoBloco& p : piso.pontos)
        if (p.x >= x0 && p.x < x1) xs.push_back(p.x);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    return xs;
}

// Crouched at a floor's edge, the action lowers him onto the wall under it;
// he rests there, then climbs back up. Only the spots where the descent
// begins count.
void desceDaBeira(const Lugar& l, const EstadoCondicoes& e, unsigned int ms, Relatorio& r) {
    for (const EntradaLinha* piso : linhasDoTipo(l, e, {LC_TIPO_PISO})) {
        for (double x : lugaresNoPiso(*piso)) {
            const double y = alturaDaEntrada(*piso, x);
            if (y == NADA_ABAIXO || y < 1 || y > 299) continue;
            MapaNoEstado m(l, e);
            AlpinistaTeste t(&m.fase, l.bloco, x, y, ESTADO_PISO, ms);
            Entrada agacha = soBaixo(), desce = soBaixo();
            desce.acao = true;
            t.roda(3, emPassos({{1, nada()}, {1, agacha}, {1, desce}}));
            if (t.p().estado != ESTADO_COMECAESCALA) continue;
            t.rodaAte([](const Protagonista& p) { return p.estado != ESTADO_COMECAESCALA; }, QUADROS_DESCIDA,
                      sempre(nada()));
            t.roda(QUADROS_DESCANSO, sempre(nada()));
            t.rodaAte([](const Protagonista& p) { return !naParede(p.estado); }, QUADROS_SUBIDA, sempre(soCima()));
            t.roda(20, sempre(nada()));
            char onde[80];
            std::snprintf(onde, sizeof onde, "crouched at (%.1f, %.1f), %u ms frames", x, y, ms);
            r.confere(l, e, "lowered from the edge and back up", onde, t.traco());
        }
    }
}

// Placed on a wall, facing it, and attached by the first collision test, he
// climbs until he is over the top or off the wall. Each run starts just above
// the highest point the one before reached, so every height is climbed.
void sobeAParede(const Lugar& l, const EstadoCondicoes& e, unsigned int ms, Relatorio& r) {
    const std::vector<const EntradaLinha*> construidas = entradasConstruidas(tabelaBlocos[l.bloco], e);
    for (const EntradaLinha* parede : linhasDoTipo(l, e, {LC_TIPO_PAREDE_ESQ, LC_TIPO_PAREDE_DIR})) {
        const bool esq = parede->tipo == LC_TIPO_PAREDE_ESQ;
        const double topo = std::max(1.0, parede->pontos.front().y);
        double y = std::min(299.0, parede->pontos.back().y - 1);
        while (y > topo) {
            const double x = xDaEntrada(*parede, y);
            // Only where he can hang: his feet and his middle in the open beside the wall,
            // not in a stub of wall that runs on under a floor.
            const double lado = esq ? 4 : -4;
            if (x == NADA_A_DIREITA || x < 0 || x > 400 || naRocha(construidas, x + lado, y - 2) ||
                naRocha(construidas, x + lado, y - 20)) {
                y -= 1;
                continue;
            }
            MapaNoEstado m(l, e);
            AlpinistaTeste t(&m.fase, l.bloco, x, y, ESTADO_PAREDE, ms);
            t.p().direcao = esq ? -1 : 1;
            t.rodaAte([](const Protagonista& p) { return !naParede(p.estado); }, QUADROS_SUBIDA, sempre(soCima()));
            t.roda(20, sempre(nada()));
            char onde[80];
            std::snprintf(onde, sizeof onde, "on the %s wall at (%.1f, %.0f), %u ms frames", esq ? "left" : "right", x,
                          y, ms);
            r.confere(l, e, "up the wall", onde, t.traco());
            // The highest he got while still on a wall.
            double alto = y;
            for (const QuadroTraco& q : t.traco())
                if (naParede(q.estado) && q.bloco == l.bloco) alto = std::min(alto, q.posy);
            y = std::min(y - 4, alto - 2);
        }
    }
}

// One move tried in every placed block, in every state, at every frame time.
using Movimento = void (*)(const Lugar&, const EstadoCondicoes&, unsigned int, Relatorio&);
void confereEmTudo(Movimento movimento) {
    Relatorio r;
    for (const Lugar& l : blocosColocados())
        for (const EstadoCondicoes& e : estadosDaLinha(l.bloco))
            for (unsigned int ms : QUADROS_MS) movimento(l, e, ms, r);
    EXPECT_GT(r.tentativas, 0);
    EXPECT_TRUE(r.faltas.empty()) << r.texto();
}

}  // namespace

TEST(SemAtalho, DaBeiraDoPisoParaAParedeEDeVolta) { confereEmTudo(desceDaBeira); }

TEST(SemAtalho, CadaParedeAteOTopo) { confereEmTudo(sobeAParede); }
