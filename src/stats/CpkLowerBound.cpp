// The one-sided lower confidence bound of Cpk from Bissell's normal
// approximation of its standard error (Applied Statistics 39, 1990,
// 331-340): all of alpha on the low side, so z(1 - a) rather than
// z(1 - a/2).
#include <cmath>

#include "stats/ExactDistributions.h"
#include "stats/ProcessCapability.h"

namespace zyl {

std::optional<double> cpkLowerBound(double cpk, double n, int confidence)
{
    if (!(n >= 2))
        return std::nullopt;
    const double z = exactNormalQuantile(confidence / 100.0);
    return cpk - z * std::sqrt(1 / (9 * n) + cpk * cpk / (2 * (n - 1)));
}

}  // namespace zyl
