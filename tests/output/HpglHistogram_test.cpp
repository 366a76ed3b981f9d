/*
 * Turns nine values into histogram bars and compares the HP-GL line written for a bar with exact
 * text, including the blanks around its numbers.
 */
#include "output/HpglHistogram.h"

#include <gtest/gtest.h>

#include "plot/StatisticsFixture.h"
#include "plotmodel/PlotPasses.h"

namespace zyl {
namespace {

// Nine values 1 to 9 on a linear scale 0 to 10: four bars from x 142 to 478.
TEST(HpglHistogramTest, OnePenMovePerBar)
{
    test::StatisticsFixture f;
    f.raw(1, "A", {1, 2, 3, 4, 5, 6, 7, 8, 9});
    std::vector<std::string> lines;
    for (const HistogramBar& bar : histogramOf(f.context, 1, 920)) {
        const std::string line = hpglHistogramBar(bar);
        ASSERT_EQ(line.substr(line.size() - 2), "\r\n");
        lines.push_back(line.substr(0, line.size() - 2));
    }
    ASSERT_EQ(lines.size(), 4u);
    // A unit of the scale is 42 plot units, so a bar two units wide covers 84: the last runs from
    // 7 at x 394 to 9 at x 478.
    EXPECT_EQ(lines[3], "PA 394  810 PD 394  920  478  920  478  810 PU;");
    EXPECT_EQ(lines[0].substr(0, 16), "PA 142  810 PD 1");
}

TEST(HpglHistogramTest, NumbersInTheNumberForm)
{
    EXPECT_EQ(hpglHistogramBar({142.5f, 226.25f, 883.5f}),
              "PA 142.5  810 PD 142.5  883.5  226.25  883.5  226.25  810 PU;\r\n");
}

}  // namespace
}  // namespace zyl
