/*
 * Checks how numbers become the short texts of the editor's cells, and which number a cell keeps
 * when its text cannot show all of it. A positive number starts with a blank where a negative one
 * has its minus, and the zero before a decimal point is dropped. Stored, imported and frequency
 * numbers each have their own function, and toggledMark works on the finished text.
 */
#include "editor/CellText.h"

#include <gtest/gtest.h>

#include "datafile/NumberForm.h"

namespace zyl {
namespace {

// The value is a float, as datasets store it. 12345678 is still exact in a float, so the 12345680
// expected for it comes from rounding to seven digits.
struct StoredCase {
    float value;
    const char* text;
};

class StoredNumberTextTest : public testing::TestWithParam<StoredCase> {};

TEST_P(StoredNumberTextTest, ShowsSevenDigitsInPlainNotationInNineCharacters)
{
    EXPECT_EQ(storedNumberText(GetParam().value), GetParam().text);
}

// The switch to an exponent depends on the room: 1e-7 just fits as " .0000001", sign place
// included, while 1e-8 would need a tenth character.
INSTANTIATE_TEST_SUITE_P(Numbers, StoredNumberTextTest,
                         testing::Values(StoredCase{0.25f, " .25"}, StoredCase{-3.0f, "-3"},
                                         StoredCase{12345678.0f, " 12345680"}, StoredCase{1.5f, " 1.5"},
                                         StoredCase{0.0f, " 0"}, StoredCase{-0.125f, "-.125"},
                                         StoredCase{1.0f / 3.0f, " .3333333"}, StoredCase{-1.0f / 3.0f, "-.3333333"},
                                         StoredCase{-12345678.0f, "-12345680"}, StoredCase{0.001234567f, " .0012345"},
                                         // Beyond nine characters the digits before the point and the magnitude stay.
                                         StoredCase{123456789.0f, " 1.23E+08"}, StoredCase{-123456789.0f, "-1.23E+08"},
                                         StoredCase{1e-7f, " .0000001"}, StoredCase{1e-8f, " 1E-08"},
                                         StoredCase{3.4e38f, " 3.4E+38"}, StoredCase{1.2345e-6f, " 1.23E-06"}));

TEST(CellText, ImportedNumbersAreCutToNineCharactersKeepingTheMagnitude)
{
    // The digits are cut, not rounded: rounding would end in 3.141593.
    EXPECT_EQ(importedNumberText(3.14159265358979), " 3.141592");
    EXPECT_EQ(importedNumberText(0.1), " .1");
    EXPECT_EQ(importedNumberText(1.5e-5), " .000015");
    EXPECT_EQ(importedNumberText(-2.5), "-2.5");
    EXPECT_EQ(importedNumberText(123456789012.0), " 1.23E+11");
    EXPECT_EQ(importedNumberText(1.23456789e-17), " 1.23E-17");
    // The numbers of a datafile come over as the stored numbers are shown.
    for (float v : {0.25f, -3.0f, 12345678.0f, 1.0f / 3.0f})
        EXPECT_EQ(importedNumberText(doubleFromText(numberFormSingle(v))), storedNumberText(v)) << v;
}

// When only decimals are cut, the cell takes the number it shows, so 3.14159265358979 becomes
// 3.141592. With an exponent the full number is kept, since reading " 1.23E+11" back would lose
// 456789012.
TEST(CellText, AnImportedCellHoldsTheNumberItsTextShowsUnlessTheTextIsShortened)
{
    EXPECT_DOUBLE_EQ(importedNumberValue(3.14159265358979), 3.141592);
    EXPECT_DOUBLE_EQ(importedNumberValue(0.1), 0.1);
    EXPECT_DOUBLE_EQ(importedNumberValue(123456789012.0), 123456789012.0);
    EXPECT_DOUBLE_EQ(importedNumberValue(1.23456789e-17), 1.23456789e-17);
}

// Frequencies turn to an exponent sooner than stored numbers: 12345678 is " 1.23E+07" here but "
// 12345680" in storedNumberText.
TEST(CellText, FrequenciesAreTheirNumberFormWithoutTheBlankAfter)
{
    EXPECT_EQ(frequencyText(5.0f), " 5");
    EXPECT_EQ(frequencyText(2.5f), " 2.5");
    EXPECT_EQ(frequencyText(12345678.0f), " 1.23E+07");
}

// A marked text is ten characters, the star and the number right-aligned in nine. Unmarking takes
// off just the star, so "12345" comes back as "    12345" with its four blanks.
TEST(CellText, AMarkRightAlignsTheTextInNineAndUnmarkingKeepsTheBlanks)
{
    EXPECT_EQ(toggledMark("12345"), "*    12345");
    EXPECT_EQ(toggledMark(" .25"), "*      .25");
    EXPECT_EQ(toggledMark("-1234567"), "* -1234567");
    EXPECT_EQ(toggledMark(" 12345680"), "* 12345680");
    EXPECT_EQ(toggledMark("*    12345"), "    12345");
    EXPECT_TRUE(isMarked("*    12345"));
    EXPECT_FALSE(isMarked("    12345"));
    EXPECT_FALSE(isMarked(""));
}

}  // namespace
}  // namespace zyl
