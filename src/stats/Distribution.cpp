// The distribution functions of the fitted distributions. Tails are kept in
// logs by the closed forms (log(-expm1(-t)) for 1 - exp(-t), softplus for
// the logistic), so that a goodness-of-fit sum over values far out in a
// tail keeps its digits; the gamma's come from Boost.Math's regularised
// incomplete gamma functions.
#include "stats/Distribution.h"

#include <boost/math/special_functions/gamma.hpp>
#include <cmath>
#include <limits>
#include <numbers>

#include "stats/ExactDistributions.h"

namespace zyl {

namespace {

// Looks up a distribution's family in one constant table and evaluates or inverts that family's
// formulas. logCdf, logSurvival and logDensity each hand the point to evaluate, say which function
// they want and read that one field of the result; cdf is the exponential of logCdf. quantile does
// not go through evaluate but inverts each family directly, so a change in how a family uses its
// parameters has to be made in both switches, and in parametersOf if their names or order change.
constexpr double minusInfinity = -std::numeric_limits<double>::infinity();

struct NameRow {
    DistributionName name;
    const char* text;
    DistributionFamily family;
    bool threshold;
};

// The row order is the order distributionNames returns, and the first row is also the fallback of
// rowOf. Names that differ only by a threshold share a family, so weibull and weibull3 run the
// same formulas.
const NameRow nameRows[] = {
    {DistributionName::Normal, "normal", DistributionFamily::Normal, false},
    {DistributionName::Lognormal, "lognormal", DistributionFamily::Lognormal, false},
    {DistributionName::Lognormal3, "lognormal3", DistributionFamily::Lognormal, true},
    {DistributionName::Weibull, "weibull", DistributionFamily::Weibull, false},
    {DistributionName::Weibull3, "weibull3", DistributionFamily::Weibull, true},
    {DistributionName::Gamma, "gamma", DistributionFamily::Gamma, false},
    {DistributionName::Gamma3, "gamma3", DistributionFamily::Gamma, true},
    {DistributionName::Exponential, "exponential", DistributionFamily::Exponential, false},
    {DistributionName::Exponential2, "exponential2", DistributionFamily::Exponential, true},
    {DistributionName::SmallestExtremeValue, "sev", DistributionFamily::Sev, false},
    {DistributionName::LargestExtremeValue, "lev", DistributionFamily::Lev, false},
    {DistributionName::Logistic, "logistic", DistributionFamily::Logistic, false},
    {DistributionName::Loglogistic, "loglogistic", DistributionFamily::Loglogistic, false},
};

const NameRow& rowOf(DistributionName name)
{
    for (const NameRow& row : nameRows)
        if (row.name == name)
            return row;
    // A value without a row is treated as the normal instead of failing, so a new enumerator needs
    // its own row.
    return nameRows[0];
}

// log(1 + exp(u)) without overflow.
double softplus(double u) { return std::max(u, 0.0) + std::log1p(std::exp(-std::abs(u))); }

// log(1 - exp(-t)) for t >= 0.
double logOneMinusExpMinus(double t) { return t <= 0 ? minusInfinity : std::log(-std::expm1(-t)); }

// The density of z, not of x: callers still subtract log(scale) for the change of variable. At z =
// 0 it is about -0.919.
double normalLogDensity(double z) { return -0.5 * z * z - 0.5 * std::log(2 * std::numbers::pi); }

// The three log functions of one point: F, 1 - F and f.
struct LogFunctions {
    // The defaults describe a point below the support, in logs: F = 0, 1 - F = 1 and f = 0.
    // evaluate returns them unchanged for such a point.
    double cdf = minusInfinity;
    double survival = 0;
    double density = minusInfinity;
};

// The gamma's tails cost an incomplete gamma function each: only the one
// asked for is computed.
enum class Wanted { Cdf, Survival, Density };

LogFunctions evaluate(const Distribution& d, double x, Wanted wanted)
{
    // Subtracted without asking hasThreshold, so a lognormal, Weibull, gamma or exponential
    // without a threshold must carry 0 here.
    const double y = x - d.threshold;
    const double logScale = std::log(d.scale);
    switch (familyOf(d.name)) {
    case DistributionFamily::Normal: {
        const double z = (x - d.location) / d.scale;
        // By symmetry 1 - Phi(z) = Phi(-z), so the upper tail needs no subtraction from 1.
        return {logNormalCdf(z), logNormalCdf(-z), normalLogDensity(z) - logScale};
    }
    case DistributionFamily::Lognormal: {
        // Written as a negation so that a NaN also leaves here, before the logarithm.
        if (!(y > 0))
            return {};
        const double z = (std::log(y) - d.location) / d.scale;
        // The extra -log(y) is the log of the derivative of log(y), because z is linear in log(y)
        // and not in y.
        return {logNormalCdf(z), logNormalCdf(-z), normalLogDensity(z) - logScale - std::log(y)};
    }
    case DistributionFamily::Weibull:
    case DistributionFamily::Exponential: {
        if (!(y > 0))
            return {};
        // The exponential is the Weibull with shape 1, whatever d.shape holds.
        const double k = familyOf(d.name) == DistributionFamily::Weibull ? d.shape : 1;
        const double u = y / d.scale, t = std::pow(u, k);
        // With k = 2, scale 1 and y = 2, t is 4: log(1 - F) = -4, log F is about -0.018 and log f
        // = 2 log 2 - 4, about -2.61.
        return {logOneMinusExpMinus(t), -t, std::log(k) - logScale + (k - 1) * std::log(u) - t};
    }
    case DistributionFamily::Gamma: {
        if (!(y > 0))
            return {};
        const double u = y / d.scale;
        // Fields that were not asked for keep their defaults, so a caller may read only the one it
        // named in `wanted`.
        LogFunctions f;
        if (wanted == Wanted::Cdf)
            f.cdf = std::log(boost::math::gamma_p(d.shape, u));
        if (wanted == Wanted::Survival)
            f.survival = std::log(boost::math::gamma_q(d.shape, u));
        if (wanted == Wanted::Density)
            f.density = (d.shape - 1) * std::log(u) - u - logScale - std::lgamma(d.shape);
        return f;
    }
    case DistributionFamily::Sev: {
        const double z = (x - d.location) / d.scale;
        return {logOneMinusExpMinus(std::exp(z)), -std::exp(z), z - std::exp(z) - logScale};
    }
    case DistributionFamily::Lev: {
        const double z = (x - d.location) / d.scale;
        // The mirror image of the case above: F here at z is 1 - F there at -z, so the two tails
        // swap formulas.
        return {-std::exp(-z), logOneMinusExpMinus(std::exp(-z)), -z - std::exp(-z) - logScale};
    }
    case DistributionFamily::Logistic: {
        const double z = (x - d.location) / d.scale;
        // The log of exp(-z) / (scale (1 + exp(-z))^2); at z = 0 and scale 1 it is -2 log 2, a
        // density of 0.25.
        return {-softplus(-z), -softplus(z), -z - logScale - 2 * softplus(-z)};
    }
    case DistributionFamily::Loglogistic: {
        // Tests x itself: this family takes no threshold.
        if (!(x > 0))
            return {};
        const double z = (std::log(x) - d.location) / d.scale;
        return {-softplus(-z), -softplus(z), -z - logScale - 2 * softplus(-z) - std::log(x)};
    }
    }
    return {};
}

}  // namespace

const std::vector<DistributionName>& distributionNames()
{
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const std::vector<DistributionName> names = [] {
        std::vector<DistributionName> all;
        for (const NameRow& row : nameRows)
            all.push_back(row.name);
        return all;
    }();
    return names;
}

std::string_view distributionText(DistributionName name) { return rowOf(name).text; }

// The match is exact, case included; an unknown text gives nothing, unlike rowOf, which falls
// back.
std::optional<DistributionName> distributionNamed(std::string_view text)
{
    for (const NameRow& row : nameRows)
        if (text == row.text)
            return row.name;
    return std::nullopt;
}

DistributionFamily familyOf(DistributionName name) { return rowOf(name).family; }

bool hasThreshold(DistributionName name) { return rowOf(name).threshold; }

std::vector<std::pair<std::string, double>> parametersOf(const Distribution& d)
{
    std::vector<std::pair<std::string, double>> p;
    switch (familyOf(d.name)) {
    case DistributionFamily::Normal: p = {{"mean", d.location}, {"sd", d.scale}}; break;
    case DistributionFamily::Lognormal: p = {{"meanlog", d.location}, {"sdlog", d.scale}}; break;
    case DistributionFamily::Weibull:
    case DistributionFamily::Gamma: p = {{"shape", d.shape}, {"scale", d.scale}}; break;
    case DistributionFamily::Exponential: p = {{"scale", d.scale}}; break;
    case DistributionFamily::Sev:
    case DistributionFamily::Lev:
    case DistributionFamily::Logistic:
    case DistributionFamily::Loglogistic: p = {{"location", d.location}, {"scale", d.scale}}; break;
    }
    if (hasThreshold(d.name))
        p.emplace_back("threshold", d.threshold);
    return p;
}

double logCdf(const Distribution& d, double x) { return evaluate(d, x, Wanted::Cdf).cdf; }

double logSurvival(const Distribution& d, double x) { return evaluate(d, x, Wanted::Survival).survival; }

double logDensity(const Distribution& d, double x) { return evaluate(d, x, Wanted::Density).density; }

// Far in the lower tail this underflows to 0 where logCdf is still finite.
double cdf(const Distribution& d, double x) { return std::exp(logCdf(d, x)); }

double quantile(const Distribution& d, double p)
{
    switch (familyOf(d.name)) {
    case DistributionFamily::Normal: return d.location + d.scale * exactNormalQuantile(p);
    case DistributionFamily::Lognormal: return d.threshold + std::exp(d.location + d.scale * exactNormalQuantile(p));
    // log1p(-p) keeps the digits of a small p that forming 1 - p would round away. At p = 1 - 1/e
    // the power is 1 for every shape, giving threshold + scale.
    case DistributionFamily::Weibull: return d.threshold + d.scale * std::pow(-std::log1p(-p), 1 / d.shape);
    case DistributionFamily::Exponential: return d.threshold - d.scale * std::log1p(-p);
    case DistributionFamily::Gamma: return d.threshold + d.scale * boost::math::gamma_p_inv(d.shape, p);
    case DistributionFamily::Sev: return d.location + d.scale * std::log(-std::log1p(-p));
    case DistributionFamily::Lev: return d.location - d.scale * std::log(-std::log(p));
    // The log odds of p: 0.5 gives the location itself, 0.75 gives location + 1.0986 scale.
    case DistributionFamily::Logistic: return d.location + d.scale * std::log(p / (1 - p));
    case DistributionFamily::Loglogistic: return std::exp(d.location + d.scale * std::log(p / (1 - p)));
    }
    return 0;
}

}  // namespace zyl
