#pragma once
// Capability figures beyond the plot's own, as capability analyses of other
// packages print them: confidence intervals of Cp and Cpk, Cpm against a
// target, and parts per million outside the limits, observed and expected.
// All of them start from the figures the plot computes (Cp, Cpk, the fitted
// normal line, the limits in plot-scale units), so they describe the same
// plot.
#include <optional>
#include <span>
#include <vector>

#include "stats/WeightedSample.h"

namespace zyl {

struct Interval {
    double low = 0;
    double high = 0;
};

// Cp with n - 1 degrees of freedom at confidence 90, 95 or 99 (%): the
// chi-square interval Cp sqrt(chi2(a/2, n-1) / (n-1)) to
// Cp sqrt(chi2(1 - a/2, n-1) / (n-1)) (Montgomery, Introduction to
// Statistical Quality Control, 8.3.4). Nothing for n below 2.
std::optional<Interval> cpInterval(double cp, double n, int confidence);

// Cpk +- z(1 - a/2) sqrt(1 / (9n) + Cpk^2 / (2(n - 1))), the normal
// approximation of Bissell, "How reliable is your capability index?",
// Applied Statistics 39 (1990) 331-340. Nothing for n below 2.
std::optional<Interval> cpkInterval(double cpk, double n, int confidence);

// Cpm = (USL - LSL) / (6 sqrt(sigma^2 + (mean - target)^2)) of Chan, Cheng
// and Spiring (1988), everything in the same units. Nothing when that
// denominator is 0.
std::optional<double> cpm(double lower, double upper, double mean, double sigma, double target);

// Parts per million of the weighted values strictly below `lower` (or
// strictly above `upper`); nothing when the weights add up to 0 or less.
// The same of plain values, which weigh 1 each.
std::optional<double> observedPpmBelow(const std::vector<WeightedValue>& values, double lower);
std::optional<double> observedPpmAbove(const std::vector<WeightedValue>& values, double upper);
std::optional<double> observedValuesPpmBelow(std::span<const double> values, double lower);
std::optional<double> observedValuesPpmAbove(std::span<const double> values, double upper);

// Parts per million of the normal with this mean and sigma (> 0) below
// `lower` or above `upper`, by the exact distribution function.
double expectedPpmBelow(double lower, double mean, double sigma);
double expectedPpmAbove(double upper, double mean, double sigma);

}  // namespace zyl
