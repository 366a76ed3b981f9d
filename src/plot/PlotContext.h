#pragma once
// What the drawing of one screen plot works with: the figures of the plot
// (its input, the run's records and the working figures of the passes), the
// machine and its graphics screen and the stroke font.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Machine.h"
#include "plot/VectorFont.h"
#include "plotmodel/PlotFigures.h"
#include "plotmodel/StatisticsText.h"

namespace zyl {

struct PlotContext : PlotFigures {
    PlotContext(Machine& m, const GlyphTable& g, const PlotInput& i, const PlotRecords& r)
        : PlotFigures(i, r), machine(m), glyphs(g)
    {}

    Machine& machine;
    const GlyphTable& glyphs;

    GraphicsScreen& graphics() { return machine.graphics(); }

    // A plot text: stroke scale 4, angle 0, one character every 6 units.
    void drawText(std::string_view text, int x, int y, int colour);
};

}  // namespace zyl
