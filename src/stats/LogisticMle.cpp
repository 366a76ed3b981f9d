// The logistic's maximum-likelihood estimates, as two problems in one
// unknown each: for a scale s the location m is the root of the score
//   sum tanh((x - m) / (2 s)) = 0,
// which falls through 0 once between the smallest and the largest value,
// and the scale maximises the likelihood profiled over m (Brent's method on
// log s). The loglogistic's are the logistic's of log x.
#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/roots.hpp>
#include <cmath>
#include <cstdint>
#include <vector>

#include "stats/DistributionFit.h"

namespace zyl {

namespace {

double locationFor(std::span<const double> sorted, double s)
{
    const auto score = [&](double m) {
        double sum = 0;
        for (const double x : sorted)
            sum += std::tanh((x - m) / (2 * s));
        return sum;
    };
    std::uintmax_t iterations = 200;
    const auto [a, b] = boost::math::tools::toms748_solve(score, sorted.front(), sorted.back(),
                                                          boost::math::tools::eps_tolerance<double>(50), iterations);
    return (a + b) / 2;
}

}  // namespace

MleOutcome logisticMle(std::span<const double> sorted)
{
    if (!(sorted.back() > sorted.front()))
        return {std::nullopt, "the values are all equal"};
    const double range = sorted.back() - sorted.front();
    const auto minusProfile = [&](double logScale) {
        const Distribution d{DistributionName::Logistic, locationFor(sorted, std::exp(logScale)), std::exp(logScale)};
        return -logLikelihood(d, sorted);
    };
    std::uintmax_t iterations = 200;
    const auto [logScale, value] = boost::math::tools::brent_find_minima(minusProfile, std::log(range * 1e-6),
                                                                         std::log(range * 10), 40, iterations);
    if (!std::isfinite(value) || iterations >= 200)
        return {std::nullopt, "the logistic's scale did not converge"};
    const double scale = std::exp(logScale);
    return {Distribution{DistributionName::Logistic, locationFor(sorted, scale), scale}, {}};
}

MleOutcome loglogisticMle(std::span<const double> sorted)
{
    if (!(sorted.front() > 0))
        return {std::nullopt, "the loglogistic needs values above 0"};
    std::vector<double> logs;
    logs.reserve(sorted.size());
    for (const double x : sorted)
        logs.push_back(std::log(x));
    MleOutcome outcome = logisticMle(logs);
    if (outcome.fit)
        outcome.fit->name = DistributionName::Loglogistic;
    return outcome;
}

}  // namespace zyl
