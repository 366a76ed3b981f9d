// Condensing a million numbers: the two passes over the items in memory,
// and `zyl condense` as a whole process beside numpy (loadtxt + histogram)
// and R (scan + hist) on the same file. The goal for the whole process is
// 0.09 s and 25 MiB; a run above it is marked in its label.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "LargeFixtures.h"
#include "MeasuredRun.h"
#include "Peers.h"
#include "datafile/Condense.h"
#include "support/RunZyl.h"

namespace zyl {
namespace {

// The label holds the fastest run to the seconds and the highest peak of all runs to the MiB, so
// one slow run does not fail the goal but one large run does.
constexpr double goalSeconds = 0.09, goalMiB = 25;

using bench::Measured;
using bench::runMeasured;

// The folder with the source file, written once line by line.
const test::TempDir& sourceFolder()
{
    static const test::TempDir dir;
    // The static initialiser runs once, on the first call. That call is made for an argument of
    // runMeasured, before its clock starts, so writing the file is never timed. Writing line by
    // line also keeps the text out of this process, whose memory would count in the child's peak.
    static const bool written = [] {
        std::FILE* file = std::fopen((dir.path / "NORMAL.CSV").c_str(), "wb");
        bench::normalCsvLines(
            4, [file](const char* line, int size) { std::fwrite(line, 1, static_cast<std::size_t>(size), file); });
        return std::fclose(file) == 0;
    }();
    (void)written;
    return dir;
}

// Runs args once per iteration with the source folder as working directory, so the file names in
// args are relative to it.
void measureProcess(benchmark::State& state, const std::vector<std::string>& args, bool againstGoal)
{
    // 1e9 seconds is above any real run, so the first run always replaces it.
    double peak = 0, fastest = 1e9;
    for (auto _ : state) {
        const Measured m = runMeasured(sourceFolder().path, args);
        // The status is -1 when the program could not be started and 128 plus the signal number
        // when a signal ended it, so both stop the benchmark here.
        if (m.status != 0) {
            state.SkipWithError((args[0] + " failed").c_str());
            return;
        }
        // The child's wall time is the figure reported, which needs UseManualTime at the
        // registration.
        state.SetIterationTime(m.seconds);
        peak = std::max(peak, m.peakMiB);
        fastest = std::min(fastest, m.seconds);
    }
    state.counters["peak_MiB"] = peak;
    state.counters["fastest_s"] = fastest;
    if (againstGoal)
        state.SetLabel(fastest <= goalSeconds && peak <= goalMiB ? "within 0.09 s and 25 MiB"
                                                                 : "ABOVE THE GOAL of 0.09 s and 25 MiB");
}

void BM_ZylCondenseWholeProcess(benchmark::State& state)
{
    // Every iteration writes to the same name in the same folder, hence --overwrite.
    measureProcess(state, {ZYL_BINARY, "condense", "NORMAL.CSV", "CONDENSE", "--overwrite"}, true);
}
BENCHMARK(BM_ZylCondenseWholeProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_NumpyLoadtxtHistogram(benchmark::State& state)
{
    const std::string& python = bench::python().path;
    // An empty path ends the test before anything is spawned; otherwise an untimed import shows
    // whether numpy is there.
    if (python.empty() || runMeasured(sourceFolder().path, {python, "-I", "-c", "import numpy"}).status != 0) {
        state.SkipWithError("skipped: /usr/bin/python3 with numpy is not installed");
        return;
    }
    // 50 bins have 51 edges, so averaging edges[:-1] with edges[1:] gives the 50 midpoints written
    // beside the counts.
    measureProcess(state,
                   {python, "-I", "-c",
                    "import numpy\n"
                    "v = numpy.loadtxt('NORMAL.CSV', dtype=numpy.float32)\n"
                    "counts, edges = numpy.histogram(v, bins=50)\n"
                    "numpy.savetxt('NUMPY.CSV', numpy.column_stack(((edges[:-1] + edges[1:]) / 2, counts)), "
                    "delimiter=',')\n"},
                   false);
}
BENCHMARK(BM_NumpyLoadtxtHistogram)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_RScanHist(benchmark::State& state)
{
    const std::string& r = bench::rscript().path;
    if (r.empty()) {
        state.SkipWithError(("skipped: " + bench::rscript().refusal).c_str());
        return;
    }
    // hist takes a single number for breaks as a suggestion, so the classes may not be exactly 50.
    measureProcess(state,
                   {r, "-e",
                    "v <- scan('NORMAL.CSV', quiet = TRUE); h <- hist(v, breaks = 50, plot = FALSE); "
                    "write.csv(data.frame(h$mids, h$counts), 'R.CSV', row.names = FALSE)"},
                   false);
}
BENCHMARK(BM_RScanHist)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// The two passes and the classes on the text in memory.
void BM_CondensePassesInMemory(benchmark::State& state)
{
    std::string text;
    bench::normalCsvLines(4,
                          [&text](const char* line, int size) { text.append(line, static_cast<std::size_t>(size)); });
    for (auto _ : state) {
        ItemStream first(text);
        const CondenseRange range = condenseRange(first, false);
        CondenseClasses classes = condenseClasses(range);
        // The first pass has read its stream through, so counting starts a new one; it also needs
        // the classes, which come from the first pass's range.
        ItemStream second(text);
        countClasses(second, false, classes);
        benchmark::DoNotOptimize(classes.counts.data());
    }
    // Each iteration reads the text twice, hence the factor 2.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * 2 * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_CondensePassesInMemory)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zyl
