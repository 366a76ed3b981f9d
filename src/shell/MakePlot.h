#pragma once
#include "platform/Machine.h"
#include "plot/PlotContext.h"
#include "plot/VectorFont.h"
#include "shell/ProgramState.h"

namespace zyl {

// The plot description and scale forms, the datafile written back, the plot
// session, and back to the text screen.
void makePlot(Machine& machine, ProgramState& state, const GlyphTable& glyphs, PlotRecords& records);

}  // namespace zyl
