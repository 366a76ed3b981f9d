// Expected parts per million of the fitted normal beyond a limit, from the
// exact distribution function: the upper tail as Phi of the mirrored
// argument keeps its digits where 1 - Phi would round them away.
#include "stats/CapabilityExtras.h"
#include "stats/ExactDistributions.h"

namespace zyl {

double expectedPpmBelow(double lower, double mean, double sigma) { return 1e6 * normalCdf((lower - mean) / sigma); }

double expectedPpmAbove(double upper, double mean, double sigma) { return 1e6 * normalCdf((mean - upper) / sigma); }

}  // namespace zyl
