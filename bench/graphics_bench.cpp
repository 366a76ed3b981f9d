// Drawing speed of the graphics screen: a plot draws hundreds of texts and
// the title screen fills the whole screen.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/GraphicsScreen.h"
#include "plot/VectorFont.h"

namespace zyl {
namespace {

void BM_DrawTextLine(benchmark::State& state)
{
    GraphicsScreen screen;
    screen.setWindow(0, 0, 1000, 1000);
    const GlyphTable glyphs = loadGlyphTable();
    std::string text = "#1  N=  125 AVG=  12.345 SD=  0.1234 %UNDER 0.01 CPK 1.33 ";
    text.resize(60, 'X');
    for (auto _ : state) {
        drawText(screen, glyphs, text, 10, 128, 4, 0, 15, 6, 0);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_DrawTextLine);

void BM_FloodFillFullScreen(benchmark::State& state)
{
    GraphicsScreen screen;
    int colour = 1;
    for (auto _ : state) {
        screen.paint(350, 240, colour, colour);
        colour = colour % 15 + 1;
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 640 * 480);
}
BENCHMARK(BM_FloodFillFullScreen);

}  // namespace
}  // namespace zyl
