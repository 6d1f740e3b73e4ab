// Benchmarks run headless, like the unit tests: memory bitmaps, datafiles and
// packed files work without a display.
#include <benchmark/benchmark.h>

#include <cerrno>
#include <cstdlib>

#include <allegro.h>

int main(int argc, char** argv) {
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 2;
    set_color_depth(32);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
