#pragma once
// Sorting the values of a dataset into ascending order.
#include <cstddef>
#include <vector>

#include "datafile/Datafile.h"

namespace zyl {

// Sorts n values, none of them NaN, into ascending order; of values that
// compare equal (0 and -0) either may come first.
void sortValues(float* values, std::size_t n);

// The values 1 to count of a dataset in ascending order.
std::vector<float> sortedValues(const Dataset& dataset);

}  // namespace zyl
