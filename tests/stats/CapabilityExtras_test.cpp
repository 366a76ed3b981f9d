// Exact distribution functions, the Cp and Cpk intervals, Cpm and parts per
// million. Expected values from R 4.2 (qchisq, qnorm, pnorm; the intervals as
// cp * sqrt(qchisq(a/2, n-1)/(n-1)) and cpk +- qnorm(1-a/2) *
// sqrt(1/(9n) + cpk^2/(2(n-1)))), printed chi-square tables, and by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "stats/CapabilityExtras.h"
#include "stats/ExactDistributions.h"

namespace zyl {
namespace {

TEST(ExactDistributions, AgreeWithRAndPrintedTables)
{
    EXPECT_NEAR(chiSquareQuantile(0.025, 10), 3.24697278023684, 1e-12);
    EXPECT_NEAR(chiSquareQuantile(0.975, 10), 20.4831773508074, 1e-12);
    EXPECT_NEAR(chiSquareQuantile(0.05, 6.5), 1.89673155959408, 1e-12);  // a frequency total's df
    // Past the exact inversion's reach, as a frequency total can be: R gives
    // qchisq(0.975, 100001) / 100001 = 1.008784109, qchisq(0.975, 2e5) / 2e5 =
    // 1.006207416, and 1e12 degrees barely move.
    EXPECT_NEAR(chiSquareQuantile(0.975, 100001) / 100001, 1.008784109, 1e-8);
    EXPECT_NEAR(chiSquareQuantile(0.975, 2e5) / 2e5, 1.006207416, 1e-8);
    EXPECT_NEAR(chiSquareQuantile(0.025, 1e12) / 1e12, 1 - 1.96 * std::sqrt(2e-12), 1e-9);
    EXPECT_NEAR(exactNormalQuantile(0.975), 1.95996398454005, 1e-13);
    EXPECT_NEAR(exactNormalQuantile(1e-10), -6.36134090240406, 1e-12);
    EXPECT_NEAR(normalCdf(-8), 6.22096057427178e-16, 1e-28);
    EXPECT_NEAR(logNormalCdf(-5), -15.0649983939887, 1e-12);
    EXPECT_NEAR(logNormalCdf(-40), -804.608442013754, 1e-9);  // past erfc's range
}

TEST(CapabilityIntervals, AgreeWithR)
{
    struct Case {
        double index, n;
        int confidence;
        Interval cp, cpk;
    };
    const Case cases[] = {
        {1.33, 20, 95, {0.910602374515, 1.74887153068}, {0.882606050559, 1.77739394944}},
        {0.85, 50, 90, {0.707318099633, 0.989018001977}, {0.688882651883, 1.01111734812}},
        {2.4, 7.5, 95, {1.13684087622, 3.67453882278}, {1.07373748622, 3.72626251378}},  // frequencies
        // Two values: the Cpk interval reaches below 0, as Bissell's formula does.
        {9.99, 2, 95, {0.313066440394, 22.3916132488}, {-3.86288423414, 23.8428842341}},
    };
    for (const Case& c : cases) {
        const auto cp = cpInterval(c.index, c.n, c.confidence);
        const auto cpk = cpkInterval(c.index, c.n, c.confidence);
        ASSERT_TRUE(cp && cpk) << c.n;
        EXPECT_NEAR(cp->low, c.cp.low, 1e-10) << c.n;
        EXPECT_NEAR(cp->high, c.cp.high, 1e-10) << c.n;
        EXPECT_NEAR(cpk->low, c.cpk.low, 1e-10) << c.n;
        EXPECT_NEAR(cpk->high, c.cpk.high, 1e-10) << c.n;
    }
    EXPECT_FALSE(cpInterval(1, 1, 95));
    EXPECT_FALSE(cpkInterval(1, 1.5, 95));
}

TEST(Cpm, FallsAsTheMeanLeavesTheTarget)
{
    // (16 - 4) / (6 sqrt(2^2 + 0^2)) = 1, then 12 / (6 sqrt(4 + 2.25)) = 0.8.
    EXPECT_DOUBLE_EQ(*cpm(4, 16, 10, 2, 10), 1.0);
    EXPECT_DOUBLE_EQ(*cpm(4, 16, 11.5, 2, 10), 0.8);
    EXPECT_FALSE(cpm(4, 16, 10, 0, 10));
    EXPECT_DOUBLE_EQ(*cpm(4, 16, 10, 0, 12), 1.0);  // sigma 0 but off the target
}

TEST(PartsPerMillion, ObservedCountsTheWeightStrictlyOutside)
{
    const std::vector<WeightedValue> raw = {{1, 1}, {2, 1}, {3, 1}, {4, 1}};
    EXPECT_DOUBLE_EQ(*observedPpmBelow(raw, 2), 250000);  // a value on the limit is inside
    EXPECT_DOUBLE_EQ(*observedPpmAbove(raw, 3.5), 250000);
    EXPECT_DOUBLE_EQ(*observedPpmAbove(raw, 4), 0);
    const std::vector<WeightedValue> classes = {{1, 3}, {2, 0}, {3, 1}};
    EXPECT_DOUBLE_EQ(*observedPpmBelow(classes, 1.5), 750000);
    EXPECT_FALSE(observedPpmBelow({{1, 0}}, 2));
    EXPECT_FALSE(observedPpmBelow({}, 2));
}

TEST(PartsPerMillion, ExpectedIsTheExactNormalTail)
{
    EXPECT_NEAR(expectedPpmBelow(7, 10, 1), 1349.89803163009, 1e-9);  // 1e6 * pnorm(-3)
    EXPECT_NEAR(expectedPpmAbove(13, 10, 1), 1349.89803163009, 1e-9);
    EXPECT_NEAR(expectedPpmAbove(16, 10, 1), 9.86587645037698e-04, 1e-16);  // six sigma
    EXPECT_DOUBLE_EQ(expectedPpmBelow(10, 10, 2), 500000);
}

}  // namespace
}  // namespace zyl
