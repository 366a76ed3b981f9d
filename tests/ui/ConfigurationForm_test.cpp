/*
 * Runs the plot configuration form on an in-memory machine with keys queued beforehand, then
 * checks the screen cells, the cursor, the beeps, the configuration and the saved ZYL.CFG. A
 * script that leaves the form makes run() return its exit key. Any other script runs dry, and the
 * keyboard's wait() throws std::logic_error, which runUntilWaiting() expects. The screen then
 * still shows the moment at which the form, or a box over it, asked for the next key. Keys must
 * therefore be queued, and settings changed, before the form is run.
 */
#include "ui/ConfigurationForm.h"

#include <map>

#include <gtest/gtest.h>

#include "datafile/ConfigurationFile.h"
#include "platform/Keys.h"
#include "support/ScreenTest.h"

namespace zyl {
namespace {

class ConfigurationFormTest : public test::ScreenTest {
protected:
    // A test that needs other settings changes single values in its body, which runs after this.
    void SetUp() override { state.configuration = defaultConfiguration(); }

    // Extended keys as they are; a longer text typed character by character.
    void keys(const std::vector<std::string>& list)
    {
        for (const auto& k : list) {
            // Length alone cannot tell the two kinds apart: an extended key is also longer than
            // one character but starts with a NUL, and must stay one queue entry. "95" becomes the
            // two keys "9" and "5".
            if (k.size() > 1 && k[0] != '\0')
                t.keyboard.type(k);
            else
                t.keyboard.keys.push_back(k);
        }
    }
    // Each press moves one field on only if the value being left is accepted and raises no
    // conflict.
    void downs(int n) { t.keyboard.press(key::Down, n); }
    ExitKey run() { return plotConfigurationForm(t.machine, state.configuration, state.c4Correction); }
    // The form waits for a key after the script is used up.
    void runUntilWaiting() { EXPECT_THROW(run(), std::logic_error); }
};

TEST_F(ConfigurationFormTest, Layout)
{
    // With no keys queued the first wait() throws, so this is the form as first drawn.
    runUntilWaiting();
    EXPECT_EQ(screen.border(), 3);
    EXPECT_EQ(at(2, 27, 21), "   PLOT CONFIGURATION");
    expectColours(2, 27, 11, 1);
    EXPECT_EQ(at(5, 1, 13), " PLOT OPTIONS");
    expectColours(5, 1, 1, 3);
    EXPECT_EQ(at(6, 1, 40), "   Normal line (Y/N) . . . . . . . . ? Y");
    expectColours(6, 1, 0, 3);
    expectColours(6, 40, 15, 4);
    EXPECT_EQ(at(8, 1, 41), "   Confidence intervals (90/95/N). . ? N ");
    expectColours(8, 41, 15, 4);  // two wide
    EXPECT_EQ(at(12, 1, 40), "   Dataset comparison (Y/N). . . . . ? N");
    EXPECT_EQ(at(13, 1, 49), std::string(49, ' '));
    EXPECT_EQ(at(14, 1, 15), " OUTPUT DEVICE ");
    expectColours(14, 1, 1, 3);
    EXPECT_EQ(at(15, 1, 27), "   IBM Graphics Printer = 1");
    EXPECT_EQ(at(23, 1, 27), "   HP Paintjet XL w/HPGL= 9");
    EXPECT_EQ(at(18, 30, 34), "   Output device (1-9) . . . . ? 1");
    EXPECT_EQ(at(19, 30, 37), "   Output port . . . . . . . . ? LPT1");
    // The port's value fills columns 63 to 66, so 62 still has the prompt's colours.
    expectColours(19, 62, 0, 3);
    expectColours(19, 63, 15, 4);
    expectColours(19, 66, 15, 4);
    EXPECT_EQ(at(20, 30, 29), "   (LPT1,LPT2,LPT3,COM1,COM2)");
    EXPECT_EQ(at(5, 48, 17), "PLOT COLORS (0-6)");
    expectColours(5, 48, 1, 3);
    EXPECT_EQ(at(6, 50, 23), "Border  . . . . . . ? 1");
    EXPECT_EQ(at(9, 50, 23), "Fine grid . . . . . ? 6");
    EXPECT_EQ(at(15, 50, 23), "Data sample #5. . . ? 6");
    expectColours(15, 72, 15, 4);
    expectColours(15, 73, 0, 3);
    EXPECT_EQ(at(25, 37, 43), "<F1>=HELP   <F10>=EXIT & SAVE   <ESC>=ABORT");
    expectColours(25, 37, 1, 3);
    expectCursor(6, 40);
}

TEST_F(ConfigurationFormTest, EscapeDropsTheChanges)
{
    const Configuration before = state.configuration;
    // The intervals stay "N", so switching the normal line off raises no conflict that would hold
    // the form before Escape.
    keys({"N", key::Down, "4", key::Down, key::Escape});
    EXPECT_EQ(run(), ExitKey::esc);
    EXPECT_EQ(state.configuration.values, before.values);
    EXPECT_TRUE(t.drive.written.empty());
}

TEST_F(ConfigurationFormTest, F10SavesTheWorkingCopy)
{
    // C4 correction "Y", then down to the port, typed in lower case.
    keys({key::Down, key::Down, key::Down, "y"});
    // From the C4 field, fourth in Down order, five more presses reach the ninth, the port.
    downs(5);
    keys({"lpt2", key::F10});
    EXPECT_EQ(run(), ExitKey::f10);
    EXPECT_EQ(state.configuration[cfg::c4Correction], "Y");
    EXPECT_EQ(state.configuration[cfg::outputPort], "LPT2");
    EXPECT_TRUE(state.c4Correction);
    ASSERT_EQ(t.drive.written.count("ZYL.CFG"), 1u);
    // The values are saved by position, not in the order Down visits them: LPT2 is the 15th line
    // and the C4 "Y" the 16th. The fourth, LIN, has no field on the form.
    EXPECT_EQ(
        t.drive.written["ZYL.CFG"],
        "Y\r\n3\r\nN\r\nLIN\r\n1\r\n1\r\n1\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n1\r\nLPT2\r\nY\r\n6\r\nN\r\nN\r\nN\r\n");
}

TEST_F(ConfigurationFormTest, NoForIntervalsIsStoredAsN)
{
    state.configuration[cfg::confidenceIntervals] = "90";
    // "no" fills the two-wide field, yet one letter is stored.
    keys({key::Down, key::Down, "no", key::F10});
    EXPECT_EQ(run(), ExitKey::f10);
    EXPECT_EQ(state.configuration[cfg::confidenceIntervals], "N");
}

struct RefusedCase {
    // Becomes the test's name, so it must be unique and made of letters and digits.
    const char* name;
    int downs;  // from the normal line to the field
    std::string typed;
    // The first cell of the field's value, where the cursor must be again after the refusal.
    int row, col;
};

class RefusedValues : public ConfigurationFormTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedValues, BeepAndEditTheSameFieldAgain)
{
    const RefusedCase& c = GetParam();
    downs(c.downs);
    t.keyboard.type(c.typed);
    keys({key::Down});
    runUntilWaiting();
    EXPECT_EQ(beeps(), 1);
    expectCursor(c.row, c.col);
}

// Each value is just outside what its field takes: colours run from 0 to 6, devices from 1 to 9,
// and LPT4 is not among the five ports listed. The space blanks the default "Y", which makes the
// field empty.
INSTANTIATE_TEST_SUITE_P(
    Fields, RefusedValues,
    ::testing::Values(RefusedCase{"ColourSeven", 9, "7", 6, 72}, RefusedCase{"ColourLetter", 18, "A", 15, 72},
                      RefusedCase{"DeviceZero", 7, "0", 18, 63}, RefusedCase{"EmptyNormalLine", 0, " ", 6, 40},
                      RefusedCase{"SigmaFive", 1, "5", 7, 40}, RefusedCase{"PortLpt4", 8, "lpt4", 19, 63}),
    [](const auto& p) { return p.param.name; });

TEST_F(ConfigurationFormTest, RefusedValueHoldsEvenEscape)
{
    // The value is checked before the key is acted on; had Escape left the form, run() would
    // return and the expected throw would be missing.
    keys({"X", key::Escape});
    runUntilWaiting();
    EXPECT_EQ(beeps(), 1);
    expectCursor(6, 40);
}

TEST_F(ConfigurationFormTest, IntervalsWithoutTheNormalLine)
{
    keys({"N", key::Down, key::Down, "95", key::Down});
    // The script ends while the box waits for its key, so the box is still on the screen.
    runUntilWaiting();
    EXPECT_EQ(static_cast<int>(screen.cell(5, 48).code), 201);
    // Columns 49 to 76 lie between the corners, which makes the 28.
    EXPECT_EQ(static_cast<int>(screen.cell(5, 77).code), 187);  // width 28
    expectColours(5, 48, 15, 1);
    EXPECT_EQ(at(6, 50, 24), "95% confidence intervals");
    EXPECT_EQ(at(7, 50, 21), "are not valid without");
    EXPECT_EQ(at(8, 50, 23), "the normal line option!");
    EXPECT_EQ(at(10, 51, 25), "Press any key to continue");
    EXPECT_EQ(static_cast<int>(screen.cell(11, 48).code), 200);  // height 5
    EXPECT_EQ(beeps(), 1);
}

TEST_F(ConfigurationFormTest, IntervalsTurnTheNormalLineOnAndResumeAtIt)
{
    // The "x" only dismisses the box: the normal line then shows "Y", not "x".
    keys({"N", key::Down, key::Down, "95", key::Down, "x"});
    runUntilWaiting();
    EXPECT_EQ(at(6, 40, 1), "Y");
    EXPECT_EQ(at(8, 40, 2), "95");
    EXPECT_EQ(at(6, 50, 23), "Border  . . . . . . ? 1");  // the form is drawn again
    expectCursor(6, 40);
}

TEST_F(ConfigurationFormTest, ComparisonWithoutTheNormalLine)
{
    keys({"N"});
    downs(6);
    keys({"Y", key::Down});
    runUntilWaiting();
    EXPECT_EQ(at(6, 50, 18), "Dataset comparison");
    EXPECT_EQ(at(7, 50, 20), "is not valid without");
    EXPECT_EQ(at(8, 50, 23), "the normal line option!");
    EXPECT_EQ(at(10, 51, 25), "Press any key to continue");
}

TEST_F(ConfigurationFormTest, ComparisonWithIntervalsTurnsThemOff)
{
    state.configuration[cfg::confidenceIntervals] = "90";
    // The intervals are valid on the way down because the normal line is on by default; the
    // conflict arises only once the comparison is "Y".
    downs(6);
    keys({"Y", key::F10});
    runUntilWaiting();
    EXPECT_EQ(at(6, 50, 26), "Dataset comparison can not");
    EXPECT_EQ(at(7, 50, 27), "be displayed simultaneously");
    EXPECT_EQ(at(8, 50, 24), "with Confidence Interval");
    EXPECT_EQ(at(9, 50, 7), "option.");
    EXPECT_EQ(at(11, 51, 25), "Press any key to continue");
    // The message takes four lines instead of three, so the bottom edge is one row lower than in
    // the normal line's box.
    EXPECT_EQ(static_cast<int>(screen.cell(12, 48).code), 200);  // height 6
    EXPECT_TRUE(t.drive.written.empty());                        // F10 is not acted on
}

TEST_F(ConfigurationFormTest, AfterTheComparisonBoxTheCursorIsOnTheIntervals)
{
    state.configuration[cfg::confidenceIntervals] = "90";
    downs(6);
    keys({"Y", key::Down, "x"});
    runUntilWaiting();
    // The newer choice wins: the comparison stays on and the intervals go back to "N", its blank
    // covering the second digit of "90".
    EXPECT_EQ(at(8, 40, 2), "N ");
    EXPECT_EQ(at(12, 40, 1), "Y");
    expectCursor(8, 40);
}

TEST_F(ConfigurationFormTest, TheFieldsFormOneCycle)
{
    downs(18);  // to data sample #5
    runUntilWaiting();
    expectCursor(15, 72);

    t.keyboard.keys.clear();
    // Each run starts at the normal line, so the 19 presses count from there and not from data
    // sample #5.
    downs(19);  // round to the normal line again
    runUntilWaiting();
    expectCursor(6, 40);

    t.keyboard.keys.clear();
    keys({key::Up});
    runUntilWaiting();
    expectCursor(15, 72);
}

TEST_F(ConfigurationFormTest, HelpResumesAtTheSameField)
{
    downs(8);                      // the port
    // The help uses up this Escape; if it reached the form, run() would return instead of
    // throwing.
    keys({key::F1, key::Escape});  // Escape leaves the help
    runUntilWaiting();
    expectCursor(19, 63);
    EXPECT_EQ(at(25, 37, 9), "<F1>=HELP");
}

}  // namespace
}  // namespace zyl
