// The Shapiro-Wilk test of normality by Royston, "Remark AS R94: A remark on
// algorithm AS 181: the W-test for normality", Applied Statistics 44 (1995)
// 547-551, the algorithm behind R's shapiro.test. W is computed as the
// squared correlation of the ordered sample with the antisymmetric
// coefficients, 1 - W first so that W near 1 keeps its digits.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "stats/ExactDistributions.h"
#include "stats/NormalityTests.h"

namespace zyl {

namespace {

template <std::size_t N>
double polynomial(const std::array<double, N>& c, double x)
{
    double result = 0;
    for (std::size_t i = N; i-- > 0;)
        result = result * x + c[i];
    return result;
}

constexpr std::array<double, 6> outermostCorrection = {0., .221157, -.147981, -2.07119, 4.434685, -2.706056};
constexpr std::array<double, 6> secondCorrection = {0., .042981, -.293762, -1.752461, 5.682633, -3.582633};
constexpr std::array<double, 2> smallGamma = {-2.273, .459};
constexpr std::array<double, 4> smallMean = {.544, -.39978, .025054, -6.714e-4};
constexpr std::array<double, 4> smallLogSd = {1.3822, -.77857, .062767, -.0020322};
constexpr std::array<double, 4> largeMean = {-1.5861, -.31082, -.083751, .0038915};
constexpr std::array<double, 3> largeLogSd = {-.4803, -.082676, .0030302};

// The coefficients a_1 .. a_(n/2) of the upper half, largest first.
std::vector<double> coefficients(std::size_t n)
{
    const std::size_t half = n / 2;
    std::vector<double> a(half);
    if (n == 3) {
        a[0] = std::sqrt(0.5);
        return a;
    }
    const double dn = static_cast<double>(n);
    double summ2 = 0;
    for (std::size_t i = 0; i < half; ++i) {
        a[i] = exactNormalQuantile((static_cast<double>(i + 1) - 0.375) / (dn + 0.25));
        summ2 += a[i] * a[i];
    }
    summ2 *= 2;
    const double ssumm2 = std::sqrt(summ2);
    const double rsn = 1 / std::sqrt(dn);
    const double a1 = polynomial(outermostCorrection, rsn) - a[0] / ssumm2;
    std::size_t first = 1;
    double fac = 0;
    if (n > 5) {
        first = 2;
        const double a2 = -a[1] / ssumm2 + polynomial(secondCorrection, rsn);
        fac = std::sqrt((summ2 - 2 * a[0] * a[0] - 2 * a[1] * a[1]) / (1 - 2 * a1 * a1 - 2 * a2 * a2));
        a[1] = a2;
    } else {
        fac = std::sqrt((summ2 - 2 * a[0] * a[0]) / (1 - 2 * a1 * a1));
    }
    a[0] = a1;
    for (std::size_t i = first; i < half; ++i)
        a[i] = -a[i] / fac;
    return a;
}

double pValue(std::size_t n, double w, double oneMinusW)
{
    const double dn = static_cast<double>(n);
    if (n == 3) {
        // Exact: 6/pi (asin sqrt W - pi/3).
        return std::max(0.0, 6 / std::numbers::pi * (std::asin(std::sqrt(w)) - std::numbers::pi / 3));
    }
    double y = std::log(oneMinusW);
    double mean = 0;
    double sd = 0;
    if (n <= 11) {
        const double gamma = polynomial(smallGamma, dn);
        if (y >= gamma)
            return 1e-99;
        y = -std::log(gamma - y);
        mean = polynomial(smallMean, dn);
        sd = std::exp(polynomial(smallLogSd, dn));
    } else {
        const double logN = std::log(dn);
        mean = polynomial(largeMean, logN);
        sd = std::exp(polynomial(largeLogSd, logN));
    }
    return normalCdf(-(y - mean) / sd);
}

}  // namespace

std::optional<NormalityTest> shapiroWilk(std::vector<double> values)
{
    const std::size_t n = values.size();
    if (n < 3 || n > 5000)
        return std::nullopt;
    std::sort(values.begin(), values.end());
    const double range = values[n - 1] - values[0];
    if (!(range >= 1e-10))
        return std::nullopt;
    const std::vector<double> a = coefficients(n);

    // The full antisymmetric coefficient vector against x / range, as a
    // correlation: neither needs centring beforehand.
    std::vector<double> full(n, 0.0);
    for (std::size_t i = 0; i < n / 2; ++i) {
        full[i] = -a[i];
        full[n - 1 - i] = a[i];
    }
    double meanA = 0;
    double meanX = 0;
    for (std::size_t i = 0; i < n; ++i) {
        meanA += full[i];
        meanX += values[i] / range;
    }
    meanA /= static_cast<double>(n);
    meanX /= static_cast<double>(n);
    double ssa = 0;
    double ssx = 0;
    double sax = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double da = full[i] - meanA;
        const double dx = values[i] / range - meanX;
        ssa += da * da;
        ssx += dx * dx;
        sax += da * dx;
    }
    const double root = std::sqrt(ssa * ssx);
    const double oneMinusW = (root - sax) * (root + sax) / (ssa * ssx);
    const double w = 1 - oneMinusW;
    return NormalityTest{w, pValue(n, w, oneMinusW)};
}

}  // namespace zyl
