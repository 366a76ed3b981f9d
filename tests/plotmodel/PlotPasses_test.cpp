/*
 * Checks the order in which a plot is drawn, without drawing it. Renderers that merely record
 * their calls are handed to the passes: a first pass over the datasets for points, lines and
 * bands, then the heading, then a second pass for curves, histograms and rows. runDatasetPasses
 * covers those two, runPlotPasses puts the background before them. Both need figures that went
 * through preparePlot, and both report whether the plot was finished or ended early by a stop or a
 * refused background step.
 */
#include "plotmodel/PlotPasses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "datafile/ConfigurationFile.h"
#include "support/FilledDataset.h"

namespace zyl {
namespace {

// A renderer that writes down the steps it is given, so that the order of
// the passes can be read without any screen.
class RecordedSteps : public PlotSteps {
public:
    std::vector<std::string> steps;
    int stopAtAsk = -1;  // the ask (counted from 0) answered "stop"

    // The count goes up with each ask, so a recorder is good for one walk. The default of -1
    // matches no ask, and the plot runs through.
    bool stopRequested() override { return asks_++ == stopAtAsk; }
    void points(int k, const std::vector<PointPlace>& places) override
    {
        add("points " + std::to_string(k) + " " + std::to_string(places.size()));
    }
    void normalLine(int k, const PlotSegment&) override { add("line " + std::to_string(k)); }
    void normalityBands(int k, const std::vector<PlotSegment>& bands) override
    {
        // One entry for each segment, so that the number of bands shows in the recorded steps.
        for (std::size_t i = 0; i < bands.size(); ++i)
            add("band " + std::to_string(k));
    }
    // at(0) throws on an empty list, so a heading without texts cannot pass unnoticed.
    void statisticsHeading(const std::vector<StatisticsText>& texts) override { add("heading " + texts.at(0).text); }
    void bellCurve(int k, const BellCurve& curve) override
    {
        add("curve " + std::to_string(k) + " " + std::to_string(curve.points.size()));
    }
    void histogram(int k, const std::vector<HistogramBar>&) override { add("histogram " + std::to_string(k)); }
    void intervalLines(const std::vector<IntervalSegment>& segments) override
    {
        add("intervals " + std::to_string(segments.size()));
    }
    void statisticsRow(int k, const std::vector<StatisticsText>& texts) override
    {
        add("row " + std::to_string(k) + " " + texts.at(0).text);
    }
    void intervalRow(const IntervalRowTexts& row) override { add("interval row " + row.label.text); }
    void comparison(const ComparisonResult&) override { add("comparison"); }

private:
    void add(const std::string& step) { steps.push_back(step); }
    int asks_ = 0;
};

class PlotPassesTest : public ::testing::Test {
protected:
    // Five raw datasets with the same five values, all inside the scale of 0 to 10 and without
    // limits. Each test changes only what it is about; since the values agree, the number in a
    // recorded step is what tells the datasets apart.
    PlotPassesTest()
    {
        configuration = defaultConfiguration();
        scale.scaleMinimum = 0;
        scale.scaleMaximum = 10;
        scale.labelFormat = "#0";
        datafile.text(line::lsl) = "NONE";
        datafile.text(line::usl) = "NONE";
        datafile.text(line::scaleType) = "LIN";
        for (int k = 1; k <= datasetCount; ++k) {
            // Legends lie on consecutive lines, so dataset k has its own at legend1 + k - 1.
            datafile.text(line::legend1 + k - 1) = "S" + std::to_string(k);
            test::fillRawDataset(datafile.dataset(k), {4, 5, 5, 6, 5.5f});
        }
    }

    std::vector<std::string> walk(RecordedSteps& steps)
    {
        // Input, figures, preparation and passes have to follow in this order. The input is read
        // at this point, so changes to the datafile or the configuration must come before the
        // call.
        PlotFigures figures(readPlotInput(datafile, name, configuration, false, scale), records);
        preparePlot(figures);
        const PlotOutcome outcome = runDatasetPasses(figures, steps);
        finished = outcome.finished;
        // The records of the outcome replace those handed in, which lets a test look at them
        // afterwards and also feeds them into a further walk of the same fixture.
        records = outcome.records;
        return steps.steps;
    }

    Datafile datafile;
    const std::string name = "DEMO";
    Configuration configuration;
    ScaleSettings scale;
    PlotRecords records;
    bool finished = false;
};

TEST_F(PlotPassesTest, TwoPassesOverEveryDatasetInOrder)
{
    configuration[cfg::normalityBands] = "Y";
    configuration[cfg::histogram] = "Y";
    // A dataset with a count of 0 is passed over in both passes, without points and without a row.
    for (int k = 3; k <= datasetCount; ++k)
        datafile.dataset(k).count = 0;
    RecordedSteps steps;
    EXPECT_EQ(walk(steps),
              (std::vector<std::string>{"points 1 5", "line 1", "band 1", "band 1", "points 2 5", "line 2", "band 2",
                                        "band 2", "heading FILE: DEMO", "curve 1 51", "histogram 1", "row 1 S1",
                                        "curve 2 51", "histogram 2", "row 2 S2"}));
    EXPECT_TRUE(finished);
}

TEST_F(PlotPassesTest, IntervalsGiveDatasetsTwoAndThreeTheirRows)
{
    configuration[cfg::confidenceIntervals] = "95";
    RecordedSteps steps;
    const std::vector<std::string> walked = walk(steps);
    // The first pass: points and line of datasets 1, 4 and 5.
    ASSERT_EQ(walked.size(), 16u);
    // Three datasets with two steps each fill the first pass, hence the offset of 6. The size is
    // asserted beforehand because the iterator would otherwise run past a shorter list.
    const std::vector<std::string> secondPass(walked.begin() + 6, walked.end());
    // The rows of datasets 2 and 3 are taken by the MIN and MAX lines of the intervals, which
    // follow the row of dataset 1; datasets 4 and 5 then go on as usual.
    EXPECT_EQ(secondPass,
              (std::vector<std::string>{"heading FILE: DEMO", "curve 1 51", "intervals 4", "row 1 S1",
                                        "interval row MIN 95% INTERVALS:", "interval row MAX 95% INTERVALS:",
                                        "curve 4 51", "row 4 S4", "curve 5 51", "row 5 S5"}));
    // The intervals come back through the records of the outcome.
    EXPECT_TRUE(records.intervals.computed);
}

TEST_F(PlotPassesTest, TheComparisonEndsThePassesAfterDatasetTwo)
{
    // Dataset 3 still holds values, so its missing row is due to the comparison and not to an
    // empty dataset.
    configuration[cfg::comparison] = "Y";
    RecordedSteps steps;
    const std::vector<std::string> walked = walk(steps);
    EXPECT_EQ(walked.back(), "comparison");
    EXPECT_EQ(std::count(walked.begin(), walked.end(), "row 3 S3"), 0);
    EXPECT_EQ(walked[walked.size() - 2], "row 2 S2");
}

TEST_F(PlotPassesTest, AStopEndsThePlotBeforeTheNextDataset)
{
    struct Case {
        int stopAtAsk;
        std::size_t stepsTaken;
    };
    // Asks 0 to 4 come before the datasets of the first pass (two steps
    // each), 5 to 9 before those of the second (two steps each, after the
    // heading).
    for (const Case& c : {Case{0, 0}, Case{2, 4}, Case{5, 11}, Case{7, 15}}) {
        // A new recorder for each case, because the asks are counted from its creation.
        RecordedSteps steps;
        steps.stopAtAsk = c.stopAtAsk;
        EXPECT_EQ(walk(steps).size(), c.stepsTaken) << "stopped at ask " << c.stopAtAsk;
        EXPECT_FALSE(finished);
    }
}

// The walk over the whole plot, its background first, each dataset between
// its begin and end, with the positions of the background.
class WalkedSteps : public RecordedSteps {
public:
    std::string refuse;  // the background step that ends the plot
    std::vector<std::string> walked;

    bool frame() override { return take("frame"); }
    bool grid(const PlotGrid& grid) override
    {
        // The positions are kept beside the recorded text, which holds only their number.
        coarseX = grid.coarseX;
        return take("grid " + std::to_string(grid.fineX.size()) + " " + std::to_string(grid.coarseX.size()));
    }
    bool probabilityAxis(const std::vector<ProbabilityTick>& ticks) override
    {
        return take("probability axis " + std::to_string(ticks.size()));
    }
    bool sigmaAxis(const SigmaAxis& axis) override
    {
        sigma = axis;
        return take("sigma axis " + std::to_string(axis.halfTicks.size()) + " " + std::to_string(axis.ticks.size()));
    }
    bool axisTitles(const AxisTitles& titles) override { return take("axis titles " + titles.scaleHeading); }
    bool titles(const PlotTitles& titles) override
    {
        return take("titles " + titles.title + " " + titles.statisticsHeading.at(0).text);
    }
    bool limits(const std::vector<LimitMark>& marks) override
    {
        // Marks are appended, so a recorder used for a second plot would hold the limits of both.
        for (const LimitMark& mark : marks)
            limitX.push_back(mark.x);
        return take("limits " + std::to_string(marks.size()));
    }
    // The suffix " inside" makes the fit's lineInside flag visible in the recorded order.
    void beginDataset(int k, PlotPass pass, const DatasetFit& fit) override
    {
        steps.push_back("begin " + std::to_string(k) + (pass == PlotPass::first ? " first" : " second") +
                        (fit.lineInside ? " inside" : ""));
    }
    void endDataset(int k, PlotPass, const DatasetFit&) override { steps.push_back("end " + std::to_string(k)); }

    std::vector<double> coarseX, limitX;
    SigmaAxis sigma;

private:
    bool take(const std::string& step)
    {
        steps.push_back(step);
        // Answers false, which ends the plot, for a step that starts with the refused name. An
        // empty name would match any step and therefore has to be excepted. Because only the start
        // is compared, "titles" does not refuse "axis titles".
        return step.rfind(refuse, 0) != 0 || refuse.empty();
    }
};

TEST_F(PlotPassesTest, TheWalkCoversTheWholePlotInOneOrder)
{
    datafile.text(line::title) = "TITLE";
    // The blanks around the heading are there to be trimmed: the step below reads "axis titles
    // MM".
    datafile.text(line::scaleHeading) = " MM ";
    datafile.text(line::lsl) = "2";
    datafile.text(line::usl) = "12";  // beyond the scale: no mark
    // Each limit is set twice, as text in the datafile and as a number in the scale settings, and
    // the two have to agree.
    scale.lslValue = 2;
    scale.uslValue = 12;
    for (int k = 2; k <= datasetCount; ++k)
        datafile.dataset(k).count = 0;
    // Dataset 2 gets a single value, enough for a point and a row but not for a line or a curve;
    // it is also not reported as inside.
    test::fillRawDataset(datafile.dataset(2), {7});
    WalkedSteps steps;
    PlotFigures figures(readPlotInput(datafile, name, configuration, false, scale), records);
    preparePlot(figures);
    // Called directly, since walk() runs the dataset passes without the background.
    EXPECT_TRUE(runPlotPasses(figures, steps).finished);
    EXPECT_EQ(steps.steps, (std::vector<std::string>{"frame",
                                                     "grid 49 9",
                                                     "probability axis 19",
                                                     "sigma axis 13 7",
                                                     "axis titles MM",
                                                     "titles TITLE FILE: DEMO",
                                                     "limits 1",
                                                     "begin 1 first inside",
                                                     "points 1 5",
                                                     "line 1",
                                                     "end 1",
                                                     "begin 2 first",
                                                     "points 2 1",
                                                     "end 2",
                                                     "heading FILE: DEMO",
                                                     "begin 1 second inside",
                                                     "curve 1 51",
                                                     "row 1 S1",
                                                     "end 1",
                                                     "begin 2 second",
                                                     "row 2 S2",
                                                     "end 2"}));
    // The positions are those of the geometry: the tenths of 0 to 10, the
    // sigma ticks from z = -3 to 3, the lower limit at 2.
    EXPECT_DOUBLE_EQ(steps.coarseX.at(4), 100 + 42 * 5);
    EXPECT_DOUBLE_EQ(steps.sigma.ticks.front().y, 250);
    EXPECT_EQ(steps.sigma.ticks.back().sigma, 3);
    EXPECT_DOUBLE_EQ(steps.sigma.ticks.back().y, 800);
    // Only the lower limit leaves a mark, at 100 + 84 = 184; the upper one at 12 lies off the
    // scale.
    EXPECT_EQ(steps.limitX, (std::vector<double>{100 + 42 * 2}));
}

TEST_F(PlotPassesTest, ABackgroundStepThatEndsThePlotIsItsLast)
{
    // Each background step is refused once, in the order in which they are drawn.
    for (const char* refused : {"frame", "grid", "probability axis", "sigma axis", "axis titles", "titles", "limits"}) {
        WalkedSteps steps;
        steps.refuse = refused;
        PlotFigures figures(readPlotInput(datafile, name, configuration, false, scale), records);
        preparePlot(figures);
        EXPECT_FALSE(runPlotPasses(figures, steps).finished) << refused;
        ASSERT_FALSE(steps.steps.empty());
        // The refused step is itself recorded before it answers, so it must be the last entry and
        // nothing may follow it.
        EXPECT_EQ(steps.steps.back().rfind(refused, 0), 0u) << refused;
    }
}

// The walk sorts raw datasets and keeps a frequency fit's estimates on a
// copy: the datafile it was handed stays as it was.
TEST_F(PlotPassesTest, TheWalkLeavesItsInputAsItWas)
{
    // The values are deliberately out of order: sorting them in place would show in the comparison
    // below.
    test::fillRawDataset(datafile.dataset(1), {6, 4, 5.5f, 5, 4.5f});
    // The leading "%" of the legend marks dataset 2 as frequencies, given as pairs of mid-point
    // and frequency.
    datafile.text(line::legend1 + 1) = "%FREQ";
    test::fillFrequencyDataset(datafile.dataset(2), {{4, 2}, {5, 5}, {6, 3}});
    // A full copy taken before the walk, since a reference would change along with the datafile.
    const Datafile before = datafile;
    RecordedSteps steps;
    walk(steps);
    // A walk that ended early might not have reached the sorting or the fit, and the comparison
    // would then prove nothing.
    ASSERT_TRUE(finished);
    for (int k = 1; k <= datasetCount; ++k) {
        const Dataset& now = datafile.dataset(k);
        const Dataset& then = before.dataset(k);
        EXPECT_TRUE(std::equal(now.values.begin(), now.values.end(), then.values.begin())) << k;
        // Exact equality is right for these floating-point fields, because they must be untouched
        // and not merely recomputed to nearly the same number.
        EXPECT_EQ(now.average, then.average) << k;
        EXPECT_EQ(now.variance, then.variance) << k;
        EXPECT_EQ(now.standardDeviation, then.standardDeviation) << k;
        EXPECT_EQ(now.maximum, then.maximum) << k;
    }
}

}  // namespace
}  // namespace zyl
