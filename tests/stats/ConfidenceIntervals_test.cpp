// Interval bounds of dataset #1 and the figures they allow, and the interval
// segments in plot coordinates. Expected values by hand (python math):
// m -+ t s / sqrt(n), sqrt((n - 1) s^2 / chi). Percentages are those of the
// plot's own normal probability (the bisection on the approximate quantile,
// redone by hand); the true normal figures differ from them by up to 0.1.
#include <gtest/gtest.h>

#include <cmath>

#include "stats/ConfidenceIntervals.h"

namespace zyl {
namespace {

NormalFit line(double mean, double sigma) { return {mean, sigma, mean - 3 * sigma, mean + 3 * sigma, true}; }

IntervalInputs inputs(float n, NormalFit fit, PlotLimits limits, int confidence = 95)
{
    IntervalInputs in;
    in.confidence = confidence;
    in.sampleSize = n;
    in.fit = fit;
    in.limits = limits;
    in.normalLine = true;
    return in;
}

PlotLimits both(float lower, float upper) { return {true, true, lower, upper, true}; }

// Bounds as computeIntervalBounds leaves them: averages and deviations, no
// figures yet.
IntervalBounds computedBounds(double minAverage, double maxAverage, double minSigma, double maxSigma)
{
    IntervalBounds b;
    b.minAverage = minAverage;
    b.maxAverage = maxAverage;
    b.minSigma = minSigma;
    b.maxSigma = maxSigma;
    b.computed = true;
    return b;
}

// The raw sample 4.1, 5.3, 4.8, 5.0, 4.6: mean 4.76, s 0.4505553.
const NormalFit fiveValues = line(4.7600000381, 0.4505553178);

TEST(IntervalBounds, FiveRawValuesAt95)
{
    IntervalBounds b;
    EXPECT_TRUE(computeIntervals(inputs(5, fiveValues, both(4, 6)), CapabilityFigures{}, b));
    EXPECT_TRUE(b.computed);
    // f = 4: t 2.776, chi-square 0.484 and 11.14.
    EXPECT_NEAR(b.minAverage, 4.2006514, 1e-6);
    EXPECT_NEAR(b.maxAverage, 5.3193487, 1e-6);
    EXPECT_NEAR(b.minSigma, 0.2699824, 1e-6);
    EXPECT_NEAR(b.maxSigma, 1.2952555, 1e-6);
    // (4 - 5.319) / 0.270 and (6 - 4.201) / 0.270 lie beyond 4 sigma.
    EXPECT_EQ(b.minUnder, 0);
    EXPECT_EQ(b.minOver, 0);
    EXPECT_NEAR(b.maxUnder, 43.7866211, 1e-4);  // true normal: 43.8445
    EXPECT_NEAR(b.maxOver, 29.8645020, 1e-4);   // true normal: 29.9619
    EXPECT_NEAR(b.maxCp, 1.2346482, 1e-5);
    EXPECT_NEAR(b.minCp, 0.2573495, 1e-5);
    EXPECT_NEAR(b.minCpk, 0.0516375, 1e-5);  // mean at the far bound, widest spread
    EXPECT_NEAR(b.maxCpk, 1.2346482, 1e-5);  // the bounds enclose the middle 5
}

TEST(IntervalBounds, DegreesOfFreedomPickTheTables)
{
    struct Case {
        const char* what;
        float n;
        int confidence;
        double t;
        double chiLower, chiUpper;
    };
    const Case cases[] = {
        {"two values", 2, 95, 12.706, 0.000982, 5.02},
        {"two values at 90", 2, 90, 6.314, 0.00393, 3.84},
        {"n 31: large-sample t, chi table", 31, 95, 1.96, 16.79, 46.98},
        {"n 32: both large-sample", 32, 95, 1.96, 17.526554, 48.235054},
        {"total frequency 20", 20, 95, 2.093, 8.91, 32.85},
        {"total frequency 2.6 rounds to f 2", 2.6f, 95, 4.303, 0.0506, 7.38},
    };
    const double m = 2;
    const double s = 1.4142136;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IntervalBounds b;
        ASSERT_TRUE(computeIntervalBounds(c.n, line(m, s), c.confidence, b));
        const double n = c.n;
        EXPECT_NEAR(b.maxAverage, m + c.t * s / std::sqrt(n), 1e-5);
        EXPECT_NEAR(b.minAverage, m - c.t * s / std::sqrt(n), 1e-5);
        EXPECT_NEAR(b.minSigma, std::sqrt((n - 1) * s * s / c.chiUpper), 1e-4);
        EXPECT_NEAR(b.maxSigma, std::sqrt((n - 1) * s * s / c.chiLower), 1e-3);
    }
}

TEST(IntervalBounds, FrequencyDatasetUsesTheTotalFrequency)
{
    // Classes (10, 5), (20, 10), (30, 5): fitted mean 20.0000099, sigma 8.7066403.
    IntervalBounds b;
    ASSERT_TRUE(computeIntervalBounds(20, line(20.0000099, 8.7066403), 95, b));
    EXPECT_NEAR(b.minAverage, 15.9252236, 1e-5);
    EXPECT_NEAR(b.maxAverage, 24.0747962, 1e-5);
    EXPECT_NEAR(b.minSigma, 6.6215509, 1e-5);
    EXPECT_NEAR(b.maxSigma, 12.7141858, 1e-5);
}

TEST(IntervalBounds, TooSmallASampleComputesNothing)
{
    for (float n : {1.0f, 0.5f, 1.4f}) {
        SCOPED_TRACE(n);
        IntervalBounds b;
        b.minAverage = 7;
        b.maxUnder = 3;
        b.computed = true;
        EXPECT_FALSE(computeIntervals(inputs(n, fiveValues, both(4, 6)), CapabilityFigures{}, b));
        EXPECT_FALSE(b.computed);
        EXPECT_EQ(b.minAverage, 7);
        EXPECT_EQ(b.maxUnder, 3);  // no figures from bounds that are not there
    }
}

TEST(IntervalBounds, ZeroDeviationCopiesTheDatasetFigures)
{
    CapabilityFigures figures;
    figures.percentUnder = 100;
    figures.percentOver = 0;
    figures.cpkOf(1) = 0;
    IntervalBounds b;
    EXPECT_FALSE(computeIntervals(inputs(6, line(3.5, 0), both(4, 6)), figures, b));
    EXPECT_EQ(b.minUnder, 100);
    EXPECT_EQ(b.maxUnder, 100);
    EXPECT_EQ(b.minOver, 0);
    EXPECT_EQ(b.maxOver, 0);
    EXPECT_EQ(b.minCp, 9.99f);
    EXPECT_EQ(b.maxCp, 9.99f);
    EXPECT_EQ(b.minCpk, 0);
    EXPECT_EQ(b.maxCpk, 0);
    EXPECT_EQ(b.minAverage, 3.5);
    EXPECT_EQ(b.maxAverage, 3.5);
    EXPECT_EQ(b.maxSigma, 0);
    EXPECT_TRUE(b.computed);
    EXPECT_TRUE(intervalSegments(b, 3, 0, 10).empty());
}

TEST(IntervalFigures, OneSidedLimits)
{
    IntervalBounds b = computedBounds(4, 6, 0.5, 1);
    b.minCp = b.maxCp = 1.25f;  // not computed with one limit

    IntervalInputs in = inputs(10, line(5, 0.7), {false, true, 0, 9, true});
    computeIntervalFigures(in, b);
    EXPECT_NEAR(b.minCpk, (9 - 6) / 3.0, 1e-6);
    EXPECT_NEAR(b.maxCpk, (9 - 4) / 1.5, 1e-6);
    EXPECT_NEAR(b.minOver, 0, 1e-6);          // (9 - 4) / 0.5 = 10 sigma
    EXPECT_NEAR(b.maxOver, 0.1359940, 1e-4);  // 3 sigma above 6
    EXPECT_EQ(b.minCp, 1.25f);

    in = inputs(10, line(5, 0.7), {true, false, 3, 0, true});
    computeIntervalFigures(in, b);
    EXPECT_NEAR(b.minCpk, (4 - 3) / 3.0, 1e-6);
    EXPECT_NEAR(b.maxCpk, (6 - 3) / 1.5, 1e-6);
    EXPECT_NEAR(b.maxUnder, 15.8142090, 1e-4);  // 1 sigma below 4 with the wide spread
    EXPECT_NEAR(b.minUnder, 0, 1e-6);           // 6 sigma below 6 with the narrow one
    EXPECT_EQ(b.minCp, 1.25f);
}

TEST(IntervalFigures, ClampsAndConditions)
{
    IntervalBounds b = computedBounds(4.9, 7, 0.01, 0.5);
    computeIntervalFigures(inputs(10, line(5, 0.1), both(4, 6)), b);
    EXPECT_EQ(b.maxCp, 9.99f);   // 2 / 0.06
    EXPECT_EQ(b.maxCpk, 9.99f);  // the middle lies inside the bounds
    EXPECT_EQ(b.minCpk, 0);      // 7 is beyond the USL: negative
    EXPECT_NEAR(b.minCp, 2 / 3.0, 1e-6);

    IntervalBounds untouched = b;
    untouched.minCpk = 0.5f;
    IntervalInputs off = inputs(10, line(5, 0.1), both(4, 6));
    off.normalLine = false;
    computeIntervalFigures(off, untouched);
    EXPECT_EQ(untouched.minCpk, 0.5f);
    off.normalLine = true;
    off.limits.limitsFlag = false;
    computeIntervalFigures(off, untouched);
    EXPECT_EQ(untouched.minCpk, 0.5f);
}

TEST(IntervalSegments, FourSegmentsInsideThePlot)
{
    const IntervalBounds b = computedBounds(4, 6, 0.5, 1);
    // Scale 0 to 10: x = 100 + 42 v; sigma scale 3.
    const std::vector<IntervalSegment> s = intervalSegments(b, 3, 0, 10);
    ASSERT_EQ(s.size(), 4u);
    const double expected[4][4] = {
        {331, 800, 268, 525}, {142, 250, 268, 525}, {478, 800, 352, 525}, {289, 250, 352, 525}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_NEAR(s[i].endX, expected[i][0], 1e-9);
        EXPECT_NEAR(s[i].endY, expected[i][1], 1e-9);
        EXPECT_NEAR(s[i].centreX, expected[i][2], 1e-9);
        EXPECT_NEAR(s[i].centreY, expected[i][3], 1e-9);
    }
}

TEST(IntervalSegments, CutAtThePlotEdges)
{
    IntervalBounds b;
    b.minSigma = 1;
    b.maxSigma = 1;
    b.computed = true;

    // An average bound above scale max: no upper segment from it, the lower
    // one starts at the right edge.
    b.minAverage = 9;
    b.maxAverage = 11;
    std::vector<IntervalSegment> s = intervalSegments(b, 3, 0, 10);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_NEAR(s[0].endX, 520, 1e-9);  // 9 + 3 leaves through the right edge
    EXPECT_NEAR(s[0].endY, 250 + 4 * 550 / 6.0, 1e-9);
    EXPECT_NEAR(s[2].endX, 436, 1e-9);  // 11 - 3 = 8
    EXPECT_NEAR(s[2].endY, 250, 1e-9);
    EXPECT_NEAR(s[2].centreX, 520, 1e-9);
    EXPECT_NEAR(s[2].centreY, 250 + 275 * (520 - 436) / (562.0 - 436), 1e-9);

    // A bound below scale min: the upper segment is pulled back to x 100;
    // the lower segment of 1 leaves through the left edge.
    b.minAverage = -1;
    b.maxAverage = 1;
    s = intervalSegments(b, 3, 0, 10);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_NEAR(s[0].endX, 184, 1e-9);
    EXPECT_NEAR(s[0].centreX, 100, 1e-9);
    EXPECT_NEAR(s[0].centreY, 525 + 275 * 42 / 126.0, 1e-9);
    EXPECT_NEAR(s[2].endX, 100, 1e-9);
    EXPECT_NEAR(s[2].endY, 250 + 2 * 550 / 6.0, 1e-9);

    // An end point left of the plot is not drawn at all.
    b.minAverage = -5;
    b.maxAverage = -4;
    EXPECT_TRUE(intervalSegments(b, 3, 0, 10).empty());
}

}  // namespace
}  // namespace zyl
