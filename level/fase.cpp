#include "level/fase.h"

#include "frame/auxiliar.h"
#include "frame/definicoes.h"
#include "frame/mensagens.h"
#include "level/progresso_corrida.h"
#include "terrain/erros.h"

Fase _G_unicaFase;

namespace {

// Where one block of a part goes: columns relative to the start column s
// (to the column cursor L for the final part), rows relative to the row
// cursor at the moment the part begins.
struct Colocacao {
    short bloco;
    short dx;
    short dy;
};

struct ParteFase {
    short parte;
    // Size rules: each of the three either keeps (MANTEM), is set to or has
    // added the value.
    char regraAntes;
    short antes;
    char regraDepois;
    short depois;
    char regraAltura;
    short altura;
    // Placement.
    const Colocacao* blocos;
    short quantBlocos;
    short avancoY;        // rows the row cursor moves on (the easy parts start at row 3)
    bool mudaUltimoX;     // the column cursor moves to s + novoUltimoX
    short novoUltimoX;
};

const char MANTEM = 0, FIXA = 1, SOMA = 2;

const Colocacao blocosF1[] = {{4, -1, 0}, {5, 0, 0}, {6, -1, 1}, {7, 0, 1}};
const Colocacao blocosF2[] = {{8, 0, 0}, {9, 0, 1}, {10, 0, 2}, {11, 0, 3}};
const Colocacao blocosF3[] = {{12, 0, 0}, {13, -1, 1}, {14, 0, 1}, {15, -1, 2}, {16, 0, 2}};
// The second medium part begins two rows up, beside the end of the easy part.
const Colocacao blocosM2[] = {{24, 1, -2}, {25, 2, -2}, {26, 1, -1}, {27, 2, -1}, {28, -1, 0}, {29, 0, 0},
                              {30, 1, 0},  {31, 2, 0},  {32, -1, 1}, {33, 0, 1},  {34, 1, 1}};
const Colocacao blocosM3[] = {{35, 0, 0}, {36, 0, 1}, {37, 0, 2}, {38, 1, 2},
                              {39, 2, 2}, {40, 1, 3}, {41, 0, 4}, {42, 1, 4}};
const Colocacao blocosD1[] = {{43, -2, 0}, {44, 0, 0}, {45, -2, 1}, {46, -1, 1}, {47, 0, 1},
                              {48, 1, 1},  {49, -1, 2}, {50, 0, 2}, {51, 1, 2}};
// Blocks 58 and 59 hang beside the first two blocks of the final part.
const Colocacao blocosD2[] = {{52, 0, 0}, {53, 0, 1}, {54, -1, 2}, {55, 0, 2},
                              {56, 0, 3}, {57, 1, 3}, {58, 1, 4},  {59, 1, 5}};
const Colocacao blocosFinal[] = {{60, -1, 0}, {61, -1, 1}, {62, -2, 2}, {63, -1, 2}, {64, 0, 2},
                                 {65, -2, 3}, {66, -1, 3}, {67, 0, 3},  {68, -4, 4}, {69, -3, 4},
                                 {70, -2, 4}, {71, -1, 4}, {72, -4, 5}, {73, -4, 6}};

#define BLOCOS(lista) lista, static_cast<short>(sizeof(lista) / sizeof(lista[0]))

const ParteFase partes[] = {
    {PARTE_FACIL_1, FIXA, 1, MANTEM, 0, FIXA, 5, BLOCOS(blocosF1), 2, false, 0},
    {PARTE_FACIL_2, FIXA, 0, MANTEM, 0, FIXA, 7, BLOCOS(blocosF2), 4, false, 0},
    {PARTE_FACIL_3, FIXA, 1, MANTEM, 0, FIXA, 6, BLOCOS(blocosF3), 3, false, 0},
    {PARTE_MEDIA_2, SOMA, 1, FIXA, 2, SOMA, 2, BLOCOS(blocosM2), 2, false, 0},
    {PARTE_MEDIA_3, MANTEM, 0, FIXA, 2, SOMA, 5, BLOCOS(blocosM3), 5, false, 0},
    {PARTE_DIFICIL_1, SOMA, 2, SOMA, 1, SOMA, 3, BLOCOS(blocosD1), 2, true, -1},
    {PARTE_DIFICIL_2, SOMA, 1, SOMA, 1, SOMA, 6, BLOCOS(blocosD2), 4, false, 0},
};

#undef BLOCOS

const ParteFase* achaParte(short parte) {
    for (const ParteFase& p : partes)
        if (p.parte == parte) return &p;
    return nullptr;
}

void aplicaRegra(short& valor, char regra, short quanto) {
    if (regra == FIXA) valor = quanto;
    if (regra == SOMA) valor = static_cast<short>(valor + quanto);
}

// The ice a cell keeps for a run that resumes at a checkpoint: the ice is
// intact in the blocks after the last one passed, except where the climber
// must already have broken it on his way to the checkpoint.
// Answers false in muda when the checkpoint leaves the ice as it is.
bool geloNoCheckpoint(char checkpoint, short id, bool& muda) {
    muda = true;
    switch (checkpoint) {
        case NENHUM_CHECKPOINT: return true;
        case CHECKPOINT_FACIL1: return id > 3;
        case CHECKPOINT_FACIL2: return id > 7;
        case CHECKPOINT_FACIL3: return id > 11;
        case CHECKPOINT_MEDIA2_A: return id > 23;
        case CHECKPOINT_MEDIA2_B:
        case CHECKPOINT_MEDIA2_C: return id > 23 && id != BLOCO_M2_6;
        case CHECKPOINT_MEDIA3_A: return id > 34;
        case CHECKPOINT_MEDIA3_B: return id > 37;
        case CHECKPOINT_MEDIA3_C: return id > 38;
        case CHECKPOINT_DIFICIL1_A: return id > 42;
        case CHECKPOINT_DIFICIL1_B: return id > 48;
        case CHECKPOINT_DIFICIL1_C:
        case CHECKPOINT_DIFICIL2_A: return id > 51;
        case CHECKPOINT_DIFICIL2_B: return id > 51 && id != BLOCO_D2_4;
        case CHECKPOINT_DIFICIL2_C: return id > 51 && id != BLOCO_D2_4 && id != BLOCO_D2_7;
        case CHECKPOINT_FINAL_A: return id > 59;
        // He took the last checkpoint carrying the second ladder only after
        // breaking the ice floor of block 66 to reach it.
        case CHECKPOINT_FINAL_B:
            return id > 59 && id != BLOCO_E_1 && !(id == BLOCO_E_7 && _G_lembraEscada2);
        default: muda = false; return false;
    }
}

}  // namespace

Fase::Fase() = default;

Fase::~Fase() { deleta(); }

void Fase::gera() {
    // Always exactly three draws, in this order.
    const double facil = aleatorioUnif2();
    const double media = aleatorioUnif2();
    const double dificil = aleatorioUnif2();
    gera(facil, media, dificil);
}

void Fase::gera(double sorteioFacil, double sorteioMedia, double sorteioDificil) {
    deleta();

    const double umTerco = 1.0 / 3.0;
    if (sorteioFacil < umTerco)
        parte_facil = PARTE_FACIL_1;
    else if (sorteioFacil < 2.0 / 3.0)
        parte_facil = PARTE_FACIL_2;
    else
        parte_facil = PARTE_FACIL_3;
    parte_media = sorteioMedia < 0.5 ? PARTE_MEDIA_2 : PARTE_MEDIA_3;
    parte_dificil = sorteioDificil < 0.5 ? PARTE_DIFICIL_1 : PARTE_DIFICIL_2;

    const ParteFase* escolhidas[3] = {achaParte(parte_facil), achaParte(parte_media), achaParte(parte_dificil)};

    short largura_antes_inicio = 0, largura_depois_inicio = 0, altura_fase = 3;
    for (const ParteFase* p : escolhidas) {
        aplicaRegra(largura_antes_inicio, p->regraAntes, p->antes);
        aplicaRegra(largura_depois_inicio, p->regraDepois, p->depois);
        aplicaRegra(altura_fase, p->regraAltura, p->altura);
    }
    dim_hori = static_cast<short>(largura_antes_inicio + largura_depois_inicio + 5);
    dim_vert = static_cast<short>(altura_fase + 7);
    const short s = static_cast<short>(largura_antes_inicio + 3);

    malha = new short*[dim_hori];
    temGelo = new bool*[dim_hori];
    for (short x = 0; x < dim_hori; ++x) {
        malha[x] = new short[dim_vert];
        temGelo[x] = new bool[dim_vert];
        for (short y = 0; y < dim_vert; ++y) {
            malha[x][y] = BLOCO_NULO;
            temGelo[x][y] = true;
        }
    }

    auto coloca = [this](short bloco, int coluna, int linha) {
        // Every placement of the twelve maps lies inside the grid; a cell
        // outside it is never written.
        if (dentro(coluna, linha)) malha[coluna][linha] = bloco;
    };

    coloca(BLOCO_I_1, s, 0);
    coloca(BLOCO_I_2, s, 1);
    coloca(BLOCO_I_3, s, 2);
    short ultimo_y = 3;
    short ultimo_x = static_cast<short>(s + 1);
    for (const ParteFase* p : escolhidas) {
        for (short i = 0; i < p->quantBlocos; ++i)
            coloca(p->blocos[i].bloco, s + p->blocos[i].dx, ultimo_y + p->blocos[i].dy);
        ultimo_y = static_cast<short>(ultimo_y + p->avancoY);
        if (p->mudaUltimoX) ultimo_x = static_cast<short>(s + p->novoUltimoX);
    }
    for (const Colocacao& c : blocosFinal) coloca(c.bloco, ultimo_x + c.dx, ultimo_y + c.dy);

    gerado = true;
    escada1Disponivel = true;
    escada2Disponivel = true;
    chaveDisponivel = true;
    escada1Usada = false;
    chaveUsada = false;
    temParedeFalsa = true;
}

void Fase::refazGelos(char checkpoint) {
    bool muda = false;
    geloNoCheckpoint(checkpoint, BLOCO_NULO, muda);
    if (!muda || !malha || !temGelo) return;
    for (short y = 0; y < dim_vert; ++y)
        for (short x = 0; x < dim_hori; ++x) temGelo[x][y] = geloNoCheckpoint(checkpoint, malha[x][y], muda);
}

int Fase::encontra(short bloco, bool queroX) {
    if (!gerado) {
        caixaMensagem("Fase::encontra() Erro ", inttostr(ERRO_FASE_NAO_GERADA), "");
        return 0;
    }
    for (short y = 0; y < dim_vert; ++y)
        for (short x = 0; x < dim_hori; ++x)
            if (malha[x][y] == bloco) return queroX ? x : y;
    return 0;
}

bool Fase::celulaDe(short bloco, short& coluna, short& linha) {
    coluna = static_cast<short>(encontra(bloco, true));
    linha = static_cast<short>(encontra(bloco, false));
    return gerado && blocoEm(coluna, linha) == bloco;
}

bool Fase::dentro(int coluna, int linha) const {
    return malha && temGelo && coluna >= 0 && coluna < dim_hori && linha >= 0 && linha < dim_vert;
}

short Fase::blocoEm(int coluna, int linha) const {
    return dentro(coluna, linha) ? malha[coluna][linha] : static_cast<short>(BLOCO_NULO);
}

bool Fase::geloEm(int coluna, int linha) const { return dentro(coluna, linha) && temGelo[coluna][linha]; }

void Fase::apagaGeloEm(int coluna, int linha) {
    if (dentro(coluna, linha)) temGelo[coluna][linha] = false;
}

void Fase::deleta() {
    if (malha || temGelo) {
        for (short x = 0; x < dim_hori; ++x) {
            if (malha && malha[x]) delete[] malha[x];
            if (temGelo && temGelo[x]) delete[] temGelo[x];
        }
    }
    delete[] malha;
    delete[] temGelo;
    malha = nullptr;
    temGelo = nullptr;
}
