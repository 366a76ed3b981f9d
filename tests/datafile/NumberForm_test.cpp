/*
 * Checks both directions between numbers and their text: the writers give a sign column, at most
 * seven digits for a single and an exponent where needed, and the readers take the number a text
 * begins with. Tables fix single examples, and loops over random values write a number, read it
 * back and write it again. Values too large for single precision must end in a Failure with the
 * code Overflow, or in no value from storableNumber. The last tests compare the reader of singles
 * with std::from_chars, bit for bit where plain decimals are concerned.
 */
#include "datafile/NumberForm.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

#include "platform/Failure.h"

namespace zyl {
namespace {

struct SingleCase {
    float value;
    const char* text;
};

class NumberFormSingleTest : public testing::TestWithParam<SingleCase> {};

TEST_P(NumberFormSingleTest, WritesTheShortestFormWithABlankAfter)
{
    EXPECT_EQ(numberFormSingle(GetParam().value), GetParam().text);
}

// The first column holds the minus sign or a blank, and minus zero is written as zero. 1234567 has
// seven digits and stays plain, while 12345678 is rounded to 1.234568E+07. For small values the
// length decides: 1.5e-5 ends at the sixth decimal and stays plain, but 1/30000 would need eleven
// decimals for its seven digits and gets an exponent.
INSTANTIATE_TEST_SUITE_P(Examples, NumberFormSingleTest,
                         testing::Values(SingleCase{1.5f, " 1.5 "}, SingleCase{0.25f, " .25 "},
                                         SingleCase{-3.0f, "-3 "}, SingleCase{2.0f, " 2 "}, SingleCase{0.0f, " 0 "},
                                         SingleCase{-0.0f, " 0 "}, SingleCase{12345678.0f, " 1.234568E+07 "},
                                         SingleCase{1234567.0f, " 1234567 "}, SingleCase{10000000.0f, " 1E+07 "},
                                         SingleCase{0.1f, " .1 "}, SingleCase{-0.25f, "-.25 "},
                                         SingleCase{1e-20f, " 1E-20 "}, SingleCase{3.4e38f, " 3.4E+38 "},
                                         SingleCase{1.0f / 3.0f, " .3333333 "}, SingleCase{0.0001f, " .0001 "},
                                         SingleCase{1.5e-5f, " .000015 "},
                                         SingleCase{1.0f / 30000.0f, " 3.333333E-05 "}, SingleCase{100.0f, " 100 "},
                                         SingleCase{-1.234567e-12f, "-1.234567E-12 "}));

TEST(NumberForm, LargestSingleRoundsDownSoThatItStillReadsBack)
{
    // The largest float is about 3.4028235E+38. Cut to seven digits it gives 3.402823E+38, just
    // below it; one step higher, 3.402824E+38 would overflow when read.
    const float largest = std::numeric_limits<float>::max();
    EXPECT_EQ(numberFormSingle(largest), " 3.402823E+38 ");
    EXPECT_TRUE(std::isfinite(singleFromText(numberFormSingle(largest))));
}

TEST(NumberForm, IntegersAndDoubles)
{
    EXPECT_EQ(numberFormInteger(25), " 25 ");
    EXPECT_EQ(numberFormInteger(0), " 0 ");
    EXPECT_EQ(numberFormInteger(-810), "-810 ");
    EXPECT_EQ(numberFormDouble(3.14159265358979), " 3.14159265358979 ");
    EXPECT_EQ(numberFormDouble(0.1), " .1 ");
    EXPECT_EQ(numberFormDouble(1.0 / 3.0), " .3333333333333333 ");
    EXPECT_EQ(numberFormDouble(1e300), " 1E+300 ");
    // Doubles stay plain for longer than singles: this value takes ten decimals without an
    // exponent, the one below does not.
    EXPECT_EQ(numberFormDouble(-2.5e-9), "-.0000000025 ");
    EXPECT_EQ(numberFormDouble(-2.5e-17), "-2.5E-17 ");
}

TEST(NumberForm, PlainSingleNeverUsesAnExponent)
{
    // Still rounded to seven digits, with a zero filling the last place: 12345678 becomes
    // 12345680. Unlike the other forms, this one has no blank after it.
    EXPECT_EQ(plainNumberSingle(12345678.0f), " 12345680");
    EXPECT_EQ(plainNumberSingle(0.25f), " .25");
    EXPECT_EQ(plainNumberSingle(-3.0f), "-3");
    EXPECT_EQ(plainNumberSingle(0.0f), " 0");
    EXPECT_EQ(plainNumberSingle(1.5e-5f), " .000015");
    EXPECT_EQ(plainNumberSingle(1e-7f), " .0000001");
    EXPECT_EQ(plainNumberSingle(3.4e38f), " 340000000000000000000000000000000000000");
}

TEST(NumberForm, AStorableNumberFitsSinglePrecision)
{
    // The result keeps double precision and only its size is checked against a single. So 1E-50 is
    // accepted although a float would make it zero, and 1E39 gives no value. A text without a
    // number counts as 0.
    EXPECT_EQ(storableNumber("3.4E38"), 3.4e38);
    EXPECT_EQ(storableNumber("1D3 = SAMPLE SIZE"), 1000.0);
    EXPECT_EQ(storableNumber("abc"), 0.0);
    EXPECT_EQ(storableNumber("1E-50"), 1e-50);
    EXPECT_FALSE(storableNumber("1E39"));
    EXPECT_FALSE(storableNumber("-1E400"));
}

TEST(NumberForm, NonFiniteValuesAreAnOverflow)
{
    try {
        numberFormSingle(std::numeric_limits<float>::infinity());
        // Reached only if nothing was thrown, so a silent return fails the test.
        FAIL();
    } catch (const Failure& f) {
        EXPECT_EQ(f.code(), FailureCode::Overflow);
    }
}

// Every text written reads back to a value that is written as the same
// text; a value with a decimal form of at most 7 digits reads back exactly.
TEST(NumberForm, SingleFormReadsBackOverManyValues)
{
    // The fixed seed gives the same values in each run, so a failure can be repeated.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::uint32_t> bits;
    // The largest product, 9999999e31, is just under 1E+38 and fits a float; the smallest, 1e-44,
    // lies among the denormal values.
    std::uniform_int_distribution<int> mantissa(1, 9999999), exponent(-44, 31);
    for (int i = 0; i < 200000; ++i) {
        // Random bits reach the whole range of floats, denormals included. They also give
        // infinities and NaNs, which are skipped because the writer throws for non-finite values.
        const float any = std::bit_cast<float>(bits(random));
        if (!std::isfinite(any))
            continue;
        const std::string text = numberFormSingle(any);
        const float back = singleFromText(text);
        // Texts are compared, not values: seven digits cannot tell all floats apart, so back may
        // differ from the value that was written.
        EXPECT_EQ(numberFormSingle(back), text) << text;
        // Half a unit of the 7th digit, plus the rounding to single precision.
        const double relative = any == 0 ? 0 : std::fabs((static_cast<double>(back) - any) / any);
        // The error is largest for digits near 1.000000: 5e-7 from the seventh digit and about
        // 6e-8 from the float, together 5.6e-7. Denormals have fewer bits, so the bound does not
        // hold for them.
        if (std::fabs(any) >= std::numeric_limits<float>::min()) {
            EXPECT_LE(relative, 6e-7) << text;
        }

        const float seven =
            std::strtof((std::to_string(mantissa(random)) + "e" + std::to_string(exponent(random))).c_str(), nullptr);
        if (seven != 0 && std::isfinite(seven)) {
            EXPECT_EQ(singleFromText(numberFormSingle(seven)), seven) << numberFormSingle(seven);
        }
        // EXPECT checks let the loop go on; stopping here keeps one fault from filling the output
        // with thousands of messages.
        if (HasFailure())
            return;
    }
    for (float v : {1e-20f, 3.4e38f, 12345678.0f, 0.1f, -0.25f, 1e-45f, 8388609.0f})
        EXPECT_EQ(numberFormSingle(singleFromText(numberFormSingle(v))), numberFormSingle(v));
    // 12345678 is left out here because it reads back as 12345680.
    for (float v : {1e-20f, 3.4e38f, 0.1f, -0.25f})
        EXPECT_EQ(singleFromText(numberFormSingle(v)), v);
}

TEST(NumberForm, DoubleFormReadsBack)
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (int i = 0; i < 20000; ++i) {
        // The remainder is unsigned, so it is cast before 20 is taken away; 3 - 20 would otherwise
        // wrap round instead of giving -17. The exponents run from -20 to 19.
        const double v = unit(random) * std::pow(10.0, static_cast<int>(random() % 40) - 20);
        const std::string text = numberFormDouble(v);
        EXPECT_EQ(numberFormDouble(doubleFromText(text)), text);
    }
}

struct ReadCase {
    const char* text;
    float value;
};

class LeadingNumberTest : public testing::TestWithParam<ReadCase> {};

TEST_P(LeadingNumberTest, ReadsTheNumberTheTextBeginsWith)
{
    EXPECT_EQ(singleFromText(GetParam().text), GetParam().value);
}

// Reading stops at the first character that cannot continue the number. D marks an exponent as E
// does, and an exponent mark without digits is ignored, so "5E" and "5e+" both give 5. Texts
// without digits, and values too small for a float, give 0.
INSTANTIATE_TEST_SUITE_P(Texts, LeadingNumberTest,
                         testing::Values(ReadCase{" 25 = SAMPLE SIZE", 25}, ReadCase{"25", 25},
                                         ReadCase{" .25 ", 0.25f}, ReadCase{"-3", -3}, ReadCase{"+4.5", 4.5f},
                                         ReadCase{"1.234568E+07", 12345680}, ReadCase{"1D3", 1000},
                                         ReadCase{"2e-1x", 0.2f}, ReadCase{"5E", 5}, ReadCase{"7.", 7},
                                         ReadCase{"abc", 0}, ReadCase{"", 0}, ReadCase{"-", 0}, ReadCase{"1E-60", 0},
                                         ReadCase{"1E3", 1000}, ReadCase{"+1e+2x", 100}, ReadCase{"-.5E-1", -0.05f},
                                         ReadCase{"5e+", 5}, ReadCase{"1.5d2", 150}, ReadCase{"  12,5", 12}));

TEST(NumberForm, NumbersBeyondSinglePrecisionAreAnOverflow)
{
    // The found flag tells a missing number from a written zero; singleFromText returns 0 for
    // both.
    EXPECT_FALSE(leadingNumber("NONE").found);
    EXPECT_TRUE(leadingNumber(" -.5").found);
    try {
        singleFromText("1E39");
        FAIL();
    } catch (const Failure& f) {
        EXPECT_EQ(f.code(), FailureCode::Overflow);
    }
    EXPECT_EQ(doubleFromText("1E39"), 1e39);
}

}  // namespace
}  // namespace zyl

namespace zyl {
namespace {

// Plain decimals are read on a short path; it must give the very value of
// the correctly rounded general reading, down to the last bit.
TEST(NumberForm, PlainDecimalsReadAsTheGeneralReaderReadsThem)
{
    std::mt19937 random(99);
    for (int i = 0; i < 200000; ++i) {
        // One to ten digits, so the texts fall on both sides of the nine-digit limit of the short
        // path.
        const int digits = 1 + static_cast<int>(random() % 10);
        std::string text = random() % 2 ? "-" : "";
        std::string mantissa;
        for (int d = 0; d < digits; ++d)
            mantissa += static_cast<char>('0' + random() % 10);
        // The point may stand before the first digit or after the last, as in ".123" and "123.".
        const std::size_t point = random() % (mantissa.size() + 1);
        text += mantissa.substr(0, point) + "." + mantissa.substr(point);
        float expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        ASSERT_EQ(singleFromText(text), expected) << text;
        // A blank in front and a blank and comma behind must not change the value. The expected
        // one comes from the bare text, as from_chars does not skip blanks.
        ASSERT_EQ(singleFromText(" " + text + " ,"), expected) << text;
    }
}

// The texts where a short reader that rounds twice or drops a digit goes
// wrong: points halfway between two floats (a tie goes to the even one) and
// nine digits, the most the short path takes, beside the first that it
// leaves to the general reader.
TEST(NumberForm, PlainDecimalsAtHalfwayPointsAndTheDigitLimit)
{
    // From 8388608 up, neighbouring floats are 1 apart, so 8388608.5 goes to 8388608 and 8388609.5
    // to 8388610. From 16777216 they are 2 apart, and 16777217 goes to 16777216.
    for (const char* text :
         {"8388608.5",  "8388609.5",  "16777217",    "16777219",   "-16777217",  "33554434",   "33554438",
          "0.50000003", "999999999",  "123456789",   "12345678.9", "1.00000006", "0.00000001", "99999999.9",
          "9999999999", "1234567891", "0.000000015", "4.99999985", "0.1",        "000000001.5"}) {
        float expected = 0;
        std::from_chars(text, text + std::strlen(text), expected);
        EXPECT_EQ(singleFromText(text), expected) << text;
        // None of the texts reads as 1, so a value left unwritten shows up.
        float item = 1;
        EXPECT_TRUE(singleFromItem(text, item));
        EXPECT_EQ(item, expected) << text;
    }
    // Where singleFromText would give 0, singleFromItem returns false and leaves the variable
    // alone. Starting from 7 makes a stray zero visible.
    float untouched = 7;
    EXPECT_FALSE(singleFromItem("X1", untouched));
    EXPECT_FALSE(singleFromItem(" .", untouched));
    EXPECT_EQ(untouched, 7);
}

}  // namespace
}  // namespace zyl
