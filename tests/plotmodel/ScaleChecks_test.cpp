/*
 * Checks the entries that shape a plot's scale: spec limits, minimum and maximum, decimals and
 * scale type, along with the label format and preview labels derived from them. The first tests
 * call each check alone with tables of inputs, and the last ones run checkPlotSettings over a
 * whole datafile, where the checks meet in a fixed order and the first refusal wins. A refusal is
 * compared as data, a box height with its lines of text, so blanks in the messages count. A
 * dataset without values is given the minimum 1e35.
 */
#include "plotmodel/ScaleChecks.h"

#include <gtest/gtest.h>

#include "platform/Failure.h"

namespace zyl {
namespace {

const std::vector<std::string> orderBox{"Lower spec limit must ", "be less than upper spec", "limit!  (Enter 'NONE'",
                                        "for one-sided spec.)"};

// One pair of limits as typed, with what must come back. The lines and values are compared in
// refused rows too, so a refusal still has to return the trimmed text and the numbers read from
// it.
struct LimitsCase {
    const char* name;
    std::string lsl, usl;
    bool refused;
    bool limitsGiven;
    bool cleared;
    std::string lslLine, uslLine;
    float lslValue, uslValue;
};

class SpecLimitsCases : public ::testing::TestWithParam<LimitsCase> {};

TEST_P(SpecLimitsCases, TrimsTestsAndClears)
{
    const LimitsCase& c = GetParam();
    // The last argument is the limitsGiven flag from before. It is false throughout this table;
    // its effect on a refusal is tested separately below.
    const LimitsCheck check = checkSpecLimits(c.lsl, c.usl, false);
    EXPECT_EQ(check.refusal.has_value(), c.refused);
    if (check.refusal) {
        EXPECT_EQ(*check.refusal, (Refusal{6, orderBox}));
    }
    EXPECT_EQ(check.limits.limitsGiven, c.limitsGiven);
    EXPECT_EQ(check.cleared, c.cleared);
    EXPECT_EQ(check.limits.lslLine, c.lslLine);
    EXPECT_EQ(check.limits.uslLine, c.uslLine);
    EXPECT_FLOAT_EQ(check.limits.lsl, c.lslValue);
    EXPECT_FLOAT_EQ(check.limits.usl, c.uslValue);
}

// Cleared limits come back as seven blanks, not as empty strings.
const std::string blank7(7, ' ');
// Limits must be strictly ascending, so 5 and 5 are refused. NONE has the value 0, and 0 against
// -3 would fail the order test, which is why NONE has to skip it. A pair that is zero or blank on
// both sides is cleared; NONE with 0 also gives no limits but keeps its lines. Text that is no
// number reads as 0, so ABC with 10 passes as 0 below 10, and so does a blank lower limit.
INSTANTIATE_TEST_SUITE_P(
    Pairs, SpecLimitsCases,
    ::testing::Values(LimitsCase{"EqualLimitsRefused", "5      ", "5      ", true, false, false, "5", "5", 5, 5},
                      LimitsCase{"ReversedRefused", "10", "2.5", true, false, false, "10", "2.5", 10, 2.5f},
                      LimitsCase{"ZerosCleared", "0      ", "0", false, false, true, blank7, blank7, 0, 0},
                      LimitsCase{"BlanksCleared", "       ", "       ", false, false, true, blank7, blank7, 0, 0},
                      LimitsCase{"NoneSkipsOrderTest", "NONE   ", "-3     ", false, true, false, "NONE", "-3", 0, -3},
                      LimitsCase{"LowerCaseNone", " none  ", "0", false, false, false, "NONE", "0", 0, 0},
                      LimitsCase{"NotANumberIsZero", "ABC", "10", false, true, false, "ABC", "10", 0, 10},
                      LimitsCase{"Ordered", "  1.5  ", "2", false, true, false, "1.5", "2", 1.5f, 2},
                      LimitsCase{"OneSidedBlankLower", "", "10", false, true, false, "", "10", 0, 10}),
    [](const auto& p) { return p.param.name; });

// A refused pair must not change whether limits were in force: the flag passed in comes back as it
// was, true or false.
TEST(SpecLimits, RefusalKeepsTheEarlierLimitsGiven)
{
    EXPECT_TRUE(checkSpecLimits("5", "5", true).limits.limitsGiven);
    EXPECT_FALSE(checkSpecLimits("5", "5", false).limits.limitsGiven);
}

TEST(ScaleChecks, MaximumMustExceedMinimum)
{
    // The minimum is the first argument. Equal ends are refused as well, since they would leave a
    // scale with no range.
    const Refusal box{5, {"Max must be greater ", "than min!"}};
    EXPECT_EQ(maximumRefusal(10, 10), box);
    EXPECT_EQ(maximumRefusal(10, -5), box);
    EXPECT_FALSE(maximumRefusal(-5, 10));
}

struct DigitsCase {
    float minimum, maximum;
    int digits;
};

TEST(ScaleChecks, IntegerDigitsOfTheLargerMagnitude)
{
    // The sign is ignored and the fraction dropped: -1000 to 5 has 4 digits, and 99.9 has 2
    // because it is not rounded up to 100. Magnitudes below 1 still count one digit, and larger
    // numbers stop at 7, as 12345678 and 3e38 show.
    const DigitsCase cases[] = {
        {0, 100, 3}, {0, 0.5f, 1},    {0, 99.9f, 2}, {0, 9999999, 7}, {0, 12345678, 7}, {-1000, 5, 4},
        {-5, 5, 1},  {-99.5f, 10, 2}, {0, 1, 1},     {0, 10, 2},      {0, 3e38f, 7},    {-0.25f, 0.75f, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(integerDigits(c.minimum, c.maximum), c.digits) << c.minimum << " .. " << c.maximum;
}

TEST(ScaleChecks, DecimalsUpToSevenDigitsInAll)
{
    // 1000 has 4 integer digits, which leaves 7 - 4 = 3 decimals: 3 pass and 4 are refused.
    EXPECT_FALSE(decimalsRefusal(3, 0, 1000));
    EXPECT_EQ(decimalsRefusal(4, 0, 1000),
              (Refusal{5, {"You may select up to ", " 3 digits to the right", "of the decimal point!"}}));
    // Seven integer digits leave no decimals: 0 between two blanks.
    EXPECT_EQ(decimalsRefusal(1, 0, 9999999),
              (Refusal{5, {"You may select up to ", " 0 digits to the right", "of the decimal point!"}}));
    // The digit count is capped at 7, so even an eight-digit maximum leaves 0 decimals rather than
    // a negative number, and asking for none passes.
    EXPECT_FALSE(decimalsRefusal(0, 0, 12345678));
    EXPECT_FALSE(decimalsRefusal(6, 0, 0.5f));
}

TEST(ScaleChecks, DecimalPlacesOfTheLine)
{
    // A blank or a letter means no decimals. A 9 is read as it stands; whether it fits the scale
    // is for decimalsRefusal to decide.
    EXPECT_EQ(decimalPlaces("2"), 2);
    EXPECT_EQ(decimalPlaces(" "), 0);
    EXPECT_EQ(decimalPlaces("X"), 0);
    EXPECT_EQ(decimalPlaces("9"), 9);
}

struct FormatCase {
    float minimum, maximum;
    int decimals;
    const char* format;
};

TEST(ScaleChecks, LabelFormats)
{
    // The larger exponent of the two ends sets the width: one # more than the exponent, then a 0.
    // For 0 to 1000 the exponent is 3, giving ####0. Without decimals the point is left out too.
    const FormatCase cases[] = {
        {0, 100, 2, "###0.00"},                                 // m = 2, n = 1
        {0, 100, 0, "###0"},       {0, 0.5f, 3, "##0.000"},     // floor gives 0 for both: 1
        {0, 3, 0, "##0"},                                       // log10 3 rounds to 0, the minimum gives 1
        {0, 50, 1, "###0.0"},                                   // log10 50 = 1.7 rounds to 2
        {-1000, 10, 1, "####0.0"}, {-0.5f, 0.5f, 2, "##0.00"},  // floor(-0.5) = -1: exponent 0, the maximum gives 1
        {10, 20, 0, "##0"},                                     // log10 20 = 1.3 rounds to 1
        {0, 1000, 0, "####0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(buildLabelFormat(c.decimals, labelExponent(c.minimum, c.maximum)), c.format)
            << c.minimum << " .. " << c.maximum << " with " << c.decimals;
}

TEST(ScaleChecks, PreviewLabelsInEqualSteps)
{
    // Eleven labels mark ten equal steps, both ends included, and the # places add no padding.
    const std::vector<std::string> expected{"0.00",  "10.00", "20.00", "30.00", "40.00", "50.00",
                                            "60.00", "70.00", "80.00", "90.00", "100.00"};
    EXPECT_EQ(previewLabels(0, 100, "###0.00"), expected);
    // The steps of 0.2 are not exact in binary, yet the middle label must read 0.0, without a
    // minus sign.
    const std::vector<std::string> negative{"-1.0", "-0.8", "-0.6", "-0.4", "-0.2", "0.0",
                                            "0.2",  "0.4",  "0.6",  "0.8",  "1.0"};
    EXPECT_EQ(previewLabels(-1, 1, "##0.0"), negative);
    EXPECT_EQ(previewLabels(0, 2500, "#####0").back(), "2500");
}

TEST(ScaleChecks, RangeBeyondSinglePrecisionIsOverflow)
{
    EXPECT_FLOAT_EQ(scaleRangeOf(-5, 15), 20);
    try {
        // Each end fits a single, but their difference of 6e38 exceeds its largest value of about
        // 3.4e38, so the call must throw instead of returning infinity.
        scaleRangeOf(-3e38f, 3e38f);
        FAIL() << "no failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.code(), FailureCode::Overflow);
    }
}

TEST(ScaleChecks, ScaleTypes)
{
    EXPECT_EQ(scaleTypeOf("LIN"), ScaleType::linear);
    EXPECT_EQ(scaleTypeOf("SQR"), ScaleType::squareRoot);
    EXPECT_EQ(scaleTypeOf("LOG"), ScaleType::logarithm);
    // The match is exact, in case and in blanks. Lower case is accepted from a datafile only
    // because checkPlotSettings turns the line into capitals first.
    EXPECT_EQ(scaleTypeOf("log"), ScaleType::unknown);
    EXPECT_EQ(scaleTypeOf("LI "), ScaleType::unknown);
    EXPECT_EQ(scaleTypeOf("   "), ScaleType::unknown);
}

// Scale-type refusals: which box, in table order, and where the form goes on.
struct TypeCase {
    const char* name;
    std::string type;
    float minimum;
    float dataMinimum;  // the smallest value of dataset 2; the others are empty
    SpecLimits limits;
    std::string firstLine;  // "" for no refusal
    int height;
    // True in the rows where a spec limit is at fault, false where the data or the scale minimum
    // is.
    bool backToDescription;
};

class ScaleTypeCases : public ::testing::TestWithParam<TypeCase> {};

TEST_P(ScaleTypeCases, FirstFailingCheck)
{
    const TypeCase& c = GetParam();
    // Only the second dataset carries the case's value; the other four hold the mark of an empty
    // dataset and must not influence the result.
    const std::array<float, datasetCount> minima{1e35f, c.dataMinimum, 1e35f, 1e35f, 1e35f};
    const auto refused = scaleTypeRefusal(scaleTypeOf(c.type), c.minimum, c.limits, minima);
    if (c.firstLine.empty()) {
        EXPECT_FALSE(refused) << refused->box.lines.front();
        return;
    }
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->box.lines.front(), c.firstLine);
    EXPECT_EQ(refused->box.height, c.height);
    EXPECT_EQ(refused->backToDescription, c.backToDescription);
}

const float empty = 1e35f;
// With limitsGiven false the limit checks are skipped, so LOG passes although the lower value is
// 0.
const SpecLimits noLimits{"", "", 0, 0, false};
const SpecLimits upperOnly{"", "10", 0, 10, true};  // LSL blank: its value 0 counts
// The value is 0 here as well, but NONE says that there is no lower limit, so LOG must not refuse
// it.
const SpecLimits noneLower{"NONE", "10", 0, 10, true};
const SpecLimits negativeUpper{"NONE", "-1", 0, -1, true};
// The checks run in the order data, scale minimum, limits. LogNegativeDataFirstBox would fail all
// three, and the box about negative data must win. Zero separates the types: SQR accepts it as
// data, minimum or lower limit, while LOG refuses it in each place. An empty dataset's 1e35 is
// positive and so passes by itself.
INSTANTIATE_TEST_SUITE_P(
    Table, ScaleTypeCases,
    ::testing::Values(TypeCase{"LinNeverRefused", "LIN", -5, -3, upperOnly, "", 0, false},
                      TypeCase{"SqrNegativeData", "SQR", 0, -1, noLimits, "Cannot select 'SQR' or", 6, false},
                      TypeCase{"LogNegativeDataFirstBox", "LOG", -1, -1, upperOnly, "Cannot select 'SQR' or", 6, false},
                      TypeCase{"LogZeroData", "LOG", 1, 0, noLimits, "Cannot select 'LOG'", 6, false},
                      TypeCase{"SqrZeroDataPasses", "SQR", 0, 0, noLimits, "", 0, false},
                      TypeCase{"LogMinimumZero", "LOG", 0, 5, noLimits, "Min must be greater than", 6, false},
                      TypeCase{"SqrMinimumNegative", "SQR", -0.5f, 5, noLimits, "Min must be greater than", 6, false},
                      TypeCase{"LogEmptyDatasetsPass", "LOG", 1, empty, noLimits, "", 0, false},
                      TypeCase{"LogLowerLimitBlank", "LOG", 1, 5, upperOnly, "Lower spec limit must ", 7, true},
                      TypeCase{"LogLowerLimitNone", "LOG", 1, 5, noneLower, "", 0, false},
                      TypeCase{"SqrLowerLimitZeroPasses", "SQR", 0, 5, upperOnly, "", 0, false},
                      TypeCase{"SqrNegativeUpper", "SQR", 0, 5, negativeUpper, "Upper spec limit must ", 7, true},
                      TypeCase{"NoLimitsGivenPass", "LOG", 1, 5, noLimits, "", 0, false}),
    [](const auto& p) { return p.param.name; });

TEST(ScaleChecks, LimitBoxesShareTheirLastFourLines)
{
    // All datasets are empty and the scale minimum is 1, so nothing but the limits can cause the
    // refusals.
    const std::array<float, datasetCount> minima{empty, empty, empty, empty, empty};
    const auto lower = scaleTypeRefusal(ScaleType::logarithm, 1, upperOnly, minima);
    const auto upper = scaleTypeRefusal(ScaleType::squareRoot, 1, negativeUpper, minima);
    ASSERT_TRUE(lower && upper);
    const std::vector<std::string> rest{"be >0 for LOG scale,", "and >=0 for SQRT scale!", "(Enter 'NONE' for one-",
                                        " sided specification.)"};
    EXPECT_EQ(std::vector<std::string>(lower->box.lines.begin() + 1, lower->box.lines.end()), rest);
    EXPECT_EQ(std::vector<std::string>(upper->box.lines.begin() + 1, upper->box.lines.end()), rest);
}

// The base is a description that passes each check, with type and title in lower case; a test
// changes only the lines it is about.
class PlotSettingsCheckTest : public ::testing::Test {
protected:
    Datafile datafile;
    void SetUp() override
    {
        datafile.text(line::title) = "demo";
        datafile.text(line::lsl) = "2";
        datafile.text(line::usl) = "8";
        datafile.text(line::scaleMin) = "0";
        datafile.text(line::scaleMax) = "10";
        datafile.text(line::scaleDecimals) = "1";
        datafile.text(line::scaleType) = "lin";
    }
};

TEST_F(PlotSettingsCheckTest, SettingsOfAnAcceptedDescription)
{
    const PlotSettingsCheck check = checkPlotSettings(datafile);
    ASSERT_FALSE(check.refusal) << check.refusal->lines.front();
    EXPECT_FLOAT_EQ(check.settings.lslValue, 2);
    EXPECT_FLOAT_EQ(check.settings.uslValue, 8);
    EXPECT_FLOAT_EQ(check.settings.scaleMinimum, 0);
    EXPECT_FLOAT_EQ(check.settings.scaleMaximum, 10);
    EXPECT_FLOAT_EQ(check.settings.scaleRange, 10);
    // The range 0 to 10 gives exponent 1, hence two # and a 0, and the scale's one decimal adds
    // the rest.
    EXPECT_EQ(check.settings.labelFormat, "##0.0");
    // The lines take the form the fields give them; the datafile's stay.
    EXPECT_EQ(check.description[line::title], "DEMO            ");
    EXPECT_EQ(check.description[line::lsl], "2");
    EXPECT_EQ(check.description[line::scaleType], "LIN");
    // The scale minimum is padded with blanks, whereas the limits above come back trimmed.
    EXPECT_EQ(check.description[line::scaleMin], "0       ");
    EXPECT_EQ(datafile.text(line::title), "demo");
}

TEST_F(PlotSettingsCheckTest, RefusalsInTheFormsOrder)
{
    // Two faults are set at once, 2 above 1 in the limits and a maximum equal to the minimum, to
    // show which is reported first. Each step below then mends the fault just reported and reaches
    // the next check.
    datafile.text(line::usl) = "1";
    datafile.text(line::scaleMax) = "0";
    EXPECT_EQ(checkPlotSettings(datafile).refusal->lines.front(), "Lower spec limit must ");

    datafile.text(line::usl) = "8";
    EXPECT_EQ(checkPlotSettings(datafile).refusal->lines.front(), "Max must be greater ");

    datafile.text(line::scaleMax) = "10";
    datafile.text(line::scaleDecimals) = "7";
    // A scale from 0 to 10 has 2 integer digits, so 7 - 2 = 5 decimals are offered.
    EXPECT_EQ(checkPlotSettings(datafile).refusal->lines[1], " 5 digits to the right");

    datafile.text(line::scaleDecimals) = "1";
    datafile.text(line::scaleType) = "XYZ";
    EXPECT_TRUE(checkPlotSettings(datafile).refusal);

    datafile.text(line::scaleType) = "LOG";
    // The type is known now, but the scale still starts at 0, which a logarithm cannot show.
    EXPECT_EQ(checkPlotSettings(datafile).refusal->lines.front(), "Min must be greater than");
}

TEST_F(PlotSettingsCheckTest, ZeroLimitsAreClearedAndGiveNoLimits)
{
    // A lower limit of 0 would be refused on a LOG scale. Clearing the pair first means that no
    // limits are given, so the description passes.
    datafile.text(line::lsl) = "0";
    datafile.text(line::usl) = "0";
    // Raised from 0, because a LOG scale would otherwise be refused for its minimum before the
    // limits mattered.
    datafile.text(line::scaleMin) = "1";
    datafile.text(line::scaleType) = "LOG";
    const PlotSettingsCheck check = checkPlotSettings(datafile);
    EXPECT_FALSE(check.refusal);
    EXPECT_EQ(check.description[line::lsl], "       ");
    EXPECT_EQ(check.description[line::usl], "       ");
}

}  // namespace
}  // namespace zyl
