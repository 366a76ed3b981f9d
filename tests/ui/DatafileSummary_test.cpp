/*
 * Reads a small datafile, draws its summary table in rows 18 to 23 and compares whole rows with
 * the expected text. The datafile must be loaded before the table is drawn, as otherwise those
 * rows stay blank. The number masks are also tested by themselves at the limits where one mask
 * gives way to the next.
 */
#include "ui/DatafileSummary.h"

#include <gtest/gtest.h>

#include "dialogs/LoadDialog.h"
#include "support/DatafileTestFolder.h"

namespace zyl {
namespace {

using test::datafileText;

class DatafileSummaryTest : public test::DatafileTestFolder {
protected:
    void load()
    {
        // Each dataset stands for one kind of row: raw data, value and frequency pairs, a single
        // value, an empty set, and negative together with large numbers.
        put("MIXED.ZYL", datafileText("MIXED", {{"RAW", "1 2 3 4 5"},
                                                {"%CLASSES", "10 2 20 2"},
                                                {"ONE", "7.5"},
                                                {"", ""},
                                                {"NEGATIVE", "-12345.5 -0.5 2000000"}}));
        // The reader returns a false result when the file was read.
        ASSERT_FALSE(readDatafile(m->machine, *state, "MIXED", false));
        m->screen.text.setColour(7, 3);
        m->screen.text.clear();
    }
};

TEST_F(DatafileSummaryTest, ShowsEveryDatasetThroughTheMasks)
{
    load();
    showDatafileSummary(m->machine, *state, state->c4Correction);
    EXPECT_EQ(at(18), "  Datafile: MIXED          n          Avg         \xE5          Min        Max     ");
    EXPECT_EQ(at(19), "  1) RAW                    5      3.00000      1.5811    1.00000    5.00000    ");
    // The numbers are pairs, 10 twice and 20 twice, so n is 4 and the average 15; the sigma column
    // stays blank for this set.
    EXPECT_EQ(at(20), "  2) %CLASSES               4     15.00000               10.00000   20.00000    ");
    // A single value has only its count and average shown; sigma, minimum and maximum stay blank.
    EXPECT_EQ(at(21), "  3) ONE                    1      7.50000" + std::string(38, ' '));
    EXPECT_EQ(at(22), "  4)" + std::string(76, ' '));
    // The average is 1987654 / 3 = 662551.33, and a mask with one decimal shows it as 662551.3.
    EXPECT_EQ(at(23), "  5) NEGATIVE               3     662551.3     1158281   -12345.5    2000000    ");
    EXPECT_EQ(m->screen.text.cell(18, 13).fg, 15);  // the name
    EXPECT_EQ(m->screen.text.cell(18, 28).fg, 1);
    EXPECT_EQ(m->screen.text.cell(19, 3).fg, 15);  // the dataset number
    EXPECT_EQ(m->screen.text.cell(19, 6).fg, 0);
    EXPECT_EQ(m->screen.text.cell(19, 6).bg, 3);
}

TEST_F(DatafileSummaryTest, WithC4TheSigmaColumnIsCorrected)
{
    load();
    state->c4Correction = true;
    showDatafileSummary(m->machine, *state, state->c4Correction);
    EXPECT_EQ(at(18, 51, 4), "\xE5/C4");
    // For n = 5 the factor c4 is about 0.9400, so 1.5811 becomes 1.5811 / 0.9400 = 1.6821.
    EXPECT_EQ(at(19, 46, 9), "   1.6821");
    // The corrected figure is also kept in the dataset, so code that reads it later sees it too.
    EXPECT_NEAR(state->datafile.dataset(1).standardDeviation, 1.682088, 1e-6);
}

TEST_F(DatafileSummaryTest, NothingWithoutALoadedDatafile)
{
    showDatafileSummary(m->machine, *state, state->c4Correction);
    for (int r = 18; r <= 23; ++r)
        EXPECT_EQ(at(r), std::string(80, ' '));
}

struct MaskCase {
    double v;
    const char* value;
    // Null where the value is negative, since a standard deviation cannot be; the test then skips
    // the second mask.
    const char* deviation;
};

class SummaryMaskTest : public testing::TestWithParam<MaskCase> {};

TEST_P(SummaryMaskTest, ChosenByTheValue)
{
    EXPECT_EQ(summaryValueMask(GetParam().v), GetParam().value) << GetParam().v;
    if (GetParam().deviation) {
        EXPECT_EQ(summaryDeviationMask(GetParam().v), GetParam().deviation) << GetParam().v;
    }
}

// Smaller numbers get more decimals. The value mask widens at 999 and not at 1000: 998.5 still has
// three places before the point, 999 has four. The float 0.01f is slightly less than the double
// 0.01, yet both must fall on the upper side of that limit, while 0.0099999 falls below it. From
// -1 down the masks have no leading blank, as the sign needs a place.
INSTANTIATE_TEST_SUITE_P(
    Ranges, SummaryMaskTest,
    testing::Values(MaskCase{1e6 + 1, "#########", "#########"}, MaskCase{999999, " ######.#", "#########"},
                    MaskCase{100000, " ######.#", "#########"}, MaskCase{99999, " ######.#", "######.##"},
                    MaskCase{10000, " ######.#", "######.##"}, MaskCase{9999, " ####.###", "#####.###"},
                    MaskCase{999, " ####.###", "####.####"}, MaskCase{998.5, " ###.####", "####.####"},
                    MaskCase{99, " ###.####", "####.####"}, MaskCase{1, " ##.#####", "####.####"},
                    MaskCase{0.5, " ##.#####", "##.######"}, MaskCase{0.01, " ##.#####", "##.######"},
                    MaskCase{static_cast<double>(0.01f), " ##.#####", "##.######"},
                    MaskCase{0.0099999, " #.######", "#.#######"}, MaskCase{0, " #.######", "#.#######"},
                    MaskCase{-0.5, " ##.#####", nullptr}, MaskCase{-1, "#####.###", nullptr},
                    MaskCase{-9999, "#####.###", nullptr}, MaskCase{-10000, "#######.#", nullptr},
                    MaskCase{-999999, "#######.#", nullptr}, MaskCase{-1000000, "#########", nullptr}));

}  // namespace
}  // namespace zyl
