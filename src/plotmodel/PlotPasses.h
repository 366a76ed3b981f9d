#pragma once
// The walk over a whole plot: what is drawn, in which order and with which
// numbers, from the frame to the statistics block. The screen plot and the
// plotter draw the same plot with the same computations; each implements
// PlotSteps, draws what a step hands it in its own layout, and lets
// runPlotPasses walk the plot.
//
// A renderer draws a plot in this order:
//   1. preparePlot(figures): the colours, the geometry, the fits and the
//      outcome cleared, the row heights and the limits;
//   2. runPlotPasses(figures, steps), which calls the steps of the plot's
//      background, each returning false to end the plot:
//        frame()                         the frame, its title lines, the plot
//                                        area's outline
//        grid(grid)                      the lines of the value scale, the
//                                        fine ticks of the probability axis
//        probabilityAxis(ticks)          its coarse ticks within -S to S
//        sigmaAxis(axis)                 the ticks of the right edge
//        axisTitles(titles)              the titles and labels of the axes
//        titles(titles)                  the datafile's titles
//        limits(marks)                   the limits within the scale
//      and then runDatasetPasses(figures, steps):
//      first pass, for each dataset k in pass order (see nextDataset):
//        stopRequested()                 before the dataset; true ends the plot
//        beginDataset(k, first, fit)     each dataset with values, its fit (if
//                                        any) and whether its line lies inside
//                                        the scale
//        points(k, places)               its symbol starts its statistics row
//                                        and marks every point within the
//                                        plot area
//        normalLine(k, segment)          a fitted line inside the scale, with
//                                        the normal line option
//        normalityBands(k, bands)        the bands of that line that are
//                                        drawn, with the normality bands option
//        endDataset(k, first, fit)
//      statisticsHeading(texts)          between the passes
//      second pass, for each dataset k in pass order:
//        stopRequested()
//        beginDataset(k, second, fit)    each dataset with a sample
//        bellCurve(k, curve)             a line inside the scale with a spread,
//                                        with the normal line option, traced in
//                                        the steps' bellCurveSteps()
//        histogram(k, bars)              a line inside the scale, with the
//                                        histogram option, its fullest cell at
//                                        the top of that curve
//        intervalLines(segments)         dataset #1 when its confidence
//                                        intervals were computed
//        statisticsRow(k, texts)         every dataset with values
//        intervalRow(row)                after dataset #1's row: MIN, then MAX,
//                                        when the interval rows are shown
//        endDataset(k, second, fit)
//        comparison(result)              after dataset #2 with the comparison on
//
// The passes also compute the capability figures and interval bounds into
// figures.records, as the statistics rows show them. The input is only
// read: the sorted values, frequency estimates and row figures of each
// dataset reached go into the outcome, for a caller that keeps them.
// Everything here is pure: no screen, no keys.
#include <optional>
#include <vector>

#include "plotmodel/IntervalRows.h"
#include "plotmodel/NormalityBands.h"
#include "plotmodel/PlotFigures.h"
#include "plotmodel/StatisticsText.h"
#include "stats/DatasetComparison.h"
#include "stats/Histogram.h"

namespace zyl {

// Where a point is marked, in plot coordinates.
struct PointPlace {
    double x = 0;
    double y = 0;
};

// The bell curve of a fitted dataset in the band above the plot: its points
// from lowEnd to highEnd (one when they are equal) and the highest y, which
// the histogram's fullest cell reaches.
struct BellCurve {
    std::vector<PointPlace> points;
    double peakY = 0;
};

enum class PlotPass { first, second };

// The fit of a dataset as a pass begins it: `fitted` false for a dataset
// without a line.
struct DatasetFit {
    const NormalFit& fit;
    bool lineInside = false;  // fitted, and the line lies inside the scale
};

// Where the grid lines of the plot area lie.
struct GridTick {
    double y = 0;
    bool inside = false;  // within -S to S
};
struct PlotGrid {
    std::vector<double> fineX;        // x of the 1st to 49th fiftieth of the value scale
    std::vector<double> coarseX;      // x of the 1st to 9th tenth
    std::vector<GridTick> fineTicks;  // the fine tick table of the sigma scale, in order
};

// A coarse tick of the probability axis within -S to S.
struct ProbabilityTick {
    double percent = 0;
    double y = 0;
    bool labelled = true;  // see probabilityLabelsShown
};

// The right edge: a tick every half standard deviation, a labelled one
// every standard deviation.
struct SigmaTick {
    double y = 0;
    int sigma = 0;
};
struct SigmaAxis {
    std::vector<double> halfTicks;
    std::vector<SigmaTick> ticks;
};

struct AxisTitles {
    std::string scaleType;                // the datafile's text
    std::vector<PlacedText> valueLabels;  // see valueAxisLabels
    std::string scaleHeading;             // trimmed
};

struct PlotTitles {
    std::string title, description1, description2, userId;
    // The statistics block's heading, which the screen draws between the
    // passes (statisticsHeading) and the plotter with the titles.
    std::vector<StatisticsText> statisticsHeading;
};

// A limit within the scale: where its line stands and its name.
struct LimitMark {
    double x = 0;
    std::string name;
};

class PlotSteps {
public:
    virtual ~PlotSteps() = default;
    // The steps of the bell curve: the screen's 50 unless an output traces
    // it finer.
    virtual int bellCurveSteps() const { return 50; }
    virtual bool stopRequested() = 0;
    virtual bool frame() { return true; }
    virtual bool grid(const PlotGrid&) { return true; }
    virtual bool probabilityAxis(const std::vector<ProbabilityTick>&) { return true; }
    virtual bool sigmaAxis(const SigmaAxis&) { return true; }
    virtual bool axisTitles(const AxisTitles&) { return true; }
    virtual bool titles(const PlotTitles&) { return true; }
    virtual bool limits(const std::vector<LimitMark>&) { return true; }
    virtual void beginDataset(int, PlotPass, const DatasetFit&) {}
    virtual void endDataset(int, PlotPass, const DatasetFit&) {}
    virtual void points(int k, const std::vector<PointPlace>& places) = 0;
    virtual void normalLine(int k, const PlotSegment& segment) = 0;
    virtual void normalityBands(int k, const std::vector<PlotSegment>& bands) = 0;
    virtual void statisticsHeading(const std::vector<StatisticsText>& texts) = 0;
    virtual void bellCurve(int k, const BellCurve& curve) = 0;
    virtual void histogram(int k, const std::vector<HistogramBar>& bars) = 0;
    virtual void intervalLines(const std::vector<IntervalSegment>& segments) = 0;
    virtual void statisticsRow(int k, const std::vector<StatisticsText>& texts) = 0;
    virtual void intervalRow(const IntervalRowTexts& row) = 0;
    virtual void comparison(const ComparisonResult& result) = 0;
};

// The comparison option is on and datasets #1 and #2 both hold two or more
// numbers.
bool comparisonActive(const Settings& settings, const Datafile& datafile);
// Both passes skip alike: with confidence intervals on, datasets #2 and #3
// give their rows to the interval rows; with the comparison on, the passes
// end after dataset #2. datasetCount + 1 ends the pass.
int nextDataset(const PlotFigures& figures, int k);

// Step 1: colours, geometry, cleared fits, peak height and outcome, the row
// heights and the limits.
void preparePlot(PlotFigures& figures);
// Step 1 in its two parts, for the screen, which changes mode between them:
// the colours, then the rest.
void prepareColours(PlotFigures& figures);
void prepareFigures(PlotFigures& figures);

// Step 2: the background and both passes; the outcome is not finished when
// a step ended the plot.
PlotOutcome runPlotPasses(PlotFigures& figures, PlotSteps& steps);
// Both passes over the datasets; not finished when stopRequested ended the
// plot.
PlotOutcome runDatasetPasses(PlotFigures& figures, PlotSteps& steps);

// The statistics row of dataset k and, after dataset #1's, its interval
// rows when they are shown: the second pass's last steps for a dataset.
void statisticsRowSteps(PlotFigures& figures, PlotSteps& steps, int k);

// What the steps are given, each computed from the figures as the passes
// compute it.

PlotGrid plotGridOf(const PlotGeometry& geometry);
std::vector<ProbabilityTick> probabilityTicksOf(const PlotGeometry& geometry, int graphicsMode);
SigmaAxis sigmaAxisOf(const PlotGeometry& geometry);
AxisTitles axisTitlesOf(const PlotFigures& figures);
PlotTitles plotTitlesOf(const PlotFigures& figures);
std::vector<LimitMark> limitMarksOf(const PlotFigures& figures);

// The points within the scale and within -S to S whose x lies in the plot area.
std::vector<PointPlace> pointPlaces(const std::vector<PlotPoint>& points, const PlotGeometry& geometry);
// The normal line from where it enters the plot area to where it leaves: at
// z = -S and +S, or cut at the left and right edge.
PlotSegment normalLineSegment(const NormalFit& fit, const PlotGeometry& geometry);
// The bands of dataset k that are drawn: none below a sample size of 4,
// else each of the two that lies in the plot area.
std::vector<PlotSegment> normalityBandsOf(const PlotFigures& figures, int k);
// The curve of a fit whose ends lie within the scale, scaled so that the
// highest peak of the plot reaches y 920, in `steps` equal steps (the
// screen's 50, the plotter's 75).
BellCurve bellCurveOf(const NormalFit& fit, const PlotGeometry& geometry, float maxPeakHeight, int steps = 50);
// The bars of dataset k, its fullest cell reaching peakY (0: none).
std::vector<HistogramBar> histogramOf(const PlotFigures& figures, int k, double peakY);
// The segments of the run's interval record.
std::vector<IntervalSegment> intervalLinesOf(const PlotFigures& figures);
// The heading at y 152: "FILE: " and the datafile name at x 10, the column
// heading at x 205.
std::vector<StatisticsText> statisticsHeadingOf(const PlotFigures& figures);
// The row of dataset k at its row height, with the figures a row shows
// (statisticsRowFigures), which the outcome keeps.
std::vector<StatisticsText> statisticsRowOf(PlotFigures& figures, int k);
// The MIN and the MAX row under dataset #1's row, at their heights.
std::vector<IntervalRowTexts> intervalRowsOf(const PlotFigures& figures);
// Datasets #1 and #2 compared; nothing when either has no spread or too
// small a sample.
std::optional<ComparisonResult> comparisonOf(const PlotFigures& figures);

}  // namespace zyl
