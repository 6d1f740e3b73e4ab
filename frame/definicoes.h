// Shared names of the whole game: screen, music, sound and dialogue numbers,
// the program-wide globals and the configuration record. The names of the
// archive's entries and items are in frame/recursos.h.
#ifndef VYRN_DEFINICOES_H
#define VYRN_DEFINICOES_H

#include <allegro.h>

#include "frame/recursos.h"

// Screen numbers, held in _G_telaAtual.
enum id_telas {
    TELA_ABERTURA = 1,
    TELA_MENU = 2,
    TELA_JOGO = 3,
    TELA_OPCOES = 4,
    TELA_CREDITOS = 5,
    TELA_FINAL = 6
};

// The four musics of "streams.dat".
enum id_musicas {
    MUSICA_AVALANCHE = 1,
    MUSICA_WIND = 2,
    MUSICA_DEATH = 3,
    MUSICA_HEROI = 4
};

// Sound effect numbers for efeitoSonoro. The voices have no sample.
enum id_sons {
    SOM_PASSO = 1,
    SOM_PIOLET_AR,
    SOM_PIOLET_HIT,
    SOM_PIOLET_HIT2,
    SOM_ICEBREAK,
    SOM_HARDHIT,
    SOM_MENUOVER,
    SOM_MENUOK,
    SOM_MENUBACK,
    SOM_MENUPLAY,
    SOM_BONE,
    SOM_ICECRACK,
    SOM_DIALOGBOX,
    SOM_PAREDEQUEBRA,
    SOM_EASTEREGG,
    VOZ_DEVO_PASSAR,
    VOZ_EH_MELHOR_ACELERAR,
    VOZ_ESTE_EH_O_TUMULO,
    VOZ_HM_ACHO_QUE_NAO,
    VOZ_NESSAS_CONDICOES,
    VOZ_PARA_MAIS_PRECISAO,
    VOZ_PARECE_QUE_CONSEGUI,
    VOZ_PARECE_SEGURO,
    VOZ_PELOS_MEUS_CALCULOS,
    VOZ_POR_POUCO_NAO_MORRI,
    VOZ_PRECISO_CHEGAR,
    VOZ_QUE_BARULHO_FOI,
    VOZ_SE_EU_PERDER_O2,
    VOZ_TEM_O_RETRATO,
    VOZ_VAMOS_APERTANDO,
    VOZ_GASPOOOR
};

// Dialogue states of the tutorial and the in-game texts; ids with a text
// are drawn by desenha_balao_fala.
enum id_textos {
    IET_SUBINDO1 = 1,
    IET_TEXTO1,
    IET_SUBINDO2,
    IET_GASPORCAI,
    IET_TEXTO2,
    IET_ESPERANDO1,
    IET_TEXTO2b,
    IET_DESCENDO1,
    IET_DESCENDO2,
    IET_TEXTO4,
    IET_TEXTO4b,
    IET_ANDANDO1,
    IET_TEXTO5,
    IET_TEXTO5b,
    IET_ANDANDO2,
    IET_TEXTO6,
    IET_TEXTO6b,
    IET_EQUILIBRIO,
    IET_EQTEXTO,
    IET_EQUILIBRIO2,
    IET_TEXTO7,
    IET_TEXTO7b,
    IET_CORRER,
    IET_TEXTO8,
    IET_TEXTO8b,
    IET_DESCENDO3,
    IET_TEXTO9,
    IET_DESCENDO4,
    IET_TEXTO10,
    IET_TEXTO10b,
    IET_ANDANDO3,
    IET_TEXTO11,
    IET_RESTANTE,
    IET_FIM,
    TEXTO_ITEM_INUTIL,
    TEXTO_CHAVE_INUTIL,
    TEXTO_PRIMEIROITEM,
    TEXTO_PRIMEIROITEMb,
    TEXTO_PREMONUMENTO,
    TEXTO_MONUMENTO,
    TEXTO_PREMONUMENTO2,
    TEXTO_MONUMENTO2
};

// The two flags kept in "kx1cf.ifo".
struct Config {
    bool telaCheia = false;  // full screen wanted
    bool zerou = false;      // the game has been completed at least once
};

// Program-wide globals.
extern short _G_telaAtual;
extern volatile unsigned long RLG_elapsed_time;  // milliseconds, written only by the timer
extern double RLG_last_time;                     // seconds
extern double RLG_dt;                            // seconds; 0.01 before the first frame
extern volatile bool _G_close_button_pressed;    // written only by the close-button callback
extern bool _G_temJoystick;
extern BITMAP* _G_bufferTela;
extern DATAFILE* _G_dados;
extern Config _G_config;
extern FONT* altempestafont;
extern FONT* o2font;
extern const char* altempestafontnames[2];
extern const char* o2fontnames[2];

#endif
