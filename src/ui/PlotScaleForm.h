#pragma once
// The plot scale selection form: the second half of editPlotSettings.
#include <string>

#include "datafile/LoadedDatafile.h"
#include "platform/Machine.h"
#include "plotmodel/ScaleChecks.h"
#include "stats/ScaleSettings.h"
#include "ui/ExitKey.h"

namespace zyl {

// What the two forms before a plot work on: the datafile in use, whose
// description lines they edit in place and whose summary they show, the C4
// flag of that summary and the scale settings they work out.
struct PlotSettingsTarget {
    LoadedDatafile& loaded;
    bool c4Correction = false;
    ScaleSettings& settings;
};

struct ScaleFormResult {
    // False: the user goes back to the plot description form, at its first line.
    bool finished = false;
    // When finished: the exit key of the "satisfactory" question.
    ExitKey exitKey = ExitKey::down;
};

// Edits description lines 15 to 18 with the limits of the same pass, shows
// the preview of the axis labels and asks whether the scale is satisfactory.
// Fills the scale minimum and maximum of the settings as their fields are
// left, and the range and label format at the preview.
ScaleFormResult runScaleForm(Machine& machine, const PlotSettingsTarget& target, const SpecLimits& limits);

}  // namespace zyl
