/*
 * Keeps a grid of character cells, a cursor and the current colours, with rows and columns counted
 * from 1. Printed bytes go one by one into the cell under the cursor, wrapping and scrolling as
 * needed, and are also drawn as pixels while a graphics screen is attached. Attaching or detaching
 * one sets the row count and starts again from a blank grid.
 */
#include "platform/TextScreen.h"

#include "platform/GraphicsScreen.h"

namespace zyl {

TextScreen::TextScreen() { clear(); }

void TextScreen::setColour(int fg, int bg)
{
    setForeground(fg);
    setBackground(bg);
}

// Bit 4 means blinking: 20 is kept whole here and stored in a cell as colour 4 with blink set.
void TextScreen::setForeground(int fg) { fg_ = fg & 31; }
void TextScreen::setBackground(int bg) { bg_ = bg & 7; }

void TextScreen::locate(int row, int col)
{
    row_ = row < 1 ? 1 : (row > rows_ ? rows_ : row);
    col_ = col < 1 ? 1 : (col > columns ? columns : col);
    touch();
}

void TextScreen::print(std::string_view cp437)
{
    for (char c : cp437)
        putAtCursor(static_cast<std::uint8_t>(c));
    touch();
}

void TextScreen::putAtCursor(std::uint8_t code)
{
    // The wrap waits for the next character, so filling column 80 of the bottom row leaves col_ at
    // 81 and scrolls nothing yet.
    if (col_ > columns)
        newLine();
    Cell& c = cells_[static_cast<std::size_t>((row_ - 1) * columns + (col_ - 1))];
    c.code = code;
    c.fg = static_cast<std::uint8_t>(fg_ & 15);
    c.bg = static_cast<std::uint8_t>(bg_);
    c.blink = fg_ >= 16;
    if (graphics_)
        graphics_->drawChar(row_, col_, code, fg_ & 15, 0);
    ++col_;
}

void TextScreen::newLine()
{
    col_ = 1;
    if (row_ < rows_)
        ++row_;
    else
        scrollUp();
    touch();
}

void TextScreen::scrollUp()
{
    // Runs top down, so each row is copied up before it is overwritten.
    for (int r = 1; r < rows_; ++r)
        for (int c = 1; c <= columns; ++c)
            cells_[static_cast<std::size_t>((r - 1) * columns + (c - 1))] = cell(r + 1, c);
    const Cell blank{' ', static_cast<std::uint8_t>(fg_ & 15), static_cast<std::uint8_t>(bg_), false};
    for (int c = 1; c <= columns; ++c)
        cells_[static_cast<std::size_t>((rows_ - 1) * columns + (c - 1))] = blank;
}

void TextScreen::clear()
{
    const Cell blank{' ', static_cast<std::uint8_t>(fg_ & 15), static_cast<std::uint8_t>(bg_), false};
    cells_.fill(blank);
    row_ = col_ = 1;
    if (graphics_)
        graphics_->clear();
    touch();
}

void TextScreen::attach(GraphicsScreen* graphics, int rows)
{
    graphics_ = graphics;
    rows_ = rows;
    fg_ = 7;
    bg_ = 0;
    const Cell blank{};
    cells_.fill(blank);
    row_ = col_ = 1;
    touch();
}

std::string TextScreen::textAt(int row, int col, int length) const
{
    std::string out;
    // Stops at the right edge: column 78 with length 5 gives three characters.
    for (int c = col; c < col + length && c <= columns; ++c)
        out += static_cast<char>(cell(row, c).code);
    return out;
}

std::string TextScreen::rowText(int row) const
{
    std::string out;
    for (int c = 1; c <= columns; ++c)
        out += utf8(cp437ToUnicode(cell(row, c).code));
    return out;
}

}  // namespace zyl
