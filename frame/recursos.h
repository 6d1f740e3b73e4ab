// Every entry and item of "resources.dat" that the game addresses, by name.
// The game code, the layout check, the tests and the generator that writes
// the archive all take the indices from here; the generator checks that each
// item it writes lands at the index named here. Animations are nested
// datafiles of frames; QUADROS_* give their frame counts.
#ifndef VYRN_RECURSOS_H
#define VYRN_RECURSOS_H

// Top-level entries.
enum {
    DADOS_OLEK = 0,            // the player climber's animations
    DADOS_AUDIO = 1,           // the sound effect samples
    DADOS_CENARIO = 2,         // scenery and terrain pictures
    DADOS_FONTALTEMPESTA = 3,  // bitmap font "FONTALTEMPESTA" (found by name, never by index)
    DADOS_FONTO2 = 4,          // bitmap font "FONTO2" (found by name, never by index)
    DADOS_GFX = 5,             // game pictures and effects
    DADOS_GUI = 6,             // interface pictures and the TrueType font; object name "GUI"
    DADOS_GASPOR = 7,          // the companion's animations
    DADOS_NUM_ENTRADAS = 8
};

// Entry 0: the player climber's animations. "_MAC": with the ice axe selected.
enum {
    OLEK_AGACHADO = 0,               // crouching
    OLEK_AGACHADO_LEVANTA = 1,       // getting up from the crouch
    OLEK_AGACHADO_MAC = 2,
    OLEK_AGACHADO_LEVANTA_MAC = 3,
    OLEK_BORDA = 4,                  // hanging from a beam edge
    OLEK_BORDA_SOBE = 5,             // pulling up onto the beam
    OLEK_CAI = 6,                    // falling
    OLEK_CAI_MAC = 7,                // falling with the axe, and sliding off a beam
    OLEK_DESCE_BEIRA = 8,            // lowering from a ledge onto a wall
    OLEK_CARREGA = 9,                // carrying the companion (the ending)
    OLEK_EQUILIBRIO_PERNAS = 10,     // legs on a balance line
    OLEK_EQUILIBRIO_TRONCO = 11,     // torso on a balance line: 0 leans forward, 1 upright, 2 back
    OLEK_PAREDE_DESCE = 12,          // on a wall, climbing down
    OLEK_PAREDE_SOBE = 13,           // on a wall, climbing up
    OLEK_PAREDE_MAC = 14,            // axe swing on a wall
    OLEK_FIM_ESCALADA = 15,          // climbing over the top of a wall
    OLEK_LEVANTA = 16,               // getting up after a hard landing
    OLEK_LEVANTA_MAC = 17,
    OLEK_EM_PE = 18,                 // standing
    OLEK_EM_PE_MAC = 19,
    OLEK_PISO_MAC = 20,              // axe swing on a floor
    OLEK_ANDA = 21,                  // walking and running
    OLEK_ANDA_MAC = 22,
    OLEK_TOMBO = 23,                 // hard landing; frame 5 lying dead
    OLEK_TOMBO_MAC = 24,
    OLEK_NUM_ANIMACOES = 25
};
// Frames of each animation of entry 0, by item.
constexpr int QUADROS_OLEK[OLEK_NUM_ANIMACOES] = {3, 1, 3, 1, 3, 8, 4, 4, 5, 1, 8, 3, 8,
                                                  8, 6, 6, 4, 4, 1, 1, 7, 8, 8, 6, 6};

// Entry 1: the samples, in the archive's (alphabetical) order. id_sons maps
// onto these in the sound effects.
enum {
    AMOSTRA_BONE = 0,
    AMOSTRA_DIALOGBOX = 1,
    AMOSTRA_EASTEREGG = 2,
    AMOSTRA_HARDHIT = 3,
    AMOSTRA_ICEBREAK = 4,
    AMOSTRA_ICECRACK = 5,
    AMOSTRA_MENUBACK = 6,
    AMOSTRA_MENUOK = 7,
    AMOSTRA_MENUOVER = 8,
    AMOSTRA_MENUPLAY = 9,
    AMOSTRA_PAREDEQUEBRA = 10,
    AMOSTRA_PIOLET_AR = 11,
    AMOSTRA_PIOLET_HIT = 12,
    AMOSTRA_PASSO_A = 13,
    AMOSTRA_PASSO_B = 14,
    AMOSTRA_NUM_ITENS = 15
};

// Entry 2: scenery and terrain.
enum {
    CEN_DETRITO1 = 0,    // false-wall debris pieces 1-6: items 0-5
    CEN_ESPINHOS = 6,    // a row of spikes
    CEN_FLOCO1 = 7,      // snowflakes 1-5, largest first: items 7-11
    CEN_FLOCO2 = 8,
    CEN_FLOCO3 = 9,
    CEN_FLOCO4 = 10,
    CEN_FLOCO5 = 11,
    CEN_FUNDO = 12,      // the backdrop, 400 x 300
    CEN_GELO = 13,       // animation: the ice ledge, intact, cracking, about to break
    CEN_GELO2 = 14,      // animation: the ice floor slab, the same three frames
    CEN_CACO1 = 15,      // ice shards 1-5: items 15-19
    CEN_MANCHA1 = 20,    // blood stains 1-3: items 20-22
    CEN_MANCHA2 = 21,
    CEN_MANCHA3 = 22,
    CEN_PAREDE_FALSA = 23,   // the false wall of block 59
    CEN_PAREDE_FALSA2 = 24,  // the false wall of block 51
    CEN_PADRAO_ROCHA = 25,   // rock fill of polygons of type LC_TIPO_POLIGONO_2
    CEN_BORDA = 26,          // the rock rim along a LC_TIPO_POLIGONO_2 polygon
    CEN_CHAO = 27,           // floor strip
    CEN_EQUILIBRIO = 28,     // balance beam strip
    CEN_TEXTURA_NEVE = 29,   // snowy mountain fill of polygons of type LC_TIPO_POLIGONO_1
    CEN_PAREDE_DIR = 30,     // right wall strip
    CEN_PAREDE_ESQ = 31,     // left wall strip
    CEN_TETO = 32,           // ceiling strip
    CEN_NUM_ITENS = 33
};
constexpr int CEN_NUM_DETRITOS = 6;
constexpr int CEN_NUM_FLOCOS = 5;
constexpr int CEN_NUM_CACOS = 5;
constexpr int CEN_NUM_MANCHAS = 3;
constexpr int QUADROS_CEN_GELO = 3;
constexpr int QUADROS_CEN_GELO2 = 3;

// Entry 5: game pictures and effects.
enum {
    GFX_BLOODSPLASH = 0,     // blood over the clock in the death stages
    GFX_EXTRA = 1,           // an extra picture (blocks 32 and 40)
    GFX_DEATHBLOOD = 2,      // animation: the death blood
    GFX_DELTA = 3,           // animation: an extra animation (blocks 59 and 49)
    GFX_ESCADA = 4,          // a placed ladder
    GFX_ITEM_CHAVE = 5,      // the key lying in the level
    GFX_ITEM_ESCADA = 6,     // a ladder lying in the level
    GFX_MOCHILA_OLEK = 7,    // the climber's backpack on the menu
    GFX_MOCHILA_GASPOR = 8,  // the companion's backpack on the menu
    GFX_MONUMENTO_OFF = 9,   // the monument before the key is used
    GFX_MONUMENTO_ON = 10,   // the monument after the key is used
    GFX_SNOWHARDHIT = 11,    // animation: the snow puff of a hard landing
    GFX_SNOWPIOLET = 12,     // animation: the axe's snow spray
    GFX_NUM_ITENS = 13
};
constexpr int QUADROS_GFX_DEATHBLOOD = 6;
constexpr int QUADROS_GFX_DELTA = 4;
constexpr int QUADROS_GFX_SNOWHARDHIT = 7;
constexpr int QUADROS_GFX_SNOWPIOLET = 4;

// Entry 6: the interface. "_OFF"/"_ON": a label or icon unlit and lit.
enum {
    GUI_HOMENAGEM = 0,       // the tribute picture of the ending
    GUI_TEMPO = 1,           // the clock icon
    GUI_TEMPO_CRITICO = 2,   // the clock icon when time is short
    GUI_BARRA = 3,           // the balance bar (hot spot)
    GUI_MARCADOR = 4,        // the balance marker (hot spot)
    GUI_FRASE1 = 5,          // the phrase shown at the win
    GUI_FRASE2 = 6,          // the ending phrase
    GUI_ICONE_CHAVE_OFF = 7,     // item selector icons (hot spots), items 7-12
    GUI_ICONE_CHAVE_ON = 8,
    GUI_ICONE_ESCADA_OFF = 9,
    GUI_ICONE_ESCADA_ON = 10,
    GUI_ICONE_PIOLET_OFF = 11,
    GUI_ICONE_PIOLET_ON = 12,
    GUI_COMANDOS = 13,       // the controls picture of the options page
    GUI_TELA_CHEIA_OFF = 14,
    GUI_TELA_CHEIA_ON = 15,
    GUI_VOLTAR_OFF = 16,
    GUI_VOLTAR_ON = 17,
    GUI_LOGO = 18,           // the title logo (HOTX: its centre)
    GUI_CURSOR = 19,         // the mouse cursor
    GUI_NAO = 20,            // "No" beside the full-screen item
    GUI_PROGRESSO_SALVO = 21,
    GUI_ROSTO_OLEK = 22,     // balloon faces, items 22-26
    GUI_ROSTO_OLEK_NERVOSO = 23,
    GUI_ROSTO_CHAVE = 24,    // the medallion
    GUI_ROSTO_GASPOR = 25,
    GUI_ROSTO_GASPOR_NERVOSO = 26,
    GUI_CREDITOS_OFF = 27,   // menu items, items 27-34
    GUI_CREDITOS_ON = 28,
    GUI_INICIAR_OFF = 29,
    GUI_INICIAR_ON = 30,
    GUI_OPCOES_OFF = 31,
    GUI_OPCOES_ON = 32,
    GUI_SAIR_OFF = 33,
    GUI_SAIR_ON = 34,
    GUI_SETINHA = 35,        // the arrow that asks for the action key
    GUI_SIM = 36,            // "Yes" beside the full-screen item
    GUI_CAIXA = 37,          // the gauge frame (hot spot)
    GUI_NUM_FIGURAS = 38,
    GUI_TEMPESTASEVEN = 38,  // raw data: the TrueType font "TEMPESTASEVEN"
    GUI_NUM_ITENS = 39
};

// Entry 7: the companion's animations.
enum {
    GASPOR_ANDANDO = 0,  // walking
    GASPOR_CAI = 1,      // torn off the wall, falling
    GASPOR_PAREDE = 2,   // on a wall
    GASPOR_MORTO = 3,    // one picture, not an animation: lying in the snow
    GASPOR_NUM_ITENS = 4
};
constexpr int QUADROS_GASPOR_ANDANDO = 8;
constexpr int QUADROS_GASPOR_CAI = 4;
constexpr int QUADROS_GASPOR_PAREDE = 8;

#endif
