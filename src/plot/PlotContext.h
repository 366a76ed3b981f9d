#pragma once
// What the drawing of one screen plot works with: the machine, the stroke
// font, the plot's input, the records kept for the whole run and the
// working figures that live while this plot is on the screen. Every part of
// the plot (points and lines, bands, statistics rows, intervals, histograms,
// comparison) receives the same context.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Machine.h"
#include "plotmodel/PlotColours.h"
#include "plotmodel/PlotGeometry.h"
#include "plotmodel/PlotInput.h"
#include "plotmodel/StatisticsText.h"
#include "plot/VectorFont.h"
#include "stats/ConfidenceIntervals.h"
#include "stats/NormalModel.h"

namespace zyl {

// Figures that outlive a plot: the shell keeps them for the whole run (all
// 0 at program start; a field changes only when the step computing it runs).
struct PlotRecords {
    CapabilityFigures capability;
    IntervalBounds intervals;
};

struct PlotContext {
    PlotContext(Machine& m, const GlyphTable& g, const PlotInput& i, PlotRecords& r,
                std::vector<StatisticsText>* texts = nullptr)
        : machine(m), glyphs(g), input(i), records(r), statisticsTexts(texts) {}

    Machine& machine;
    const GlyphTable& glyphs;
    PlotInput input;
    PlotRecords& records;
    // Where the texts of the statistics block are collected as they are
    // drawn (a batch run prints them); nullptr: nothing is collected.
    std::vector<StatisticsText>* statisticsTexts;

    // Working figures of the plot on the screen, set afresh by each redraw.
    PlotColours colours;
    PlotGeometry geometry;          // S, the value axis, xOf and yOf
    PlotLimits limits;     // LT, UT and limitsFlag
    std::array<NormalFit, datasetCount + 1> fits{};  // [1..5]
    float maxPeakHeight = 0;
    std::array<int, datasetCount + 1> rowY{};         // [1..5], y_k

    GraphicsScreen& graphics() { return machine.graphics(); }
    Datafile& datafile() { return input.datafile; }
    const Configuration& configuration() const { return input.configuration; }
    int sigmaScale() const { return geometry.sigmaScale; }
    NormalFit& fit(int k) { return fits[static_cast<std::size_t>(k)]; }
    int rowYOf(int k) const { return rowY[static_cast<std::size_t>(k)]; }

    // A plot text: stroke scale 4, angle 0, one character every 6 units.
    void drawText(std::string_view text, int x, int y, int colour);
    // A text of the statistics block: drawn as above and collected.
    void drawStatisticsText(std::string_view text, int x, int y, int colour);
};

}  // namespace zyl
