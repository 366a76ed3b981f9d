/*
 * Checks how the editor's statistics line is put together: first the choice of a number picture by
 * the size of the figure, then whole lines built with those pictures. The table sits on both sides
 * of the limits where the picture changes, and the average has further pictures for negative
 * figures.
 */
#include "editor/StatisticsLine.h"

#include <gtest/gtest.h>

#include "ui/DatafileSummary.h"

namespace zyl {
namespace {

struct PictureCase {
    double v;
    const char* average;
    const char* deviation;
};

class PicturesTest : public testing::TestWithParam<PictureCase> {};

TEST_P(PicturesTest, TheLastRuleThatAppliesChoosesThePicture)
{
    EXPECT_EQ(averagePicture(GetParam().v), GetParam().average) << GetParam().v;
    // An empty deviation marks a negative figure, which a standard deviation cannot be, so only
    // the average is checked.
    if (GetParam().deviation[0] != '\0') {
        EXPECT_EQ(summaryDeviationMask(GetParam().v), GetParam().deviation) << GetParam().v;
    }
}

// The limits lie half a unit below the powers of ten: 999 still fits "####.####", but 999.5 would
// round to 1000 and takes "#####.###".
INSTANTIATE_TEST_SUITE_P(
    Values, PicturesTest,
    testing::Values(PictureCase{0, " #.######", "#.#######"}, PictureCase{0.0099999, " #.######", "#.#######"},
                    PictureCase{0.01, " ##.#####", "##.######"}, PictureCase{0.5, " ##.#####", "##.######"},
                    PictureCase{1, " ####.###", "####.####"}, PictureCase{999, " ####.###", "####.####"},
                    PictureCase{999.5, " ####.###", "#####.###"}, PictureCase{9999, " ####.###", "#####.###"},
                    PictureCase{9999.5, " ######.#", "######.##"}, PictureCase{99999.5, " ######.#", "#########"},
                    PictureCase{999999.5, "#########", "#########"}, PictureCase{-0.5, " ##.#####", ""},
                    PictureCase{-1, "#####.###", ""}, PictureCase{-9999, "#####.###", ""},
                    PictureCase{-9999.5, "#######.#", ""}, PictureCase{-999999.5, "#########", ""}));

TEST(StatisticsLine, NAverageAndDeviationInTheirColumns)
{
    EXPECT_EQ(statisticsLine(1, 12.5, 0), "   1       12.500   0.0000000");
    EXPECT_EQ(statisticsLine(5, 3, 1.5811388), "   5        3.000      1.5811");
    EXPECT_EQ(statisticsLine(2000, -0.25, 0.005), "2000     -0.25000   0.0050000");
    EXPECT_EQ(statisticsHeading(), "          n         AVG         \xE5");
}

}  // namespace
}  // namespace zyl
