#include "platform/ScreenImage.h"

#include <cstdint>

#include "platform/Cp437Font.h"

namespace zyl {

namespace {

constexpr int cellWidth = 8;
constexpr int textCellHeight = 16;
// Programs set the cursor shape in the scan lines of the 8-line cell of the
// old colour adapter (6-7 an underline, 3-7 a half block); the 16-line cells
// drawn here have two lines for each of those.
constexpr int scanLineScale = textCellHeight / 8;

void put(PaletteImage& image, int x, int y, std::uint8_t colour)
{
    image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)] =
        colour;
}

PaletteImage blankImage(int width, int height)
{
    PaletteImage image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    return image;
}

void drawCell(PaletteImage& image, const TextScreen& text, int row, int col, bool blinkOn)
{
    const Cell& cell = text.cell(row, col);
    const auto fg = static_cast<std::uint8_t>(cell.fg & 15);
    const auto bg = static_cast<std::uint8_t>(cell.bg & 7);
    const std::uint8_t* glyph = cp437Glyph(textCellHeight, cell.code);
    const bool glyphShown = !cell.blink || blinkOn;
    const bool cursorHere = text.cursorVisible() && blinkOn && text.cursorRow() == row && text.cursorColumn() == col;
    const int firstCursorLine = text.cursorStart() * scanLineScale;
    const int lastCursorLine = text.cursorEnd() * scanLineScale + scanLineScale - 1;
    const int left = (col - 1) * cellWidth, top = (row - 1) * textCellHeight;
    for (int line = 0; line < textCellHeight; ++line) {
        const bool cursorLine = cursorHere && line >= firstCursorLine && line <= lastCursorLine;
        for (int bit = 0; bit < cellWidth; ++bit) {
            const bool lit = cursorLine || (glyphShown && (glyph[line] & (0x80 >> bit)));
            put(image, left + bit, top + line, lit ? fg : bg);
        }
    }
}

PaletteImage renderText(const TextScreen& text, bool blinkOn)
{
    PaletteImage image = blankImage(TextScreen::columns * cellWidth, text.rows() * textCellHeight);
    for (int row = 1; row <= text.rows(); ++row)
        for (int col = 1; col <= TextScreen::columns; ++col)
            drawCell(image, text, row, col, blinkOn);
    return image;
}

}  // namespace

PaletteImage renderScreen(const Screen& screen, bool blinkOn)
{
    // Characters over the graphics are already pixels of the graphics
    // screen, and the adapter shows no text cursor in a graphics mode.
    if (screen.inGraphics())
        return renderGraphics(screen.graphics);
    return renderText(screen.text, blinkOn);
}

// The graphics screen keeps its colours modulo 16 already.
PaletteImage renderGraphics(const GraphicsScreen& graphics)
{
    return {graphics.width(), graphics.height(), graphics.pixels()};
}

}  // namespace zyl
