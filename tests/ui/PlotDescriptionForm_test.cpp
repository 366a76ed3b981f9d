/*
 * Takes the plot description form and the scale form behind it through whole sessions, from queued
 * keys to the exit key. Tests in which the forms end use run() and check that key; the others use
 * runUntilWaiting() and look at the form as it stands. Both forms edit lines of the same datafile,
 * so limits entered in the first decide what the second accepts, and some refusals in the second
 * lead back to the first.
 */
#include "ui/PlotDescriptionForm.h"

#include <gtest/gtest.h>

#include "platform/Keys.h"
#include "support/PlotFormsFixture.h"

namespace zyl {
namespace {

// Runs of the plot description and scale forms, with a description line and
// legends of their own.
class PlotFormsTest : public test::PlotFormsRun {
protected:
    void SetUp() override
    {
        // The base SetUp goes first, so that the lines below are laid over what it prepares.
        PlotFormsRun::SetUp();
        Datafile& d = state.datafile;
        d.text(line::description1) = "FIRST LINE";
        for (int k = 1; k <= datasetCount; ++k)
            d.text(line::legend1 + k - 1) = "SAMPLE " + std::to_string(k);
    }

    void type(const std::string& text) { t.keyboard.type(text); }
    void enters(int n) { t.keyboard.press(key::Enter, n); }
    // Down the twelve description fields and the four scale fields.
    void toPreview() { enters(16); }
    // Down to the LSL field, lower typed there and left with Enter, then
    // upper typed in the USL field, which is still being edited.
    void typeLimits(const std::string& lower, const std::string& upper)
    {
        // The LSL is the sixth field, hence five Enters. Typing overwrites from the first column,
        // so "5" takes the place of the 2 that stands there.
        enters(5);
        type(lower);
        keys({key::Enter});
        type(upper);
    }
    // Through to the scale form, down to the scale type and text typed there.
    void typeScaleType(const std::string& text)
    {
        toScaleForm();
        // Three Enters pass the minimum, the maximum and the decimals. Three letters cover the old
        // LIN completely, and the field stays open so that the test can choose the key that leaves
        // it.
        enters(3);
        type(text);
    }
    // A LOG scale from 1 typed over limits of lower and 10.
    void typeLogScaleWithLowerLimit(const std::string& lower)
    {
        state.datafile.text(line::lsl) = lower;
        state.datafile.text(line::usl) = "10";
        // A LOG scale is refused for a minimum of 0 before the limits are looked at, so the
        // minimum has to be 1 for the limit checks to be reached.
        state.datafile.text(line::scaleMin) = "1";
        typeScaleType("LOG");
    }
};

TEST_F(PlotFormsTest, DescriptionFormLayout)
{
    runUntilWaiting();
    EXPECT_EQ(screen.border(), 3);
    EXPECT_EQ(at(2, 27, 19), "   PLOT DESCRIPTION");
    expectColours(2, 27, 11, 1);
    EXPECT_EQ(static_cast<int>(screen.cell(1, 51).code), 187);  // title window 25 wide
    EXPECT_EQ(at(25, 68, 11), "<F1> = HELP");
    expectColours(25, 68, 1, 3);

    EXPECT_EQ(at(5, 1, 43), "   Plot title. . . . . . . . . . . . . . ? ");
    expectColours(5, 1, 0, 3);
    EXPECT_EQ(at(5, 44, 17), "DEMO             ");  // 16 wide, then the desktop
    expectColours(5, 44, 15, 4);
    expectColours(5, 59, 15, 4);
    expectColours(5, 60, 0, 3);
    // The second description line has no label of its own, just blanks as wide as the others.
    EXPECT_EQ(at(7, 1, 43), std::string(43, ' '));
    EXPECT_EQ(at(9, 1, 43), "   User identification . . . . . . . . . ? ");
    expectColours(9, 46, 15, 4);  // 3 wide
    expectColours(9, 47, 0, 3);
    EXPECT_EQ(at(10, 44, 7), "2      ");
    EXPECT_EQ(at(12, 1, 59), "   Legend for datafile #1. . . . . . . . ? SAMPLE 1        ");
    EXPECT_EQ(at(16, 1, 59), "   Legend for datafile #5. . . . . . . . ? SAMPLE 5        ");
    expectCursor(5, 44);
    EXPECT_TRUE(screen.cursorVisible());
}

TEST_F(PlotFormsTest, DescriptionShowsTheSummaryOfALoadedDatafile)
{
    state.datafileLoaded = true;
    state.currentDatafileName = "DEMO";
    runUntilWaiting();
    EXPECT_EQ(at(18, 3, 14), "Datafile: DEMO");
}

TEST_F(PlotFormsTest, UpOnTheTitleEndsWithoutAPlot)
{
    keys({key::Up});
    EXPECT_EQ(run(), ExitKey::up);
}

TEST_F(PlotFormsTest, EscapeKeepsTheEditsInMemory)
{
    keys({key::Enter});
    // The six letters overwrite "FIRST " with its blank, which joins the rest to them: SECONDLINE,
    // ten characters, plus 22 blanks for the width of 32. The title was merely passed with Enter
    // and still came back padded to 16.
    type("second");
    keys({key::Escape});
    EXPECT_EQ(run(), ExitKey::esc);
    EXPECT_EQ(state.datafile.text(line::title), "DEMO            ");
    EXPECT_EQ(state.datafile.text(line::description1), "SECONDLINE" + std::string(22, ' '));
}

TEST_F(PlotFormsTest, F10EditsTheSameLineAgain)
{
    type("a");
    keys({key::F10});
    // F10 puts the cursor back on the first column of the same field, so b replaces the a just
    // typed. Had the form moved on, the title would read AEMO.
    type("b");
    keys({key::Escape});
    EXPECT_EQ(run(), ExitKey::esc);
    EXPECT_EQ(state.datafile.text(line::title), "BEMO            ");
}

TEST_F(PlotFormsTest, F1RedrawsAndStartsAtTheFirstLine)
{
    // Two Enters move to the third field, so that a cursor on the title afterwards shows a real
    // restart.
    enters(2);
    keys({key::F1, key::Escape});  // Escape leaves the help
    runUntilWaiting();
    EXPECT_EQ(at(2, 27, 19), "   PLOT DESCRIPTION");
    expectCursor(5, 44);
}

TEST_F(PlotFormsTest, EqualLimitsShowTheMessageBox)
{
    typeLimits("5", "5");
    keys({key::Enter});
    runUntilWaiting();
    // The frame lies outside the measured size: 6 inner rows put the lower corner in row 5 + 6 + 1
    // = 12, and 27 inner columns put it in column 49 + 27 + 1 = 77.
    EXPECT_EQ(static_cast<int>(screen.cell(5, 49).code), 201);
    expectColours(5, 49, 15, 1);
    EXPECT_EQ(static_cast<int>(screen.cell(12, 77).code), 188);  // height 6, width 27
    EXPECT_EQ(at(6, 51, 22), "Lower spec limit must ");
    EXPECT_EQ(at(7, 51, 23), "be less than upper spec");
    EXPECT_EQ(at(8, 51, 21), "limit!  (Enter 'NONE'");
    EXPECT_EQ(at(9, 51, 20), "for one-sided spec.)");
    EXPECT_EQ(at(11, 51, 25), "Press any key to continue");
    // ASSERT ends the test here if no tone was played, since front() of an empty list is
    // undefined.
    ASSERT_EQ(beeps(), 1);
    EXPECT_EQ(t.tones.played.front(), (std::pair<int, double>{50, 10}));
}

TEST_F(PlotFormsTest, AfterTheLimitsBoxTheFormStartsAgain)
{
    typeLimits("5", "5");
    keys({key::Escape, "x"});  // Escape leaves the field; the box takes the x
    runUntilWaiting();
    EXPECT_EQ(at(2, 27, 19), "   PLOT DESCRIPTION");
    EXPECT_EQ(at(6, 44, 10), "FIRST LINE");
    expectCursor(5, 44);
    // Refusing the pair does not reset it: both limits stay in the datafile as typed, trimmed of
    // the field's blanks.
    EXPECT_EQ(state.datafile.text(line::lsl), "5");
    EXPECT_EQ(state.datafile.text(line::usl), "5");
}

TEST_F(PlotFormsTest, ZeroLimitsAreCleared)
{
    typeLimits("0", "0");
    // Enter leaves the USL field and has the pair tested. Two zeros are equal, yet they are
    // blanked instead of refused, so the form moves on to the first legend, where Escape ends it.
    keys({key::Enter, key::Escape});
    EXPECT_EQ(run(), ExitKey::esc);
    EXPECT_EQ(state.datafile.text(line::lsl), std::string(7, ' '));
    EXPECT_EQ(state.datafile.text(line::usl), std::string(7, ' '));
    EXPECT_EQ(at(10, 44, 7), std::string(7, ' '));
    EXPECT_EQ(at(11, 44, 7), std::string(7, ' '));
    EXPECT_EQ(beeps(), 0);
}

TEST_F(PlotFormsTest, LowerCaseNoneSkipsTheOrderTest)
{
    // NONE gives a limit value of 0, and 0 is not less than -3, so a plain comparison would refuse
    // this pair. The word has to be recognised first, in lower case too.
    typeLimits("none", "-3");
    keys({key::Enter, key::Escape});
    EXPECT_EQ(run(), ExitKey::esc);
    EXPECT_EQ(state.datafile.text(line::lsl), "NONE");
    EXPECT_EQ(state.datafile.text(line::usl), "-3");
    EXPECT_FLOAT_EQ(state.scaleSettings.lslValue, 0);
    EXPECT_FLOAT_EQ(state.scaleSettings.uslValue, -3);
    EXPECT_EQ(beeps(), 0);
}

TEST_F(PlotFormsTest, ScaleFormLayout)
{
    toScaleForm();
    runUntilWaiting();
    EXPECT_EQ(at(2, 27, 22), "  PLOT SCALE SELECTION");
    EXPECT_EQ(static_cast<int>(screen.cell(1, 52).code), 187);  // title window 26 wide
    EXPECT_EQ(at(25, 68, 11), "<F1> = HELP");
    EXPECT_EQ(at(6, 8, 30), "Scale min . . . . . . . . . ? ");
    EXPECT_EQ(at(9, 8, 30), "Scale type (LIN,SQR,LOG). . ? ");
    expectColours(6, 8, 0, 3);
    EXPECT_EQ(at(6, 38, 8), "0       ");
    expectColours(6, 45, 15, 4);
    expectColours(6, 46, 0, 3);
    EXPECT_EQ(at(8, 38, 1), "2");
    EXPECT_EQ(at(9, 38, 3), "LIN");
    // A limit is drawn in two colours: the label from column 5 in colour 1, the value six columns
    // on, at 11, in colour 15.
    EXPECT_EQ(at(16, 5, 7), "LSL = 2");
    expectColours(16, 5, 1, 3);
    expectColours(16, 11, 15, 3);
    EXPECT_EQ(at(16, 25, 7), "USL = 8");
    expectColours(16, 31, 15, 3);
    expectCursor(6, 38);
}

TEST_F(PlotFormsTest, PreviewOfTheAxisLabels)
{
    toPreview();
    runUntilWaiting();
    // The maximum of 100 has the exponent 2, which puts three # signs before the 0; the two
    // decimals add ".00".
    EXPECT_EQ(state.scaleSettings.labelFormat, "###0.00");
    EXPECT_FLOAT_EQ(state.scaleSettings.scaleRange, 100);
    EXPECT_EQ(at(3, 63, 9), "[ SCALE ]");
    EXPECT_EQ(static_cast<int>(screen.cell(3, 58).code), 201);
    // The format is 7 long, so everything stands one column right.
    EXPECT_EQ(at(5, 64, 3), "Min");
    expectColours(5, 64, 11, 1);
    EXPECT_EQ(at(5, 68, 5), "0.00 ");
    expectColours(5, 68, 15, 1);
    // Row 5 + k shows the minimum plus k tenths of the range, so k = 5 gives 0 + 5 * 10 = 50 in
    // row 10.
    EXPECT_EQ(at(6, 68, 5), "10.00");
    EXPECT_EQ(at(10, 68, 5), "50.00");
    EXPECT_EQ(at(14, 68, 5), "90.00");
    EXPECT_EQ(at(15, 64, 3), "Max");
    EXPECT_EQ(at(15, 68, 6), "100.00");
    EXPECT_EQ(at(12, 12, 33), "Is this scale satisfactory (Y/N)?");
    EXPECT_EQ(at(12, 46, 1), "N");
    expectColours(12, 46, 15, 4);
    expectCursor(12, 46);
}

struct AnswerCase {
    const char* name;
    std::vector<std::string> keys;
    ExitKey exitKey;
};

// Joins the forms fixture with a table of answers, so that toPreview() and run() serve each case.
class SatisfactoryAnswers : public PlotFormsTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(SatisfactoryAnswers, EndTheFormsWithTheAnswersExitKey)
{
    toPreview();
    keys(GetParam().keys);
    EXPECT_EQ(run(), GetParam().exitKey);
}

// The field starts with N, so "y" or a blank is typed over it. Both let the forms end with the key
// that left the field, and Escape ends them even while the N stands.
INSTANTIATE_TEST_SUITE_P(Keys, SatisfactoryAnswers,
                         ::testing::Values(AnswerCase{"YesEnter", {"y", key::Enter}, ExitKey::down},
                                           AnswerCase{"YesF10", {"Y", key::F10}, ExitKey::f10},
                                           AnswerCase{"YesUp", {"Y", key::Up}, ExitKey::up},
                                           AnswerCase{"NoEscape", {key::Escape}, ExitKey::esc},
                                           AnswerCase{"BlankEnter", {" ", key::Enter}, ExitKey::down}),
                         [](const auto& p) { return p.param.name; });

TEST_F(PlotFormsTest, AnswerNoWipesThePreviewAndGoesBackToTheMinimum)
{
    toPreview();
    // Enter accepts the N already in the field.
    keys({key::Enter});
    runUntilWaiting();
    EXPECT_EQ(at(12, 12, 33), std::string(33, ' '));
    EXPECT_EQ(screen.cell(12, 12).bg, 3);
    EXPECT_EQ(at(3, 58, 22), std::string(22, ' '));
    EXPECT_EQ(at(17, 58, 22), std::string(22, ' '));
    EXPECT_EQ(at(6, 8, 30), "Scale min . . . . . . . . . ? ");
    EXPECT_EQ(at(2, 27, 22), "  PLOT SCALE SELECTION");
    expectCursor(6, 38);
}

TEST_F(PlotFormsTest, F1OnTheAnswerReturnsToTheDescriptionForm)
{
    toPreview();
    // F1 outweighs the Y: the forms do not end, and after the help they start over at the
    // description form instead of the scale form.
    keys({"Y", key::F1, key::Escape});  // Escape leaves the help
    runUntilWaiting();
    EXPECT_EQ(at(2, 27, 19), "   PLOT DESCRIPTION");
    expectCursor(5, 44);
}

TEST_F(PlotFormsTest, MaximumNotAboveMinimumIsRefused)
{
    toScaleForm();
    keys({key::Enter});
    // The 0 replaces the first digit of 100, which leaves 000. That equals the minimum of 0, and
    // equal is refused as well.
    type("0");
    keys({key::Enter});
    runUntilWaiting();
    EXPECT_EQ(at(6, 51, 20), "Max must be greater ");
    EXPECT_EQ(at(7, 51, 9), "than min!");
    EXPECT_EQ(at(10, 51, 25), "Press any key to continue");
    EXPECT_EQ(static_cast<int>(screen.cell(11, 49).code), 200);  // height 5
    EXPECT_EQ(beeps(), 1);
}

TEST_F(PlotFormsTest, TooManyDecimalsForSevenIntegerDigits)
{
    toScaleForm();
    keys({key::Enter});
    // Seven integer digits leave no room for decimals, so the single one asked for below is
    // already too many.
    type("9999999");
    keys({key::Enter});
    type("1");
    keys({key::Enter});
    runUntilWaiting();
    EXPECT_EQ(at(6, 51, 21), "You may select up to ");
    EXPECT_EQ(at(7, 51, 22), " 0 digits to the right");
    EXPECT_EQ(at(8, 51, 21), "of the decimal point!");
    EXPECT_EQ(at(10, 51, 25), "Press any key to continue");
}

TEST_F(PlotFormsTest, AfterAScaleBoxTheScaleFormStartsAgain)
{
    toScaleForm();
    keys({key::Enter});
    type("0");
    keys({key::Up, "x"});  // the check runs before Up is acted on; the box takes the x
    runUntilWaiting();
    EXPECT_EQ(at(2, 27, 22), "  PLOT SCALE SELECTION");
    EXPECT_EQ(at(6, 51, 20), std::string(20, ' '));
    expectCursor(6, 38);
}

TEST_F(PlotFormsTest, UnknownScaleTypeBeepsAndIsEditedAgain)
{
    typeScaleType("xyz");
    // Escape does not get the user out here: the type is tested first, and an unknown one beeps
    // without a box and puts the cursor back in the field.
    keys({key::Escape});
    runUntilWaiting();
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(state.datafile.text(line::scaleType), "XYZ");
    expectCursor(9, 38);
}

TEST_F(PlotFormsTest, LowerCaseLogIsAccepted)
{
    // With the minimum at 0 the LOG scale would be refused, whatever the case it is typed in.
    state.datafile.text(line::scaleMin) = "1";
    typeScaleType("log");
    keys({key::Enter, "y", key::Enter});
    EXPECT_EQ(run(), ExitKey::down);
    EXPECT_EQ(state.datafile.text(line::scaleType), "LOG");
    EXPECT_EQ(beeps(), 0);
}

TEST_F(PlotFormsTest, NegativeDataRefuseASquareRootScale)
{
    // One dataset with a negative minimum is enough to refuse the scale.
    state.datafile.dataset(3).minimum = -1;
    typeScaleType("sqr");
    keys({key::Enter});
    runUntilWaiting();
    EXPECT_EQ(at(6, 51, 22), "Cannot select 'SQR' or");
    EXPECT_EQ(at(7, 51, 17), "'LOG' scales with");
    EXPECT_EQ(at(8, 51, 21), "negative data values.");
    EXPECT_EQ(at(11, 51, 25), "Press any key to continue");
}

TEST_F(PlotFormsTest, ARefusedTypeBecomesLinear)
{
    state.datafile.dataset(3).minimum = -1;
    typeScaleType("sqr");
    // The x dismisses the box. The form then starts again at the minimum, with LIN already in
    // place of the refused type.
    keys({key::Enter, "x"});
    runUntilWaiting();
    EXPECT_EQ(state.datafile.text(line::scaleType), "LIN");
    EXPECT_EQ(at(9, 38, 3), "LIN");
    expectCursor(6, 38);
}

TEST_F(PlotFormsTest, LogWithABlankLowerLimitGoesBackToTheDescription)
{
    // A blank beside an upper limit of 10 does not count as a one-sided specification. It is
    // refused for LOG, where the limit must be above zero, while the word NONE passes.
    typeLogScaleWithLowerLimit("");
    keys({key::Enter});
    runUntilWaiting();
    EXPECT_EQ(at(6, 51, 22), "Lower spec limit must ");
    EXPECT_EQ(at(10, 51, 22), " sided specification.)");
    EXPECT_EQ(at(12, 51, 25), "Press any key to continue");
    EXPECT_EQ(static_cast<int>(screen.cell(13, 49).code), 200);  // height 7
}

TEST_F(PlotFormsTest, AfterALimitBoxTheDescriptionFormStartsAgain)
{
    typeLogScaleWithLowerLimit("");
    keys({key::Enter, "x"});
    runUntilWaiting();
    // The type is set back to LIN here too, but the restart is on the description form, because
    // that is where the limits can be corrected.
    EXPECT_EQ(state.datafile.text(line::scaleType), "LIN");
    EXPECT_EQ(at(2, 27, 19), "   PLOT DESCRIPTION");
    expectCursor(5, 44);
}

TEST_F(PlotFormsTest, LogWithLowerLimitNonePlots)
{
    typeLogScaleWithLowerLimit("NONE");
    keys({key::Enter, "Y", key::Enter});
    EXPECT_EQ(run(), ExitKey::down);
}

TEST_F(PlotFormsTest, EscapeAndUpOnTheScaleFormReturnToTheDescription)
{
    for (const std::string& leave : {key::Escape, key::Up}) {
        // The queue is emptied so that a round starts with its own keys; the datafile carries over
        // from the round before.
        t.keyboard.keys.clear();
        toScaleForm();
        keys({leave});
        runUntilWaiting();
        EXPECT_EQ(at(2, 27, 19), "   PLOT DESCRIPTION");
        expectCursor(5, 44);
    }
}

TEST_F(PlotFormsTest, UpWalksBackThroughTheScaleFields)
{
    toScaleForm();
    // Three Enters reach the scale type in row 9, and two Ups go back over the decimals in row 8
    // to the maximum in row 7.
    enters(3);
    keys({key::Up, key::Up});
    runUntilWaiting();
    expectCursor(7, 38);
}

}  // namespace
}  // namespace zyl
