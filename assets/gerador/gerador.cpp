// The generator of "resources.dat": draws every picture, synthesises every
// sample, rasterises the two bitmap fonts, stages them as files and packs
// them in index order with the library's own `dat` tool.
//
// Usage: gerador_recursos SAIDA DAT PASTA_FONTES PASTA_TRABALHO
#include <allegro.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "assets/gerador/figuras_tabela.h"
#include "assets/gerador/fontes_rasterizadas.h"
#include "assets/gerador/pintura.h"
#include "assets/gerador/sons.h"
#include "frame/recursos.h"

namespace fs = std::filesystem;
using namespace ger;

namespace {

// Absolute path of the staging folder, set in main before anything is staged. Each child process
// changes into it, so the file names held in Objeto are relative to it.
std::string trabalho;  // the staging folder
// Path of the packer executable. execv is given it as argv[0] and does not search PATH, so it must
// be a real path.
std::string ferramenta;  // the dat tool

// One object of the archive as staged: a file the packer grabs.
struct Objeto {
    // tipo chooses the packer's -t type through tipoDat. Arquivo marks a nested datafile that is
    // built from filhos before its parent adds it.
    enum class Tipo { Imagem, Amostra, Fonte, Dados, Arquivo } tipo;
    std::string arquivo;    // staged file name (inside `trabalho`)
    // An empty nomeFinal keeps the name the packer derives. coleta emits a NAME= rename only when
    // this is non-empty.
    std::string nomeFinal;  // name to give it when the file name does not yield it
    // -1 means no hot spot. planeja sets HOTX/HOTY only for children whose hotx is 0 or more.
    int hotx = -1, hoty = -1;
    std::vector<Objeto> filhos;  // for Arquivo: its objects in index order
};

// Exits at once with status 1. The staging folder and its dat.log are left as they are.
[[noreturn]] void falha(const std::string& msg) {
    std::fprintf(stderr, "gerador_recursos: %s\n", msg.c_str());
    std::exit(1);
}

// The object name the packer derives from a file name.
std::string nomeDe(const std::string& arquivo) {
    // Dots become underscores and every other character is upper-cased. For example,
    // "som03_hardhit.wav" gives "SOM03_HARDHIT_WAV".
    std::string n;
    for (char c : arquivo) n += c == '.' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return n;
}

using Comando = std::vector<std::string>;

// Starts the command in a child and returns its pid without waiting. The caller reaps it with
// waitpid and checks the status with confere.
pid_t inicia(const Comando& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // Flushed before fork so buffered output is not written twice, once by each process.
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid < 0) falha("fork failed");
    if (pid == 0) {
        // Any failure in the child exits with 127 through _exit. That skips the atexit handlers
        // the parent registered, including the graphics library's shutdown, and confere then
        // reports the command as failed.
        if (chdir(trabalho.c_str()) != 0) _exit(127);
        // The tool tells of every object it inserts: keep the build quiet.
        if (!std::freopen("dat.log", "a", stdout)) _exit(127);
        // execv returns only if it could not start the tool.
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

// A child that was killed by a signal or exited non-zero ends the whole build. The message repeats
// the full command line.
void confere(int estado, const Comando& args) {
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) {
        std::string linha;
        for (const auto& a : args) linha += a + " ";
        falha("the packer failed: " + linha + "(see " + trabalho + "/dat.log)");
    }
}

// Runs one command and waits for that pid specifically. This is used for the renames, which must
// run one after another on the same file.
void executa(const Comando& args) {
    int estado = 0;
    if (waitpid(inicia(args), &estado, 0) < 0) falha("lost the packer");
    confere(estado, args);
}

// Runs batches side by side (each batch's commands in order): the nested
// datafiles of one level do not depend on each other.
void executaLotes(const std::vector<std::vector<Comando>>& lotes) {
    // Allows at most 8 children at once and at least 1. hardware_concurrency may report 0: min(8,
    // 0) is 0, which max raises to 1.
    const unsigned maximo = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    // Maps each child to its batch and command, so that when the child ends the next command of
    // the same batch can be started.
    std::map<pid_t, std::pair<size_t, size_t>> ativos;  // pid -> (batch, command)
    size_t proximo = 0;
    auto lanca = [&](size_t lote, size_t cmd) { ativos[inicia(lotes[lote][cmd])] = {lote, cmd}; };
    while (proximo < lotes.size() || !ativos.empty()) {
        // Free slots are filled by starting the first command of new batches. An empty batch is
        // passed over without taking a slot.
        while (ativos.size() < maximo && proximo < lotes.size()) {
            if (!lotes[proximo].empty()) lanca(proximo, 0);
            ++proximo;
        }
        // Reached only when every remaining batch was empty. The loop then ends once proximo has
        // passed them all.
        if (ativos.empty()) continue;
        int estado = 0;
        // waitpid(-1) reaps whichever child ends first. A pid that is not in the map is ignored.
        const pid_t pid = waitpid(-1, &estado, 0);
        if (pid < 0) falha("lost the packer");
        const auto it = ativos.find(pid);
        if (it == ativos.end()) continue;
        const auto [lote, cmd] = it->second;
        ativos.erase(it);
        confere(estado, lotes[lote][cmd]);
        // A batch's next command starts only after the previous one succeeded. Commands of one
        // batch therefore never overlap, which matters because they all write the same datafile.
        if (cmd + 1 < lotes[lote].size()) lanca(lote, cmd + 1);
    }
}

// The common switches: keep the order we add in, strip the grabber's own
// records, no compression, pictures as 32-bit truecolour without alpha.
std::vector<std::string> dat(const std::string& arquivo) {
    // Base command aimed at one datafile. Callers append either "-t TYPE -a files" or object names
    // followed by property assignments.
    return {ferramenta, "-n0", "-s1", "-c0", "-bpp", "32", arquivo};
}

// The packer's type name for each kind of object. The value after the switch covers out-of-range
// enum values.
const char* tipoDat(Objeto::Tipo t) {
    switch (t) {
        case Objeto::Tipo::Imagem: return "BMP";
        case Objeto::Tipo::Amostra: return "SAMP";
        case Objeto::Tipo::Fonte: return "FONT";
        case Objeto::Tipo::Dados: return "DATA";
        case Objeto::Tipo::Arquivo: return "FILE";
    }
    return "DATA";
}

// The commands that build <pasta.arquivo> from its children: one packer
// call per run of children of the same type, in index order, then the hot
// spots of that run (one call per distinct point, while the file is small).
// Nested datafiles are planned one level deeper: they are built first.
void planeja(const Objeto& pasta, size_t nivel, std::vector<std::vector<std::vector<Comando>>>& niveis) {
    // Every command targets the child's staged .dat name inside the staging folder.
    const std::string destino = pasta.arquivo;
    std::error_code ec;
    // Deletes any earlier copy so the first -a call starts an empty datafile. A missing file is
    // not an error.
    fs::remove(fs::path(trabalho) / destino, ec);
    if (niveis.size() <= nivel) niveis.resize(nivel + 1);
    std::vector<Comando> lote;
    for (const auto& f : pasta.filhos)
        if (f.tipo == Objeto::Tipo::Arquivo) planeja(f, nivel + 1, niveis);
    size_t i = 0;
    // Consecutive children of the same type share one -a call, which keeps index order. For
    // example, Imagem, Imagem, Arquivo, Imagem gives three calls: two BMP, then one FILE, then one
    // BMP.
    while (i < pasta.filhos.size()) {
        size_t j = i;
        Comando args = dat(destino);
        args.insert(args.end(), {"-t", tipoDat(pasta.filhos[i].tipo), "-a"});
        while (j < pasta.filhos.size() && pasta.filhos[j].tipo == pasta.filhos[i].tipo)
            args.push_back(pasta.filhos[j++].arquivo);
        lote.push_back(args);
        // Groups the run's object names by their hot spot, so one call sets HOTX/HOTY on all of
        // them. These calls follow the run's add call in the same batch.
        std::map<std::pair<int, int>, std::vector<std::string>> hot;
        for (size_t k = i; k < j; ++k)
            if (pasta.filhos[k].hotx >= 0)
                hot[{pasta.filhos[k].hotx, pasta.filhos[k].hoty}].push_back(nomeDe(pasta.filhos[k].arquivo));
        for (const auto& [ponto, nomes] : hot) {
            Comando p = dat(destino);
            p.insert(p.end(), nomes.begin(), nomes.end());
            p.push_back("HOTX=" + std::to_string(ponto.first));
            p.push_back("HOTY=" + std::to_string(ponto.second));
            lote.push_back(p);
        }
        i = j;
    }
    // Everything for one datafile is a single batch, since its commands must run in order. Batches
    // of sibling datafiles run in parallel.
    niveis[nivel].push_back(std::move(lote));
}

// The renames of the whole tree (object paths as the packer names them).
void coleta(const Objeto& o, const std::string& prefixo, std::vector<std::pair<std::string, std::string>>& nomes) {
    // Builds the path from packer-derived names with "/" between levels. For example, the gui
    // entry is "GUI_DAT" and gets NAME=GUI; the font script "fontaltempesta.txt" is
    // "FONTALTEMPESTA_TXT" and gets NAME=FONTALTEMPESTA.
    const std::string caminho = prefixo + nomeDe(o.arquivo);
    if (!o.nomeFinal.empty()) nomes.push_back({caminho, o.nomeFinal});
    for (const auto& f : o.filhos) coleta(f, caminho + "/", nomes);
}

// A nested datafile staged as nome + ".dat". Its children are packed in the order given.
Objeto arquivo(const std::string& nome, std::vector<Objeto> filhos, const std::string& nomeFinal = "") {
    Objeto o{Objeto::Tipo::Arquivo, nome + ".dat", nomeFinal, -1, -1, std::move(filhos)};
    return o;
}

// Takes ownership of q.bmp. It writes the bitmap as a BMP in the staging folder, frees it, and
// carries the hot spot to the object. A null bitmap aborts the build.
Objeto imagem(const std::string& nome, const Quadro& q) {
    if (!q.bmp) falha("could not draw " + nome);
    const std::string arq = nome + ".bmp";
    if (save_bmp((trabalho + "/" + arq).c_str(), q.bmp, nullptr) != 0) falha("could not write " + arq);
    destroy_bitmap(q.bmp);
    return {Objeto::Tipo::Imagem, arq, "", q.hotx, q.hoty, {}};
}

// Every item the game addresses by name (frame/recursos.h): the object that
// must land at that index, and its frames (0: a single picture).
struct Nomeado {
    // entrada is the top-level entry index and item is the index inside it. A null nome means
    // nomeNumerado supplies the expected name.
    int entrada, item;
    const char* nome;
    int quadros;
};

const std::vector<Nomeado>& nomeados() {
    // Built once, on the first call, by the lambda that initialises this static local.
    static const std::vector<Nomeado> v = [] {
        std::vector<Nomeado> n;
        static const char* const olek[OLEK_NUM_ANIMACOES] = {
            "ag",       "aglev",     "agmac",      "aglevmac",  "borda",    "bordasobe", "cai",
            "caimac",   "descebeira", "carrega",   "eqpernas",  "eqtronco", "paredece",  "paredesobe",
            "paredemac", "fimescala", "levanta",   "levantamac", "empe",    "empemac",   "pisomac",
            "anda",     "andamac",   "tombo",      "tombomac"};
        static_assert(OLEK_AGACHADO == 0 && OLEK_TOMBO_MAC == OLEK_NUM_ANIMACOES - 1, "animations in item order");
        // One Nomeado per animation, with its item index taken from its position in the array and
        // its frame count from QUADROS_OLEK.
        for (int i = 0; i < OLEK_NUM_ANIMACOES; ++i) n.push_back({DADOS_OLEK, i, olek[i], QUADROS_OLEK[i]});
        for (int i = 0; i < CEN_NUM_DETRITOS; ++i)
            n.push_back({DADOS_CENARIO, CEN_DETRITO1 + i, nullptr, 0});
        n.push_back({DADOS_CENARIO, CEN_ESPINHOS, "espinhos", 0});
        const int flocos[CEN_NUM_FLOCOS] = {CEN_FLOCO1, CEN_FLOCO2, CEN_FLOCO3, CEN_FLOCO4, CEN_FLOCO5};
        for (int i = 0; i < CEN_NUM_FLOCOS; ++i) n.push_back({DADOS_CENARIO, flocos[i], nullptr, 0});
        n.push_back({DADOS_CENARIO, CEN_FUNDO, "fundo", 0});
        n.push_back({DADOS_CENARIO, CEN_GELO, "bordagelo", QUADROS_CEN_GELO});
        n.push_back({DADOS_CENARIO, CEN_GELO2, "chaogelo", QUADROS_CEN_GELO2});
        for (int i = 0; i < CEN_NUM_CACOS; ++i) n.push_back({DADOS_CENARIO, CEN_CACO1 + i, nullptr, 0});
        const int manchas[CEN_NUM_MANCHAS] = {CEN_MANCHA1, CEN_MANCHA2, CEN_MANCHA3};
        for (int i = 0; i < CEN_NUM_MANCHAS; ++i) n.push_back({DADOS_CENARIO, manchas[i], nullptr, 0});
        n.insert(n.end(), {{DADOS_CENARIO, CEN_PAREDE_FALSA, "paredefalsa", 0},
                           {DADOS_CENARIO, CEN_PAREDE_FALSA2, "paredefalsa2", 0},
                           {DADOS_CENARIO, CEN_PADRAO_ROCHA, "padraorocha", 0},
                           {DADOS_CENARIO, CEN_BORDA, "bordarocha", 0},
                           {DADOS_CENARIO, CEN_CHAO, "texturachao", 0},
                           {DADOS_CENARIO, CEN_EQUILIBRIO, "viga", 0},
                           {DADOS_CENARIO, CEN_TEXTURA_NEVE, "texturaneve", 0},
                           {DADOS_CENARIO, CEN_PAREDE_DIR, "paredeDir", 0},
                           {DADOS_CENARIO, CEN_PAREDE_ESQ, "paredeEsq", 0},
                           {DADOS_CENARIO, CEN_TETO, "teto", 0},
                           {DADOS_GFX, GFX_BLOODSPLASH, "bloodsplash", 0},
                           {DADOS_GFX, GFX_EXTRA, "extra", 0},
                           {DADOS_GFX, GFX_DEATHBLOOD, "deathblood", QUADROS_GFX_DEATHBLOOD},
                           {DADOS_GFX, GFX_DELTA, "delta", QUADROS_GFX_DELTA},
                           {DADOS_GFX, GFX_ESCADA, "escada", 0},
                           {DADOS_GFX, GFX_ITEM_CHAVE, "itemchave", 0},
                           {DADOS_GFX, GFX_ITEM_ESCADA, "itemescada", 0},
                           {DADOS_GFX, GFX_MOCHILA_OLEK, "mochilaolek", 0},
                           {DADOS_GFX, GFX_MOCHILA_GASPOR, "mochilagaspor", 0},
                           {DADOS_GFX, GFX_MONUMENTO_OFF, "monumentooff", 0},
                           {DADOS_GFX, GFX_MONUMENTO_ON, "monumentoon", 0},
                           {DADOS_GFX, GFX_SNOWHARDHIT, "snowhardhit", QUADROS_GFX_SNOWHARDHIT},
                           {DADOS_GFX, GFX_SNOWPIOLET, "snowpiolet", QUADROS_GFX_SNOWPIOLET},
                           {DADOS_GUI, GUI_HOMENAGEM, "homenagem", 0},
                           {DADOS_GUI, GUI_TEMPO, "tempo", 0},
                           {DADOS_GUI, GUI_TEMPO_CRITICO, "tempocritico", 0},
                           {DADOS_GUI, GUI_BARRA, "barra", 0},
                           {DADOS_GUI, GUI_MARCADOR, "marcador", 0},
                           {DADOS_GUI, GUI_FRASE1, "frase1", 0},
                           {DADOS_GUI, GUI_FRASE2, "frase2", 0},
                           {DADOS_GUI, GUI_ICONE_CHAVE_OFF, "icone0off", 0},
                           {DADOS_GUI, GUI_ICONE_CHAVE_ON, "icone0on", 0},
                           {DADOS_GUI, GUI_ICONE_ESCADA_OFF, "icone1off", 0},
                           {DADOS_GUI, GUI_ICONE_ESCADA_ON, "icone1on", 0},
                           {DADOS_GUI, GUI_ICONE_PIOLET_OFF, "icone2off", 0},
                           {DADOS_GUI, GUI_ICONE_PIOLET_ON, "icone2on", 0},
                           {DADOS_GUI, GUI_COMANDOS, "comandos", 0},
                           {DADOS_GUI, GUI_TELA_CHEIA_OFF, "telacheiaoff", 0},
                           {DADOS_GUI, GUI_TELA_CHEIA_ON, "telacheiaon", 0},
                           {DADOS_GUI, GUI_VOLTAR_OFF, "voltaroff", 0},
                           {DADOS_GUI, GUI_VOLTAR_ON, "voltaron", 0},
                           {DADOS_GUI, GUI_LOGO, "logo", 0},
                           {DADOS_GUI, GUI_CURSOR, "cursor", 0},
                           {DADOS_GUI, GUI_NAO, "nao", 0},
                           {DADOS_GUI, GUI_PROGRESSO_SALVO, "progressosalvo", 0},
                           {DADOS_GUI, GUI_ROSTO_OLEK, "rostoolek", 0},
                           {DADOS_GUI, GUI_ROSTO_OLEK_NERVOSO, "rostoolekn", 0},
                           {DADOS_GUI, GUI_ROSTO_CHAVE, "rostochave", 0},
                           {DADOS_GUI, GUI_ROSTO_GASPOR, "rostogaspor", 0},
                           {DADOS_GUI, GUI_ROSTO_GASPOR_NERVOSO, "rostogaspn", 0},
                           {DADOS_GUI, GUI_CREDITOS_OFF, "creditosoff", 0},
                           {DADOS_GUI, GUI_CREDITOS_ON, "creditoson", 0},
                           {DADOS_GUI, GUI_INICIAR_OFF, "iniciaroff", 0},
                           {DADOS_GUI, GUI_INICIAR_ON, "iniciaron", 0},
                           {DADOS_GUI, GUI_OPCOES_OFF, "opcoesoff", 0},
                           {DADOS_GUI, GUI_OPCOES_ON, "opcoeson", 0},
                           {DADOS_GUI, GUI_SAIR_OFF, "sairoff", 0},
                           {DADOS_GUI, GUI_SAIR_ON, "sairon", 0},
                           {DADOS_GUI, GUI_SETINHA, "setinha", 0},
                           {DADOS_GUI, GUI_SIM, "sim", 0},
                           {DADOS_GUI, GUI_CAIXA, "caixa", 0},
                           {DADOS_GASPOR, GASPOR_ANDANDO, "gandando", QUADROS_GASPOR_ANDANDO},
                           {DADOS_GASPOR, GASPOR_CAI, "gcai", QUADROS_GASPOR_CAI},
                           {DADOS_GASPOR, GASPOR_PAREDE, "gparede", QUADROS_GASPOR_PAREDE},
                           {DADOS_GASPOR, GASPOR_MORTO, "gmorto", 0}});
        return n;
    }();
    return v;
}

// Numbered runs (debris, flakes, shards, stains): the stem and the number.
std::string nomeNumerado(int entrada, int item) {
    // Only the scenery entry has numbered items. For example, item CEN_DETRITO1 + 2 gives
    // "detrito3", and CEN_MANCHA1 gives "mancha1".
    if (entrada != DADOS_CENARIO) return "";
    if (item >= CEN_DETRITO1 && item < CEN_DETRITO1 + CEN_NUM_DETRITOS)
        return "detrito" + std::to_string(item - CEN_DETRITO1 + 1);
    if (item >= CEN_FLOCO1 && item <= CEN_FLOCO5) return "floco" + std::to_string(item - CEN_FLOCO1 + 1);
    if (item >= CEN_CACO1 && item < CEN_CACO1 + CEN_NUM_CACOS) return "caco" + std::to_string(item - CEN_CACO1 + 1);
    if (item >= CEN_MANCHA1 && item <= CEN_MANCHA3) return "mancha" + std::to_string(item - CEN_MANCHA1 + 1);
    return "";
}

// The entry's item count as the game names it.
int itensNomeados(int entrada) {
    switch (entrada) {
        case DADOS_OLEK: return OLEK_NUM_ANIMACOES;
        case DADOS_CENARIO: return CEN_NUM_ITENS;
        case DADOS_GFX: return GFX_NUM_ITENS;
        case DADOS_GUI: return GUI_NUM_FIGURAS;
        case DADOS_GASPOR: return GASPOR_NUM_ITENS;
        default: return -1;
    }
}

// The picture drawn for item `item` of entry `entrada` is the one the game
// names there, with the frames it expects.
void confereItem(int entrada, int item, const Figura& f, size_t quadros) {
    // A linear search in which the first matching entry and item decides. An animation must have
    // exactly the expected number of frames, and a single picture must not be an animation. An
    // item with no match aborts the build.
    for (const Nomeado& n : nomeados()) {
        if (n.entrada != entrada || n.item != item) continue;
        const std::string esperado = n.nome ? n.nome : nomeNumerado(entrada, item);
        const std::string onde = "entry " + std::to_string(entrada) + " item " + std::to_string(item);
        if (f.nome != esperado) falha(onde + " is " + f.nome + ", the game names it " + esperado);
        if (n.quadros > 0 && (!f.animacao || quadros != static_cast<size_t>(n.quadros)))
            falha(onde + " (" + f.nome + ") should be an animation of " + std::to_string(n.quadros) + " frames");
        if (n.quadros == 0 && f.animacao) falha(onde + " (" + f.nome + ") should be a single picture");
        return;
    }
    falha("entry " + std::to_string(entrada) + " item " + std::to_string(item) + " (" + f.nome +
          ") has no name in frame/recursos.h");
}

// A picture entry: single pictures and animations (nested, one frame each).
Objeto entrada(int id, const std::string& nome, const std::vector<Figura>& figuras, std::vector<Objeto> depois = {},
               const std::string& nomeFinal = "") {
    // The number of figures must equal the game's item count before anything is drawn.
    if (static_cast<int>(figuras.size()) != itensNomeados(id))
        falha(nome + " has " + std::to_string(figuras.size()) + " pictures, the game names " +
              std::to_string(itensNomeados(id)));
    std::vector<Objeto> itens;
    for (size_t i = 0; i < figuras.size(); ++i) {
        char pre[24];
        // A two-digit index keeps staged names distinct and in order. For example, "olek" with
        // item 3, "aglevmac", gives "olek03_aglevmac".
        std::snprintf(pre, sizeof pre, "%02zu_", i);
        const Figura& f = figuras[i];
        if (!f.desenha) falha(nome + " item " + std::to_string(i) + " has no picture");
        // Drawn once. The frames are checked against the game's table before any of them is
        // written.
        std::vector<Quadro> qs = f.desenha();
        confereItem(id, static_cast<int>(i), f, qs.size());
        const std::string base = nome + pre + f.nome;
        if (!f.animacao) {
            // A single picture must come back as exactly one frame.
            if (qs.size() != 1) falha(base + " should be one picture");
            itens.push_back(imagem(base, qs[0]));
            continue;
        }
        std::vector<Objeto> quadros;
        // Each frame becomes its own BMP ("_q0", "_q1", and so on), packed as a nested datafile,
        // one frame per index.
        for (size_t q = 0; q < qs.size(); ++q) quadros.push_back(imagem(base + "_q" + std::to_string(q), qs[q]));
        itens.push_back(arquivo(base, std::move(quadros)));
    }
    // The extra objects follow all the named pictures. This is how the interface's font lands at
    // index GUI_NUM_FIGURAS.
    for (auto& o : depois) itens.push_back(std::move(o));
    return arquivo(nome, std::move(itens), nomeFinal);
}

Objeto amostras() {
    std::vector<Objeto> itens;
    // The samples in the order the game names them.
    static const char* const nomes[AMOSTRA_NUM_ITENS] = {
        "bone",     "dialogbox",    "easteregg", "hardhit",   "icebreak", "icecrack", "menuback", "menuok",
        "menuover", "menuplay", "paredequebra", "pioletar",  "piolethit", "passo_a",  "passo_b"};
    static_assert(AMOSTRA_PASSO_B == AMOSTRA_NUM_ITENS - 1, "samples in item order");
    // The catalogue is checked against the game's names by count first, and then name by name in
    // order.
    if (catalogoSons().size() != AMOSTRA_NUM_ITENS) falha("the samples are not the ones the game names");
    int i = 0;
    for (const auto& s : catalogoSons()) {
        if (std::string(s.nome) != nomes[i])
            falha("sample " + std::to_string(i) + " is " + s.nome + ", the game names it " + nomes[i]);
        char arq[64];
        // For example, sample 3 is staged as "som03_hardhit.wav".
        std::snprintf(arq, sizeof arq, "som%02d_%s.wav", i++, s.nome);
        if (!gravaWav(trabalho + "/" + arq, nivelado(s))) falha(std::string("could not write ") + arq);
        itens.push_back({Objeto::Tipo::Amostra, arq, "", -1, -1, {}});
    }
    return arquivo("sons", std::move(itens));
}

Objeto fonte(const ModeloFonte& m, const std::string& nome) {
    // The staged files use the lower-cased name. For example, "FONTALTEMPESTA" gives
    // fontaltempesta.bmp and fontaltempesta.txt.
    std::string arq = nome;
    for (auto& c : arq) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    MedidaFonte medida;
    if (!gradeFonte(m, trabalho, arq, &medida)) falha("could not rasterise " + nome);
    std::printf("  %s: %d px tall, mean advance %.2f px, widest %d px\n", nome.c_str(), medida.altura,
                medida.avancoMedio, medida.avancoMaximo);
    // The .txt import script is what the packer grabs. Its derived name would end in "_TXT", so
    // the upper-case name is set as nomeFinal.
    return {Objeto::Tipo::Fonte, arq + ".txt", nome, -1, -1, {}};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s OUTPUT DAT_TOOL FONT_DIR WORK_DIR\n", argv[0]);
        return 2;
    }
    const auto inicio = std::chrono::steady_clock::now();
    const std::string saida = argv[1];
    ferramenta = argv[2];
    const std::string pastaFontes = argv[3];
    // Made absolute because children change into this folder, while the parent builds paths from
    // it.
    trabalho = fs::absolute(argv[4]).string();

    std::error_code ec;
    // Clears the previous staging folder. Only a failure to create it again is checked.
    fs::remove_all(trabalho, ec);
    fs::create_directories(trabalho, ec);
    if (ec) falha("cannot make " + trabalho);

    // Started with no system driver, only for bitmaps, BMP writing and loading the datafile.
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) falha("cannot start the graphics library");
    set_color_depth(32);
    // The faces must stay open until every figure and font is drawn. They are closed before
    // packing starts.
    if (!abreFaces(pastaFontes)) falha("cannot open the fonts in " + pastaFontes);

    // The TrueType font of the opening and the credits, embedded as it is: the
    // condensed face keeps the opening's 44-character line inside 400 px at 19 px.
    const std::string ttf = caminhoFace(Face::Sans);
    const std::string ttfAbertura = caminhoFace(Face::SansCondensada);
    // Staged without an extension, so its derived object name is "TEMPESTASEVEN" with no suffix.
    fs::copy_file(ttfAbertura, fs::path(trabalho) / "tempestaseven", fs::copy_options::overwrite_existing, ec);
    if (ec) falha("cannot copy " + ttfAbertura);

    std::printf("resources.dat:\n");
    // One slot per entry, each filled at its enum index. The order of the calls below does not set
    // the order in the archive.
    std::vector<Objeto> entradas(DADOS_NUM_ENTRADAS);
    entradas[DADOS_OLEK] = entrada(DADOS_OLEK, "olek", figurasOlek());
    entradas[DADOS_AUDIO] = amostras();
    entradas[DADOS_CENARIO] = entrada(DADOS_CENARIO, "cenario", figurasCenario());
    // Balloon text: printable ASCII, 12 px line, narrow enough for 49
    // characters in 348 px.
    entradas[DADOS_FONTALTEMPESTA] = fonte({ttf, 10, 32, 126, 12, 9, 0}, "FONTALTEMPESTA");
    // Gauge and clock digits: 6 px cells, 8 px tall.
    entradas[DADOS_FONTO2] = fonte({caminhoFace(Face::MonoNegrito), 10, '0', '9', 8, 8, 6}, "FONTO2");
    entradas[DADOS_GFX] = entrada(DADOS_GFX, "gfx", figurasGfx());
    // The interface's TrueType font comes after its pictures.
    static_assert(GUI_TEMPESTASEVEN == GUI_NUM_FIGURAS && GUI_NUM_ITENS == GUI_NUM_FIGURAS + 1,
                  "the font is the interface's last item");
    entradas[DADOS_GUI] =
        entrada(DADOS_GUI, "gui", figurasGui(), {{Objeto::Tipo::Dados, "tempestaseven", "", -1, -1, {}}}, "GUI");
    entradas[DADOS_GASPOR] = entrada(DADOS_GASPOR, "gaspor", figurasGaspor());
    Objeto raiz = arquivo("resources", std::move(entradas));
    fechaFaces();

    std::vector<std::vector<std::vector<Comando>>> niveis;
    planeja(raiz, 0, niveis);
    // Levels run from the deepest up. Inside each level, batches run side by side.
    for (size_t n = niveis.size(); n-- > 0;) executaLotes(niveis[n]);
    std::vector<std::pair<std::string, std::string>> nomes;
    // The root itself gets no rename. Only its descendants' paths are collected.
    for (const auto& f : raiz.filhos) coleta(f, "", nomes);
    for (const auto& [caminho, nome] : nomes) {
        // Renames are applied one at a time to the finished root file.
        Comando args = dat(raiz.arquivo);
        args.insert(args.end(), {caminho, "NAME=" + nome});
        executa(args);
    }

    // A quick look before handing it over: it loads and has all its entries.
    const std::string pronto = trabalho + "/" + raiz.arquivo;
    // Counts the top-level objects up to the DAT_END marker. A null result from loading skips the
    // count and aborts just below.
    DATAFILE* d = load_datafile(pronto.c_str());
    int n = 0;
    while (d && d[n].type != DAT_END) ++n;
    if (!d || n != DADOS_NUM_ENTRADAS)
        falha("the packed archive does not load with its " + std::to_string(DADOS_NUM_ENTRADAS) + " entries");
    unload_datafile(d);

    fs::create_directories(fs::path(saida).parent_path(), ec);
    // Copied to a temporary file in the same folder and then renamed, so the output path is only
    // replaced by a complete copy.
    const std::string temporario = saida + ".tmp";
    fs::copy_file(pronto, temporario, fs::copy_options::overwrite_existing, ec);
    if (ec) falha("cannot write " + temporario);
    fs::rename(temporario, saida, ec);
    if (ec) falha("cannot write " + saida);

    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    std::printf("  %s: %ju bytes in %.2f s\n", saida.c_str(), static_cast<uintmax_t>(fs::file_size(saida)), s);
    return 0;
}
