// The plot description form field by field: where each label and value
// stands, how wide each field edits, the walk down and back up, and the
// test of the limit pair whatever key leaves the USL field.
#include <gtest/gtest.h>

#include "support/PlotFormsFixture.h"

namespace zyl {
namespace {

using DescriptionFields = test::PlotFormsRun;

struct FieldCase {
    int row;
    int width;
    const char* label;
};

const FieldCase fields[] = {
    {5, 16, "   Plot title. . . . . . . . . . . . . . ? "},  {6, 32, "   Plot description  . . . . . . . . . . ? "},
    {7, 32, "                                           "},  {8, 34, "   Scale heading . . . . . . . . . . . . ? "},
    {9, 3, "   User identification . . . . . . . . . ? "},   {10, 7, "   Lower specification limit . . . . . . ? "},
    {11, 7, "   Upper specification limit . . . . . . ? "},  {12, 16, "   Legend for datafile #1. . . . . . . . ? "},
    {13, 16, "   Legend for datafile #2. . . . . . . . ? "}, {14, 16, "   Legend for datafile #3. . . . . . . . ? "},
    {15, 16, "   Legend for datafile #4. . . . . . . . ? "}, {16, 16, "   Legend for datafile #5. . . . . . . . ? "},
};

// Down to field i, then End: the cursor stands on the field's last column,
// which shows both the row and the width the field is edited with.
TEST_F(DescriptionFields, EachFieldAtItsRowLabelAndWidth)
{
    for (int i = 0; i < 12; ++i) {
        const FieldCase& f = fields[i];
        SCOPED_TRACE(f.row);
        t.keyboard.keys.clear();
        t.keyboard.press(key::Enter, i);
        keys({key::End});
        runUntilWaiting();
        expectCursor(f.row, 44 + f.width - 1);
        EXPECT_EQ(at(f.row, 1, 43), f.label);
        expectColours(f.row, 1, 0, 3);
        expectColours(f.row, 43, 0, 3);
        expectColours(f.row, 44, 15, 4);
        expectColours(f.row, 44 + f.width - 1, 15, 4);
        expectColours(f.row, 44 + f.width, 0, 3);
    }
}

// A text typed past the width comes back cut to the width, and every line
// the form edits keeps exactly that many characters (limits aside: they
// are trimmed).
TEST_F(DescriptionFields, EveryLineComesBackAsWideAsItsField)
{
    const std::string long40(40, 'q');
    for (int i = 0; i < 12; ++i)
        keys({i == 5 ? "1" : i == 6 ? "9" : long40, key::Enter});
    keys({key::Escape});  // out of the scale form, then out of the description form
    keys({key::Escape});
    EXPECT_EQ(run(), ExitKey::esc);
    const Datafile& d = state.datafile;
    for (int i = 0; i < 12; ++i) {
        const int lineNumber = i + 1;
        if (lineNumber == line::lsl || lineNumber == line::usl)
            continue;
        EXPECT_EQ(d.text(lineNumber), std::string(static_cast<std::size_t>(fields[i].width), 'Q')) << lineNumber;
    }
    EXPECT_EQ(d.text(line::lsl), "1");
    EXPECT_EQ(d.text(line::usl), "9");
}

// From the last legend Up walks back through every field to the title, and
// Up there ends both forms without a plot.
TEST_F(DescriptionFields, UpWalksBackToTheTitleAndLeaves)
{
    t.keyboard.press(key::Enter, 11);
    t.keyboard.press(key::Up, 11);
    runUntilWaiting();
    expectCursor(5, 44);

    t.keyboard.keys.clear();
    t.keyboard.press(key::Enter, 11);
    t.keyboard.press(key::Up, 12);
    EXPECT_EQ(run(), ExitKey::up);
}

// The pair is tested when the USL field is left with any key, before the
// key is acted on: equal limits are refused even by Up, Escape, F1 and F10.
TEST_F(DescriptionFields, TheLimitPairIsTestedWhateverKeyLeavesTheUsl)
{
    for (const std::string& leave : {key::Enter, key::Up, key::Escape, key::F1, key::F10}) {
        t.keyboard.keys.clear();
        t.tones.played.clear();
        t.keyboard.press(key::Enter, 6);
        keys({"2", leave});  // USL 2 on LSL 2
        runUntilWaiting();
        EXPECT_EQ(beeps(), 1);
        EXPECT_EQ(at(6, 51, 22), "Lower spec limit must ");
        EXPECT_EQ(at(11, 51, 25), "Press any key to continue");
    }
}

// The box swallows the key that dismisses it, Escape too; then the form
// starts again at the title with the limits as the USL field left them:
// trimmed and upper case.
TEST_F(DescriptionFields, RefusedLimitsAreShownTrimmedAtTheTitle)
{
    t.keyboard.press(key::Enter, 5);
    keys({key::Del, key::Del, "  8", key::Enter, "  8", key::Enter, key::Escape});
    runUntilWaiting();
    EXPECT_TRUE(onDescriptionForm());
    EXPECT_EQ(state.datafile.text(line::lsl), "8");
    EXPECT_EQ(state.datafile.text(line::usl), "8");
    EXPECT_EQ(at(10, 44, 7), "8      ");
    expectCursor(5, 44);
}

// Zero limits are cleared on the screen in the field colours, and the
// pair then counts as no limits: a logarithmic scale passes the limit
// checks and the forms end asking for a plot.
TEST_F(DescriptionFields, ClearedZeroLimitsLetALogScalePass)
{
    state.datafile.text(line::scaleMin) = "1";
    t.keyboard.press(key::Enter, 5);
    keys({"0", key::Enter, "0", key::Enter});
    t.keyboard.press(key::Enter, 5);
    keys({key::Enter, key::Enter, key::Enter, "LOG", key::Enter, "Y", key::Enter});
    EXPECT_EQ(run(), ExitKey::down);
    EXPECT_EQ(beeps(), 0);
    EXPECT_EQ(state.datafile.text(line::lsl), std::string(7, ' '));
    EXPECT_EQ(state.datafile.text(line::usl), std::string(7, ' '));
    EXPECT_EQ(state.datafile.text(line::scaleType), "LOG");
    EXPECT_FLOAT_EQ(state.scaleSettings.lslValue, 0);
    EXPECT_FLOAT_EQ(state.scaleSettings.uslValue, 0);
}

TEST_F(DescriptionFields, ClearedLimitsStayInTheFieldColours)
{
    t.keyboard.press(key::Enter, 5);
    keys({"0", key::Enter, "0", key::Enter});
    runUntilWaiting();
    EXPECT_EQ(at(10, 44, 7), std::string(7, ' '));
    EXPECT_EQ(at(11, 44, 7), std::string(7, ' '));
    expectColours(10, 44, 15, 4);
    expectColours(11, 50, 15, 4);
    expectCursor(12, 44);
}

// The limits the plot gets are those of the last time the USL field was
// left, also when the forms go round twice.
TEST_F(DescriptionFields, TheLimitsOfTheLastPassReachThePlot)
{
    toScaleForm();
    keys({key::Escape});  // back to the title
    t.keyboard.press(key::Enter, 5);
    keys({"none", key::Enter, "12", key::Enter});
    t.keyboard.press(key::Enter, 5);
    t.keyboard.press(key::Enter, 4);
    keys({"Y", key::F10});
    EXPECT_EQ(run(), ExitKey::f10);
    EXPECT_FLOAT_EQ(state.scaleSettings.lslValue, 0);
    EXPECT_FLOAT_EQ(state.scaleSettings.uslValue, 12);
    EXPECT_EQ(state.datafile.text(line::lsl), "NONE");
    EXPECT_EQ(state.datafile.text(line::usl), "12");
}

}  // namespace
}  // namespace zyl
