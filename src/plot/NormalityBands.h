#pragma once
// The 95 % normality bands: two dashed lines beside a dataset's normal line,
// the line moved along the probability axis by the half-width D of the bands
// for the dataset's sample size, once towards higher and once towards lower
// percentages.
#include <optional>

#include "plot/PlotContext.h"
#include "plotmodel/PlotGeometry.h"
#include "stats/NormalModel.h"

namespace zyl {

// One band in plot coordinates, from where it meets z = -S (or the left
// edge) to where it meets z = +S (or the right edge).
struct BandLine {
    double x1 = 0, y1 = 0;
    double x2 = 0, y2 = 0;
};

// The band z = (u - mean) / sigma + shift of a fitted line; nothing when
// either end lies outside the plot area, for such a band is not drawn at all.
std::optional<BandLine> normalityBand(const NormalFit& fit, double shift, const PlotGeometry& geometry);

// Both bands of dataset k in its colour, dashed, when its sample size is 4
// or more.
void drawNormalityBands(PlotContext& context, int k);

}  // namespace zyl
