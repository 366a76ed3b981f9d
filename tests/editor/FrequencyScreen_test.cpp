// The frequency input screen: opening it on a dataset, its layout, typing
// classes, moving, marks, its sort and the way back to the raw-data screen.
#include <gtest/gtest.h>

#include "editor/EditorSession.h"
#include "editor/EditorState.h"

namespace zyl {
namespace {

class FrequencyScreenTest : public test::EditorSession {
protected:
    // A class row: number, mid-point and frequency.
    std::string classRow(int row) const { return at(row, 20, 29); }
};

TEST_F(FrequencyScreenTest, OpensOnARawDatasetAsPairsAndGivesTheLegendAPercent)
{
    rawDataset(1, "PAIRS", {10, 5, 20, 7});
    press(key::F5);
    then([&] {
        EXPECT_EQ(datafile.legend(1), "%PAIRS");
        EXPECT_EQ(at(1, 10, 16), "%PAIRS          ");
        EXPECT_EQ(at(4, 27, 22), "MIDPOINT     FREQUENCY");
        EXPECT_EQ(at(5, 27, 22), "--------     ---------");
        EXPECT_EQ(classRow(6), "   1         10             5");
        EXPECT_EQ(classRow(7), "   2         20             7");
        EXPECT_EQ(classRow(8), "   3                         ");
        EXPECT_EQ(classRow(20), "  15                         ");
        expectColours(6, 20, 0, 7);
        expectColours(6, 34, 0, 7);
        expectColours(6, 39, 0, 3);
        expectColours(7, 20, 8, 3);
        EXPECT_EQ(at(24, 6, 13), "Data Input  \xB3");
        EXPECT_EQ(at(25, 55, 24), "  <F5>=Return  <F1>=Help");
        expectColours(25, 58, 11, 3);
        EXPECT_EQ(at(25, 6, 10), "        10");
        EXPECT_EQ(at(25, 23, 20), std::string(20, ' '));  // no statistics here
    });
    press(key::F5);
    then([&] {
        EXPECT_EQ(rawPlace(3, 0), "   1         10");
        EXPECT_EQ(rawPlace(6, 0), "   4          7");
        EXPECT_EQ(at(24, 20, 40), std::string(40, ' '));
    });
    press(key::F10);
    run();
    EXPECT_EQ(numbers(1), (std::vector<float>{10, 5, 20, 7}));
}

TEST_F(FrequencyScreenTest, AnEmptyDatasetOpensOnTheNextEmptyClass)
{
    press(key::F5);
    then([&] {
        EXPECT_EQ(classRow(6), "   1                         ");
        expectColours(6, 20, 0, 7);
        expectColours(6, 25, 0, 7);
        EXPECT_EQ(datafile.legend(1), "%");
    });
    // A frequency typed first makes a class whose mid-point is 0.
    press(key::Right);
    type("4\r");
    then([&] {
        EXPECT_EQ(classRow(6), "   1                        4");
        expectColours(7, 39, 0, 7);
    });
    press(key::F5);
    press(key::F10);
    run();
    EXPECT_EQ(numbers(1), (std::vector<float>{0, 4}));
}

TEST_F(FrequencyScreenTest, RightReachesTheNextEmptyFrequencyButDownOnlyAClassInUse)
{
    rawDataset(1, "%", {10, 1});
    press(key::F5);
    press(key::Down);
    press(key::Right);
    press(key::Down);
    then([&] { expectColours(7, 39, 0, 7); });  // still class 2
    type("3\r");
    type("\r");  // class 3 is the next empty class now
    then([&] { expectColours(8, 39, 0, 7); });
    press(key::Left);
    press(key::Up);
    type("15\r");
    run();
    EXPECT_EQ(classRow(7), "   2         15             3");
}

TEST_F(FrequencyScreenTest, PageKeysLandInTheMidPointColumn)
{
    std::vector<float> pairs;
    for (int k = 1; k <= 40; ++k) {
        pairs.push_back(static_cast<float>(k));
        pairs.push_back(1);
    }
    rawDataset(1, "%MANY", pairs);
    press(key::F5);
    then([&] { EXPECT_EQ(at(24, 70, 7), "More..."); });
    press(key::Right);
    press(key::PgDn);
    then([&] {
        EXPECT_EQ(classRow(6), "  16         16             1");
        expectColours(6, 25, 0, 7);
        expectColours(6, 39, 0, 3);
    });
    press(key::Right);
    press(key::End);
    then([&] {
        EXPECT_EQ(classRow(15), "  40         40             1");
        expectColours(15, 25, 0, 7);
        EXPECT_EQ(at(24, 70, 7), "       ");
    });
    press(key::Down);
    then([&] {
        EXPECT_EQ(classRow(16), "  41                         ");
        expectColours(16, 25, 0, 7);
    });
    press(key::Right);
    press(key::Home);
    then([&] {
        EXPECT_EQ(classRow(6), "   1          1             1");
        expectColours(6, 25, 0, 7);
    });
    press(key::Right);
    press(key::Up);  // the legend from the frequency column as well
    type("%\r");
    run();
    expectColours(6, 25, 0, 7);
}

TEST_F(FrequencyScreenTest, AClassWithAMarkedCellIsDroppedWholeOnTheWayBack)
{
    rawDataset(1, "%", {10, 5, 20, 7, 30, 9});
    press(key::F5);
    press(key::Down);
    press(key::Right);
    type("*");
    then([&] {
        EXPECT_EQ(classRow(7), "   2         20    *        7");
        expectColours(7, 39, 0, 7);
    });
    press(key::F5);
    press(key::F10);
    run();
    EXPECT_EQ(numbers(1), (std::vector<float>{10, 5, 30, 9}));
}

TEST_F(FrequencyScreenTest, TheWayBackSortsTheClassesByMidPoint)
{
    rawDataset(1, "%", {30, 2, 10, 5});
    press(key::F5);
    press(key::F5);
    press(key::F10);
    run();
    EXPECT_EQ(numbers(1), (std::vector<float>{10, 5, 30, 2}));
}

TEST_F(FrequencyScreenTest, AltSSortsTheClassesAndGoesToTheFirstClass)
{
    rawDataset(1, "%", {30, 2, 10, 5, 20, 1});
    press(key::F5);
    press(key::End);
    press(key::AltS);
    then([&] {
        EXPECT_EQ(classRow(6), "   1         10             5");
        EXPECT_EQ(classRow(8), "   3         30             2");
        expectColours(6, 25, 0, 7);
    });
    press(key::Down);
    press(key::Ins);  // class 2 takes the mid-point of class 1
    then([&] { EXPECT_EQ(classRow(7), "   2         10             1"); });
    press(key::F5);
    press(key::F10);
    run();
    // The sort on the way back exchanges the two classes of mid-point 10.
    EXPECT_EQ(numbers(1), (std::vector<float>{10, 1, 10, 5, 30, 2}));
}

TEST_F(FrequencyScreenTest, RemovingThePercentReturnsAtOnceWithTheClassesAsRawNumbers)
{
    rawDataset(1, "%CLASSES", {30, 2, 10, 5});
    press(key::F5);
    press(key::Up);
    type("X\r");
    then([&] {
        EXPECT_EQ(datafile.legend(1), "XCLASSES        ");
        EXPECT_EQ(rawPlace(3, 0), "   1         10");
        EXPECT_EQ(rawPlace(6, 0), "   4          2");
        EXPECT_EQ(at(24, 26, 1), "n");
        EXPECT_EQ(statistics().substr(0, 4), "   4");
    });
    press(key::F10);
    run();
    EXPECT_EQ(numbers(1), (std::vector<float>{10, 5, 30, 2}));
}

// An odd count has a last mid-point without frequency: it becomes a class
// of its own with an empty frequency, and comes back with the frequency 0.
TEST_F(FrequencyScreenTest, AnOddCountLosesNoNumber)
{
    rawDataset(1, "ODD", {10, 5, 20, 7, 30});
    press(key::F5);
    then([&] { EXPECT_EQ(classRow(8), "   3         30              "); });
    press(key::F5);
    press(key::F10);
    run();
    EXPECT_EQ(numbers(1), (std::vector<float>{10, 5, 20, 7, 30, 0}));
}

TEST_F(FrequencyScreenTest, EscapeTwiceLeavesTheWholeEditor)
{
    rawDataset(1, "RAW", {1, 2});
    press(key::F5);
    type("9\r");
    press(key::Escape);
    then([&] { EXPECT_EQ(at(11, 16, 45), "  Any changes you have made will be aborted! "); });
    type("x");
    then([&] { expectColours(7, 25, 0, 7); });
    press(key::Escape);
    press(key::Escape);
    run();
    EXPECT_TRUE(outcome.abandoned);
    EXPECT_EQ(datafile.legend(1), "RAW");
    EXPECT_EQ(numbers(1), (std::vector<float>{1, 2}));
}

TEST_F(FrequencyScreenTest, HelpComesBackToTheFirstClass)
{
    rawDataset(1, "%", {10, 5, 20, 7});
    press(key::F5);
    press(key::Down);
    press(key::Right);
    press(key::F1);
    then([&] { EXPECT_EQ(at(4, 25, 31), "[ FREQUENCY INPUT HELP SCREEN ]"); });
    press(key::Escape);
    run();
    EXPECT_EQ(at(4, 27, 22), "MIDPOINT     FREQUENCY");
    expectColours(6, 25, 0, 7);
}

TEST_F(FrequencyScreenTest, TheLastPageEndsWithClassOneThousand)
{
    std::vector<float> pairs;
    for (int k = 1; k <= maxClasses; ++k) {
        pairs.push_back(static_cast<float>(k));
        pairs.push_back(2);
    }
    rawDataset(1, "%FULL", pairs);
    press(key::F5);
    press(key::End);
    then([&] {
        EXPECT_EQ(classRow(6), " 991        991             2");
        EXPECT_EQ(classRow(15), "1000       1000             2");
        EXPECT_EQ(classRow(16), "1001                         ");
        EXPECT_EQ(classRow(20), "1005                         ");
        expectColours(15, 25, 0, 7);
    });
    press(key::Down);  // no class after 1000
    type("7\r");
    then([&] {
        EXPECT_EQ(classRow(15), "1000          7             2");
        expectColours(15, 25, 0, 7);
    });
    press(key::F5);
    press(key::F10);
    run();
    EXPECT_EQ(datafile.dataset(1).count, 2 * maxClasses);
    EXPECT_EQ(datafile.dataset(1).value(1), 1);
    // Sorted on the way back: the class of mid-point 7 now stands after class 7.
    EXPECT_EQ(datafile.dataset(1).value(15), 7);
    EXPECT_EQ(datafile.dataset(1).value(17), 8);
}

TEST_F(FrequencyScreenTest, ALargeFrequencyIsShownShortAndKeptWhole)
{
    rawDataset(1, "%", {1, 12345678});
    press(key::F5);
    then([&] { EXPECT_EQ(classRow(6), "   1          1      1.23E+07"); });
    press(key::F5);
    press(key::F10);
    run();
    EXPECT_EQ(numbers(1), (std::vector<float>{1, 12345678}));
}

// Ins copies the cell of the class before as if it had been typed: an empty
// cell there (a mid-point or frequency never typed) commits nothing, so the
// current cell keeps its number and no class is made.
struct ReplicateCase {
    const char* name;
    std::vector<std::string> keys;  // from the frequency screen of an empty dataset
    int row, col;                   // the highlighted cell after Ins
    std::vector<float> stored;
};

void PrintTo(const ReplicateCase& c, std::ostream* os) { *os << c.name; }

class FrequencyReplicateTest : public test::EditorSession, public testing::WithParamInterface<ReplicateCase> {};

TEST_P(FrequencyReplicateTest, InsCopiesThePreviousClassAsTyped)
{
    press(key::F5);
    for (const std::string& k : GetParam().keys)
        press(k);
    press(key::Ins);
    then([&] {
        expectColours(GetParam().row, GetParam().col, 0, 7);
        expectColours(GetParam().row, 20, 0, 7);
    });
    press(key::F5);
    press(key::F10);
    run();
    EXPECT_EQ(numbers(1), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, FrequencyReplicateTest,
    testing::Values(
        // Class 1 has only a frequency; Ins on the mid-point of the next empty class.
        ReplicateCase{"AnEmptyMidPointMakesNoClass", {key::Right, "4", key::Enter, key::Left}, 7, 25, {0, 4}},
        // Classes (5, empty) and (6, 7); Ins on the frequency of class 2.
        ReplicateCase{"AnEmptyFrequencyLeavesTheNextOneAlone",
                      {"5", key::Enter, "6", key::Enter, key::Up, key::Right, "7", key::Enter, key::Up},
                      8,
                      39,
                      {5, 0, 6, 7}},
        // Class (5, 3); Ins on the frequency of the next empty class.
        ReplicateCase{"AFrequencyIsCopiedIntoANewClass",
                      {"5", key::Enter, key::Up, key::Right, "3", key::Enter},
                      8,
                      39,
                      {0, 3, 5, 3}}),
    [](const testing::TestParamInfo<ReplicateCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace zyl
