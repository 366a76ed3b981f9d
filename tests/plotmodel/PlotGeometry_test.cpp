/*
 * Pins the numbers that place a plot on its 1000-unit drawing area: the value axis, the
 * probability axis, the rows of the statistics block, the ticks and the axis texts. A header with
 * a scale and the sigma scale S go into plotGeometry; the geometry it returns maps transformed
 * values to x and normal quantiles to y. The labels are then checked on top of that geometry,
 * including which ones are dropped for lack of room.
 */
#include "plotmodel/PlotGeometry.h"

#include "datafile/Settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/Failure.h"
#include "stats/NormalModel.h"

namespace zyl {
namespace {

// A header with just the scale set; the other fields keep their defaults.
PlotHeader scale(float minimum, float maximum, ScaleType type)
{
    PlotHeader h;
    h.scaleMinimum = minimum;
    h.scaleMaximum = maximum;
    h.scaleType = type;
    return h;
}

TEST(PlotGeometry, LinearValueAxisRunsFrom100To520)
{
    const PlotGeometry g = plotGeometry(scale(0, 10, ScaleType::linear), 3);
    // The axis is 420 units wide, so a scale of 0 to 10 gives 42 units per unit of value and 2.5
    // lands at 100 + 105 = 205.
    EXPECT_DOUBLE_EQ(g.factor, 42);
    EXPECT_DOUBLE_EQ(g.xOf(0), 100);
    EXPECT_DOUBLE_EQ(g.xOf(2.5), 205);
    EXPECT_DOUBLE_EQ(g.xOf(10), 520);
    EXPECT_DOUBLE_EQ(g.xOf(-1), 58);  // outside values map outside the area
}

TEST(PlotGeometry, LogarithmicAxisIsLinearInLogarithms)
{
    // xOf expects a value already transformed. On 1 to 100 the logarithm of 10 lies halfway, which
    // is x = 310, the middle of 100 to 520; on the square root scale of 0 to 16 the root of 4 is
    // 2, halfway to 4.
    const PlotGeometry g = plotGeometry(scale(1, 100, ScaleType::logarithm), 3);
    EXPECT_DOUBLE_EQ(g.scaleMinT, 0);
    EXPECT_NEAR(g.xOf(g.transform(10)), 310, 1e-9);
    EXPECT_NEAR(g.inverse(g.transform(10)), 10, 1e-12);
    const PlotGeometry sqr = plotGeometry(scale(0, 16, ScaleType::squareRoot), 3);
    EXPECT_NEAR(sqr.xOf(sqr.transform(4)), 310, 1e-9);
}

TEST(PlotGeometry, ProbabilityAxisRunsFromMinusSToPlusS)
{
    // S stretches the same 550 units over 2S sigmas, so the ends and the middle stay put for both
    // scales. With S = 3, z = -2 lies at 525 - 2 * 275 / 3 = 341.6667.
    for (const int s : {3, 4}) {
        const PlotGeometry g = plotGeometry(scale(0, 10, ScaleType::linear), s);
        EXPECT_DOUBLE_EQ(g.yOf(-s), 250);
        EXPECT_DOUBLE_EQ(g.yOf(0), 525);
        EXPECT_DOUBLE_EQ(g.yOf(s), 800);
    }
    const PlotGeometry g3 = plotGeometry(scale(0, 10, ScaleType::linear), 3);
    EXPECT_NEAR(g3.yOf(-2), 341.6667, 1e-4);
    // A cumulative 50 % lies a hair below the middle: the quantile of 0.5
    // is a tiny negative number.
    EXPECT_NEAR(g3.yOf(normalQuantile(0.5)), 525, 1e-3);
}

TEST(PlotGeometry, SigmaScaleFromTheConfiguration)
{
    // The plot takes its S from the typed settings.
    const auto sigmaScaleOf = [](const char* text) {
        Configuration configuration;
        configuration[cfg::sigmaScale] = text;
        return readSettings(configuration).sigmaScale.get();
    };
    EXPECT_EQ(sigmaScaleOf("3"), 3);
    EXPECT_EQ(sigmaScaleOf("4"), 4);
    // An empty, zero, non-numeric or negative S ends in the same failure code, so a plot cannot go
    // on with a scale it would have to divide by.
    for (const char* wrong : {"", "0", "X", "-3"}) {
        try {
            sigmaScaleOf(wrong);
            ADD_FAILURE() << "no failure for '" << wrong << "'";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.code(), FailureCode::DivisionByZero);
        }
    }
}

TEST(PlotGeometry, StatisticsRowHeights)
{
    // Rows count from 1 and go downwards. Mode 12 spaces them evenly by 25, whereas mode 9 has a
    // first gap of 23 and then 26, which is why each height is listed.
    const std::vector<int> mode12 = {128, 103, 78, 53, 28};
    const std::vector<int> mode9 = {124, 101, 75, 49, 23};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(statisticsRowY(k, 12), mode12[static_cast<std::size_t>(k - 1)]);
        EXPECT_EQ(statisticsRowY(k, 9), mode9[static_cast<std::size_t>(k - 1)]);
    }
}

TEST(PlotGeometry, TickTables)
{
    // Ticks are cumulative percentages, not sigmas. The fine ones depend on S, and for S = 4 they
    // reach past the last coarse tick.
    const auto coarse = coarseTicks();
    ASSERT_EQ(coarse.size(), 23u);
    EXPECT_DOUBLE_EQ(coarse.front(), 0.01);
    EXPECT_DOUBLE_EQ(coarse.back(), 99.99);
    EXPECT_EQ(fineTicks(3).size(), 74u);
    EXPECT_EQ(fineTicks(4).size(), 48u);
    EXPECT_DOUBLE_EQ(fineTicks(4).back(), 99.995);
    for (const int s : {3, 4}) {
        const auto fine = fineTicks(s);
        // Strictly rising order also rules out a tick listed twice.
        for (std::size_t i = 1; i < fine.size(); ++i)
            EXPECT_LT(fine[i - 1], fine[i]) << "S " << s << " at " << i;
    }
}

TEST(PlotGeometry, AxisTexts)
{
    // A blank takes the place of the minus sign, so labels keep the same width.
    EXPECT_EQ(sigmaLabel(-3), "-3");
    EXPECT_EQ(sigmaLabel(0), " 0");
    EXPECT_EQ(sigmaLabel(4), " 4");

    struct Case {
        double percent;
        const char* left;
        const char* right;
    };
    // Left labels are padded to six characters and drop the zero before the point. Right labels
    // show 100 minus the percentage after one blank; 100 - 99.8 is not exactly .2 in binary, so
    // the text has to be rounded.
    const Case cases[] = {
        {.01, "   .01", " 99.99"}, {.05, "   .05", " 99.95"}, {.2, "    .2", " 99.8"}, {2, "     2", " 98"},
        {50, "    50", " 50"},     {99.5, "  99.5", " .5"},   {99.8, "  99.8", " .2"}, {99.99, " 99.99", " .01"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(probabilityLabel(c.percent), c.left) << c.percent;
        EXPECT_EQ(complementLabel(c.percent), c.right) << c.percent;
    }
}

// The labels of the probability axis a plot draws, from the bottom up.
std::vector<std::string> leftLabels(int s, int mode)
{
    std::vector<std::string> labels;
    for (const double p : coarseTicks()) {
        // A tick is kept when its quantile lies within -s to s. For S = 3 that starts at about .13
        // %, so .05 falls out and .2 is the lowest label.
        const double z = normalQuantile(p / 100);
        if (z >= -s && z <= s && probabilityLabelsShown(p, s, mode))
            labels.push_back(probabilityLabel(p));
    }
    return labels;
}

TEST(PlotGeometry, ProbabilityLabelsOfTheSigmaScales)
{
    const std::vector<std::string> three = {"    .2", "    .5", "     1", "     2", "     5", "    10", "    20",
                                            "    30", "    40", "    50", "    60", "    70", "    80", "    90",
                                            "    95", "    98", "    99", "  99.5", "  99.8"};
    EXPECT_EQ(leftLabels(3, 12), three);
    EXPECT_EQ(leftLabels(3, 9), three);

    EXPECT_EQ(leftLabels(4, 12).size(), 23u);
    EXPECT_EQ(leftLabels(4, 12).front(), "   .01");
    EXPECT_EQ(leftLabels(4, 12).back(), " 99.99");

    // Graphics mode 9 leaves out the labels that would collide there.
    const std::vector<std::string> four9 = {"   .01", "   .05", "    .5", "     2", "     5", "    10",
                                            "    20", "    30", "    50", "    70", "    80", "    90",
                                            "    95", "    98", "  99.5", " 99.95", " 99.99"};
    EXPECT_EQ(leftLabels(4, 9), four9);
    // These six and the seventeen labels above make up the 23 coarse ticks.
    for (const double p : {.2, 1.0, 40.0, 60.0, 99.0, 99.8})
        EXPECT_FALSE(probabilityLabelsShown(p, 4, 9)) << p;
}

TEST(PlotGeometry, ValueAxisLabelsLeaveRoomByTheLengthOfTheFormat)
{
    // Eight characters need more than 80 units; tenths lie 42 apart, so
    // only every second middle label fits; the maximum needs 72.
    const PlotGeometry g = plotGeometry(scale(0, 10, ScaleType::linear), 3);
    const std::vector<PlacedText> wide = valueAxisLabels(g, "####0.00");
    ASSERT_EQ(wide.size(), 6u);
    // A label starts 3 units per format character left of its tick: 8 characters give 100 - 24 =
    // 76. The length of the format counts, not that of the text, so "10.00" is shifted by the same
    // 24 to 496.
    EXPECT_EQ(wide[0].x, 76);
    EXPECT_EQ(wide[0].y, 239);
    EXPECT_EQ(wide[0].text, "0.00");
    const int xs[] = {160, 244, 328, 412};
    const char* texts[] = {"2.00", "4.00", "6.00", "8.00"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(wide[i + 1].x, xs[i]);
        EXPECT_EQ(wide[i + 1].y, 241);
        EXPECT_EQ(wide[i + 1].text, texts[i]);
    }
    EXPECT_EQ(wide[5].x, 496);
    EXPECT_EQ(wide[5].text, "10.00");
    // Nine characters: every third tenth, and the maximum lies too close.
    const std::vector<PlacedText> crowded =
        valueAxisLabels(plotGeometry(scale(0, 9, ScaleType::linear), 3), "#####0.00");
    // Tenths are 0.9 apart here, which leaves 0, 2.70, 5.40 and 8.10; the 9.00 at the end would
    // stand only 42 units after the last of them.
    ASSERT_EQ(crowded.size(), 4u);
    EXPECT_EQ(crowded[1].text, "2.70");
    EXPECT_EQ(crowded.back().text, "8.10");

    const std::vector<PlacedText> narrow = valueAxisLabels(g, "#0");
    // Two characters fit at each tenth: both ends and the nine between them.
    ASSERT_EQ(narrow.size(), 11u);
    EXPECT_EQ(narrow.front().x, 94);
    EXPECT_EQ(narrow[5].text, "5");
    EXPECT_EQ(narrow.back().x, 514);
    EXPECT_EQ(narrow.back().text, "10");
}

TEST(PlotGeometry, ValueAxisLabelsOfALogarithmicScale)
{
    // On a LOG scale the tenths of the data range crowd towards the right.
    const PlotGeometry g = plotGeometry(scale(1, 100, ScaleType::logarithm), 3);
    const std::vector<PlacedText> labels = valueAxisLabels(g, "##0");
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.front().text, "1");
    // Three characters need more than 27 units, 9 for each, between one label's start and the
    // next.
    for (std::size_t i = 1; i < labels.size(); ++i)
        EXPECT_GT(labels[i].x - labels[i - 1].x, 27) << labels[i].text;
    // The first tenth of 1 to 100 is 1 + 9.9 = 10.9. Its label is placed by that exact value, 9
    // units to the left for three characters, and only the text is rounded to 11.
    const int x109 = static_cast<int>(std::nearbyint(g.xOf(std::log(10.9)) - 9));
    EXPECT_EQ(labels[1].x, x109);
    EXPECT_EQ(labels[1].text, "11");
}

}  // namespace
}  // namespace zyl
