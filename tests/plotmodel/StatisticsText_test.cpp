#include "plotmodel/StatisticsText.h"

#include <gtest/gtest.h>

namespace zyl {
namespace {

TEST(StatisticsLinesTest, RowsFromTheTopDownTextsByXJoinedByTab)
{
    // Drawing order of a plot: the row symbols come with the first pass,
    // before the heading; a row's texts need not come in order of x.
    const std::vector<StatisticsText> texts = {
        {10, 128, "*"},
        {10, 103, "O"},
        {10, 152, "FILE: DEMO.ZYL"},
        {205, 152, "N      AVG       SD         MIN       MAX"},
        {25, 128, "STEEL"},
        {230, 128, "     3.0"},
        {165, 128, "     5"},
        {25, 103, "IRON"},
    };
    EXPECT_EQ(statisticsLines(texts),
              (std::vector<std::string>{"FILE: DEMO.ZYL\tN      AVG       SD         MIN       MAX",
                                        "*\tSTEEL\t     5\t     3.0", "O\tIRON"}));
}

TEST(StatisticsLinesTest, IntervalAndComparisonRowsKeepTheirPlaces)
{
    const std::vector<StatisticsText> texts = {
        {10, 152, "FILE: X.ZYL"},       {10, 128, "*"}, {60, 103, "MIN 95% INTERVALS:"}, {230, 103, "    1.50"},
        {60, 78, "MAX 95% INTERVALS:"}, {10, 53, "X"},  {60, 28, "COMPARISON"},
    };
    EXPECT_EQ(statisticsLines(texts), (std::vector<std::string>{"FILE: X.ZYL", "*", "MIN 95% INTERVALS:\t    1.50",
                                                                "MAX 95% INTERVALS:", "X", "COMPARISON"}));
}

TEST(StatisticsLinesTest, NothingCollectedGivesNoLines)
{
    EXPECT_TRUE(statisticsLines({}).empty());
    EXPECT_TRUE(statisticsLines({}, RowLayout::columns).empty());
}

// For a terminal each text stands at the column of its place, ten plot units
// a column, from the left edge of the block; padding overwrites nothing, a
// text that would touch the one before moves right, and each word of the
// column heading ends where the figure under it ends.
TEST(StatisticsLinesTest, ColumnsForATerminal)
{
    struct Case {
        const char* what;
        std::vector<StatisticsText> texts;
        std::vector<std::string> lines;
    };
    const std::string heading = "N      AVG       SD   %UND   %OVR   CP  CPK";
    const Case cases[] = {
        {"the heading over the figures",
         {{10, 152, "FILE: RAW"},
          {205, 152, heading},
          {10, 128, "*"},
          {25, 128, "DIAMETERS       "},
          {165, 128, "    60"},
          {230, 128, " 24.9987"},
          {315, 128, ".0078758"},
          {396, 128, "  0.01"},
          {460, 128, "  0.00"},
          {529, 128, "1.27"},
          {576, 128, "1.22"}},
         {"FILE: RAW            N     AVG       SD  %UND  %OVR   CP  CPK",
          "* DIAMETERS         60 24.9987 .0078758  0.01  0.00 1.27 1.22"}},
        {"a figure missing from the row leaves its column blank",
         {{10, 152, "FILE: LOG"}, {205, 152, heading}, {10, 128, "*"}, {165, 128, "    80"}, {460, 128, "  0.08"}},
         {"FILE: LOG            N     AVG       SD   %UND %OVR     CP  CPK",
          "*                   80                         0.08"}},
        {"a text that would touch the one before it",
         {{10, 103, "MIN 95% INTERVALS:"}, {60, 103, "1.5"}, {100, 103, "  2.5"}},
         {"MIN 95% INTERVALS: 1.5 2.5"}},
        {"a blank text", {{10, 152, "FILE: X"}, {10, 128, "   "}}, {"FILE: X", ""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(statisticsLines(c.texts, RowLayout::columns), c.lines) << c.what;
}

}  // namespace
}  // namespace zyl
