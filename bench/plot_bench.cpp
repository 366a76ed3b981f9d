// Drawing speed of the screen plot: five datasets of 2000 values each, the
// largest plot a datafile can hold, from the frame to the statistics block,
// and the time to write its picture.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "datafile/ConfigurationFile.h"
#include "platform/ScreenImage.h"
#include "platform/posix/HostFiles.h"
#include "plot/DrawPlot.h"
#include "plotmodel/StatisticsBlock.h"
#include "shell/ProgramState.h"
#include "support/FilledDataset.h"
#include "support/TestMachine.h"

namespace zyl {
namespace {

// Times two things apart from each other: drawing a full plot, and turning the drawn screen into a
// PNG file. Both start from the datafile built here, whose values follow a fixed formula, so every
// run draws the same plot. A PlotContext ties the test machine, glyphs, input and records
// together, and renderPlot leaves its pixels in the machine's screen, where the picture benchmark
// picks them up.
ProgramState fullDatafile()
{
    ProgramState state;
    state.configuration = defaultConfiguration();
    state.currentDatafileName = "BENCH";
    state.scaleSettings = {2, 12, 0, 14, 14, "#0.00"};
    Datafile& d = state.datafile;
    d.text(line::title) = "BENCHMARK";
    d.text(line::scaleHeading) = "MILLIMETRES";
    d.text(line::lsl) = "2";
    d.text(line::usl) = "12";
    d.text(line::scaleType) = "LIN";
    for (int k = 1; k <= datasetCount; ++k) {
        d.text(line::legend1 + k - 1) = "SAMPLE " + std::to_string(k);
        // Unsorted values: the plot sorts them as a fresh datafile needs.
        std::vector<float> values;
        for (int i = 1; i <= maxDatasetValues; ++i) {
            // The fractional part spreads over 0 to 1, and the scaling keeps u between 0.001 and
            // 0.999, since the normal quantile is infinite at 0 and 1. For i = 1, u is about
            // 0.618.
            const double u = std::fmod(i * 0.6180339887, 1.0) * 0.998 + 0.001;
            // Centres the datasets 1.5 apart, from 4.5 for k = 1 to 10.5 for k = 5.
            values.push_back(static_cast<float>(3 + 1.5 * k + normalQuantile(u)));
        }
        test::fillRawDataset(d.dataset(k), values);
    }
    return state;
}

void renderFullPlot(benchmark::State& bench, bool allOptions)
{
    test::TestMachine tm;
    const GlyphTable glyphs = loadGlyphTable();
    const ProgramState fresh = fullDatafile();
    ProgramState state = fresh;
    // Set once before the loop, which restores only the datafile, so the options hold for each
    // iteration.
    if (allOptions) {
        state.configuration[cfg::normalityBands] = "Y";
        state.configuration[cfg::histogram] = "Y";
        state.configuration[cfg::confidenceIntervals] = "95";
    }
    PlotRecords records;
    std::vector<StatisticsText> texts;
    for (auto _ : bench) {
        // Brings back the unsorted values; without this, later iterations would sort data already
        // in order. The copy is part of the measured time.
        state.datafile = fresh.datafile;
        texts.clear();
        PlotContext context(tm.machine, glyphs, plotInputOf(state), records);
        StatisticsBlockSteps block(context, texts);
        if (!renderPlot(context, &block).finished)
            bench.SkipWithError("the plot was not finished");
        benchmark::DoNotOptimize(tm.screen.graphics.pixels().data());
    }
    bench.SetItemsProcessed(bench.iterations() * datasetCount * maxDatasetValues);
}

void BM_RenderPlotFiveTimes2000(benchmark::State& bench) { renderFullPlot(bench, false); }
BENCHMARK(BM_RenderPlotFiveTimes2000)->Unit(benchmark::kMillisecond);

void BM_RenderPlotFiveTimes2000AllOptions(benchmark::State& bench) { renderFullPlot(bench, true); }
BENCHMARK(BM_RenderPlotFiveTimes2000AllOptions)->Unit(benchmark::kMillisecond);

void BM_WritePictureOfFullPlot(benchmark::State& bench)
{
    test::TestMachine tm;
    const GlyphTable glyphs = loadGlyphTable();
    ProgramState state = fullDatafile();
    PlotRecords records;
    PlotContext context(tm.machine, glyphs, plotInputOf(state), records);
    if (!renderPlot(context).finished)
        bench.SkipWithError("the plot was not finished");
    const std::string path = (std::filesystem::temp_directory_path() / "zyl-bench-plot.png").string();
    // Encoding and file replacement are timed together; the drawing above is not.
    for (auto _ : bench)
        replaceFileAt(path, encodePng(tm.screen.graphics));
    // The size has to be read before the file is removed.
    bench.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove(path);
}
BENCHMARK(BM_WritePictureOfFullPlot)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zyl
