// The block's still terrain kept in a layer gives the very frames of the
// terrain drawn straight: every block under every state of its conditions,
// and the moments its terrain or its live pieces change (an ice ledge
// cracking and breaking, an ice floor giving way, a false wall broken and
// its debris falling, the key used, a ladder laid, a block change), run once
// with the layer and once without, frame by frame the same picture and the
// same state of the random generator.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "climbers/protagonista.h"
#include "frame/auxiliar.h"
#include "level/blocos.h"
#include "level/fase.h"
#include "level/regrasblocos.h"
#include "apoio/juncoes.h"
#include "apoio/visita.h"

namespace {

struct QuadroGravado {
    std::string onde;
    uint64_t imagem;
    unsigned long long aleatorio;
};

uint64_t resumo(BITMAP* b) {
    uint64_t h = 1469598103934665603ULL;
    for (int y = 0; y < b->h; ++y)
        for (int x = 0; x < b->w; ++x) {
            h ^= static_cast<uint32_t>(getpixel(b, x, y));
            h *= 1099511628211ULL;
        }
    return h;
}

// Frame times of 9 to 41 ms in turn: the shards' and debris' blink run
// through both of their cases.
const unsigned long PASSOS[] = {14, 16, 9, 33, 41, 14, 20, 16};

// A map that holds the block, or false.
bool mapaCom(short bloco) {
    for (double f : {0.1, 0.5, 0.9})
        for (double m : {0.1, 0.5, 0.9})
            for (double d : {0.1, 0.9}) {
                _G_unicaFase.gera(f, m, d);
                short coluna, linha;
                if (_G_unicaFase.celulaDe(bloco, coluna, linha)) return true;
            }
    return false;
}

// The points of the row's beam that appears once a ladder is laid.
const EntradaLinha* traveDaEscada(short bloco) {
    for (const EntradaLinha& e : linhaDoBloco(bloco)->entradas)
        if (e.condicao == CONDICAO_ESCADA1_USADA || e.condicao == CONDICAO_ESCADA2_USADA) return &e;
    return nullptr;
}

// The whole script, with the layer or without, recorded frame by frame.
class Roteiro {
public:
    explicit Roteiro(bool emCamada) : emCamada_(emCamada) {}

    void roda() {
        semeiaAleatorio(1);
        InicioVisita inicio;
        inicio.checkpoint = CHECKPOINT_FACIL1;
        v_ = new VisitaJogo(inicio);
        v_->entra(10000);
        v_->j.terrenoEmCamada = emCamada_;
        agora_ = v_->entrada;
        for (short b = 1; b < QUANT_BLOCOS; ++b) {
            const LinhaTabelaBlocos* linha = linhaDoBloco(b);
            if (!linha || linha->entradas.empty()) continue;
            for (const EstadoCondicoes& e : combinacoesDaLinha(*linha)) umBloco(b, e);
        }
        montagens = v_->j.camadaTerreno.montagens();
        delete v_;
        v_ = nullptr;
    }

    std::vector<QuadroGravado> quadros;
    int montagens = 0;
    int montagensNasMudancas = 0;  // rebuilds seen right after a change of the still terrain

private:
    bool emCamada_;
    VisitaJogo* v_ = nullptr;
    unsigned long agora_ = 0;
    size_t passo_ = 0;
    std::string onde_;

    Protagonista& olek() { return *v_->j.Olek; }
    Catalogo& cat() { return *olek().catalogo; }

    void quadros_(int n, const std::string& momento) {
        for (int i = 0; i < n; ++i) {
            agora_ += PASSOS[passo_++ % (sizeof PASSOS / sizeof PASSOS[0])];
            // In play whatever befell him: the scene is drawn, not the veils.
            v_->j.etapa = ET_ESPERA2;
            v_->quadro(agora_);
            quadros.push_back({onde_ + ", " + momento + " frame " + std::to_string(i), resumo(_G_bufferTela),
                               estadoDoAleatorio()});
        }
    }

    // Frames after a change of the still terrain: the first redraws the layer.
    void depoisDeMudar(int n, const std::string& momento) {
        const int antes = v_->j.camadaTerreno.montagens();
        quadros_(n, momento);
        if (v_->j.camadaTerreno.montagens() > antes) ++montagensNasMudancas;
    }

    // The block loaded in state e, with him falling from near its top.
    void poeNoBloco(short b, const EstadoCondicoes& e) {
        Fase& fase = _G_unicaFase;
        if (!mapaCom(b)) fase.gera(0.1, 0.1, 0.1);  // drawn in some cell: no props of its own
        poeEstadoNoMapa(fase, e);
        Protagonista& o = olek();
        // A block no map places (17, 18) is drawn in the first cell, 0, 0.
        short coluna, linha;
        fase.celulaDe(b, coluna, linha);
        fase.temGelo[coluna][linha] = e.carregaGelo;
        o.poeNoBloco(b, 200, 20);
        o.estado = ESTADO_CAINDO;
        o.morreu = false;
        o.emEspinhos = false;
        o.proximoBloco = PROXIMO_NENHUM;
        _G_contagemRegressivaFase = 1501;
    }

    void umBloco(short b, const EstadoCondicoes& e) {
        onde_ = "block " + std::to_string(b) + " (" + descreveEstado(e) + ")";
        Fase& fase = _G_unicaFase;
        Protagonista& o = olek();
        v_->j.pausaEngineProtag = false;
        poeNoBloco(b, e);
        depoisDeMudar(6, "entered");
        // Back at the start, the motor standing (as while a balloon is open),
        // so that the changes below happen in this block.
        poeNoBloco(b, e);
        v_->j.pausaEngineProtag = true;
        depoisDeMudar(2, "held");

        // An ice ledge: he has stood on it, it cracks and gives way (in the
        // two blocks where only the axe breaks it, as the second blow does).
        for (short i = 0; i < cat().depoisUltima; ++i) {
            LinhaCen& l = cat().linha[i];
            if (l.tipo != LC_TIPO_GELO) continue;
            l.cronometroGelo = static_cast<int>(agora_ + 90);
            quadros_(8, "ledge cracking");
            if (l.tipo == LC_TIPO_GELO) {
                l.tipo = LC_TIPO_GELO_OFF;
                l.cronometroGelo = -1;
                fase.apagaGeloEm(o.bloco_x, o.bloco_y);
            }
            depoisDeMudar(80, "ledge broken, shards falling");
            break;
        }
        // An ice floor: a hard landing cracks it, it gives way as he gets up.
        if (cat().depoisUltima > 0 && cat().linha[0].tipo == LC_TIPO_GELO2) {
            LinhaCen& l = cat().linha[0];
            l.cronometroGelo = 1;
            quadros_(6, "ice floor cracking");
            l.tipo = LC_TIPO_GELO2_OFF;
            l.cronometroGelo = -1;
            fase.apagaGeloEm(o.bloco_x, o.bloco_y);
            depoisDeMudar(80, "ice floor broken, shards falling");
        }
        // A false wall broken by the axe; in block 51 the block is built again
        // without it. Then the debris fall.
        const short aqui = o.blocoAtual();
        if (fase.temParedeFalsa && (aqui == BLOCO_D1_9 || aqui == BLOCO_D2_8)) {
            fase.temParedeFalsa = false;
            if (aqui == BLOCO_D1_9) {
                cat().carregaBloco(aqui, &fase, fase.geloEm(o.bloco_x, o.bloco_y));
                o.linhaGuia = nullptr;
                cat().posyDetritos = 142;
            } else {
                cat().posyDetritos = 138;
            }
            cat().velyDetritos = -1;
            depoisDeMudar(80, "false wall broken, debris falling");
        }
        // The key used at a monument.
        if (!fase.chaveUsada && (aqui == BLOCO_D2_3 || aqui == BLOCO_D1_1)) {
            fase.chaveUsada = true;
            fase.chaveDisponivel = false;
            quadros_(4, "key used");
        }
        // A ladder laid across the gap: the picture, and the beam he walks on.
        bool& usada = aqui == BLOCO_E_11 ? fase.escada2Usada : fase.escada1Usada;
        if (!usada && (aqui == BLOCO_M2_11 || aqui == BLOCO_M3_6 || aqui == BLOCO_E_11)) {
            const EntradaLinha* e2 = traveDaEscada(aqui);
            ASSERT_NE(e2, nullptr) << onde_;
            usada = true;
            LinhaCen trave;
            trave.inicia(LC_TIPO_EQUILIBRIO);
            for (const PontoBloco& p : e2->pontos) trave.inserePonto(p.x, p.y, PC_TIPO_SUPERFICIE, false);
            trave.conclui();
            cat().insereLinha(&trave);
            depoisDeMudar(4, "ladder laid");
        }
        // On into the block below.
        v_->j.pausaEngineProtag = false;
        o.proximoBloco = PROXIMO_BAIXO;
        depoisDeMudar(4, "block change");
    }
};

TEST(CamadaTerreno, OsQuadrosComACamadaSaoOsDoTerrenoDesenhadoDireto) {
    Roteiro direto(false);
    direto.roda();
    Roteiro camada(true);
    camada.roda();

    // The straight run never touched the layer; the layered one drew it at
    // every block and after every change of its still terrain.
    EXPECT_EQ(direto.montagens, 0);
    EXPECT_GT(camada.montagens, 100);
    EXPECT_GT(camada.montagensNasMudancas, 100);

    ASSERT_EQ(direto.quadros.size(), camada.quadros.size());
    ASSERT_GT(direto.quadros.size(), 1000u);
    int diferentes = 0;
    for (size_t i = 0; i < direto.quadros.size() && diferentes < 5; ++i) {
        const QuadroGravado& d = direto.quadros[i];
        const QuadroGravado& c = camada.quadros[i];
        ASSERT_EQ(d.onde, c.onde);
        if (d.imagem != c.imagem || d.aleatorio != c.aleatorio) {
            ++diferentes;
            ADD_FAILURE() << "frame " << i << ", " << d.onde << ": "
                          << (d.imagem != c.imagem ? "the picture differs" : "") << " "
                          << (d.aleatorio != c.aleatorio ? "the random generator differs" : "");
        }
    }
}

}  // namespace
