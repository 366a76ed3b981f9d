// The capability indices of a normal process against its lower and upper
// limits, LSL and USL (AIAG, Statistical Process Control reference manual,
// 2nd ed., chapter IV): the spread of the limits over six sigma, and each limit's
// distance from the mean over three sigma; the nearer of them is Cpk.
#include <algorithm>

#include "stats/ProcessCapability.h"

namespace zyl {

CapabilityIndices capabilityIndices(double mean, double sigma, const CapabilityLimits& limits)
{
    CapabilityIndices indices;
    if (!(sigma > 0))
        return indices;
    if (limits.lower)
        indices.cpl = (mean - *limits.lower) / (3 * sigma);
    if (limits.upper)
        indices.cpu = (*limits.upper - mean) / (3 * sigma);
    if (limits.lower && limits.upper) {
        indices.cp = (*limits.upper - *limits.lower) / (6 * sigma);
        indices.cpk = std::min(*indices.cpl, *indices.cpu);
    } else {
        indices.cpk = indices.cpl ? indices.cpl : indices.cpu;
    }
    return indices;
}

}  // namespace zyl
