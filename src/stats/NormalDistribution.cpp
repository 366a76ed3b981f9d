// The distribution functions shared by the fit, the capability figures, the
// intervals and the normality bands.
#include <array>
#include <cmath>

#include "stats/NormalModel.h"

namespace zyl {

namespace {

// Bisection halvings of normalProbability. Single-precision bounds stop
// moving after about 30 halvings; near z = +4 two neighbouring bounds can
// both miss the tolerance, so the loop needs an end of its own.
constexpr int maxHalvings = 64;

struct TRow {
    float p95;
    float p90;
};
// Two-sided Student t for 1 to 29 degrees of freedom.
constexpr std::array<TRow, 29> tTable{{
    {12.706f, 6.314f}, {4.303f, 2.920f}, {3.182f, 2.353f}, {2.776f, 2.132f}, {2.571f, 2.015f}, {2.447f, 1.943f},
    {2.365f, 1.895f},  {2.306f, 1.860f}, {2.262f, 1.833f}, {2.228f, 1.812f}, {2.201f, 1.796f}, {2.179f, 1.782f},
    {2.160f, 1.771f},  {2.145f, 1.761f}, {2.131f, 1.753f}, {2.120f, 1.746f}, {2.110f, 1.740f}, {2.101f, 1.734f},
    {2.093f, 1.729f},  {2.086f, 1.725f}, {2.080f, 1.721f}, {2.074f, 1.717f}, {2.069f, 1.714f}, {2.064f, 1.711f},
    {2.060f, 1.708f},  {2.056f, 1.706f}, {2.052f, 1.703f}, {2.048f, 1.701f}, {2.045f, 1.699f},
}};

struct ChiRow {
    float lower95, upper95, lower90, upper90;
};
// Chi-square quantiles 0.025/0.975 and 0.05/0.95 for 1 to 30 degrees of freedom.
constexpr std::array<ChiRow, 30> chiTable{{
    {0.000982f, 5.02f, 0.00393f, 3.84f}, {0.0506f, 7.38f, 0.103f, 5.99f},  {0.216f, 9.35f, 0.352f, 7.81f},
    {0.484f, 11.14f, 0.711f, 9.49f},     {0.831f, 12.83f, 1.145f, 11.07f}, {1.24f, 14.45f, 1.64f, 12.59f},
    {1.69f, 16.01f, 2.17f, 14.07f},      {2.18f, 17.53f, 2.73f, 15.51f},   {2.70f, 19.02f, 3.33f, 16.92f},
    {3.25f, 20.48f, 3.94f, 18.31f},      {3.82f, 21.92f, 4.57f, 19.68f},   {4.40f, 23.34f, 5.23f, 21.03f},
    {5.01f, 24.74f, 5.89f, 22.36f},      {5.63f, 26.12f, 6.57f, 23.68f},   {6.26f, 27.49f, 7.26f, 25.00f},
    {6.91f, 28.85f, 7.96f, 26.30f},      {7.56f, 30.19f, 8.67f, 27.59f},   {8.23f, 31.53f, 9.39f, 28.87f},
    {8.91f, 32.85f, 10.12f, 30.14f},     {9.59f, 34.17f, 10.85f, 31.41f},  {10.28f, 35.48f, 11.59f, 32.67f},
    {10.98f, 36.78f, 12.34f, 33.92f},    {11.69f, 38.08f, 13.09f, 35.17f}, {12.40f, 39.36f, 13.85f, 36.42f},
    {13.12f, 40.65f, 14.61f, 37.65f},    {13.84f, 41.92f, 15.38f, 38.89f}, {14.57f, 43.19f, 16.15f, 40.11f},
    {15.31f, 44.46f, 16.93f, 41.34f},    {16.05f, 45.72f, 17.71f, 42.56f}, {16.79f, 46.98f, 18.49f, 43.77f},
}};

// The large-sample normal quantile of the two-sided level.
float largeSampleZ(int confidence) { return confidence == 90 ? 1.645f : 1.96f; }

}  // namespace

// Abramowitz and Stegun 26.2.22: t = sqrt(ln(1/q^2)) and
// z = t - (c0 + c1 t) / (1 + d1 t + d2 t^2) for the tail area q. The
// coefficients are single-precision numbers, the arithmetic double.
double normalQuantile(double p)
{
    constexpr double c0 = 2.30753f;
    constexpr double c1 = 0.27061f;
    constexpr double d1 = 0.99229f;
    constexpr double d2 = 0.04481f;
    double q = p;
    double sign = -1;
    if (p > 0.5) {
        q = 1 - p;
        sign = 1;
    }
    if (q == 0)
        return quantileFailure;
    const double t = std::sqrt(std::log(1 / (q * q)));
    const double z = sign * (t - (c0 + c1 * t) / (1 + d1 * t + d2 * t * t));
    return std::isfinite(z) ? z : quantileFailure;
}

// Bisection for Phi(z) = mid with bounds kept in single precision; the
// result is the last mid tried.
double normalProbability(double z)
{
    float hi = 1;
    float lo = 0;
    double mid = 0.5;
    for (int halving = 0; halving < maxHalvings; ++halving) {
        mid = (static_cast<double>(hi) + lo) / 2;
        const double zm = normalQuantile(mid);
        if (std::fabs(zm - z) < 0.0001)
            break;
        if (zm - z > 0)
            hi = static_cast<float>(mid);
        else
            lo = static_cast<float>(mid);
    }
    return mid;
}

float tQuantile(int f, int confidence)
{
    if (f < 1)
        return 0;
    if (f >= 30)
        return largeSampleZ(confidence);
    const TRow& row = tTable[static_cast<std::size_t>(f - 1)];
    return confidence == 90 ? row.p90 : row.p95;
}

// Wilson-Hilferty above 30: f (1 - a -+ z sqrt(a))^3 with a = 2 / (9 f).
ChiSquareBounds chiSquareBounds(int f, int confidence)
{
    if (f < 1)
        return {};
    if (f <= 30) {
        const ChiRow& row = chiTable[static_cast<std::size_t>(f - 1)];
        if (confidence == 90)
            return {row.lower90, row.upper90};
        return {row.lower95, row.upper95};
    }
    const float df = static_cast<float>(f);
    const float a = 0.2222222f / df;
    const float spread = largeSampleZ(confidence) * std::sqrt(a);
    const float low = 1 - a - spread;
    const float high = 1 - a + spread;
    return {df * low * low * low, df * high * high * high};
}

// Lilliefors 5 % critical value: 0.886 / sqrt(n) for large samples, a fitted
// curve through the table values for 4 to 30.
float normalityBandHalfWidth(float n)
{
    if (n < 4)
        return -1;
    if (n > 30)
        return 0.886f / std::sqrt(n);
    constexpr double a = -0.419271f;
    constexpr double b = 0.00166888;
    constexpr double c = 0.397494f;
    return static_cast<float>(std::exp(a - b * n - c * std::log(static_cast<double>(n))));
}

float curveHeight(double u, double mean, double sigma)
{
    const double r = (u - mean) / sigma;
    return static_cast<float>(std::exp(-0.5 * r * r) / std::sqrt(6.2831853 * sigma));
}

float percentBelow(double z)
{
    if (z < -4)
        return 0;
    if (z > 4)
        return 100;
    return static_cast<float>(100 * normalProbability(z));
}

float percentAbove(double z)
{
    if (z < -4)
        return 100;
    if (z > 4)
        return 0;
    return static_cast<float>(100 - 100 * normalProbability(z));
}

}  // namespace zyl
