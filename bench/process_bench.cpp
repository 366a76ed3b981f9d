// Whole-process timings: what a user waits for when starting the program
// headless and when plotting in batch, beside R drawing the same numbers.
// Goals: the start to the main menu at most 3 ms, `zyl plot` of five
// datasets of 2000 numbers at most 5 ms (R takes a few hundred times that),
// and to PDF at most twice its time to PNG.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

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

// Five datasets of 2000 values each, normal about 10 with different spreads,
// as the text both programs read: columns [k][i].
using LargeDatasets = std::array<std::array<std::string, 2000>, 5>;

LargeDatasets largeDatasets()
{
    LargeDatasets values;
    std::uint32_t seed = 12345;
    const auto uniform = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) / 16777216.0;
    };
    char buffer[32];
    for (std::size_t k = 0; k < values.size(); ++k)
        for (std::string& value : values[k]) {
            const double u1 = uniform(), u2 = uniform();
            const double z = std::sqrt(-2 * std::log(1 - u1)) * std::cos(6.283185307 * u2);
            std::snprintf(buffer, sizeof buffer, "%.3f", 10 + (1.0 + 0.2 * static_cast<double>(k)) * z);
            value = buffer;
        }
    return values;
}

// The datasets as a datafile: limits 4 and 16 on a linear scale 0 to 20.
std::string largeDatafile(const LargeDatasets& datasets)
{
    std::string text = "ZYL V3.30\r\n";
    const char* labels[19] = {
        "PLOT TITLE:", "DESCRIPTION #1:", "DESCRIPTION #2:", "SCALE HEADING:", "USER ID:",   "LSL:",     "USL:",
        "LEGEND #1:",  "LEGEND #2:",      "LEGEND #3:",      "LEGEND #4:",     "LEGEND #5:", "NOT USED", "NOT USED",
        "SCALE MIN:",  "SCALE MAX:",      "SCALE DEC PTS:",  "SCALE TYPE:",    "NOT USED"};
    const char* values[19] = {"LARGE", "",     "", "LENGTH", "QA", "4",  "16", "ONE", "TWO", "THREE",
                              "FOUR",  "FIVE", "", "",       "0",  "20", "1",  "LIN", ""};
    char buffer[64];
    for (int i = 0; i < 19; ++i) {
        std::snprintf(buffer, sizeof buffer, "%-19s", labels[i]);
        text += std::string(buffer) + values[i] + "\r\n";
    }
    for (std::size_t k = 0; k < datasets.size(); ++k) {
        std::snprintf(buffer, sizeof buffer, "DATASET #%zu:        %s\r\n 2000 = SAMPLE SIZE\r\n", k + 1,
                      values[7 + k]);
        text += buffer;
        for (const std::string& value : datasets[k])
            text += " " + value + " \r\n";
    }
    return text;
}

// The datasets as five columns of comma-separated values.
std::string largeCsv(const LargeDatasets& datasets)
{
    std::string text;
    for (std::size_t i = 0; i < datasets[0].size(); ++i)
        for (std::size_t k = 0; k < datasets.size(); ++k)
            text += datasets[k][i] + (k + 1 < datasets.size() ? "," : "\n");
    return text;
}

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

// Rscript on the search path, or an empty path.
std::filesystem::path rscript()
{
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / "Rscript";
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

// The same numbers in R: a normal probability plot of the first dataset,
// the other four as points over it, written as a 640 x 480 PNG.
void BM_RQqnormOfFiveLargeDatasets(benchmark::State& state)
{
    const std::filesystem::path r = rscript();
    if (r.empty()) {
        state.SkipWithError("R is not installed (apt-get install r-base-core to compare)");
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
    const test::Launch launch{r.string(), {}};
    for (auto _ : state) {
        const auto run = test::runZyl(dir.path, {"--vanilla", "qq.R"}, launch);
        if (run.status != 0 || !std::filesystem::exists(dir.path / "large.png"))
            state.SkipWithError(("R failed: " + run.err).c_str());
    }
}
BENCHMARK(BM_RQqnormOfFiveLargeDatasets)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace zyl
