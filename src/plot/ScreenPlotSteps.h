#pragma once
// A plot drawn on the graphics screen: each step of runPlotPasses at the
// screen's places in the colours of the plot.
#include "plot/PlotContext.h"
#include "plotmodel/PlotPasses.h"

namespace zyl {

class ScreenPlotSteps : public PlotSteps {
public:
    explicit ScreenPlotSteps(PlotContext& context);

    // Escape, read without waiting; any other key is discarded.
    bool stopRequested() override;
    // The background (ScreenBackground.cpp). Escape is read before the grid
    // and after each line of the probability axis.
    bool frame() override;
    bool grid(const PlotGrid& grid) override;
    bool probabilityAxis(const std::vector<ProbabilityTick>& ticks) override;
    bool sigmaAxis(const SigmaAxis& axis) override;
    bool axisTitles(const AxisTitles& titles) override;
    bool titles(const PlotTitles& titles) override;
    bool limits(const std::vector<LimitMark>& marks) override;
    // The dataset's symbol at the start of its row, read back as a 5 x 7
    // pixel image and OR-ed onto the plot at every place.
    void points(int k, const std::vector<PointPlace>& places) override;
    void normalLine(int k, const PlotSegment& segment) override;
    // Dashed: four pixels on, four off.
    void normalityBands(int k, const std::vector<PlotSegment>& bands) override;
    void statisticsHeading(const std::vector<StatisticsText>& texts) override;
    void bellCurve(int k, const BellCurve& curve) override;
    // Bars open at the bottom: the band's base is the plot's own line.
    void histogram(int k, const std::vector<HistogramBar>& bars) override;
    void intervalLines(const std::vector<IntervalSegment>& segments) override;
    void statisticsRow(int k, const std::vector<StatisticsText>& texts) override;
    // The label in the Headings colour, the bounds in dataset #1's.
    void intervalRow(const IntervalRowTexts& row) override;
    // The screen's wording at x 60 in the Headings colour.
    void comparison(const ComparisonResult& result) override;

private:
    PlotContext& c_;
};

}  // namespace zyl
