/*
 * Words the comparison of datasets #1 and #2 for the screen or the plotter and gives each line its
 * height. The texts are indexed from 0, while comparisonLineY counts its lines from 1.
 */
#include "plotmodel/ComparisonLines.h"

#include "datafile/NumberMasks.h"

namespace zyl {

namespace {

std::string percentText(const ComparisonPercent& percent)
{
    return percent.prefix + formatWithMask(percent.value, "##0.00");
}

}  // namespace

std::array<std::string, 3> comparisonLines(const ComparisonResult& result, ComparisonTarget target)
{
    const bool screen = target == ComparisonTarget::screen;
    const std::string differ = screen ? " < > " : " <> ";
    return {
        screen ? "COMPARISON OF DATASET #1 & #2:" : "DISTRIBUTION COMPARISON BETWEEN SAMPLES #1 & #2:",
        "AVERAGE #1" + differ + "AVERAGE #2 AT " + percentText(result.averages) + "% CONFIDENCE LEVEL",
        "VARIANCE #1" + differ + "VARIANCE #2 AT " + percentText(result.variances) + "% CONFIDENCE LEVEL",
    };
}

int comparisonLineY(int line, int graphicsMode)
{
    // Entry 0 is a filler that lets line index the table directly. The index is not range-checked,
    // so line must be 1 to 3.
    static constexpr std::array<int, 4> screenY = {0, 78, 53, 28};
    static constexpr std::array<int, 4> mode9Y = {0, 75, 49, 23};
    return (graphicsMode == 9 ? mode9Y : screenY)[static_cast<std::size_t>(line)];
}

}  // namespace zyl
