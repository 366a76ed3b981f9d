// Phi(z) = erfc(-z / sqrt 2) / 2: erfc keeps its relative precision where
// Phi is tiny, which 1 + erf would lose.
#include <cmath>
#include <numbers>

#include "stats/ExactDistributions.h"

namespace zyl {

double normalCdf(double z) { return 0.5 * std::erfc(-z / std::numbers::sqrt2); }

}  // namespace zyl
