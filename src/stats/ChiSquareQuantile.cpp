// The chi-square quantile to double precision, as R's qchisq gives it:
// Boost.Math inverts the regularised lower incomplete gamma function
// P(df / 2, x / 2) by Halley iteration from the starting values of
// DiDonato and Morris (1986). Beyond 10^5 degrees of freedom (a frequency
// dataset's total can reach any float) Boost's series give up; there the
// cube-root normal approximation of Wilson and Hilferty (1931) is already
// exact to about 10^-8 relative, its error falling as df^-3/2.
#include <boost/math/distributions/chi_squared.hpp>
#include <cmath>

#include "stats/ExactDistributions.h"

namespace zyl {

double chiSquareQuantile(double p, double df)
{
    if (df > 1e5) {
        const double spread = 2 / (9 * df);
        return df * std::pow(1 - spread + exactNormalQuantile(p) * std::sqrt(spread), 3);
    }
    return boost::math::quantile(boost::math::chi_squared_distribution<double>(df), p);
}

}  // namespace zyl
