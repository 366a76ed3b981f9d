#include "platform/terminal/TerminalPicture.h"

#include <gtest/gtest.h>

#include "support/SixelImage.h"

namespace zyl {
namespace {

// The plot's kinds of drawing: a filled area, thin lines of one pixel in
// several colours, single dots and text.
GraphicsScreen plotLikeScreen(int height)
{
    GraphicsScreen g;
    g.setMode(height);
    g.fillBox(0, 0, 639, height - 1.0, 1);
    g.box(40, 30, 600, height - 30.0, 15);
    g.line(40, height - 30.0, 600, 30, 14);
    g.line(40, 200, 600, 200, 12, 0xF0F0);
    for (int x = 60; x < 600; x += 37)
        g.setPixel(x, 100, 10);
    g.drawChar(2, 3, 'Z', 15, 4);
    return g;
}

// The palette colour a decoded pixel shows, -1 for none: the image's
// colours are those of a fixed palette of 256, in percent, within a few
// units of the screen's.
int nearestColour(const std::array<int, 3>& rgb)
{
    int best = 0, bestDistance = 1 << 30;
    for (int i = 0; i < 16; ++i) {
        const int dr = rgb[0] - egaPalette[i].r, dg = rgb[1] - egaPalette[i].g, db = rgb[2] - egaPalette[i].b;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return bestDistance < 3 * 12 * 12 ? best : -1;
}

TEST(TerminalPicture, SixelImageDecodesToTheScreenPixelForPixel)
{
    for (const int height : {480, 350}) {
        const GraphicsScreen g = plotLikeScreen(height);
        TerminalPicture picture(GraphicsProtocol::Sixel);
        // Cells of 8 x 16 pixels: 80 x 30 of them are the screen at 640 x 480.
        const CellSize cell{8, 16};
        const Placement at = fitPicture(80, 30, cell);
        ASSERT_EQ(at, (Placement{0, 0, 80, 30}));
        const test::SixelImage image = test::decodeSixel(picture.image(g, at, cell));
        ASSERT_EQ(image.width, 640);
        ASSERT_EQ(image.height, 480);
        int wrong = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                ASSERT_TRUE(image.at(x, y).has_value()) << x << "," << y;
                // The 350 lines are shown at 4:3, as on the old monitor:
                // each image row shows the screen row that falls there.
                const int screenY = height == 480 ? y : y * height / 480;
                if (nearestColour(*image.at(x, y)) != g.pixel(x, screenY))
                    ++wrong;
            }
        if (height == 480)
            EXPECT_EQ(wrong, 0);
        else  // rows stretched by a fraction blend at their seams
            EXPECT_LT(wrong, 640 * 480 / 20);
    }
}

// The one colour a cell shows where its area of the screen is of one colour.
int solidColour(const SymbolCell& c)
{
    if (c.symbol == U' ' || c.symbol == U'\u2800')
        return c.bg;
    if (c.symbol == U'\u2588' || c.fg == c.bg)
        return c.fg;
    return -1;
}

TEST(TerminalPicture, SymbolsShowTheScreenInItsColours)
{
    GraphicsScreen g;
    g.setMode(480);
    g.fillBox(0, 0, 319, 479, 15);
    g.fillBox(320, 0, 639, 479, 4);
    g.fillBox(0, 200, 639, 279, 14);
    TerminalPicture picture(GraphicsProtocol::Symbols);
    const Placement at{0, 0, 40, 15};
    const std::vector<SymbolCell> cells = picture.symbols(g, at);
    ASSERT_EQ(cells.size(), 40u * 15u);
    const auto cell = [&](int x, int y) { return cells[static_cast<std::size_t>(y * 40 + x)]; };
    // In curses' numbers: bright white 15, red 1, yellow (bright brown) 11.
    EXPECT_EQ(solidColour(cell(5, 1)), 15);
    EXPECT_EQ(solidColour(cell(35, 1)), 1);
    EXPECT_EQ(solidColour(cell(5, 7)), 11);
    TerminalPicture eight(GraphicsProtocol::Symbols, 8);
    for (const SymbolCell& c : eight.symbols(g, at)) {
        EXPECT_LT(c.fg, 8);
        EXPECT_LT(c.bg, 8);
    }
}

// A frame of lines one pixel wide, far thinner than a cell, still shows in
// every cell it crosses.
TEST(TerminalPicture, ThinLinesStayVisibleAsSymbols)
{
    GraphicsScreen g;
    g.setMode(480);
    g.box(10, 10, 629, 469, 15);
    TerminalPicture picture(GraphicsProtocol::Symbols);
    const Placement at{0, 0, 66, 25};
    const std::vector<SymbolCell> cells = picture.symbols(g, at);
    const auto inked = [&](int x, int y) {
        const SymbolCell& c = cells[static_cast<std::size_t>(y * at.columns + x)];
        return c.bg != 0 || (c.symbol != U' ' && c.fg != 0);
    };
    for (int x = 2; x < at.columns - 2; ++x)
        EXPECT_TRUE(inked(x, 10 * at.rows / 480) && inked(x, 469 * at.rows / 480)) << x;
    for (int y = 2; y < at.rows - 2; ++y)
        EXPECT_TRUE(inked(10 * at.columns / 640, y) && inked(629 * at.columns / 640, y)) << y;
}

// Text noted in the stroke font reads as characters from where it starts;
// lines closer than a row keep rows of their own, texts on a line a blank
// between them.
TEST(TerminalPicture, StrokeTextIsWrittenAsCharacters)
{
    GraphicsScreen g;
    g.setMode(480);
    const auto note = [&](int x, int y, const char* text) {
        g.pset(x, y, 0);
        g.noteText(text, 14);
    };
    note(0, 0, "TITLE");
    note(0, 400, "Cp");
    note(40, 400, "Cpk");
    note(0, 410, "1.67");
    note(48, 410, "1.62");
    std::vector<SymbolCell> cells(10 * 30);
    writeTexts(g, {0, 0, 10, 30}, 16, cells);
    const auto row = [&](int y) {
        std::u32string text;
        for (int x = 0; x < 10; ++x)
            text += cells[static_cast<std::size_t>(y * 10 + x)].symbol;
        return text;
    };
    EXPECT_EQ(row(0), U"TITLE     ");
    EXPECT_EQ(row(25), U"Cp Cpk    ");
    EXPECT_EQ(row(26), U"1.67 1.62 ");
    EXPECT_EQ(cells[0].fg, 11);  // yellow in curses' numbers
    // Cleared with the screen.
    g.clear();
    EXPECT_TRUE(g.texts().empty());
}

TEST(TerminalPicture, FitKeepsTheScreenShapeAndCentres)
{
    struct Case {
        int columns, rows;
        CellSize cell;
        Placement expected;
    };
    const Case cases[] = {
        {80, 30, {8, 16}, {0, 0, 80, 30}},     // exactly 4:3
        {200, 30, {8, 16}, {60, 0, 80, 30}},   // wide: full height, centred across
        {80, 100, {8, 16}, {0, 35, 80, 30}},   // tall: full width, centred down
        {100, 40, {10, 20}, {0, 1, 100, 38}},  // 1000 x 750 of 1000 x 800
        {1, 1, {10, 20}, {0, 0, 1, 1}},        // never less than one cell
    };
    for (const Case& c : cases)
        EXPECT_EQ(fitPicture(c.columns, c.rows, c.cell), c.expected) << c.columns << " x " << c.rows;
}

}  // namespace
}  // namespace zyl
