#pragma once
// The two forms before every plot: the plot description form, then the
// plot scale selection form.
#include <string>

#include "platform/Machine.h"
#include "ui/PlotScaleForm.h"

namespace zyl {

// Edits the description lines of the loaded datafile in place and works out
// the scale settings. Returns the exit key: down or F10 ask for a plot,
// Escape or up do not.
ExitKey editPlotSettings(Machine& machine, const PlotSettingsTarget& target);

}  // namespace zyl
