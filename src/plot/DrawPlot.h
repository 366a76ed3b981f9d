#pragma once
// The screen plot: frame, grids, both axes, titles, limits and the two
// passes over the datasets (points, lines and bands; curves, histograms,
// figures and statistics rows).
#include "plot/PlotContext.h"
#include "plotmodel/PlotPasses.h"

namespace zyl {

// Draws the whole plot of the context's input on its graphics screen
// (switching to the input's graphics mode), up to the finished statistics
// block. The outcome is not finished when Escape stopped the drawing. Steps
// given alongside (the statistics block a batch run prints) walk with the
// screen's, which lead.
PlotOutcome renderPlot(PlotContext& context, PlotSteps* alongside = nullptr);

}  // namespace zyl
