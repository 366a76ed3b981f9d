// Whole-process timings: what a user waits for when starting the program
// headless and when plotting in batch.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdint>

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
}
BENCHMARK(BM_HeadlessStartToMainMenu)->Unit(benchmark::kMillisecond);

// A datafile of five raw datasets of 2000 values each, normal about 10 with
// different spreads, limits 4 and 16 on a linear scale 0 to 20.
std::string largeDatafile()
{
    std::string text = "ZYL V3.30\r\n";
    const char* labels[19] = {"PLOT TITLE:", "DESCRIPTION #1:", "DESCRIPTION #2:", "SCALE HEADING:", "USER ID:",
                              "LSL:", "USL:", "LEGEND #1:", "LEGEND #2:", "LEGEND #3:", "LEGEND #4:", "LEGEND #5:",
                              "NOT USED", "NOT USED", "SCALE MIN:", "SCALE MAX:", "SCALE DEC PTS:", "SCALE TYPE:",
                              "NOT USED"};
    const char* values[19] = {"LARGE", "", "", "LENGTH", "QA", "4", "16", "ONE", "TWO", "THREE", "FOUR", "FIVE",
                              "", "", "0", "20", "1", "LIN", ""};
    char buffer[64];
    for (int i = 0; i < 19; ++i) {
        std::snprintf(buffer, sizeof buffer, "%-19s", labels[i]);
        text += std::string(buffer) + values[i] + "\r\n";
    }
    std::uint32_t seed = 12345;
    const auto uniform = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / 16777216.0;
    };
    for (int k = 1; k <= 5; ++k) {
        std::snprintf(buffer, sizeof buffer, "DATASET #%d:        %s\r\n 2000 = SAMPLE SIZE\r\n", k, values[6 + k]);
        text += buffer;
        for (int i = 0; i < 2000; ++i) {
            const double u1 = uniform(), u2 = uniform();
            const double z = std::sqrt(-2 * std::log(1 - u1)) * std::cos(6.283185307 * u2);
            std::snprintf(buffer, sizeof buffer, " %.3f \r\n", 10 + (0.8 + 0.2 * k) * z);
            text += buffer;
        }
    }
    return text;
}

// `zyl plot` of five datasets of 2000 values: the whole process, from the
// start to the PNG and the statistics block on standard output.
void BM_BatchPlotOfFiveLargeDatasets(benchmark::State& state)
{
    test::TempDir dir;
    test::writeText(dir.path / "LARGE.ZYL", largeDatafile());
    if (state.range(0) == 1)  // histogram, normality bands and intervals on
        test::writeText(dir.path / "ZYL.CFG", "Y\r\n3\r\n95\r\nLIN\r\n1\r\n1\r\n1\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n"
                                              "1\r\nLPT1\r\nN\r\n6\r\nY\r\nY\r\nN\r\n");
    for (auto _ : state) {
        const auto r = test::runZyl(dir.path, {"plot", "LARGE", "--png", "large.png"});
        if (r.status != 0)
            state.SkipWithError("zyl plot failed");
    }
}
BENCHMARK(BM_BatchPlotOfFiveLargeDatasets)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zyl
