// The Anderson-Darling statistic against a fitted distribution, with the
// p-values of D'Agostino and Stephens (1986) for the cases their tables
// cover.
#include "stats/FitGoodness.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "stats/NormalityTests.h"

namespace zyl {

namespace {

struct PercentagePoint {
    double p, statistic;
};

// Table 4.17: the Weibull, and the smallest extreme value it is on log x.
constexpr PercentagePoint weibullPoints[] = {
    {0.25, 0.474}, {0.10, 0.637}, {0.05, 0.757}, {0.025, 0.877}, {0.01, 1.038}};
// Table 4.14: the exponential with its scale estimated.
constexpr PercentagePoint exponentialPoints[] = {{0.25, 0.736}, {0.15, 0.916},  {0.10, 1.062},
                                                 {0.05, 1.321}, {0.025, 1.591}, {0.01, 1.959}};

// The p of a modified statistic by log-linear interpolation in a table,
// the table's end beyond it.
double pFromTable(std::span<const PercentagePoint> table, double modified)
{
    if (modified <= table.front().statistic)
        return table.front().p;
    for (std::size_t i = 1; i < table.size(); ++i)
        if (modified <= table[i].statistic) {
            const PercentagePoint &a = table[i - 1], &b = table[i];
            const double t = (modified - a.statistic) / (b.statistic - a.statistic);
            return std::exp(std::log(a.p) + t * (std::log(b.p) - std::log(a.p)));
        }
    return table.back().p;
}

}  // namespace

std::optional<GoodnessOfFit> andersonDarlingOfFit(const Distribution& fit, std::span<const double> values)
{
    const std::size_t n = values.size();
    if (n < 3)
        return std::nullopt;
    std::vector<double> sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end());
    double h = 0;
    for (std::size_t i = 0; i < n; ++i)
        h += static_cast<double>(2 * i + 1) * (logCdf(fit, sorted[i]) + logSurvival(fit, sorted[n - 1 - i]));
    const double dn = static_cast<double>(n);
    GoodnessOfFit result;
    result.a2 = -dn - h / dn;
    const char* ends = "; beyond the table, its end (0.25 or 0.01)";
    switch (fit.name) {
    case DistributionName::Normal:
    case DistributionName::Lognormal:
        result.p = andersonDarlingNormalP(result.a2, dn);
        result.method = "D'Agostino and Stephens 1986, table 4.9";
        break;
    case DistributionName::Weibull:
    case DistributionName::SmallestExtremeValue:
        result.p = pFromTable(weibullPoints, result.a2 * (1 + 0.2 / std::sqrt(dn)));
        result.method = std::string("D'Agostino and Stephens 1986, table 4.17, interpolated") + ends;
        break;
    case DistributionName::Exponential:
        result.p = pFromTable(exponentialPoints, result.a2 * (1 + 0.6 / dn));
        result.method = std::string("D'Agostino and Stephens 1986, table 4.14, interpolated") + ends;
        break;
    default: result.method = "no published table for estimated parameters of this distribution"; break;
    }
    return result;
}

}  // namespace zyl
