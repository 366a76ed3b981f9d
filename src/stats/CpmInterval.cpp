// Boyles' confidence interval of Cpm (Journal of Quality Technology 23,
// 1991, 17-26): n times the mean square deviation from the target over
// sigma^2 (1 + d^2) is close to chi-square with v = n (1 + d^2)^2 /
// (1 + 2 d^2) degrees of freedom, d = (mean - T) / sigma; Minitab takes s
// (n - 1) for sigma, as here.
#include <cmath>

#include "stats/ExactDistributions.h"
#include "stats/ProcessCapability.h"

namespace zyl {

std::optional<Interval> cpmInterval(double cpm, double n, double mean, double sd, double target, int confidence)
{
    if (!(n >= 2) || !(sd > 0))
        return std::nullopt;
    const double alpha = 1 - confidence / 100.0;
    const double d = (mean - target) / sd;
    const double v = n * std::pow(1 + d * d, 2) / (1 + 2 * d * d);
    return Interval{cpm * std::sqrt(chiSquareQuantile(alpha / 2, v) / v),
                    cpm * std::sqrt(chiSquareQuantile(1 - alpha / 2, v) / v)};
}

}  // namespace zyl
