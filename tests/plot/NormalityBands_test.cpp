#include "plotmodel/NormalityBands.h"

#include <gtest/gtest.h>

#include "plot/StatisticsFixture.h"

namespace zyl {
namespace {

NormalFit line(double mean, double sigma)
{
    NormalFit fit;
    fit.mean = mean;
    fit.sigma = sigma;
    fit.lowEnd = mean - 3 * sigma;
    fit.highEnd = mean + 3 * sigma;
    fit.fitted = true;
    return fit;
}

// Linear scale 0 to 10 (42 units a unit), sigma scale 3 (91.67 units a
// standard deviation), the half-width of four values.
class NormalityBandTest : public ::testing::Test {
protected:
    test::StatisticsFixture f;
    const double d = 0.376;
};

TEST_F(NormalityBandTest, BandsAreTheLineMovedAlongTheProbabilityAxis)
{
    const auto upper = normalityBand(line(5, 1), d, f.context.geometry);
    ASSERT_TRUE(upper);
    EXPECT_NEAR(upper->x1, 100 + (5 - 3.376) * 42, 1e-9);
    EXPECT_DOUBLE_EQ(upper->y1, 250);
    EXPECT_NEAR(upper->x2, 100 + (5 + 2.624) * 42, 1e-9);
    EXPECT_DOUBLE_EQ(upper->y2, 800);

    const auto lower = normalityBand(line(5, 1), -d, f.context.geometry);
    ASSERT_TRUE(lower);
    EXPECT_NEAR(lower->x1, 100 + (5 - 2.624) * 42, 1e-9);
    EXPECT_NEAR(lower->x2, 100 + (5 + 3.376) * 42, 1e-9);
}

TEST_F(NormalityBandTest, BandCutAtTheLeftEdge)
{
    const auto band = normalityBand(line(1, 1), d, f.context.geometry);
    ASSERT_TRUE(band);
    EXPECT_DOUBLE_EQ(band->x1, 100);
    EXPECT_NEAR(band->y1, 250 + (3 + d - 1) * 550 / 6, 1e-9);
}

TEST_F(NormalityBandTest, BandLeavingThePlotIsNotDrawnAtAll)
{
    // A line that starts just left of the scale maximum: the lower band
    // would start right of the plot, the upper one stays inside.
    const NormalFit fit = line(12.8, 1);
    EXPECT_FALSE(normalityBand(fit, -d, f.context.geometry));
    const auto upper = normalityBand(fit, d, f.context.geometry);
    ASSERT_TRUE(upper);
    EXPECT_DOUBLE_EQ(upper->x2, 520);
    EXPECT_NEAR(upper->y2, 250 + (3 + d + (10 - 12.8)) * 550 / 6, 1e-9);
}

TEST_F(NormalityBandTest, DrawnDashedForFourValuesNotForThree)
{
    f.raw(1, "A", {4, 5, 5, 6});
    f.context.fit(1) = line(5, 1);
    f.steps.normalityBands(1, normalityBandsOf(f.context, 1));
    GraphicsScreen& g = f.context.graphics();
    // Along the upper band, at x 100 .. 520, some pixels are lit and some
    // not: four on, four off.
    int lit = 0, dark = 0;
    const auto band = normalityBand(f.context.fit(1), 0.37567, f.context.geometry);
    ASSERT_TRUE(band);
    const int px1 = g.toPixelX(band->x1), py1 = g.toPixelY(band->y1);
    const int px2 = g.toPixelX(band->x2), py2 = g.toPixelY(band->y2);
    for (int i = 0; i <= 40; ++i) {
        const int px = px1 + (px2 - px1) * i / 40, py = py1 + (py2 - py1) * i / 40;
        bool on = false;
        for (int dx = -1; dx <= 1; ++dx)
            on |= g.pixel(px + dx, py) == f.context.colours.datasetColour(1);
        (on ? lit : dark) += 1;
    }
    EXPECT_GT(lit, 5);
    EXPECT_GT(dark, 5);

    test::StatisticsFixture three;
    three.raw(1, "A", {4, 5, 6});
    three.context.fit(1) = line(5, 1);
    three.steps.normalityBands(1, normalityBandsOf(three.context, 1));
    EXPECT_EQ(three.litPixels(), 0);
}

}  // namespace
}  // namespace zyl
