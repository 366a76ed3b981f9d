// Whole-process timings: what a user waits for when starting the program
// headless and when plotting in batch, beside R drawing the same numbers.
// Goals: the start to the main menu at most 3 ms, `zyl plot` of five
// datasets of 2000 numbers at most 5 ms (R takes a few hundred times that),
// and to PDF at most twice its time to PNG.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "LargeFixtures.h"
#include "Peers.h"
#include "support/RunZyl.h"

namespace zyl {
namespace {

// Start-up through the title screen to the main menu; the script then runs out.
void BM_HeadlessStartToMainMenu(benchmark::State& state)
{
    test::TempDir dir;
    test::writeText(dir.path / "k", "x");
    for (auto _ : state) {
        const auto r = test::runZyl(dir.path, {"--headless", "--keys", "k", "--clock", "12-22-2026 10:00:00"});
        if (r.status != 3)
            state.SkipWithError("the program did not reach the main menu");
    }
    state.SetLabel("goal: at most 3 ms");
}
BENCHMARK(BM_HeadlessStartToMainMenu)->Unit(benchmark::kMillisecond);

using bench::largeCsv;
using bench::largeDatafile;
using bench::largeDatasets;

// `zyl plot` of five datasets of 2000 values: the whole process, from the
// start to the picture and the statistics block on standard output. The
// picture is the screen's PNG, or the HP-GL plotter's drawing as PDF (goal:
// within twice the time of the PNG).
void BM_BatchPlotOfFiveLargeDatasets(benchmark::State& state)
{
    test::TempDir dir;
    test::writeText(dir.path / "LARGE.ZYL", largeDatafile(largeDatasets()));
    if (state.range(0) == 1)  // histogram, normality bands and intervals on
        test::writeText(dir.path / "ZYL.CFG", "Y\r\n3\r\n95\r\nLIN\r\n1\r\n1\r\n1\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n"
                                              "1\r\nLPT1\r\nN\r\n6\r\nY\r\nY\r\nN\r\n");
    const bool pdf = state.range(1) == 1;
    for (auto _ : state) {
        const auto r =
            test::runZyl(dir.path, {"plot", "LARGE", pdf ? "--pdf" : "--png", pdf ? "large.pdf" : "large.png"});
        if (r.status != 0)
            state.SkipWithError("zyl plot failed");
    }
    state.SetLabel(pdf ? "PDF; goal: at most 2 x the PNG" : "PNG; goal: at most 5 ms");
}
BENCHMARK(BM_BatchPlotOfFiveLargeDatasets)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

// The same where no picture of that name is there to be replaced: the file
// system's part of replacing one (on ext4, starting to write the new file
// out when it is renamed over the old) shows as the difference.
void BM_BatchPlotOfFiveLargeDatasetsToANewPicture(benchmark::State& state)
{
    test::TempDir dir;
    test::writeText(dir.path / "LARGE.ZYL", largeDatafile(largeDatasets()));
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(dir.path / "large.png");
        state.ResumeTiming();
        const auto r = test::runZyl(dir.path, {"plot", "LARGE", "--png", "large.png"});
        if (r.status != 0)
            state.SkipWithError("zyl plot failed");
    }
}
BENCHMARK(BM_BatchPlotOfFiveLargeDatasetsToANewPicture)->Unit(benchmark::kMillisecond);

// The same numbers in R: a normal probability plot of the first dataset,
// the other four as points over it, written as a 640 x 480 PNG.
void BM_RQqnormOfFiveLargeDatasets(benchmark::State& state)
{
    const std::string& r = bench::rscript().path;
    if (r.empty()) {
        state.SkipWithError(("skipped: " + bench::rscript().refusal).c_str());
        return;
    }
    test::TempDir dir;
    test::writeText(dir.path / "large.csv", largeCsv(largeDatasets()));
    test::writeText(dir.path / "qq.R", "x <- as.matrix(read.csv(\"large.csv\", header = FALSE))\n"
                                       "png(\"large.png\", width = 640, height = 480)\n"
                                       "qqnorm(x[, 1], ylim = range(x))\n"
                                       "for (k in 2:5) points(qqnorm(x[, k], plot.it = FALSE), col = k)\n"
                                       "invisible(dev.off())\n");
    // runZyl starts whichever binary the launch names.
    const test::Launch launch{r, {}};
    for (auto _ : state) {
        const auto run = test::runZyl(dir.path, {"--vanilla", "qq.R"}, launch);
        if (run.status != 0 || !std::filesystem::exists(dir.path / "large.png"))
            state.SkipWithError(("R failed: " + run.err).c_str());
    }
}
BENCHMARK(BM_RQqnormOfFiveLargeDatasets)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace zyl
