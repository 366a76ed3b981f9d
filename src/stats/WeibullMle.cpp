// The Weibull's maximum-likelihood estimates (Cohen, "Maximum likelihood
// estimation in the Weibull distribution based on complete and on censored
// samples", Technometrics 7 (1965) 579-588): the shape k is the root of
//   sum x^k log x / sum x^k - 1 / k - mean(log x) = 0,
// which rises through 0 once, and the scale is (sum x^k / n)^(1/k). The
// values are divided by the largest first, so that x^k stays within range
// for any shape.
#include <boost/math/tools/roots.hpp>
#include <cmath>
#include <cstdint>
#include <vector>

#include "stats/DistributionFit.h"

namespace zyl {

MleOutcome weibullMle(std::span<const double> sorted)
{
    if (!(sorted.front() > 0))
        return {std::nullopt, "the Weibull needs values above 0"};
    const double largest = sorted.back();
    const double n = static_cast<double>(sorted.size());
    std::vector<double> logs;
    logs.reserve(sorted.size());
    double meanLog = 0;
    for (const double x : sorted) {
        logs.push_back(std::log(x / largest));
        meanLog += logs.back();
    }
    meanLog /= n;
    const auto sums = [&](double k) {
        double s0 = 0, s1 = 0;
        for (const double l : logs) {
            const double w = std::exp(k * l);
            s0 += w;
            s1 += w * l;
        }
        return std::pair{s0, s1};
    };
    const auto equation = [&](double k) {
        const auto [s0, s1] = sums(k);
        return s1 / s0 - 1 / k - meanLog;
    };
    double low = 1e-3, high = 1e3;
    while (equation(low) > 0 && low > 1e-12)
        low /= 1e3;
    while (equation(high) < 0 && high < 1e12)
        high *= 1e3;
    if (!(equation(low) <= 0 && equation(high) >= 0))
        return {std::nullopt, "the Weibull's shape equation has no root"};
    std::uintmax_t iterations = 200;
    const auto [a, b] = boost::math::tools::toms748_solve(equation, low, high,
                                                          boost::math::tools::eps_tolerance<double>(50), iterations);
    if (iterations >= 200)
        return {std::nullopt, "the Weibull's shape did not converge"};
    const double k = (a + b) / 2;
    const double scale = largest * std::pow(sums(k).first / n, 1 / k);
    return {Distribution{DistributionName::Weibull, 0, scale, k}, {}};
}

}  // namespace zyl
