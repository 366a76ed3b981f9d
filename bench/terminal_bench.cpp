// The program in a terminal. Goals: a key that changes a field reaches the
// terminal within 2 ms, as the cells it changed; a plot goes out as sixel
// within 50 ms of the graphics screen being drawn, as symbols within 10 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "LargeFixtures.h"
#include "platform/terminal/TerminalPicture.h"
#include "support/PngFile.h"
#include "support/PtyProgram.h"
#include "support/RunZyl.h"

namespace zyl {
namespace {

// The screen of `zyl plot` of five datasets of 2000 values.
GraphicsScreen largePlot()
{
    test::TempDir dir;
    test::writeText(dir.path / "LARGE.ZYL", bench::largeDatafile(bench::largeDatasets()));
    GraphicsScreen graphics;
    graphics.setMode(480);
    if (test::runZyl(dir.path, {"plot", "LARGE", "--png", "large.png"}).status != 0)
        return graphics;
    const test::Png png = test::readPng(dir.path / "large.png");
    for (int y = 0; y < png.height && y < 480; ++y)
        for (int x = 0; x < png.width; ++x)
            graphics.setPixel(x, y, std::max(png.index(x, y), 0));
    return graphics;
}

// A terminal of 120 x 40 cells of 10 x 20 pixels: the plot 1066 x 800.
void BM_TerminalPlotAsSixel(benchmark::State& state)
{
    const GraphicsScreen graphics = largePlot();
    TerminalPicture picture(GraphicsProtocol::Sixel);
    const CellSize cell{10, 20};
    const Placement at = fitPicture(120, 39, cell);
    std::size_t bytes = 0;
    for (auto _ : state)
        bytes = picture.image(graphics, at, cell).size();
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetLabel("goal: at most 50 ms");
}
BENCHMARK(BM_TerminalPlotAsSixel)->Unit(benchmark::kMillisecond);

// The same plot as symbols over a large terminal of 200 x 60 cells.
void BM_TerminalPlotAsSymbols(benchmark::State& state)
{
    const GraphicsScreen graphics = largePlot();
    TerminalPicture picture(GraphicsProtocol::Symbols);
    const Placement at = fitPicture(200, 60, CellSize{});
    for (auto _ : state)
        benchmark::DoNotOptimize(picture.symbols(graphics, at).data());
    state.SetLabel("goal: at most 10 ms");
}
BENCHMARK(BM_TerminalPlotAsSymbols)->Unit(benchmark::kMillisecond);

// The whole program on a pseudo-terminal, at the load prompt's field: the
// time from a key written to the first of the output it brings.
void BM_TerminalKeyToOutput(benchmark::State& state)
{
    test::TempDir dir;
    // The graphics are not asked for with --graphics symbols; the title
    // waits for a key, the main menu for 3.
    const test::PtyProgram program(dir.path, {"--terminal", "--graphics", "symbols"}, 100, 30);
    program.readUntilQuiet(300);
    program.type("x");
    program.readUntil("MAIN MENU");
    program.type("3");
    if (program.readUntil("load?").find("load?") == std::string::npos)
        state.SkipWithError("no load prompt");
    program.readUntilQuiet(50);
    std::size_t bytes = 0;
    bool typed = false;
    for (auto _ : state) {
        // A letter, then Backspace: the field never fills.
        const char* key = typed ? "\x7f" : "A";
        typed = !typed;
        const auto start = std::chrono::steady_clock::now();
        program.type(key);
        if (!program.waitForOutput(1000))
            state.SkipWithError("no output for a key");
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        bytes += program.readUntilQuiet(5).size();
    }
    state.counters["bytes per key"] =
        benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
    state.SetLabel("goal: at most 2 ms");
}
BENCHMARK(BM_TerminalKeyToOutput)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zyl
