#pragma once
// The 80 x 25 colour text screen as a cell buffer. The buffer is the truth;
// a back-end paints it. While a graphics mode is on, the same character
// output lands at text rows and columns over the graphics (30 rows at
// 640 x 480, 25 at 640 x 350) and is also kept here for snapshots.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Cp437.h"

namespace zyl {

class GraphicsScreen;

struct Cell {
    std::uint8_t code = ' ';  // CP437
    std::uint8_t fg = 7;      // 0-15
    std::uint8_t bg = 0;      // 0-7
    bool blink = false;
    bool operator==(const Cell&) const = default;
};

class TextScreen {
public:
    static constexpr int columns = 80;
    static constexpr int maxRows = 30;

    TextScreen();

    int rows() const { return rows_; }

    // Colours as the programs give them: fg 0-15, 16-31 blinking; bg 0-7.
    void setColour(int fg, int bg);
    void setForeground(int fg);
    void setBackground(int bg);
    int foreground() const { return fg_; }
    int background() const { return bg_; }

    // Rows and columns are 1-based.
    void locate(int row, int col);
    int cursorRow() const { return row_; }
    int cursorColumn() const { return col_; }
    // Writes CP437 characters at the cursor in the current colours; wraps at
    // column 80 and scrolls at the last row.
    void print(std::string_view cp437);
    void printAt(int row, int col, std::string_view cp437)
    {
        locate(row, col);
        print(cp437);
    }
    void putCode(std::uint8_t code) { print(std::string_view(reinterpret_cast<const char*>(&code), 1)); }
    void newLine();
    // Fills the screen with blanks in the current colours; cursor to (1, 1).
    void clear();

    void setCursorVisible(bool visible)
    {
        cursorVisible_ = visible;
        touch();
    }
    bool cursorVisible() const { return cursorVisible_; }
    void setCursorShape(int startLine, int endLine)
    {
        cursorStart_ = startLine;
        cursorEnd_ = endLine;
        touch();
    }
    int cursorStart() const { return cursorStart_; }
    int cursorEnd() const { return cursorEnd_; }
    void setBorder(int colour)
    {
        border_ = colour;
        touch();
    }
    int border() const { return border_; }

    const Cell& cell(int row, int col) const
    {
        return cells_[static_cast<std::size_t>((row - 1) * columns + (col - 1))];
    }
    // length CP437 characters from (row, col).
    std::string textAt(int row, int col, int length) const;
    // The characters of one row as UTF-8 (CP437 mapped to Unicode).
    std::string rowText(int row) const;

    // Used by Screen when the mode changes: the number of rows and where
    // characters are painted while a graphics mode is on (nullptr in text mode).
    void attach(GraphicsScreen* graphics, int rows);
    // Grows by one on every change, so a back-end can tell when to repaint.
    std::uint64_t revision() const { return revision_; }

private:
    void touch() { ++revision_; }
    void putAtCursor(std::uint8_t code);
    void scrollUp();

    std::array<Cell, columns * maxRows> cells_{};
    GraphicsScreen* graphics_ = nullptr;
    int rows_ = 25;
    int row_ = 1, col_ = 1;
    int fg_ = 7, bg_ = 0;
    bool cursorVisible_ = false;
    int cursorStart_ = 6, cursorEnd_ = 7;
    int border_ = 0;
    std::uint64_t revision_ = 0;
};

}  // namespace zyl
