// Slifker and Shapiro's percentile fit of the Johnson system (1980),
// equations (5) to (10) of the paper, family by family.
#include "stats/JohnsonTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "stats/ExactDistributions.h"

namespace zyl {

namespace {

// The sample quantile at probability q: the order statistic at position
// n q + 1/2 (from 1), interpolated.
double sampleQuantile(const std::vector<double>& sorted, double q)
{
    // For ten values and q = 0.3 the position is 3.5, so below is 2, t is 0.5 and the result lies
    // halfway between the third and fourth values.
    const double position = static_cast<double>(sorted.size()) * q + 0.5;
    if (position <= 1)
        return sorted.front();
    // With both ends returned early, sorted[below + 1] stays inside the vector.
    if (position >= static_cast<double>(sorted.size()))
        return sorted.back();
    const std::size_t below = static_cast<std::size_t>(position) - 1;
    const double t = position - std::floor(position);
    return sorted[below] + t * (sorted[below + 1] - sorted[below]);
}

}  // namespace

double johnsonTransform(const JohnsonTransform& t, double x)
{
    switch (t.family) {
    case JohnsonFamily::SU: return t.gamma + t.eta * std::asinh((x - t.epsilon) / t.lambda);
    case JohnsonFamily::SB:
        // Written as a negation so that a NaN x is turned away too; at either bound the logarithm
        // would be infinite.
        if (!(x > t.epsilon && x < t.epsilon + t.lambda))
            return NAN;
        return t.gamma + t.eta * std::log((x - t.epsilon) / (t.epsilon + t.lambda - x));
    case JohnsonFamily::SL:
        if (!(x > t.epsilon))
            return NAN;
        return t.gamma + t.eta * std::log(x - t.epsilon);
    }
    return NAN;
}

const char* johnsonFamilyName(JohnsonFamily family)
{
    switch (family) {
    case JohnsonFamily::SB: return "SB";
    case JohnsonFamily::SL: return "SL";
    case JohnsonFamily::SU: return "SU";
    }
    return "";
}

JohnsonFit johnsonFit(std::span<const double> values, double z)
{
    if (values.size() < 4)
        return {std::nullopt, "the Johnson fit needs four values or more"};
    std::vector<double> sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end());
    const double xm3 = sampleQuantile(sorted, normalCdf(-3 * z)), xm1 = sampleQuantile(sorted, normalCdf(-z));
    const double xp1 = sampleQuantile(sorted, normalCdf(z)), xp3 = sampleQuantile(sorted, normalCdf(3 * z));
    const double m = xp3 - xp1, n = xm1 - xm3, p = xp1 - xm1;
    // The spacings are divisors below, so none may be 0. A negative z reverses the quantiles and
    // is refused here as well.
    if (!(m > 0 && n > 0 && p > 0))
        return {std::nullopt, "the Johnson fit needs four distinct quantiles: too many equal values"};
    const double ratio = m * n / (p * p);
    const double centre = (xp1 + xm1) / 2;
    JohnsonTransform t;
    // Tested first because mp * np - 1 and pm * pn - 1, divisors in the other families' forms, go
    // to 0 as the ratio nears 1.
    if (std::abs(ratio - 1) <= 0.001) {
        t.family = JohnsonFamily::SL;
        const double mp = m / p;
        t.eta = 2 * z / std::log(mp);
        // With mp below 1 this is the log of a negative number; the NaN is refused by the
        // finiteness test below.
        t.gamma = t.eta * std::log((mp - 1) / (p * std::sqrt(mp)));
        t.epsilon = centre - p / 2 * (mp + 1) / (mp - 1);
        t.lambda = 1;
    } else if (ratio > 1) {
        t.family = JohnsonFamily::SU;
        const double mp = m / p, np = n / p;
        // Here mp * np is the ratio, above 1, so mp + np exceeds 2 and acosh and the roots have
        // valid arguments.
        t.eta = 2 * z / std::acosh((mp + np) / 2);
        t.gamma = t.eta * std::asinh((np - mp) / (2 * std::sqrt(mp * np - 1)));
        t.lambda = 2 * p * std::sqrt(mp * np - 1) / ((mp + np - 2) * std::sqrt(mp + np + 2));
        t.epsilon = centre + p * (np - mp) / (2 * (mp + np - 2));
    } else {
        t.family = JohnsonFamily::SB;
        // Here pm * pn is 1 / ratio, above 1, so product exceeds 4. With m = n = 1 and p = 2,
        // product is 9, gamma 0 and lambda about 4.47, centred on the quantiles.
        const double pm = p / m, pn = p / n, product = (1 + pm) * (1 + pn);
        t.eta = z / std::acosh(0.5 * std::sqrt(product));
        t.gamma = t.eta * std::asinh((pn - pm) * std::sqrt(product - 4) / (2 * (pm * pn - 1)));
        t.lambda = p * std::sqrt((product - 2) * (product - 2) - 4) / (pm * pn - 1);
        t.epsilon = centre - t.lambda / 2 + p * (pn - pm) / (2 * (pm * pn - 1));
    }
    if (!std::isfinite(t.gamma) || !std::isfinite(t.eta) || !std::isfinite(t.epsilon) || !std::isfinite(t.lambda))
        return {std::nullopt, "the Johnson fit's parameters are not finite"};
    // Only four quantiles shaped the fit, so an extreme value can still fall outside its bounds.
    // nonNormalAnalysis dereferences every transformed value and relies on this refusal.
    for (const double x : sorted)
        if (!std::isfinite(johnsonTransform(t, x)))
            return {std::nullopt,
                    std::string("a value lies outside the fitted ") + johnsonFamilyName(t.family) + " family's bounds"};
    return {t, {}};
}

}  // namespace zyl
