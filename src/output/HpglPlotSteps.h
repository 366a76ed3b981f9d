#pragma once
// The passes of a plot written to an HP-GL plotter: each step of
// runDatasetPasses as the plotter's statements, in the pens of the
// configuration, with the plotter's own rules (points closer than 2 units
// left out, the bell curve in 75 steps, the row-text form of the statistics
// block at the heights of graphics mode 12).
#include "output/HpglWriter.h"
#include "plotmodel/PlotPasses.h"

namespace zyl {

// "SP", the pen of a configured colour rounded, ";".
std::string hpglPen(const PenNumber& pen);

class HpglPlotSteps : public PlotSteps {
public:
    HpglPlotSteps(HpglWriter& writer, PlotFigures& figures)
        : w_(writer), figures_(figures), settings_(figures.input.settings)
    {}

    int bellCurveSteps() const override { return 75; }
    bool stopRequested() override;
    // The second pass selects a dataset's pen before its first statement.
    void beginDataset(int k, PlotPass pass, const DatasetFit& fit) override;
    // Symbol mode and line type end with a dataset's points; with the
    // normal line on, its line statement ends them.
    void endDataset(int k, PlotPass pass, const DatasetFit& fit) override;
    void points(int k, const std::vector<PointPlace>& places) override;
    void normalLine(int k, const PlotSegment& segment) override;
    void normalityBands(int k, const std::vector<PlotSegment>& bands) override;
    // The heading is written before the limits, with the titles.
    void statisticsHeading(const std::vector<StatisticsText>&) override {}
    void bellCurve(int k, const BellCurve& curve) override;
    void histogram(int k, const std::vector<HistogramBar>& bars) override;
    void intervalLines(const std::vector<IntervalSegment>& segments) override;
    void statisticsRow(int k, const std::vector<StatisticsText>& texts) override;
    void intervalRow(const IntervalRowTexts& row) override;
    void comparison(const ComparisonResult& result) override;

private:
    // "SM;LT;" after the points of a dataset whose line is inside the scale
    // but not drawn.
    void endSymbols();
    void rowTexts(const std::vector<StatisticsText>& texts);

    HpglWriter& w_;
    PlotFigures& figures_;
    const Settings& settings_;
};

}  // namespace zyl
