#pragma once
// Two sets of steps walked as one: each step goes to the first, then to the
// second. The first leads: its answer to Escape, its bell curve's steps and
// its stops end the walk for both. A batch plot draws the screen and
// collects the statistics block in one walk this way.
#include "plotmodel/PlotPasses.h"

namespace zyl {

class TeePlotSteps : public PlotSteps {
public:
    TeePlotSteps(PlotSteps& first, PlotSteps& second) : first_(first), second_(second) {}

    int bellCurveSteps() const override { return first_.bellCurveSteps(); }
    bool stopRequested() override { return first_.stopRequested(); }
    bool frame() override
    {
        return lead([](PlotSteps& s) { return s.frame(); });
    }
    bool grid(const PlotGrid& grid) override
    {
        return lead([&](PlotSteps& s) { return s.grid(grid); });
    }
    bool probabilityAxis(const std::vector<ProbabilityTick>& ticks) override
    {
        return lead([&](PlotSteps& s) { return s.probabilityAxis(ticks); });
    }
    bool sigmaAxis(const SigmaAxis& axis) override
    {
        return lead([&](PlotSteps& s) { return s.sigmaAxis(axis); });
    }
    bool axisTitles(const AxisTitles& titles) override
    {
        return lead([&](PlotSteps& s) { return s.axisTitles(titles); });
    }
    bool titles(const PlotTitles& titles) override
    {
        return lead([&](PlotSteps& s) { return s.titles(titles); });
    }
    bool limits(const std::vector<LimitMark>& marks) override
    {
        return lead([&](PlotSteps& s) { return s.limits(marks); });
    }
    void beginDataset(int k, PlotPass pass, const DatasetFit& fit) override
    {
        each([&](PlotSteps& s) { s.beginDataset(k, pass, fit); });
    }
    void endDataset(int k, PlotPass pass, const DatasetFit& fit) override
    {
        each([&](PlotSteps& s) { s.endDataset(k, pass, fit); });
    }
    void points(int k, const std::vector<PointPlace>& places) override
    {
        each([&](PlotSteps& s) { s.points(k, places); });
    }
    void normalLine(int k, const PlotSegment& segment) override
    {
        each([&](PlotSteps& s) { s.normalLine(k, segment); });
    }
    void normalityBands(int k, const std::vector<PlotSegment>& bands) override
    {
        each([&](PlotSteps& s) { s.normalityBands(k, bands); });
    }
    void statisticsHeading(const std::vector<StatisticsText>& texts) override
    {
        each([&](PlotSteps& s) { s.statisticsHeading(texts); });
    }
    void bellCurve(int k, const BellCurve& curve) override
    {
        each([&](PlotSteps& s) { s.bellCurve(k, curve); });
    }
    void histogram(int k, const std::vector<HistogramBar>& bars) override
    {
        each([&](PlotSteps& s) { s.histogram(k, bars); });
    }
    void intervalLines(const std::vector<IntervalSegment>& segments) override
    {
        each([&](PlotSteps& s) { s.intervalLines(segments); });
    }
    void statisticsRow(int k, const std::vector<StatisticsText>& texts) override
    {
        each([&](PlotSteps& s) { s.statisticsRow(k, texts); });
    }
    void intervalRow(const IntervalRowTexts& row) override
    {
        each([&](PlotSteps& s) { s.intervalRow(row); });
    }
    void comparison(const ComparisonResult& result) override
    {
        each([&](PlotSteps& s) { s.comparison(result); });
    }

private:
    template <class Step>
    void each(Step step)
    {
        step(first_);
        step(second_);
    }
    // Both are told; the walk goes on as the first says.
    template <class Step>
    bool lead(Step step)
    {
        const bool goOn = step(first_);
        step(second_);
        return goOn;
    }

    PlotSteps& first_;
    PlotSteps& second_;
};

}  // namespace zyl
