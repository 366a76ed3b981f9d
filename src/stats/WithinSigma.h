#pragma once
// The spread of a sample in the order it was measured: its mean and overall
// standard deviation, and the within-subgroup sigma that capability packages
// (Minitab, JMP, R's qcc, the AIAG SPC manual) divide Cp and Cpk by. Each
// estimator is unbiased for the sigma of a normal process: the moving range
// and the subgroups' ranges over d2, their standard deviations over c4.
// Subgroups are consecutive values; their sizes may differ.
#include <cstddef>
#include <optional>
#include <span>

namespace zyl {

struct SampleMoments {
    double mean = 0;
    std::optional<double> sd;  // with n - 1; nothing below two values
};

// The mean and the sample standard deviation by the corrected two-pass
// algorithm of Chan, Golub and LeVeque (The American Statistician 37, 1983,
// 242-247): no digits lost to a large mean, as the sums of squares lose
// them. Nothing of the sd for fewer than two values; mean 0 for none.
SampleMoments sampleMoments(std::span<const double> values);

// d2(n), the expected range of n standard normal values, and d3(n), its
// standard deviation, for 2 <= n <= maxRangeSubgroup (the integrals of the
// range's distribution, as the AIAG SPC manual's tables print them to
// fewer digits). 0 outside that range.
inline constexpr int maxRangeSubgroup = 50;
double d2Constant(int n);
double d3Constant(int n);

// c4(n) = sqrt(2 / (n - 1)) Gamma(n / 2) / Gamma((n - 1) / 2) in double
// precision for any n >= 2 (Montgomery, Introduction to Statistical Quality
// Control, appendix VI); 0 below 2.
double c4Constant(double n);

// The average moving range of length 2 over d2(2) (AIAG SPC manual;
// Minitab's default for subgroups of 1). Nothing for fewer than two values.
std::optional<double> movingRangeSigma(std::span<const double> values);

// The median moving range of length 2 over 0.954, the median of the range
// of two standard normal values (Minitab's "median moving range").
// Nothing for fewer than two values.
std::optional<double> medianMovingRangeSigma(std::span<const double> values);

// The pooled standard deviation sqrt(sum of squares within the subgroups /
// d), d = sum(n_i - 1), over c4(d + 1) (Minitab's default for subgroups
// larger than 1). Subgroups of one value add nothing. Nothing when d is 0.
std::optional<double> pooledSigma(std::span<const double> values, std::span<const std::size_t> sizes);

// R-bar over d2: sum(f_i R_i / d2(n_i)) / sum(f_i), f_i = d2(n_i)^2 /
// d3(n_i)^2, which is R-bar / d2(n) for equal sizes (Minitab; qcc's
// "MVLUE-R"). Subgroups of one value tell nothing of a range and are left
// out. Nothing without a subgroup of two or more values or with one larger
// than maxRangeSubgroup.
std::optional<double> rBarSigma(std::span<const double> values, std::span<const std::size_t> sizes);

// S-bar over c4: sum(h_i s_i / c4(n_i)) / sum(h_i), h_i = c4(n_i)^2 /
// (1 - c4(n_i)^2), which is S-bar / c4(n) for equal sizes (Minitab; qcc's
// "MVLUE-SD"). Subgroups of one value are left out; nothing without one of
// two or more.
std::optional<double> sBarSigma(std::span<const double> values, std::span<const std::size_t> sizes);

}  // namespace zyl
