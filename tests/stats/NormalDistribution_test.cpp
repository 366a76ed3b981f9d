// The shared distribution functions: quantile, probability, t, chi-square,
// band half-width and curve height. Expected values come from the true
// normal distribution (python statistics.NormalDist), the printed tables,
// and the approximation formulas evaluated by hand at the stated precision.
#include <gtest/gtest.h>

#include <cmath>

#include "stats/NormalModel.h"

namespace zyl {
namespace {

TEST(NormalQuantile, BlomPositionsOfFourValues)
{
    const double expected[] = {-1.0470589873, -0.2970434200, 0.2970434200, 1.0470589873};
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(blomPosition(i, 4), (i - 0.375) / 4.25, 1e-15);
        EXPECT_NEAR(normalQuantile(blomPosition(i, 4)), expected[i - 1], 1e-9);
    }
}

TEST(NormalQuantile, MatchesTheApproximationAndTheTrueQuantile)
{
    struct Case {
        double p;
        double approximation;  // 26.2.22 with single-precision coefficients
        double exact;          // the true normal quantile
    };
    const Case cases[] = {
        {0.975, 1.9604483002, 1.9599639845}, {0.025, -1.9604483002, -1.9599639845},
        {0.95, 1.6444923717, 1.6448536270},  {0.9, 1.2801261836, 1.2815515655},
        {0.999, 3.0926230841, 3.0902323062}, {0.125, -1.1485487619, -1.1503493804},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        EXPECT_NEAR(normalQuantile(c.p), c.approximation, 1e-9);
        EXPECT_NEAR(normalQuantile(c.p), c.exact, 4.5e-3);  // the approximation's error bound
    }
}

TEST(NormalQuantile, HalfIsATinyNegativeNumber)
{
    const double z = normalQuantile(0.5);
    EXPECT_LT(z, 0);
    EXPECT_NEAR(z, -3.4789e-6, 1e-9);
}

TEST(NormalQuantile, ZeroAndOneFail)
{
    EXPECT_EQ(normalQuantile(0), quantileFailure);
    EXPECT_EQ(normalQuantile(1), quantileFailure);
    EXPECT_EQ(normalQuantile(std::nan("")), quantileFailure);
}

TEST(NormalProbability, KnownValues)
{
    struct Case {
        double z;
        double phi;  // true Phi(z)
    };
    const Case cases[] = {{0, 0.5},           {1, 0.8413447461},    {-1, 0.1586552539},
                          {-2, 0.0227501319}, {1.96, 0.9750021049}, {3.5, 0.9997673709}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        // The bisection stops within 0.0001 in z of the approximate quantile,
        // whose own error is below 4.5e-3 in z.
        EXPECT_NEAR(normalProbability(c.z), c.phi, 1e-3);
        EXPECT_LT(std::fabs(normalQuantile(normalProbability(c.z)) - c.z), 1e-4);
    }
    EXPECT_EQ(normalProbability(0), 0.5);  // the first mid already fits
}

TEST(NormalProbability, EndsNearFourWhereTheToleranceCannotBeMet)
{
    // Near z = 4 two neighbouring single-precision bounds both miss by more
    // than 0.0001; the result is the last mid tried.
    const double p = normalProbability(3.9805);
    EXPECT_NEAR(p, 0.9999651909, 1e-9);
    EXPECT_GT(std::fabs(normalQuantile(p) - 3.9805), 1e-4);
    EXPECT_NEAR(normalProbability(4), 0.9999679625, 1e-9);
    EXPECT_NEAR(normalProbability(-4), 3.2037497e-05, 1e-10);
}

TEST(TQuantile, TableAndLargeSample)
{
    struct Case {
        int f;
        int confidence;
        float expected;
    };
    const Case cases[] = {
        {0, 95, 0},       {-3, 90, 0},      {1, 95, 12.706f},  {1, 90, 6.314f},  {4, 95, 2.776f},
        {19, 90, 1.729f}, {29, 95, 2.045f}, {29, 90, 1.699f},  {30, 95, 1.96f},  {30, 90, 1.645f},
        {31, 95, 1.96f},  {31, 90, 1.645f}, {1000, 95, 1.96f}, {10, 99, 2.228f},  // any level but 90 is 95
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.f << " at " << c.confidence);
        EXPECT_EQ(tQuantile(c.f, c.confidence), c.expected);
    }
}

TEST(ChiSquareBounds, TableUpToThirtyThenWilsonHilferty)
{
    struct Case {
        int f;
        int confidence;
        double lower;
        double upper;
        double tolerance;
    };
    const Case cases[] = {
        {1, 95, 0.000982, 5.02, 1e-7},
        {1, 90, 0.00393, 3.84, 1e-6},
        {4, 95, 0.484, 11.14, 1e-6},
        {19, 95, 8.91, 32.85, 1e-5},
        {30, 95, 16.79, 46.98, 1e-5},
        {30, 90, 18.49, 43.77, 1e-5},
        // f (1 - a -+ z sqrt(a))^3, a = 0.2222222 / f
        {31, 95, 17.526554, 48.235054, 1e-3},
        {31, 90, 19.277726, 44.980642, 1e-3},
        {40, 95, 24.422628, 59.345103, 1e-3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.f << " at " << c.confidence);
        const ChiSquareBounds b = chiSquareBounds(c.f, c.confidence);
        EXPECT_NEAR(b.lower, c.lower, c.tolerance);
        EXPECT_NEAR(b.upper, c.upper, c.tolerance * 10);
    }
    // The approximation lands close to the true quantiles 17.539 and 48.232.
    EXPECT_NEAR(chiSquareBounds(31, 95).lower, 17.539, 0.02);
    EXPECT_NEAR(chiSquareBounds(31, 95).upper, 48.232, 0.02);
    const ChiSquareBounds none = chiSquareBounds(0, 95);
    EXPECT_EQ(none.lower, 0);
    EXPECT_EQ(none.upper, 0);
}

TEST(NormalityBandHalfWidth, BySampleSize)
{
    struct Case {
        float n;
        double expected;
    };
    const Case cases[] = {{3, -1},         {3.9f, -1},      {4, 0.3764424},
                          {10, 0.2589233}, {30, 0.1618164}, {31, 0.8860 / std::sqrt(31.0)},
                          {100, 0.0886}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_NEAR(normalityBandHalfWidth(c.n), c.expected, 1e-6);
    }
}

TEST(CurveHeight, RootOfSigmaNotSigmaSquared)
{
    // Peak: 1 / sqrt(2 pi sigma); one sigma out: exp(-0.5) times that.
    EXPECT_NEAR(curveHeight(5, 5, 2), 1 / std::sqrt(6.2831853 * 2), 1e-7);
    EXPECT_NEAR(curveHeight(7, 5, 2), std::exp(-0.5) / std::sqrt(6.2831853 * 2), 1e-7);
    EXPECT_NEAR(curveHeight(3, 5, 2), curveHeight(7, 5, 2), 1e-9);
}

TEST(PercentBeyond, ExactlyZeroOrHundredBeyondFour)
{
    EXPECT_EQ(percentBelow(-4.5), 0);
    EXPECT_EQ(percentBelow(4.01), 100);
    EXPECT_EQ(percentAbove(4.5), 0);
    EXPECT_EQ(percentAbove(-4.01), 100);
    EXPECT_NEAR(percentBelow(-2), 2.27501, 0.05);
    EXPECT_NEAR(percentAbove(2), 2.27501, 0.05);
    EXPECT_NEAR(percentBelow(0), 50, 1e-9);
}

}  // namespace
}  // namespace zyl
