#pragma once
// A dataset filled in memory as the datafile reader leaves it: the numbers
// in place, the sums and extremes accumulated and finished, and the maximum
// of the loaded values kept.
#include <utility>
#include <vector>

#include "datafile/Datafile.h"
#include "datafile/DatasetSums.h"

namespace zyl::test {

// A raw dataset of the values in order.
inline void fillRawDataset(Dataset& dataset, const std::vector<float>& values)
{
    dataset.count = static_cast<int>(values.size());
    startDatasetStatistics(dataset);
    for (std::size_t i = 0; i < values.size(); ++i) {
        dataset.value(static_cast<int>(i) + 1) = values[i];
        accumulateValue(dataset, values[i]);
    }
    finishDatasetStatistics(dataset, false);
    dataset.loadedMaximum = dataset.maximum;
}

// A frequency dataset of (mid-point, frequency) classes in order.
inline void fillFrequencyDataset(Dataset& dataset, const std::vector<std::pair<float, float>>& classes)
{
    dataset.count = static_cast<int>(2 * classes.size());
    startDatasetStatistics(dataset);
    int i = 1;
    for (const auto& [midPoint, frequency] : classes) {
        dataset.value(i++) = midPoint;
        dataset.value(i++) = frequency;
        accumulatePair(dataset, midPoint, frequency);
    }
    finishDatasetStatistics(dataset, true);
    dataset.loadedMaximum = dataset.maximum;
}

}  // namespace zyl::test
