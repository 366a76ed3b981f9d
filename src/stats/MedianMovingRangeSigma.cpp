// Sigma within of single values from the median moving range of length 2
// over 0.954, the median of the range of two standard normal values
// (sqrt 2 times the normal's 75 % point, 0.95387, which Minitab rounds to
// three digits): robust against a few wild moving ranges.
#include <algorithm>
#include <cmath>
#include <vector>

#include "stats/WithinSigma.h"

namespace zyl {

std::optional<double> medianMovingRangeSigma(std::span<const double> values)
{
    if (values.size() < 2)
        return std::nullopt;
    std::vector<double> ranges(values.size() - 1);
    for (std::size_t i = 1; i < values.size(); ++i)
        ranges[i - 1] = std::fabs(values[i] - values[i - 1]);
    const std::size_t half = ranges.size() / 2;
    std::nth_element(ranges.begin(), ranges.begin() + static_cast<std::ptrdiff_t>(half), ranges.end());
    double median = ranges[half];
    if (ranges.size() % 2 == 0)
        median = (median + *std::max_element(ranges.begin(), ranges.begin() + static_cast<std::ptrdiff_t>(half))) / 2;
    return median / 0.954;
}

}  // namespace zyl
