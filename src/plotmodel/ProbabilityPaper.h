#pragma once
// The probability paper of a fitted distribution: the plotted value u(x) on
// the value axis and the standardized quantile G^-1(p) on the probability
// axis, chosen so that the family's distribution functions are straight
// lines (Nelson, Applied Life Data Analysis, ch. 3):
//   normal       x                  Phi^-1(p)
//   lognormal    log(x - threshold) Phi^-1(p)
//   weibull      log(x - threshold) log(-log(1 - p))
//   exponential  x - threshold      -log(1 - p)
//   sev          x                  log(-log(1 - p))
//   lev          x                  -log(-log p)
//   logistic     x                  logit p
//   loglogistic  log x              logit p
// The gamma has no such paper. G^-1 is mapped linearly onto the plot's
// -S to S so that the probabilities Phi(-S) and Phi(S) keep their places.
#include <optional>

#include "stats/Distribution.h"

namespace zyl {

struct ProbabilityPaper {
    Distribution fit;
    double offset = 0;  // the plot's z = offset + slope * G^-1(p)
    double slope = 1;
};

// Nothing for a family without a paper (the gamma).
std::optional<ProbabilityPaper> probabilityPaper(const Distribution& fit, int sigmaScale);
// u(x); NaN outside the paper's support.
double paperValue(const ProbabilityPaper& paper, double x);
// The plot's z of the probability whose normal quantile is z.
double paperZ(const ProbabilityPaper& paper, double normalZ);

}  // namespace zyl
