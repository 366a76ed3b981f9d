// The commands of the raw-data screen: replicate, sort, purge, the dataset
// switch, help and the save.
#include <gtest/gtest.h>

#include "editor/EditorSession.h"

namespace zyl {
namespace {

class RawCommandsTest : public test::EditorSession {};

TEST_F(RawCommandsTest, InsCopiesThePreviousCellAndMovesOn)
{
    press(key::Ins);  // nothing on cell 1
    enter({"1", "2", "3", "7.5"});
    // The cursor stands on cell 5 after four entries, so Ins fills it with 7.5 from cell 4 and
    // goes on to cell 6. Cell 1 is on row 3, which puts these two on rows 7 and 8.
    press(key::Ins);
    then([&] {
        EXPECT_EQ(rawPlace(7, 0), "   5        7.5");
        expectColours(8, 1, 0, 7);
        EXPECT_EQ(statistics().substr(0, 4), "   5");
    });
    press(key::F10);
    run();
    EXPECT_EQ(numbers(1), (std::vector<float>{1, 2, 3, 7.5f, 7.5f}));
}

// A marked cell copied by Ins is a second marked cell: both are left out
// of n and of the numbers stored.
TEST_F(RawCommandsTest, InsAfterAMarkedCellCopiesTheMarkAndCountsIt)
{
    // Cell 3 is marked after the entry, and Ins on cell 4 repeats it. Only 1 and 2 remain for the
    // statistics: n is 2, the average 1.5 and the deviation 0.707107.
    enter({"1", "2", "3"});
    press(key::Up);
    type("*");
    press(key::Down);
    press(key::Ins);
    then([&] {
        EXPECT_EQ(rawPlace(6, 0), "   4 *        3");
        EXPECT_EQ(statistics(), "   2        1.500    0.707107");
    });
    press(key::F10);
    run();
    EXPECT_EQ(numbers(1), (std::vector<float>{1, 2}));
}

// The screen shows only 1.23E+08. Had Ins read the number back from that text, cell 2 would be
// stored as 123000000, so the copy has to come from the number held for the cell.
TEST_F(RawCommandsTest, ACopiedCellKeepsTheFullNumberBehindAShortenedText)
{
    rawDataset(1, "BIG", {123456789.0f});
    press(key::Down);
    press(key::Ins);
    press(key::F10);
    run();
    EXPECT_EQ(rawPlace(4, 0), "   2   1.23E+08");
    EXPECT_EQ(numbers(1), (std::vector<float>{123456789.0f, 123456789.0f}));
}

// The 5 is marked and therefore sorts as 0, ahead of 1, 2 and 3, but it keeps its own text and its
// mark. The save then drops it.
TEST_F(RawCommandsTest, SortPutsTheCellsInOrderWithMarkedCellsAsZero)
{
    rawDataset(1, "S", {3, 5, 1, 2});
    press(key::Down);
    type("*");
    // End takes the cursor off the first cell, so the highlight on row 3 afterwards shows that the
    // sort brings it back there.
    press(key::End);
    press(key::AltS);
    then([&] {
        EXPECT_EQ(rawPlace(3, 0), "   1 *        5");
        EXPECT_EQ(rawPlace(4, 0), "   2          1");
        EXPECT_EQ(rawPlace(6, 0), "   4          3");
        expectColours(3, 1, 0, 7);
        EXPECT_EQ(statistics().substr(0, 4), "   3");
    });
    press(key::F10);
    run();
    EXPECT_EQ(numbers(1), (std::vector<float>{1, 2, 3}));
}

// The numbers are stored as value and count in turn. Sorting them as plain cells would part the
// counts from their classes, so the command only shows a message and the order 30, 2, 10, 5
// survives.
TEST_F(RawCommandsTest, AFrequencyDatasetIsNotSortedOnThisScreen)
{
    datafile.text(8) = "%CLASSES";
    test::fillFrequencyDataset(datafile.dataset(1), {{30, 2}, {10, 5}});
    press(key::AltS);
    then([&] {
        EXPECT_EQ(at(10, 19, 38), "Frequency datafiles can only be sorted");
        EXPECT_EQ(at(11, 19, 32), "from the frequency input screen.");
        EXPECT_EQ(at(13, 23, 26), "Press any key to continue.");
        expectColours(10, 19, 11, 1);
        EXPECT_EQ(beeps(), 1);
    });
    type("x");
    press(key::F10);
    run();
    EXPECT_EQ(numbers(1), (std::vector<float>{30, 2, 10, 5}));
}

// One ALT+P only asks, with a single beep; the second one clears the cells, the legend and the
// statistics together.
TEST_F(RawCommandsTest, PurgeConfirmedEmptiesTheDatasetAndItsLegend)
{
    rawDataset(1, "GONE", {1, 2, 3});
    press(key::AltP);
    then([&] {
        EXPECT_EQ(at(11, 16, 45), "  Are you sure you want to purge this data?! ");
        EXPECT_EQ(at(13, 16, 45), "   Press the <ALT+P> keys again to confirm.  ");
        expectColours(11, 20, 11, 1);
        EXPECT_EQ(beeps(), 1);
    });
    press(key::AltP);
    then([&] {
        EXPECT_EQ(rawPlace(3, 0), "   1           ");
        EXPECT_EQ(rawPlace(4, 0), "   2           ");
        EXPECT_EQ(at(1, 10, 16), std::string(16, ' '));
        EXPECT_EQ(statistics(), "   0     0.000000   0.0000000");
    });
    press(key::F10);
    run();
    EXPECT_EQ(datafile.dataset(1).count, 0);
    EXPECT_EQ(datafile.legend(1), "");
}

// The Escape is used up by the purge question. It must not open the abandon dialog as well, or the
// F10 after it would merely close that dialog and nothing would be saved.
TEST_F(RawCommandsTest, PurgeAnsweredWithAnotherKeyChangesNothing)
{
    rawDataset(1, "KEPT", {1, 2, 3});
    press(key::AltP);
    press(key::Escape);
    press(key::F10);
    run();
    EXPECT_TRUE(outcome.saved);
    EXPECT_EQ(numbers(1), (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(datafile.legend(1), "KEPT");
}

TEST_F(RawCommandsTest, ASwitchStoresTheDatasetLeftAndLoadsTheOneChosen)
{
    rawDataset(1, "ONE", {1, 2});
    rawDataset(2, "TWO", {0.25f, -3});
    rawDataset(3, "THREE", {9});
    const Dataset third = datafile.dataset(3);
    // Two empty entries step over cells 1 and 2 without changing them, and the 5 lands in cell 3.
    enter({"", "", "5"});
    press(key::alt(2));
    then([&] {
        EXPECT_EQ(at(1, 60, 13), "Data Set # 2 ");
        EXPECT_EQ(at(1, 10, 16), "TWO             ");
        EXPECT_EQ(rawPlace(3, 0), "   1        .25");
        EXPECT_EQ(rawPlace(4, 0), "   2         -3");
        expectColours(3, 1, 0, 7);
        // The switch alone has already written dataset 1 to the model, before any F10.
        EXPECT_EQ(numbers(1), (std::vector<float>{1, 2, 5}));
    });
    press(key::Down);
    // The mark on -3 takes effect when dataset 2 is left: only 0.25 is stored.
    type("*");
    press(key::alt(1));
    then([&] {
        EXPECT_EQ(rawPlace(5, 0), "   3          5");
        EXPECT_EQ(numbers(2), std::vector<float>{0.25f});
    });
    press(key::F10);
    run();
    EXPECT_EQ(numbers(1), (std::vector<float>{1, 2, 5}));
    EXPECT_EQ(datafile.dataset(3).sum, third.sum);  // never visited
    EXPECT_EQ(datafile.dataset(3).minimum, third.minimum);
}

// The 150 values are needed for PgDn to reach a second page; after help the display starts again
// at cell 1.
TEST_F(RawCommandsTest, HelpComesBackToTheFirstPage)
{
    rawDataset(1, "N", std::vector<float>(150, 1.0f));
    press(key::PgDn);
    press(key::F1);
    then([&] { EXPECT_EQ(at(5, 26, 27), "[ CREATE/EDIT HELP SCREEN ]"); });
    press(key::Escape);
    run();
    EXPECT_EQ(rawPlace(3, 0), "   1          1");
    expectColours(3, 1, 0, 7);
}

TEST_F(RawCommandsTest, AnAbandonedEditLeavesTheModelAsItWas)
{
    rawDataset(1, "ONE", {1, 2});
    rawDataset(2, "TWO", {3});
    const std::string before = datafile.legend(1);
    enter({"7", "8", "9"});
    // The switch stores 7, 8, 9 in dataset 1, and the purge and the new legend then change dataset
    // 2. Abandoning must therefore undo datasets left earlier as well as the one on the screen.
    press(key::alt(2));
    press(key::AltP);
    press(key::AltP);
    press(key::Up);
    type("X\r");
    // The first Escape asks and the second confirms.
    type("\x1b\x1b");
    run();
    EXPECT_TRUE(outcome.abandoned);
    EXPECT_EQ(numbers(1), (std::vector<float>{1, 2}));
    EXPECT_EQ(numbers(2), std::vector<float>{3});
    EXPECT_EQ(datafile.legend(1), before);
    EXPECT_EQ(datafile.legend(2), "TWO");
    EXPECT_EQ(datafile.dataset(1).count, 2);
}

}  // namespace
}  // namespace zyl
