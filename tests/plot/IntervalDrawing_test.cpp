/*
 * Checks the MIN and MAX confidence interval rows and the interval lines in the plot. Most row
 * tests fill IntervalBounds by hand, build the texts through intervalRowTexts and compare column
 * positions and padded strings, so the interval arithmetic itself plays no part. The drawing tests
 * store bounds in f.records.intervals instead, turn them into rows or lines through the context,
 * run the drawing steps, and then look at the collected f.texts and at pixels on the screen.
 */
#include "plotmodel/IntervalRows.h"

#include <gtest/gtest.h>

#include <cmath>

#include "plot/StatisticsFixture.h"

namespace zyl {
namespace {

using Texts = std::vector<std::pair<int, std::string>>;

// Keeps x and text and drops the height, so one comparison covers a figure's column, padding and
// decimals, and a figure left out shows up as a missing pair.
Texts pairs(const std::vector<StatisticsText>& texts)
{
    Texts out;
    for (const StatisticsText& t : texts)
        out.emplace_back(t.x, t.text);
    return out;
}

class IntervalRowTest : public ::testing::Test {
protected:
    test::StatisticsFixture f;
    IntervalBounds bounds;

    void SetUp() override
    {
        // row() takes its settings from f.context, not from the configuration map, so the option
        // is in place before f.setUp() runs.
        f.state.configuration[cfg::confidenceIntervals] = "95";
        f.setUp();
        f.raw(1, "A", {1, 2, 3, 4, 5});
        // The six MAX figures all differ, so a bound shown in the wrong column changes the
        // expected list.
        bounds.minAverage = 1.5;
        bounds.maxAverage = 4.25;
        bounds.minSigma = 0.75;
        bounds.maxSigma = 4.5;
        bounds.minUnder = 0;
        bounds.maxUnder = 12.5f;
        bounds.minOver = 0.01f;
        bounds.maxOver = 100;
        bounds.minCp = 0.37f;
        bounds.maxCp = 9.99f;
        bounds.minCpk = 0;
        bounds.maxCpk = 1.5f;
        bounds.computed = true;
    }

    // Builds the row from the fixture as it stands at the call, so a test changes limits, options
    // or bounds first.
    IntervalRowTexts row(IntervalRow which)
    {
        const StatisticsRowSource source{f.state.datafile, f.context.input.header.scaleType, f.context.input.settings,
                                         f.context.limits, f.records.capability};
        return intervalRowTexts(source, bounds, which, intervalRowY(which, f.state.graphicsMode));
    }
};

// Average and deviation are padded to eight characters with decimals that vary by value (1.5 gives
// 1.50, 4.25 gives 4.250). Percentages are padded to six, which 100.00 fills completely.
TEST_F(IntervalRowTest, BothLimitsShowEveryBoundInTheDatasetColumns)
{
    const IntervalRowTexts min = row(IntervalRow::min);
    EXPECT_EQ(min.label.text, "MIN 95% INTERVALS:");
    EXPECT_EQ(min.label.x, 60);
    EXPECT_EQ(min.label.y, 103);
    EXPECT_EQ(
        pairs(min.figures),
        (Texts{{230, "    1.50"}, {315, "   0.750"}, {396, "  0.00"}, {460, "  0.01"}, {529, "0.37"}, {576, "0.00"}}));
    const IntervalRowTexts max = row(IntervalRow::max);
    EXPECT_EQ(max.label.text, "MAX 95% INTERVALS:");
    EXPECT_EQ(max.label.y, 78);
    EXPECT_EQ(
        pairs(max.figures),
        (Texts{{230, "   4.250"}, {315, "    4.50"}, {396, " 12.50"}, {460, "100.00"}, {529, "9.99"}, {576, "1.50"}}));
}

// Cp needs both limits while Cpk can be taken from one side, so columns 396 and 529 drop out and
// the others keep their positions.
TEST_F(IntervalRowTest, OnlyUslLeavesUnderAndCpEmpty)
{
    f.state.configuration[cfg::confidenceIntervals] = "90";
    f.setLimits("NONE", 0, "10", 10);
    const IntervalRowTexts min = row(IntervalRow::min);
    EXPECT_EQ(min.label.text, "MIN 90% INTERVALS:");
    EXPECT_EQ(pairs(min.figures), (Texts{{230, "    1.50"}, {315, "   0.750"}, {460, "  0.01"}, {576, "0.00"}}));
}

TEST_F(IntervalRowTest, NormalLineOffShowsAverageAndDeviationOnly)
{
    f.state.configuration[cfg::normalLine] = "N";
    f.setUp();
    EXPECT_EQ(pairs(row(IntervalRow::max).figures), (Texts{{230, "   4.250"}, {315, "    4.50"}}));
}

// The average bound is held as a natural logarithm on this scale: log(2) must come back as 2.0.
// With both limits "NONE" the four capability columns are gone too, leaving one figure.
TEST_F(IntervalRowTest, LogScaleShowsAverageInDataUnitsAndNoDeviation)
{
    f.state.datafile.text(line::scaleType) = "LOG";
    f.state.scaleSettings.scaleMinimum = 1;
    f.setLimits("NONE", 0, "NONE", 0);
    bounds.minAverage = std::log(2.0);
    EXPECT_EQ(pairs(row(IntervalRow::min).figures), (Texts{{230, "     2.0"}}));
}

// The bounds still hold the values from SetUp, so the computed flag alone must suppress them.
TEST_F(IntervalRowTest, BoundsNotComputedInThisPlotShowTheLabelOnly)
{
    bounds.computed = false;
    const IntervalRowTexts min = row(IntervalRow::min);
    EXPECT_EQ(min.label.text, "MIN 95% INTERVALS:");
    EXPECT_TRUE(min.figures.empty());
}

TEST_F(IntervalRowTest, GraphicsModeNineMovesTheRows)
{
    EXPECT_EQ(intervalRowY(IntervalRow::min, 9), 101);
    EXPECT_EQ(intervalRowY(IntervalRow::max, 9), 75);
}

TEST_F(IntervalRowTest, RowsShownOnlyWithIntervalsAndTwoStoredNumbers)
{
    EXPECT_TRUE(intervalRowsShown(f.state.datafile, readSettings(f.state.configuration)));
    f.state.configuration[cfg::confidenceIntervals] = "N";
    EXPECT_FALSE(intervalRowsShown(f.state.datafile, readSettings(f.state.configuration)));
    // Intervals go back on before the dataset shrinks to one value, so the last FALSE can come
    // from the count alone.
    f.state.configuration[cfg::confidenceIntervals] = "90";
    f.raw(1, "A", {3});
    EXPECT_FALSE(intervalRowsShown(f.state.datafile, readSettings(f.state.configuration)));
}

TEST_F(IntervalRowTest, DrawnRowsTakeLabelInHeadingsAndBoundsInDatasetColour)
{
    // intervalRowsOf receives just the context, so the bounds must be in the records before the
    // call.
    f.records.intervals = bounds;
    for (const IntervalRowTexts& row : intervalRowsOf(f.context))
        f.steps.intervalRow(row);
    // Two rows of one label and six figures make 14 texts, which puts the MAX label at index 7.
    ASSERT_EQ(f.texts.size(), 14u);
    EXPECT_EQ(f.texts[0].text, "MIN 95% INTERVALS:");
    EXPECT_EQ(f.texts[7].text, "MAX 95% INTERVALS:");
    GraphicsScreen& g = f.context.graphics();
    // The M of the label and the first digit of the average start at their
    // text positions.
    EXPECT_EQ(g.pixel(g.toPixelX(60), g.toPixelY(103) + 1), f.context.colours.headings);
    // "    1.50": the first digit follows four blanks of 6 pixels each.
    const int averageX = g.toPixelX(230) + 6 * 4;
    EXPECT_NE(f.litPixels(), 0);
    // Scans the 5 by 7 pixels of the digit, because which of them are lit depends on the glyph;
    // one match is enough.
    bool datasetColourSeen = false;
    for (int dx = 0; dx < 5; ++dx)
        for (int dy = 0; dy < 7; ++dy)
            datasetColourSeen |= g.pixel(averageX + dx, g.toPixelY(103) + dy) == f.context.colours.datasetColour(1);
    EXPECT_TRUE(datasetColourSeen);
}

// The 1.5 in the first segment equals three times minSigma 0.5. On the linear scale 0 to 10 the
// ends lie at x 100 + 4 * 42 = 268 and 100 + 5.5 * 42 = 331.
TEST(IntervalLinesTest, SegmentsAreDrawnInDatasetOneColour)
{
    test::StatisticsFixture f;
    IntervalBounds& b = f.records.intervals;
    b.minAverage = 4;
    b.maxAverage = 6;
    b.minSigma = 0.5;
    b.maxSigma = 1;
    b.computed = true;
    f.steps.intervalLines(intervalLinesOf(f.context));
    GraphicsScreen& g = f.context.graphics();
    // Segment 1 runs from (xOf(4 + 1.5), 800) to (xOf(4), 525).
    const double x = f.context.geometry.xOf(4);
    EXPECT_EQ(g.pixel(g.toPixelX(x), g.toPixelY(525)), f.context.colours.datasetColour(1));
    EXPECT_EQ(g.pixel(g.toPixelX(f.context.geometry.xOf(5.5)), g.toPixelY(800)), f.context.colours.datasetColour(1));

    // Nothing while the record holds no bounds of this plot.
    test::StatisticsFixture empty;
    // A second fixture brings its own dark screen, so the segments drawn above cannot enter the
    // count.
    empty.steps.intervalLines(intervalLinesOf(empty.context));
    EXPECT_EQ(empty.litPixels(), 0);
}

}  // namespace
}  // namespace zyl
