// Maximum-likelihood fits against R (tests/stats/reference/distribution_fits.R):
// MASS::fitdistr for the two-parameter fits it has, optim on the
// log-likelihood for the others and for the thresholds, goftest::ad.test
// for the Anderson-Darling statistic against each fit. Skewed samples made
// in R: w Weibull, l lognormal above 2, g gamma above 5.
#include "stats/DistributionFit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "stats/FitGoodness.h"
#include "stats/SkewedSamples.h"

namespace zyl {
namespace {

using test::g;
using test::l;
using test::w;

TEST(DistributionFit, AgreesWithR)
{
    struct Case {
        const char* name;
        const std::vector<double>& values;
        std::vector<double> parameters;
        double logLikelihood, a2;
    };
    const Case cases[] = {
        {"normal", w, {2.55302000000, 1.68508767119}, -97.0378063018, 0.523806558893},
        {"lognormal", w, {0.598373644097, 0.975975729704}, -99.6497308658, 1.81242924116},
        {"weibull", w, {1.44188754398, 2.79738211037}, -92.6439814706, 0.628085152025},
        {"gamma", w, {1.62196730519, 1.57402533743}, -93.7983087417, 0.827401812555},
        {"exponential", w, {2.55302}, -96.8638486075, 1.88860973156},
        {"logistic", w, {2.47323851516, 0.98279705131}, -97.9980030387, 0.548986139702},
        {"sev", w, {3.43154507479, 1.84333783079}, -104.408634187, 1.33167298697},
        {"lev", w, {1.75302308347, 1.39408324311}, -95.3044342322, 0.550560660237},
        {"loglogistic", w, {0.727974323387, 0.535537872732}, -99.0163062519, 1.38233947766},
        {"lognormal3", l, {1.16424834973, 0.32099863322, 1.64585700128}, -57.8747384276, 0.127838206068},
        {"weibull3", g, {2.25352259257, 3.92373300685, 4.94903582176}, -113.258250482, 0.351637206249},
        {"gamma3", g, {18.315546352014, 0.387643303434, 1.324267748270}, -114.401660946, 0.388364489987},
    };
    for (const Case& c : cases) {
        const auto name = distributionNamed(c.name);
        ASSERT_TRUE(name) << c.name;
        const DistributionFitResult result = fitDistribution(*name, c.values);
        ASSERT_TRUE(result.fit) << c.name << ": " << result.refusal;
        const auto parameters = parametersOf(*result.fit);
        ASSERT_EQ(parameters.size(), c.parameters.size()) << c.name;
        // R's optim stops short of the maximum: the fit is at least as likely,
        // and its parameters agree to 4 significant digits.
        EXPECT_GE(result.logLikelihood, c.logLikelihood - 1e-7) << c.name;
        for (std::size_t i = 0; i < parameters.size(); ++i)
            EXPECT_NEAR(parameters[i].second, c.parameters[i], 5e-4 * std::abs(c.parameters[i]))
                << c.name << " " << parameters[i].first;
        const auto ad = andersonDarlingOfFit(*result.fit, c.values);
        ASSERT_TRUE(ad);
        EXPECT_NEAR(ad->a2, c.a2, 5e-3 * c.a2) << c.name;
    }
}

TEST(DistributionFit, RefusesWithAReason)
{
    const std::vector<double> negative{-1, 2, 3, 4}, constant(5, 2.0), one{1}, nan{1, NAN, 2};
    for (const char* name : {"lognormal", "weibull", "gamma", "exponential", "loglogistic"})
        EXPECT_NE(fitDistribution(*distributionNamed(name), negative).refusal.find("above 0"), std::string::npos)
            << name;
    for (const DistributionName name : distributionNames()) {
        EXPECT_FALSE(fitDistribution(name, constant).fit);
        EXPECT_FALSE(fitDistribution(name, one).fit);
        EXPECT_FALSE(fitDistribution(name, nan).fit);
    }
    // A symmetric sample has no threshold to speak of.
    const std::vector<double> symmetric{1, 2, 3, 4, 5, 6, 7, 8, 9};
    EXPECT_FALSE(fitDistribution(DistributionName::Lognormal3, symmetric).fit);
}

// Every fit of many awkward random samples either fits with finite figures
// or says why not.
TEST(DistributionFit, AwkwardSamplesFitOrAreRefused)
{
    std::mt19937 random(12345);
    std::uniform_real_distribution<double> uniform(0, 1);
    for (int sample = 0; sample < 300; ++sample) {
        const int n = 2 + sample % 7 * (sample % 3 == 0 ? 30 : 1);
        const double scale = std::pow(10.0, sample % 13 - 6), offset = sample % 4 == 0 ? -scale * 3 : 0;
        std::vector<double> values;
        for (int i = 0; i < n; ++i)
            values.push_back(offset +
                             scale * (sample % 5 == 0 ? std::round(uniform(random) * 3) : -std::log(uniform(random))));
        for (const DistributionName name : distributionNames()) {
            const DistributionFitResult result = fitDistribution(name, values);
            if (!result.fit) {
                EXPECT_FALSE(result.refusal.empty());
                continue;
            }
            EXPECT_TRUE(std::isfinite(result.logLikelihood)) << distributionText(name) << " sample " << sample;
            for (const auto& [parameter, value] : parametersOf(*result.fit))
                EXPECT_TRUE(std::isfinite(value)) << distributionText(name) << " " << parameter;
            EXPECT_TRUE(std::isfinite(quantile(*result.fit, 0.99865))) << distributionText(name);
        }
    }
}

}  // namespace
}  // namespace zyl
