// The music streams: feeding from "streams.dat", the restart, the player's
// reports, and the generated musics themselves. No sound card here: the
// player runs on a clock these tests drive.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "apoio/comum.h"
#include "frame/definicoes.h"
#include "frame/mensagens.h"
#include "frame/musica.h"
#include "platform/almp3.h"

namespace {

// Fake clock in milliseconds, read by the player through relogioTeste once SetUp installs it.
// SetUp starts it at 1000, and quadro moves it forward before each update, so the player sees
// exactly the time a test chooses.
unsigned long g_agora = 0;
unsigned long relogioTeste() { return g_agora; }

// Bytes not yet read from an open object (while it is not at its end).
long restante(const PACKFILE* f) { return f->normal.todo + f->normal.buf_size; }

// A datafile of raw DATA objects, in order, each with its name.
void gravaStreams(const std::string& caminho, const std::vector<std::pair<std::string, std::string>>& objetos) {
    // Writes an unpacked datafile: the magic, the object count, then for each object a name
    // property followed by a DATA chunk holding its raw bytes. The ASSERT returns from this
    // function only, so a caller that goes on after a failure finds no archive.
    PACKFILE* f = pack_fopen(caminho.c_str(), F_WRITE_NOPACK);
    ASSERT_NE(f, nullptr);
    pack_mputl(DAT_MAGIC, f);
    pack_mputl(static_cast<long>(objetos.size()), f);
    for (const auto& o : objetos) {
        pack_mputl(DAT_PROPERTY, f);
        pack_mputl(DAT_NAME, f);
        pack_mputl(static_cast<long>(o.first.size()), f);
        pack_fwrite(o.first.data(), static_cast<long>(o.first.size()), f);
        pack_mputl(DAT_DATA, f);
        // The chunk is a separate PACKFILE whose size is written when it is closed, and closing
        // hands back the parent. That is why f is reassigned both times.
        f = pack_fopen_chunk(f, FALSE);
        pack_fwrite(o.second.data(), static_cast<long>(o.second.size()), f);
        f = pack_fclose_chunk(f);
    }
    pack_fclose(f);
}

// The whole of one object of the generated "streams.dat".
std::string objetoGerado(const std::string& nome) {
    // Uses the datafile's "file#object" path form to open a single object of the generated
    // archive. If the object cannot be opened, the result is an empty string, which the callers'
    // size checks then reject.
    const std::string caminho = diretorioJogo() + "/streams.dat#" + nome;
    PACKFILE* f = pack_fopen(caminho.c_str(), "r");
    if (!f) return "";
    std::string bytes;
    char bloco[4096];
    long n;
    while ((n = pack_fread(bloco, sizeof bloco, f)) > 0) bytes.append(bloco, static_cast<size_t>(n));
    pack_fclose(f);
    return bytes;
}

// Bytes that are no MP3: a fixed noise sequence.
std::string lixo(size_t n, uint32_t semente) {
    // A linear congruential step keeps only the top 8 bits of each state. The same length and seed
    // always give the same bytes, so a damaged-music case behaves the same on every run.
    std::string s(n, '\0');
    for (auto& c : s) {
        semente = semente * 1664525u + 1013904223u;
        c = static_cast<char>(semente >> 24);
    }
    return s;
}

// Playback position in milliseconds as the player reports it. The restart is detected when this
// value goes down.
int posicao(const musicaMP3& m) { return almp3_get_pos_msecs_mp3stream(m.mp3); }

// Copy of the player's counters (decoded frames, buffer size, volume, rate, loudness). Tests read
// it after the frames they care about.
ALMP3_ESTATISTICA estatistica(const musicaMP3& m) {
    ALMP3_ESTATISTICA e;
    almp3_get_stats_mp3stream(m.mp3, &e);
    return e;
}

// The three-line box and the stdout line that the frame is expected to give for a corrupt frame.
// They are compared whole against what the damaged-music cases produce.
const Mensagem CAIXA_CORROMPIDO = {"Erro: o poll do almp3 teve", "problemas pois um frame ", "esta' corrompido!"};
const char* const LINHA_CORROMPIDO = "Aviso: o poll do almp3 teve problemas pois um frame esta' corrompido!\n";

// Each test gets a fresh music, the fake clock and an empty message list. TearDown destroys the
// music before the clock is removed, so nothing is left that polls the real clock.
class Musica : public testing::Test {
protected:
    void SetUp() override {
        g_agora = 1000;
        almp3_set_clock(relogioTeste);
        limpaMensagens();
    }
    void TearDown() override {
        m.destruir();
        almp3_set_clock(nullptr);
    }

    // The generated archive, seen from the scratch folder.
    void usaArquivoGerado() {
        // Links the generated archive under the relative name "streams.dat", the name the other
        // tests write their own archives under. The link fails, and the test stops, if that name
        // already exists.
        ASSERT_EQ(symlink((diretorioJogo() + "/streams.dat").c_str(), "streams.dat"), 0);
    }

    // One frame of the screen that plays the music.
    void quadro(unsigned long ms) {
        // The time is moved forward before atualiza, so the player can ask for a buffer in this
        // frame. quadro(0) lets a test update without any time passing.
        g_agora += ms;
        m.atualiza();
    }

    DiretorioTemporario dir;
    // Value-initialised, so the stream pointer and the fields are zero until carregar runs. The
    // fatal test that calls tocar with nothing loaded relies on this.
    musicaMP3 m{};
};

// --- Feeding ---

TEST_F(Musica, MusicaDeUmSoBlocoNasceComOFimENuncaPedeDados) {
    // The generated wind must be longer than three blocks, so 12000 bytes is only a slice of real
    // MP3 data. The test expects that slice to fit one block, with tam equal to 12000 and the file
    // at its end.
    const std::string vento = objetoGerado("WIND");
    ASSERT_GT(vento.size(), 3 * MP3_TAM_BLOCO);
    gravaStreams("streams.dat", {{"WIND", vento.substr(0, 12000)}});

    m.carregar(MUSICA_WIND);
    ASSERT_NE(m.mp3, nullptr);
    EXPECT_EQ(m.tam, 12000u);
    EXPECT_FALSE(m.loop);
    EXPECT_TRUE(pack_feof(m.p_mp3));
    // Created with the last-block flag: the stream wants nothing more.
    EXPECT_EQ(almp3_get_mp3stream_buffer(m.mp3), nullptr);

    m.tocar();
    // 300 frames of 20 ms move the clock by 6000 ms, which is why the position must reach at least
    // 5900.
    for (int i = 0; i < 300; ++i) quadro(20);
    EXPECT_EQ(m.tam, 12000u) << "nothing was read after the first block";
    EXPECT_FALSE(m.loop);
    EXPECT_GE(posicao(m), 5900) << "the stream keeps playing (silence) after its data";
    EXPECT_GT(estatistica(m).quadrosDecodificados, 0);
    EXPECT_TRUE(mensagens().empty());
}

TEST_F(Musica, QuadroSemBufferNaoLeNemMudaTamELoop) {
    usaArquivoGerado();
    m.carregar(MUSICA_WIND);
    m.tocar();
    // Baseline taken after tocar. The first frame must take exactly one more block from the file.
    const long antes = restante(m.p_mp3);
    quadro(20);
    ASSERT_EQ(restante(m.p_mp3), antes - static_cast<long>(MP3_TAM_BLOCO)) << "the player asks for its second block";

    // Two blocks are waiting in the player and no time has passed: no buffer.
    ASSERT_EQ(almp3_get_mp3stream_buffer(m.mp3), nullptr);
    // Marker values: if atualiza wrote tam or loop while no buffer was offered, these would
    // change.
    m.tam = 777;
    m.loop = true;
    const long agora = restante(m.p_mp3);
    quadro(0);
    EXPECT_EQ(restante(m.p_mp3), agora);
    EXPECT_EQ(m.tam, 777u);
    EXPECT_TRUE(m.loop);
    EXPECT_TRUE(mensagens().empty());
}

TEST_F(Musica, UltimoBlocoCurtoArmaOLoop) {
    usaArquivoGerado();
    m.carregar(MUSICA_WIND);
    // Remaining bytes plus the one block carregar already read gives the object's full size. This
    // holds only if carregar reads exactly one block.
    const long tamanho = restante(m.p_mp3) + static_cast<long>(MP3_TAM_BLOCO);
    m.tocar();
    int blocos = 1;
    long anterior = restante(m.p_mp3);
    // Each frame may take either nothing or one full block. Every full block sets tam to
    // MP3_TAM_BLOCO. The frame that sets loop instead reads the short remainder.
    for (int i = 0; i < 3000 && !m.loop; ++i) {
        quadro(20);
        if (m.loop) {
            ++blocos;  // the last, short one
            break;
        }
        const long agora = restante(m.p_mp3);
        ASSERT_TRUE(agora == anterior || agora == anterior - static_cast<long>(MP3_TAM_BLOCO))
            << "at most one block per frame";
        if (agora != anterior) {
            ++blocos;
            ASSERT_EQ(m.tam, MP3_TAM_BLOCO);
        }
        anterior = agora;
    }
    ASSERT_TRUE(m.loop);
    // For example, an object of ten full blocks and 500 bytes ends with tam 500 and eleven blocks
    // counted.
    EXPECT_EQ(m.tam, static_cast<unsigned>(tamanho % MP3_TAM_BLOCO));
    EXPECT_EQ(blocos, static_cast<int>(tamanho / MP3_TAM_BLOCO) + 1);
    EXPECT_TRUE(pack_feof(m.p_mp3));
    // The end was told: no more buffers, tam and loop stay.
    for (int i = 0; i < 50; ++i) quadro(20);
    EXPECT_EQ(m.tam, static_cast<unsigned>(tamanho % MP3_TAM_BLOCO));
    EXPECT_TRUE(m.loop);
    EXPECT_TRUE(mensagens().empty());
}

TEST_F(Musica, TocarDepoisDoFimPedeUmBlocoInteiroDeBuffer) {
    usaArquivoGerado();
    m.carregar(MUSICA_WIND);
    m.tocar();
    for (int i = 0; i < 3000 && !m.loop; ++i) quadro(20);
    ASSERT_TRUE(m.loop);
    ASSERT_LT(m.tam, MP3_TAM_BLOCO);
    // Stopped behind the screen's back: the next frame plays it again, and the
    // player is asked for a full block's buffer, not for the last short count.
    m.parar();
    // Stdout is captured only to keep the "not playing" warning line out of the test log. The box
    // it raises is counted through mensagens().
    testing::internal::CaptureStdout();
    quadro(20);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(mensagens().size(), 1u);
    // The buffer the player holds is MP3_TAM_BLOCO/4 whether the restart came from the frame's
    // poll or from a direct tocar.
    EXPECT_EQ(estatistica(m).quadrosBuffer, static_cast<int>(MP3_TAM_BLOCO / 4));
    m.parar();
    m.tocar();
    EXPECT_EQ(estatistica(m).quadrosBuffer, static_cast<int>(MP3_TAM_BLOCO / 4));
}

TEST_F(Musica, SemOUltimoBlocoNaoReiniciaQualquerQueSejaAPosicao) {
    // The wind's slot holds the long avalanche: its data outlasts the wind's
    // length by far.
    gravaStreams("streams.dat", {{"WIND", objetoGerado("AVALANCHE")}});
    m.carregar(MUSICA_WIND);
    m.tocar();
    int anterior = 0;
    // 700 frames of 50 ms cover 35000 ms. The loop flag never comes on, because only a short last
    // block sets it, so the position must only grow, well past duracao plus the restart margin.
    for (int i = 0; i < 700; ++i) {
        quadro(50);
        ASSERT_FALSE(m.loop);
        ASSERT_GE(posicao(m), anterior) << "restarted at frame " << i;
        anterior = posicao(m);
    }
    EXPECT_GT(anterior, static_cast<int>(m.duracao + MP3_FOLGA_REINICIO) + 5000);
    EXPECT_TRUE(mensagens().empty());
}

TEST_F(Musica, ReiniciaAoChegarADuracaoMais265NoVolumeMaximo) {
    usaArquivoGerado();
    m.carregar(MUSICA_WIND);
    m.tocar();
    // After the restart the volume must come back to this music's volMax, not stay at the fade
    // level.
    m.ajustaVol(40);  // a fade in progress
    EXPECT_EQ(estatistica(m).volume, 40);
    const int limite = static_cast<int>(m.duracao + MP3_FOLGA_REINICIO);
    bool reiniciou = false;
    // devia predicts, from the state before the update, whether this 10 ms step must restart. The
    // assertion demands that the restart happens exactly on that step, neither sooner nor later. A
    // restart shows as a fall in position.
    for (int i = 0; i < 4000 && !reiniciou; ++i) {
        const int pos = posicao(m);
        const bool devia = m.loop && pos >= limite;
        g_agora += 10;
        m.atualiza();
        reiniciou = posicao(m) < pos;
        ASSERT_EQ(reiniciou, devia) << "position " << pos << " loop " << m.loop;
    }
    ASSERT_TRUE(reiniciou);
    EXPECT_FALSE(m.loop);
    EXPECT_EQ(posicao(m), 0) << "the restart frame neither feeds nor polls";
    EXPECT_EQ(m.tam, MP3_TAM_BLOCO) << "the first block was read again";
    EXPECT_EQ(estatistica(m).volume, 254);
    // And it plays on from the start.
    for (int i = 0; i < 100; ++i) quadro(20);
    EXPECT_GE(posicao(m), 1900);
    EXPECT_GT(estatistica(m).quadrosDecodificados, 44100);
    EXPECT_TRUE(mensagens().empty());
}

TEST_F(Musica, RebobinarEmMusicaParadaOuTocandoRecomecaDoInicio) {
    usaArquivoGerado();
    m.carregar(MUSICA_DEATH);
    // Rewinding before the first tocar must leave the music ready to play normally.
    m.rebobinar();  // as the screens do: rewind, then play
    m.tocar();
    for (int i = 0; i < 100; ++i) quadro(20);
    ASSERT_GE(posicao(m), 1900);
    // Rewinding while playing sets the position to 0 and restores volMax (200 for DEATH). After
    // one 20 ms frame the position is 20.
    m.rebobinar();
    EXPECT_EQ(posicao(m), 0);
    EXPECT_EQ(estatistica(m).volume, 200);
    quadro(20);
    EXPECT_EQ(posicao(m), 20);
    m.parar();
    m.parar();
    // Volume change and rewind on a stopped music: the next frame must be playing again from the
    // start.
    m.ajustaVol(10);
    m.rebobinar();
    quadro(20);
    EXPECT_EQ(posicao(m), 20) << "rewinding a stopped music plays it";
    EXPECT_TRUE(mensagens().empty());
}

// --- The player's reports ---

TEST_F(Musica, PollSemTocarTocaDeNovoEAvisa) {
    usaArquivoGerado();
    // Loaded but never started: the first frame's poll finds the stream stopped. It shows one box,
    // prints one line and starts the stream.
    m.carregar(MUSICA_HEROI);
    testing::internal::CaptureStdout();
    quadro(20);
    const std::string saida = testing::internal::GetCapturedStdout();
    ASSERT_EQ(mensagens().size(), 1u);
    EXPECT_EQ(mensagens()[0], (Mensagem{"Erro: o almp3 nao esta'", "tocando no poll!", ""}));
    EXPECT_EQ(saida, "Aviso: o almp3 nao esta' tocando no poll!\n");
    // It was started again.
    limpaMensagens();
    // Ten frames of 20 ms after the restart leave the position at 180 or more, with no new
    // warning.
    for (int i = 0; i < 10; ++i) quadro(20);
    EXPECT_GE(posicao(m), 180);
    EXPECT_TRUE(mensagens().empty());
}

// One kind of damaged WIND data. bytes is called inside the test, so the generated archive is read
// only when the case runs.
struct CasoDefeito {
    const char* nome;
    std::string (*bytes)();
    bool avisaCorrompido;  // the corrupt-frame warning is expected
};

// Five full blocks plus 321 bytes of noise, so the last block is short and arms the loop like real
// data would.
std::string semMp3() { return lixo(5 * MP3_TAM_BLOCO + 321, 7); }
// Valid MP3 cut at 40000 bytes: the music ends early but every frame is intact, so no warning is
// expected.
std::string cortado() { return objetoGerado("WIND").substr(0, 40000); }
std::string miolo() {
    std::string v = objetoGerado("WIND");
    const std::string l = lixo(20000, 99);
    // 20000 noise bytes overwrite the data from offset 60000. The length stays the same, so the
    // block count does not change.
    v.replace(60000, l.size(), l);
    return v;
}

// Makes gtest print a case by its name instead of its raw bytes.
void PrintTo(const CasoDefeito& c, std::ostream* os) { *os << c.nome; }

class DefeitoMusica : public Musica, public testing::WithParamInterface<CasoDefeito> {};

TEST_P(DefeitoMusica, TocaAteOFimEReiniciaSemFalhar) {
    const CasoDefeito& c = GetParam();
    gravaStreams("streams.dat", {{"WIND", c.bytes()}});
    m.carregar(MUSICA_WIND);
    ASSERT_NE(m.mp3, nullptr);
    m.tocar();
    testing::internal::CaptureStdout();
    bool reiniciou = false;
    // At most 3000 frames of 20 ms, that is 60 s of clock, to reach the restart, seen as the
    // position going down.
    for (int i = 0; i < 3000 && !reiniciou; ++i) {
        const int pos = posicao(m);
        quadro(20);
        reiniciou = posicao(m) < pos;
    }
    const std::string saida = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(reiniciou) << "the damaged music still loops";
    if (c.avisaCorrompido) {
        // However many frames are corrupt, the warning box and line appear only once for the
        // stream.
        ASSERT_EQ(mensagens().size(), 1u) << "one warning per stream";
        EXPECT_EQ(mensagens()[0], CAIXA_CORROMPIDO);
        EXPECT_EQ(saida, LINHA_CORROMPIDO);
    } else {
        EXPECT_TRUE(mensagens().empty());
        EXPECT_EQ(saida, "");
    }
}

// The last argument names each generated test after the case's nome.
INSTANTIATE_TEST_SUITE_P(Casos, DefeitoMusica,
                         testing::Values(CasoDefeito{"NaoEhMp3", semMp3, true},
                                         CasoDefeito{"Cortado", cortado, false},
                                         CasoDefeito{"MioloEstragado", miolo, true}),
                         [](const testing::TestParamInfo<CasoDefeito>& i) { return std::string(i.param.nome); });

TEST_F(Musica, MioloEstragadoSegueTocandoOQueVemDepois) {
    gravaStreams("streams.dat", {{"WIND", miolo()}});
    m.carregar(MUSICA_WIND);
    m.tocar();
    testing::internal::CaptureStdout();
    // Runs until the loop is armed and the position is 50 ms past duracao, so every byte has been
    // decoded before the restart.
    for (int i = 0; i < 3000 && !(m.loop && posicao(m) >= static_cast<int>(m.duracao) + 50); ++i) quadro(20);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(m.loop);
    // 20000 of 266762 bytes lost: the rest of the music is still heard.
    const long long completa = 22177LL * 44100 / 1000;
    const long long ouvida = estatistica(m).quadrosDecodificados;
    EXPECT_GT(ouvida, completa * 8 / 10);
    EXPECT_LT(ouvida, completa);
}

// --- Fatal errors: the process ends with exit code 1 after box and line ---

void caixaNoErro(const std::string& a, const std::string& b, const std::string& c) {
    std::fprintf(stderr, "CAIXA[%s|%s|%s]\n", a.c_str(), b.c_str(), c.c_str());
}

// One fatal load. esperado is a regular expression matched against the child's stderr, so brackets
// and bars are escaped.
struct CasoFatal {
    const char* nome;
    int musica;
    bool semArquivo;        // no "streams.dat" at all
    const char* esperado;   // box, then the output line
};

void PrintTo(const CasoFatal& c, std::ostream* os) { *os << c.nome; }

class FatalMusica : public Musica, public testing::WithParamInterface<CasoFatal> {};

TEST_P(FatalMusica, MostraCaixaELinhaESai) {
    const CasoFatal& c = GetParam();
    // The archive holds AVALANCHE (with WIND's data) and DEATH as 9000 noise bytes, so it is one
    // short block with no MP3 in it. HEROI is left out on purpose.
    if (!c.semArquivo)
        gravaStreams("streams.dat", {{"AVALANCHE", objetoGerado("WIND")}, {"DEATH", lixo(9000, 3)}});
    // The statement runs in a child process, so changing the box writer does not reach other
    // tests. dup2 sends stdout into stderr, where the printed line is matched after the box.
    EXPECT_EXIT(
        {
            gravadorMensagem = caixaNoErro;
            dup2(2, 1);
            m.carregar(c.musica);
        },
        testing::ExitedWithCode(1), c.esperado);
}

// Each case gives the box first, then the printed line, in that order.
INSTANTIATE_TEST_SUITE_P(
    Casos, FatalMusica,
    testing::Values(
        CasoFatal{"ObjetoAusente", MUSICA_HEROI, false,
                  "CAIXA\\[Erro ao abrir arquivo mp3\\|dentro do datafile!\\|\\]\n"
                  "Erro ao abrir arquivo4 dentro do datafile!\n"},
        CasoFatal{"SemArquivo", MUSICA_WIND, true,
                  "CAIXA\\[Erro ao abrir arquivo mp3\\|dentro do datafile!\\|\\]\n"
                  "Erro ao abrir arquivo2 dentro do datafile!\n"},
        CasoFatal{"BlocoUnicoSemMp3", MUSICA_DEATH, false,
                  "CAIXA\\[Um erro ocorreu ao\\|criar almp3\\|\\]\n"
                  "Um erro ocorreu ao criar almp3 do arquivo 3!\n"}),
    [](const testing::TestParamInfo<CasoFatal>& i) { return std::string(i.param.nome); });

// tocar on a music that was never loaded has no stream, and the player's refusal ends the process.
TEST_F(Musica, TocarRecusadoEhFatal) {
    // The player refuses a stream it does not have.
    EXPECT_EXIT(
        {
            gravadorMensagem = caixaNoErro;
            dup2(2, 1);
            m.tocar();
        },
        testing::ExitedWithCode(1),
        "CAIXA\\[Erro: o buffer do almp3\\|e' muito limitado!\\|\\]\n"
        "Erro: o buffer do almp3 e' muito limitado!\n");
}

// --- With a sound card: the player writes into the card's buffers ---

// A card that wants one buffer per frame and keeps everything it was given.
struct PlacaFalsa {
    // aberturas counts every open call, refused ones included. fechamentos counts closes.
    int aberturas = 0, fechamentos = 0;
    bool recusa = false;
    bool aberta = false;
    int quadros = 0, taxa = 0, vol = -1, pan = -1, freq = -1;
    // The player may take a buffer only while pedidos is above zero.
    int pedidos = 0;  // buffers the card wants now
    // True between placaBuffer and placaDevolve, so a second buffer cannot be handed out before
    // the first is returned.
    bool emprestado = false;
    // buffer holds two uint16 values per frame. tocado is every returned buffer appended in order,
    // which is what the card "played".
    std::vector<uint16_t> buffer, tocado;
};
// Global because the callbacks are plain functions that ignore the handle they are passed.
PlacaFalsa g_placa;

void* placaAbre(int quadros, int taxa, int vol, int pan) {
    ++g_placa.aberturas;
    if (g_placa.recusa) return nullptr;
    g_placa.aberta = true;
    g_placa.quadros = quadros;
    g_placa.taxa = taxa;
    g_placa.vol = vol;
    g_placa.pan = pan;
    // Two values per frame: a 4096-frame open gives 8192 samples.
    g_placa.buffer.assign(static_cast<size_t>(quadros) * 2, 0);
    return &g_placa;
}
void* placaBuffer(void*) {
    // Gives nothing when a buffer is already out or none is wanted this frame.
    if (g_placa.emprestado || g_placa.pedidos == 0) return nullptr;
    g_placa.emprestado = true;
    return g_placa.buffer.data();
}
void placaDevolve(void*) {
    EXPECT_TRUE(g_placa.emprestado);
    g_placa.emprestado = false;
    --g_placa.pedidos;
    // The whole buffer is kept on each return, whether or not the player filled all of it.
    g_placa.tocado.insert(g_placa.tocado.end(), g_placa.buffer.begin(), g_placa.buffer.end());
}
void placaFecha(void*) {
    ++g_placa.fechamentos;
    g_placa.aberta = false;
}
void placaAjusta(void*, int vol, int pan, int freq) {
    g_placa.vol = vol;
    g_placa.pan = pan;
    g_placa.freq = freq;
}
// Callbacks in ALMP3_SAIDA order: open, get buffer, return buffer, close, adjust.
const ALMP3_SAIDA PLACA = {placaAbre, placaBuffer, placaDevolve, placaFecha, placaAjusta};

class MusicaComPlaca : public Musica {
protected:
    // The card is reset before it is installed. TearDown removes it only after Musica::TearDown,
    // so destruir still closes through the fake card.
    void SetUp() override {
        Musica::SetUp();
        g_placa = PlacaFalsa{};
        almp3_set_output(&PLACA);
    }
    void TearDown() override {
        Musica::TearDown();
        almp3_set_output(nullptr);
    }
    // One frame in which the card has played one buffer.
    void quadroPlaca() {
        // The clock does not move here. The player's pace is one card buffer per frame.
        g_placa.pedidos = 1;
        m.atualiza();
    }
};

TEST_F(MusicaComPlaca, EntregaAMusicaInteiraEDepoisSilencio) {
    usaArquivoGerado();
    m.carregar(MUSICA_WIND);
    m.tocar();
    ASSERT_EQ(g_placa.aberturas, 1);
    // The open call carries 4096 frames, 44100 Hz, WIND's volMax of 254 and a centred pan.
    EXPECT_EQ(g_placa.quadros, 4096);
    EXPECT_EQ(g_placa.taxa, 44100);
    EXPECT_EQ(g_placa.vol, 254);
    EXPECT_EQ(g_placa.pan, 128);
    EXPECT_EQ(g_placa.freq, 44100);
    for (int i = 0; i < 2000 && !(m.loop && posicao(m) >= static_cast<int>(m.duracao) + 50); ++i) quadroPlaca();
    ASSERT_TRUE(m.loop);
    const ALMP3_ESTATISTICA e = estatistica(m);
    EXPECT_FALSE(e.modoNulo);
    // For example, 100 buffers of 4096 frames are 409600 frames, and 409600*1000/44100 gives a
    // position of 9287 ms.
    const long long quadros = static_cast<long long>(g_placa.tocado.size() / 2);
    EXPECT_EQ(posicao(m), static_cast<int>(quadros * 1000 / 44100)) << "the position is what the card got";
    EXPECT_NEAR(e.quadrosDecodificados, 22177LL * 44100 / 1000, 1152);
    // Unsigned samples around 0x8000 with the music's own loudness, then
    // exact silence once the decoder has nothing more.
    double soma = 0, quadrados = 0;
    // Two samples per decoded frame. Only that leading part holds music; everything after it must
    // be silence.
    const size_t musica = static_cast<size_t>(e.quadrosDecodificados) * 2;
    for (size_t i = 0; i < musica; ++i) {
        // Subtracting 32768 turns the unsigned samples into signed ones, so the mean is near zero
        // and the RMS can be compared with the decoder's own sum of squares over the same count.
        const double v = static_cast<double>(g_placa.tocado[i]) - 32768.0;
        soma += v;
        quadrados += v * v;
    }
    EXPECT_NEAR(soma / musica, 0.0, 300.0);
    EXPECT_NEAR(std::sqrt(quadrados / musica), std::sqrt(e.somaQuadrados / musica), 1.0);
    for (size_t i = musica; i < g_placa.tocado.size(); ++i) ASSERT_EQ(g_placa.tocado[i], 0x8000) << i;
    EXPECT_TRUE(mensagens().empty());
}

TEST_F(MusicaComPlaca, TocarDeNovoParaTocandoEAjustes) {
    usaArquivoGerado();
    m.carregar(MUSICA_DEATH);
    m.rebobinar();
    // A second tocar while playing must not open the card again. 200 is DEATH's volMax.
    m.tocar();  // already playing: the same output, nothing fails
    EXPECT_EQ(g_placa.aberturas, 1);
    EXPECT_EQ(g_placa.vol, 200);
    m.ajustaVol(77);
    EXPECT_EQ(g_placa.vol, 77);
    EXPECT_EQ(g_placa.pan, 128);
    EXPECT_EQ(g_placa.freq, 44100);
    // A speed of 500 halves the 44100 rate to 22050, so that argument is read in thousandths.
    almp3_adjust_mp3stream(m.mp3, 90, 30, 500);
    EXPECT_EQ(g_placa.freq, 22050);
    EXPECT_EQ(g_placa.pan, 30);
    // Stopping twice closes the card once.
    m.parar();
    m.parar();
    EXPECT_EQ(g_placa.fechamentos, 1);
    EXPECT_FALSE(g_placa.aberta);
    m.ajustaVol(10);  // on a stopped music: nothing to reach
    EXPECT_EQ(g_placa.vol, 90);
    // Polling a stopped stream reports ALMP3_POLL_NAOTOCANDO instead of failing.
    EXPECT_EQ(almp3_poll_mp3stream(m.mp3), ALMP3_POLL_NAOTOCANDO);
    m.tocar();
    EXPECT_EQ(g_placa.aberturas, 2);
    EXPECT_TRUE(g_placa.aberta);
    m.destruir();  // while playing
    EXPECT_EQ(g_placa.fechamentos, 2);
    EXPECT_TRUE(mensagens().empty());
}

TEST_F(MusicaComPlaca, PrimeiroBlocoSemQuadroAbreASaidaDepois) {
    // A large tag in front of the music: the first block holds no frame.
    std::string etiqueta = "ID3";
    etiqueta += std::string("\x03\x00\x00", 3);
    const unsigned corpo = 20000;
    // The tag size is written as four 7-bit groups, highest first: 20000 gives 0, 1, 28, 32 (16384
    // + 28*128 + 32).
    for (int k = 3; k >= 0; --k) etiqueta += static_cast<char>((corpo >> (7 * k)) & 0x7f);
    etiqueta += std::string(corpo, '\0');
    gravaStreams("streams.dat", {{"WIND", etiqueta + objetoGerado("WIND")}});
    m.carregar(MUSICA_WIND);
    m.tocar();
    EXPECT_EQ(g_placa.aberturas, 0) << "the rate is not known yet";
    // The first frame that decodes an MP3 frame learns the rate and opens the card then.
    quadroPlaca();
    ASSERT_EQ(g_placa.aberturas, 1);
    EXPECT_EQ(g_placa.taxa, 44100);
    for (int i = 0; i < 2000 && !(m.loop && posicao(m) >= static_cast<int>(m.duracao) + 50); ++i) quadroPlaca();
    EXPECT_NEAR(estatistica(m).quadrosDecodificados, 22177LL * 44100 / 1000, 1152);
    EXPECT_TRUE(mensagens().empty());
}

TEST_F(MusicaComPlaca, PlacaQueRecusaASaidaEhFatalAoTocar) {
    usaArquivoGerado();
    m.carregar(MUSICA_HEROI);
    // Refusal is set after carregar, so only the open in tocar fails, and that is fatal.
    g_placa.recusa = true;
    EXPECT_EXIT(
        {
            gravadorMensagem = caixaNoErro;
            dup2(2, 1);
            m.tocar();
        },
        testing::ExitedWithCode(1),
        "CAIXA\\[Erro: o buffer do almp3\\|e' muito limitado!\\|\\]\n"
        "Erro: o buffer do almp3 e' muito limitado!\n");
}

// --- The generated musics ---

struct CasoGerada {
    // The music's id, its object name, the length in ms that carregar must report, and the volume
    // ceiling it must set.
    int musica;
    const char* nome;
    unsigned duracao;
    unsigned volMax;
};

void PrintTo(const CasoGerada& c, std::ostream* os) { *os << c.nome; }

class MusicaGerada : public Musica, public testing::WithParamInterface<CasoGerada> {};

TEST_P(MusicaGerada, DuraODeclaradoENaoEhSilencio) {
    const CasoGerada& c = GetParam();
    usaArquivoGerado();
    m.carregar(c.musica);
    EXPECT_EQ(m.duracao, c.duracao);
    EXPECT_EQ(m.volMax, c.volMax);
    // Each generated object must need more than two blocks, so the feeding path is really used.
    EXPECT_GT(restante(m.p_mp3), static_cast<long>(2 * MP3_TAM_BLOCO)) << "well over one block";
    m.tocar();
    // Play through to the end of the data, before the restart.
    for (int i = 0; i < 20000 && !(m.loop && posicao(m) >= static_cast<int>(c.duracao) + 50); ++i) quadro(200);
    ASSERT_TRUE(m.loop);
    const ALMP3_ESTATISTICA e = estatistica(m);
    ASSERT_EQ(e.taxa, 44100);
    const double ms = e.quadrosDecodificados * 1000.0 / e.taxa;
    EXPECT_NEAR(ms, c.duracao, 1152 * 1000.0 / 44100) << "one MP3 frame at most";
    // Two samples per frame, so the sum of squares is divided by twice the frame count.
    const double rms = std::sqrt(e.somaQuadrados / (2.0 * e.quadrosDecodificados));
    EXPECT_GT(rms, 1000.0);
    EXPECT_GT(e.pico, 12000);
    EXPECT_TRUE(mensagens().empty());
}

INSTANTIATE_TEST_SUITE_P(Todas, MusicaGerada,
                         testing::Values(CasoGerada{MUSICA_AVALANCHE, "AVALANCHE", 336195, 220},
                                         CasoGerada{MUSICA_WIND, "WIND", 22177, 254},
                                         CasoGerada{MUSICA_DEATH, "DEATH", 16535, 200},
                                         CasoGerada{MUSICA_HEROI, "HEROI", 51278, 254}),
                         [](const testing::TestParamInfo<CasoGerada>& i) { return std::string(i.param.nome); });

}  // namespace
