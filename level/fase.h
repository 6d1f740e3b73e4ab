// The map of a run: a grid of block ids assembled at random from the
// introduction, one easy, one medium and one hard part and the final part,
// with the item, false-wall and ice flags that the climber writes as he goes.
#ifndef VYRN_FASE_H
#define VYRN_FASE_H

// Block ids: BLOCO_ + the prefix of its part + _ + its number in the part.
enum id_blocos {
    BLOCO_NULO = 0,
    BLOCO_I_1, BLOCO_I_2, BLOCO_I_3,
    BLOCO_F1_1, BLOCO_F1_2, BLOCO_F1_3, BLOCO_F1_4,
    BLOCO_F2_1, BLOCO_F2_2, BLOCO_F2_3, BLOCO_F2_4,
    BLOCO_F3_1, BLOCO_F3_2, BLOCO_F3_3, BLOCO_F3_4, BLOCO_F3_5,
    BLOCO_M1_1, BLOCO_M1_2, BLOCO_M1_3, BLOCO_M1_4, BLOCO_M1_5, BLOCO_M1_6, BLOCO_M1_7,
    BLOCO_M2_1, BLOCO_M2_2, BLOCO_M2_3, BLOCO_M2_4, BLOCO_M2_5, BLOCO_M2_6, BLOCO_M2_7, BLOCO_M2_8,
    BLOCO_M2_9, BLOCO_M2_10, BLOCO_M2_11,
    BLOCO_M3_1, BLOCO_M3_2, BLOCO_M3_3, BLOCO_M3_4, BLOCO_M3_5, BLOCO_M3_6, BLOCO_M3_7, BLOCO_M3_8,
    BLOCO_D1_1, BLOCO_D1_2, BLOCO_D1_3, BLOCO_D1_4, BLOCO_D1_5, BLOCO_D1_6, BLOCO_D1_7, BLOCO_D1_8,
    BLOCO_D1_9,
    BLOCO_D2_1, BLOCO_D2_2, BLOCO_D2_3, BLOCO_D2_4, BLOCO_D2_5, BLOCO_D2_6, BLOCO_D2_7, BLOCO_D2_8,
    BLOCO_E_1, BLOCO_E_2, BLOCO_E_3, BLOCO_E_4, BLOCO_E_5, BLOCO_E_6, BLOCO_E_7, BLOCO_E_8, BLOCO_E_9,
    BLOCO_E_10, BLOCO_E_11, BLOCO_E_12, BLOCO_E_13, BLOCO_E_14
};

const short QUANT_BLOCOS = BLOCO_E_14 + 1;  // ids 0 to 73

// The parts a map is assembled from. The first medium part is never chosen.
enum id_partes_fase {
    PARTE_FACIL_1 = 1,  // blocks 4-7
    PARTE_FACIL_2,      // 8-11
    PARTE_FACIL_3,      // 12-16
    PARTE_MEDIA_1,      // 17-23
    PARTE_MEDIA_2,      // 24-34
    PARTE_MEDIA_3,      // 35-42
    PARTE_DIFICIL_1,    // 43-51
    PARTE_DIFICIL_2     // 52-59
};

// Checkpoints, kept by the game screen in _G_checkpointParaFase; the comment
// names the block in which each one is taken.
enum id_checkpoints {
    NENHUM_CHECKPOINT = 0,   // a new run
    CHECKPOINT_TUTORIAL,     // 2
    CHECKPOINT_FACIL1,       // 5
    CHECKPOINT_FACIL2,       // 8
    CHECKPOINT_FACIL3,       // 12
    CHECKPOINT_MEDIA2_A,     // 29
    CHECKPOINT_MEDIA2_B,     // 31
    CHECKPOINT_MEDIA2_C,     // 24, carrying the first ladder
    CHECKPOINT_MEDIA3_A,     // 35
    CHECKPOINT_MEDIA3_B,     // 38
    CHECKPOINT_MEDIA3_C,     // 39, carrying the first ladder
    CHECKPOINT_DIFICIL1_A,   // 44
    CHECKPOINT_DIFICIL1_B,   // 51
    CHECKPOINT_DIFICIL1_C,   // 49, carrying the key
    CHECKPOINT_DIFICIL2_A,   // 52
    CHECKPOINT_DIFICIL2_B,   // 56
    CHECKPOINT_DIFICIL2_C,   // 59, carrying the key
    CHECKPOINT_FINAL_A,      // 60
    CHECKPOINT_FINAL_B       // 66
};

class Fase {
public:
    short** malha = nullptr;   // malha[column][row]: the id_blocos value of that cell; 0 empty
    bool** temGelo = nullptr;  // same shape: the block of that cell still has its ice
    bool escada1Disponivel = false;
    bool escada2Disponivel = false;
    bool chaveDisponivel = false;
    bool escada1Usada = false;
    bool escada2Usada = false;  // set by the game screen; gera keeps it
    bool chaveUsada = false;
    bool temParedeFalsa = false;
    short parte_facil = 0;
    short parte_media = 0;
    short parte_dificil = 0;

    // Not generated: no grids, both dimensions 0.
    Fase();
    // Releases the grids (the single global map only goes at process end).
    ~Fase();
    Fase(const Fase&) = delete;
    Fase& operator=(const Fase&) = delete;

    // A new random map: three draws of aleatorioUnif2 choose the easy, the
    // medium and the hard part.
    void gera();
    // The same with the three draws given (each in [0, 1]).
    void gera(double sorteioFacil, double sorteioMedia, double sorteioDificil);

    // Resets every cell's ice for a run that resumes at that checkpoint.
    void refazGelos(char checkpoint);

    // Column (queroX) or row of the first cell, in row order, holding bloco;
    // 0 when none does. Without a generated map: error 18 and 0.
    int encontra(short bloco, bool queroX);
    // Both at once: the column and the row that encontra gives (each search
    // reporting error 18 without a map), and whether that cell holds bloco;
    // false when this map does not hold it (the cell is then 0, 0).
    bool celulaDe(short bloco, short& coluna, short& linha);

    // The guarded cell reads for the climbers: a cell outside the grid (or
    // any cell of a map not generated) holds BLOCO_NULO and has no ice, and
    // clearing its ice does nothing.
    short blocoEm(int coluna, int linha) const;
    bool geloEm(int coluna, int linha) const;
    void apagaGeloEm(int coluna, int linha);
    bool dentro(int coluna, int linha) const;

    short dimHori() const { return dim_hori; }
    short dimVert() const { return dim_vert; }
    bool foiGerada() const { return gerado; }

private:
    short dim_hori = 0;
    short dim_vert = 0;
    bool gerado = false;

    void deleta();
};

// The one map of the program.
extern Fase _G_unicaFase;

#endif
