// Sigma within of single values from the average moving range of length 2:
// MR-bar / d2(2), d2(2) = 2 / sqrt(pi) (AIAG SPC manual, individuals
// chart; Minitab's default for subgroups of 1).
#include <cmath>

#include "stats/WithinSigma.h"

namespace zyl {

std::optional<double> movingRangeSigma(std::span<const double> values)
{
    if (values.size() < 2)
        return std::nullopt;
    double sum = 0;
    for (std::size_t i = 1; i < values.size(); ++i)
        sum += std::fabs(values[i] - values[i - 1]);
    return sum / static_cast<double>(values.size() - 1) / d2Constant(2);
}

}  // namespace zyl
