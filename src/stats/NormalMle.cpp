// The normal's maximum-likelihood estimates: the mean and the root of the
// mean squared deviation (divided by n, not n - 1), from the sample's
// moments.
#include <cmath>

#include "stats/DistributionFit.h"
#include "stats/WithinSigma.h"

namespace zyl {

MleOutcome normalMle(std::span<const double> sorted)
{
    const SampleMoments moments = sampleMoments(sorted);
    const double n = static_cast<double>(sorted.size());
    const double sd = moments.sd.value_or(0) * std::sqrt((n - 1) / n);
    if (!(sd > 0))
        return {std::nullopt, "the values are all equal"};
    return {Distribution{DistributionName::Normal, moments.mean, sd}, {}};
}

}  // namespace zyl
