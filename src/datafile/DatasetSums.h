#pragma once
// The figures every dataset carries from loading: sums gathered while the
// datafile is read, average and population variance after the last value.
// They belong to the model, so that reading a datafile needs no statistics.
#include "datafile/Datafile.h"

namespace zyl {

// Before the first value: no sums, minimum +1E35, maximum -1E35. The count
// is left alone (it is the count announced by the file).
void startDatasetStatistics(Dataset& dataset);
// One value of a raw dataset.
void accumulateValue(Dataset& dataset, float x);
// One class of a frequency dataset; only the mid-point moves the minimum
// and maximum. A total frequency that overflows single precision is an
// overflow failure (code 6).
void accumulatePair(Dataset& dataset, float midpoint, float frequency);
// Average and population variance after the last value. The divisor is the
// total frequency of a frequency dataset and the count of a raw one; with a
// count of 0 or 1 the average is the sum and the variance 0. The variance
// is the mean square deviation from the first number less the square of
// the mean deviation from it: the same figure as sum of squares / n -
// average^2, without the digits that difference loses when the numbers
// share their leading digits (16777214, 16777215, 16777215).
void finishDatasetStatistics(Dataset& dataset, bool frequency);
// The statistics of a dataset's stored numbers as a datafile read from its
// file has them: a frequency dataset's numbers are mid-point and frequency
// in turn (the unpaired last number of an odd count takes no part), one
// whose frequencies are all 0 has no average or variance; the loaded
// maximum is the maximum.
void loadedStatistics(Dataset& dataset, bool frequency);

}  // namespace zyl
