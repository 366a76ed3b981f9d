// The raw-data screen: its layout and colours, typing, moving and paging,
// marks, the legend and the abandon dialog.
#include <gtest/gtest.h>

#include "editor/EditorSession.h"

namespace zyl {
namespace {

class RawScreenTest : public test::EditorSession {};

// Gives the values 1 to n, so that each cell holds its own number and a page can be checked by
// reading any cell on it.
std::vector<float> oneTo(int n)
{
    std::vector<float> v;
    for (int i = 1; i <= n; ++i)
        v.push_back(static_cast<float>(i));
    return v;
}

// A page holds 100 cells in five columns of 20, on rows 3 to 22, and the columns start 16 screen
// columns apart, from 1 to 65. Cell 21 is thus at the top of column index 1 and cell 100 at the
// foot of column index 4. The second argument of rawPlace is this index, counted from 0.
TEST_F(RawScreenTest, LayoutOfALoadedDataset)
{
    rawDataset(1, "DIAMETERS", {1.5f, 0.25f, -3, 12345678});
    run();
    ASSERT_TRUE(waiting);
    EXPECT_EQ(at(1), " Legend: DIAMETERS               FILENAME => SAMPLE        Data Set # 1         ");
    expectColours(1, 2, 0, 3);
    expectColours(1, 10, 0, 7);
    expectColours(1, 25, 0, 7);
    expectColours(1, 34, 0, 3);
    expectColours(1, 46, 15, 3);
    expectColours(1, 60, 0, 3);
    expectColours(1, 71, 15, 3);
    EXPECT_EQ(at(2), std::string(79, '\xC4') + " ");
    EXPECT_EQ(rawPlace(3, 0), "   1        1.5");
    EXPECT_EQ(rawPlace(4, 0), "   2        .25");
    EXPECT_EQ(rawPlace(5, 0), "   3         -3");
    // A cell shows seven significant digits, so 12345678 appears rounded as 12345680.
    EXPECT_EQ(rawPlace(6, 0), "   4   12345680");
    EXPECT_EQ(rawPlace(7, 0), "   5           ");
    EXPECT_EQ(rawPlace(22, 4), " 100           ");
    EXPECT_EQ(rawPlace(3, 1), "  21           ");
    expectColours(3, 1, 0, 7);  // the current cell
    expectColours(3, 15, 0, 7);
    expectColours(4, 1, 8, 3);
    expectColours(4, 15, 0, 3);
    EXPECT_EQ(at(23), std::string(17, '\xC4') + "\xC2" + std::string(61, '\xC4') + " ");
    EXPECT_EQ(at(24), "     Data Input  \xB3       n         AVG         \xE5" + std::string(32, ' '));
    expectColours(24, 6, 1, 3);
    expectColours(24, 18, 0, 3);
    // The entry field repeats the value of the current cell until something is typed.
    EXPECT_EQ(entryField(), "       1.5");
    expectColours(25, 6, 0, 7);
    EXPECT_EQ(at(25, 18, 1), "\xB3");
    EXPECT_EQ(statistics(), "   4      3086419     6172839");
    EXPECT_EQ(at(25, 57, 23), "  <F10>=SAVE  <F1>=Help");
    expectColours(25, 60, 11, 3);
    EXPECT_EQ(m->screen.text.border(), 3);
}

// Typed digits live in the entry field alone until Enter. Enter then writes the cell, updates the
// statistics and moves the highlight on to the new next empty cell.
TEST_F(RawScreenTest, TypingIntoTheNextEmptyCellOfAnEmptyDataset)
{
    type("12.5");
    then([&] {
        EXPECT_EQ(entryField(), "      12.5");
        EXPECT_EQ(rawPlace(3, 0), "   1           ");  // nothing committed before Enter
    });
    type("\r");
    then([&] {
        EXPECT_EQ(rawPlace(3, 0), "   1       12.5");
        expectColours(3, 1, 8, 3);
        expectColours(4, 1, 0, 7);  // cell 2, the new next empty cell
        EXPECT_EQ(entryField(), "          ");
        EXPECT_EQ(statistics(), "   1       12.500   0.0000000");
    });
    press(key::F10);
    run();
    EXPECT_TRUE(outcome.saved);
    EXPECT_FALSE(outcome.abandoned);
    EXPECT_EQ(numbers(1), std::vector<float>{12.5f});
}

// Letters, Tab, a mark on an empty cell, F2 and a move to a cell not in use all do nothing. Del
// turns "12" into "1", and the second point of "3.4.5" is dropped, which leaves 13.45.
TEST_F(RawScreenTest, KeysThatDoNotApplyAreIgnoredWithoutASound)
{
    type("a\t*");  // "*" on the next empty cell
    press(key::F2);
    press(key::Right);
    type("12");
    press(key::Del);  // Delete is Backspace here
    type("3.4.5");
    then([&] {
        EXPECT_EQ(entryField(), "     13.45");
        EXPECT_EQ(rawPlace(3, 0), "   1           ");
        EXPECT_EQ(beeps(), 0);
    });
    type("\r");
    press(key::F10);
    run();
    EXPECT_EQ(numbers(1), std::vector<float>{13.45f});
}

// The 99 is lost when Up moves away and the 77 when F10 saves: only Enter commits, so neither
// number may reach the dataset.
TEST_F(RawScreenTest, DigitsNotCommittedAreDiscardedByAnyExtendedKey)
{
    enter({"1", "2"});
    type("99");
    press(key::Up);
    type("77");
    press(key::F10);
    run();
    EXPECT_TRUE(outcome.saved);
    EXPECT_EQ(numbers(1), (std::vector<float>{1, 2}));
}

// The mark is a switch: the first "*" takes the 3 out, the second brings it back and the third
// takes it out again before the save. Without the 3 the average is 12 / 4 = 3 and the deviation is
// the root of 10 / 3, which is 1.8257.
TEST_F(RawScreenTest, AMarkedCellIsLeftOutOfTheStatisticsAndDroppedWhenStored)
{
    rawDataset(1, "FIVE", oneTo(5));
    press(key::Down, 2);
    type("*");
    then([&] {
        EXPECT_EQ(rawPlace(5, 0), "   3 *        3");
        expectColours(5, 15, 0, 7);
        EXPECT_EQ(statistics(), "   4        3.000      1.8257");
    });
    type("*");
    then([&] {
        EXPECT_EQ(rawPlace(5, 0), "   3          3");
        EXPECT_EQ(statistics().substr(0, 4), "   5");
    });
    type("*");
    press(key::F10);
    run();
    EXPECT_EQ(numbers(1), (std::vector<float>{1, 2, 4, 5}));
}

// A new number in a marked cell counts again, so n returns to 5. Had the mark stayed, the 9 would
// be missing from the stored values.
TEST_F(RawScreenTest, ReplacingAMarkedCellRemovesTheMark)
{
    rawDataset(1, "FIVE", oneTo(5));
    press(key::Down, 2);
    type("*9\r");
    then([&] {
        EXPECT_EQ(rawPlace(5, 0), "   3          9");
        EXPECT_EQ(statistics().substr(0, 4), "   5");
    });
    press(key::F10);
    run();
    EXPECT_EQ(numbers(1), (std::vector<float>{1, 2, 9, 4, 5}));
}

TEST_F(RawScreenTest, EnterWithNothingTypedOnlyMoves)
{
    rawDataset(1, "FIVE", oneTo(5));
    type("\r\r");
    then([&] {
        expectColours(5, 1, 0, 7);
        EXPECT_EQ(rawPlace(3, 0), "   1          1");
        EXPECT_EQ(entryField(), "         3");
    });
    // On the next empty cell Enter with nothing typed stays there.
    press(key::End);
    // End stops on cell 5, the last one in use. The first Enter moves to the empty cell 6 on row 8
    // and the other two stay there.
    type("\r\r\r");
    run();
    expectColours(8, 1, 0, 7);
    EXPECT_EQ(statistics().substr(0, 4), "   5");
}

// Where the cursor is after the keys, on 95 cells in use: its row and the
// column of its number.
struct MoveCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // and underscores.
    const char* name;
    std::vector<std::string> keys;
    int row, col;
};

class RawMoveTest : public test::EditorSession, public testing::WithParamInterface<MoveCase> {};

// A move whose target is neither in use nor the next empty cell leaves the cursor where it was,
// instead of going to the nearest cell that would do.
TEST_P(RawMoveTest, TheCursorStaysWithinTheCellsInUseAndTheNextEmptyCell)
{
    rawDataset(1, "N", oneTo(95));
    for (const std::string& k : GetParam().keys)
        press(k);
    run();
    ASSERT_TRUE(waiting);
    expectColours(GetParam().row, GetParam().col, 0, 7);
    // A cell is 15 characters wide, so its last one is 14 columns further on; checking both ends
    // shows that the number and the value are highlighted together.
    expectColours(GetParam().row, GetParam().col + 14, 0, 7);
}

// With 95 cells in use End goes to cell 95 on row 17. Five Ups lead to cell 90 on row 12, and
// Right would need cell 110, which is not in use. Down from 95 reaches the empty cell 96 on row 18
// and stops. Two Rights from cell 1 give cell 41, at the top of the third column, 1 + 2 * 16 = 33.
INSTANTIATE_TEST_SUITE_P(
    Keys, RawMoveTest,
    testing::Values(MoveCase{"RightFromNinetyFindsNoCell",
                             {key::End, key::Up, key::Up, key::Up, key::Up, key::Up, key::Right},
                             12,
                             65},
                    MoveCase{"DownReachesTheNextEmptyCellOnly", {key::End, key::Down, key::Down}, 18, 65},
                    MoveCase{"RightMovesTwentyCells", {key::Right, key::Right}, 3, 33},
                    MoveCase{"LeftStopsAtTheFirstColumn", {key::Down, key::Left}, 4, 1},
                    MoveCase{"UpFromCellTwo", {key::Down, key::Up}, 3, 1},
                    MoveCase{"HomeFromAnywhere", {key::End, key::Home}, 3, 1},
                    MoveCase{"PageDownNeedsCellsOnTheNextPage", {key::PgDn}, 3, 1},
                    MoveCase{"PageUpOnTheFirstPage", {key::Down, key::PgUp}, 4, 1}),
    [](const auto& test) { return std::string(test.param.name); });

// With all 2000 cells in use there is no next empty cell, so the last cell is also the end of
// every downward move. The test walks across page borders in both directions and then works on
// that last cell.
TEST_F(RawScreenTest, PagesTurnAtOneHundredAndEndAtTwoThousand)
{
    rawDataset(1, "FULL", oneTo(2000));
    // The word stands there while a later page has cells in use; it is gone on the last page.
    then([&] { EXPECT_EQ(at(24, 70, 7), "More..."); });
    press(key::PgDn);
    then([&] {
        EXPECT_EQ(rawPlace(3, 0), " 101        101");
        EXPECT_EQ(rawPlace(22, 4), " 200        200");
        expectColours(3, 1, 0, 7);
    });
    // Left goes back 20 cells, from 101 to 81, and so turns the page; Right undoes both.
    press(key::Left);  // from the first column to the last column of the page before
    then([&] {
        EXPECT_EQ(rawPlace(3, 4), "  81         81");
        expectColours(3, 65, 0, 7);
    });
    press(key::Right);
    then([&] {
        expectColours(3, 1, 0, 7);
        EXPECT_EQ(rawPlace(3, 0), " 101        101");
    });
    // From cell 101 Up goes to cell 100, at the foot of the last column of the first page.
    press(key::Up);
    then([&] {
        EXPECT_EQ(rawPlace(22, 4), " 100        100");
        expectColours(22, 65, 0, 7);
    });
    press(key::End);
    then([&] {
        EXPECT_EQ(rawPlace(3, 0), "1901       1901");
        EXPECT_EQ(rawPlace(22, 4), "2000       2000");
        expectColours(22, 65, 0, 7);
        EXPECT_EQ(at(24, 70, 7), "       ");
    });
    // The empty Enter has nowhere to go from cell 2000. The 7 then replaces its value, and the
    // cursor remains there after the commit too.
    type("\r7\r");
    then([&] {
        EXPECT_EQ(rawPlace(22, 4), "2000          7");
        expectColours(22, 65, 0, 7);
    });
    press(key::Down);
    then([&] { expectColours(22, 65, 0, 7); });
    press(key::PgUp);
    then([&] { EXPECT_EQ(rawPlace(3, 0), "1801       1801"); });
    press(key::F10);
    run();
    EXPECT_EQ(datafile.dataset(1).count, 2000);
    EXPECT_EQ(datafile.dataset(1).value(2000), 7);
    EXPECT_EQ(datafile.dataset(1).value(1999), 1999);
}

// Committing cell 100 makes 101 the next empty cell, so the page turns at once, although it then
// shows nothing but empty cells.
TEST_F(RawScreenTest, TheNextEmptyCellOfAFullPageIsOnTheNextPage)
{
    rawDataset(1, "HUNDRED", oneTo(99));
    press(key::End);
    press(key::Down);
    type("100\r");
    then([&] {
        EXPECT_EQ(rawPlace(3, 0), " 101           ");
        expectColours(3, 1, 0, 7);
        EXPECT_EQ(at(24, 70, 7), "       ");
    });
    press(key::PgUp);
    run();
    EXPECT_EQ(rawPlace(22, 4), " 100        100");
    EXPECT_EQ(at(24, 70, 7), "       ");  // cell 101 is not in use
}

TEST_F(RawScreenTest, ALegendWithAPercentHidesTheStatistics)
{
    rawDataset(1, "", {4, 6});
    // Up from the first cell leads to the legend field, which starts in column 10; after one
    // character the text cursor is in column 11.
    press(key::Up);
    type("%");
    then([&] {
        EXPECT_TRUE(m->screen.text.cursorVisible());
        EXPECT_EQ(m->screen.text.cursorRow(), 1);
        EXPECT_EQ(m->screen.text.cursorColumn(), 11);
    });
    type("classes\r");
    run();
    // The model gets the legend in capitals and filled up to 16 characters, while the screen keeps
    // the small letters.
    EXPECT_EQ(datafile.legend(1), "%CLASSES        ");
    EXPECT_EQ(at(1, 10, 16), "%classes        ");  // shown as typed
    EXPECT_EQ(at(24, 20, 40), std::string(40, ' '));
    EXPECT_EQ(at(25, 20, 35), std::string(35, ' '));
    EXPECT_EQ(at(24, 6, 10), "Data Input");
    EXPECT_EQ(at(25, 57, 23), "  <F10>=SAVE  <F1>=Help");
    expectColours(3, 1, 0, 7);
}

// Once the "%" is gone, the classes and counts are four ordinary numbers: 10, 5, 20 and 7. Their
// average is 42 / 4 = 10.5, and the minimum becomes 5, which was a count before.
TEST_F(RawScreenTest, ALegendThatLosesItsPercentRecalculatesTheDatasetAsRawValues)
{
    datafile.text(8) = "%CLASSES";
    test::fillFrequencyDataset(datafile.dataset(1), {{10, 5}, {20, 7}});
    then([&] { EXPECT_EQ(at(24, 20, 40), std::string(40, ' ')); });
    press(key::Up);
    // Typing over the first character replaces the "%" and leaves the rest of the legend in place.
    type("X");
    press(key::Enter);
    run();
    EXPECT_EQ(datafile.legend(1), "XCLASSES        ");
    EXPECT_EQ(at(24, 26, 23), "n         AVG         \xE5");
    EXPECT_EQ(statistics(), "   4       10.500      6.6583");
    const Dataset& d = datafile.dataset(1);
    EXPECT_EQ(d.minimum, 5);
    EXPECT_EQ(d.maximum, 20);
}

// The answer to the dialog is used up by it: the "x" neither enters anything nor moves the cursor.
// The page has to be drawn again, because the dialog covered cells such as 29, on row 11 of the
// second column.
TEST_F(RawScreenTest, EscapeAsksOnceAndAnyOtherKeyGoesOnWhereItWas)
{
    rawDataset(1, "FIVE", oneTo(5));
    press(key::Down, 3);
    press(key::Escape);
    then([&] {
        EXPECT_EQ(at(11, 16, 45), "  Any changes you have made will be aborted! ");
        EXPECT_EQ(at(13, 16, 45), "    Press the <ESC> key again to confirm.    ");
        expectColours(11, 20, 15, 4);
        EXPECT_EQ(at(9, 15, 1), "\xC9");
        EXPECT_EQ(beeps(), 1);
    });
    type("x");
    then([&] {
        EXPECT_EQ(at(11, 17, 15), "  29           ");  // the page again, with the dialog gone
        expectColours(6, 1, 0, 7);                     // still cell 4
    });
    type("\x1b\x1b");
    run();
    EXPECT_TRUE(outcome.abandoned);
    EXPECT_FALSE(outcome.saved);
    // After an abandoned edit the screen is left cleared, in colour 1 on 3.
    EXPECT_EQ(at(12), std::string(80, ' '));
    expectColours(12, 40, 1, 3);
}

// The statistics line keeps to row 25 between column 23 and the key hint:
// a figure too large for its picture is written in full after "%" while the
// line still fits, and short when every digit would run over the hint.
struct HugeFiguresCase {
    const char* name;
    std::vector<float> values;
    std::string line;  // row 25 from column 23, before the blanks up to column 56
};

// Lets GoogleTest print a case by its name in messages, where it would otherwise show the bytes of
// the struct.
void PrintTo(const HugeFiguresCase& c, std::ostream* os) { *os << c.name; }

class HugeFiguresTest : public test::EditorSession, public testing::WithParamInterface<HugeFiguresCase> {};

TEST_P(HugeFiguresTest, TheStatisticsLineEndsBeforeTheKeyHint)
{
    rawDataset(1, "HUGE", GetParam().values);
    // Used for the first display and again after a commit. The field has 34 columns, 23 to 56, and
    // a line in the table must not be longer than that, since the count of padding blanks is
    // unsigned and would wrap.
    const auto expectFoot = [&] {
        EXPECT_EQ(at(25, 23, 34), GetParam().line + std::string(34 - GetParam().line.size(), ' '));
        expectColours(25, 27, 0, 3);
        EXPECT_EQ(at(25, 57, 23), "  <F10>=SAVE  <F1>=Help");
        expectColours(25, 60, 11, 3);
        EXPECT_EQ(at(1, 1, 16), " Legend: HUGE   ");  // nothing scrolled
        EXPECT_EQ(at(2), std::string(79, '\xC4') + " ");
    };
    then(expectFoot);
    type("\r");  // the line printed again after a commit
    run();
    ASSERT_TRUE(waiting);
    expectFoot();
}

// 2 to the 40th has 13 digits and fills the 34 columns exactly. 2 to the 64th has 20 digits and
// would need 41, so it is shortened. In the last case the two values cancel out to an average of
// 0, and the deviation is 2 to the 100th times the root of 2, about 1.79E+30.
INSTANTIATE_TEST_SUITE_P(
    Figures, HugeFiguresTest,
    testing::Values(HugeFiguresCase{"InFullWhileItFits", {0x1p40f, 0x1p40f}, "   2    %1099511627776   0.0000000"},
                    HugeFiguresCase{"AverageShort", {0x1p64f, 0x1p64f}, "   2    %1.84E+19   0.0000000"},
                    HugeFiguresCase{"NegativeAverageShort", {-0x1p64f, -0x1p64f}, "   2    %-1.84E+19   0.0000000"},
                    HugeFiguresCase{"DeviationShort", {-0x1p100f, 0x1p100f}, "   2     0.000000   %1.79E+30"}),
    [](const testing::TestParamInfo<HugeFiguresCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace zyl
