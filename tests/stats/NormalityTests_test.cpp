// Anderson-Darling and Shapiro-Wilk against R (shapiro.test and nortest's
// ad.test) on datasets that ship with R and small ones that reach every
// branch of the two p-value approximations, plus the published example of
// Shapiro and Wilk (1965). The reference values are made by
// tests/stats/normality_reference.R (see NormalityReference.h).
#include <gtest/gtest.h>

#include "NormalityReference.h"
#include "stats/NormalityTests.h"

namespace zyl {
namespace {

// Agreement to far more than the 4 significant digits printed by the peers.
void expectRelativelyNear(double actual, double expected, const std::string& what)
{
    EXPECT_NEAR(actual, expected, 1e-7 * std::abs(expected) + 1e-300) << what;
}

TEST(NormalityTests, AgreeWithRAcrossItsDatasets)
{
    for (const test::NormalityReference& ref : test::normalityReferences) {
        const auto ad = andersonDarling(ref.values);
        ASSERT_EQ(ad.has_value(), ref.a2.has_value()) << ref.name;
        if (ad) {
            expectRelativelyNear(ad->statistic, *ref.a2, ref.name + " A2");
            expectRelativelyNear(ad->p, *ref.adP, ref.name + " AD p");
        }
        const auto sw = shapiroWilk(ref.values);
        ASSERT_TRUE(sw) << ref.name;
        expectRelativelyNear(sw->statistic, ref.w, ref.name + " W");
        expectRelativelyNear(sw->p, ref.swP, ref.name + " SW p");
    }
}

TEST(NormalityTests, OrderOfTheValuesDoesNotMatter)
{
    const std::vector<double> sorted = {9.7, 9.8, 9.9, 10.0, 10.1, 10.2, 10.3, 10.4, 12};
    std::vector<double> shuffled = {10.3, 12, 9.7, 10.1, 9.9, 10.4, 9.8, 10.2, 10.0};
    EXPECT_DOUBLE_EQ(andersonDarling(sorted)->statistic, andersonDarling(shuffled)->statistic);
    EXPECT_DOUBLE_EQ(shapiroWilk(sorted)->statistic, shapiroWilk(shuffled)->statistic);
}

TEST(ShapiroWilk, PublishedWeightsOfElevenMen)
{
    // Shapiro and Wilk, Biometrika 52 (1965), section 4: W = 0.79.
    const auto sw = shapiroWilk({148, 154, 158, 160, 161, 162, 166, 170, 182, 195, 236});
    ASSERT_TRUE(sw);
    EXPECT_NEAR(sw->statistic, 0.79, 0.005);
    EXPECT_LT(sw->p, 0.01);
}

TEST(NormalityTests, NothingWhereTheTestIsNotDefined)
{
    EXPECT_FALSE(andersonDarling({1, 2, 3, 4, 5, 6, 7}));  // below 8 values
    EXPECT_FALSE(andersonDarling(std::vector<double>(10, 4.2)));
    EXPECT_FALSE(shapiroWilk({1, 2}));
    EXPECT_FALSE(shapiroWilk(std::vector<double>(5001, 1.0)));
    EXPECT_FALSE(shapiroWilk({3, 3, 3, 3}));
    std::vector<double> most(5000);
    for (std::size_t i = 0; i < most.size(); ++i)
        most[i] = static_cast<double>(i % 97);
    EXPECT_TRUE(shapiroWilk(most));
}

TEST(NormalityTests, AFarOutlierKeepsTheFiguresOfR)
{
    // The outlier puts the others far into the tail of Phi, where its log
    // must not become -infinity. R: A = 3.2081, p = 8.56e-09; W = 0.36572,
    // p = 1.004e-07.
    const std::vector<double> values = {0, 0.1, -0.1, 0.2, -0.2, 0.05, -0.05, 0.15, -0.15, 1e6};
    const auto ad = andersonDarling(values);
    ASSERT_TRUE(ad);
    EXPECT_NEAR(ad->statistic, 3.2081, 5e-5);
    EXPECT_NEAR(ad->p, 8.56e-09, 5e-12);
    const auto sw = shapiroWilk(values);
    ASSERT_TRUE(sw);
    EXPECT_NEAR(sw->statistic, 0.36572, 5e-6);
    EXPECT_NEAR(sw->p, 1.004e-07, 5e-11);
}

}  // namespace
}  // namespace zyl
