// Three-parameter fits by the profile likelihood of the threshold: for each
// threshold t below the smallest value x(1), the two-parameter fit of x - t
// and its log-likelihood; the threshold that maximises it is found on a
// grid of x(1) - t from 1e-8 to 1e4 times the range, four a decade, and
// refined by Brent's method between the grid's neighbours (Cohen and
// Whitten, Parameter Estimation in Reliability and Life Span Models, 1988,
// ch. 3, whose profile this is). A maximum at either end of the grid is no
// maximum: the likelihood of these families grows without bound as the
// threshold nears x(1) for shapes below 1, and where it still rises as the
// threshold falls away the data have no threshold to speak of.
#include <boost/math/tools/minima.hpp>
#include <cmath>
#include <cstdint>
#include <vector>

#include "stats/DistributionFit.h"

namespace zyl {

namespace {

MleOutcome twoParameterFit(DistributionName family, std::span<const double> shifted)
{
    switch (family) {
    case DistributionName::Lognormal: return lognormalMle(shifted);
    case DistributionName::Weibull: return weibullMle(shifted);
    default: return gammaMle(shifted);
    }
}

}  // namespace

MleOutcome thresholdMle(DistributionName name, DistributionName twoParameter, std::span<const double> sorted)
{
    if (sorted.size() < 3)
        return {std::nullopt, "a threshold needs three values or more"};
    const double smallest = sorted.front(), range = sorted.back() - sorted.front();
    std::vector<double> shifted(sorted.size());
    // The profile at log((x(1) - t) / range) = u, with the fit it took.
    const auto profile = [&](double u) {
        const double threshold = smallest - range * std::exp(u);
        for (std::size_t i = 0; i < sorted.size(); ++i)
            shifted[i] = sorted[i] - threshold;
        MleOutcome fit = twoParameterFit(twoParameter, shifted);
        const double ll = fit.fit ? logLikelihood(*fit.fit, shifted) : -INFINITY;
        if (fit.fit) {
            fit.fit->name = name;
            fit.fit->threshold = threshold;
        }
        return std::pair{std::isfinite(ll) ? ll : -INFINITY, fit};
    };
    const double first = std::log(1e-8), last = std::log(1e4), step = std::log(10.0) / 4;
    const int points = static_cast<int>(std::round((last - first) / step)) + 1;
    int best = -1;
    double bestValue = -INFINITY;
    for (int i = 0; i < points; ++i) {
        const double value = profile(first + i * step).first;
        if (value > bestValue)
            best = i, bestValue = value;
    }
    if (best < 0)
        return {std::nullopt, "no threshold gives a fit"};
    if (best == 0)
        return {std::nullopt, "the likelihood has no maximum: it grows as the threshold nears the smallest value"};
    if (best == points - 1)
        return {std::nullopt, "the likelihood has no maximum: it grows as the threshold falls without bound"};
    std::uintmax_t iterations = 100;
    const auto [u, minusValue] =
        boost::math::tools::brent_find_minima([&](double v) { return -profile(v).first; }, first + (best - 1) * step,
                                              first + (best + 1) * step, 52, iterations);
    (void)minusValue;
    MleOutcome outcome = profile(u).second;
    if (!outcome.fit)
        return {std::nullopt, "the threshold did not converge"};
    return outcome;
}

}  // namespace zyl
