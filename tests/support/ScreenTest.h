#pragma once
// A test of a screen of the program: a test machine, the program state and
// the means to read the text screen cell by cell.
#include <gtest/gtest.h>

#include <string>

#include "shell/ProgramState.h"
#include "support/TestMachine.h"

namespace zyl::test {

class ScreenTest : public ::testing::Test {
protected:
    TestMachine t;
    ProgramState state;
    const TextScreen& screen = t.screen.text;

    // The characters of the cells from (row, col), as CP437 codes.
    std::string at(int row, int col, int length) const { return screen.textAt(row, col, length); }
    void expectColours(int row, int col, int fg, int bg) const
    {
        EXPECT_EQ(screen.cell(row, col).fg, fg) << "at " << row << "," << col;
        EXPECT_EQ(screen.cell(row, col).bg, bg) << "at " << row << "," << col;
    }
    void expectCursor(int row, int col) const
    {
        EXPECT_EQ(screen.cursorRow(), row);
        EXPECT_EQ(screen.cursorColumn(), col);
    }
    int beeps() const { return static_cast<int>(t.tones.played.size()); }
};

}  // namespace zyl::test
