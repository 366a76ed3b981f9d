#include "plot/HistogramDrawing.h"

#include <gtest/gtest.h>

#include "plot/StatisticsFixture.h"

namespace zyl {
namespace {

class RecordingPort : public OutputPort {
public:
    std::string written;
    void write(std::string_view bytes) override { written += bytes; }
    void close() override {}
};

// Nine values 1 to 9 on a linear scale 0 to 10: four cells of 84 units from
// x 142 (the value 1) to 478 (the value 9), holding 2, 2, 2 and 3 values
// (the maximum 9 in the last cell).
class HistogramDrawingTest : public ::testing::Test {
protected:
    test::StatisticsFixture f;
    GraphicsScreen& g = f.context.graphics();
    int colour = 0;

    void SetUp() override {
        f.raw(1, "A", {1, 2, 3, 4, 5, 6, 7, 8, 9});
        colour = f.context.colours.datasetColour(1);
    }
    int at(double x, double y) const { return g.pixel(g.toPixelX(x), g.toPixelY(y)); }
};

TEST_F(HistogramDrawingTest, BarsStandOnTheBandAndTheFullestReachesThePeak) {
    drawHistogram(f.context, 1, 920);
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

TEST_F(HistogramDrawingTest, NoCurvePeakDrawsNothing) {
    drawHistogram(f.context, 1, 0);
    EXPECT_EQ(f.litPixels(), 0);
}

TEST_F(HistogramDrawingTest, PlotterGetsOnePenMovePerBar) {
    RecordingPort port;
    drawHistogram(f.context, 1, 920, &port);
    EXPECT_EQ(f.litPixels(), 0);
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < port.written.size();) {
        const std::size_t end = port.written.find("\r\n", start);
        ASSERT_NE(end, std::string::npos);
        lines.push_back(port.written.substr(start, end - start));
        start = end + 2;
    }
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3], "PA 394  810 PD 394  920  478  920  478  810 PU;");
    EXPECT_EQ(lines[0].substr(0, 16), "PA 142  810 PD 1");
}

TEST(HistogramBarLineTest, NumbersInTheNumberForm) {
    EXPECT_EQ(hpglHistogramBar({142.5f, 226.25f, 883.5f}),
              "PA 142.5  810 PD 142.5  883.5  226.25  883.5  226.25  810 PU;\r\n");
}

}  // namespace
}  // namespace zyl
