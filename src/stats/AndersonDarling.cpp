// The Anderson-Darling test of normality with estimated parameters:
//   A^2 = -n - (1/n) sum_i (2i - 1) [log Phi(z_(i)) + log(1 - Phi(z_(n+1-i)))]
// for the standardised order statistics z_(i) = (x_(i) - mean) / sd, sd with
// n - 1. The p-value of the modified statistic follows D'Agostino and
// Stephens, Goodness-of-Fit Techniques (1986), table 4.9, the form that
// R's nortest ad.test and Minitab print.
#include <algorithm>
#include <cmath>

#include "stats/ExactDistributions.h"
#include "stats/NormalityTests.h"

namespace zyl {

namespace {

double modifiedStatisticP(double aa)
{
    if (aa < 0.2)
        return 1 - std::exp(-13.436 + 101.14 * aa - 223.73 * aa * aa);
    if (aa < 0.34)
        return 1 - std::exp(-8.318 + 42.796 * aa - 59.938 * aa * aa);
    if (aa < 0.6)
        return std::exp(0.9177 - 4.279 * aa - 1.38 * aa * aa);
    if (aa < 10)
        return std::exp(1.2937 - 5.709 * aa + 0.0186 * aa * aa);
    return 3.7e-24;
}

}  // namespace

std::optional<NormalityTest> andersonDarling(std::vector<double> values)
{
    const std::size_t n = values.size();
    if (n < 8)
        return std::nullopt;
    std::sort(values.begin(), values.end());
    if (values.front() == values.back())
        return std::nullopt;
    double sum = 0;
    for (const double x : values)
        sum += x;
    const double mean = sum / static_cast<double>(n);
    double squares = 0;
    for (const double x : values)
        squares += (x - mean) * (x - mean);
    const double sd = std::sqrt(squares / static_cast<double>(n - 1));
    if (!(sd > 0))
        return std::nullopt;

    double h = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double lower = logNormalCdf((values[i] - mean) / sd);
        const double upper = logNormalCdf(-(values[n - 1 - i] - mean) / sd);
        h += static_cast<double>(2 * i + 1) * (lower + upper);
    }
    const double dn = static_cast<double>(n);
    const double a2 = -dn - h / dn;
    return NormalityTest{a2, andersonDarlingNormalP(a2, dn)};
}

double andersonDarlingNormalP(double a2, double n) { return modifiedStatisticP(a2 * (1 + 0.75 / n + 2.25 / (n * n))); }

}  // namespace zyl
