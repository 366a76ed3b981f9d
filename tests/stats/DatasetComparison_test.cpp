// The cumulative F distribution and the comparison of datasets #1 and #2.
// Expected probabilities: the regularized incomplete beta function
// I_{af/(af+b)}(a/2, b/2) evaluated with python mpmath, and printed 95 %
// critical values of F.
#include <gtest/gtest.h>

#include "stats/DatasetComparison.h"

namespace zyl {
namespace {

TEST(FDistribution, ExactSeriesForOddAndEvenDegrees)
{
    struct Case {
        int a, b;
        double f;
        double expected;
    };
    const Case cases[] = {
        {1, 1, 3, 2.0 / 3},                                                // odd, odd
        {2, 2, 1.5, 0.6},                                                  // even, even
        {2, 3, 2, 0.7194341411},                                           // even, odd: 1 - (3/7)^1.5
        {10, 10, 1, 0.5},           {4, 5, 2.5, 0.8289332536},             // even, odd
        {5, 4, 0.7, 0.3471312704},                                         // odd, even
        {3, 7, 1.9, 0.7819851694},                                         // odd, odd
        {6, 8, 3.1, 0.9289315544},                                         // even, even
        {7, 9, 0.5, 0.1864966452},                                         // odd, odd
        {9, 6, 2.0, 0.7942178164},                                         // odd, even
        {3, 2, 1.2, 0.5154323951},                                         // odd, even
        {2, 1, 5, 0.6984886554},                                           // even, odd
        {1, 12, 4.0, 0.9313449860},                                        // Student's T with 12: P(|T| <= 2)
        {1, 2, 8.0, 0.8944271910},  {1, 29, 2.045 * 2.045, 0.9499759241},  // the t table's 95 % value for 29
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "F(" << c.a << ", " << c.b << ") at " << c.f);
        EXPECT_NEAR(fDistribution(c.a, c.b, c.f), c.expected, 1e-9);
    }
}

TEST(FDistribution, PrintedCriticalValuesGive95Percent)
{
    struct Case {
        int a, b;
        double critical;
    };
    const Case cases[] = {{4, 5, 5.19},  {5, 4, 6.26}, {3, 10, 3.71}, {2, 10, 4.10},
                          {1, 10, 4.96}, {7, 3, 8.89}, {8, 8, 3.44}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "F(" << c.a << ", " << c.b << ")");
        EXPECT_NEAR(fDistribution(c.a, c.b, c.critical), 0.95, 2e-4);
    }
}

TEST(FDistribution, EdgesStayWithinZeroAndOne)
{
    EXPECT_EQ(fDistribution(3, 4, 0), 0);
    EXPECT_EQ(fDistribution(3, 4, -1), 0);
    EXPECT_NEAR(fDistribution(4, 6, 1e-20), 0, 1e-12);  // t rounds to 1
    EXPECT_NEAR(fDistribution(3, 5, 1e12), 1, 1e-9);
    EXPECT_NEAR(fDistribution(200, 150, 1e6), 1, 1e-9);
}

TEST(ComparisonPercent, PrefixesAndClamps)
{
    struct Case {
        double confidence;
        const char* prefix;
        float value;
    };
    const Case cases[] = {{0, "<", 0.01f},        {0.00005, "<", 0.01f}, {0.956, "", 95.6f},
                          {0.99995, ">", 99.99f}, {1, ">", 99.99f},      {0.0001, "", 0.01f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.confidence);
        const ComparisonPercent p = comparisonPercent(c.confidence);
        EXPECT_EQ(p.prefix, c.prefix);
        EXPECT_NEAR(p.value, c.value, 1e-5);
    }
}

TEST(CompareDatasets, EqualSpreadsAndMeansShowLessThanTheLeast)
{
    const auto r = compareDatasets({10, 5, 2}, {10, 5, 2});
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(r->variancesConfidence, 0, 1e-12);  // F = 1, P = 0.5
    EXPECT_NEAR(r->averagesConfidence, 0, 1e-12);   // t = 0, q = 0.5, p = 1
    EXPECT_TRUE(r->pooled);
    EXPECT_EQ(r->variances.prefix, "<");
    EXPECT_EQ(r->averages.prefix, "<");
}

TEST(CompareDatasets, PooledTest)
{
    // Means 5 and 7, sigma 2, ten values each: t = -2.236 with 18 degrees.
    const auto r = compareDatasets({10, 5, 2}, {10, 7, 2});
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->pooled);
    EXPECT_NEAR(r->averagesConfidence, 0.9617503855, 1e-9);
    EXPECT_EQ(r->averages.prefix, "");
    EXPECT_NEAR(r->averages.value, 96.175f, 1e-3);

    // sigma 2 and 3: the variances differ at 75.7 %, still pooled.
    const auto s = compareDatasets({10, 5, 2}, {10, 6.5, 3});
    ASSERT_TRUE(s.has_value());
    EXPECT_TRUE(s->pooled);
    EXPECT_NEAR(s->variancesConfidence, 0.7571757255, 1e-9);
    EXPECT_NEAR(s->averagesConfidence, 0.7951757495, 1e-9);
}

TEST(CompareDatasets, SeparateVariancesWhenTheyDifferAt90Percent)
{
    // sigma 1 and 4 with 10 and 12 values: Welch with floor(df) = 12.
    const auto r = compareDatasets({10, 5, 1}, {12, 7, 4});
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(r->pooled);
    EXPECT_NEAR(r->variancesConfidence, 0.9997272775, 1e-9);
    EXPECT_NEAR(r->averagesConfidence, 0.8793322319, 1e-9);
}

TEST(CompareDatasets, VeryDifferentMeansShowMoreThanTheGreatest)
{
    const auto r = compareDatasets({50, 10, 1}, {50, 12, 1});
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->averages.prefix, ">");
    EXPECT_EQ(r->averages.value, 99.99f);
}

TEST(CompareDatasets, NothingForNoSpreadOrTooSmallASample)
{
    EXPECT_FALSE(compareDatasets({10, 5, 0}, {10, 5, 2}).has_value());
    EXPECT_FALSE(compareDatasets({10, 5, 2}, {10, 5, 0}).has_value());
    // A frequency dataset whose frequencies add up to 1 (or less).
    EXPECT_FALSE(compareDatasets({1, 5, 2}, {10, 7, 4}).has_value());
    EXPECT_FALSE(compareDatasets({10, 5, 1}, {0.5f, 7, 4}).has_value());
}

}  // namespace
}  // namespace zyl
