#pragma once
// Maximum-likelihood fits of the distributions of Distribution.h, each a
// routine of its own (stats/*Mle.cpp) that reduces the fit to equations in
// one unknown solved with Boost.Math's root finders and minimisers:
//   normal, lognormal   closed forms (the MLE's sd divides by n)
//   exponential         scale = mean; with a threshold, the smallest value
//   weibull             the profile equation of the shape (Cohen 1965)
//   gamma               log(shape) - digamma(shape) = log(mean) - mean(log x)
//                       (Choi and Wette 1969)
//   sev, lev            the scale's equation of the Gumbel likelihood
//                       (Johnson, Kotz and Balakrishnan, Continuous
//                       Univariate Distributions 2, 22.7)
//   logistic            the location's score equation for each scale, the
//                       scale by maximising the profile likelihood
//   loglogistic         the logistic of log x
//   *3 (thresholds)     the two-parameter fit of x - threshold for each
//                       threshold below the smallest value, the threshold
//                       by maximising that profile likelihood
// A fit that cannot be made is refused with the reason in words: values at
// or below 0 where the distribution has none, all values equal, too few
// values, no maximum of the likelihood or no convergence.
#include <optional>
#include <span>
#include <string>

#include "stats/Distribution.h"

namespace zyl {

struct DistributionFitResult {
    std::optional<Distribution> fit;
    std::string refusal;  // why there is no fit
    double logLikelihood = 0;
};

// The fit of `name` to the values (finite, in any order).
DistributionFitResult fitDistribution(DistributionName name, std::span<const double> values);

// The sum of log f(x) over the values.
double logLikelihood(const Distribution& d, std::span<const double> values);

// The routines behind fitDistribution, on values sorted ascending, at least
// two of them and not all equal. Each returns its fit or its refusal.
struct MleOutcome {
    std::optional<Distribution> fit;
    std::string refusal;
};
MleOutcome normalMle(std::span<const double> sorted);
MleOutcome lognormalMle(std::span<const double> sorted);
MleOutcome exponentialMle(std::span<const double> sorted);
MleOutcome exponential2Mle(std::span<const double> sorted);
MleOutcome weibullMle(std::span<const double> sorted);
MleOutcome gammaMle(std::span<const double> sorted);
MleOutcome largestExtremeValueMle(std::span<const double> sorted);
MleOutcome smallestExtremeValueMle(std::span<const double> sorted);
MleOutcome logisticMle(std::span<const double> sorted);
MleOutcome loglogisticMle(std::span<const double> sorted);
// The three-parameter fit whose two-parameter family is `twoParameter`
// (lognormal, weibull or gamma), named `name`.
MleOutcome thresholdMle(DistributionName name, DistributionName twoParameter, std::span<const double> sorted);

}  // namespace zyl
