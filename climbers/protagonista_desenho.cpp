// Olek's drawing: the animation of each state with its frame times, the end
// of the one-shot animations, mirroring about the feet, turning with the
// wall, trembling when short of oxygen and the translucent trail of a fall.
#include <cmath>

#include "climbers/protagonista.h"
#include "climbers/protagonista_interno.h"
#include "climbers/protagonista_animacao.h"
#include "frame/auxiliar.h"
#include "frame/acesso_dados.h"
#include "frame/sprites.h"

namespace {

const AnimacaoEstado* procuraAnimacao(char estado) {
    for (const AnimacaoEstado& a : tabelaAnimacoes())
        if (a.estado == estado) return &a;
    return nullptr;
}

// The frame `quadro` of animation `animacao` of an animation entry.
DATAFILE* quadroDe(DATAFILE* animacoes, int animacao, int quadro) {
    DATAFILE* quadros = static_cast<DATAFILE*>(animacoes[animacao].dat);
    return &quadros[quadro];
}

}  // namespace

const std::vector<AnimacaoEstado>& tabelaAnimacoes() {
    // The per-frame times: a frame advances once more than its time has
    // passed. The axe swing's blow (frame 3) is short and its follow-through
    // (frame 4) long; on a wall the reach (3 and 7) is quicker than the pulls.
    static const TemposQuadro T154{{154, 154, 154, 154, 154, 154, 154, 154}};
    static const TemposQuadro T69{{69, 69, 69, 69, 69, 69, 69, 69}};
    static const TemposQuadro T119{{119, 119, 119, 119, 119, 119, 119, 119}};
    static const TemposQuadro T89{{89, 89, 89, 89, 89, 89, 89, 89}};
    static const TemposQuadro T99{{99, 99, 99, 99, 99, 99, 99, 99}};
    static const TemposQuadro T209{{209, 209, 209, 209, 209, 209, 209, 209}};
    static const TemposQuadro MACHADO{{119, 119, 119, 59, 199, 119, 119, 119}};
    static const TemposQuadro TOMBO{{89, 89, 149, 89, 89, 149, 149, 149}};
    static const TemposQuadro PAREDE{{189, 189, 189, 89, 189, 189, 189, 89}};
    static const TemposQuadro NENHUM{{0, 0, 0, 0, 0, 0, 0, 0}};

    using R = RegraQuadro;
    // estado, animation / with the axe, while climbing up, rule, last (or fixed) frame, times,
    // only while moving, turned with the wall, tremble below, trail, balance composite
    static const std::vector<AnimacaoEstado> tabela = {
        {ESTADO_PISO, OLEK_EM_PE, OLEK_EM_PE_MAC, -1, R::Fixo, 0, NENHUM, false, false, 0.0, false, false},
        {ESTADO_PISOMOV, OLEK_ANDA, OLEK_ANDA_MAC, -1, R::Laco, 7, T154, false, false, 0.0, false, false},
        {ESTADO_CORRENDO, OLEK_ANDA, OLEK_ANDA_MAC, -1, R::Laco, 7, T69, false, false, 0.0, false, false},
        {ESTADO_PISOMACHADOACAO, OLEK_PISO_MAC, OLEK_PISO_MAC, -1, R::UmaVez, 6, MACHADO, false, false, 0.0, false,
         false},
        {ESTADO_PAREDEMACHADO, OLEK_PAREDE_MAC, OLEK_PAREDE_MAC, -1, R::UmaVez, 5, MACHADO, false, true, 0.0, false,
         false},
        {ESTADO_AGACHADO, OLEK_AGACHADO, OLEK_AGACHADO_MAC, -1, R::UmaVez, 2, T119, false, false, 0.0, false, false},
        {ESTADO_AGACHADOLEVANTA, OLEK_AGACHADO_LEVANTA, OLEK_AGACHADO_LEVANTA_MAC, -1, R::UmaVez, 0, T119, false,
         false, 0.0, false, false},
        {ESTADO_TOMBO, OLEK_TOMBO, OLEK_TOMBO_MAC, -1, R::UmaVez, 5, TOMBO, false, false, 0.0, false, false},
        {ESTADO_MORTE, OLEK_TOMBO, OLEK_TOMBO_MAC, -1, R::Fixo, 5, NENHUM, false, false, 0.0, false, false},
        {ESTADO_LEVANTANDO, OLEK_LEVANTA, OLEK_LEVANTA_MAC, -1, R::UmaVez, 3, T119, false, false, 0.0, false, false},
        {ESTADO_COMECAESCALA, OLEK_DESCE_BEIRA, OLEK_DESCE_BEIRA, -1, R::UmaVez, 4, T119, false, false, 0.0, false,
         false},
        {ESTADO_FIMESCALA, OLEK_FIM_ESCALADA, OLEK_FIM_ESCALADA, -1, R::UmaVez, 5, T119, false, false, 0.0, false, false},
        {ESTADO_BORDALEVANTANDO, OLEK_BORDA_SOBE, OLEK_BORDA_SOBE, -1, R::UmaVez, 7, T119, false, false, 0.0, false,
         false},
        {ESTADO_BORDA, OLEK_BORDA, OLEK_BORDA, -1, R::Segura, 2, T89, false, false, 0.06, false, false},
        {ESTADO_PAREDE, OLEK_PAREDE_DESCE, OLEK_PAREDE_DESCE, OLEK_PAREDE_SOBE, R::Laco, 7, PAREDE, true, true, 0.2,
         false, false},
        {ESTADO_PAREDEMOV, OLEK_PAREDE_DESCE, OLEK_PAREDE_DESCE, OLEK_PAREDE_SOBE, R::Laco, 7, PAREDE, true, true,
         0.2, false, false},
        {ESTADO_CAINDO, OLEK_CAI, OLEK_CAI_MAC, -1, R::Segura, 3, T99, false, false, 0.0, true, false},
        {ESTADO_ABISMO, OLEK_CAI, OLEK_CAI_MAC, -1, R::Segura, 3, T99, false, false, 0.0, true, false},
        // Sliding off a beam he already has the axe out to catch its edge.
        {ESTADO_QUEDABORDA, OLEK_CAI_MAC, OLEK_CAI_MAC, -1, R::Segura, 3, T99, false, false, 0.0, true, false},
        {ESTADO_EQUILIBRIO, OLEK_EQUILIBRIO_PERNAS, OLEK_EQUILIBRIO_PERNAS, -1, R::Fixo, 2, NENHUM, false, false, 0.0, false, true},
        {ESTADO_EQUILIBRIOMOV, OLEK_EQUILIBRIO_PERNAS, OLEK_EQUILIBRIO_PERNAS, -1, R::Laco, 7, T209, false, false, 0.0, false,
         true},
    };
    return tabela;
}

bool avancaQuadroAnimacao(const AnimacaoEstado& a, char& frameAtual, unsigned int& cronometroAnim, double vely) {
    if (a.regra == RegraQuadro::Fixo) {
        frameAtual = a.ultimo;
        return false;
    }
    if (!a.soEmMovimento || vely != 0.0) {
        const int i = frameAtual < 0 ? 0 : (frameAtual > 7 ? 7 : frameAtual);
        if (passouTempoQuadro(cronometroAnim, a.tempos.ms[i])) ++frameAtual;
    }
    if (frameAtual > a.ultimo) {
        switch (a.regra) {
            case RegraQuadro::Laco:
                frameAtual = 0;
                break;
            case RegraQuadro::Segura:
                frameAtual = a.ultimo;
                break;
            case RegraQuadro::UmaVez:
                frameAtual = a.ultimo;
                return true;
            case RegraQuadro::Fixo:
                break;
        }
    }
    return false;
}

int torsoEquilibrio(double equilibrio_posx) {
    if (equilibrio_posx > 0.109) return 0;
    if (equilibrio_posx > -0.109) return 1;
    return 2;
}

void Protagonista::desenha(BITMAP* contexto) {
    testaColisoes();

    const AnimacaoEstado* a = procuraAnimacao(estado);
    if (!a) return;

    // The animation of the state and its frame.
    int animacaoAtual = itemAtual == 1 ? a->animacaoMachado : a->animacao;
    if (a->animacaoSubindo >= 0 && direcaoVert == -1) animacaoAtual = a->animacaoSubindo;
    if (avancaQuadroAnimacao(*a, frameAtual, cronometroAnim, vely)) fimDaAnimacao = true;
    const bool procedimentoBmpPadrao = !a->composto;
    const bool blurMotion = a->rastro;

    double angulo_rotacao = 0.0;
    if (a->giraComParede && ehParedeLinha(linhaGuia)) angulo_rotacao = linhaGuia->anguloParede(posy);

    int perturbacao = 0;
    if (a->tremeAbaixo > 0.0 && stamina < a->tremeAbaixo && passouTempoQuadro(cronometroTreme, 59)) perturbacao = 1;

    const bool flipHorizontal = direcao == -1;

    // Gauges and the blood lie under him.
    if (blocoAtual() != BLOCO_I_1) desenha_stamina(contexto);
    if (exibirTrocaItem) desenha_trocaItem(contexto);
    if (a->composto) desenha_equilibrio(contexto);
    if (mostra_Db) desenha_deathblood(contexto);

    if (sprites) {
        DATAFILE* spriteAtual = quadroDe(sprites, animacaoAtual, frameAtual);
        BITMAP* bmpAtual = static_cast<BITMAP*>(spriteAtual->dat);
        bool destruirBmpAtual = false;
        if (!procedimentoBmpPadrao) {
            // Legs and torso on one 32x49 canvas; the torso leans with the
            // balance and sits a pixel lower when he leans back.
            const int inclinacao = torsoEquilibrio(equilibrio_posx) + 1;
            BITMAP* composto = create_bitmap(32, 49);
            if (composto) {
                clear_to_color(composto, makecol(255, 0, 255));
                draw_sprite(composto, bmpAtual, 0, 0);
                draw_sprite(composto,
                            static_cast<BITMAP*>(quadroDe(sprites, OLEK_EQUILIBRIO_TRONCO, inclinacao - 1)->dat), 0,
                            inclinacao == 3 ? 1 : 0);
                bmpAtual = composto;
                destruirBmpAtual = true;
            }
        }
        const int hotx = propriedadeHot(spriteAtual, 'X');
        const int hoty = propriedadeHot(spriteAtual, 'Y');
        const int x = static_cast<int>(std::floor(posx));
        const int y = static_cast<int>(std::floor(posy));

        if (blurMotion) desenhaRastroQueda(contexto, bmpAtual, x, hotx, hoty, perturbacao, posy, posyAnt, flipHorizontal);

        // Facing left: flipped upside down and turned half round, which
        // mirrors him left to right about his feet.
        if (flipHorizontal)
            pivotaSpriteVFlip(contexto, bmpAtual, x, y, hotx - perturbacao, bmpAtual->h - hoty,
                              ftofix(radtoallegang(angulo_rotacao) + 128));
        else
            pivotaSprite(contexto, bmpAtual, x, y, hotx + perturbacao, hoty, ftofix(radtoallegang(angulo_rotacao)));

        if (destruirBmpAtual) destroy_bitmap(bmpAtual);
    }

    if (mostra_Sp) desenha_snowpiolet(contexto);
    if (mostra_Shh > 0) desenha_snowhardhit(contexto, true);
}

void desenhaRastroQueda(BITMAP* contexto, BITMAP* quadro, int x, int hotx, int hoty, int perturbacao, double posy,
                        double posyAnt, bool espelhado) {
    const double d = (posy - posyAnt) * 2.1;
    const int ty = static_cast<int>(std::floor(posy - d)) - hoty;
    set_trans_blender(0, 0, 0, 150);
    if (!espelhado) {
        draw_trans_sprite(contexto, quadro, x - hotx + perturbacao, ty);
    } else if (BITMAP* copia = create_bitmap(quadro->w, quadro->h)) {
        clear_to_color(copia, makecol(255, 0, 255));
        draw_sprite_h_flip(copia, quadro, 0, 0);
        draw_trans_sprite(contexto, copia, x - quadro->w + hotx + perturbacao, ty);
        destroy_bitmap(copia);
    }
    set_trans_blender(0, 0, 0, 255);
}
