// The fit of a named distribution: the guards every fit shares, the routine
// of that distribution, and the log-likelihood of what it found.
#include "stats/DistributionFit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zyl {

// Fits a named distribution to raw values and scores the result. fitDistribution checks the
// values, sorts a copy, hands it to the routine for the name and sums logDensity over the same
// values through logLikelihood. Its result holds either a fit with a finite log-likelihood or no
// fit, with the likelihood left at 0.
double logLikelihood(const Distribution& d, std::span<const double> values)
{
    double sum = 0;
    for (const double x : values)
        sum += logDensity(d, x);
    return sum;
}

DistributionFitResult fitDistribution(DistributionName name, std::span<const double> values)
{
    if (values.size() < 2)
        return {std::nullopt, "a fit needs two values or more", 0};
    // Must come before the sort: a NaN breaks the ordering std::sort relies on.
    if (!std::all_of(values.begin(), values.end(), [](double x) { return std::isfinite(x); }))
        return {std::nullopt, "a value is not a finite number", 0};
    std::vector<double> sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end());
    // After sorting, equal ends mean that every value is the same, which would leave no spread to
    // estimate a scale from.
    if (sorted.front() == sorted.back())
        return {std::nullopt, "the values are all equal", 0};

    MleOutcome outcome;
    switch (name) {
    case DistributionName::Normal: outcome = normalMle(sorted); break;
    case DistributionName::Lognormal: outcome = lognormalMle(sorted); break;
    // The first name labels the fit, the second selects the two-parameter family fitted above each
    // trial threshold.
    case DistributionName::Lognormal3: outcome = thresholdMle(name, DistributionName::Lognormal, sorted); break;
    case DistributionName::Weibull: outcome = weibullMle(sorted); break;
    case DistributionName::Weibull3: outcome = thresholdMle(name, DistributionName::Weibull, sorted); break;
    case DistributionName::Gamma: outcome = gammaMle(sorted); break;
    case DistributionName::Gamma3: outcome = thresholdMle(name, DistributionName::Gamma, sorted); break;
    case DistributionName::Exponential: outcome = exponentialMle(sorted); break;
    case DistributionName::Exponential2: outcome = exponential2Mle(sorted); break;
    case DistributionName::SmallestExtremeValue: outcome = smallestExtremeValueMle(sorted); break;
    case DistributionName::LargestExtremeValue: outcome = largestExtremeValueMle(sorted); break;
    case DistributionName::Logistic: outcome = logisticMle(sorted); break;
    case DistributionName::Loglogistic: outcome = loglogisticMle(sorted); break;
    }
    if (!outcome.fit)
        return {std::nullopt, outcome.refusal, 0};
    const double ll = logLikelihood(*outcome.fit, sorted);
    // One value with density 0 adds -infinity and makes the whole sum infinite, so a single such
    // value rejects the fit; a NaN is refused here too.
    if (!std::isfinite(ll))
        return {std::nullopt, "the fit gives a value no likelihood", 0};
    return {outcome.fit, {}, ll};
}

}  // namespace zyl
