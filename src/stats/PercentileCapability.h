#pragma once
// Capability from a fitted distribution by the percentile method of ISO
// 22514-2 (after Clements, "Process capability calculations for non-normal
// distributions", Quality Progress 22 (1989) 95-100):
//   Pp  = (USL - LSL) / (X0.99865 - X0.00135)
//   PPU = (USL - X0.5) / (X0.99865 - X0.5),  PPL = (X0.5 - LSL) / (X0.5 - X0.00135)
//   Ppk = min(PPL, PPU)
// with the quantiles X of the fitted distribution; the expected parts per
// million below LSL and above USL from its distribution function. One-sided
// limits give only the figures that exist.
#include <optional>

#include "stats/Distribution.h"

namespace zyl {

struct PercentileCapability {
    double lowPercentile = 0, median = 0, highPercentile = 0;  // X0.00135, X0.5, X0.99865
    std::optional<double> pp, ppl, ppu, ppk;
    std::optional<double> ppmBelow, ppmAbove, ppmTotal;
};

PercentileCapability percentileCapability(const Distribution& fit, std::optional<double> lsl,
                                          std::optional<double> usl);

}  // namespace zyl
