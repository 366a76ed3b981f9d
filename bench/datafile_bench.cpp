// Reading and writing a full datafile: five datasets of 2000 numbers.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "datafile/DatafileFormat.h"

namespace zyl {
namespace {

std::unique_ptr<Datafile> fullDatafile()
{
    auto file = std::make_unique<Datafile>();
    std::mt19937 random(5);
    std::normal_distribution<float> values(25.0f, 0.5f);
    file->text(1) = "FULL";
    for (int k = 1; k <= datasetCount; ++k) {
        file->text(k + 7) = "DATASET " + std::to_string(k);
        Dataset& d = file->dataset(k);
        // The count is set first because the loop below runs up to it.
        d.count = maxDatasetValues;
        for (int i = 1; i <= d.count; ++i)
            d.value(i) = values(random);
    }
    return file;
}

void readFullDatafile(benchmark::State& state)
{
    // Text and target are made before the loop, so the timed rounds hold the parsing alone, into
    // the same object again and again.
    const std::string text = formatDatafile(*fullDatafile());
    auto into = std::make_unique<Datafile>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(parseDatafile(text, *into));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(readFullDatafile);

void writeFullDatafile(benchmark::State& state)
{
    const auto file = fullDatafile();
    for (auto _ : state)
        benchmark::DoNotOptimize(formatDatafile(*file));
}
BENCHMARK(writeFullDatafile);

}  // namespace
}  // namespace zyl
