// Bad data: random and mutated rows of the block table through the row
// checker and the block builder, and random bytes as the settings file.
//
//   fuzz_dados [--casos N] [--semente S] [--jogo DIR]
//
// - A row the checker passes must build, under every state of its
//   conditions, without a report box or a fault (run it under the
//   sanitizers), fit the catalogue, answer the collision queries and draw.
// - A row given one fault of a known kind (a table below) must be reported.
// - A settings file of random bytes must give two flags as the file says
//   (full screen only for a 1, completed for anything but 0) and be written
//   back as exactly two bytes of 0 or 1.
// Exit code 0 when all held; 1 with the case printed at the first that did
// not. The row being built is written to fuzz_linha.txt first, so a crash
// leaves it behind.
#include <allegro.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "frame/config.h"
#include "frame/definicoes.h"
#include "frame/mensagens.h"
#include "level/blocos.h"
#include "level/regrasblocos.h"
#include "terrain/catalogo.h"
#include "terrain/desenho_bloco.h"

namespace {

// One engine for every draw, seeded once in main, so a seed and a case count repeat the same run.
std::mt19937 sorteio;
// Printed in each failure line and in the final report, so a failing run can be repeated with
// --semente.
unsigned semente = 1;
std::string caso;  // what is being tried, for the failure line
// Report boxes raised through gravadorMensagem since the last reset; constroiEConfere zeroes it
// before each build.
int caixas = 0;
std::string ultimaCaixa;

// Each call builds a fresh distribution over the shared engine: unif gives [0, 1), entre an
// integer with both ends included, so entre(0, 9) has ten outcomes.
double unif() { return std::uniform_real_distribution<double>(0.0, 1.0)(sorteio); }
long entre(long a, long b) { return std::uniform_int_distribution<long>(a, b)(sorteio); }

// Prints the seed, the case and the fault, then exits with code 1 through _Exit, which runs no
// atexit handlers or destructors, so fuzz_linha.txt stays behind.
[[noreturn]] void falha(const std::string& oque) {
    std::printf("FUZZ FAILED (seed %u, %s): %s\n", semente, caso.c_str(), oque.c_str());
    std::fflush(stdout);
    std::_Exit(1);
}

// Only rows with at least one entry are kept, so each origin row drawn later has a front entry to
// edit.
std::vector<short> blocosComConteudo() {
    std::vector<short> ids;
    for (short b = 0; b < QUANT_BLOCOS; ++b)
        if (!tabelaBlocos[b].entradas.empty()) ids.push_back(b);
    return ids;
}

bool ehPoligono(char t) { return t == LC_TIPO_POLIGONO_1 || t == LC_TIPO_POLIGONO_2; }

// Doubles are printed with 17 significant digits, enough to give back each value exactly, so a
// failing row can be rebuilt from the message or from fuzz_linha.txt.
std::string textoLinha(const LinhaTabelaBlocos& l) {
    std::string s = "stain " + std::to_string(l.mancha.tem) + " " + std::to_string(l.mancha.posx) + " " +
                    std::to_string(l.mancha.posy) + " " + std::to_string(static_cast<int>(l.mancha.tipo)) + "\n";
    for (const EntradaLinha& e : l.entradas) {
        char cab[96];
        std::snprintf(cab, sizeof cab, "type %d cond %d orn %d dir %d:", e.tipo, e.condicao, e.enfeite, e.dirGelo);
        s += cab;
        for (const PontoBloco& p : e.pontos) {
            char pt[64];
            std::snprintf(pt, sizeof pt, " (%.17g, %.17g)", p.x, p.y);
            s += pt;
        }
        s += "\n";
    }
    return s;
}

// --- Mutations ----------------------------------------------------------

double coordenadaEstranha() {
    // Half the ten outcomes are NaN, an infinity or ±1e300; one is an integer, one ends in .5, and
    // three are uniform in [-150, 550).
    switch (entre(0, 9)) {
        case 0: return std::numeric_limits<double>::quiet_NaN();
        case 1: return std::numeric_limits<double>::infinity();
        case 2: return -std::numeric_limits<double>::infinity();
        case 3: return 1e300;
        case 4: return -1e300;
        case 5: return entre(-100, 500);
        case 6: return entre(-100, 402) + 0.5;
        default: return unif() * 700 - 150;
    }
}

EntradaLinha entradaAleatoria() {
    static const char tipos[] = {LC_TIPO_PISO, LC_TIPO_PAREDE_ESQ, LC_TIPO_PAREDE_DIR, LC_TIPO_EQUILIBRIO,
                                 LC_TIPO_OBSTETO, LC_TIPO_TETO, LC_TIPO_GELO, LC_TIPO_MORTE,
                                 LC_TIPO_ESPINHOS, LC_TIPO_GELO2, LC_TIPO_POLIGONO_1, LC_TIPO_POLIGONO_2};
    EntradaLinha e;
    // Nine times in ten one of the twelve listed types, otherwise any char value.
    e.tipo = unif() < 0.9 ? tipos[entre(0, 11)] : static_cast<char>(entre(-128, 127));
    // Seven times in ten condition 0, otherwise 0 to QUANT_CONDICOES inclusive.
    e.condicao = static_cast<char>(unif() < 0.7 ? 0 : entre(0, QUANT_CONDICOES));
    e.enfeite = unif() < 0.1;
    e.dirGelo = e.tipo == LC_TIPO_GELO ? (unif() < 0.5 ? -1 : 1) : 0;
    const long n = entre(0, 12);
    // Mostly in the order the type wants, so that more rows pass.
    double x = entre(-100, 300), y = entre(-100, 250);
    // Polygons jump anywhere in [-100, 500] by [-100, 402]; walls drift x by up to 30 and never
    // lower y; other lines move x right by 0 to 80 and drift y within [-100, 402]. A 5% weird
    // point leaves the walk where it was.
    for (long i = 0; i < n; ++i) {
        if (unif() < 0.05) {
            e.pontos.push_back({coordenadaEstranha(), coordenadaEstranha()});
            continue;
        }
        e.pontos.push_back({x, y});
        if (ehPoligono(e.tipo)) {
            x = entre(-100, 500);
            y = entre(-100, 402);
        } else if (e.tipo == LC_TIPO_PAREDE_ESQ || e.tipo == LC_TIPO_PAREDE_DIR) {
            x = std::min(500.0, std::max(-100.0, x + entre(-30, 30)));
            y += entre(0, 60);
        } else {
            x += entre(0, 80) + (unif() < 0.3 ? 0.5 : 0);
            y = std::min(402.0, std::max(-100.0, y + entre(-30, 30)));
        }
    }
    // Seven ice entries in ten become a level two-point ledge under CONDICAO_GELO, 47.5 or 48
    // long, e.g. (10, 200) to (58, 200).
    if (e.tipo == LC_TIPO_GELO && unif() < 0.7) {
        e.condicao = CONDICAO_GELO;
        const double gx = entre(-100, 400), gy = entre(-100, 402);
        e.pontos = {{gx, gy}, {gx + (unif() < 0.5 ? 47.5 : 48.0), gy}};
    }
    return e;
}

// One of 18 edits, chosen uniformly, on one random entry and one of its points; an edit that needs
// an entry or point does nothing when there is none.
void muta(LinhaTabelaBlocos& l) {
    // Both pickers return null on an empty vector, and every case tests the pointer it uses before
    // touching it.
    auto qualquerEntrada = [&]() -> EntradaLinha* {
        return l.entradas.empty() ? nullptr : &l.entradas[entre(0, static_cast<long>(l.entradas.size()) - 1)];
    };
    auto qualquerPonto = [&](EntradaLinha* e) -> PontoBloco* {
        return !e || e->pontos.empty() ? nullptr : &e->pontos[entre(0, static_cast<long>(e->pontos.size()) - 1)];
    };
    EntradaLinha* e = qualquerEntrada();
    PontoBloco* p = qualquerPonto(e);
    switch (entre(0, 17)) {
        case 0: if (p) p->x += entre(-20, 20); break;
        case 1: if (p) p->y += entre(-20, 20); break;
        case 2: if (p) (unif() < 0.5 ? p->x : p->y) = coordenadaEstranha(); break;
        case 3: if (e && !e->pontos.empty()) e->pontos.erase(e->pontos.begin() + entre(0, static_cast<long>(e->pontos.size()) - 1)); break;
        case 4: if (p) e->pontos.push_back(*p); break;
        case 5: if (e && e->pontos.size() >= 2) std::swap(e->pontos.front(), e->pontos.back()); break;
        // The index of e is recovered from its distance to the data start, as erase needs an
        // iterator.
        case 6: if (e) l.entradas.erase(l.entradas.begin() + (e - l.entradas.data())); break;
        case 7: if (e) l.entradas.insert(l.entradas.begin() + entre(0, static_cast<long>(l.entradas.size())), *e); break;
        case 8: if (e) e->tipo = static_cast<char>(unif() < 0.7 ? entre(0, 16) : entre(-128, 127)); break;
        case 9: if (e) e->condicao = static_cast<char>(unif() < 0.8 ? entre(0, QUANT_CONDICOES) : entre(-128, 127)); break;
        case 10: if (e) e->enfeite = !e->enfeite; break;
        case 11: if (e) e->dirGelo = static_cast<short>(unif() < 0.7 ? entre(-2, 2) : entre(-32768, 32767)); break;
        case 12:
            // Rewrites the whole stain; its position is sometimes anywhere in the int range.
            l.mancha.tem = unif() < 0.7;
            l.mancha.tipo = static_cast<char>(unif() < 0.7 ? entre(0, 4) : entre(-128, 127));
            l.mancha.posx = static_cast<int>(unif() < 0.6 ? entre(-200, 600) : entre(-2147483647L - 1, 2147483647L));
            l.mancha.posy = static_cast<int>(unif() < 0.6 ? entre(-200, 500) : entre(-2147483647L - 1, 2147483647L));
            break;
        case 13: l.entradas.insert(l.entradas.begin() + entre(0, static_cast<long>(l.entradas.size())), entradaAleatoria()); break;
        case 14:  // many copies of a line: the catalogue's limit
            // 1 to 20 copies of a non-polygon entry go to the front.
            if (e && !ehPoligono(e->tipo)) l.entradas.insert(l.entradas.begin(), static_cast<size_t>(entre(1, 20)), *e);
            break;
        case 15:  // a long chain of points
            if (e && !e->pontos.empty()) {
                PontoBloco q = e->pontos.back();
                const long n = entre(1, 300);
                for (long i = 0; i < n; ++i) {
                    // Non-polygons step x right by 1 to 2 per point and walls step y down
                    // likewise, keeping their order; polygons wander by up to 3 in x. Up to 300
                    // points are added.
                    q.x += ehPoligono(e->tipo) ? entre(-3, 3) : 1.0 + unif();
                    q.y += e->tipo == LC_TIPO_PAREDE_ESQ || e->tipo == LC_TIPO_PAREDE_DIR ? 1.0 + unif() : entre(-1, 1);
                    e->pontos.push_back(q);
                }
            }
            break;
        case 16:  // points nearly on top of each other
            // Inserts, right after p, a point up to 1.2 away on each axis.
            if (p) e->pontos.insert(e->pontos.begin() + (p - e->pontos.data()) + 1, {p->x + unif() * 1.2, p->y + unif() * 1.2});
            break;
        default:
            // Reversing turns a line's order around and a polygon's winding.
            if (e && e->pontos.size() >= 3) std::reverse(e->pontos.begin(), e->pontos.end());
            break;
    }
}

// --- Building -------------------------------------------------------------

Catalogo catalogo;
// Made in main after the depth is set to 32; every built row is drawn onto it.
BITMAP* tela = nullptr;

// Builds the row once per state of its conditions and, for each, requires no report box, as many
// catalogued entries as entradasConstruidas gives for that state, and survival of eight random
// collision queries, the ice query and drawing.
void constroiEConfere(const LinhaTabelaBlocos& l) {
    {
        // The stream is closed at the end of this scope, so the row is on disk before a crash in
        // building could lose it.
        std::ofstream f("fuzz_linha.txt");
        f << textoLinha(l);
    }
    for (const EstadoCondicoes& estado : combinacoesDaLinha(l)) {
        // Reset per state, so a box is blamed on the state that raised it.
        caixas = 0;
        constroiLinhaBloco(catalogo, l, estado);
        if (caixas) falha("a row the checker passed made a report box: " + ultimaCaixa + "\n" + textoLinha(l));
        const size_t construidas = entradasConstruidas(l, estado).size();
        // The two catalogue counters together must equal the entries built for the state: with 4
        // built, any split such as 3 and 1 passes.
        if (static_cast<size_t>(catalogo.depoisUltima + catalogo.depoisUltimoPoligono) != construidas)
            falha("built " + std::to_string(catalogo.depoisUltima + catalogo.depoisUltimoPoligono) + " of " +
                  std::to_string(construidas) + " entries\n" + textoLinha(l));
        // The queries a climber asks, around the block and past its edges (he
        // asks none in a block without lines: an empty catalogue reports it).
        for (int i = 0; catalogo.depoisUltima > 0 && i < 8; ++i) {
            // Points span [-60, 460) by [-60, 360): the 400 by 300 block with 60 px beyond each
            // side.
            const double x = unif() * 520 - 60, y = unif() * 420 - 60;
            catalogo.detectaPiso(x, y, unif() < 0.5, 5, 5);
            catalogo.detectaParede(x, y, unif() < 0.5 ? 1 : -1, 10, 10);
            catalogo.detectaObsTeto(x, y, 5, 5);
        }
        if (catalogo.depoisUltima > 0) catalogo.detectaGelo();
        if (caixas) falha("a query on a row the checker passed made a report box: " + ultimaCaixa + "\n" + textoLinha(l));
        desenhaCeuEFundo(tela);
        desenhaTerrenoBloco(tela, catalogo);
        catalogo.desenhaManchaSangue(tela);
        if (caixas) falha("drawing a row the checker passed made a report box: " + ultimaCaixa + "\n" + textoLinha(l));
    }
}

// --- Faults the checker must report ---------------------------------------

EntradaLinha& primeiraDoTipo(LinhaTabelaBlocos& l, bool poligono) {
    // With no entry of the asked kind the first entry comes back, whatever its kind; every row
    // given to it is a table row with entries.
    for (EntradaLinha& e : l.entradas)
        if (ehPoligono(e.tipo) == poligono) return e;
    return l.entradas.front();
}
// True when the row has a non-polygon entry, which the line faults need.
bool temLinha(const LinhaTabelaBlocos& l) {
    for (const EntradaLinha& e : l.entradas)
        if (!ehPoligono(e.tipo)) return true;
    return false;
}

struct Estrago {
    const char* nome;
    std::function<bool(LinhaTabelaBlocos&)> aplica;  // false: not applicable to this row
};

// Built on first use; main cycles through it by case number, so with the default 2000 cases each
// of the 16 faults is planted 125 times.
const std::vector<Estrago>& estragos() {
    static const std::vector<Estrago> lista = {
        {"a polygon before the lines", [](LinhaTabelaBlocos& l) {
             if (!temLinha(l)) return false;
             l.entradas.insert(l.entradas.begin(), primeiraDoTipo(l, true));
             return true;
         }},
        {"a line with one point", [](LinhaTabelaBlocos& l) {
             if (!temLinha(l)) return false;
             primeiraDoTipo(l, false).pontos.resize(1);
             return true;
         }},
        {"a polygon with two points", [](LinhaTabelaBlocos& l) {
             primeiraDoTipo(l, true).pontos.resize(2);
             return true;
         }},
        {"points out of their order", [](LinhaTabelaBlocos& l) {
             if (!temLinha(l)) return false;
             EntradaLinha& e = primeiraDoTipo(l, false);
             std::swap(e.pontos.front(), e.pontos.back());
             // With fewer than two points the swap changes nothing, so the fault is reported as
             // not applicable.
             return e.pontos.size() >= 2;
         }},
        {"a point out of bounds", [](LinhaTabelaBlocos& l) {
             // y becomes 403 to 1403, past the 402 the random walk clamps line points to.
             l.entradas[entre(0, static_cast<long>(l.entradas.size()) - 1)].pontos.front().y = 403 + entre(0, 1000);
             return true;
         }},
        {"a coordinate not a number", [](LinhaTabelaBlocos& l) {
             l.entradas[entre(0, static_cast<long>(l.entradas.size()) - 1)].pontos.back().x =
                 std::numeric_limits<double>::quiet_NaN();
             return true;
         }},
        {"a type that is no terrain type", [](LinhaTabelaBlocos& l) {
             static const char ruins[] = {0, 5, 9, 13, 16, 100, -3};
             l.entradas[entre(0, static_cast<long>(l.entradas.size()) - 1)].tipo = ruins[entre(0, 6)];
             return true;
         }},
        {"an unknown condition", [](LinhaTabelaBlocos& l) {
             // Either QUANT_CONDICOES up to 50 past it, or -1 to -50.
             l.entradas[entre(0, static_cast<long>(l.entradas.size()) - 1)].condicao =
                 static_cast<char>(unif() < 0.5 ? QUANT_CONDICOES + entre(0, 50) : -entre(1, 50));
             return true;
         }},
        {"more lines than the catalogue holds", [](LinhaTabelaBlocos& l) {
             EntradaLinha e;
             e.tipo = LC_TIPO_PISO;
             e.condicao = CONDICAO_SEMPRE;
             e.enfeite = false;
             e.dirGelo = 0;
             e.pontos = {{0, 290}, {10, 290}};
             // CATALOGO_MAX_LINHAS + 1 copies of a short level floor under CONDICAO_SEMPRE, one
             // past the limit even in a row with no other lines.
             l.entradas.insert(l.entradas.begin(), CATALOGO_MAX_LINHAS + 1, e);
             return true;
         }},
        {"more polygons than the catalogue holds", [](LinhaTabelaBlocos& l) {
             EntradaLinha rocha = primeiraDoTipo(l, true);
             rocha.tipo = LC_TIPO_POLIGONO_1;
             rocha.condicao = CONDICAO_SEMPRE;
             rocha.enfeite = false;
             // CATALOGO_MAX_POLIGONOS + 1 always-present rock polygons are appended after the
             // existing entries.
             l.entradas.insert(l.entradas.end(), CATALOGO_MAX_POLIGONOS + 1, rocha);
             return true;
         }},
        {"the last entry no rock", [](LinhaTabelaBlocos& l) {
             EntradaLinha fundo = primeiraDoTipo(l, true);
             fundo.tipo = LC_TIPO_POLIGONO_2;
             fundo.condicao = CONDICAO_SEMPRE;
             l.entradas.push_back(fundo);
             return true;
         }},
        {"an ornament polygon", [](LinhaTabelaBlocos& l) {
             primeiraDoTipo(l, true).enfeite = true;
             return true;
         }},
        {"an ice ledge of another length", [](LinhaTabelaBlocos& l) {
             for (EntradaLinha& e : l.entradas)
                 if (e.tipo == LC_TIPO_GELO) {
                     // Only the first ice entry changes: 1 to 100 long, sometimes plus 0.25,
                     // nudged off 48; being whole or ending in .25 it is never 47.5, the other
                     // length the random entries use.
                     e.pontos[1].x = e.pontos[0].x + entre(1, 100) + (unif() < 0.5 ? 0.25 : 0);
                     if (e.pontos[1].x - e.pontos[0].x == 48.0) e.pontos[1].x += 1;
                     return true;
                 }
             return false;
         }},
        {"a side on a line that is no ice ledge", [](LinhaTabelaBlocos& l) {
             for (EntradaLinha& e : l.entradas)
                 if (e.tipo != LC_TIPO_GELO) {
                     e.dirGelo = static_cast<short>(unif() < 0.5 ? 1 : -1);
                     return true;
                 }
             return false;
         }},
        {"a stain picture that does not exist", [](LinhaTabelaBlocos& l) {
             l.mancha.tem = true;
             l.mancha.tipo = static_cast<char>(unif() < 0.5 ? 0 : entre(4, 127));
             l.mancha.posx = 100;
             l.mancha.posy = 100;
             return true;
         }},
        {"a stain far off the block", [](LinhaTabelaBlocos& l) {
             l.mancha.tem = true;
             l.mancha.tipo = 1;
             l.mancha.posx = static_cast<int>(unif() < 0.5 ? entre(1000, 2147483647L) : -entre(1000, 2147483647L));
             l.mancha.posy = 100;
             return true;
         }},
    };
    return lista;
}

// --- The settings file ----------------------------------------------------

void fuzzConfig(int vezes) {
    for (int i = 0; i < vezes; ++i) {
        // Files of 0 to 4 bytes, each byte half the time 0 or 1 and otherwise any value.
        std::vector<unsigned char> bytes(static_cast<size_t>(entre(0, 4)));
        for (unsigned char& b : bytes) b = static_cast<unsigned char>(unif() < 0.5 ? entre(0, 1) : entre(0, 255));
        caso = "settings file of " + std::to_string(bytes.size()) + " bytes";
        for (unsigned char b : bytes) caso += " " + std::to_string(b);
        {
            std::FILE* f = std::fopen(ARQUIVO_CONFIG, "wb");
            if (!f) falha("cannot write the settings file here");
            if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
        // Reset before each load so values from the previous round cannot hide a load that leaves
        // a flag alone.
        _G_config = Config();
        carregaConfig();
        unsigned char lidos[sizeof(Config)];
        // The loaded Config is checked byte by byte, so any byte above 1 fails.
        std::memcpy(lidos, &_G_config, sizeof lidos);
        for (unsigned char b : lidos)
            if (b > 1) falha("a flag holds the byte " + std::to_string(b) + ", no bool");
        // For bytes 2 and 7 the flags are false and true and must be written back as 0 and 1; an
        // empty file gives both false.
        const bool telaCheia = !bytes.empty() && bytes[0] == 1;
        const bool zerou = bytes.size() >= 2 && bytes[1] != 0;
        if (_G_config.telaCheia != telaCheia || _G_config.zerou != zerou) falha("flags read wrong");
        salvaConfig();
        std::FILE* f = std::fopen(ARQUIVO_CONFIG, "rb");
        // Eight bytes of room, so a file longer than two shows in the count.
        unsigned char escritos[8];
        const size_t n = f ? std::fread(escritos, 1, sizeof escritos, f) : 0;
        if (f) std::fclose(f);
        if (n != 2 || escritos[0] != (telaCheia ? 1 : 0) || escritos[1] != (zerou ? 1 : 0))
            falha("written back as " + std::to_string(n) + " bytes, not the two flags");
    }
    // The file is removed and the config reset so nothing carries over to a later run.
    std::remove(ARQUIVO_CONFIG);
    _G_config = Config();
}

}  // namespace

// Exit code 2 marks bad arguments or setup trouble, apart from the 1 of a failed case.
int main(int argc, char** argv) {
    std::string jogo = VYRN_GAME_DIR;
    long casos = 2000;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool temValor = i + 1 < argc;
        // atol gives 0 for text that is no number, which skips the random cases and the settings
        // files.
        if (a == "--casos" && temValor) casos = std::atol(argv[++i]);
        else if (a == "--semente" && temValor) semente = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else if (a == "--jogo" && temValor) jogo = argv[++i];
        else {
            std::fprintf(stderr, "usage: fuzz_dados [--casos N] [--semente S] [--jogo DIR]\n");
            return 2;
        }
    }
    sorteio.seed(semente);
    // SYSTEM_NONE starts the library without a display; errno and atexit serve as its error
    // variable and exit hook.
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 2;
    set_color_depth(32);
    char aqui[4096];
    // The working directory is saved, the game directory entered only to load resources.dat, then
    // the old one restored, so fuzz_linha.txt and the settings file land where the program
    // started.
    if (!getcwd(aqui, sizeof aqui) || chdir(jogo.c_str()) != 0) {
        std::fprintf(stderr, "fuzz_dados: cannot enter %s\n", jogo.c_str());
        return 2;
    }
    _G_dados = load_datafile("resources.dat");
    if (!_G_dados || chdir(aqui) != 0) {
        std::fprintf(stderr, "fuzz_dados: cannot load resources.dat in %s\n", jogo.c_str());
        return 2;
    }
    tela = create_bitmap(400, 300);
    // Report boxes become a count and a text instead of being shown, which is how every check on
    // caixas sees them.
    gravadorMensagem = [](const std::string& l1, const std::string& l2, const std::string& l3) {
        ++caixas;
        ultimaCaixa = l1 + " / " + l2 + " / " + l3;
    };

    const std::vector<short> ids = blocosComConteudo();
    long passaram = 0, recusadas = 0, estragosVistos = 0;
    // The table's own rows first: they pass and build.
    for (short b : ids) {
        caso = "row " + std::to_string(b);
        // The checker runs a second time only to quote its first message.
        if (!verificaLinhaBloco(b).empty()) falha("the table's row fails the checker: " + verificaLinhaBloco(b).front());
        constroiEConfere(tabelaBlocos[b]);
    }
    for (long n = 0; n < casos; ++n) {
        LinhaTabelaBlocos l;
        const short origem = ids[entre(0, static_cast<long>(ids.size()) - 1)];
        // Every fourth case, n = 3, 7, 11 and so on, is a row of 0 to 30 random entries; the rest
        // are table rows given 1 to 4 mutations.
        if (n % 4 == 3) {
            // A row made up from nothing.
            caso = "case " + std::to_string(n) + ", a random row";
            l.mancha = {unif() < 0.3, static_cast<int>(entre(-100, 500)), static_cast<int>(entre(-100, 402)), static_cast<char>(entre(0, 4))};
            const long quantas = entre(0, 30);
            for (long i = 0; i < quantas; ++i) l.entradas.push_back(entradaAleatoria());
        } else {
            caso = "case " + std::to_string(n) + ", row " + std::to_string(origem) + " mutated";
            l = tabelaBlocos[origem];
            const long quantas = entre(1, 4);
            for (long i = 0; i < quantas; ++i) muta(l);
        }
        // Refused rows are only counted; just rows that pass are built.
        if (verificaLinha(l, "fuzz").empty()) {
            ++passaram;
            constroiEConfere(l);
        } else {
            ++recusadas;
        }

        // One known fault in a good row: the checker must say so.
        const Estrago& estrago = estragos()[static_cast<size_t>(n) % estragos().size()];
        // A fresh copy of the table row, which already passed the checker, so the planted fault is
        // the only thing wrong with it.
        LinhaTabelaBlocos ruim = tabelaBlocos[origem];
        caso = "row " + std::to_string(origem) + " with " + estrago.nome;
        // Faults that do not apply, such as a line fault on a row of polygons only, are skipped
        // and not counted.
        if (estrago.aplica(ruim)) {
            ++estragosVistos;
            if (verificaLinha(ruim, "fuzz").empty()) falha("the checker passed it\n" + textoLinha(ruim));
        }
    }
    fuzzConfig(static_cast<int>(std::min(casos, 5000L)));
    destroy_bitmap(tela);
    std::printf("fuzz passed: seed %u, %zu table rows, %ld rows tried: %ld passed the checker and built, %ld refused; "
                "%ld rows with a known fault all reported; %ld settings files\n",
                semente, ids.size(), casos, passaram, recusadas, estragosVistos, std::min(casos, 5000L));
    // Reached only when every check held, so the row file survives any failure.
    std::remove("fuzz_linha.txt");
    return 0;
}
