// The plot scale selection form as the user meets it after the description
// form: its fields, the checks whatever key leaves a field, every refusal of
// the scale type with its box and where the user lands, the preview and
// its wipe.
#include "ui/PlotScaleForm.h"

#include <gtest/gtest.h>

#include "support/PlotFormsFixture.h"

namespace zyl {
namespace {

using ScaleForm = test::PlotFormsRun;

TEST_F(ScaleForm, EachFieldAtItsRowLabelAndWidth)
{
    struct Field {
        int row, width;
        const char* label;
    };
    const Field fields[] = {
        {6, 8, "Scale min . . . . . . . . . ? "},
        {7, 8, "Scale max . . . . . . . . . ? "},
        {8, 1, "# of dec. pts . . . . . . . ? "},
        {9, 3, "Scale type (LIN,SQR,LOG). . ? "},
    };
    for (int i = 0; i < 4; ++i) {
        const Field& f = fields[i];
        SCOPED_TRACE(f.row);
        t.keyboard.keys.clear();
        toScaleForm();
        t.keyboard.press(key::Enter, i);
        keys({key::End});
        runUntilWaiting();
        expectCursor(f.row, 38 + f.width - 1);
        EXPECT_EQ(at(f.row, 8, 30), f.label);
        expectColours(f.row, 8, 0, 3);
        expectColours(f.row, 38, 15, 4);
        expectColours(f.row, 38 + f.width - 1, 15, 4);
        expectColours(f.row, 38 + f.width, 0, 3);
    }
}

// The maximum is checked before its exit key is acted on: even Up, Escape
// and F1 show the box, and the scale form (not the description form)
// starts again at the minimum.
TEST_F(ScaleForm, TheMaximumIsCheckedWhateverKeyLeavesIt)
{
    for (const std::string& leave : {key::Enter, key::Up, key::Escape, key::F1, key::F10}) {
        t.keyboard.keys.clear();
        t.tones.played.clear();
        state.datafile.text(line::scaleMax) = "100";
        toScaleForm();
        keys({key::Enter, "0", leave, "x"});
        runUntilWaiting();
        EXPECT_EQ(beeps(), 1);
        EXPECT_TRUE(onScaleForm());
        EXPECT_EQ(at(6, 51, 20), std::string(20, ' '));  // the box is gone
        expectCursor(6, 38);
    }
}

TEST_F(ScaleForm, F10EditsTheSameFieldAgainAndF1StartsAtTheMinimum)
{
    toScaleForm();
    keys({key::Enter, key::F10});
    runUntilWaiting();
    expectCursor(7, 38);

    t.keyboard.keys.clear();
    toScaleForm();
    keys({key::Enter, key::Enter, key::Enter, key::F1, key::Escape});  // Escape leaves the help
    runUntilWaiting();
    EXPECT_TRUE(onScaleForm());
    expectCursor(6, 38);
}

// Every refusal of the scale type, in the order the checks run.
struct TypeCase {
    const char* name;
    std::string typed;
    const char* scaleMin;
    float dataMinimum;  // dataset 2; the other datasets are empty
    const char* lsl;
    const char* usl;
    int height;  // inner rows of the box; the prompt stands on its last
    std::vector<std::string> lines;
    bool backToDescription;
};

class ScaleTypeRefusals : public ScaleForm, public ::testing::WithParamInterface<TypeCase> {
protected:
    void prepare()
    {
        const TypeCase& c = GetParam();
        Datafile& d = state.datafile;
        d.text(line::scaleMin) = c.scaleMin;
        d.text(line::scaleType) = "LIN";
        d.text(line::lsl) = c.lsl;
        d.text(line::usl) = c.usl;
        d.dataset(2).minimum = c.dataMinimum;
        t.keyboard.keys.clear();
        t.tones.played.clear();
        toScaleForm();
        t.keyboard.press(key::Enter, 3);
        keys({c.typed, key::Enter});
    }
};

TEST_P(ScaleTypeRefusals, ShowTheirBoxSetLinearAndReturnToTheirForm)
{
    const TypeCase& c = GetParam();
    const int height = c.height;
    prepare();
    runUntilWaiting();
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(code(5, 49), 201);
    expectColours(5, 49, 15, 1);
    EXPECT_EQ(code(5, 77), 187);               // width 27
    EXPECT_EQ(code(5 + height + 1, 49), 200);  // the box's inner height
    for (std::size_t i = 0; i < c.lines.size(); ++i)
        EXPECT_EQ(at(6 + static_cast<int>(i), 51, static_cast<int>(c.lines[i].size())), c.lines[i]) << i;
    EXPECT_EQ(at(5 + height, 51, 25), "Press any key to continue");
    EXPECT_EQ(state.datafile.text(line::scaleType), "LIN");

    prepare();
    keys({"x"});
    runUntilWaiting();
    EXPECT_EQ(onDescriptionForm(), c.backToDescription);
    EXPECT_EQ(onScaleForm(), !c.backToDescription);
    if (c.backToDescription) {
        expectCursor(5, 44);
    } else {
        EXPECT_EQ(at(9, 38, 3), "LIN");
        expectCursor(6, 38);
    }
}

const std::vector<std::string> lowerLimitBox{"Lower spec limit must ", "be >0 for LOG scale,",
                                             "and >=0 for SQRT scale!", "(Enter 'NONE' for one-",
                                             " sided specification.)"};
const std::vector<std::string> upperLimitBox{"Upper spec limit must ", "be >0 for LOG scale,",
                                             "and >=0 for SQRT scale!", "(Enter 'NONE' for one-",
                                             " sided specification.)"};

INSTANTIATE_TEST_SUITE_P(
    Table, ScaleTypeRefusals,
    ::testing::Values(TypeCase{"SqrWithNegativeData",
                               "sqr",
                               "0",
                               -1,
                               "2",
                               "8",
                               6,
                               {"Cannot select 'SQR' or", "'LOG' scales with", "negative data values."},
                               false},
                      TypeCase{"LogWithNegativeData",
                               "LOG",
                               "1",
                               -1,
                               "2",
                               "8",
                               6,
                               {"Cannot select 'SQR' or", "'LOG' scales with", "negative data values."},
                               false},
                      TypeCase{"LogWithZeroData",
                               "LOG",
                               "1",
                               0,
                               "2",
                               "8",
                               6,
                               {"Cannot select 'LOG'", "scale when data values", "are <= zero."},
                               false},
                      TypeCase{"LogWithMinimumZero",
                               "LOG",
                               "0",
                               5,
                               "2",
                               "8",
                               6,
                               {"Min must be greater than", "zero when 'LOG' scale", "is selected!"},
                               false},
                      TypeCase{"SqrWithNegativeMinimum",
                               "SQR",
                               "-1",
                               5,
                               "2",
                               "8",
                               6,
                               {"Min must be greater than", "or equal to zero when", "'SQR' scale is selected!"},
                               false},
                      TypeCase{"LogWithNegativeLowerLimit", "LOG", "1", 5, "-1", "8", 7, lowerLimitBox, true},
                      TypeCase{"SqrWithNegativeUpperLimit", "SQR", "0", 5, "NONE", "-1", 7, upperLimitBox, true}),
    [](const auto& p) { return p.param.name; });

TEST_F(ScaleForm, PreviewOfANegativeMinimum)
{
    state.datafile.text(line::scaleMin) = "-10";
    state.datafile.text(line::scaleMax) = "10";
    state.datafile.text(line::scaleDecimals) = "1";
    toQuestion();
    runUntilWaiting();
    // floor(-10) and floor(10) both give exponent 1: "##0.0", five long,
    // so the labels stand from column 70 and "Min" and "Max" at 66.
    EXPECT_EQ(state.scaleSettings.labelFormat, "##0.0");
    EXPECT_FLOAT_EQ(state.scaleSettings.scaleRange, 20);
    EXPECT_EQ(at(5, 66, 10), "Min -10.0 ");
    const std::string steps[] = {"-8.0", "-6.0", "-4.0", "-2.0", "0.0", "2.0", "4.0", "6.0", "8.0"};
    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(at(5 + k, 66, 4), "    ") << k;
        EXPECT_EQ(at(5 + k, 70, static_cast<int>(steps[k - 1].size()) + 1), steps[k - 1] + " ") << k;
    }
    EXPECT_EQ(at(15, 66, 8), "Max 10.0");
    expectColours(15, 66, 11, 1);
    expectColours(15, 70, 15, 1);
    EXPECT_EQ(code(16, 77), 188);  // the window: 12 rows from row 3, 18 wide from column 58
}

// A format longer than 8 moves the labels left of their usual column.
TEST_F(ScaleForm, PreviewOfALongFormatStandsFurtherLeft)
{
    state.datafile.text(line::scaleMax) = "1E8";
    state.datafile.text(line::scaleDecimals) = "0";
    toQuestion();
    runUntilWaiting();
    EXPECT_EQ(state.scaleSettings.labelFormat, "#########0");
    EXPECT_EQ(at(5, 61, 5), "Min 0");
    EXPECT_EQ(at(15, 61, 13), "Max 100000000");
    EXPECT_EQ(at(10, 65, 8), "50000000");
}

// "N" with any key but Escape wipes the preview and the question, keeps the
// form, and edits the minimum again.
TEST_F(ScaleForm, AnswerNoWipesWithAnyKeyButEscape)
{
    for (const std::string& leave : {key::Enter, key::Down, key::F10, key::Up, key::F1}) {
        t.keyboard.keys.clear();
        toQuestion();
        keys({"n", leave});
        runUntilWaiting();
        for (int row = 10; row <= 14; ++row) {
            EXPECT_EQ(at(row, 10, 42), std::string(42, ' ')) << row;
            expectColours(row, 10, screen.cell(row, 10).fg, 3);
            expectColours(row, 51, screen.cell(row, 51).fg, 3);
        }
        for (int row = 3; row <= 17; ++row) {
            EXPECT_EQ(at(row, 58, 22), std::string(22, ' ')) << row;
            expectColours(row, 58, screen.cell(row, 58).fg, 3);
            expectColours(row, 79, screen.cell(row, 79).fg, 3);
        }
        EXPECT_TRUE(onScaleForm());
        EXPECT_EQ(at(9, 8, 33), "Scale type (LIN,SQR,LOG). . ? LIN");
        EXPECT_EQ(at(16, 5, 7), "LSL = 2");
        EXPECT_EQ(beeps(), 0);
        expectCursor(6, 38);
    }
}

// After "N" the next pass works the settings out anew from the new lines.
TEST_F(ScaleForm, TheSecondPassAfterNoGivesThePlotItsSettings)
{
    toQuestion();
    keys({key::Enter});  // "N"
    keys({key::Enter, "50", key::Del, key::Enter, "1", key::Enter, key::Enter, "y", key::Enter});
    EXPECT_EQ(run(), ExitKey::down);
    const ScaleSettings& s = state.scaleSettings;
    EXPECT_FLOAT_EQ(s.scaleMinimum, 0);
    EXPECT_FLOAT_EQ(s.scaleMaximum, 50);
    EXPECT_FLOAT_EQ(s.scaleRange, 50);
    EXPECT_EQ(s.labelFormat, "###0.0");  // log10 50 rounds to 2
    EXPECT_FLOAT_EQ(s.lslValue, 2);
    EXPECT_FLOAT_EQ(s.uslValue, 8);
    EXPECT_EQ(state.datafile.text(line::scaleMax), "50      ");
    EXPECT_EQ(state.datafile.text(line::scaleDecimals), "1");
    EXPECT_EQ(at(15, 65, 8), "Max 50.0");
}

}  // namespace
}  // namespace zyl
