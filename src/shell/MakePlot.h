#pragma once
#include "datafile/ProgramState.h"
#include "platform/Machine.h"
#include "plot/PlotContext.h"
#include "plot/VectorFont.h"

namespace zyl {

// The plot description and scale forms, the datafile written back, the plot
// with its options box, and back to the text screen.
void makePlot(Machine& machine, ProgramState& state, const GlyphTable& glyphs, PlotRecords& records);

}  // namespace zyl
