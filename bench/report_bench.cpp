// zyl report of 2000 values (a datafile's most) as a whole process, in each
// of its forms: the analysis, the control chart with its tests, the page
// drawn by the cairo module in its own process and the file written; each
// run is to take under 0.3 s.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

#include "MeasuredRun.h"
#include "support/RunZyl.h"

namespace zyl {
namespace {

const test::TempDir& sampleFolder()
{
    static const test::TempDir dir;
    static const bool written = [] {
        std::FILE* file = std::fopen((dir.path / "BORE.csv").c_str(), "wb");
        std::mt19937 random(35);
        std::normal_distribution<double> normal(10.2, 0.3);
        for (int i = 0; i < 2000; ++i)
            std::fprintf(file, "%.3f\n", normal(random));
        return std::fclose(file) == 0;
    }();
    (void)written;
    return dir;
}

void runReport(benchmark::State& state, const char* form, const char* file)
{
    const std::vector<std::string> args = {ZYL_BINARY, "report",   "BORE.csv", "--lsl", "9",  "--usl",
                                           "11.5",     "--target", "10.2",     form,    file, "--overwrite"};
    double slowest = 0;
    for (auto _ : state) {
        const bench::Measured m = bench::runMeasured(sampleFolder().path, args);
        if (m.status != 0) {
            state.SkipWithError("zyl report failed");
            return;
        }
        state.SetIterationTime(m.seconds);
        slowest = std::max(slowest, m.seconds);
        state.counters["peak_MiB"] = m.peakMiB;
    }
    state.SetLabel(slowest < 0.3 ? "every run under 0.3 s" : "A RUN TOOK 0.3 s OR MORE");
}

void BM_ReportPdfOf2000Values(benchmark::State& state) { runReport(state, "--pdf", "bore.pdf"); }
void BM_ReportPngOf2000Values(benchmark::State& state) { runReport(state, "--png", "bore.png"); }
void BM_ReportHtmlOf2000Values(benchmark::State& state) { runReport(state, "--html", "bore.html"); }
BENCHMARK(BM_ReportPdfOf2000Values)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ReportPngOf2000Values)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ReportHtmlOf2000Values)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace zyl
