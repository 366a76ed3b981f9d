// Box-Cox's lambda against MASS::boxcox and optimize on its profile, the
// percentile capability of a Weibull fit against qweibull and pweibull
// (tests/stats/reference/boxcox_percentile.R), and the Johnson fit against
// what Slifker and Shapiro's method promises: the four quantiles it is made
// from land on -3z, -z, z and 3z.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "stats/BoxCox.h"
#include "stats/DistributionFit.h"
#include "stats/ExactDistributions.h"
#include "stats/JohnsonTransform.h"
#include "stats/PercentileCapability.h"
#include "stats/SkewedSamples.h"

namespace zyl {
namespace {

using test::l;
using test::w;

TEST(BoxCox, LambdaAgreesWithR)
{
    const auto a = boxCoxLambda(w), b = boxCoxLambda(l);
    ASSERT_TRUE(a && b);
    EXPECT_NEAR(a->lambda, 0.5318418605, 1e-6);
    EXPECT_EQ(a->rounded, 0.5);
    EXPECT_NEAR(a->logLikelihood, -22.037010478, 1e-8);
    EXPECT_NEAR(b->lambda, -0.415960621, 1e-6);
    EXPECT_EQ(b->rounded, -0.5);
    // The transform keeps the order for a negative lambda too.
    EXPECT_LT(boxCoxTransform(2, -0.4), boxCoxTransform(3, -0.4));
    EXPECT_DOUBLE_EQ(boxCoxTransform(std::exp(1.0), 0), 1);
    const std::vector<double> nonPositive{0, 1, 2}, constant{2, 2};
    EXPECT_FALSE(boxCoxLambda(nonPositive));
    EXPECT_FALSE(boxCoxLambda(constant));
}

TEST(PercentileCapability, OfAWeibullFitAgreesWithR)
{
    const auto fit = fitDistribution(DistributionName::Weibull, w).fit;
    ASSERT_TRUE(fit);
    const PercentileCapability c = percentileCapability(*fit, 0.1, 8);
    EXPECT_NEAR(c.lowPercentile, 0.0286246514755, 1e-7);
    EXPECT_NEAR(c.highPercentile, 10.3629508647134, 1e-6);
    EXPECT_NEAR(*c.pp, 0.764442677441, 1e-6);
    EXPECT_NEAR(*c.ppl, 0.96666059022, 1e-6);
    EXPECT_NEAR(*c.ppk, 0.711605108054, 1e-6);
    EXPECT_NEAR(*c.ppmBelow, 8168.95823936, 0.02);
    EXPECT_NEAR(*c.ppmTotal, 8168.95823936 + 10569.7552917, 0.02);
    // A normal fit's percentile figures are the ordinary ones but for the
    // 0.99865 quantile, 2.99998 sigma; one limit gives only its own.
    const Distribution normal{DistributionName::Normal, 10, 2};
    const PercentileCapability upper = percentileCapability(normal, std::nullopt, 16);
    EXPECT_NEAR(*upper.ppk, 3 / exactNormalQuantile(0.99865), 1e-12);
    EXPECT_FALSE(upper.pp || upper.ppl || upper.ppmBelow);
}

TEST(JohnsonTransform, PutsItsFourQuantilesOnTheNormalsAndChoosesTheFamily)
{
    std::mt19937 random(5);
    std::normal_distribution<double> normal;
    std::uniform_real_distribution<double> uniform(0, 1);
    struct Case {
        const char* name;
        JohnsonFamily family;
        double (*draw)(double, double);
    };
    const Case cases[] = {
        {"heavy tails", JohnsonFamily::SU, [](double z, double) { return std::sinh(z); }},
        {"bounded", JohnsonFamily::SB, [](double z, double) { return 1 / (1 + std::exp(-0.5 * z)); }},
        {"skewed", JohnsonFamily::SU, [](double z, double) { return std::exp(0.8 * z) + 0.3 * std::sinh(z); }},
    };
    for (const Case& c : cases) {
        std::vector<double> values;
        for (int i = 0; i < 500; ++i) {
            const double z = normal(random), u = uniform(random);
            values.push_back(c.draw(z, u));
        }
        const JohnsonFit fit = johnsonFit(values);
        ASSERT_TRUE(fit.transform) << c.name << ": " << fit.refusal;
        EXPECT_EQ(fit.transform->family, c.family) << c.name;
        std::vector<double> sorted = values;
        std::sort(sorted.begin(), sorted.end());
        for (const double z : {-3 * 0.524, -0.524, 0.524, 3 * 0.524}) {
            const double position = 500 * normalCdf(z) + 0.5;
            const std::size_t k = static_cast<std::size_t>(position) - 1;
            const double x = sorted[k] + (position - std::floor(position)) * (sorted[k + 1] - sorted[k]);
            EXPECT_NEAR(johnsonTransform(*fit.transform, x), z, 1e-9) << c.name << " at " << z;
        }
    }
    const std::vector<double> ties{1, 1, 1, 1, 1, 2};
    EXPECT_FALSE(johnsonFit(ties).transform);
}

}  // namespace
}  // namespace zyl
