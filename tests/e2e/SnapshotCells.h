#pragma once
// A text snapshot of a headless session, its characters and its picture,
// and the check of a text at its place in its colours.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/PngFile.h"
#include "support/RunZyl.h"

namespace zyl::test {

// A text snapshot: its rows (CP437, 1-based) and its picture (640 x 400,
// the cell at row r, column c is x 8(c-1)..+7, y 16(r-1)..+15).
struct Snapshot {
    std::vector<std::string> rows;
    Png png;
};

inline Snapshot snapshot(const std::filesystem::path& dir, const std::string& name)
{
    return {snapshotRows(dir / "snaps" / (name + ".txt")), readPng(dir / "snaps" / (name + ".png"))};
}

inline std::set<int> cellColours(const Png& png, int row, int col)
{
    std::set<int> colours;
    for (int y = 16 * (row - 1); y < 16 * row; ++y)
        for (int x = 8 * (col - 1); x < 8 * col; ++x)
            colours.insert(png.index(x, y));
    return colours;
}

// Text written at (row, col) in fg on bg: the characters stand there, and
// every cell shows only those two colours, a blank only the background, a
// full block only the foreground, any other glyph both.
struct Cells {
    const char* snap;
    int row, col;
    std::string text;
    int fg, bg;
};

inline void expectCells(const Snapshot& s, const Cells& c)
{
    SCOPED_TRACE(std::string(c.snap) + " row " + std::to_string(c.row) + " col " + std::to_string(c.col));
    ASSERT_EQ(s.png.width, 640);
    ASSERT_EQ(s.png.height, 400);
    ASSERT_GT(s.rows.size(), static_cast<std::size_t>(c.row));
    EXPECT_EQ(s.rows[static_cast<std::size_t>(c.row)].substr(static_cast<std::size_t>(c.col - 1), c.text.size()),
              c.text);
    for (std::size_t i = 0; i < c.text.size(); ++i) {
        const auto code = static_cast<unsigned char>(c.text[i]);
        const int col = c.col + static_cast<int>(i);
        const std::set<int> found = cellColours(s.png, c.row, col);
        const std::set<int> want = code == ' '   ? std::set<int>{c.bg}
                                   : code == 219 ? std::set<int>{c.fg}
                                                 : std::set<int>{c.fg, c.bg};
        // The cursor may underline a blank field in its foreground.
        if (code == ' ' && found.size() == 2 && found.count(c.fg) == 1 && found.count(c.bg) == 1)
            continue;
        EXPECT_EQ(found, want) << "column " << col;
    }
}

}  // namespace zyl::test
