// The figures beside the plot's on the largest samples they take: the
// normality tests on 5000 values (Shapiro-Wilk's limit) and on a frequency
// dataset expanded to a million, and the whole of zyl stats --json's
// figures for a datafile of five full datasets.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "datafile/ConfigurationFile.h"
#include "plotmodel/PlotStatistics.h"
#include "plotmodel/StatisticsDocument.h"
#include "stats/NormalModel.h"
#include "stats/NormalityTests.h"
#include "support/FilledDataset.h"

namespace zyl {
namespace {

std::vector<double> normalSample(std::size_t n)
{
    std::vector<double> values;
    for (std::size_t i = 1; i <= n; ++i) {
        const double u = std::fmod(static_cast<double>(i) * 0.6180339887, 1.0) * 0.998 + 0.001;
        values.push_back(10 + normalQuantile(u));
    }
    return values;
}

void BM_ShapiroWilk5000(benchmark::State& state)
{
    const std::vector<double> values = normalSample(5000);
    for (auto _ : state)
        benchmark::DoNotOptimize(shapiroWilk(values));
}
BENCHMARK(BM_ShapiroWilk5000)->Unit(benchmark::kMillisecond);

void BM_AndersonDarlingMillion(benchmark::State& state)
{
    const std::vector<double> values = normalSample(1000000);
    for (auto _ : state)
        benchmark::DoNotOptimize(andersonDarling(values));
}
BENCHMARK(BM_AndersonDarlingMillion)->Unit(benchmark::kMillisecond);

void BM_FiguresDocument(benchmark::State& state)
{
    Datafile datafile;
    datafile.text(line::lsl) = "7";
    datafile.text(line::usl) = "13";
    datafile.text(line::scaleType) = "LIN";
    for (int k = 1; k <= datasetCount; ++k) {
        const std::vector<double> values = normalSample(maxDatasetValues);
        test::fillRawDataset(datafile.dataset(k), std::vector<float>(values.begin(), values.end()));
    }
    const Configuration configuration = defaultConfiguration();
    const ScaleSettings scale{7, 13, 5, 15, 10, "#0.0", 1};
    const std::string name = "BENCH";
    for (auto _ : state) {
        PlotRecords records;
        PlotInput input = readPlotInput(datafile, name, configuration, false, scale);
        input.header.target = 10.0;
        PlotFigures figures(input, records);
        const PlotStatistics statistics = collectPlotStatistics(figures);
        const StatisticsHeader header{name, figures.input.header, figures.limits, 3, false};
        benchmark::DoNotOptimize(statisticsJson(header, statistics));
    }
}
BENCHMARK(BM_FiguresDocument)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zyl
