#pragma once
// The plot as an HP-GL vector drawing for the HP-GL plotter (device 5), the
// HP LaserJet III (6) and the HP PaintJet XL with HP-GL (9): the whole plot
// drawn a second time with the screen plot's computations, in the plot's
// coordinates (x 0 to 620 across, y 0 to 1000 up) on an upright page.
#include "platform/Machine.h"
#include "plotmodel/PlotFigures.h"

namespace zyl {

// Draws the plot of the input on the configured port, with the box and the
// progress bar over the screen. Returns when the plot is finished or
// aborted with Escape (the ready prompt of the plotter included). A port
// that does not take a statement in time loses it; other port failures are
// raised.
void plotHpgl(Machine& machine, const PlotInput& input, PlotRecords& records);

}  // namespace zyl
