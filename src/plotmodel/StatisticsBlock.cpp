/*
 * Collects the texts of a plot's statistics block by walking the dataset passes with steps that
 * store instead of draw. Each step appends to the one vector handed over at construction, so the
 * order of the calls is the order of the texts. The steps hold only references, so the figures and
 * the vector must outlive them.
 */
#include "plotmodel/StatisticsBlock.h"

#include <string>

#include "plotmodel/ComparisonLines.h"
#include "plotmodel/PlotColours.h"
#include "plotmodel/StatisticsRows.h"

namespace zyl {

void StatisticsBlockSteps::add(const std::vector<StatisticsText>& texts)
{
    texts_.insert(texts_.end(), texts.begin(), texts.end());
}

void StatisticsBlockSteps::points(int k, const std::vector<PointPlace>&)
{
    // The places of the points are not needed: the row's height comes from the dataset number
    // alone.
    texts_.push_back({statisticsColumn::symbol, figures_.rowYOf(k), std::string(datasetSymbol(k))});
}

void StatisticsBlockSteps::statisticsHeading(const std::vector<StatisticsText>& texts) { add(texts); }

void StatisticsBlockSteps::statisticsRow(int, const std::vector<StatisticsText>& texts) { add(texts); }

void StatisticsBlockSteps::intervalRow(const IntervalRowTexts& row)
{
    texts_.push_back(row.label);
    add(row.figures);
}

void StatisticsBlockSteps::comparison(const ComparisonResult& result)
{
    const std::array<std::string, 3> lines = comparisonLines(result, ComparisonTarget::screen);
    // Heights count the lines from 1, the array from 0.
    for (int line = 1; line <= 3; ++line)
        texts_.push_back({statisticsColumn::label, comparisonLineY(line, figures_.input.graphicsMode),
                          lines[static_cast<std::size_t>(line - 1)]});
}

std::vector<StatisticsText> statisticsBlockOf(const PlotInput& input, PlotRecords& records)
{
    PlotFigures figures(input, records);
    preparePlot(figures);
    std::vector<StatisticsText> texts;
    StatisticsBlockSteps steps(figures, texts);
    // The records passed in feed the figures and are then replaced by those of this run, so the
    // caller's object changes.
    records = runDatasetPasses(figures, steps).records;
    return texts;
}

}  // namespace zyl
