#include "plot/StatisticsFixture.h"

#include <gtest/gtest.h>

namespace zyl {
namespace {

// Nine values 1 to 9 on a linear scale 0 to 10: four cells of 84 units from
// x 142 (the value 1) to 478 (the value 9), holding 2, 2, 2 and 3 values
// (the maximum 9 in the last cell).
class HistogramDrawingTest : public ::testing::Test {
protected:
    test::StatisticsFixture f;
    GraphicsScreen& g = f.context.graphics();
    int colour = 0;

    void SetUp() override
    {
        f.raw(1, "A", {1, 2, 3, 4, 5, 6, 7, 8, 9});
        colour = f.context.colours.datasetColour(1);
    }
    int at(double x, double y) const { return g.pixel(g.toPixelX(x), g.toPixelY(y)); }
    void draw(double peakY) { f.steps.histogram(1, histogramOf(f.context, 1, peakY)); }
};

TEST_F(HistogramDrawingTest, BarsStandOnTheBandAndTheFullestReachesThePeak)
{
    draw(920);
    const double fullTop = 920;
    const double top = 810 + 110.0 * 2 / 3;  // two values of the fullest three
    // Left and right edges of the first bar, from the base up to its top.
    EXPECT_EQ(at(142, 820), colour);
    EXPECT_EQ(at(142, top - 2), colour);
    EXPECT_EQ(at(226, 850), colour);
    // Its top, and nothing above it or inside it (the bar is open).
    EXPECT_EQ(at(184, top), colour);
    EXPECT_EQ(at(184, top + 8), 0);
    EXPECT_EQ(at(184, 840), 0);
    // The last bar reaches 920.
    EXPECT_EQ(at(436, fullTop), colour);
    EXPECT_EQ(at(478, 900), colour);
    EXPECT_EQ(at(436, 840), 0);
    // No bottom line: the plot draws the band's base itself.
    EXPECT_EQ(at(184, 810), 0);
}

TEST_F(HistogramDrawingTest, NoCurvePeakDrawsNothing)
{
    draw(0);
    EXPECT_EQ(f.litPixels(), 0);
}

}  // namespace
}  // namespace zyl
