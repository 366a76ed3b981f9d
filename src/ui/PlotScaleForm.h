#pragma once
// The plot scale selection form: the second half of editPlotSettings.
#include <string>

#include "datafile/ProgramState.h"
#include "platform/Machine.h"
#include "ui/ScaleChecks.h"

namespace zyl {

struct ScaleFormResult {
    // False: the user goes back to the plot description form, at its first line.
    bool finished = false;
    // When finished: the exit key of the "satisfactory" question.
    std::string exitKey;
};

// Edits description lines 15 to 18 with the limits of the same pass, shows
// the preview of the axis labels and asks whether the scale is satisfactory.
// Fills the scale minimum and maximum of state.scaleSettings as their fields
// are left, and the range and label format at the preview.
ScaleFormResult runScaleForm(Machine& machine, ProgramState& state, const SpecLimits& limits);

}  // namespace zyl
