// Sigma within of subgroups from their ranges: each range over d2 of its
// size, averaged with the weights d2^2 / d3^2 that make the average of
// least variance (Burr 1969; Minitab's R-bar method, qcc's "MVLUE-R"); for
// subgroups of one size it is the AIAG SPC manual's R-bar / d2.
#include <algorithm>

#include "stats/Subgroups.h"
#include "stats/WithinSigma.h"

namespace zyl {

std::optional<double> rBarSigma(std::span<const double> values, std::span<const std::size_t> sizes)
{
    double weighted = 0;
    double weights = 0;
    bool tooLarge = false;
    forEachSubgroup(values, sizes, [&](std::span<const double> subgroup) {
        if (subgroup.size() < 2)
            return;
        if (subgroup.size() > static_cast<std::size_t>(maxRangeSubgroup)) {
            tooLarge = true;
            return;
        }
        const int n = static_cast<int>(subgroup.size());
        const auto [low, high] = std::minmax_element(subgroup.begin(), subgroup.end());
        const double d2 = d2Constant(n);
        const double d3 = d3Constant(n);
        const double f = d2 * d2 / (d3 * d3);
        weighted += f * (*high - *low) / d2;
        weights += f;
    });
    if (tooLarge || !(weights > 0))
        return std::nullopt;
    return weighted / weights;
}

}  // namespace zyl
