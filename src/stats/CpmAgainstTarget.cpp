// Cpm of Chan, Cheng and Spiring (Journal of Quality Technology 20, 1988,
// 162-175) in Minitab's form: the distance from the target to the nearer
// limit over three times the root mean square deviation from the target,
// so that a process off its target loses capability even with a small
// sigma. For a target midway between the limits it is (USL - LSL) over six
// times that root.
#include <algorithm>
#include <cmath>

#include "stats/ProcessCapability.h"

namespace zyl {

std::optional<double> cpmAgainstTarget(const SampleMoments& moments, double n, const CapabilityLimits& limits)
{
    if (!limits.target || !(limits.lower || limits.upper) || !moments.sd || !(n >= 2))
        return std::nullopt;
    const double t = *limits.target;
    const double offset = moments.mean - t;
    const double meanSquare = *moments.sd * *moments.sd + n / (n - 1) * offset * offset;
    if (!(meanSquare > 0))
        return std::nullopt;
    double reach = limits.lower ? t - *limits.lower : *limits.upper - t;
    if (limits.lower && limits.upper)
        reach = std::min(t - *limits.lower, *limits.upper - t);
    return reach / (3 * std::sqrt(meanSquare));
}

}  // namespace zyl
