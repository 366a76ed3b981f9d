#pragma once
// The Anderson-Darling statistic of a sample against a fitted distribution,
//   A^2 = -n - (1/n) sum_i (2i - 1) [log F(x_(i)) + log(1 - F(x_(n+1-i)))],
// the statistic goftest::ad.test computes with the fitted parameters given,
// and its p-value where the tables of D'Agostino and Stephens, Goodness-of-
// Fit Techniques (1986), hold for parameters estimated from the sample:
//   normal, lognormal  A^2 (1 + 0.75/n + 2.25/n^2), table 4.9's formula
//                      (the normal test of log x for the lognormal)
//   weibull, sev       A^2 (1 + 0.2/sqrt n), table 4.17's percentage points
//   exponential        A^2 (1 + 0.6/n), table 4.14's percentage points
// Between percentage points the p-value is interpolated in log p; beyond
// the table it is the table's end (0.25 or 0.01), and the method says so.
// Elsewhere (thresholds, the gamma, the logistic families) no p-value.
#include <optional>
#include <span>
#include <string>

#include "stats/Distribution.h"

namespace zyl {

struct GoodnessOfFit {
    double a2 = 0;
    std::optional<double> p;
    std::string method;
};

// Nothing below 3 values.
std::optional<GoodnessOfFit> andersonDarlingOfFit(const Distribution& fit, std::span<const double> values);

}  // namespace zyl
