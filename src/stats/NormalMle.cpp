// The normal's maximum-likelihood estimates: the mean and the root of the
// mean squared deviation (divided by n, not n - 1), by two passes.
#include <cmath>

#include "stats/DistributionFit.h"

namespace zyl {

MleOutcome normalMle(std::span<const double> sorted)
{
    const double n = static_cast<double>(sorted.size());
    double sum = 0;
    for (const double x : sorted)
        sum += x;
    const double mean = sum / n;
    double squares = 0;
    for (const double x : sorted)
        squares += (x - mean) * (x - mean);
    const double sd = std::sqrt(squares / n);
    if (!(sd > 0))
        return {std::nullopt, "the values are all equal"};
    return {Distribution{DistributionName::Normal, mean, sd}, {}};
}

}  // namespace zyl
