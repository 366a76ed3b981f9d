// The exponential's maximum-likelihood estimate: the scale is the mean.
// With a threshold, the likelihood is largest with the threshold on the
// smallest value, where the fitted distribution gives that value no
// probability at all and every goodness-of-fit statistic is infinite; so
// the two-parameter fit takes the unbiased estimates instead, scale
// n (mean - x(1)) / (n - 1) and threshold x(1) - scale / n (Johnson, Kotz
// and Balakrishnan, Continuous Univariate Distributions 1, 2nd ed., 19.4).
#include "stats/DistributionFit.h"

namespace zyl {

namespace {

double meanOf(std::span<const double> values)
{
    double sum = 0;
    for (const double x : values)
        sum += x;
    return sum / static_cast<double>(values.size());
}

}  // namespace

MleOutcome exponentialMle(std::span<const double> sorted)
{
    if (!(sorted.front() > 0))
        return {std::nullopt, "the exponential needs values above 0"};
    return {Distribution{DistributionName::Exponential, 0, meanOf(sorted)}, {}};
}

MleOutcome exponential2Mle(std::span<const double> sorted)
{
    const double n = static_cast<double>(sorted.size());
    const double scale = n * (meanOf(sorted) - sorted.front()) / (n - 1);
    if (!(scale > 0))
        return {std::nullopt, "the values are all equal"};
    return {Distribution{DistributionName::Exponential2, 0, scale, 1, sorted.front() - scale / n}, {}};
}

}  // namespace zyl
