// The cumulative F distribution by its exact finite series.
#include <algorithm>
#include <cmath>

#include "stats/DatasetComparison.h"

namespace zyl {

// P(F <= f) for a and b degrees of freedom. With x = f a / b and
// t = 1 / (1 + x) the distribution is a finite sum of powers of t whose start
// depends on whether a and b are odd or even (an arctangent when both are
// odd). The terms for b are added first, then those for a are taken off.
double fDistribution(int a, int b, double f)
{
    if (f <= 0)
        return 0;
    constexpr double inversePi = 0.318309886183791;
    const int pa = a % 2 == 1 ? 1 : 2;
    const int pb = b % 2 == 1 ? 1 : 2;
    const double x = f * a / b;
    const double t = 1 / (1 + x);
    double r = 0;
    double g = 0;
    if (pa == 1 && pb == 1) {
        r = std::sqrt(x);
        g = t * inversePi / r;
        r = 2 * inversePi * std::atan(r);
    } else if (pa == 1) {
        r = std::sqrt(x * t);
        g = r * t / x / 2;
    } else if (pb == 1) {
        r = std::sqrt(t);
        g = t * r / 2;
        r = 1 - r;
    } else {
        g = t * t;
        r = x * t;
    }

    if (pa == 1) {
        const double w = 2 * x / t;
        for (int k = pb + 2; k <= b; k += 2) {
            g = (static_cast<double>(pa) / (k - 2) + 1) * g * t;
            r += w * g / (k - 1);
        }
    } else {
        const int power = (b - 1) / 2;
        const double h = std::pow(t, power);
        g = g * h * b / pb;
        // (h - 1) / (t - 1) is the geometric sum 1 + t + ... + t^(power - 1);
        // it is `power` itself when t rounds to 1 (f vanishingly small).
        const double geometric = t == 1 ? power : (h - 1) / (t - 1);
        r = r * h + x * t * geometric;
    }

    const double w = x * t;
    const double u = 2 / t;
    for (int k = pa + 2; k <= a; k += 2) {
        const double s = k + b - 2;
        g = std::clamp(g, -1e30, 1e30);
        g = w / (k - 2) * g * s;
        r -= u * g / s;
    }
    return std::clamp(r, 0.0, 1.0);
}

}  // namespace zyl
