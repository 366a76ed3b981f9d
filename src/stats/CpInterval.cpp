// The chi-square confidence interval of Cp: Cp is (USL - LSL) / 6s, and
// (n - 1) s^2 / sigma^2 follows chi-square with n - 1 degrees of freedom.
#include <cmath>

#include "stats/CapabilityExtras.h"
#include "stats/ExactDistributions.h"

namespace zyl {

std::optional<Interval> cpInterval(double cp, double n, int confidence)
{
    if (!(n >= 2))
        return std::nullopt;
    const double alpha = 1 - confidence / 100.0;
    const double df = n - 1;
    return Interval{cp * std::sqrt(chiSquareQuantile(alpha / 2, df) / df),
                    cp * std::sqrt(chiSquareQuantile(1 - alpha / 2, df) / df)};
}

}  // namespace zyl
