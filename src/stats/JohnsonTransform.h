#pragma once
// The Johnson transformation to normality, its family chosen and fitted by
// Slifker and Shapiro's percentile method ("The Johnson system: selection
// and parameter estimation", Technometrics 22 (1980) 239-246): the sample
// quantiles at the normal's -3z, -z, z and 3z (z = 0.524 unless given),
// x at the ordered position n P + 1/2, give m = x(3z) - x(z),
// n = x(-z) - x(-3z), p = x(z) - x(-z), and mn / p^2 chooses
//   SU  above 1   z = gamma + eta asinh((x - epsilon) / lambda)
//   SB  below 1   z = gamma + eta log((x - epsilon) / (epsilon + lambda - x))
//   SL  at 1      z = gamma + eta log(x - epsilon)
// (taken as 1 within 0.001), each with the paper's closed forms, which put
// the four quantiles exactly on -3z, -z, z and 3z.
#include <optional>
#include <span>
#include <string>

namespace zyl {

enum class JohnsonFamily { SB, SL, SU };

struct JohnsonTransform {
    JohnsonFamily family = JohnsonFamily::SU;
    double gamma = 0, eta = 1, epsilon = 0, lambda = 1;  // lambda is 1 for SL
};

struct JohnsonFit {
    std::optional<JohnsonTransform> transform;
    std::string refusal;
};

// Needs the four quantiles distinct (enough values, not too many ties), and
// for SB and SL every value inside the fitted bounds.
JohnsonFit johnsonFit(std::span<const double> values, double z = 0.524);

// The transformed value; NaN outside the family's bounds.
double johnsonTransform(const JohnsonTransform& t, double x);

const char* johnsonFamilyName(JohnsonFamily family);

}  // namespace zyl
