// Interval bounds of dataset #1 and the least and greatest capability
// figures they allow.
#include "stats/ConfidenceIntervals.h"

#include <cmath>

#include "stats/SummaryStatistics.h"

namespace zyl {

namespace {

// %UNDER bounds: the mean bound nearer the limit with the spread that pushes
// most (or least) of the distribution past it.
void underBounds(const PlotLimits& limits, IntervalBounds& b)
{
    const double lsl = limits.lower;
    const double dMin = b.maxAverage > lsl ? b.minSigma : b.maxSigma;
    b.minUnder = percentBelow((lsl - b.maxAverage) / dMin);
    const double dMax = b.minAverage > lsl ? b.maxSigma : b.minSigma;
    b.maxUnder = percentBelow((lsl - b.minAverage) / dMax);
}

void overBounds(const PlotLimits& limits, IntervalBounds& b)
{
    const double usl = limits.upper;
    const double dMin = b.minAverage > usl ? b.maxSigma : b.minSigma;
    b.minOver = percentAbove((usl - b.minAverage) / dMin);
    const double dMax = b.maxAverage > usl ? b.minSigma : b.maxSigma;
    b.maxOver = percentAbove((usl - b.maxAverage) / dMax);
}

// Both limits given: the least Cpk puts the mean at the bound farther from
// the middle with the widest spread, the greatest at the nearer bound (or
// the middle itself when the bounds enclose it) with the narrowest.
void twoSidedCapabilityBounds(const PlotLimits& limits, IntervalBounds& b)
{
    b.maxCp = cpBetween(limits, b.minSigma);
    b.minCp = cpBetween(limits, b.maxSigma);
    const float mid = (limits.upper + limits.lower) / 2;
    const bool minFarther = std::fabs(b.minAverage - mid) > std::fabs(b.maxAverage - mid);
    const double farther = minFarther ? b.minAverage : b.maxAverage;
    double nearer = minFarther ? b.maxAverage : b.minAverage;
    if (b.minAverage <= mid && mid <= b.maxAverage)
        nearer = mid;
    b.minCpk = cpkToNearer(farther, b.maxSigma, limits);
    b.maxCpk = cpkToNearer(nearer, b.minSigma, limits);
}

}  // namespace

void copyZeroDeviationFigures(const CapabilityFigures& figures, int k, IntervalBounds& bounds)
{
    bounds.minUnder = bounds.maxUnder = figures.percentUnder;
    bounds.minOver = bounds.maxOver = figures.percentOver;
    bounds.minCp = bounds.maxCp = maxCapability;
    bounds.minCpk = bounds.maxCpk = figures.cpkOf(k);
}

bool computeIntervalBounds(float sampleSize, const NormalFit& fit, int confidence, IntervalBounds& bounds)
{
    const float n = sampleSize;
    // n - 1 rounded: a total frequency of 1.5 or less leaves no degree of
    // freedom, and the tables have nothing for it.
    const int f = n > 1 ? roundedCount(n - 1) : 0;
    if (f < 1) {
        bounds.computed = false;
        return false;
    }
    const double m = fit.mean;
    const double s = fit.sigma;
    const double half = tQuantile(f, confidence) * s / std::sqrt(static_cast<double>(n));
    bounds.maxAverage = m + half;
    bounds.minAverage = m - half;
    const ChiSquareBounds chi = chiSquareBounds(f, confidence);
    const double scatter = (n - 1) * s * s;
    bounds.minSigma = std::sqrt(scatter / chi.upper);
    bounds.maxSigma = std::sqrt(scatter / chi.lower);
    bounds.computed = true;
    return true;
}

void computeIntervalFigures(const IntervalInputs& inputs, IntervalBounds& bounds)
{
    const PlotLimits& limits = inputs.limits;
    if (!inputs.normalLine || !limits.limitsFlag)
        return;
    if (!bounds.computed || !(bounds.minSigma > 0))
        return;
    if (limits.lowerGiven)
        underBounds(limits, bounds);
    if (limits.upperGiven)
        overBounds(limits, bounds);

    if (!limits.lowerGiven) {
        bounds.minCpk = cpkToUpper(bounds.maxAverage, bounds.maxSigma, limits);
        bounds.maxCpk = cpkToUpper(bounds.minAverage, bounds.minSigma, limits);
    } else if (!limits.upperGiven) {
        bounds.minCpk = cpkToLower(bounds.minAverage, bounds.maxSigma, limits);
        bounds.maxCpk = cpkToLower(bounds.maxAverage, bounds.minSigma, limits);
    } else {
        twoSidedCapabilityBounds(limits, bounds);
    }
    bounds.minCpk = clampCapability(bounds.minCpk);
    bounds.maxCpk = clampCapability(bounds.maxCpk);
    bounds.minCp = clampCapability(bounds.minCp);
    bounds.maxCp = clampCapability(bounds.maxCp);
}

bool computeIntervals(const IntervalInputs& inputs, const CapabilityFigures& figures, IntervalBounds& bounds)
{
    if (inputs.fit.sigma == 0) {
        copyZeroDeviationFigures(figures, 1, bounds);
        // No spread: the line cannot move, both bounds are the line itself.
        bounds.minAverage = bounds.maxAverage = inputs.fit.mean;
        bounds.minSigma = bounds.maxSigma = 0;
        bounds.computed = true;
        return false;
    }
    const bool computed = computeIntervalBounds(inputs.sampleSize, inputs.fit, inputs.confidence, bounds);
    computeIntervalFigures(inputs, bounds);
    return computed;
}

}  // namespace zyl
