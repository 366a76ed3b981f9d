// The data editor: its sort of a full dataset, and a user typing a full
// dataset in a headless session.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "editor/CellSort.h"
#include "support/RunZyl.h"

namespace zyl {
namespace {

// Alt+S on 2000 cells of values in random order, a tenth of them marked.
void BM_SortTwoThousandCells(benchmark::State& state)
{
    std::mt19937 random(2000);
    std::uniform_real_distribution<double> value(-1000, 1000);
    EditorState unsorted;
    unsorted.cellCount = maxCells;
    for (int i = 1; i <= maxCells; ++i) {
        const double v = value(random);
        unsorted.cell(i) = {i % 10 == 0 ? "*" + std::to_string(v) : std::to_string(v), v};
    }
    auto cells = std::make_unique<EditorState>();
    for (auto _ : state) {
        state.PauseTiming();
        *cells = unsorted;
        state.ResumeTiming();
        sortCells(*cells);
        benchmark::DoNotOptimize(cells->cells.data());
    }
}
BENCHMARK(BM_SortTwoThousandCells)->Unit(benchmark::kMicrosecond);

// The whole program started headless: Create/Edit of a new datafile, 2000
// numbers typed into dataset 1, each ended by Enter, saved with F10. The
// time is given per key of the script.
void BM_HeadlessTypingTwoThousandEntries(benchmark::State& state)
{
    test::TempDir dir;
    std::string keys = "x11TYPED{ENTER}";
    for (int i = 1; i <= maxCells; ++i)
        keys += std::to_string(100 + i % 900) + "." + std::to_string(i % 10) + "{ENTER}";
    keys += "{F10}";
    const int keyCount = 2 + 6 + maxCells * 6 + 1;
    for (auto _ : state) {
        std::filesystem::remove(dir.path / "TYPED.ZYL");
        test::writeText(dir.path / "k", keys);
        const auto r = test::runZyl(dir.path, {"--headless", "--keys", "k", "--clock", "12-22-2026 10:00:00"});
        if (r.status != 3 || !std::filesystem::exists(dir.path / "TYPED.ZYL"))
            state.SkipWithError("the session did not save the datafile");
    }
    state.counters["per key"] =
        benchmark::Counter(keyCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HeadlessTypingTwoThousandEntries)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace zyl
