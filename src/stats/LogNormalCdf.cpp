// log Phi(z). Down to z = -37 erfc still has its full precision; beyond, the
// leading terms of the asymptotic series of the Mills ratio,
// Phi(z) ~ phi(z)/|z| * (1 - 1/z^2 + 3/z^4 - 15/z^6 + 105/z^8), are exact to
// double precision.
#include <cmath>
#include <numbers>

#include "stats/ExactDistributions.h"

namespace zyl {

double logNormalCdf(double z)
{
    if (z > -37)
        return std::log(normalCdf(z));
    const double z2 = z * z;
    const double series = 1 + (-1 + (3 + (-15 + 105 / z2) / z2) / z2) / z2;
    return -0.5 * z2 - std::log(-z) - 0.5 * std::log(2 * std::numbers::pi) + std::log(series);
}

}  // namespace zyl
