#pragma once
// Tests of a sample against the normal distribution with the mean and
// standard deviation estimated from the sample itself, as quality engineers
// read them beside a probability plot: Anderson-Darling and Shapiro-Wilk,
// each with its p-value.
#include <optional>
#include <vector>

namespace zyl {

struct NormalityTest {
    double statistic = 0;  // A^2 or W
    double p = 0;
};

// The Anderson-Darling statistic A^2 of the sample and its p-value from the
// modified statistic A^2 (1 + 0.75/n + 2.25/n^2) by the four-branch
// exponential approximation of D'Agostino and Stephens (1986), table 4.9.
// Nothing below 8 values, or when all values are equal.
std::optional<NormalityTest> andersonDarling(std::vector<double> values);

// That p-value of a statistic A^2 of n values.
double andersonDarlingNormalP(double a2, double n);

// The Shapiro-Wilk W of the sample and its p-value by Royston's algorithm
// AS R94 (1995): coefficients from the normal scores with polynomial
// corrections of the two outermost, the p-value from a normalising
// transformation of 1 - W (exact for n = 3). Nothing outside 3 to 5000
// values, or when all values are equal.
std::optional<NormalityTest> shapiroWilk(std::vector<double> values);

}  // namespace zyl
