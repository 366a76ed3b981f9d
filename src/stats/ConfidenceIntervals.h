#pragma once
// Confidence intervals of dataset #1: how far its normal line and its
// capability figures can move by sampling error at 90 % or 95 %. The bounds
// of the average come from Student t, those of the standard deviation from
// chi-square; the least and greatest %UNDER, %OVER, Cp and Cpk follow from
// them. The interval segments are computed here in plot coordinates; the
// screen and HP-GL plots draw them and the MIN/MAX rows.
#include <vector>

#include "stats/NormalModel.h"

namespace zyl {

// One record for the whole run; a field is overwritten only when the step
// that computes it runs.
struct IntervalBounds {
    double minAverage = 0;  // plot-scale units
    double maxAverage = 0;
    double minSigma = 0;
    double maxSigma = 0;
    float minUnder = 0, maxUnder = 0;  // 0 to 100
    float minOver = 0, maxOver = 0;    // 0 to 100
    float minCp = 0, maxCp = 0;        // 0 to 9.99
    float minCpk = 0, maxCpk = 0;      // 0 to 9.99
    // True when the averages and deviations above belong to the dataset last
    // passed to computeIntervals; false when its sample was too small to
    // give any (then the rows show their labels only).
    bool computed = false;
};

// What computeIntervals needs of dataset #1 and the plot.
struct IntervalInputs {
    int confidence = 95;   // 90 or 95
    float sampleSize = 0;  // n: count of a raw dataset, sum of frequencies otherwise
    NormalFit fit;         // dataset #1's line (mean m, sigma s)
    PlotLimits limits;
    bool normalLine = false;  // configuration "Normal line (Y/N)" is "Y"
};

// Copies the zero-deviation figures of dataset k into both bounds of each
// figure (made for any dataset whose sigma is 0, intervals on or off).
void copyZeroDeviationFigures(const CapabilityFigures& figures, int k, IntervalBounds& bounds);

// The bounds of the average and of the standard deviation for sample size n
// (n - 1 degrees of freedom, rounded half to even). Returns false and leaves
// them as they are, with `computed` false, when n - 1 rounds to less than 1.
bool computeIntervalBounds(float sampleSize, const NormalFit& fit, int confidence, IntervalBounds& bounds);

// The least and greatest %UNDER, %OVER, Cp and Cpk from the bounds held in
// the record; only when the normal line option is on, limitsFlag is true and
// the bounds are computed.
void computeIntervalFigures(const IntervalInputs& inputs, IntervalBounds& bounds);

// The whole computation for dataset #1. Sigma 0: the zero-deviation figures
// are copied and both average bounds become the mean, both deviation bounds
// 0. Otherwise the bounds and then the figures. Returns true when the four
// interval segments are to be drawn (sigma > 0 and the bounds computed); the
// caller draws them only when dataset #1's line is inside the scale.
bool computeIntervals(const IntervalInputs& inputs, const CapabilityFigures& figures, IntervalBounds& bounds);

// One interval segment in plot coordinates, from its end point at +k or -k
// sigma to its centre point on the 50 % line (pulled back to the plot edge).
struct IntervalSegment {
    double endX = 0, endY = 0;
    double centreX = 0, centreY = 0;
};

// The segments to draw (0 to 4) for sigma scale k and the value axis
// T(scale min) .. T(scale max), in order 1 to 4: upper from minAverage,
// lower from minAverage, upper from maxAverage, lower from maxAverage.
std::vector<IntervalSegment> intervalSegments(const IntervalBounds& bounds, int sigmaScale, double scaleMinT,
                                              double scaleMaxT);

}  // namespace zyl
