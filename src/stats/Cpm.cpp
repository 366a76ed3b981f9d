// Cpm, the capability against a target (Taguchi's index): the spread of the
// limits over six times the root mean square deviation from the target, so
// that an off-target process loses capability even with a small sigma.
#include <cmath>

#include "stats/CapabilityExtras.h"

namespace zyl {

std::optional<double> cpm(double lower, double upper, double mean, double sigma, double target)
{
    const double offset = mean - target;
    const double spread = std::sqrt(sigma * sigma + offset * offset);
    if (!(spread > 0))
        return std::nullopt;
    return (upper - lower) / (6 * spread);
}

}  // namespace zyl
