// The lognormal's maximum-likelihood estimates: the normal's of log x.
#include <cmath>
#include <vector>

#include "stats/DistributionFit.h"

namespace zyl {

MleOutcome lognormalMle(std::span<const double> sorted)
{
    // The values ascend, so testing the smallest covers them all.
    if (!(sorted.front() > 0))
        return {std::nullopt, "the lognormal needs values above 0"};
    std::vector<double> logs;
    logs.reserve(sorted.size());
    // The logarithm is increasing, so logs keeps the ascending order.
    for (const double x : sorted)
        logs.push_back(std::log(x));
    MleOutcome normal = normalMle(logs);
    if (!normal.fit)
        return normal;
    // Only the name changes; the parameters stay in units of log x.
    normal.fit->name = DistributionName::Lognormal;
    return normal;
}

}  // namespace zyl
