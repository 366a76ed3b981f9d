#pragma once
// The sample standard deviation of a dataset with the optional C4 bias
// correction, from the sums and variance it carries from loading
// (datafile/DatasetSums.h).
#include "datafile/Datafile.h"

namespace zyl {

// sqrt(n * variance / (n - 1)) of a dataset of n > 1 numbers, divided by
// c4(n) when the correction is on. A variance that rounding left a hair
// below 0 counts as 0.
double sampleStandardDeviation(const Dataset& dataset, bool c4Correction);
// The datafile with the sampleStandardDeviation of every dataset of more
// than one number.
Datafile withStandardDeviations(Datafile datafile, bool c4Correction);

// A count or degrees of freedom as a whole number: n rounded to the nearest
// integer, halves to even. A figure that is no number or lies beyond the
// range of int (the total of infinite or huge frequencies) is an overflow
// failure (code 6), the same in every build.
int roundedCount(double n);

// The bias factor c4(n) of the sample standard deviation, at single precision.
float c4Factor(int n);

}  // namespace zyl
