// zyl stats --by of a long table of 10,000 characteristics of 100 values
// each (1,000,000 rows in random order) with a table of their limits and a
// requirement, as a whole process: it is to take under a second on one core
// and to keep within 16 MiB, 8 bytes a value and 1 KiB a characteristic (its
// record and its analysis); a run above either is marked in its label.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "MeasuredRun.h"
#include "support/RunZyl.h"

namespace zyl {
namespace {

constexpr int characteristics = 10'000, values = 100;
constexpr double boundMiB = 16 + (8.0 * characteristics * values + 1024.0 * characteristics) / (1024 * 1024);

const test::TempDir& tableFolder()
{
    static const test::TempDir dir;
    static const bool written = [] {
        std::mt19937 random(36);
        std::vector<int> rows(static_cast<std::size_t>(characteristics) * values);
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i] = static_cast<int>(i % characteristics);
        std::shuffle(rows.begin(), rows.end(), random);
        std::normal_distribution<double> normal(0, 0.1);
        std::FILE* data = std::fopen((dir.path / "LONG.csv").c_str(), "wb");
        std::fputs("part,characteristic,value\n", data);
        for (std::size_t i = 0; i < rows.size(); ++i)
            std::fprintf(data, "P%zu,C%05d,%.4f\n", i / characteristics, rows[i], 10 + rows[i] * 1e-3 + normal(random));
        std::FILE* limits = std::fopen((dir.path / "LIMITS.csv").c_str(), "wb");
        std::fputs("characteristic,lsl,usl\n", limits);
        for (int c = 0; c < characteristics; ++c)
            std::fprintf(limits, "C%05d,%g,%g\n", c, 9.6 + c * 1e-3, 10.4 + c * 1e-3);
        return std::fclose(data) == 0 && std::fclose(limits) == 0;
    }();
    (void)written;
    return dir;
}

void BM_ZylStatsOfTenThousandCharacteristics(benchmark::State& state)
{
    double peak = 0, slowest = 0;
    for (auto _ : state) {
        const bench::Measured m =
            bench::runMeasured(tableFolder().path, {ZYL_BINARY, "stats", "LONG.csv", "--by", "characteristic",
                                                    "--limits", "LIMITS.csv", "--require", "cpk>=1", "--json"});
        if (m.status != 0 && m.status != 3) {
            state.SkipWithError("zyl stats --by failed");
            return;
        }
        state.SetIterationTime(m.seconds);
        peak = std::max(peak, m.peakMiB);
        slowest = std::max(slowest, m.seconds);
    }
    state.counters["peak_MiB"] = peak;
    state.counters["bound_MiB"] = boundMiB;
    state.SetLabel(std::string(slowest < 1 ? "under 1 s" : "OVER 1 s") +
                   (peak <= boundMiB ? ", within the memory bound" : ", ABOVE the memory bound"));
}
BENCHMARK(BM_ZylStatsOfTenThousandCharacteristics)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace zyl
