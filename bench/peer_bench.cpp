// Whole processes beside their peers, in wall time, the time a user waits:
// each iteration runs the program and its peer one after the other, in
// turns which goes first, and the figure is the median of those pairs'
// ratios, with their spread, in the table that ends make bench (and in
// each item's label). Peers are run by absolute path (Peers.h); one that
// is not installed, or is a script, makes the item say "skipped". make
// bench runs this with its folders on /dev/shm, so that saving a file by
// rename and fsync does not swing the figures. Pin it (taskset -c 0,1) for
// figures to compare.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "LargeFixtures.h"
#include "MeasuredRun.h"
#include "Peers.h"
#include "ResultTable.h"
#include "support/RunZyl.h"

namespace zyl {
namespace {

namespace fs = std::filesystem;

using bench::Measured;
using bench::runMeasured;

struct Pair {
    std::string work;
    std::vector<std::string> program;
    int programStatus = 0;
    std::vector<std::string> peer;
    std::string peerName;
    double goal = 0;  // the most the ratio of the program to its peer may be
};

void measurePair(benchmark::State& state, const fs::path& dir, const Pair& pair)
{
    bench::PeerResult result{pair.work, pair.peerName, {}, pair.goal, {}};
    std::vector<double> cpu, peerCpu;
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
            result.skipped = (ours.status != pair.programStatus ? pair.program[1] : pair.peerName) + " failed";
            bench::recordResult(result);
            state.SkipWithError(result.skipped.c_str());
            return;
        }
        state.SetIterationTime(ours.seconds);
        result.ratios.push_back(ours.seconds / theirs.seconds);
        cpu.push_back(ours.cpuSeconds);
        peerCpu.push_back(theirs.cpuSeconds);
    }
    const double ratio = bench::median(result.ratios);
    state.counters["ratio"] = ratio;
    state.counters["cpu_ratio"] = bench::median(cpu) / bench::median(peerCpu);
    state.SetLabel(pair.peerName + ": " + (ratio <= pair.goal ? "within the goal" : "ABOVE THE GOAL"));
    bench::recordResult(std::move(result));
}

// The item's peer, or the item skipped with the reason.
bool usable(benchmark::State& state, const bench::Peer& peer, const std::string& work, const std::string& name,
            double goal)
{
    if (!peer.path.empty())
        return true;
    bench::recordResult({work, name, {}, goal, peer.refusal});
    state.SkipWithError(("skipped: " + peer.refusal).c_str());
    return false;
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
    const std::string work = "zyl plot 5 x 2000 to PNG";
    if (!usable(state, bench::rscript(), work, "Rscript qqnorm + png", 1.0 / 80))
        return;
    measurePair(state, inputFolder(),
                {work, plotToPng, 0, {bench::rscript().path, "--vanilla", "qq.R"}, "Rscript qqnorm + png", 1.0 / 80});
}
BENCHMARK(BM_PlotToPngBesideR)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(7);

// The same plot as the PDF document against the program's own PNG.
void BM_PlotToPdfBesidePng(benchmark::State& state)
{
    measurePair(state, inputFolder(),
                {"zyl plot 5 x 2000 to PDF",
                 {ZYL_BINARY, "plot", "LARGE", "--pdf", "large.pdf"},
                 0,
                 plotToPng,
                 "zyl plot to PNG",
                 3});
}
BENCHMARK(BM_PlotToPdfBesidePng)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(31);

// The condense of 999,999 numbers of eight significant digits against a
// C++ reader that parses the file twice with std::from_chars.
void BM_CondenseEightDigitsBesideFromChars(benchmark::State& state)
{
    measurePair(state, inputFolder(),
                {"zyl condense of 999,999 8-digit numbers",
                 {ZYL_BINARY, "condense", "EIGHT.CSV", "CONDENSE", "--overwrite"},
                 0,
                 {ZYL_CONDENSE_PEER, "EIGHT.CSV", "PEER.CSV"},
                 "two-pass from_chars reader",
                 1.0});
}
BENCHMARK(BM_CondenseEightDigitsBesideFromChars)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(11);

// `zyl import` of 2000 records of five numbers against Python's csv module
// doing the import's whole work: reading the records, writing the columns
// as a datafile and printing each dataset's summary.
void BM_ImportBesidePythonCsv(benchmark::State& state)
{
    const std::string work = "zyl import of 2000 x 5";
    if (!usable(state, bench::python(), work, "/usr/bin/python3 -I csv", 0.08))
        return;
    measurePair(state, inputFolder(),
                {work,
                 {ZYL_BINARY, "import", "LARGE.CSV", "IMPORTED", "--overwrite"},
                 0,
                 {bench::python().path, "-I", "-c",
                  "import csv, math, os\n"
                  "with open('LARGE.CSV', newline='') as f:\n"
                  "    rows = [[float(v) for v in row] for row in csv.reader(f)]\n"
                  "columns = list(zip(*rows))\n"
                  "lines = ['ZYL V3.30'] + ['%-19s' % label for label in ['PLOT TITLE:'] * 19]\n"
                  "for k, column in enumerate(columns, 1):\n"
                  "    lines += ['DATASET #%d:' % k, ' %d = SAMPLE SIZE' % len(column)]\n"
                  "    lines += [' %g ' % v for v in column]\n"
                  "with open('PYTHON.ZYL.new', 'w', newline='') as f:\n"
                  "    f.write('\\r\\n'.join(lines) + '\\r\\n')\n"
                  "    f.flush()\n"
                  "    os.fsync(f.fileno())\n"
                  "os.replace('PYTHON.ZYL.new', 'PYTHON.ZYL')\n"
                  "for k, c in enumerate(columns, 1):\n"
                  "    m = sum(c) / len(c)\n"
                  "    sd = math.sqrt(sum((v - m) ** 2 for v in c) / (len(c) - 1))\n"
                  "    print('%d) %d %.5f %.4f %.5f %.5f' % (k, len(c), m, sd, min(c), max(c)))\n"},
                 "/usr/bin/python3 -I csv",
                 0.08});
}
BENCHMARK(BM_ImportBesidePythonCsv)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(21);

// The values of a CSV source of `lines` numbers, a few of them NA, written
// once into a folder of its own with the R script that reads them.
const fs::path& sourceFolder(int lines)
{
    static const test::TempDir dir;
    static bool rWritten = false;
    const fs::path file = dir.path / ("N" + std::to_string(lines) + ".csv");
    if (!fs::exists(file))
        bench::writeCsvSource(file, lines, 39);
    if (!rWritten)
        test::writeText(dir.path / "ad.R", "x <- scan(commandArgs(TRUE)[1], skip = 1, quiet = TRUE)\n"
                                           "x <- x[!is.na(x)]\n"
                                           "invisible(c(mean(x), sd(x), nortest::ad.test(x)$p.value))\n");
    rWritten = true;
    return dir.path;
}

// `zyl stats` of a large CSV source against R reading the same file and
// working out the mean, the standard deviation and the Anderson-Darling
// test of every value.
void BM_StatsOfACsvSourceBesideR(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0));
    const std::string work = "zyl stats of a CSV of " + std::to_string(lines) + " lines";
    const std::string peer = "Rscript scan + mean + sd + nortest::ad.test";
    if (!usable(state, bench::rscript(), work, peer, 0.1))
        return;
    const std::string name = "N" + std::to_string(lines) + ".csv";
    measurePair(state, sourceFolder(lines),
                {work,
                 {ZYL_BINARY, "stats", name, "--json"},
                 0,
                 {bench::rscript().path, "--vanilla", "ad.R", name},
                 peer,
                 0.1});
}
BENCHMARK(BM_StatsOfACsvSourceBesideR)
    ->Arg(1'000'000)
    ->Arg(10'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The headless start through the title to the main menu, where the key
// script runs out, against a program that does nothing.
void BM_HeadlessStartBesideTrue(benchmark::State& state)
{
    const std::string work = "headless start to the main menu";
    const bench::Peer& nothing = bench::peerAt("/usr/bin/true");
    if (!usable(state, nothing, work, "/usr/bin/true", 3))
        return;
    measurePair(state, inputFolder(),
                {work,
                 {ZYL_BINARY, "--headless", "--keys", "k", "--clock", "12-22-2026 10:00:00"},
                 3,
                 {nothing.path},
                 "/usr/bin/true",
                 3});
}
BENCHMARK(BM_HeadlessStartBesideTrue)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(51);

}  // namespace
}  // namespace zyl
