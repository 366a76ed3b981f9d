#pragma once
// The statistics block of a plot as the texts the screen draws, in drawing
// order: the heading, each dataset's symbol and row, the interval rows and
// the comparison's lines. The screen plot collects them as it draws; a plot
// of which only the block is wanted walks the passes and draws nothing.
#include <vector>

#include "plotmodel/PlotPasses.h"

namespace zyl {

class StatisticsBlockSteps : public PlotSteps {
public:
    StatisticsBlockSteps(const PlotFigures& figures, std::vector<StatisticsText>& texts)
        : figures_(figures), texts_(texts)
    {}

    bool stopRequested() override { return false; }
    // The dataset's symbol at x 10 of its row.
    void points(int k, const std::vector<PointPlace>& places) override;
    void normalLine(int, const PlotSegment&) override {}
    void normalityBands(int, const std::vector<PlotSegment>&) override {}
    void statisticsHeading(const std::vector<StatisticsText>& texts) override;
    void bellCurve(int, const BellCurve&) override {}
    void histogram(int, const std::vector<HistogramBar>&) override {}
    void intervalLines(const std::vector<IntervalSegment>&) override {}
    void statisticsRow(int k, const std::vector<StatisticsText>& texts) override;
    void intervalRow(const IntervalRowTexts& row) override;
    // The screen's wording at x 60.
    void comparison(const ComparisonResult& result) override;

private:
    void add(const std::vector<StatisticsText>& texts);
    const PlotFigures& figures_;
    std::vector<StatisticsText>& texts_;
};

// The block of the plot of the input, as the screen would draw it.
std::vector<StatisticsText> statisticsBlockOf(const PlotInput& input, PlotRecords& records);

}  // namespace zyl
