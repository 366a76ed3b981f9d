#include "platform/TextScreen.h"

#include "platform/GraphicsScreen.h"

namespace zyl {

TextScreen::TextScreen() { clear(); }

void TextScreen::setColour(int fg, int bg)
{
    setForeground(fg);
    setBackground(bg);
}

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

std::string TextScreen::rowText(int row) const
{
    std::string out;
    for (int c = 1; c <= columns; ++c)
        out += utf8(cp437ToUnicode(cell(row, c).code));
    return out;
}

namespace {
// CP437 codes 0-31 and 127-255 as Unicode; 32-126 are ASCII.
constexpr char16_t low[32] = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
constexpr char16_t high[129] = {
    0x2302, 0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB,
    0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6,
    0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC,
    0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561,
    0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566,
    0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553,
    0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF,
    0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E,
    0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};
}  // namespace

char32_t cp437ToUnicode(std::uint8_t code)
{
    if (code < 32)
        return low[code];
    if (code < 127)
        return code;
    return high[code - 127];
}

std::string utf8(char32_t cp)
{
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

}  // namespace zyl
