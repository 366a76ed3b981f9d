#pragma once
// The two forms before every plot: the plot description form, then the
// plot scale selection form.
#include <string>

#include "datafile/ProgramState.h"
#include "platform/Machine.h"

namespace zyl {

// Edits the description lines of the loaded datafile in place and works out
// state.scaleSettings. Returns the exit key (also kept in state.lastExitKey):
// "DOWN" or "F10" ask for a plot, "ESC" or "UP" do not.
std::string editPlotSettings(Machine& machine, ProgramState& state);

}  // namespace zyl
