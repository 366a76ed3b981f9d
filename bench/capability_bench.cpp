// zyl stats of a CSV of a million values as a whole process: the capability
// analysis reads every one of them (the run requires n >= 1000000, so a
// run that kept fewer ends with status 3 and is marked as an error), and
// the whole run is to take under half a second.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

#include "MeasuredRun.h"
#include "support/RunZyl.h"

namespace zyl {
namespace {

constexpr int values = 1'000'000;

const test::TempDir& millionFolder()
{
    static const test::TempDir dir;
    static const bool written = [] {
        std::FILE* file = std::fopen((dir.path / "MILLION.csv").c_str(), "wb");
        std::fputs("bore\n", file);
        std::mt19937 random(33);
        std::normal_distribution<double> normal(10.2, 0.3);
        for (int i = 0; i < values; ++i)
            std::fprintf(file, "%.4f\n", normal(random));
        return std::fclose(file) == 0;
    }();
    (void)written;
    return dir;
}

void runStats(benchmark::State& state, const std::vector<std::string>& options)
{
    std::vector<std::string> args = {ZYL_BINARY,  "stats",      "MILLION.csv", "--lsl",  "9",
                                     "--usl",     "11.5",       "--target",    "10.2",   "--json",
                                     "--require", "n>=1000000", "--min-n",     "1000000"};
    args.insert(args.end(), options.begin(), options.end());
    double slowest = 0;
    for (auto _ : state) {
        const bench::Measured m = bench::runMeasured(millionFolder().path, args);
        if (m.status != 0) {
            state.SkipWithError("zyl stats failed or kept fewer than a million values");
            return;
        }
        state.SetIterationTime(m.seconds);
        slowest = std::max(slowest, m.seconds);
        state.counters["peak_MiB"] = m.peakMiB;
    }
    // The memory a streamed read may take: 16 MiB and 8 bytes a value kept.
    state.counters["bound_MiB"] = 16 + 8.0 * values / (1024 * 1024);
    state.SetLabel(slowest < 0.5 ? "every run under 0.5 s" : "A RUN TOOK 0.5 s OR MORE");
}

void BM_CapabilityOfAMillionValues(benchmark::State& state) { runStats(state, {}); }
void BM_CapabilityOfAMillionValuesInSubgroupsOfFive(benchmark::State& state)
{
    runStats(state, {"--subgroup", "5", "--within", "rbar"});
}
BENCHMARK(BM_CapabilityOfAMillionValues)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CapabilityOfAMillionValuesInSubgroupsOfFive)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
}  // namespace zyl
