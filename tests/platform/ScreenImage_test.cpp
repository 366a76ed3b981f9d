/*
 * Checks the picture made from a screen, pixel by pixel. The tests draw on a Screen through its
 * text or graphics part, call renderScreen with the blink phase, and compare the palette numbers
 * in the PaletteImage that comes back. pixelAt reads one pixel, and litLines counts the scan lines
 * of a text cell that show a given colour. The PngFile fixture takes an image further, through
 * encodePng and a file in a temporary folder, and reads it back.
 */
#include "platform/ScreenImage.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Cp437Font.h"
#include "platform/Failure.h"
#include "support/PngFile.h"
#include "support/TempDir.h"

namespace zyl {
namespace {

// Pixels lie row by row, one element each, with x and y counted from 0: (75, 39) in a 640 wide
// image is element 39 * 640 + 75 = 25035. The caller keeps x and y inside the image.
int pixelAt(const PaletteImage& image, int x, int y)
{
    return image
        .pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)];
}

// Lines of the cell at (row, col) that show its foreground anywhere.
int litLines(const PaletteImage& image, int row, int col, int fg)
{
    int lines = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x)
            if (pixelAt(image, (col - 1) * 8 + x, (row - 1) * 16 + y) == fg) {
                // A line counts once however many of its pixels match, so the result runs from 0
                // to 16.
                ++lines;
                break;
            }
    return lines;
}

TEST(ScreenImage, TextCellsUseTheirForegroundAndBackground)
{
    Screen screen;
    screen.text.setColour(14, 1);
    screen.text.printAt(3, 10, "\xDB ");  // full block, blank
    const PaletteImage image = renderScreen(screen, true);
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 400);
    // Rows and columns of text count from 1, so the cell at row 3, column 10 starts at x = 72, y =
    // 32, and this point lies well inside it.
    EXPECT_EQ(pixelAt(image, 9 * 8 + 3, 2 * 16 + 7), 14);
    EXPECT_EQ(pixelAt(image, 10 * 8 + 3, 2 * 16 + 7), 1);
    EXPECT_EQ(pixelAt(image, 0, 0), 0);
}

TEST(ScreenImage, GlyphPixelsFollowTheFontBits)
{
    Screen screen;
    screen.text.setColour(15, 4);
    screen.text.printAt(1, 1, "A");
    const PaletteImage image = renderScreen(screen, true);
    const std::uint8_t* glyph = cp437Glyph(16, 'A');
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) {
            // The top bit of a glyph byte is the leftmost pixel: x = 0 tests 0x80 and x = 7 tests
            // 0x01.
            const bool lit = glyph[y] & (0x80 >> x);
            EXPECT_EQ(pixelAt(image, x, y), lit ? 15 : 4) << x << "," << y;
        }
}

TEST(ScreenImage, BlinkingCellsShowOnlyTheirBackgroundInTheOffPhase)
{
    Screen screen;
    screen.text.setColour(31, 2);  // blinking white on green
    screen.text.printAt(5, 5, "\xDB");
    screen.text.setColour(15, 2);
    screen.text.printAt(5, 6, "\xDB");
    const PaletteImage on = renderScreen(screen, true);
    const PaletteImage off = renderScreen(screen, false);
    // Colour 31 is 16 + 15: the 16 asks for blinking, and the pixels themselves carry 15.
    EXPECT_EQ(litLines(on, 5, 5, 15), 16);
    EXPECT_EQ(litLines(off, 5, 5, 15), 0);
    EXPECT_EQ(pixelAt(off, 4 * 8, 4 * 16), 2);
    EXPECT_EQ(litLines(off, 5, 6, 15), 16) << "steady cells do not blink";
}

TEST(ScreenImage, CursorCoversTheScaledScanLinesInTheCellForeground)
{
    struct Case {
        int start, end, firstLine, lines;
    };
    for (const Case c : {Case{6, 7, 12, 4}, Case{3, 7, 6, 10}}) {
        Screen screen;
        screen.text.setColour(11, 1);
        // A blank has no foreground pixels, so those that litLines finds can only be the cursor's.
        screen.text.printAt(7, 20, " ");
        screen.text.locate(7, 20);
        screen.text.setCursorShape(c.start, c.end);
        screen.text.setCursorVisible(true);
        const PaletteImage image = renderScreen(screen, true);
        EXPECT_EQ(litLines(image, 7, 20, 11), c.lines) << c.start << "-" << c.end;
        EXPECT_EQ(pixelAt(image, 19 * 8, 6 * 16 + c.firstLine), 11);
        EXPECT_EQ(pixelAt(image, 19 * 8, 6 * 16 + c.firstLine - 1), 1);
        EXPECT_EQ(litLines(renderScreen(screen, false), 7, 20, 11), 0) << "off phase";
        screen.text.setCursorVisible(false);
        EXPECT_EQ(litLines(renderScreen(screen, true), 7, 20, 11), 0) << "hidden";
    }
}

TEST(ScreenImage, GraphicsModesShowTheirColourNumbers)
{
    for (const auto& [mode, height] : {std::pair{12, 480}, std::pair{9, 350}}) {
        Screen screen;
        ASSERT_TRUE(screen.setGraphicsMode(mode));
        // The last pixel of the last row would be lost or misplaced if the height or the row
        // length were wrong for the mode.
        screen.graphics.setPixel(639, height - 1, 12);
        screen.graphics.setPixel(5, 7, 6);
        const PaletteImage image = renderScreen(screen, false);
        ASSERT_EQ(image.width, 640);
        ASSERT_EQ(image.height, height);
        EXPECT_EQ(pixelAt(image, 639, height - 1), 12);
        EXPECT_EQ(pixelAt(image, 5, 7), 6);
        EXPECT_EQ(pixelAt(image, 6, 7), 0);
        EXPECT_EQ(renderGraphics(screen.graphics).pixels, image.pixels);
    }
}

class PngFile : public ::testing::Test {
protected:
    test::TempDir temp;
    // Built from temp, so it must stay declared after it.
    std::filesystem::path dir = temp.path;
};

// Every colour in every place, on rows of an odd width so that the last byte
// of a row holds a single pixel.
TEST_F(PngFile, PicturesAreFourBitPaletteImagesThatReadBackPixelForPixel)
{
    PaletteImage image{17, 3, {}};
    // Since 7 and 16 share no factor, 16 pixels in a row take 16 different colours, and each new
    // row starts 7 colours further on.
    for (int i = 0; i < image.width * image.height; ++i)
        image.pixels.push_back(static_cast<std::uint8_t>((i * 7) % 16));
    const std::string path = (dir / "out.png").string();
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // readPng opens it.
    std::ofstream(path, std::ios::binary) << encodePng(image);

    const test::Png back = test::readPng(path);
    ASSERT_EQ(back.width, 17);
    ASSERT_EQ(back.height, 3);
    EXPECT_EQ(back.colourType, PNG_COLOR_TYPE_PALETTE);
    EXPECT_EQ(back.bitDepth, 4);
    EXPECT_EQ(back.paletteEntries, 16);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            EXPECT_EQ(back.index(x, y), pixelAt(image, x, y)) << x << "," << y;
}

}  // namespace
}  // namespace zyl
