// Observed parts per million: the share of the sample's weight beyond a
// limit. A value on the limit is within it, as the limits are tolerances.
#include "stats/CapabilityExtras.h"

namespace zyl {

namespace {

template <typename Outside>
std::optional<double> observedPpm(const std::vector<WeightedValue>& values, Outside outside)
{
    double total = 0;
    double beyond = 0;
    for (const WeightedValue& v : values) {
        total += v.weight;
        if (outside(v.value))
            beyond += v.weight;
    }
    if (!(total > 0))
        return std::nullopt;
    return 1e6 * beyond / total;
}

}  // namespace

std::optional<double> observedPpmBelow(const std::vector<WeightedValue>& values, double lower)
{
    return observedPpm(values, [lower](double x) { return x < lower; });
}

std::optional<double> observedPpmAbove(const std::vector<WeightedValue>& values, double upper)
{
    return observedPpm(values, [upper](double x) { return x > upper; });
}

}  // namespace zyl
