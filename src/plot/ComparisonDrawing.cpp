/*
 * Compares datasets #1 and #2 and writes the outcome as three text lines in the statistics block.
 * The sizes come from the data file, but means and sigmas are read from the context's fits, so
 * both fits must be in place before the drawing starts. The wording is built apart from the
 * drawing, because it also exists in a second form for a target other than the screen.
 */
#include "plot/ComparisonDrawing.h"

#include "datafile/NumberMasks.h"
#include "plot/StatisticsBlock.h"

namespace zyl {

namespace {

std::string percentText(const ComparisonPercent& percent) {
    return percent.prefix + formatWithMask(percent.value, "##0.00");
}

ComparisonSample sampleOf(PlotContext& context, int k) {
    const NormalFit& fit = context.fit(k);
    return {datasetSampleSize(context.datafile(), k), fit.mean, fit.sigma};
}

}  // namespace

std::array<std::string, 3> comparisonLines(const ComparisonResult& result, ComparisonTarget target) {
    const bool screen = target == ComparisonTarget::screen;
    const std::string differ = screen ? " < > " : " <> ";
    return {
        screen ? "COMPARISON OF DATASET #1 & #2:" : "DISTRIBUTION COMPARISON BETWEEN SAMPLES #1 & #2:",
        "AVERAGE #1" + differ + "AVERAGE #2 AT " + percentText(result.averages) + "% CONFIDENCE LEVEL",
        "VARIANCE #1" + differ + "VARIANCE #2 AT " + percentText(result.variances) + "% CONFIDENCE LEVEL",
    };
}

// Lines count from 1, so entry 0 of each table is only a filler. A line number outside 0 to 3
// would read past the table.
int comparisonLineY(int line, int graphicsMode) {
    static constexpr std::array<int, 4> screenY = {0, 78, 53, 28};
    static constexpr std::array<int, 4> mode9Y = {0, 75, 49, 23};
    return (graphicsMode == 9 ? mode9Y : screenY)[static_cast<std::size_t>(line)];
}

void drawComparison(PlotContext& context) {
    const auto result = compareDatasets(sampleOf(context, 1), sampleOf(context, 2));
    // Without a result there is nothing to word, and the block stays as it is.
    if (!result) return;
    const std::array<std::string, 3> lines = comparisonLines(*result, ComparisonTarget::screen);
    for (int line = 1; line <= 3; ++line)
        context.drawStatisticsText(lines[static_cast<std::size_t>(line - 1)], 60,
                                   comparisonLineY(line, context.input.graphicsMode), context.colours.headings);
}

}  // namespace zyl
