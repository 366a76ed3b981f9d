// Box-Cox's lambda: the profile likelihood on a grid of [-5, 5] in steps of
// 0.1, refined by Brent's method between the best point's neighbours.
// x^lambda is taken as exp(lambda log x) about the geometric mean, through
// expm1, so that neither a large lambda nor one near 0 loses the variance.
#include "stats/BoxCox.h"

#include <boost/math/tools/minima.hpp>
#include <cmath>
#include <cstdint>
#include <vector>

namespace zyl {

double boxCoxTransform(double x, double lambda)
{
    return lambda == 0 ? std::log(x) : std::expm1(lambda * std::log(x)) / lambda;
}

double boxCoxLogLikelihood(std::span<const double> values, double lambda)
{
    const double n = static_cast<double>(values.size());
    double sumLog = 0;
    for (const double x : values)
        sumLog += std::log(x);
    const double logMean = sumLog / n;
    // y = (x^l - 1) / l = g^l (exp(l (log x - log g)) - 1) / l + const: its
    // variance is g^(2l) times that of expm1(l d) / l.
    std::vector<double> y;
    y.reserve(values.size());
    double mean = 0;
    for (const double x : values) {
        const double d = std::log(x) - logMean;
        y.push_back(lambda == 0 ? d : std::expm1(lambda * d) / lambda);
        mean += y.back();
    }
    mean /= n;
    double squares = 0;
    for (const double v : y)
        squares += (v - mean) * (v - mean);
    const double logVariance = std::log(squares / n) + 2 * lambda * logMean;
    return -n / 2 * logVariance + (lambda - 1) * sumLog;
}

std::optional<BoxCoxLambda> boxCoxLambda(std::span<const double> values)
{
    if (values.size() < 2)
        return std::nullopt;
    double smallest = values[0], largest = values[0];
    for (const double x : values) {
        if (!(x > 0) || !std::isfinite(x))
            return std::nullopt;
        smallest = std::min(smallest, x);
        largest = std::max(largest, x);
    }
    if (smallest == largest)
        return std::nullopt;
    int best = 0;
    double bestValue = -INFINITY;
    for (int i = 0; i <= 100; ++i) {
        const double value = boxCoxLogLikelihood(values, -5 + 0.1 * i);
        if (value > bestValue)
            best = i, bestValue = value;
    }
    std::uintmax_t iterations = 100;
    const auto [lambda, minus] = boost::math::tools::brent_find_minima(
        [&](double l) { return -boxCoxLogLikelihood(values, l); }, -5 + 0.1 * std::max(best - 1, 0),
        -5 + 0.1 * std::min(best + 1, 100), 40, iterations);
    return BoxCoxLambda{lambda, std::round(lambda * 2) / 2, -minus};
}

}  // namespace zyl
