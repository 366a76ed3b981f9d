#pragma once
// Hard copy of the plot by the configured output device (configuration
// value 14): as key 1 of the options box starts it, and as a batch verb
// makes it with no one at the keys.
#include <string>

#include "datafile/Settings.h"
#include "platform/Machine.h"
#include "plotmodel/PlotFigures.h"
#include "plotmodel/PlotInput.h"

namespace zyl {

// The HP-GL devices: the plot drawn again in HP-GL; the raster devices: the
// PCL raster copy of the screen; any other: the dot-matrix copy of the
// screen, followed by a tone of 1000 Hz for one clock tick.
void printHardCopy(Machine& machine, const PlotInput& input, PlotRecords& records);

// The bytes of the hard copy of the plot of the input for `device`, as
// printHardCopy sends them when the plotter's paper is loaded and nothing
// stops the job. The HP-GL devices draw the plot from its figures; the
// screen copies draw it on the machine's screen first and copy that.
std::string keptHardCopy(Machine& machine, const PlotInput& input, OutputDevice device, PlotRecords& records);

}  // namespace zyl
