#pragma once
// The 95 % normality bands: two dashed lines beside a dataset's normal line,
// the line moved along the probability axis by the half-width D of the bands
// for the dataset's sample size, once towards higher and once towards lower
// percentages.
#include <optional>

#include "plotmodel/PlotGeometry.h"
#include "stats/NormalModel.h"

namespace zyl {

// The band z = (u - mean) / sigma + shift of a fitted line, from where it
// meets z = -S (or the left edge) to where it meets z = +S (or the right
// edge); nothing when either end lies outside the plot area, for such a band
// is not drawn at all.
std::optional<PlotSegment> normalityBand(const NormalFit& fit, double shift, const PlotGeometry& geometry);

}  // namespace zyl
