#include "datafile/FormatField.h"

#include <gtest/gtest.h>

namespace zyl {
namespace {

struct FieldCase {
    const char* mask;
    double value;
    const char* text;
};

class FormatFieldTest : public testing::TestWithParam<FieldCase> {};

TEST_P(FormatFieldTest, FillsTheMask) { EXPECT_EQ(formatField(GetParam().mask, GetParam().value), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Masks, FormatFieldTest,
                         testing::Values(
                             // Right-aligned, fixed decimals, free positions blank.
                             FieldCase{" ##.#####", 3, "  3.00000"}, FieldCase{"####.####", 1.5811388, "   1.5811"},
                             FieldCase{"  ######", 25, "      25"}, FieldCase{"###", 440.4, "440"},
                             FieldCase{"#######", 0, "      0"},
                             // A zero before the point while a position is free.
                             FieldCase{" #.######", 0.005, " 0.005000"}, FieldCase{"##.######", 0.5, " 0.500000"},
                             FieldCase{".##", 0.5, ".50"},
                             // The minus sign takes a position; the zero goes when there is no room.
                             FieldCase{" ##.#####", -0.5, " -0.50000"}, FieldCase{"#.#", -0.5, "-.5"},
                             FieldCase{"#####.###", -1, "   -1.000"}, FieldCase{"#######.#", -12345.25, " -12345.2"},
                             // Ties go to the even neighbour; other values to the nearest.
                             FieldCase{"#", 2.5, "2"}, FieldCase{"#", 3.5, "4"}, FieldCase{"##.##", 0.125, " 0.12"},
                             FieldCase{"##.##", 0.126, " 0.13"}, FieldCase{"##.#", 9.96, "10.0"},
                             // A number that does not fit is written in full after "%".
                             FieldCase{"###", 1234, "%1234"}, FieldCase{"##.##", 123.456, "%123.46"},
                             FieldCase{"#.#", -1.5, "%-1.5"}, FieldCase{"##", 99.5, "%100"},
                             FieldCase{"#########", 1.5e12, "%1500000000000"},
                             // A point with no decimals after it stays.
                             FieldCase{"###.", 12, " 12."}));

TEST(FormatField, TextFieldIsCutOrPadded)
{
    EXPECT_EQ(formatField("\\              \\", "%WEIGHT"), "%WEIGHT         ");
    EXPECT_EQ(formatField("\\              \\", "A LEGEND LONGER THAN SIXTEEN"), "A LEGEND LONGER ");
    EXPECT_EQ(formatField("\\ \\", ""), "   ");
}

}  // namespace
}  // namespace zyl
