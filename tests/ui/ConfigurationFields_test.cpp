// The plot configuration form field by field: every prompt and value at its
// place and length, each field reached by Down and by Up, its own help and
// the field kept after it, the conflicts whatever key left the field, and
// what F10 saves.
#include <gtest/gtest.h>

#include "datafile/ConfigurationFile.h"
#include "platform/Keys.h"
#include "support/ScreenTest.h"
#include "ui/ConfigurationForm.h"

namespace zyl {
namespace {

class ConfigurationFields : public test::ScreenTest {
protected:
    void SetUp() override { state.configuration = defaultConfiguration(); }

    // Extended keys as they are, any other text typed character by character.
    void keys(const std::vector<std::string>& list)
    {
        for (const std::string& k : list) {
            if (k.size() == 1 || k[0] == '\0')
                t.keyboard.keys.push_back(k);
            else
                t.keyboard.type(k);
        }
    }
    ExitKey run() { return plotConfigurationForm(t.machine, state.configuration, state.c4Correction); }
    void runUntilWaiting() { EXPECT_THROW(run(), std::logic_error); }
    void restart()
    {
        t.keyboard.keys.clear();
        t.tones.played.clear();
    }
};

struct Field {
    int position;
    const char* prompt;
    int promptRow, promptCol, valueRow, valueCol, length;
    const char* helpHeading;  // of the help F1 opens on the field
};

// In the order Down walks them.
const Field fields[] = {
    {1, "   Normal line (Y/N) . . . . . . . . ? ", 6, 1, 6, 40, 1, "PLOT NORMAL LINE "},
    {2, "   Sigma scale (3 or 4). . . . . . . ? ", 7, 1, 7, 40, 1, "SIGMA SCALE "},
    {3, "   Confidence intervals (90/95/N). . ? ", 8, 1, 8, 40, 2, "CONFIDENCE INTERVALS "},
    {16, "   C4 sigma correction (Y/N) . . . . ? ", 9, 1, 9, 40, 1, "C4 SIGMA CORRECTION "},
    {18, "   95% normality confidence intervals? ", 10, 1, 10, 40, 1, "95% NORMALITY CONFIDENCE INTERVALS "},
    {19, "   Histogram (Y/N) . . . . . . . . . ? ", 11, 1, 11, 40, 1, "PLOT HISTROGRAM"},
    {20, "   Dataset comparison (Y/N). . . . . ? ", 12, 1, 12, 40, 1, "DATASET COMPARISON"},
    {14, "   Output device (1-9) . . . . ? ", 18, 30, 18, 63, 1, "OUTPUT DEVICE "},
    {15, "   Output port . . . . . . . . ?", 19, 30, 19, 63, 4, "OUTPUT PORT "},
    {5, "Border  . . . . . . ? ", 6, 50, 6, 72, 1, "PLOT COLORS "},
    {6, "Headings. . . . . . ? ", 7, 50, 7, 72, 1, "PLOT COLORS "},
    {7, "Coarse grid . . . . ? ", 8, 50, 8, 72, 1, "PLOT COLORS "},
    {17, "Fine grid . . . . . ? ", 9, 50, 9, 72, 1, "PLOT COLORS "},
    {8, "Spec. limits. . . . ? ", 10, 50, 10, 72, 1, "PLOT COLORS "},
    {9, "Data sample #1. . . ? ", 11, 50, 11, 72, 1, "PLOT COLORS "},
    {10, "Data sample #2. . . ? ", 12, 50, 12, 72, 1, "PLOT COLORS "},
    {11, "Data sample #3. . . ? ", 13, 50, 13, 72, 1, "PLOT COLORS "},
    {12, "Data sample #4. . . ? ", 14, 50, 14, 72, 1, "PLOT COLORS "},
    {13, "Data sample #5. . . ? ", 15, 50, 15, 72, 1, "PLOT COLORS "},
};
constexpr int fieldCount = 19;

TEST_F(ConfigurationFields, EachFieldAtItsPlaceReachedBothWaysAndKeptAfterHelp)
{
    for (int i = 0; i < fieldCount; ++i) {
        const Field& f = fields[i];
        SCOPED_TRACE(f.position);
        const int lastColumn = f.valueCol + f.length - 1;

        restart();
        t.keyboard.press(key::Down, i);
        keys({key::End});
        runUntilWaiting();
        expectCursor(f.valueRow, lastColumn);
        EXPECT_EQ(at(f.promptRow, f.promptCol, static_cast<int>(std::string(f.prompt).size())), f.prompt);
        expectColours(f.promptRow, f.promptCol, 0, 3);
        expectColours(f.valueRow, f.valueCol, 15, 4);
        expectColours(f.valueRow, lastColumn, 15, 4);
        expectColours(f.valueRow, lastColumn + 1, 0, 3);

        restart();
        t.keyboard.press(key::Up, (fieldCount - i) % fieldCount);
        keys({key::End});
        runUntilWaiting();
        expectCursor(f.valueRow, lastColumn);

        restart();
        t.keyboard.press(key::Down, i);
        keys({key::F1});
        runUntilWaiting();
        EXPECT_EQ(at(8, 6, static_cast<int>(std::string(f.helpHeading).size())), f.helpHeading);

        restart();
        t.keyboard.press(key::Down, i);
        keys({key::F1, key::Escape});  // Escape leaves the help
        runUntilWaiting();
        expectCursor(f.valueRow, f.valueCol);
        EXPECT_EQ(at(25, 37, 43), "<F1>=HELP   <F10>=EXIT & SAVE   <ESC>=ABORT");
    }
}

TEST_F(ConfigurationFields, ComparisonWithoutTheNormalLineResumesAtTheNormalLine)
{
    keys({"N"});
    t.keyboard.press(key::Down, 6);
    keys({"y", key::Down, "x"});
    runUntilWaiting();
    EXPECT_EQ(at(6, 40, 1), "Y");
    EXPECT_EQ(at(12, 40, 1), "Y");
    expectCursor(6, 40);

    restart();
    keys({"N"});
    t.keyboard.press(key::Down, 6);
    keys({"y", key::Down, "x", key::F10});
    EXPECT_EQ(run(), ExitKey::f10);
    EXPECT_EQ(state.configuration[cfg::normalLine], "Y");
    EXPECT_EQ(state.configuration[cfg::comparison], "Y");
}

// A conflict is resolved before the exit key is acted on: Escape and F10
// on the field that caused it do not leave the form.
TEST_F(ConfigurationFields, AConflictHoldsTheFormWhateverKeyLeftTheField)
{
    for (const std::string& leave : {key::Escape, key::F10, key::Up, key::F1}) {
        restart();
        keys({"N", key::Down, key::Down, "95", leave, "x"});
        runUntilWaiting();
        EXPECT_EQ(beeps(), 1);
        EXPECT_EQ(at(6, 40, 1), "Y");
        EXPECT_EQ(at(8, 40, 2), "95");
        EXPECT_EQ(at(6, 50, 23), "Border  . . . . . . ? 1");
        expectCursor(6, 40);
        EXPECT_TRUE(t.drive.written.empty());
    }
    EXPECT_EQ(state.configuration.values, defaultConfiguration().values);
}

// The tests run after every accepted field, so a ZYL.CFG whose intervals
// are on without the normal line is mended at the first field left.
TEST_F(ConfigurationFields, AnInconsistentConfigurationIsMendedAtTheFirstField)
{
    state.configuration[cfg::normalLine] = "N";
    state.configuration[cfg::confidenceIntervals] = "90";
    keys({key::Down});
    runUntilWaiting();
    EXPECT_EQ(at(6, 50, 24), "95% confidence intervals");
    EXPECT_EQ(beeps(), 1);
}

// F10 writes every working value, keeps position 4 as it was, and sets the
// C4 flag from position 16, off as well as on.
TEST_F(ConfigurationFields, F10SavesEveryPositionAndTheC4Flag)
{
    state.configuration[cfg::unused4] = "LOG";
    state.configuration[cfg::c4Correction] = "Y";
    state.c4Correction = true;
    t.keyboard.press(key::Down, 3);
    keys({"n", key::Down, key::Down, "y", key::Down, key::Down, "9", key::Down, "com2", key::Down, "0", key::F10});
    EXPECT_EQ(run(), ExitKey::f10);
    EXPECT_FALSE(state.c4Correction);
    EXPECT_EQ(
        t.drive.written["ZYL.CFG"],
        "Y\r\n3\r\nN\r\nLOG\r\n0\r\n1\r\n1\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n9\r\nCOM2\r\nN\r\n6\r\nN\r\nY\r\nN\r\n");
    EXPECT_EQ(state.configuration[cfg::outputPort], "COM2");
    EXPECT_EQ(state.configuration[cfg::histogram], "Y");
    EXPECT_EQ(state.configuration[cfg::borderColour], "0");
}

}  // namespace
}  // namespace zyl
