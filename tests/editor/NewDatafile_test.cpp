// A datafile made from nothing in the editor, saved, written and read back
// as Create/Edit does, and shown in the summary.
#include <gtest/gtest.h>

#include "datafile/DatafileFormat.h"
#include "datafile/DatafileIo.h"
#include "dialogs/LoadDialog.h"
#include "editor/EditorSession.h"
#include "ui/DatafileSummary.h"

namespace zyl {
namespace {

class NewDatafileTest : public test::EditorSession {};

// Pads a label with blanks to 19 characters, so that whatever follows it starts in column 20 of
// the line. A longer text would be cut at 19; the longest labels here, such as "DESCRIPTION #1:",
// have 15.
std::string label(const char* text)
{
    std::string l = text;
    l.resize(19, ' ');
    return l;
}

TEST_F(NewDatafileTest, TwoRawDatasetsAndOneFrequencyDatasetGiveThisFile)
{
    press(key::Up);
    type("lengths\r");
    enter({"10", "12.5", "-.5"});
    press(key::alt(2));
    press(key::Up);
    type("WIDTHS\r");
    enter({"0.25", "1234567"});
    press(key::alt(3));
    press(key::F5);
    // The classes go in out of order, 20 before 10; Home and Right then lead to the counts column,
    // where 3 belongs to 20 and 4 to 10.
    enter({"20", "10"});
    press(key::Home);
    press(key::Right);
    enter({"3", "4"});
    press(key::Home);
    press(key::Up);
    press(key::Right);
    type("CLASSES\r");
    // Going back to the raw screen sorts the classes, which is why the file lists 10 with its 4
    // before 20 with its 3.
    press(key::F5);
    press(key::F10);
    run();
    ASSERT_TRUE(outcome.saved);

    state->currentDatafileName = "NEW";
    writeDatafile(*files, *state);
    std::string expected = "ZYL V3.30\r\n";
    const char* labels[] = {"PLOT TITLE:", "DESCRIPTION #1:", "DESCRIPTION #2:", "SCALE HEADING:", "USER ID:",
                            "LSL:", "USL:", "LEGEND #1:", "LEGEND #2:", "LEGEND #3:", "LEGEND #4:", "LEGEND #5:",
                            "NOT USED", "NOT USED", "SCALE MIN:", "SCALE MAX:", "SCALE DEC PTS:", "SCALE TYPE:",
                            "NOT USED"};
    const char* legends[] = {"LENGTHS         ", "WIDTHS          ", "%CLASSES        ", "", ""};
    // Entries 7 to 11 are the legend lines, so entry 7 takes legends[0].
    for (int i = 0; i < 19; ++i)
        expected += label(labels[i]) + (i >= 7 && i <= 11 ? legends[i - 7] : "") + "\r\n";
    // A number has a blank or a minus in front, a blank behind, and no zero before its point: -0.5
    // is written "-.5 ".
    expected += label("DATASET #1:") + legends[0] + "\r\n 3 = SAMPLE SIZE\r\n 10 \r\n 12.5 \r\n-.5 \r\n";
    expected += label("DATASET #2:") + legends[1] + "\r\n 2 = SAMPLE SIZE\r\n .25 \r\n 1234567 \r\n";
    // The sample size counts stored numbers, so two classes with their counts make 4.
    expected += label("DATASET #3:") + legends[2] + "\r\n 4 = SAMPLE SIZE\r\n 10 \r\n 4 \r\n 20 \r\n 3 \r\n";
    expected += label("DATASET #4:") + "\r\n 0 = SAMPLE SIZE\r\n";
    expected += label("DATASET #5:") + "\r\n 0 = SAMPLE SIZE\r\n";
    EXPECT_EQ(get("NEW.ZYL"), expected);

    ASSERT_FALSE(readDatafile(machine, *state, "NEW", false));
    m->screen.text.setColour(1, 3);
    m->screen.text.clear();
    showDatafileSummary(machine, *state, false);
    EXPECT_EQ(at(19), "  1) LENGTHS                3      7.33333      6.8981   -0.50000   12.50000    ");
    EXPECT_EQ(at(20), "  2) WIDTHS                 2     617283.6      872971    0.25000    1234567    ");
    // Here n is the sum of the counts, 3 + 4 = 7, and the average is weighted by them: (20 * 3 +
    // 10 * 4) / 7 = 14.28571. The deviation column stays blank.
    EXPECT_EQ(at(21), "  3) %CLASSES               7     14.28571               10.00000   20.00000    ");
    EXPECT_EQ(at(22), "  4)" + std::string(76, ' '));
}

}  // namespace
}  // namespace zyl
