#pragma once
// The Box-Cox power transformation (Box and Cox, "An analysis of
// transformations", JRSS B 26 (1964) 211-252) with its lambda by maximum
// likelihood over [-5, 5], the profile MASS::boxcox draws for a mean alone:
//   l(lambda) = -(n/2) log s2(lambda) + (lambda - 1) sum log x,
// s2 the mean squared deviation of (x^lambda - 1) / lambda (log x at 0).
// The transformed values keep the order of the values for every lambda, so
// limits transform as the values do. The rounded lambda is the nearest
// multiple of 0.5, the convenient value (a square root, a log, a
// reciprocal) reported beside the exact one.
#include <optional>
#include <span>

namespace zyl {

struct BoxCoxLambda {
    double lambda = 1;
    double rounded = 1;
    double logLikelihood = 0;  // the profile's, at lambda
};

// Nothing unless there are two values or more, all above 0 and not all
// equal.
std::optional<BoxCoxLambda> boxCoxLambda(std::span<const double> values);

// The profile log-likelihood at one lambda.
double boxCoxLogLikelihood(std::span<const double> values, double lambda);

// (x^lambda - 1) / lambda, or log x at lambda 0; x above 0.
double boxCoxTransform(double x, double lambda);

}  // namespace zyl
