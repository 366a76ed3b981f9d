#pragma once
// Distribution functions to full double precision, for the figures that are
// read beside other statistics packages (normality tests, capability
// intervals, parts per million). The plot itself keeps its own single-step
// approximations in stats/NormalModel.h, because the screen's figures depend
// on them.

namespace zyl {

// Phi(z), the standard normal distribution function, from the complementary
// error function of the C library (exact to the last bits in both tails).
double normalCdf(double z);

// log Phi(z), accurate far into the lower tail where Phi(z) itself would
// round to 0.
double logNormalCdf(double z);

// z with Phi(z) = p for 0 < p < 1 (Boost.Math, through the inverse
// complementary error function).
double exactNormalQuantile(double p);

// The p quantile of the chi-square distribution with df > 0 degrees of
// freedom (any real df), 0 < p < 1, by inverting the regularised incomplete
// gamma function (Boost.Math).
double chiSquareQuantile(double p, double df);

}  // namespace zyl
