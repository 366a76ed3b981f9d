// Sigma within of subgroups from their pooled standard deviation: the
// squared deviations from each subgroup's own mean, summed over all of them
// and divided by d = sum(n_i - 1), the square root over c4(d + 1)
// (Minitab, Capability Analysis (Normal), "pooled standard deviation").
#include <cmath>

#include "stats/Subgroups.h"
#include "stats/WithinSigma.h"

namespace zyl {

std::optional<double> pooledSigma(std::span<const double> values, std::span<const std::size_t> sizes)
{
    double squares = 0;
    double degrees = 0;
    forEachSubgroup(values, sizes, [&](std::span<const double> subgroup) {
        if (subgroup.size() < 2)
            return;
        const SampleMoments moments = sampleMoments(subgroup);
        squares += *moments.sd * *moments.sd * static_cast<double>(subgroup.size() - 1);
        degrees += static_cast<double>(subgroup.size() - 1);
    });
    if (!(degrees > 0))
        return std::nullopt;
    return std::sqrt(squares / degrees) / c4Constant(degrees + 1);
}

}  // namespace zyl
