#pragma once
// A dataset as a sample for the figures beside the plot's: the values of a
// raw dataset weigh 1 each; a frequency dataset is its class mid-points,
// each weighing its frequency.
#include <optional>
#include <vector>

#include "datafile/Datafile.h"

namespace zyl {

struct WeightedValue {
    double value = 0;
    double weight = 1;
};

// The values of dataset k of the datafile with their weights, in stored
// order.
std::vector<WeightedValue> weightedSample(const Datafile& datafile, int k);

// The sample with every value repeated as often as its weight says, the
// weight rounded to a whole count (halves to even); classes of no or negative
// weight contribute nothing. What the normality tests read of a frequency
// dataset. Nothing beyond maxExpandedValues values: frequencies in the
// millions would only cost memory and time for a test that no longer
// tells anything.
inline constexpr double maxExpandedValues = 1e6;
std::optional<std::vector<double>> expandedSample(const std::vector<WeightedValue>& sample);

}  // namespace zyl
