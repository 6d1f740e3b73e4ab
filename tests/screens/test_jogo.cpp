// The game screen's entry, checkpoint restore and exit, and its frame's
// leaving keys.
#include <gtest/gtest.h>

#include <string>

#include "apoio/comum.h"
#include "apoio/visita.h"
#include "climbers/coadjuvante.h"
#include "climbers/protagonista.h"
#include "frame/definicoes.h"
#include "frame/musica.h"
#include "level/fase.h"

namespace {

// One checkpoint as the next visit finds it, and the map that holds its block.
struct CasoRestauro {
    // Handed to InicioVisita::checkpoint; it is a char, so std::to_string promotes it to int and
    // the trace prints "7", not a control character.
    char c;
    // The three draws go into sorteioFacil, sorteioMedia and sorteioDificil; only checkpoints 3
    // and 4 vary facil, 8 to 10 vary media and 14 on raise dificil, each time with a different
    // expected block.
    double facil, media, dificil;
    // Compared with blocoAtual() after the entry.
    short bloco;
    // His expected position, checked exactly with EXPECT_DOUBLE_EQ, so it must match to the last
    // bit.
    double x, y;
    char estado;
    // Either 1 or -1 in the table.
    char direcao;
    // Whether he holds a ladder or the key; either one also means evolucaoItem is expected to be
    // 2, neither means 1.
    bool escada, chave;
    // One '0' or '1' per flag, in the same order flagsDoMapa builds its string.
    const char* flags;  // first ladder, second ladder, key available; ladder 1, 2, key used; false walls
    // Expected value of _G_jaMostrouTextoPrimeiroItem; the test presets that global to the
    // opposite, so only the entry can make it match.
    bool primeiroItem;
    // ET_MUSICA1 for checkpoints 0 and 1, ET_MUSICA2 from 2 on.
    short etapa;
    // Milliseconds added to the entry time 20000 for cronometroCarregamentoMusica: 250 for
    // checkpoints 0 and 1, 1500 after.
    unsigned atraso;
    // Expected countdown: 1501 in rows 0, 2, 3 and 4, where the saved SALVO is not used; SALVO
    // everywhere else.
    int contagem;
    // Copied into InicioVisita; only the second row for 18 sets it, and that row expects the
    // ladder in hand and "0001010".
    bool lembraEscada2;
};

// The countdown saved with the checkpoint in every case below.
const int SALVO = 900;

// One row per checkpoint 0 to 17 in order, then two rows for 18.
const CasoRestauro RESTAUROS[] = {
    {0, .1, .1, .1, BLOCO_I_1, 5, 180, ESTADO_PAREDE, 1, false, false, "1110001", false, ET_MUSICA1, 250, 1501, false},
    {1, .1, .1, .1, BLOCO_I_2, 20, 10, ESTADO_PAREDE, 1, false, false, "1110001", false, ET_MUSICA1, 250, SALVO, false},
    {2, .1, .1, .1, BLOCO_F1_2, 120, 10, ESTADO_PAREDE, 1, false, false, "1110001", false, ET_MUSICA2, 1500, 1501, false},
    {3, .5, .1, .1, BLOCO_F2_1, 120, 10, ESTADO_PAREDE, 1, false, false, "1110001", false, ET_MUSICA2, 1500, 1501, false},
    {4, .9, .1, .1, BLOCO_F3_1, 120, 10, ESTADO_PAREDE, 1, false, false, "1110001", false, ET_MUSICA2, 1500, 1501, false},
    {5, .1, .1, .1, BLOCO_M2_6, 120, 10, ESTADO_PAREDE, 1, false, false, "1110001", false, ET_MUSICA2, 1500, SALVO, false},
    {6, .1, .1, .1, BLOCO_M2_8, 15, 160, ESTADO_PISO, 1, false, false, "1110001", false, ET_MUSICA2, 1500, SALVO, false},
    {7, .1, .1, .1, BLOCO_M2_1, 212, 100, ESTADO_PISO, -1, true, false, "0110001", true, ET_MUSICA2, 1500, SALVO, false},
    {8, .1, .9, .1, BLOCO_M3_1, 120, 10, ESTADO_PAREDE, 1, false, false, "1110001", false, ET_MUSICA2, 1500, SALVO, false},
    {9, .1, .9, .1, BLOCO_M3_4, 40, 260, ESTADO_PISO, 1, false, false, "1110001", false, ET_MUSICA2, 1500, SALVO, false},
    {10, .1, .9, .1, BLOCO_M3_5, 150, 100, ESTADO_PISO, -1, true, false, "0110001", true, ET_MUSICA2, 1500, SALVO, false},
    {11, .1, .1, .1, BLOCO_D1_2, 120, 10, ESTADO_PAREDE, 1, false, false, "0111001", true, ET_MUSICA2, 1500, SALVO, false},
    {12, .1, .1, .1, BLOCO_D1_9, 340, 10, ESTADO_PAREDE, -1, false, false, "0111001", true, ET_MUSICA2, 1500, SALVO, false},
    {13, .1, .1, .1, BLOCO_D1_7, 79, 256, ESTADO_PISO, -1, false, true, "0101001", true, ET_MUSICA2, 1500, SALVO, false},
    {14, .1, .1, .9, BLOCO_D2_1, 120, 10, ESTADO_PAREDE, 1, false, false, "0111001", true, ET_MUSICA2, 1500, SALVO, false},
    {15, .1, .1, .9, BLOCO_D2_5, 180, 130, ESTADO_PISO, -1, false, false, "0111001", true, ET_MUSICA2, 1500, SALVO, false},
    {16, .1, .1, .9, BLOCO_D2_8, 66, 250, ESTADO_PISO, 1, false, true, "0101000", true, ET_MUSICA2, 1500, SALVO, false},
    {17, .1, .1, .9, BLOCO_E_1, 180, 10, ESTADO_PAREDE, -1, false, false, "0101010", true, ET_MUSICA2, 1500, SALVO, false},
    // Checkpoint 18 with and without the second ladder in his hands.
    {18, .1, .1, .9, BLOCO_E_7, 200, 230, ESTADO_PISO, 1, false, false, "0101010", true, ET_MUSICA2, 1500, SALVO, false},
    {18, .1, .1, .9, BLOCO_E_7, 200, 230, ESTADO_PISO, 1, true, false, "0001010", true, ET_MUSICA2, 1500, SALVO, true},
};

// Builds a seven-character string in the order of the flags field; for example three available
// items, nothing used and a false wall give "1110001".
std::string flagsDoMapa() {
    const Fase& f = _G_unicaFase;
    std::string s;
    for (bool b : {f.escada1Disponivel, f.escada2Disponivel, f.chaveDisponivel, f.escada1Usada, f.escada2Usada,
                   f.chaveUsada, f.temParedeFalsa})
        s += b ? '1' : '0';
    return s;
}

// Each row gets a fresh VisitaJogo built from its own InicioVisita.
TEST(JogoEntrada, CadaCheckpointRetomaComoATabelaDiz) {
    for (const CasoRestauro& caso : RESTAUROS) {
        SCOPED_TRACE("checkpoint " + std::to_string(caso.c) + (caso.lembraEscada2 ? " with the ladder" : ""));
        InicioVisita inicio;
        inicio.checkpoint = caso.c;
        // Every row saves 900, so a row expecting 1501 shows the restore started a fresh countdown
        // instead.
        inicio.relogioCheckpoint = SALVO;
        inicio.lembraEscada2 = caso.lembraEscada2;
        inicio.sorteioFacil = caso.facil;
        inicio.sorteioMedia = caso.media;
        inicio.sorteioDificil = caso.dificil;
        VisitaJogo v(inicio);
        // Whatever the previous visit left must not leak into this one.
        _G_jaMostrouTextoPrimeiroItem = !caso.primeiroItem;
        // Flipping this flag means the expected flags string can only match if the entry rewrites
        // it.
        _G_unicaFase.escada1Disponivel = !_G_unicaFase.escada1Disponivel;
        // Entered at clock 20000, so the music timer is expected at 20000 plus the row's atraso.
        v.entra(20000);
        const Protagonista& olek = *v.j.Olek;

        EXPECT_EQ(v.j.Olek->blocoAtual(), caso.bloco);
        EXPECT_DOUBLE_EQ(olek.posx, caso.x);
        EXPECT_DOUBLE_EQ(olek.posy, caso.y);
        EXPECT_EQ(olek.estado, caso.estado);
        EXPECT_EQ(olek.direcao, caso.direcao);
        EXPECT_EQ(olek.temEscada, caso.escada);
        EXPECT_EQ(olek.temChave, caso.chave);
        EXPECT_EQ(olek.evolucaoItem, (caso.escada || caso.chave) ? 2 : 1);
        EXPECT_EQ(olek.itemAtual, 1);
        EXPECT_EQ(olek.linhaGuia, nullptr);
        EXPECT_EQ(flagsDoMapa(), caso.flags);
        EXPECT_EQ(_G_jaMostrouTextoPrimeiroItem, caso.primeiroItem);
        EXPECT_EQ(v.j.etapa, caso.etapa);
        EXPECT_EQ(v.j.cronometroCarregamentoMusica, 20000u + caso.atraso);
        EXPECT_EQ(_G_contagemRegressivaFase, caso.contagem);
        // IET_DESCENDO2 only for CHECKPOINT_TUTORIAL; every other row expects IET_SUBINDO1.
        EXPECT_EQ(v.j.etapaIntroTuto, caso.c == CHECKPOINT_TUTORIAL ? IET_DESCENDO2 : IET_SUBINDO1);
        EXPECT_EQ(_G_relogioCheckpoint, SALVO) << "the restore never rewrites the saved countdown";

        // His catalogue holds the block he resumes in.
        Catalogo esperado;
        // The expected catalogue loads the same block with that block's ice state; only the two
        // end markers are compared, not the entries.
        esperado.carregaBloco(caso.bloco, &_G_unicaFase, _G_unicaFase.geloEm(olek.bloco_x, olek.bloco_y));
        EXPECT_EQ(olek.catalogo->depoisUltima, esperado.depoisUltima);
        EXPECT_EQ(olek.catalogo->depoisUltimoPoligono, esperado.depoisUltimoPoligono);

        // The companion always waits on the wall of block 1.
        EXPECT_DOUBLE_EQ(v.j.Gaspor->posx, 5);
        EXPECT_DOUBLE_EQ(v.j.Gaspor->posy, 278);
        // His companion pointer must be the very object the visit holds.
        EXPECT_EQ(olek.coadju, v.j.Gaspor);
    }
}

// All ice is erased first, so any ice found after entra comes from the entry itself.
TEST(JogoEntrada, UmaNovaCorridaDevolveOGeloDeTodoOMapa) {
    VisitaJogo v;
    for (int x = 0; x < _G_unicaFase.dimHori(); ++x)
        for (int y = 0; y < _G_unicaFase.dimVert(); ++y) _G_unicaFase.apagaGeloEm(x, y);
    // A VisitaJogo built with no InicioVisita.
    v.entra();
    for (int x = 0; x < _G_unicaFase.dimHori(); ++x)
        for (int y = 0; y < _G_unicaFase.dimVert(); ++y) EXPECT_TRUE(_G_unicaFase.geloEm(x, y)) << x << "," << y;
}

TEST(JogoEntrada, EntradaFazFontesEVeusESaidaDesfazTudo) {
    VisitaJogo v;
    v.entra();
    ASSERT_NE(o2font, nullptr);
    ASSERT_NE(altempestafont, nullptr);
    ASSERT_NE(v.j.fadePretoBmp, nullptr);
    ASSERT_NE(v.j.fadeVermelhoBmp, nullptr);
    // getpixel returns -1 outside a bitmap, so a black pixel at (399, 299) also shows the veil
    // covers at least 400 x 300.
    EXPECT_EQ(getpixel(v.j.fadePretoBmp, 399, 299), makecol(0, 0, 0));
    EXPECT_EQ(getpixel(v.j.fadeVermelhoBmp, 0, 0), makecol(87, 0, 0));
    EXPECT_EQ(v.j.musicaAtual, &windMP3);
    EXPECT_TRUE(mensagens().empty());
    putpixel(_G_bufferTela, 10, 10, makecol(255, 255, 255));

    saiJogo(v.j);
    EXPECT_EQ(o2font, nullptr);
    EXPECT_EQ(altempestafont, nullptr);
    EXPECT_EQ(v.j.fadePretoBmp, nullptr);
    EXPECT_EQ(v.j.fadeVermelhoBmp, nullptr);
    EXPECT_EQ(v.j.Olek, nullptr);
    EXPECT_EQ(v.j.Gaspor, nullptr);
    EXPECT_EQ(getpixel(_G_bufferTela, 10, 10), makecol(0, 0, 0));
    v.entra();  // the fixture's own exit has something to undo again
}

// The loaded archive without the two font objects' names while it lives:
// find_datafile_object finds neither.
class ArquivoSemNomesDasFontes {
public:
    // Each font entry's property list is swapped for vazia_, which holds only the terminator, so a
    // lookup by name finds neither font.
    ArquivoSemNomesDasFontes() {
        for (int i = 0; i < 2; ++i) {
            guardadas_[i] = _G_dados[ENTRADAS[i]].prop;
            _G_dados[ENTRADAS[i]].prop = vazia_;
        }
    }
    // Puts the saved lists back; copying is deleted so only one object ever restores them.
    ~ArquivoSemNomesDasFontes() {
        for (int i = 0; i < 2; ++i) _G_dados[ENTRADAS[i]].prop = guardadas_[i];
    }
    ArquivoSemNomesDasFontes(const ArquivoSemNomesDasFontes&) = delete;
    ArquivoSemNomesDasFontes& operator=(const ArquivoSemNomesDasFontes&) = delete;

private:
    // Indices into _G_dados of the two font objects.
    static constexpr int ENTRADAS[2] = {DADOS_FONTO2, DADOS_FONTALTEMPESTA};
    DATAFILE_PROPERTY vazia_[1] = {{nullptr, DAT_END}};
    // The original property lists, kept until the destructor.
    DATAFILE_PROPERTY* guardadas_[2] = {};
};

TEST(JogoEntrada, AsFontesSaoAsDoArquivoCarregadoEFicamNeleNaSaida) {
    VisitaJogo v;
    // Looked up before the entry, so the test can compare pointers afterwards.
    DATAFILE* o2 = find_datafile_object(_G_dados, "FONTO2");
    DATAFILE* tempesta = find_datafile_object(_G_dados, "FONTALTEMPESTA");
    ASSERT_NE(o2, nullptr);
    ASSERT_NE(tempesta, nullptr);
    // Not read again from the file: the working directory has no archive.
    DiretorioTemporario pasta;
    // The temporary directory gets only a link to streams.dat.
    ASSERT_EQ(symlink((diretorioJogo() + "/streams.dat").c_str(), "streams.dat"), 0);
    v.entra();
    // The same pointer as the archive's object, not a copy.
    EXPECT_EQ(o2font, o2->dat);
    EXPECT_EQ(altempestafont, tempesta->dat);
    saiJogo(v.j);
    EXPECT_EQ(o2font, nullptr);
    // Still the archive's, and still whole (a freed font would be caught here
    // by the sanitizer build).
    EXPECT_GT(text_length(static_cast<FONT*>(o2->dat), "25"), 0);
    EXPECT_GT(text_length(static_cast<FONT*>(tempesta->dat), "Olek"), 0);
    // A second entry takes the same object again.
    v.entra();
    EXPECT_EQ(o2font, o2->dat);
}

TEST(JogoEntrada, FontesQueOArquivoNaoTemSaoRelatadasEOJogoSegue) {
    // Cleared so the two messages counted below come from this entry alone.
    limpaMensagens();
    VisitaJogo v;
    // Lives to the end of the test, so the entry and the frames both run without the names.
    ArquivoSemNomesDasFontes semFontes;
    // Standard output is captured to check that both missing names are printed as well as
    // recorded.
    testing::internal::CaptureStdout();
    v.entra();
    const std::string saida = testing::internal::GetCapturedStdout();
    EXPECT_EQ(o2font, nullptr);
    EXPECT_EQ(altempestafont, nullptr);
    ASSERT_EQ(mensagens().size(), 2u);
    // The second element of each message is searched for the missing name.
    EXPECT_NE(mensagens()[0][1].find("FONTO2"), std::string::npos);
    EXPECT_NE(mensagens()[1][1].find("FONTALTEMPESTA"), std::string::npos);
    EXPECT_NE(saida.find("FONTO2"), std::string::npos);
    EXPECT_NE(saida.find("FONTALTEMPESTA"), std::string::npos);
    // The frames of play run and draw without their texts.
    v.quadrosAte(v.entrada + 3000);
    // 3000 ms of frames are expected to reach ET_ESPERA1 even with no fonts.
    EXPECT_EQ(v.j.etapa, ET_ESPERA1);
    // The frames add no further messages.
    EXPECT_EQ(mensagens().size(), 2u);
}

TEST(JogoSaida, EscVoltaAoMenuSemMexerNoProgresso) {
    InicioVisita inicio;
    inicio.checkpoint = CHECKPOINT_MEDIA2_A;
    inicio.relogioCheckpoint = 700;
    VisitaJogo v(inicio);
    v.entra();
    // One frame at 14 ms without ESC keeps the game screen.
    v.quadro(v.entrada + 14);
    EXPECT_EQ(_G_telaAtual, TELA_JOGO);
    key[KEY_ESC] = 1;
    v.quadro(v.entrada + 28);
    EXPECT_EQ(_G_telaAtual, TELA_MENU);
    // ESC switches to the menu but leaves the quit flag down, unlike the close button.
    EXPECT_FALSE(v.fim);
    // The checkpoint and its saved clock stay as they were set before the entry.
    EXPECT_EQ(_G_checkpointParaFase, CHECKPOINT_MEDIA2_A);
    EXPECT_EQ(_G_relogioCheckpoint, 700);
}

// The close button raises fim but leaves the screen as TELA_JOGO.
TEST(JogoSaida, BotaoDeFecharLevantaABandeiraDeSair) {
    VisitaJogo v;
    v.entra();
    _G_close_button_pressed = true;
    v.quadro(v.entrada + 14);
    EXPECT_TRUE(v.fim);
    EXPECT_EQ(_G_telaAtual, TELA_JOGO);
}

// The quit flag is raised before the call.
TEST(JogoSaida, TelaJogoEntradaComABandeiraLevantadaNaoFazQuadro) {
    VisitaJogo v;
    bool sair = true;
    // Without a display a frame end would crash on the screen bitmap: the
    // loop must not run, only the entry and the exit.
    tela_jogo(&sair);
    // Both fonts are null again, so the exit ran after the entry.
    EXPECT_EQ(o2font, nullptr);
    EXPECT_EQ(altempestafont, nullptr);
    EXPECT_EQ(_G_telaAtual, TELA_JOGO);
}

// The order of a frame: what a paused frame still does, and what the black
// stages leave out.
TEST(JogoQuadro, PausadoOJogoAindaMudaDeBlocoMasORelogioParaEmJogo) {
    VisitaJogo v(InicioVisita{});
    v.entra();
    // A stage of play with the protagonist's engine paused and a move down pending from (200, 299)
    // in BLOCO_I_2.
    v.j.etapa = ET_ESPERA2;
    v.j.pausaEngineProtag = true;
    v.poeNoBloco(BLOCO_I_2, 200, 299);
    v.j.Olek->proximoBloco = PROXIMO_BAIXO;
    // The clock timer is set to the entry time, so the frame at 5000 ms lies five seconds after
    // it.
    v.j.cronometroRelogio = v.entrada;
    _G_contagemRegressivaFase = 900;
    v.quadro(v.entrada + 5000);
    EXPECT_EQ(v.j.Olek->blocoAtual(), BLOCO_I_3) << "a pending block change is carried out while paused";
    EXPECT_EQ(_G_contagemRegressivaFase, 900) << "the countdown stands while paused";
    EXPECT_NE(getpixel(_G_bufferTela, 200, 150), makecol(0, 0, 0)) << "the scene is drawn";
    v.j.pausaEngineProtag = false;
    // Unpaused 14 ms later, the countdown is expected to drop by exactly one.
    v.quadro(v.entrada + 5014);
    EXPECT_EQ(_G_contagemRegressivaFase, 899);
}

TEST(JogoQuadro, NasEtapasNegrasNadaDoJogoCorre) {
    InicioVisita inicio;
    inicio.checkpoint = CHECKPOINT_FACIL1;
    VisitaJogo v(inicio);
    v.entra();
    // This checkpoint enters in the black ET_MUSICA2 stage.
    ASSERT_EQ(v.j.etapa, ET_MUSICA2);
    _G_checkpointParaFase = NENHUM_CHECKPOINT;  // block 5 would raise checkpoint 2 in a play frame
    v.j.Olek->proximoBloco = PROXIMO_BAIXO;
    const double x = v.j.Olek->posx, y = v.j.Olek->posy;
    // 1400 and 1501 lie either side of the table's 1500 ms music delay; this frame is still in the
    // black.
    v.quadro(v.entrada + 1400);
    EXPECT_EQ(v.j.etapa, ET_MUSICA2);
    EXPECT_EQ(v.j.Olek->blocoAtual(), BLOCO_F1_2) << "no block change";
    EXPECT_EQ(v.j.Olek->proximoBloco, PROXIMO_BAIXO);
    EXPECT_EQ(v.j.Olek->posx, x);
    EXPECT_EQ(v.j.Olek->posy, y);
    EXPECT_EQ(_G_checkpointParaFase, NENHUM_CHECKPOINT) << "no checkpoint test";
    EXPECT_EQ(_G_contagemRegressivaFase, 1501) << "no countdown";
    // Every sampled pixel is black: no scene is drawn.
    for (int py = 0; py < 300; py += 50)
        for (int px = 0; px < 400; px += 50) EXPECT_EQ(getpixel(_G_bufferTela, px, py), makecol(0, 0, 0));
    // The first play frame after the black does all of it.
    v.quadro(v.entrada + 1501);
    EXPECT_EQ(v.j.etapa, ET_FADEIN2);
    EXPECT_EQ(_G_checkpointParaFase, CHECKPOINT_FACIL1);
    EXPECT_NE(v.j.Olek->blocoAtual(), BLOCO_F1_2);
    // The countdown started at 1501 drops by one.
    EXPECT_EQ(_G_contagemRegressivaFase, 1500);
}

}  // namespace
