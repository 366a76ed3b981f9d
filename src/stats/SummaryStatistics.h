#pragma once
// The statistics every dataset carries: sums gathered while the datafile is
// read, average and population variance after the last value, and the
// sample standard deviation with the optional C4 bias correction.
#include "datafile/Datafile.h"

namespace zyl {

// Before the first value: no sums, minimum +1E35, maximum -1E35. The count
// is left alone (it is the count announced by the file).
void startDatasetStatistics(Dataset& dataset);
// One value of a raw dataset.
void accumulateValue(Dataset& dataset, float x);
// One class of a frequency dataset; only the mid-point moves the minimum
// and maximum.
void accumulatePair(Dataset& dataset, float midpoint, float frequency);
// Average and population variance after the last value. The divisor is the
// total frequency of a frequency dataset and the count of a raw one; with a
// count of 0 or 1 the average is the sum and the variance 0.
void finishDatasetStatistics(Dataset& dataset, bool frequency);
// sqrt(n * variance / (n - 1)) of a dataset of n > 1 numbers, divided by
// c4(n) when the correction is on. A variance that rounding left a hair
// below 0 counts as 0.
double sampleStandardDeviation(const Dataset& dataset, bool c4Correction);
// sampleStandardDeviation for every dataset of more than one number.
void computeStandardDeviations(Datafile& datafile, bool c4Correction);

// The bias factor c4(n) of the sample standard deviation, at single precision.
float c4Factor(int n);

}  // namespace zyl
