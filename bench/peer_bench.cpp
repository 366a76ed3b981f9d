// Whole processes beside their peers, in CPU time (user and system) of the
// process: each iteration runs the program and its peer one after the
// other, in turns which goes first, and the figures are the medians of
// those pairs. Each item's label gives the ratio of the medians, its goal
// and whether the run is within it; a peer that is not installed makes the
// item say "skipped". make bench runs this with its folders on /dev/shm, so
// that saving a file by rename and fsync does not swing the figures.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "LargeFixtures.h"
#include "MeasuredRun.h"
#include "support/RunZyl.h"

namespace zyl {
namespace {

namespace fs = std::filesystem;

using bench::Measured;
using bench::runMeasured;

// The program's path when it is on the search path, else "".
std::string onPath(const std::string& program)
{
    if (program.find('/') != std::string::npos)
        return access(program.c_str(), X_OK) == 0 ? program : "";
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const fs::path candidate = fs::path(folder) / program;
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
    }
    return "";
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Pair {
    std::vector<std::string> program;
    int programStatus = 0;
    std::vector<std::string> peer;
    std::string peerName;
    double goal = 0;  // the most the ratio of the program to its peer may be
};

void measurePair(benchmark::State& state, const fs::path& dir, const Pair& pair)
{
    std::vector<double> program, peer;
    bool programFirst = true;
    for (auto _ : state) {
        Measured ours, theirs;
        if (programFirst) {
            ours = runMeasured(dir, pair.program);
            theirs = runMeasured(dir, pair.peer);
        } else {
            theirs = runMeasured(dir, pair.peer);
            ours = runMeasured(dir, pair.program);
        }
        programFirst = !programFirst;
        if (ours.status != pair.programStatus || theirs.status != 0) {
            state.SkipWithError(
                ((ours.status != pair.programStatus ? pair.program[1] : pair.peerName) + " failed").c_str());
            return;
        }
        state.SetIterationTime(ours.cpuSeconds);
        program.push_back(ours.cpuSeconds);
        peer.push_back(theirs.cpuSeconds);
    }
    const double ratio = median(program) / median(peer);
    state.counters["cpu_ms"] = 1000 * median(program);
    state.counters["peer_cpu_ms"] = 1000 * median(peer);
    state.counters["ratio"] = ratio;
    // A goal below 1 reads as a fraction of the peer: "1/80".
    const auto shown = [below = pair.goal < 1](double value) {
        char text[32];
        std::snprintf(text, sizeof text, below ? "1/%.3g" : "%.3g", below ? 1 / value : value);
        return std::string(text);
    };
    state.SetLabel(shown(ratio) + (pair.goal < 1 ? " of " : " x ") + pair.peerName + "; goal at most " +
                   shown(pair.goal) + ": " + (ratio <= pair.goal ? "within" : "ABOVE THE GOAL"));
}

// One folder for every item, filled once with all the inputs.
const fs::path& inputFolder()
{
    static const test::TempDir dir;
    static const bool written = [] {
        const bench::LargeDatasets datasets = bench::largeDatasets();
        test::writeText(dir.path / "LARGE.ZYL", bench::largeDatafile(datasets));
        test::writeText(dir.path / "LARGE.CSV", bench::largeCsv(datasets));
        std::FILE* file = std::fopen((dir.path / "EIGHT.CSV").c_str(), "wb");
        bench::normalCsvLines(
            6, [file](const char* line, int size) { std::fwrite(line, 1, static_cast<std::size_t>(size), file); });
        std::fclose(file);
        test::writeText(dir.path / "k", "x");
        test::writeText(dir.path / "qq.R", "x <- as.matrix(read.csv(\"LARGE.CSV\", header = FALSE))\n"
                                           "png(\"r.png\", width = 640, height = 480)\n"
                                           "qqnorm(x[, 1], ylim = range(x))\n"
                                           "for (k in 2:5) points(qqnorm(x[, k], plot.it = FALSE), col = k)\n"
                                           "invisible(dev.off())\n");
        return true;
    }();
    (void)written;
    return dir.path;
}

const std::vector<std::string> plotToPng{ZYL_BINARY, "plot", "LARGE", "--png", "large.png"};

// `zyl plot` of five datasets of 2000 to PNG against R's qqnorm of the same
// numbers, drawn as a 640 x 480 PNG.
void BM_PlotToPngBesideR(benchmark::State& state)
{
    const std::string r = onPath("Rscript");
    if (r.empty()) {
        state.SkipWithError("skipped: R (Rscript) is not installed");
        return;
    }
    measurePair(state, inputFolder(), {plotToPng, 0, {r, "--vanilla", "qq.R"}, "R qqnorm + png", 1.0 / 80});
}
BENCHMARK(BM_PlotToPngBesideR)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

// The same plot as the PDF document against the program's own PNG.
void BM_PlotToPdfBesidePng(benchmark::State& state)
{
    measurePair(state, inputFolder(),
                {{ZYL_BINARY, "plot", "LARGE", "--pdf", "large.pdf"}, 0, plotToPng, "zyl plot to PNG", 3});
}
BENCHMARK(BM_PlotToPdfBesidePng)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(31);

// The condense of 999,999 numbers of eight significant digits against a
// C++ reader that parses the file twice with std::from_chars.
void BM_CondenseEightDigitsBesideFromChars(benchmark::State& state)
{
    measurePair(state, inputFolder(),
                {{ZYL_BINARY, "condense", "EIGHT.CSV", "CONDENSE", "--overwrite"},
                 0,
                 {ZYL_CONDENSE_PEER, "EIGHT.CSV", "PEER.CSV"},
                 "two-pass from_chars reader",
                 1.0});
}
BENCHMARK(BM_CondenseEightDigitsBesideFromChars)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(11);

// `zyl import` of 2000 records of five numbers against Python's csv module
// reading the same file and writing its numbers back.
void BM_ImportBesidePythonCsv(benchmark::State& state)
{
    const std::string python = onPath("python3");
    if (python.empty()) {
        state.SkipWithError("skipped: python3 is not installed");
        return;
    }
    measurePair(state, inputFolder(),
                {{ZYL_BINARY, "import", "LARGE.CSV", "IMPORTED", "--overwrite"},
                 0,
                 {python, "-c",
                  "import csv\n"
                  "with open('LARGE.CSV', newline='') as f:\n"
                  "    rows = [[float(v) for v in row] for row in csv.reader(f)]\n"
                  "with open('PYTHON.CSV', 'w', newline='') as f:\n"
                  "    csv.writer(f).writerows(rows)\n"},
                 "Python csv",
                 0.08});
}
BENCHMARK(BM_ImportBesidePythonCsv)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(21);

// The headless start through the title to the main menu, where the key
// script runs out, against a program that does nothing.
void BM_HeadlessStartBesideTrue(benchmark::State& state)
{
    const std::string nothing = onPath("true");
    if (nothing.empty()) {
        state.SkipWithError("skipped: true is not installed");
        return;
    }
    measurePair(state, inputFolder(),
                {{ZYL_BINARY, "--headless", "--keys", "k", "--clock", "12-22-2026 10:00:00"}, 3, {nothing}, "true", 3});
}
BENCHMARK(BM_HeadlessStartBesideTrue)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(51);

}  // namespace
}  // namespace zyl
