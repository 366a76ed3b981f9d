// %UNDER, %OVER, Cp and Cpk of one dataset from its normal line and the
// specification limits.
#include <algorithm>

#include "stats/NormalModel.h"
#include "stats/ScaleTransform.h"

namespace zyl {

// Two zeros together mean that no limits are set; a single zero is a real limit, so 0 and 5 give
// true.
bool limitsFlag(float lslValue, float uslValue) { return !(lslValue == 0 && uslValue == 0); }

PlotLimits plotLimits(const PlotHeader& header)
{
    PlotLimits limits;
    limits.lowerGiven = header.lsl.has_value();
    limits.upperGiven = header.usl.has_value();
    limits.limitsFlag = header.limitsGiven();
    // Without limits neither LT nor UT is drawn or used, and the forms let
    // a logarithmic scale through then: its logarithm of 0 is never taken.
    if (!limits.limitsFlag)
        return limits;
    // Each limit is moved to the units of the plot scale, where the fitted line lives; a side that
    // is not given keeps its default and is told apart by its flag alone.
    if (header.lsl)
        limits.lower = static_cast<float>(scaleTransform(*header.lsl, header.scaleType, 0));
    if (header.usl)
        limits.upper = static_cast<float>(scaleTransform(*header.usl, header.scaleType, 0));
    return limits;
}

// Limits 4 and 10 with sigma 0.5 give 6 / 3 = 2. Sigma must not be 0, here and in the three Cpk
// functions below.
float cpBetween(const PlotLimits& limits, double sigma)
{
    return static_cast<float>((limits.upper - limits.lower) / (6 * sigma));
}

float cpkToUpper(double centre, double sigma, const PlotLimits& limits)
{
    return static_cast<float>((limits.upper - centre) / (3 * sigma));
}

float cpkToLower(double centre, double sigma, const PlotLimits& limits)
{
    return static_cast<float>((centre - limits.lower) / (3 * sigma));
}

// With limits 4 and 10, centre 6 and sigma 0.5 the distances are 2 and 4, so the result is 2 / 3 /
// 0.5 = 1.33. A centre outside the limits makes the nearer distance, and so the result, negative.
float cpkToNearer(double centre, double sigma, const PlotLimits& limits)
{
    const float d1 = static_cast<float>(centre - limits.lower);
    const float d2 = static_cast<float>(limits.upper - centre);
    const float nearer = d1 < d2 ? d1 : d2;
    return static_cast<float>(nearer / 3.0 / sigma);
}

// Expects at least one limit: with neither given, the first test would still measure against the
// upper one.
float unclampedCpk(double centre, double sigma, const PlotLimits& limits)
{
    if (!limits.lowerGiven)
        return cpkToUpper(centre, sigma, limits);
    if (!limits.upperGiven)
        return cpkToLower(centre, sigma, limits);
    return cpkToNearer(centre, sigma, limits);
}

// A negative Cpk, from a mean outside its limits, becomes 0.
float clampCapability(float value) { return std::clamp(value, 0.0f, maxCapability); }

void zeroDeviationFigures(const NormalFit& fit, const PlotLimits& limits, int k, CapabilityFigures& figures)
{
    // A mean exactly on a limit counts as inside.
    const bool aboveLower = fit.mean >= limits.lower;
    const bool belowUpper = fit.mean <= limits.upper;
    figures.percentUnder = aboveLower ? 0.0f : 100.0f;
    figures.percentOver = belowUpper ? 0.0f : 100.0f;
    figures.cpOf(k) = maxCapability;
    const bool within = (aboveLower || !limits.lowerGiven) && (belowUpper || !limits.upperGiven);
    figures.cpkOf(k) = within ? maxCapability : 0.0f;
}

// Needs a positive sigma, a normal line and limits; otherwise it returns with the figures
// untouched. A spread of 0 belongs to zeroDeviationFigures.
void capabilityFigures(const NormalFit& fit, const PlotLimits& limits, bool normalLine, int k,
                       CapabilityFigures& figures)
{
    if (!(fit.sigma > 0) || !normalLine || !limits.limitsFlag)
        return;
    const double mean = fit.mean;
    const double sigma = fit.sigma;
    if (limits.lowerGiven)
        figures.percentUnder = percentBelow((limits.lower - mean) / sigma);
    if (limits.upperGiven)
        figures.percentOver = percentAbove((limits.upper - mean) / sigma);

    // Cp needs both limits. With only one, the entry keeps the value it came with, which is still
    // clamped below.
    if (limits.lowerGiven && limits.upperGiven)
        figures.cpOf(k) = cpBetween(limits, sigma);
    figures.cpkOf(k) = unclampedCpk(mean, sigma, limits);
    figures.cpOf(k) = clampCapability(figures.cpOf(k));
    figures.cpkOf(k) = clampCapability(figures.cpkOf(k));
}

}  // namespace zyl
