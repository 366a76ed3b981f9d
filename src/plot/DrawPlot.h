#pragma once
// The screen plot: frame, grids, both axes, titles, limits and the two
// passes over the datasets (points, lines and bands; curves, histograms,
// figures and statistics rows).
#include "plot/PlotContext.h"

namespace zyl {

// Draws the whole plot of the context's input on its graphics screen
// (switching to the input's graphics mode), up to the finished statistics
// block. The outcome is not finished when Escape stopped the drawing.
PlotOutcome renderPlot(PlotContext& context);

}  // namespace zyl
