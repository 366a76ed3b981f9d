// The standard normal quantile to double precision. Boost.Math implements
// it through the inverse complementary error function, agreeing with R's
// qnorm (AS 241) to the last few bits.
#include <boost/math/distributions/normal.hpp>

#include "stats/ExactDistributions.h"

namespace zyl {

double exactNormalQuantile(double p) { return boost::math::quantile(boost::math::normal_distribution<double>(), p); }

}  // namespace zyl
