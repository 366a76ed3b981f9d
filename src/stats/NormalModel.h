#pragma once
// The normal probability model behind the plot: the shared distribution
// functions, the plotted points of a dataset, the fitted normal line and the
// capability figures (%UNDER, %OVER, Cp, Cpk) derived from it.
//
// Everything here is pure: no screen, no keys. The screen plot and the HP-GL
// plot call these steps from their passes and do the drawing themselves.
// Precision follows the plot's own rules (float = single, double = double),
// because the figures shown depend on it.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "datafile/Datafile.h"
#include "stats/PlotHeader.h"
#include "stats/ScaleTransform.h"

namespace zyl {

// ---------------------------------------------------------------- functions

// normalQuantile returns this when p is 0 or 1 (or the arithmetic fails).
inline constexpr double quantileFailure = 9999;

// z with Phi(z) = p, by the rational approximation of Abramowitz and Stegun
// 26.2.22 (single-precision coefficients, double arithmetic). 0.5 gives a
// tiny negative number, not exactly 0. quantileFailure when p is 0 or 1.
double normalQuantile(double p);

// Phi(z), the cumulative standard normal probability, by bisection on
// normalQuantile to within 0.0001 in z. Meant for -4 <= z <= 4; always ends.
double normalProbability(double z);

// Two-sided Student t value for f degrees of freedom at confidence 90 (%) or
// any other value (95 %). 0 for f < 1; the large-sample value from f = 30 on.
float tQuantile(int f, int confidence);

struct ChiSquareBounds {
    float lower = 0;
    float upper = 0;
};
// Chi-square quantiles enclosing the central 90 % (confidence 90) or 95 %
// (otherwise) for f degrees of freedom: table for 1 to 30, Wilson-Hilferty
// above. {0, 0} for f < 1, which has no chi-square distribution.
ChiSquareBounds chiSquareBounds(int f, int confidence);

// Half-width D of the 95 % normality bands for sample size n, in standard
// normal units; -1 when n < 4 (no bands).
float normalityBandHalfWidth(float n);

// Height of the bell curve at u. The root covers 6.2831853 * sigma (not
// sigma squared): curves are only ever compared with each other.
float curveHeight(double u, double mean, double sigma);

// The percentage of a normal distribution below (percentBelow) or above
// (percentAbove) the point z standard deviations from its centre; exactly
// 0 or 100 beyond 4 standard deviations.
float percentBelow(double z);
float percentAbove(double z);

// ------------------------------------------------------------------ points

// One plotted point: a value in data units and the standard normal quantile
// of its cumulative position.
struct PlotPoint {
    float value = 0;
    double z = 0;
};

// Blom's plotting position (i - 0.375) / (n + 0.25) of the i-th of n values.
double blomPosition(int i, int n);

// The Blom quantiles of the 1st to the n-th of n values, kept for the last n
// asked: the datasets of one size share them.
class BlomQuantiles {
public:
    const std::vector<double>& of(int n);

private:
    int n_ = -1;
    std::vector<double> z_;
};

// The points of a raw dataset: its values in ascending order (sortedValues),
// each paired with its Blom quantile.
std::vector<PlotPoint> rawPoints(const Dataset& dataset, BlomQuantiles& quantiles);

// The points of a frequency dataset, one per class in stored order at the
// middle of the class's cumulative fraction. Classes whose position is 0 or 1
// (leading or trailing empty classes) are left out: they are neither plotted
// nor fitted. No points when the frequencies add up to 0.
std::vector<PlotPoint> frequencyPoints(const Dataset& dataset);

// rawPoints or frequencyPoints by the legend of dataset k; the plot of
// several datasets hands each the same quantiles.
std::vector<PlotPoint> plotPoints(const Datafile& datafile, int k, BlomQuantiles& quantiles);
std::vector<PlotPoint> plotPoints(const Datafile& datafile, int k);

// --------------------------------------------------------------------- fit

// The normal line of one dataset in plot-scale units (after the scale
// transform). All 0 and fitted false when no line could be fitted.
struct NormalFit {
    double mean = 0;      // value at z = 0
    double sigma = 0;     // after the C4 correction when that option is on
    double lowEnd = 0;    // mean - S * sigma, where the line meets z = -S
    double highEnd = 0;   // mean + S * sigma, where the line meets z = +S
    bool fitted = false;  // false: no line, no curve, no figures
};

// Raw dataset: mean and corrected sample standard deviation of T(value)
// over all points. Needs at least 2 points.
NormalFit fitRawDataset(const std::vector<PlotPoint>& points, ScaleType scaleType, bool c4Correction);

// What the line of a frequency dataset estimates of it, as its statistics
// row shows them: `variance` = (1/slope)^2 in plot-scale units, `average` =
// the line's centre in data units.
struct FrequencyEstimates {
    double variance = 0;
    double average = 0;
};

// A fitted line and, for a frequency dataset whose line was fitted, its
// estimates.
struct DatasetLine {
    NormalFit fit;
    std::optional<FrequencyEstimates> estimates;
};

// Frequency dataset: unweighted least-squares line of z on T(mid-point), one
// point per counted class, with its estimates. Not fitted (and no estimates)
// when fewer than two classes are counted, all counted mid-points are equal,
// or the slope is 0.
DatasetLine fitFrequencyDataset(const Dataset& dataset, const std::vector<PlotPoint>& points, ScaleType scaleType,
                                bool c4Correction);

// lowEnd and highEnd for sigma scale S (3 or 4).
void setLineEnds(NormalFit& fit, int sigmaScale);

// The whole fit of dataset k through its points: none for a count below 2,
// otherwise the raw or frequency fit followed by the line ends.
DatasetLine fitDataset(const Datafile& datafile, int k, const std::vector<PlotPoint>& points, ScaleType scaleType,
                       bool c4Correction, int sigmaScale);

// True when the line lies wholly outside the scale T(min)..T(max).
bool lineOutsideScale(const NormalFit& fit, double scaleMinT, double scaleMaxT);

// After each fitted dataset: its bell-curve peak replaces maxPeakHeight when
// larger, for a line with sigma > 0 that is not wholly outside the scale.
void updatePeakHeight(float& maxPeakHeight, const NormalFit& fit, double scaleMinT, double scaleMaxT);

// --------------------------------------------------------- capability

// false when the LSL and USL values are both exactly 0 (no limits).
bool limitsFlag(float lslValue, float uslValue);

// The specification limits of one plot in plot-scale units. LT and UT are
// 0 for a missing limit.
struct PlotLimits {
    bool lowerGiven = false;  // the header has an LSL
    bool upperGiven = false;  // the header has a USL
    float lower = 0;          // LT
    float upper = 0;          // UT
    bool limitsFlag = false;
};
PlotLimits plotLimits(const PlotHeader& header);

// Capability figures for the whole run, 1-based by dataset for Cp and Cpk.
struct CapabilityFigures {
    float percentUnder = 0;  // of the dataset whose row is being drawn
    float percentOver = 0;
    std::array<float, datasetCount + 1> cp{};   // [1..5], 0 to 9.99
    std::array<float, datasetCount + 1> cpk{};  // [1..5], 0 to 9.99

    float& cpOf(int k) { return cp[static_cast<std::size_t>(k)]; }
    float cpOf(int k) const { return cp[static_cast<std::size_t>(k)]; }
    float& cpkOf(int k) { return cpk[static_cast<std::size_t>(k)]; }
    float cpkOf(int k) const { return cpk[static_cast<std::size_t>(k)]; }
};

// Cp and Cpk of a line with this centre and sigma, not yet clamped: Cp over
// both limits; Cpk to the upper limit, to the lower limit, or to the nearer
// of both (distances in single precision).
float cpBetween(const PlotLimits& limits, double sigma);
float cpkToUpper(double centre, double sigma, const PlotLimits& limits);
float cpkToLower(double centre, double sigma, const PlotLimits& limits);
float cpkToNearer(double centre, double sigma, const PlotLimits& limits);
// The row's Cpk before the clamp: to the one limit there is, or the nearer.
float unclampedCpk(double centre, double sigma, const PlotLimits& limits);

// Clamp of Cp and Cpk to 0 ... 9.99.
inline constexpr float maxCapability = 9.99f;
float clampCapability(float value);

// Figures of dataset k whose sigma is 0 (all values equal): %UNDER and %OVER
// 0 or 100 by the position of the mean, Cp 9.99, Cpk 9.99 or 0. Computed
// whatever the options are.
void zeroDeviationFigures(const NormalFit& fit, const PlotLimits& limits, int k, CapabilityFigures& figures);

// Figures of dataset k whose sigma is above 0, only when the normal line
// option is on and limitsFlag is true; otherwise (and for sigma <= 0)
// nothing changes. With one limit only, Cp keeps its earlier value.
void capabilityFigures(const NormalFit& fit, const PlotLimits& limits, bool normalLine, int k,
                       CapabilityFigures& figures);

}  // namespace zyl
