// Bissell's normal approximation to the confidence interval of Cpk: the
// standard error of Cpk estimated by sqrt(1 / (9n) + Cpk^2 / (2(n - 1))).
#include <cmath>

#include "stats/CapabilityExtras.h"
#include "stats/ExactDistributions.h"

namespace zyl {

std::optional<Interval> cpkInterval(double cpk, double n, int confidence)
{
    if (!(n >= 2))
        return std::nullopt;
    const double alpha = 1 - confidence / 100.0;
    const double z = exactNormalQuantile(1 - alpha / 2);
    const double halfWidth = z * std::sqrt(1 / (9 * n) + cpk * cpk / (2 * (n - 1)));
    return Interval{cpk - halfWidth, cpk + halfWidth};
}

}  // namespace zyl
