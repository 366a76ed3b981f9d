// The gamma's maximum-likelihood estimates (Choi and Wette, "Maximum
// likelihood estimation of the parameters of the gamma distribution and
// their bias", Technometrics 11 (1969) 683-690): the shape a is the root of
//   log a - digamma(a) = log(mean) - mean(log x),
// whose left side falls from infinity to 0, and the scale is mean / a.
#include <boost/math/special_functions/digamma.hpp>
#include <boost/math/tools/roots.hpp>
#include <cmath>
#include <cstdint>

#include "stats/DistributionFit.h"

namespace zyl {

MleOutcome gammaMle(std::span<const double> sorted)
{
    if (!(sorted.front() > 0))
        return {std::nullopt, "the gamma needs values above 0"};
    const double n = static_cast<double>(sorted.size());
    double sum = 0, sumLog = 0;
    for (const double x : sorted) {
        sum += x;
        sumLog += std::log(x);
    }
    const double mean = sum / n;
    const double s = std::log(mean) - sumLog / n;
    if (!(s > 0))
        return {std::nullopt, "the values are all equal"};
    const auto equation = [s](double a) { return std::log(a) - boost::math::digamma(a) - s; };
    // Thom's approximation brackets the root within a factor of two.
    const double start = (3 - s + std::sqrt((s - 3) * (s - 3) + 24 * s)) / (12 * s);
    double low = start / 2, high = start * 2;
    while (equation(low) < 0 && low > 1e-300)
        low /= 4;
    while (equation(high) > 0 && high < 1e300)
        high *= 4;
    std::uintmax_t iterations = 200;
    const auto [a, b] = boost::math::tools::toms748_solve(equation, low, high,
                                                          boost::math::tools::eps_tolerance<double>(50), iterations);
    if (iterations >= 200)
        return {std::nullopt, "the gamma's shape did not converge"};
    const double shape = (a + b) / 2;
    return {Distribution{DistributionName::Gamma, 0, mean / shape, shape}, {}};
}

}  // namespace zyl
