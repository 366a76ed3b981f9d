#pragma once
// Hard copy of the plot on the screen by the configured output device
// (configuration value 14), as key 1 of the options box starts it.
#include "platform/Machine.h"
#include "plotmodel/PlotFigures.h"
#include "shell/ProgramState.h"

namespace zyl {

// Devices 5, 6 and 9: the plot drawn again in HP-GL; 7 and 8: the PCL
// raster copy of the screen; any other: the dot-matrix copy of the screen,
// followed by a tone of 1000 Hz for one clock tick.
void printHardCopy(Machine& machine, ProgramState& state, PlotRecords& records);

// The hard copy as printHardCopy makes it with no one at the keys (the
// plotter's paper is loaded, nothing stops the job): the bytes of the job,
// kept instead of sent to a port.
std::string capturedHardCopy(Machine& machine, ProgramState& state, PlotRecords& records);

// True for the devices whose jobs go through the port untranslated.
bool rasterDevice(const std::string& device);

}  // namespace zyl
