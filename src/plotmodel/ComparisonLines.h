#pragma once
// The comparison of datasets #1 and #2 in the statistics block: a title and
// the confidence levels at which their averages and their variances differ,
// in the rows that datasets #3 to #5 would have.
#include <array>
#include <string>

#include "stats/DatasetComparison.h"

namespace zyl {

enum class ComparisonTarget { screen, plotter };

// The three lines (title, averages, variances); the plotter has longer
// wordings of its own.
std::array<std::string, 3> comparisonLines(const ComparisonResult& result, ComparisonTarget target);

// y of comparison line 1 to 3: 78, 53, 28, in graphics mode 9 75, 49, 23
// (the plotter uses those of mode 12).
int comparisonLineY(int line, int graphicsMode);

}  // namespace zyl
