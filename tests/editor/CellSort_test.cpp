/*
 * Checks the two in-place sorts of the editor's cells: sortCells for single numbers and
 * sortClasses for pairs of mid-point and frequency. Each test fills an EditorState by hand and
 * sets cellCount or classCount itself, then sorts and reads the cells back. Cells are numbered
 * from 1, and the frequency of class k stands at maxClasses + k.
 */
#include "editor/CellSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "editor/Cells.h"

namespace zyl {
namespace {

// The star is stripped before parsing, so "*        5" gets the value 5 and keeps its marked text.
// A text without a number makes std::stod throw.
EditorState cellsOf(const std::vector<std::string>& texts)
{
    EditorState s;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string& t = texts[i];
        s.cell(static_cast<int>(i) + 1) = {t, std::stod(isMarked(t) ? t.substr(1) : t)};
    }
    s.cellCount = static_cast<int>(texts.size());
    return s;
}

std::vector<std::string> texts(const EditorState& s, int first, int last)
{
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i)
        out.push_back(s.cell(i).text);
    return out;
}

TEST(CellSort, SortsAscendingAndMarkedCellsCountAsZero)
{
    EditorState plain = cellsOf({"3", "1", "2"});
    sortCells(plain);
    EXPECT_EQ(texts(plain, 1, 3), (std::vector<std::string>{"1", "2", "3"}));

    // The marked cell has the value 5 but sorts as 0, so it comes before 1 here and between -1 and
    // 2 below.
    EditorState marked = cellsOf({"3", "*        5", "1"});
    sortCells(marked);
    EXPECT_EQ(texts(marked, 1, 3), (std::vector<std::string>{"*        5", "1", "3"}));

    EditorState negative = cellsOf({"2", "-1", "*        5", "-3"});
    sortCells(negative);
    EXPECT_EQ(texts(negative, 1, 4), (std::vector<std::string>{"-3", "-1", "*        5", "2"}));
}

// Every order the stack of pending ranges can meet, up to 2000 cells.
TEST(CellSort, SortsTwoThousandCellsInAnyOrder)
{
    // The fixed seed gives the same numbers on every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int pattern = 0; pattern < 4; ++pattern) {
        EditorState s;
        s.cellCount = maxCells;
        for (int i = 1; i <= maxCells; ++i) {
            // The patterns are falling, rising, long runs of the equal values 0, 1 and 2, and
            // random numbers with repeats.
            const double v = pattern == 0   ? maxCells - i
                             : pattern == 1 ? i
                             : pattern == 2 ? i % 3
                                            : static_cast<double>(random() % 1000);
            s.cell(i) = {std::to_string(v), v};
        }
        sortCells(s);
        for (int i = 2; i <= maxCells; ++i)
            ASSERT_LE(s.cell(i - 1).value, s.cell(i).value) << "pattern " << pattern << " at " << i;
    }
}

TEST(CellSort, ClassesMoveWholeWithTheirFrequenciesAndMarks)
{
    EditorState s;
    s.classCount = 3;
    const double mids[] = {30, 10, 20}, freqs[] = {2, 5, 7};
    for (int k = 1; k <= 3; ++k) {
        s.cell(k) = {std::to_string(mids[k - 1]), mids[k - 1]};
        s.cell(maxClasses + k) = {std::to_string(freqs[k - 1]), freqs[k - 1]};
    }
    // Marks the frequency 2 of the class with mid-point 30. That class sorts to place 3, so the
    // mark must turn up at maxClasses + 3.
    s.toggleMark(maxClasses + 1);
    sortClasses(s);
    EXPECT_EQ(s.cell(1).value, 10);
    EXPECT_EQ(s.cell(maxClasses + 1).value, 5);
    EXPECT_EQ(s.cell(3).value, 30);
    EXPECT_TRUE(s.cell(maxClasses + 3).marked());
    EXPECT_EQ(s.markCount, 1);
}

}  // namespace
}  // namespace zyl
