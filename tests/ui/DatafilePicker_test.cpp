/*
 * Checks the paged list of datafile names and the prompt that asks for one, reading the results
 * from the screen, the tones and the position. That position goes round between two calls: showing
 * a page leaves it 48 further on, and pagePositionAfter works out from it and the exit key where
 * the following page starts. So a page is shown before its exit key is applied.
 */
#include "ui/DatafilePicker.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/Keys.h"
#include "support/TestMachine.h"
#include "ui/FieldEditor.h"

namespace zyl {
namespace {

std::vector<std::string> numberedNames(int count)
{
    std::vector<std::string> names;
    for (int i = 1; i <= count; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "F%03d", i);
        names.emplace_back(name);
    }
    return names;
}

class DatafilePickerTest : public testing::Test {
protected:
    // The CP437 codes of count cells from (row, col).
    std::string at(int row, int col, int count) const
    {
        std::string codes;
        for (int c = col; c < col + count; ++c)
            codes += static_cast<char>(m.screen.text.cell(row, c).code);
        return codes;
    }
    std::size_t beeps() const { return m.tones.played.size(); }
    // The names field answers with the keys given, each followed by Enter
    // unless it is Up or Escape.
    NameAnswer ask(const std::vector<std::string>& names, int& position)
    {
        return askDatafileName(
            m.machine, names, position, [](TextScreen& t) { t.printAt(17, 23, "PROMPT"); }, 17, 54);
    }
    void press(std::initializer_list<std::string> list)
    {
        for (const std::string& k : list)
            m.keyboard.keys.push_back(k);
    }

    test::TestMachine m;
};

TEST_F(DatafilePickerTest, NoDatafilesShowsTheMessageAndTheNextPageBeeps)
{
    int position = 1;
    showDatafilePage(m.machine, position, {});
    EXPECT_EQ(at(8, 30, 23), "No ZYL datafiles found!");
    EXPECT_EQ(at(4, 64, 7), " next, ");
    EXPECT_EQ(at(5, 64, 9), " previous");
    EXPECT_EQ(m.screen.text.cell(4, 63).code, 25);
    EXPECT_EQ(m.screen.text.cell(5, 63).code, 24);
    EXPECT_EQ(m.screen.text.cell(6, 1).bg, 1);
    EXPECT_EQ(m.screen.text.cell(14, 80).bg, 3);
    EXPECT_EQ(position, 49);
    EXPECT_EQ(beeps(), 0u);

    // Down leaves 49 as it is. That lies past the end of an empty list, so the call beeps, falls
    // back to the first page and ends at 49 again.
    position = pagePositionAfter(position, ExitKey::down);
    showDatafilePage(m.machine, position, {});
    EXPECT_EQ(beeps(), 1u);
    EXPECT_EQ(position, 49);
}

TEST_F(DatafilePickerTest, ThirtyDatafilesFitOnePage)
{
    const std::vector<std::string> names = numberedNames(30);
    int position = 1;
    showDatafilePage(m.machine, position, names);
    EXPECT_EQ(at(7, 2, 4), "F001");
    EXPECT_EQ(at(7, 72, 4), "F008");
    EXPECT_EQ(at(8, 2, 4), "F009");
    // Names stand eight to a row, ten columns apart. Number 30 has 29 before it, 3 full rows and 5
    // more, so it is in row 7 + 3 at column 2 + 5 * 10.
    EXPECT_EQ(at(10, 52, 4), "F030");
    EXPECT_EQ(at(10, 62, 4), "    ");
    EXPECT_EQ(m.screen.text.cell(7, 2).fg, 15);

    // Enter on an empty name asks for the next page (a beep), Up goes back
    // to the first, Escape leaves.
    press({key::Enter, key::Up, key::Escape});
    position = 1;
    const NameAnswer answer = ask(names, position);
    EXPECT_EQ(answer.exitKey, ExitKey::esc);
    EXPECT_TRUE(answer.name.empty());
    EXPECT_EQ(beeps(), 1u);
    EXPECT_EQ(position, 49);  // the first page was shown again
}

TEST_F(DatafilePickerTest, TwoHundredFortyDatafilesPageRoundToTheFirst)
{
    const std::vector<std::string> names = numberedNames(240);
    int position = 1;
    std::vector<std::string> firstNames;
    // Five pages of 48 hold the 240 names. After the fifth the position is 241, which Down turns
    // into 1, so the sixth pass shows F001 without a beep.
    for (int page = 0; page < 6; ++page) {
        showDatafilePage(m.machine, position, names);
        firstNames.push_back(at(7, 2, 4));
        position = pagePositionAfter(position, ExitKey::down);
    }
    EXPECT_EQ(firstNames, (std::vector<std::string>{"F001", "F049", "F097", "F145", "F193", "F001"}));
    EXPECT_EQ(beeps(), 0u);

    // Up from the third page shows the second.
    EXPECT_EQ(pagePositionAfter(145, ExitKey::up), 49);
    // Up takes off two pages, the one on screen and the one before: 145 - 96 = 49, while 49 - 96
    // falls below 1 and is held there.
    EXPECT_EQ(pagePositionAfter(49, ExitKey::up), 1);
    // A position of 199 is kept and 200 starts over at 1.
    EXPECT_EQ(pagePositionAfter(199, ExitKey::f1), 199);
    EXPECT_EQ(pagePositionAfter(200, ExitKey::f10), 1);
}

TEST_F(DatafilePickerTest, ATypedNameComesBackTrimmedInUpperCase)
{
    m.keyboard.keys.push_back(" ");
    m.keyboard.type("raw");
    press({key::Escape});  // a name is taken whatever key leaves the field
    int position = 1;
    const NameAnswer answer = ask({"RAW"}, position);
    EXPECT_EQ(answer.name, "RAW");
    EXPECT_EQ(at(17, 23, 6), "PROMPT");
    EXPECT_EQ(m.screen.text.cell(17, 54).bg, 4);
}

TEST_F(DatafilePickerTest, LongNamesAreCutToTheirColumn)
{
    // A column is ten wide but a name gets nine of them, which keeps a blank before NEXT at column
    // 12.
    int position = 1;
    showDatafilePage(m.machine, position, {"AVERYLONGNAME", "NEXT"});
    EXPECT_EQ(at(7, 2, 10), "AVERYLONG ");
    EXPECT_EQ(at(7, 12, 4), "NEXT");
}

}  // namespace
}  // namespace zyl
