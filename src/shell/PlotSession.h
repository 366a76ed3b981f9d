#pragma once
// A plot on the screen and the options box over it, until the user leaves.
#include "plot/PlotContext.h"
#include "plot/VectorFont.h"
#include "shell/ProgramState.h"

namespace zyl {

enum class PlotOption {
    Leave,   // Escape: back to the caller
    Redraw,  // draw the whole plot again (after the configuration form, or "~")
};

// What a drawing of the plot leaves in the model, for every dataset it
// reached: a raw dataset's values in ascending order, a frequency dataset's
// fitted estimates of its average and variance and, once its statistics row
// was built, its maximum as loaded and the row's standard deviation. The
// datafile editor, the summary and the next drawing see them.
void keepPlotInModel(Datafile& datafile, const PlotOutcome& outcome);

// Draws the options box over the plot and handles its keys until one of
// them leaves the plot or asks for a redraw. Hard copy comes back to the box.
PlotOption plotOptionsMenu(Machine& machine, ProgramState& state, PlotRecords& records);

// The plot of the program state followed by the options box, drawn afresh
// (with the configuration as it is then) until the user leaves with Escape,
// while drawing or in the box. The screen is left in graphics mode.
void runPlotSession(Machine& machine, ProgramState& state, const GlyphTable& glyphs, PlotRecords& records);

}  // namespace zyl
