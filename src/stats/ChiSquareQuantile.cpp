// The chi-square quantile to double precision, as R's qchisq gives it:
// Boost.Math inverts the regularised lower incomplete gamma function
// P(df / 2, x / 2) by Halley iteration from the starting values of
// DiDonato and Morris (1986).
#include <boost/math/distributions/chi_squared.hpp>

#include "stats/ExactDistributions.h"

namespace zyl {

double chiSquareQuantile(double p, double df)
{
    return boost::math::quantile(boost::math::chi_squared_distribution<double>(df), p);
}

}  // namespace zyl
