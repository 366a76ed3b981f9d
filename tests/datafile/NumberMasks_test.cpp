#include "datafile/NumberMasks.h"

#include <gtest/gtest.h>

namespace zyl {
namespace {

struct MaskCase {
    double value;
    const char* mask;
    const char* expected;
};

class FormatWithMaskTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(FormatWithMaskTest, WritesValueUnderMask)
{
    const MaskCase& c = GetParam();
    EXPECT_EQ(formatWithMask(c.value, c.mask), c.expected) << c.value << " under " << c.mask;
}

INSTANTIATE_TEST_SUITE_P(Masks, FormatWithMaskTest,
                         ::testing::Values(
                             // Runs of "#" take digits and print nothing for places left over;
                             // runs of "0" print a zero for each.
                             MaskCase{12.5, "##0.###0", "12.50"}, MaskCase{12.34567, "##0.###0", "12.3457"},
                             MaskCase{12, "##0.###0", "12.0"}, MaskCase{0.001234, "0.#####0", "0.001234"},
                             MaskCase{0.5, "0.#####0", "0.50"}, MaskCase{5.5, "##0.00", "5.50"},
                             MaskCase{0.005, ".######0", ".0050"},
                             // Integer part 0 has no digit: "#" prints nothing, "0" prints 0.
                             MaskCase{0.4, "#0", "0"}, MaskCase{0.4, "#", ""}, MaskCase{0.25, "#.##", ".25"},
                             // Digits beyond the placeholders are all written.
                             MaskCase{123456, "#0", "123456"}, MaskCase{99.999, "0.00", "100.00"},
                             // The minus sign goes in front of the first digit.
                             MaskCase{-5000.5, "####0.#0", "-5000.50"}, MaskCase{-0.25, "#.##", "-.25"},
                             MaskCase{-3, "  ###0", "  -3"},
                             // A value that rounds to zero carries no sign.
                             MaskCase{-0.001, "##0.00", "0.00"},
                             // Other characters are copied as they stand; a free "#" prints
                             // nothing, so the blanks of "  ####" stay in front of the digits.
                             MaskCase{25, "  ####", "  25"}, MaskCase{130, "######", "130"},
                             // Rounding to the mask's decimals, also for the axis label formats.
                             MaskCase{2.345678, "###0.00", "2.35"}, MaskCase{10, "###0.00", "10.00"},
                             MaskCase{7.6, "##0", "8"}, MaskCase{100, "##0.00", "100.00"}));

struct PaddedCase {
    double value;
    const char* expected;
};

class FormatValueTest : public ::testing::TestWithParam<PaddedCase> {};

TEST_P(FormatValueTest, ChoosesMaskByMagnitude)
{
    const PaddedCase& c = GetParam();
    EXPECT_EQ(formatValue(c.value), c.expected) << c.value;
}

INSTANTIATE_TEST_SUITE_P(Values, FormatValueTest,
                         ::testing::Values(PaddedCase{0, "     0.0"}, PaddedCase{0.001234, "0.001234"},
                                           PaddedCase{0.0099999998, "   0.010"},  // the single-precision 0.01
                                           PaddedCase{0.5, "    0.50"}, PaddedCase{3, "     3.0"},
                                           PaddedCase{12.34567, " 12.3457"}, PaddedCase{123.456, " 123.456"},
                                           PaddedCase{12345.6, " 12345.6"}, PaddedCase{1234567, " 1234567"},
                                           PaddedCase{123456789, "99999999"}, PaddedCase{-0.5, "   -0.50"},
                                           PaddedCase{-12.5, "  -12.50"}, PaddedCase{-250.5, " -250.50"},
                                           PaddedCase{-5000.5, "-5000.50"}, PaddedCase{-50000.4, "  -50000"},
                                           PaddedCase{-123456789, "-9999999"}));

TEST(FormatValueTest, SingleThousandthsBoundary)
{
    // 0.01 exactly (double) lies above the single-precision 0.01: two digits
    // before the point are allowed.
    EXPECT_EQ(formatValue(0.01), "   0.010");
    EXPECT_EQ(formatValue(0.009), "  0.0090");
}

class FormatDeviationTest : public ::testing::TestWithParam<PaddedCase> {};

TEST_P(FormatDeviationTest, ChoosesMaskByMagnitude)
{
    const PaddedCase& c = GetParam();
    EXPECT_EQ(formatDeviation(c.value), c.expected) << c.value;
}

INSTANTIATE_TEST_SUITE_P(Deviations, FormatDeviationTest,
                         ::testing::Values(PaddedCase{0.005, "   .0050"}, PaddedCase{0, "      .0"},
                                           PaddedCase{0.5, "    0.50"}, PaddedCase{1.5811388, "   1.581"},
                                           PaddedCase{999, "   999.0"}, PaddedCase{1234.5678, " 1234.57"},
                                           PaddedCase{12345.67, " 12345.7"}, PaddedCase{123456.7, "  123457"},
                                           PaddedCase{123456789, "99999999"}));

TEST(PadLeftTest, PadsShortTextAndKeepsLongText)
{
    EXPECT_EQ(padLeft("5.50", 6), "  5.50");
    EXPECT_EQ(padLeft("100.00", 6), "100.00");
    EXPECT_EQ(padLeft("1000.00", 6), "1000.00");
}

}  // namespace
}  // namespace zyl
