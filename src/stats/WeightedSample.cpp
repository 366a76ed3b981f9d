// A datafile's dataset as weighted values, and the same expanded into single
// values, so that every figure beside the plot's reads raw and frequency
// datasets alike.
#include "stats/WeightedSample.h"

#include <algorithm>
#include <cmath>

namespace zyl {

std::vector<WeightedValue> weightedSample(const Datafile& datafile, int k)
{
    const Dataset& dataset = datafile.dataset(k);
    std::vector<WeightedValue> sample;
    if (datafile.isFrequency(k)) {
        for (int i = 1; i + 1 <= dataset.count; i += 2)
            sample.push_back({dataset.value(i), dataset.value(i + 1)});
    } else {
        for (int i = 1; i <= dataset.count; ++i)
            sample.push_back({dataset.value(i), 1});
    }
    return sample;
}

std::optional<std::vector<double>> expandedSample(const std::vector<WeightedValue>& sample)
{
    double total = 0;
    for (const WeightedValue& v : sample)
        total += std::max(0.0, std::nearbyint(v.weight));
    if (!(total <= maxExpandedValues))
        return std::nullopt;
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(total));
    for (const WeightedValue& v : sample) {
        const double times = std::nearbyint(v.weight);
        for (double t = 0; t < times; ++t)
            values.push_back(v.value);
    }
    return values;
}

}  // namespace zyl
