// The non-normal capability analysis: a fit's percentile figures in place
// of the normal's overall ones, or the normal analysis of transformed
// values.
#include "stats/NonNormalCapability.h"

#include <algorithm>
#include <cmath>

#include "stats/DistributionFit.h"
#include "stats/ExactDistributions.h"

namespace zyl {

namespace {

// The empty figures of a distribution with no sigma within, or of a fit or
// transformation that could not be made.
void clearWithin(CapabilityAnalysis& a)
{
    a.cp = a.cpl = a.cpu = a.cpk = std::nullopt;
    a.stability = a.zBenchWithin = std::nullopt;
    a.ppmWithin = {};
    a.intervals = {a.intervals.level, {}, {}, {}, {}, {}};
    a.cpkLower = a.ppkLower = std::nullopt;
}

void clearOverall(CapabilityAnalysis& a)
{
    a.pp = a.ppl = a.ppu = a.ppk = std::nullopt;
    a.zBenchOverall = std::nullopt;
    a.ppmOverall = {};
    a.cpm = std::nullopt;
}

// The percentile figures of a fit stand for the overall ones.
void takeFit(CapabilityAnalysis& a, const FitFigures& fit)
{
    clearWithin(a);
    const double cpm = a.cpm.value_or(NAN);
    clearOverall(a);
    if (std::isfinite(cpm))
        a.cpm = cpm;  // of the moments about the target, whatever the distribution
    if (!fit.fit)
        return;
    const PercentileCapability& c = fit.capability;
    a.pp = c.pp;
    a.ppl = c.ppl;
    a.ppu = c.ppu;
    a.ppk = c.ppk;
    a.ppmOverall = {c.ppmBelow, c.ppmAbove, c.ppmTotal ? c.ppmTotal : c.ppmBelow ? c.ppmBelow : c.ppmAbove};
    if (a.ppmOverall.total && *a.ppmOverall.total > 0 && *a.ppmOverall.total < 1e6)
        a.zBenchOverall = -exactNormalQuantile(*a.ppmOverall.total / 1e6);
}

std::optional<double> transformed(std::optional<double> x, const TransformFigures& t)
{
    if (!x)
        return std::nullopt;
    const double y = t.kind == TransformKind::boxCox ? (*x > 0 ? boxCoxTransform(*x, t.lambda) : NAN)
                                                     : johnsonTransform(*t.johnson, *x);
    return std::isfinite(y) ? std::optional(y) : std::nullopt;
}

// The record of the transformation asked for, with its refusal where it
// cannot be made.
TransformFigures transformOf(std::span<const double> values, const NonNormalChoice& choice)
{
    TransformFigures t;
    if (choice.boxCox) {
        t.kind = TransformKind::boxCox;
        if (!std::all_of(values.begin(), values.end(), [](double x) { return x > 0; })) {
            t.refusal = "Box-Cox needs values above 0";
        } else if (choice.boxCoxLambda) {
            t.lambda = *choice.boxCoxLambda;
        } else if ((t.boxCox = boxCoxLambda(values))) {
            t.lambda = t.boxCox->lambda;
        } else {
            t.refusal = "Box-Cox needs two values or more, not all equal";
        }
        return t;
    }
    t.kind = TransformKind::johnson;
    JohnsonFit fit = johnsonFit(values, t.johnsonZ);
    t.johnson = fit.transform;
    t.refusal = fit.refusal;
    if (t.johnson)
        return t;
    // Where the quantiles of 0.524 leave a value outside the fitted bounds,
    // the z of 0.25 to 1.25 (by 0.01) whose transformed values are the most
    // normal by the Anderson-Darling p-value, as Minitab searches them.
    double bestP = -1;
    for (int k = 25; k <= 125; ++k) {
        const JohnsonFit candidate = johnsonFit(values, k / 100.0);
        if (!candidate.transform)
            continue;
        std::vector<double> y;
        for (const double x : values)
            y.push_back(johnsonTransform(*candidate.transform, x));
        const auto normality = andersonDarling(y);
        if (normality && normality->p > bestP) {
            bestP = normality->p;
            t.johnson = candidate.transform;
            t.johnsonZ = k / 100.0;
            t.refusal.clear();
        }
    }
    return t;
}

}  // namespace

FitFigures fitFigures(DistributionName name, std::span<const double> values, const CapabilityLimits& limits)
{
    FitFigures figures;
    figures.name = name;
    const DistributionFitResult result = fitDistribution(name, values);
    if (!result.fit) {
        figures.refusal = result.refusal;
        return figures;
    }
    figures.fit = result.fit;
    figures.logLikelihood = result.logLikelihood;
    figures.goodness = andersonDarlingOfFit(*result.fit, values);
    figures.capability = percentileCapability(*result.fit, limits.lower, limits.upper);
    return figures;
}

std::vector<FitFigures> identifyDistributions(std::span<const double> values, const CapabilityLimits& limits)
{
    std::vector<FitFigures> fits;
    for (const DistributionName name : distributionNames())
        fits.push_back(fitFigures(name, values, limits));
    // Converged fits by their statistic, the rest after them as listed.
    std::stable_sort(fits.begin(), fits.end(), [](const FitFigures& a, const FitFigures& b) {
        const bool aRanked = a.fit && a.goodness, bRanked = b.fit && b.goodness;
        if (aRanked != bRanked)
            return aRanked;
        return aRanked && a.goodness->a2 < b.goodness->a2;
    });
    return fits;
}

CapabilityAnalysis nonNormalAnalysis(std::span<const double> values, std::size_t missing,
                                     const CapabilityRequest& request, const NonNormalChoice& choice)
{
    if (choice.boxCox || choice.johnson) {
        TransformFigures t = transformOf(values, choice);
        if (!t.refusal.empty()) {
            CapabilityAnalysis a = capabilityAnalysis(values, missing, request);
            clearWithin(a);
            clearOverall(a);
            a.transform = t;
            return a;
        }
        std::vector<double> y;
        y.reserve(values.size());
        for (const double x : values)
            y.push_back(*transformed(x, t));
        t.lower = transformed(request.limits.lower, t);
        t.upper = transformed(request.limits.upper, t);
        t.target = transformed(request.limits.target, t);
        t.normality = andersonDarling(y);
        CapabilityRequest onTransformed = request;
        onTransformed.limits = {t.lower, t.upper, t.target};
        CapabilityAnalysis a = capabilityAnalysis(y, missing, onTransformed);
        a.transform = t;
        return a;
    }

    CapabilityAnalysis a = capabilityAnalysis(values, missing, request);
    if (choice.fitAll || choice.best)
        a.fits = identifyDistributions(values, request.limits);
    if (choice.best) {
        if (!a.fits.empty() && a.fits.front().fit)
            a.distribution = a.fits.front();
        else
            a.distribution = FitFigures{DistributionName::Normal, {}, "no distribution could be fitted", 0, {}, {}};
        a.distributionRule = bestFitRule;
        if (!choice.fitAll)
            a.fits.clear();
    } else if (choice.distribution) {
        a.distribution = fitFigures(*choice.distribution, values, request.limits);
    }
    if (a.distribution && (a.distribution->name != DistributionName::Normal || !a.distribution->fit))
        takeFit(a, *a.distribution);
    return a;
}

}  // namespace zyl
