// Sigma within of subgroups from their standard deviations: each s_i over
// c4 of its size, averaged with the weights c4^2 / (1 - c4^2) that make the
// average of least variance (Burr 1969; Minitab's S-bar method, qcc's
// "MVLUE-SD"); for subgroups of one size it is the AIAG SPC manual's
// S-bar / c4.
#include "stats/Subgroups.h"
#include "stats/WithinSigma.h"

namespace zyl {

std::optional<double> sBarSigma(std::span<const double> values, std::span<const std::size_t> sizes)
{
    double weighted = 0;
    double weights = 0;
    forEachSubgroup(values, sizes, [&](std::span<const double> subgroup) {
        if (subgroup.size() < 2)
            return;
        const double c4 = c4Constant(static_cast<double>(subgroup.size()));
        const double h = c4 * c4 / (1 - c4 * c4);
        weighted += h * *sampleMoments(subgroup).sd / c4;
        weights += h;
    });
    if (!(weights > 0))
        return std::nullopt;
    return weighted / weights;
}

}  // namespace zyl
