/*
 * Checks the comparison of datasets #1 and #2 from its wording to its pixels. The plain tests call
 * comparisonLines() and comparisonLineY() with made-up results. The fixture tests fill two
 * datasets, set their fits by hand and let comparisonOf() work out the result, which the drawing
 * step turns into recorded texts and screen pixels.
 */
#include "plotmodel/ComparisonLines.h"

#include <gtest/gtest.h>

#include "plot/StatisticsFixture.h"

namespace zyl {
namespace {

ComparisonResult result(ComparisonPercent averages, ComparisonPercent variances)
{
    // Each half pairs a sign with a percentage. The sign is printed directly before the number,
    // and an empty one leaves the number bare, as in "AT 95.00%".
    ComparisonResult r;
    r.averages = std::move(averages);
    r.variances = std::move(variances);
    return r;
}

TEST(ComparisonLinesTest, ScreenAndPlotterWordings)
{
    const ComparisonResult r = result({"", 95.0f}, {">", 99.99f});
    EXPECT_EQ(comparisonLines(r, ComparisonTarget::screen),
              (std::array<std::string, 3>{
                  "COMPARISON OF DATASET #1 & #2:", "AVERAGE #1 < > AVERAGE #2 AT 95.00% CONFIDENCE LEVEL",
                  "VARIANCE #1 < > VARIANCE #2 AT >99.99% CONFIDENCE LEVEL"}));
    // The plotter has its own heading and writes "<>" without the blank that the screen wording
    // has inside it.
    EXPECT_EQ(comparisonLines(result({"<", 0.01f}, {"", 5.6f}), ComparisonTarget::plotter),
              (std::array<std::string, 3>{"DISTRIBUTION COMPARISON BETWEEN SAMPLES #1 & #2:",
                                          "AVERAGE #1 <> AVERAGE #2 AT <0.01% CONFIDENCE LEVEL",
                                          "VARIANCE #1 <> VARIANCE #2 AT 5.60% CONFIDENCE LEVEL"}));
}

TEST(ComparisonLinesTest, RowHeightsByGraphicsMode)
{
    // The rows go down by 25 units in mode 12 and by 26 in mode 9, starting from different
    // heights.
    EXPECT_EQ(comparisonLineY(1, 12), 78);
    EXPECT_EQ(comparisonLineY(2, 12), 53);
    EXPECT_EQ(comparisonLineY(3, 12), 28);
    EXPECT_EQ(comparisonLineY(1, 9), 75);
    EXPECT_EQ(comparisonLineY(2, 9), 49);
    EXPECT_EQ(comparisonLineY(3, 9), 23);
}

class DrawComparisonTest : public ::testing::Test {
protected:
    test::StatisticsFixture f;

    // Sets the fit directly, so a test can pair any mean and sigma with its data without running
    // the fitting pass.
    void fit(int k, double mean, double sigma)
    {
        f.context.fit(k).mean = mean;
        f.context.fit(k).sigma = sigma;
        f.context.fit(k).fitted = true;
    }
    // The comparison as the second pass draws it after dataset #2.
    void draw()
    {
        // Without a result the step is not called at all, which is how a comparison that cannot be
        // made leaves the screen empty.
        if (const auto result = comparisonOf(f.context))
            f.steps.comparison(*result);
    }
};

TEST_F(DrawComparisonTest, EqualDatasetsDifferAtTheLeastLevel)
{
    f.raw(1, "A", {1, 2, 3, 4, 5});
    f.raw(2, "B", {1, 2, 3, 4, 5});
    // The sample deviation of 1 to 5: the squared distances from 3 add up to 10, and the root of
    // 10 / 4 is 1.5811388.
    fit(1, 3, 1.5811388);
    fit(2, 3, 1.5811388);
    draw();
    ASSERT_EQ(f.texts.size(), 3u);
    EXPECT_EQ(f.texts[0].text, "COMPARISON OF DATASET #1 & #2:");
    EXPECT_EQ(f.texts[1].text, "AVERAGE #1 < > AVERAGE #2 AT <0.01% CONFIDENCE LEVEL");
    EXPECT_EQ(f.texts[2].text, "VARIANCE #1 < > VARIANCE #2 AT <0.01% CONFIDENCE LEVEL");
    for (const StatisticsText& t : f.texts)
        EXPECT_EQ(t.x, 60);
    EXPECT_EQ(f.texts[0].y, 78);
    EXPECT_EQ(f.texts[1].y, 53);
    EXPECT_EQ(f.texts[2].y, 28);
    GraphicsScreen& g = f.context.graphics();
    EXPECT_EQ(g.pixel(g.toPixelX(60) + 1, g.toPixelY(78)), f.context.colours.headings);  // top of the C
}

TEST_F(DrawComparisonTest, FarApartAveragesOfLargeSamplesDifferAboveTheGreatestLevel)
{
    f.state.graphicsMode = 9;
    // The mode is changed before setUp() runs, and the datasets are filled after it.
    f.setUp();
    Dataset& a = f.raw(1, "A", {1, 2, 3, 4, 5});
    Dataset& b = f.raw(2, "B", {1, 2, 3, 4, 5});
    // Five values are stored for each dataset, but the count is raised to 200 to stand for a large
    // sample. The fits below are set by hand and do not come from those values.
    a.count = b.count = 200;
    fit(1, 3, 1);
    fit(2, 30, 1);
    draw();
    ASSERT_EQ(f.texts.size(), 3u);
    EXPECT_EQ(f.texts[1].text, "AVERAGE #1 < > AVERAGE #2 AT >99.99% CONFIDENCE LEVEL");
    EXPECT_EQ(f.texts[1].y, 49);
}

TEST_F(DrawComparisonTest, NoSpreadInEitherDatasetDrawsNothing)
{
    f.raw(1, "A", {2, 2, 2});
    f.raw(2, "B", {1, 2, 3});
    // One sigma of zero is enough to prevent the comparison; dataset 2 keeps a usable sigma of 1.
    fit(1, 2, 0);
    fit(2, 2, 1);
    draw();
    EXPECT_TRUE(f.texts.empty());
    EXPECT_EQ(f.litPixels(), 0);
}

}  // namespace
}  // namespace zyl
