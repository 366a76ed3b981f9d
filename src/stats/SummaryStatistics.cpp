/*
 * Turns the variance each dataset carries into a sample standard deviation, optionally divided by
 * a bias factor that depends only on the count. The factor comes from closed forms for the
 * smallest counts, gamma function ratios for middling ones and interpolation for large ones.
 */
#include "stats/SummaryStatistics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Failure.h"

namespace zyl {

namespace {
constexpr double pi = 3.141592654;
}

double sampleStandardDeviation(const Dataset& dataset, bool c4Correction)
{
    const double n = dataset.count;
    // The stored variance has divisor n: 9 numbers of variance 8 give sqrt(9 * 8 / 8) = 3.
    const double sd = std::sqrt(n * std::max(dataset.variance, 0.0) / (n - 1));
    return c4Correction ? sd / static_cast<double>(c4Factor(dataset.count)) : sd;
}

Datafile withStandardDeviations(Datafile datafile, bool c4Correction)
{
    for (auto& d : datafile.datasets)
        if (d.count > 1)
            d.standardDeviation = sampleStandardDeviation(d, c4Correction);
    return datafile;
}

int roundedCount(double n)
{
    const double whole = std::nearbyint(n);
    // The negated test also catches NaN, and it must precede the cast, which is undefined outside
    // int.
    if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max()))
        throw Failure(FailureCode::Overflow);
    return static_cast<int>(whole);
}

float c4Factor(int n)
{
    if (n < 2)
        return 0;
    if (n == 2)
        return static_cast<float>(std::sqrt(2 / pi));
    if (n == 3)
        return static_cast<float>(std::sqrt(pi) / 2);
    if (n == 4)
        return static_cast<float>(std::sqrt(2.6666667 / pi));
    if (n > 5000)
        return 1;
    // Straight lines between c4(500), c4(1000), c4(2000) and c4(5000), in
    // single precision.
    const auto nf = static_cast<float>(n);
    // For n = 750 this is halfway, about 0.9996244.
    if (n >= 500 && n <= 1000)
        return (nf - 500) * 0.00025069714f / 500 + 0.9994991f;
    if (n >= 1000 && n <= 2000)
        return (nf - 1000) * 0.00012511015f / 1000 + 0.9997498f;
    if (n >= 2000)
        return (nf - 2000) * 0.00007510185f / 3000 + 0.9998749f;

    // 5 to 499: sqrt(2 / (n - 1)) * Gamma(n / 2) / Gamma((n - 1) / 2) by sums
    // of logarithms of the factors of the two gamma functions.
    double a = 0, b = 0;
    // The sums leave out the constant factor sqrt(pi) / 2 of the half-integer gamma, which the
    // last term restores. For n = 6: 2 / 1.5 * sqrt(8 / (5 pi)), about 0.9515. Logarithms keep the
    // large factorials from overflowing.
    if (n % 2 == 0) {
        for (int i = 1; i <= n / 2 - 1; ++i)
            a += std::log(i);
        for (int j = 1; j <= n / 2 - 2; ++j)
            b += std::log(j + 0.5);
        return static_cast<float>(std::exp(a - b + std::log(std::sqrt(8 / ((n - 1) * pi)))));
    }
    for (int j = 1; j <= (n - 3) / 2; ++j)
        a += std::log(j + 0.5);
    for (int i = 1; i <= (n - 3) / 2; ++i)
        b += std::log(i);
    return static_cast<float>(std::exp(a - b + std::log(std::sqrt(pi / (2 * (n - 1))))));
}

}  // namespace zyl
