// Runs visits of the game screen headless with a scripted input and writes
// frames as PNG pictures and a trace of every frame.
//
// Usage: conduz_jogo [options]
//   --jogo DIR           folder with resources.dat and streams.dat (default: the build's)
//   --checkpoint N       checkpoint of the first visit (0 a new run)
//   --relogio S          countdown saved with that checkpoint (default 1501)
//   --escada2            he carried the second ladder at checkpoint 18
//   --mapa F,M,D         the three draws of the map, each 0..1 (default 0.1,0.1,0.1)
//   --fps N              frames per second of the fixed frame time (default 70)
//   --ms N               length of the run in ms (default 10000)
//   --visitas N          visits of the game screen at most (default 1)
//   --semente N          seed of the random generator (default 1)
//   --poe B,X,Y          at the start of each visit put him in block B at (X, Y)
//   --roteiro FILE       script: lines "FROM_MS TO_MS KEY..." (# starts a comment)
//   --teclas "DE ATE K.."  one script line on the command line (repeatable)
//   --png-cada N         write every N-th frame
//   --png-quadros A,B,.. write these frames
//   --saida DIR          where the pictures go (default .)
//   --traco FILE         a CSV line per frame
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <allegro.h>

#include "assets/gravapng.h"
#include "climbers/protagonista.h"
#include "frame/definicoes.h"
#include "frame/musica.h"
#include "screens/conducao.h"
#include "screens/progresso.h"

namespace {

[[noreturn]] void uso(const std::string& erro) {
    std::fprintf(stderr, "conduz_jogo: %s\n(see the comment at the top of tools/conduz_jogo.cpp)\n", erro.c_str());
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
    Conducao c;
    std::string jogo = VYRN_GAME_DIR;
    std::string saida = ".";
    std::string traco;
    int pngCada = 0;
    std::set<int> pngQuadros;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto valor = [&]() -> std::string {
            if (i + 1 >= argc) uso(a + " needs a value");
            return argv[++i];
        };
        if (a == "--jogo") jogo = valor();
        else if (a == "--checkpoint") c.checkpoint = static_cast<char>(std::atoi(valor().c_str()));
        else if (a == "--relogio") c.relogioCheckpoint = std::atoi(valor().c_str());
        else if (a == "--escada2") c.lembraEscada2 = true;
        else if (a == "--mapa") {
            if (std::sscanf(valor().c_str(), "%lf,%lf,%lf", &c.sorteioFacil, &c.sorteioMedia, &c.sorteioDificil) != 3)
                uso("--mapa F,M,D");
        } else if (a == "--poe") {
            int b = 0;
            if (std::sscanf(valor().c_str(), "%d,%lf,%lf", &b, &c.xInicial, &c.yInicial) != 3 || b <= 0)
                uso("--poe BLOCK,X,Y");
            c.blocoInicial = static_cast<short>(b);
        } else if (a == "--fps") c.quadrosPorSegundo = std::atof(valor().c_str());
        else if (a == "--ms") c.duracaoMs = std::strtoul(valor().c_str(), nullptr, 10);
        else if (a == "--visitas") c.visitas = std::atoi(valor().c_str());
        else if (a == "--semente") c.semente = static_cast<unsigned>(std::strtoul(valor().c_str(), nullptr, 10));
        else if (a == "--roteiro") {
            std::string erro;
            if (!leRoteiro(valor(), c.roteiro, erro)) uso(erro);
        } else if (a == "--teclas") {
            TeclasNoTempo t;
            std::string erro;
            if (!leLinhaRoteiro(valor(), t, erro)) uso(erro);
            c.roteiro.push_back(t);
        } else if (a == "--png-cada") pngCada = std::atoi(valor().c_str());
        else if (a == "--png-quadros") {
            std::istringstream in(valor());
            std::string n;
            while (std::getline(in, n, ',')) pngQuadros.insert(std::atoi(n.c_str()));
        } else if (a == "--saida") saida = valor();
        else if (a == "--traco") traco = valor();
        else uso("unknown option " + a);
    }
    if (c.checkpoint < 0 || c.checkpoint > 18) uso("--checkpoint 0..18");
    if (c.quadrosPorSegundo <= 0) uso("--fps must be positive");

    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 2;
    set_color_depth(32);
    char diretorio[4096];
    const std::string saidaAbsoluta =
        saida[0] == '/' ? saida : std::string(getcwd(diretorio, sizeof diretorio) ? diretorio : ".") + "/" + saida;
    const std::string tracoAbsoluto =
        traco.empty() || traco[0] == '/' ? traco : std::string(diretorio) + "/" + traco;
    mkdir(saidaAbsoluta.c_str(), 0755);
    if (chdir(jogo.c_str()) != 0) uso("cannot enter " + jogo);
    _G_dados = load_datafile("resources.dat");
    if (!_G_dados) uso("cannot load resources.dat in " + jogo);
    avalancheMP3.carregar(MUSICA_AVALANCHE);
    windMP3.carregar(MUSICA_WIND);
    deathMP3.carregar(MUSICA_DEATH);
    heroiMP3.carregar(MUSICA_HEROI);

    std::ofstream csv;
    if (!tracoAbsoluto.empty()) {
        csv.open(tracoAbsoluto);
        csv << "quadro,ms,etapa,dialogo,bloco,x,y,estado,morreu,contagem,checkpoint,pausa,balao\n";
    }
    int escritas = 0;
    c.aoFimDoQuadro = [&](int quadro, unsigned long ms, const Jogo& j, BITMAP* buffer) {
        if ((pngCada > 0 && quadro % pngCada == 0) || pngQuadros.count(quadro)) {
            char nome[64];
            std::snprintf(nome, sizeof nome, "/quadro_%05d.png", quadro);
            if (gravaPng(buffer, saidaAbsoluta + nome)) ++escritas;
        }
        if (csv.is_open()) {
            const Protagonista& o = *j.Olek;
            csv << quadro << ',' << ms << ',' << j.etapa << ',' << j.etapaIntroTuto << ','
                << j.Olek->blocoAtual() << ',' << o.posx << ',' << o.posy << ',' << static_cast<int>(o.estado) << ','
                << o.morreu << ',' << _G_contagemRegressivaFase << ',' << static_cast<int>(_G_checkpointParaFase)
                << ',' << j.pausaEngineProtag << ',' << j.mostrarBalao << '\n';
        }
    };
    const ResultadoConducao r = conduzJogo(c);
    std::printf("frames %d, visits %d, %lu ms, last screen %d, checkpoint %d, countdown %d, pictures %d\n", r.quadros,
                r.visitas, r.ms, r.telaFinal, _G_checkpointParaFase, _G_contagemRegressivaFase, escritas);
    return 0;
}
