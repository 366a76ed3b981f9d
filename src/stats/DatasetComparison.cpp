// The F test of the variances and the t test of the averages of datasets
// #1 and #2.
#include "stats/DatasetComparison.h"

#include <algorithm>
#include <cmath>

#include "stats/SummaryStatistics.h"

namespace zyl {

namespace {

// Degrees of freedom as whole numbers for the series: the nearest integer,
// halves to even (frequency datasets may have fractional sizes).
int wholeDegrees(double d) { return roundedCount(d); }

}  // namespace

ComparisonPercent comparisonPercent(double confidence)
{
    constexpr float highest = 99.99f;
    constexpr float lowest = 0.01f;
    const double percent = 100 * confidence;
    if (percent > highest)
        return {">", highest};
    if (percent < lowest)
        return {"<", lowest};
    return {"", static_cast<float>(percent)};
}

std::optional<ComparisonResult> compareDatasets(const ComparisonSample& first, const ComparisonSample& second)
{
    const float d1 = first.size - 1;
    const float d2 = second.size - 1;
    if (first.sigma == 0 || second.sigma == 0)
        return std::nullopt;
    // A sample of size 1 or less (or a total frequency below 2) has less
    // than one degree of freedom: there is nothing to compare.
    if (d1 < 1 || d2 < 1)
        return std::nullopt;

    ComparisonResult result;
    const double var1 = first.sigma * first.sigma;
    const double var2 = second.sigma * second.sigma;
    result.fRatio = var1 / var2;
    result.fDegrees1 = wholeDegrees(d1);
    result.fDegrees2 = wholeDegrees(d2);
    const double p = fDistribution(result.fDegrees1, result.fDegrees2, result.fRatio);
    result.variancesConfidence = std::fabs(2 * p - 1);

    const double difference = first.mean - second.mean;
    double t = 0;
    int df = 0;
    result.pooled = result.variancesConfidence <= static_cast<double>(0.9f);
    if (result.pooled) {
        const double sp = std::sqrt((var1 * d1 + var2 * d2) / (d1 + d2));
        t = difference / sp / std::sqrt(1 / (d1 + 1.0) + 1 / (d2 + 1.0));
        df = wholeDegrees(static_cast<double>(d1) + d2);
    } else {
        const double v1 = var1 / (d1 + 1.0);
        const double v2 = var2 / (d2 + 1.0);
        t = difference / std::sqrt(v1 + v2);
        df = roundedCount(std::floor((v1 + v2) * (v1 + v2) / (v1 * v1 / d1 + v2 * v2 / d2)));
        // At least the smaller of d1 and d2 in exact arithmetic; rounding
        // must not take it below 1.
        df = std::max(df, 1);
    }
    result.t = t;
    result.tDegrees = df;
    const double p2 = fDistribution(1, df, t * t);
    const double sign = t > 0 ? 1 : (t < 0 ? -1 : 0);
    const double q = sign * p2 / 2 + 0.5;
    const double pValue = q >= 0.5 ? 2 * (1 - q) : 2 * q;
    result.averagesConfidence = 1 - pValue;

    result.averages = comparisonPercent(result.averagesConfidence);
    result.variances = comparisonPercent(result.variancesConfidence);
    return result;
}

}  // namespace zyl
