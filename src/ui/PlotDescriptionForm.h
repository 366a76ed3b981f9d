#pragma once
// The two forms before every plot: the plot description form, then the
// plot scale selection form.
#include <string>

#include "platform/Machine.h"
#include "ui/PlotScaleForm.h"

namespace zyl {

// Edits the description lines of the loaded datafile in place and works out
// the scale settings. Returns the exit key: "DOWN" or "F10" ask for a plot,
// "ESC" or "UP" do not.
std::string editPlotSettings(Machine& machine, const PlotSettingsTarget& target);

}  // namespace zyl
