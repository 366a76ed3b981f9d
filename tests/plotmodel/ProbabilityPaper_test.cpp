// The probability papers: a fitted distribution is straight on its own
// paper, the ends of the normal axis keep their places, and the gamma has
// no paper.
#include "plotmodel/ProbabilityPaper.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zyl {
namespace {

// For a fitted family, plotting the paper's z against the paper's value at the same probability
// must give one straight line; each entry of the table is tried on a paper ending at 3 and on one
// ending at 4.
TEST(ProbabilityPaper, EachFamilyIsStraightOnItsPaper)
{
    const Distribution fits[] = {
        {DistributionName::Normal, 10, 2, 1, 0},
        {DistributionName::Lognormal3, 1.5, 0.4, 1, 2},
        {DistributionName::Weibull3, 0, 8, 2.5, 1},
        {DistributionName::Exponential2, 0, 3, 1, 4},
        {DistributionName::SmallestExtremeValue, 20, 3, 1, 0},
        {DistributionName::LargestExtremeValue, 20, 3, 1, 0},
        {DistributionName::Logistic, 5, 1.5, 1, 0},
        {DistributionName::Loglogistic, 1, 0.3, 1, 0},
    };
    // The default-constructed distribution serves as the standard normal: its cdf turns z into a
    // probability, and quantile(fit, p) finds the fitted value at that probability.
    const Distribution standardNormal{};
    for (const int s : {3, 4})
        for (const Distribution& fit : fits) {
            SCOPED_TRACE(std::string(distributionText(fit.name)) + " S " + std::to_string(s));
            const auto paper = probabilityPaper(fit, s);
            ASSERT_TRUE(paper);
            // The end marks stay at -s and s on each paper, whatever the family does to the points
            // between them.
            EXPECT_NEAR(paperZ(*paper, -s), -s, 1e-9);
            EXPECT_NEAR(paperZ(*paper, s), s, 1e-9);
            // z against u(x) at the fitted quantiles: one slope throughout.
            const auto at = [&](double z) {
                return std::pair{paperValue(*paper, quantile(fit, cdf(standardNormal, z))), paperZ(*paper, z)};
            };
            // The points at z = -2.5 and 2.5 fix the line; the five inner points must then fall on
            // it.
            const auto [u0, z0] = at(-2.5);
            const auto [u1, z1] = at(2.5);
            for (const double z : {-2.0, -0.7, 0.0, 1.3, 2.2}) {
                const auto [u, zp] = at(z);
                EXPECT_NEAR(zp, z0 + (u - u0) * (z1 - z0) / (u1 - u0), 1e-7) << "z " << z;
            }
        }
}

TEST(ProbabilityPaper, WeibullTicksStandAtTheWeibullQuantiles)
{
    const auto paper = probabilityPaper({DistributionName::Weibull, 0, 1, 1, 0}, 3);
    ASSERT_TRUE(paper);
    const Distribution standardNormal{};
    // The expected position is u = ln(-ln(1 - p)), stretched linearly so that the probabilities of
    // z = -3 and 3 land on -3 and 3. At 63.2 %, -ln(0.368) is about 1, so u is about 0.
    const double low = std::log(-std::log1p(-cdf(standardNormal, -3)));
    const double high = std::log(-std::log1p(-cdf(standardNormal, 3)));
    for (const double percent : {1.0, 10.0, 50.0, 63.2, 90.0, 99.0}) {
        const double p = percent / 100;
        const double expected = -3 + 6 * (std::log(-std::log1p(-p)) - low) / (high - low);
        EXPECT_NEAR(paperZ(*paper, quantile(standardNormal, p)), expected, 1e-9) << percent;
    }
}

TEST(ProbabilityPaper, GammaHasNoPaperAndLogPapersRefuseValuesAtTheThreshold)
{
    EXPECT_FALSE(probabilityPaper({DistributionName::Gamma, 0, 2, 3, 0}, 3));
    EXPECT_FALSE(probabilityPaper({DistributionName::Gamma3, 0, 2, 3, 1}, 3));
    const auto weibull = probabilityPaper({DistributionName::Weibull3, 0, 8, 2.5, 1}, 3);
    ASSERT_TRUE(weibull);
    // The threshold here is 1. A bare logarithm would give minus infinity at the threshold itself,
    // so the paper has to answer NaN there as well as below it.
    EXPECT_TRUE(std::isnan(paperValue(*weibull, 1)));
    EXPECT_TRUE(std::isnan(paperValue(*weibull, 0.5)));
}

}  // namespace
}  // namespace zyl
