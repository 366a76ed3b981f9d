// The blinking window of the editor's commands that take time, as it
// stands during the pause that ends each of them.
#include <gtest/gtest.h>

#include "editor/EditorSession.h"

namespace zyl {
namespace {

struct WorkingCase {
    const char* name;
    bool frequencyLegend;  // dataset 1 holds the classes (20, 7), (10, 5) under "%A"
    std::vector<std::string> keys;
    std::size_t pause;  // which pause of the session, from 0
    const char* text;
    int col;
};

// GoogleTest finds this function by its name and prints the case's name in place of its raw bytes.
void PrintTo(const WorkingCase& c, std::ostream* os) { *os << c.name; }

class WorkingWindowTest : public test::EditorSession, public testing::WithParamInterface<WorkingCase> {};

TEST_P(WorkingWindowTest, WindowTextAndColours)
{
    const WorkingCase& c = GetParam();
    if (c.frequencyLegend) {
        datafile.text(8) = "%A";
        test::fillFrequencyDataset(datafile.dataset(1), {{20, 7}, {10, 5}});
    } else {
        rawDataset(1, "A", {3, 1, 2});
    }
    // Each pause gets its own copy of the screen, since the window is gone again by the time the
    // session ends.
    std::vector<TextScreen> pauses;
    keyboard.flushed = [&] { pauses.push_back(m->screen.text); };
    for (const std::string& k : c.keys)
        press(k);
    run();
    // Stops the test before the index below could run past the pauses recorded.
    ASSERT_GT(pauses.size(), c.pause);
    const TextScreen& s = pauses[c.pause];

    const auto expectCell = [&](int row, int col, int fg, int bg, bool blink) {
        EXPECT_EQ(s.cell(row, col).fg, fg) << row << "," << col;
        EXPECT_EQ(s.cell(row, col).bg, bg) << row << "," << col;
        EXPECT_EQ(s.cell(row, col).blink, blink) << row << "," << col;
    };
    // drawWindow (10, 22, 3, 30, 11, 1): frame in 11 on 1, its shadow in 0 on 3.
    EXPECT_EQ(s.textAt(10, 22, 34), "\xC9" + std::string(30, '\xCD') + "\xBB\xDC\xDC");
    EXPECT_EQ(s.textAt(14, 22, 34), "\xC8" + std::string(30, '\xCD') + "\xBC\xDB\xDB");
    EXPECT_EQ(s.textAt(15, 24, 32), std::string(32, '\xDF'));
    expectCell(10, 22, 11, 1, false);
    expectCell(13, 54, 0, 3, false);
    const std::string text = c.text;
    std::string row12 = "\xBA" + std::string(30, ' ') + "\xBA";
    // The row starts at column 22 with the frame, so a text in column 33 goes to position 11 of
    // the string.
    row12.replace(static_cast<std::size_t>(c.col - 22), text.size(), text);
    EXPECT_EQ(s.textAt(12, 22, 32), row12);
    for (int i = 0; i < static_cast<int>(text.size()); ++i)
        expectCell(12, c.col + i, 11, 1, true);  // 27 on 1: blinking light cyan
    // The blank just before the text does not blink: the blinking belongs to the message and not
    // to the window.
    expectCell(12, c.col - 1, 11, 1, false);
}

// The pause number counts the windows shown before the one wanted. Returning from the frequency
// screen gives three: the transfer there is 0, the sort 1 and the transfer back 2. The two
// transfer texts differ by the blank before the dots. In the cases with Up, Del and Enter, Del
// removes the "%" from the legend, which turns the dataset back into raw values.
INSTANTIATE_TEST_SUITE_P(
    Commands, WorkingWindowTest,
    testing::Values(
        WorkingCase{"DatasetSwitch", false, {key::alt(2)}, 0, "LOADING ...", 33},
        WorkingCase{"Save", false, {key::F10}, 0, "SAVING ...", 33},
        WorkingCase{"RawSort", false, {key::AltS}, 0, "SORTING ...", 32},
        WorkingCase{"Recalculation", true, {key::Up, key::Del, key::Enter}, 0, "RECALCULATING ...", 32},
        WorkingCase{"ToTheFrequencyScreen", false, {key::F5}, 0, "TRANSFERING ...", 31},
        WorkingCase{"FrequencySort", true, {key::F5, key::AltS}, 1, "SORTING ...", 32},
        WorkingCase{"BackSortsFirst", true, {key::F5, key::F5}, 1, "SORTING ...", 32},
        WorkingCase{"BackToTheRawScreen", true, {key::F5, key::F5}, 2, "TRANSFERING...", 31},
        WorkingCase{
            "LegendWithoutPercentGoesBack", true, {key::F5, key::Up, key::Del, key::Enter}, 2, "TRANSFERING...", 31}),
    [](const testing::TestParamInfo<WorkingCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace zyl
