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

TEST(StatisticsLinesTest, NothingCollectedGivesNoLines) { EXPECT_TRUE(statisticsLines({}).empty()); }

}  // namespace
}  // namespace zyl
