// Observed parts per million: the share of the sample's weight beyond a
// limit. A value on the limit is within it, as the limits are tolerances.
#include "stats/CapabilityExtras.h"

namespace zyl {

namespace {

double weightOf(const WeightedValue& v) { return v.weight; }
double weightOf(double) { return 1; }
double valueOf(const WeightedValue& v) { return v.value; }
double valueOf(double x) { return x; }

template <typename Values, typename Outside>
std::optional<double> observedPpm(const Values& values, Outside outside)
{
    double total = 0;
    double beyond = 0;
    for (const auto& v : values) {
        total += weightOf(v);
        if (outside(valueOf(v)))
            beyond += weightOf(v);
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

std::optional<double> observedValuesPpmBelow(std::span<const double> values, double lower)
{
    return observedPpm(values, [lower](double x) { return x < lower; });
}

std::optional<double> observedValuesPpmAbove(std::span<const double> values, double upper)
{
    return observedPpm(values, [upper](double x) { return x > upper; });
}

}  // namespace zyl
