// zyl stats of a CSV source of ten million lines as a whole process: the
// reader streams the file through one small buffer, so the peak is to stay
// within 16 MiB plus 8 bytes for each value the figures keep (every one of
// the ten million at most); a run above it is marked in its label.
#include <benchmark/benchmark.h>

#include <string>

#include "LargeFixtures.h"
#include "MeasuredRun.h"
#include "support/RunZyl.h"

namespace zyl {
namespace {

constexpr int lines = 10'000'000;
constexpr double boundMiB = 16 + 8.0 * lines / (1024 * 1024);

// The folder with the source: a header, then a number a line, a few of
// them NA.
const test::TempDir& sourceFolder()
{
    static const test::TempDir dir;
    static const bool written = bench::writeCsvSource(dir.path / "TEN.csv", lines, 32);
    (void)written;
    return dir;
}

void BM_ZylStatsOfTenMillionLines(benchmark::State& state)
{
    double peak = 0;
    for (auto _ : state) {
        const bench::Measured m = bench::runMeasured(sourceFolder().path, {ZYL_BINARY, "stats", "TEN.csv", "--json"});
        if (m.status != 0) {
            state.SkipWithError("zyl stats failed");
            return;
        }
        state.SetIterationTime(m.seconds);
        peak = std::max(peak, m.peakMiB);
    }
    state.counters["peak_MiB"] = peak;
    state.counters["bound_MiB"] = boundMiB;
    state.SetLabel(peak <= boundMiB ? "within 16 MiB + 8 B a value" : "ABOVE 16 MiB + 8 B a value");
}
BENCHMARK(BM_ZylStatsOfTenMillionLines)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zyl
