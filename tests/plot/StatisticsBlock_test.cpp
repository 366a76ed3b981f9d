/*
 * Checks the statistics rows below the plot and their heading, from dataset to drawn text.
 * statisticsRowFigures first derives maximum, average and deviation from a dataset, and
 * statisticsRowTexts then combines them with limits, settings and stored capability figures into
 * positioned strings. Most tests compare those strings without drawing anything. The last ones run
 * the drawing steps and inspect the texts the fixture collects and the pixels lit, including the
 * interval rows that follow dataset 1.
 */
#include "plotmodel/StatisticsRows.h"

#include <gtest/gtest.h>

#include <cmath>

#include "datafile/NumberMasks.h"
#include "plot/StatisticsFixture.h"

namespace zyl {
namespace {

// A text reduced to position and content. The defaulted comparison lets whole rows be checked with
// one EXPECT_EQ.
struct Column {
    int x;
    std::string text;
    bool operator==(const Column&) const = default;
};

// Lets a failed comparison print readable columns. The quotes make the padding blanks visible,
// since a row can differ in nothing else.
std::ostream& operator<<(std::ostream& out, const Column& c) { return out << c.x << ":\"" << c.text << '"'; }

std::vector<Column> columns(const std::vector<StatisticsText>& texts)
{
    std::vector<Column> out;
    for (const StatisticsText& t : texts)
        out.push_back({t.x, t.text});
    return out;
}

// The capability figures are set by hand, so these tests show how stored figures are selected and
// formatted, not how they are calculated. For example, the stored 1.054 must appear as 1.05.
class StatisticsRowTest : public ::testing::Test {
protected:
    test::StatisticsFixture f;

    void SetUp() override
    {
        f.raw(1, "STEEL", {1, 2, 3, 4, 5});
        CapabilityFigures& figures = f.records.capability;
        figures.percentUnder = 2.3f;
        figures.percentOver = 0.1f;
        figures.cpOf(1) = 1.054f;
        figures.cpkOf(1) = 9.99f;
    }

    // Runs both stages as the fixture stands at the call: figures first, then texts. The empty
    // estimates mean that no fitted line is supplied, so a frequency dataset falls back on its own
    // variance and average.
    std::vector<Column> row(int k)
    {
        const Datafile& d = f.state.datafile;
        const RowFigures figures = statisticsRowFigures(d.dataset(k), d.isFrequency(k), f.state.c4Correction, {});
        const StatisticsRowSource source{d, f.context.input.header.scaleType, f.context.input.settings,
                                         f.context.limits, f.records.capability};
        return columns(statisticsRowTexts(source, figures, k, 128));
    }
};

// The values 1 to 5 have average 3 and squared deviations adding up to 10, so the deviation is
// sqrt(10 / 4) = 1.581.
TEST_F(StatisticsRowTest, BothLimitsShowAllFourCapabilityColumns)
{
    const std::vector<Column> expected = {{25, "STEEL"},   {165, "     5"}, {230, "     3.0"}, {315, "   1.581"},
                                          {396, "  2.30"}, {460, "  0.10"}, {529, "1.05"},     {576, "9.99"}};
    EXPECT_EQ(row(1), expected);
}

// One limit keeps its own percentage and Cpk; Cp needs both. The remaining columns do not move up
// into the gap.
TEST_F(StatisticsRowTest, OneSidedLimitsLeaveTheirColumnsAndCpEmpty)
{
    f.setLimits("NONE", 0, "10", 10);
    EXPECT_EQ(
        row(1),
        (std::vector<Column>{
            {25, "STEEL"}, {165, "     5"}, {230, "     3.0"}, {315, "   1.581"}, {460, "  0.10"}, {576, "9.99"}}));
    f.setLimits("0.5", 0.5f, "NONE", 0);
    EXPECT_EQ(
        row(1),
        (std::vector<Column>{
            {25, "STEEL"}, {165, "     5"}, {230, "     3.0"}, {315, "   1.581"}, {396, "  2.30"}, {576, "9.99"}}));
}

TEST_F(StatisticsRowTest, MinimumAndMaximumWithoutCapabilityColumns)
{
    // MIN and MAX have positions of their own, 430 and 528, which match none of the four
    // capability columns.
    const std::vector<Column> minMax = {{25, "STEEL"},     {165, "     5"},   {230, "     3.0"},
                                        {315, "   1.581"}, {430, "     1.0"}, {528, "     5.0"}};
    // Both limits "NONE": the values are 0, so there are no limits.
    f.setLimits("NONE", 0, "NONE", 0);
    EXPECT_EQ(row(1), minMax);
    // An LSL of 0 typed with no USL gives no limits either.
    f.setLimits("0", 0, "NONE", 0);
    EXPECT_EQ(row(1), minMax);
    // The normal line off.
    f.setLimits("0", 0, "10", 10);
    // Both limits are set again just before, so the missing capability columns can come from the
    // option alone. f.setUp() runs again because row() reads the settings held in the context.
    f.state.configuration[cfg::normalLine] = "N";
    f.setUp();
    EXPECT_EQ(row(1), minMax);
}

// One value has no spread, so deviation and capability columns are left out although both limits
// are set, and MIN and MAX do not take their place. A dataset with count 0 gives no texts at all,
// not even its legend.
TEST_F(StatisticsRowTest, OneValueShowsLegendSizeAndAverageOnly)
{
    f.raw(2, "SINGLE", {7.25f});
    EXPECT_EQ(row(2), (std::vector<Column>{{25, "SINGLE"}, {165, "     1"}, {230, "   7.250"}}));
    f.state.datafile.dataset(3).count = 0;
    EXPECT_TRUE(row(3).empty());
}

// The percent sign is dropped before the cut, so the fourteen characters run from A to N. The size
// is the total frequency 20 + 50 + 60 = 130, not the number of classes.
TEST_F(StatisticsRowTest, FrequencyLegendIsCutToFourteenCharactersAfterItsPercent)
{
    f.frequency(2, "%ABCDEFGHIJKLMNOPQRS", {{10, 20}, {20, 50}, {30, 60}});
    const std::vector<Column> r = row(2);
    // Stops the test here if the row is too short, since the next lines index into it.
    ASSERT_GE(r.size(), 2u);
    EXPECT_EQ(r[0], (Column{25, "ABCDEFGHIJKLMN"}));
    EXPECT_EQ(r[1], (Column{165, "   130"}));
}

// A geometric mean of 1 to 5 would show about 2.6, so the expected 3.0 tells the two averages
// apart.
TEST_F(StatisticsRowTest, NonLinearScaleHasNoDeviationColumn)
{
    f.state.datafile.text(line::scaleType) = "LOG";
    f.state.scaleSettings.scaleMinimum = 1;
    f.setLimits("NONE", 0, "NONE", 0);
    // The average stays the arithmetic average of the raw values.
    EXPECT_EQ(row(1), (std::vector<Column>{
                          {25, "STEEL"}, {165, "     5"}, {230, "     3.0"}, {430, "     1.0"}, {528, "     5.0"}}));
}

TEST_F(StatisticsRowTest, SizeColumnOfTwentyFiveValues)
{
    Dataset& d = f.raw(1, "MANY", {1, 2, 3, 4, 5});
    // Only the count changes, and only the size column is compared; at(1) throws if that column is
    // missing.
    d.count = 25;
    EXPECT_EQ(row(1).at(1), (Column{165, "    25"}));
}

// The stored 99 and 0 are deliberately wrong for these values, so 5 and 1.581 can only come from a
// new calculation. With the c4 correction for five values the deviation is divided by about 0.94,
// giving 1.682.
TEST(StatisticsRowFiguresTest, LoadedMaximumAndDeviationAnew)
{
    test::StatisticsFixture f;
    Dataset& d = f.raw(1, "STEEL", {1, 2, 3, 4, 5});
    d.maximum = 99;
    d.standardDeviation = 0;
    const RowFigures plain = statisticsRowFigures(d, false, false, {});
    EXPECT_EQ(plain.maximum, 5);
    EXPECT_EQ(plain.average, 3);
    EXPECT_NEAR(plain.standardDeviation, 1.5811388, 1e-7);
    EXPECT_NEAR(statisticsRowFigures(d, false, true, {}).standardDeviation, 1.682088, 1e-6);
    EXPECT_EQ(d.maximum, 99);  // the dataset as it was
    EXPECT_EQ(d.standardDeviation, 0);
    // One stored number keeps the deviation it holds.
    Dataset& one = f.raw(2, "ONE", {7});
    one.standardDeviation = 4;
    EXPECT_EQ(statisticsRowFigures(one, false, false, {}).standardDeviation, 4);
}

// The first estimate is a variance, so 25 gives a deviation of 5. The correction divides it by c4
// for the total frequency 4, not for the two classes: 5 / 0.9213 is about 5.427. Without
// estimates, the variance 9 set below gives 3.
TEST(StatisticsRowFiguresTest, FrequencyRowTakesTheFitsEstimates)
{
    test::StatisticsFixture f;
    Dataset& d = f.frequency(2, "%F", {{10, 2}, {20, 2}});
    const FrequencyEstimates estimates{25, 16};  // (1 / slope) squared, the line's centre
    const RowFigures plain = statisticsRowFigures(d, true, false, estimates);
    EXPECT_DOUBLE_EQ(plain.standardDeviation, 5);
    EXPECT_EQ(plain.average, 16);
    // Corrected with c4 of the total frequency 4.
    EXPECT_NEAR(statisticsRowFigures(d, true, true, estimates).standardDeviation, 5 / 0.9213178, 1e-5);
    // Without a fitted line, the dataset's own variance and average.
    d.variance = 9;
    const RowFigures unfitted = statisticsRowFigures(d, true, false, {});
    EXPECT_DOUBLE_EQ(unfitted.standardDeviation, 3);
    EXPECT_EQ(unfitted.average, d.average);
}

// The square root of a negative number is NaN, which compares unequal to 0 and would fail here.
// The formatted zero has no digit before the point but still fills eight characters.
TEST(StatisticsRowFiguresTest, EqualValuesGiveDeviationZeroNotAFailedNumber)
{
    test::StatisticsFixture f;
    Dataset& d = f.raw(1, "EQUAL", {0.1f, 0.1f, 0.1f});
    d.variance = -1e-18;  // what rounding can leave of sum of squares / n - average squared
    const RowFigures row = statisticsRowFigures(d, false, false, {});
    EXPECT_EQ(row.standardDeviation, 0);
    EXPECT_EQ(formatDeviation(row.standardDeviation), "      .0");
}

// The first argument changes SD to SD/C4, right-aligned in the same width so that later headings
// stay put. The second chooses between the capability headings and MIN and MAX.
TEST(StatisticsHeadingTest, ColumnHeadingByOptions)
{
    EXPECT_EQ(statisticsColumnHeading(false, true), "N      AVG       SD   %UND   %OVR   CP  CPK");
    EXPECT_EQ(statisticsColumnHeading(true, true), "N      AVG    SD/C4   %UND   %OVR   CP  CPK");
    EXPECT_EQ(statisticsColumnHeading(false, false), "N      AVG       SD         MIN       MAX");
}

TEST(StatisticsHeadingTest, DrawnAndCollectedInHeadingsColour)
{
    test::StatisticsFixture f;
    f.setLimits("NONE", 0, "NONE", 0);
    f.steps.statisticsHeading(statisticsHeadingOf(f.context));
    ASSERT_EQ(f.texts.size(), 2u);
    EXPECT_EQ(columns(f.texts),
              (std::vector<Column>{{10, "FILE: DEMO.ZYL"}, {205, "N      AVG       SD         MIN       MAX"}}));
    EXPECT_EQ(f.texts[0].y, 152);
    // The F of "FILE" starts at the text's position in the Headings colour.
    GraphicsScreen& g = f.context.graphics();
    EXPECT_EQ(g.pixel(g.toPixelX(10), g.toPixelY(152) + 1), f.context.colours.headings);
}

// Comparing the count at height 101 with the count of all texts proves that none was placed
// elsewhere. The MIN interval row has this same height in mode 9, so the legend check confirms
// that it is the dataset's row.
TEST(DrawStatisticsRowTest, DrawsAtTheRowHeightOfTheGraphicsMode)
{
    test::StatisticsFixture f;
    f.state.graphicsMode = 9;
    f.setUp();
    f.raw(2, "B", {1, 2});
    statisticsRowSteps(f.context, f.steps, 2);
    const std::vector<StatisticsText> row = f.textsAt(101);
    ASSERT_EQ(row.size(), f.texts.size());
    EXPECT_EQ(row.front().text, "B");
    EXPECT_GT(f.litPixels(), 0);
}

// The MAX row must be the last text drawn. The labels are what is checked here, as they appear
// even when no bounds have been computed.
TEST(DrawStatisticsRowTest, DatasetOneEndsWithTheIntervalRows)
{
    test::StatisticsFixture f;
    f.state.configuration[cfg::confidenceIntervals] = "95";
    f.setUp();
    f.raw(1, "A", {1, 2, 3, 4, 5});
    statisticsRowSteps(f.context, f.steps, 1);
    ASSERT_FALSE(f.textsAt(103).empty());
    ASSERT_FALSE(f.textsAt(78).empty());
    EXPECT_EQ(f.textsAt(103).front().text, "MIN 95% INTERVALS:");
    EXPECT_EQ(f.textsAt(78).front().text, "MAX 95% INTERVALS:");
    EXPECT_EQ(f.texts.back().y, 78);

    // A dataset of one value has no interval rows.
    f.texts.clear();
    f.raw(1, "A", {1});
    statisticsRowSteps(f.context, f.steps, 1);
    EXPECT_TRUE(f.textsAt(103).empty());
}

}  // namespace
}  // namespace zyl
