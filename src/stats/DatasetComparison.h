#pragma once
// Comparison of datasets #1 and #2: the confidence at which their variances
// differ (F test) and at which their averages differ (two-sample t test,
// pooled unless the variances differ at the 90 % level, else Welch). The
// plots draw the three comparison lines from the result.
#include <optional>
#include <string>

namespace zyl {

// The cumulative F distribution P(F <= f) for a and b degrees of freedom
// (whole numbers >= 1), by the exact finite series for odd and even degrees.
// 0 for f <= 0. For a = 1 it is P(|T| <= sqrt(f)) for Student's T with b.
double fDistribution(int a, int b, double f);

// One dataset as the comparison sees it.
struct ComparisonSample {
    float size = 0;    // count of a raw dataset, totalFrequency otherwise
    double mean = 0;   // NormalFit mean, plot-scale units
    double sigma = 0;  // NormalFit sigma
};

// One percentage as the comparison lines show it: a prefix (">" above 99.99,
// "<" below 0.01, else empty) and the value clamped to 0.01 .. 99.99, written
// with the mask "##0.00" by the plot.
struct ComparisonPercent {
    std::string prefix;
    float value = 0;
};

struct ComparisonResult {
    double averagesConfidence = 0;   // ca, 0 to 1
    double variancesConfidence = 0;  // cv, 0 to 1
    bool pooled = false;             // the averages used the pooled t test
    double fRatio = 0;               // var1 / var2
    int fDegrees1 = 0, fDegrees2 = 0;
    double t = 0;  // of the averages' test, with tDegrees degrees of freedom
    int tDegrees = 0;
    ComparisonPercent averages;   // 100 * ca as shown
    ComparisonPercent variances;  // 100 * cv as shown
};

// The percentage text parts for a confidence 0 to 1.
ComparisonPercent comparisonPercent(double confidence);

// Nothing (no lines drawn) when either sigma is 0 or either sample is too
// small to have a degree of freedom (size below 2).
std::optional<ComparisonResult> compareDatasets(const ComparisonSample& first, const ComparisonSample& second);

}  // namespace zyl
