#include "datafile/DatasetSums.h"

#include <algorithm>
#include <cmath>

#include "platform/Failure.h"

namespace zyl {

void startDatasetStatistics(Dataset& dataset)
{
    dataset.minimum = 1e35f;
    dataset.maximum = -1e35f;
    dataset.sum = 0;
    dataset.sumOfSquares = 0;
    dataset.totalFrequency = 0;
    dataset.shiftedSum = 0;
    dataset.shiftedSquares = 0;
    dataset.shifted = false;
}

namespace {

void accumulateShifted(Dataset& dataset, double x, double weight)
{
    if (!dataset.shifted) {
        dataset.shift = x;
        dataset.shifted = true;
    }
    const double d = x - dataset.shift;
    dataset.shiftedSum += d * weight;
    dataset.shiftedSquares += d * d * weight;
}

}  // namespace

void accumulateValue(Dataset& dataset, float x)
{
    const double v = x;
    dataset.sum += v;
    dataset.sumOfSquares += v * v;
    accumulateShifted(dataset, v, 1);
    if (x < dataset.minimum)
        dataset.minimum = x;
    if (x > dataset.maximum)
        dataset.maximum = x;
}

void accumulatePair(Dataset& dataset, float midpoint, float frequency)
{
    const double m = midpoint;
    const double f = frequency;
    if (midpoint < dataset.minimum)
        dataset.minimum = midpoint;
    if (midpoint > dataset.maximum)
        dataset.maximum = midpoint;
    dataset.sum += m * f;
    dataset.sumOfSquares += m * m * f;
    accumulateShifted(dataset, m, f);
    dataset.totalFrequency += frequency;
    // A single-precision total that overflows is an overflow, not a total.
    if (!std::isfinite(dataset.totalFrequency))
        throw Failure(FailureCode::Overflow);
}

void finishDatasetStatistics(Dataset& dataset, bool frequency)
{
    if (dataset.count <= 1) {
        dataset.average = dataset.sum;
        dataset.variance = 0;
        return;
    }
    const double n = frequency ? static_cast<double>(dataset.totalFrequency) : dataset.count;
    if (n == 0)
        throw Failure(FailureCode::DivisionByZero);
    dataset.average = dataset.sum / n;
    // The difference can come out a hair below zero for equal values; the
    // variance itself never is.
    const double meanDeviation = dataset.shiftedSum / n;
    dataset.variance = std::max(0.0, dataset.shiftedSquares / n - meanDeviation * meanDeviation);
}

void loadedStatistics(Dataset& dataset, bool frequency)
{
    startDatasetStatistics(dataset);
    if (!frequency)
        for (int i = 1; i <= dataset.count; ++i)
            accumulateValue(dataset, dataset.value(i));
    else
        for (int i = 1; i <= dataset.count - 1; i += 2)
            accumulatePair(dataset, dataset.value(i), dataset.value(i + 1));
    // Classes whose frequencies are all 0 are a dataset the editor saves:
    // it is read with no average or variance (each plot and summary shows
    // no observations), so that every part can read what another wrote.
    if (frequency && dataset.count > 1 && dataset.totalFrequency == 0) {
        dataset.average = 0;
        dataset.variance = 0;
    } else {
        finishDatasetStatistics(dataset, frequency);
    }
    dataset.loadedMaximum = dataset.maximum;
}

}  // namespace zyl
