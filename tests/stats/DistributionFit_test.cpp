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

namespace zyl {
namespace {

const std::vector<double> w = {0.213, 2.86,  4.715, 5.337, 3.674, 1.274, 3.137, 0.369, 4.235, 2.589,
                               4.186, 3.753, 1.351, 4.947, 2.613, 5.105, 2.174, 7.496, 0.247, 3.257,
                               1.869, 3.372, 0.104, 0.768, 0.215, 5.409, 1.916, 2.457, 0.377, 3.027,
                               1.713, 3.552, 4.076, 4.08,  2.946, 1.043, 2.426, 1.28,  1.08,  2.598,
                               1.244, 2.933, 1.403, 2.685, 0.777, 3.242, 5.136, 1.174, 0.806, 0.411};
const std::vector<double> l = {4.981, 5.96,  5.654, 3.663, 4.368, 3.759, 5.894, 4.873, 4.614, 4.203,
                               4.052, 6.476, 3.564, 4.532, 5.182, 6.999, 3.916, 4.357, 3.411, 4.236,
                               4.224, 7.34,  5.653, 4.858, 6.33,  4.384, 4.708, 5.266, 8.383, 5.903,
                               5.457, 3.241, 5.187, 4.954, 3.733, 4.824, 4.943, 5.567, 5.867, 5.188};
const std::vector<double> g = {
    10.039, 9.206, 10.153, 10.434, 9.048, 8.456,  6.18,  8.775,  10.906, 12.083, 10.547, 6.295, 7.487, 9.474,  9.812,
    8.432,  7.715, 9.458,  7.255,  7.003, 8.748,  7.593, 11.477, 6.549,  8.915,  5.66,   6.652, 8.662, 7.318,  7.33,
    10.132, 7.339, 5.889,  7.376,  9.742, 9.821,  9.374, 7.825,  6.875,  8.879,  6.473,  6.222, 12.09, 7.098,  9.721,
    8.19,   5.527, 8.816,  7.394,  9.113, 11.183, 8.615, 7.662,  5.602,  7.266,  9.308,  9.436, 8.321, 10.105, 6.394};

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
