// Z.bench (Minitab, Capability Analysis (Normal)): the standard normal
// quantile of the share within the limits, 1 - P(x < LSL) - P(x > USL), as
// -Phi^-1(p) of the share outside so that no digits go in 1 - p.
#include <algorithm>
#include <cmath>

#include "stats/ExactDistributions.h"
#include "stats/ProcessCapability.h"

namespace zyl {

std::optional<double> zBench(double mean, double sigma, const CapabilityLimits& limits)
{
    if (!(sigma > 0) || !(limits.lower || limits.upper))
        return std::nullopt;
    double outside = 0;
    double nearer = INFINITY;
    if (limits.lower) {
        const double z = (mean - *limits.lower) / sigma;
        outside += normalCdf(-z);
        nearer = std::min(nearer, z);
    }
    if (limits.upper) {
        const double z = (*limits.upper - mean) / sigma;
        outside += normalCdf(-z);
        nearer = std::min(nearer, z);
    }
    if (!(outside > 0))
        return nearer;
    if (!(outside < 1))
        return std::nullopt;  // limits that cross leave no share within
    return -exactNormalQuantile(outside);
}

}  // namespace zyl
