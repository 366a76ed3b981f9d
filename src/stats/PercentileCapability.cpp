// The percentile capability indices of a fitted distribution (ISO 22514-2).
#include "stats/PercentileCapability.h"

#include <algorithm>
#include <cmath>

namespace zyl {

PercentileCapability percentileCapability(const Distribution& fit, std::optional<double> lsl, std::optional<double> usl)
{
    PercentileCapability c;
    // For a normal distribution these two outer quantiles lie 3 standard deviations either side of
    // the mean, so the indices then agree with the usual Pp and Ppk.
    c.lowPercentile = quantile(fit, 0.00135);
    c.median = quantile(fit, 0.5);
    c.highPercentile = quantile(fit, 0.99865);
    if (lsl) {
        c.ppl = (c.median - *lsl) / (c.median - c.lowPercentile);
        c.ppmBelow = 1e6 * std::exp(logCdf(fit, *lsl));
    }
    if (usl) {
        c.ppu = (*usl - c.median) / (c.highPercentile - c.median);
        c.ppmAbove = 1e6 * std::exp(logSurvival(fit, *usl));
    }
    if (lsl && usl) {
        c.pp = (*usl - *lsl) / (c.highPercentile - c.lowPercentile);
        c.ppmTotal = *c.ppmBelow + *c.ppmAbove;
    }
    // The smaller index when both exist, otherwise the one there is, or nothing without limits.
    // PPL 0.5 and PPU 2 give 0.5.
    c.ppk = c.ppl && c.ppu ? std::min(*c.ppl, *c.ppu) : c.ppl ? c.ppl : c.ppu;
    return c;
}

}  // namespace zyl
