/*
 * Places a family's standardized quantiles on the plot's probability axis and its measured values
 * on the value axis. probabilityPaper fixes the line between quantile and plot height once from
 * the two ends of the scale, and paperZ applies the stored line to a probability given by its
 * normal quantile. paperValue handles the other axis and needs just the fit.
 */
#include "plotmodel/ProbabilityPaper.h"

#include <cmath>
#include <limits>

namespace zyl {

namespace {

const Distribution standardNormal{};

// G^-1(p) of the family's paper.
double standardQuantile(DistributionFamily family, double p)
{
    switch (family) {
    case DistributionFamily::Weibull:
    case DistributionFamily::Sev: return std::log(-std::log1p(-p));
    case DistributionFamily::Exponential: return -std::log1p(-p);
    case DistributionFamily::Lev: return -std::log(-std::log(p));
    case DistributionFamily::Logistic:
    case DistributionFamily::Loglogistic: return std::log(p / (1 - p));
    default: return quantile(standardNormal, p);
    }
}

}  // namespace

std::optional<ProbabilityPaper> probabilityPaper(const Distribution& fit, int sigmaScale)
{
    const DistributionFamily family = familyOf(fit.name);
    if (family == DistributionFamily::Gamma)
        return std::nullopt;
    const double low = standardQuantile(family, cdf(standardNormal, -sigmaScale));
    const double high = standardQuantile(family, cdf(standardNormal, sigmaScale));
    ProbabilityPaper paper{fit};
    // The line solves offset + slope * low = -S and offset + slope * high = S. For a normal fit
    // with S = 3, low is -3 and high is 3, giving slope 1 and offset 0. sigmaScale must be above
    // 0, as the two quantiles coincide at 0.
    paper.slope = 2.0 * sigmaScale / (high - low);
    paper.offset = -sigmaScale - paper.slope * low;
    return paper;
}

double paperValue(const ProbabilityPaper& paper, double x)
{
    const double above = x - paper.fit.threshold;
    switch (familyOf(paper.fit.name)) {
    case DistributionFamily::Lognormal:
    case DistributionFamily::Weibull: return above > 0 ? std::log(above) : std::numeric_limits<double>::quiet_NaN();
    case DistributionFamily::Loglogistic: return x > 0 ? std::log(x) : std::numeric_limits<double>::quiet_NaN();
    case DistributionFamily::Exponential: return above;
    default: return x;
    }
}

double paperZ(const ProbabilityPaper& paper, double normalZ)
{
    return paper.offset + paper.slope * standardQuantile(familyOf(paper.fit.name), cdf(standardNormal, normalZ));
}

}  // namespace zyl
