#pragma once
// The distributions a process can be fitted to beside the normal, each with
// the parameters by their usual names, and their distribution, density and
// quantile functions to double precision (Boost.Math where it has the
// function, closed forms where a log of a tail must keep its digits):
//   normal        mean, sd
//   lognormal     meanlog, sdlog            of log(x - threshold)
//   weibull       shape, scale              F = 1 - exp(-((x - threshold) / scale)^shape)
//   gamma         shape, scale
//   exponential   scale                     the mean above the threshold
//   sev           location, scale           smallest extreme value, F = 1 - exp(-exp(z))
//   lev           location, scale           largest extreme value, F = exp(-exp(-z))
//   logistic      location, scale           F = 1 / (1 + exp(-z))
//   loglogistic   location, scale           of log(x)
// The three-parameter lognormal, Weibull and gamma and the two-parameter
// exponential add a threshold (the lowest value the process can take).
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zyl {

enum class DistributionName {
    Normal,
    Lognormal,
    Lognormal3,
    Weibull,
    Weibull3,
    Gamma,
    Gamma3,
    Exponential,
    Exponential2,
    SmallestExtremeValue,
    LargestExtremeValue,
    Logistic,
    Loglogistic,
};

enum class DistributionFamily { Normal, Lognormal, Weibull, Gamma, Exponential, Sev, Lev, Logistic, Loglogistic };

struct Distribution {
    DistributionName name = DistributionName::Normal;
    double location = 0;   // mean, meanlog or location
    double scale = 1;      // sd, sdlog or scale
    double shape = 1;      // Weibull and gamma
    double threshold = 0;  // 0 where the distribution has none
};

// Every name in the order the identification table lists them.
const std::vector<DistributionName>& distributionNames();
// "normal", "lognormal3", "sev", ... as the command line takes them.
std::string_view distributionText(DistributionName name);
std::optional<DistributionName> distributionNamed(std::string_view text);
DistributionFamily familyOf(DistributionName name);
bool hasThreshold(DistributionName name);

// The parameters by their usual names, in their usual order.
std::vector<std::pair<std::string, double>> parametersOf(const Distribution& d);

// log F(x), log(1 - F(x)) and log f(x); -infinity outside the support.
double logCdf(const Distribution& d, double x);
double logSurvival(const Distribution& d, double x);
double logDensity(const Distribution& d, double x);
double cdf(const Distribution& d, double x);
// x with F(x) = p, for 0 < p < 1.
double quantile(const Distribution& d, double p);

}  // namespace zyl
