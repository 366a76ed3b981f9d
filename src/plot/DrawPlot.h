#pragma once
// The screen plot: frame, grids, both axes, titles, limits, the two passes
// over the datasets (points, lines and bands; curves, histograms, figures
// and statistics rows) and the options box over the finished plot.
#include "plot/PlotContext.h"

namespace zyl {

// Draws the whole plot of the context's program state on its graphics
// screen (switching to the state's graphics mode), up to the finished
// statistics block. Returns false when Escape stopped the drawing.
bool renderPlot(PlotContext& context);

// renderPlot followed by the options box, until the user leaves with Escape
// (while drawing or in the box). The screen is left in graphics mode.
void drawPlot(PlotContext& context);

}  // namespace zyl
