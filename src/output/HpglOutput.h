#pragma once
// The HP-GL plot (devices 5, 6 and 9) as key 1 of the options box sends it:
// the box and the progress bar over the screen, the plotter's ready prompt,
// Escape, and the configured port.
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
