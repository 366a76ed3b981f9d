// The maximum-likelihood estimates of the largest extreme value (Gumbel)
// distribution (Johnson, Kotz and Balakrishnan, Continuous Univariate
// Distributions 2, 2nd ed., 22.7): the scale b is the root of
//   b - mean(x) + sum x exp(-x / b) / sum exp(-x / b) = 0,
// which runs from min - mean below 0 to b above it, and the location is
// -b log(sum exp(-x / b) / n). The smallest extreme value's are those of
// -x, turned back. The values are taken from the smallest, so that no
// exponential overflows.
#include <algorithm>
#include <boost/math/tools/roots.hpp>
#include <cmath>
#include <cstdint>
#include <vector>

#include "stats/DistributionFit.h"

namespace zyl {

MleOutcome largestExtremeValueMle(std::span<const double> sorted)
{
    const double n = static_cast<double>(sorted.size());
    const double smallest = sorted.front();
    double meanAbove = 0;
    for (const double x : sorted)
        meanAbove += x - smallest;
    meanAbove /= n;
    if (!(meanAbove > 0))
        return {std::nullopt, "the values are all equal"};
    const auto weights = [&](double b) {
        double w = 0, wx = 0;
        for (const double x : sorted) {
            const double e = std::exp(-(x - smallest) / b);
            w += e;
            wx += e * (x - smallest);
        }
        return std::pair{w, wx};
    };
    const auto equation = [&](double b) {
        const auto [w, wx] = weights(b);
        return b - meanAbove + wx / w;
    };
    const double range = sorted.back() - smallest;
    std::uintmax_t iterations = 200;
    const auto [a, c] = boost::math::tools::toms748_solve(equation, range * 1e-9, range * 1e3,
                                                          boost::math::tools::eps_tolerance<double>(50), iterations);
    if (iterations >= 200)
        return {std::nullopt, "the extreme value scale did not converge"};
    const double b = (a + c) / 2;
    const double location = smallest - b * std::log(weights(b).first / n);
    return {Distribution{DistributionName::LargestExtremeValue, location, b}, {}};
}

MleOutcome smallestExtremeValueMle(std::span<const double> sorted)
{
    std::vector<double> negated(sorted.rbegin(), sorted.rend());
    for (double& x : negated)
        x = -x;
    MleOutcome outcome = largestExtremeValueMle(negated);
    if (outcome.fit) {
        outcome.fit->name = DistributionName::SmallestExtremeValue;
        outcome.fit->location = -outcome.fit->location;
    }
    return outcome;
}

}  // namespace zyl
