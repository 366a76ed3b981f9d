// Whole-process timings: what a user waits for when starting the program
// headless and when plotting in batch.
#include <benchmark/benchmark.h>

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

}  // namespace
}  // namespace zyl
