#include "platform/ScreenImage.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/Cp437Font.h"
#include "platform/Failure.h"

namespace zyl {
namespace {

Rgb pixelAt(const RgbImage& image, int x, int y)
{
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 3;
    return {image.rgb[at], image.rgb[at + 1], image.rgb[at + 2]};
}

bool operator==(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// Lines of the cell at (row, col) that show its foreground anywhere.
int litLines(const RgbImage& image, int row, int col, Rgb fg)
{
    int lines = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x)
            if (pixelAt(image, (col - 1) * 8 + x, (row - 1) * 16 + y) == fg) {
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
    const RgbImage image = renderScreen(screen, true);
    ASSERT_EQ(image.width, 640);
    ASSERT_EQ(image.height, 400);
    EXPECT_TRUE(pixelAt(image, 9 * 8 + 3, 2 * 16 + 7) == egaPalette[14]);
    EXPECT_TRUE(pixelAt(image, 10 * 8 + 3, 2 * 16 + 7) == egaPalette[1]);
    EXPECT_TRUE(pixelAt(image, 0, 0) == egaPalette[0]);
}

TEST(ScreenImage, GlyphPixelsFollowTheFontBits)
{
    Screen screen;
    screen.text.setColour(15, 4);
    screen.text.printAt(1, 1, "A");
    const RgbImage image = renderScreen(screen, true);
    const std::uint8_t* glyph = cp437Glyph(16, 'A');
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool lit = glyph[y] & (0x80 >> x);
            EXPECT_TRUE(pixelAt(image, x, y) == egaPalette[lit ? 15 : 4]) << x << "," << y;
        }
}

TEST(ScreenImage, BlinkingCellsShowOnlyTheirBackgroundInTheOffPhase)
{
    Screen screen;
    screen.text.setColour(31, 2);  // blinking white on green
    screen.text.printAt(5, 5, "\xDB");
    screen.text.setColour(15, 2);
    screen.text.printAt(5, 6, "\xDB");
    const RgbImage on = renderScreen(screen, true);
    const RgbImage off = renderScreen(screen, false);
    EXPECT_EQ(litLines(on, 5, 5, egaPalette[15]), 16);
    EXPECT_EQ(litLines(off, 5, 5, egaPalette[15]), 0);
    EXPECT_TRUE(pixelAt(off, 4 * 8, 4 * 16) == egaPalette[2]);
    EXPECT_EQ(litLines(off, 5, 6, egaPalette[15]), 16) << "steady cells do not blink";
}

TEST(ScreenImage, CursorCoversTheScaledScanLinesInTheCellForeground)
{
    struct Case {
        int start, end, firstLine, lines;
    };
    for (const Case c : {Case{6, 7, 12, 4}, Case{3, 7, 6, 10}}) {
        Screen screen;
        screen.text.setColour(11, 1);
        screen.text.printAt(7, 20, " ");
        screen.text.locate(7, 20);
        screen.text.setCursorShape(c.start, c.end);
        screen.text.setCursorVisible(true);
        const RgbImage image = renderScreen(screen, true);
        EXPECT_EQ(litLines(image, 7, 20, egaPalette[11]), c.lines) << c.start << "-" << c.end;
        EXPECT_TRUE(pixelAt(image, 19 * 8, 6 * 16 + c.firstLine) == egaPalette[11]);
        EXPECT_TRUE(pixelAt(image, 19 * 8, 6 * 16 + c.firstLine - 1) == egaPalette[1]);
        EXPECT_EQ(litLines(renderScreen(screen, false), 7, 20, egaPalette[11]), 0) << "off phase";
        screen.text.setCursorVisible(false);
        EXPECT_EQ(litLines(renderScreen(screen, true), 7, 20, egaPalette[11]), 0) << "hidden";
    }
}

TEST(ScreenImage, GraphicsModesShowTheirPixelsThroughThePalette)
{
    for (const auto& [mode, height] : {std::pair{12, 480}, std::pair{9, 350}}) {
        Screen screen;
        ASSERT_TRUE(screen.setGraphicsMode(mode));
        screen.graphics.setPixel(639, height - 1, 12);
        screen.graphics.setPixel(5, 7, 6);
        const RgbImage image = renderScreen(screen, false);
        ASSERT_EQ(image.width, 640);
        ASSERT_EQ(image.height, height);
        EXPECT_TRUE(pixelAt(image, 639, height - 1) == egaPalette[12]);
        EXPECT_TRUE(pixelAt(image, 5, 7) == egaPalette[6]);
        EXPECT_TRUE(pixelAt(image, 6, 7) == egaPalette[0]);
        EXPECT_EQ(renderGraphics(screen.graphics).rgb, image.rgb);
    }
}

class PngFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = std::filesystem::temp_directory_path() /
              ("zyl-png-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(PngFile, RoundTripKeepsSizeAndPixels)
{
    RgbImage image;
    image.width = 3;
    image.height = 2;
    image.rgb.assign(3 * 2 * 3, 0);
    image.rgb[(1 * 3 + 2) * 3 + 0] = 0x12;  // pixel (2, 1)
    image.rgb[(1 * 3 + 2) * 3 + 1] = 0xAB;
    image.rgb[(1 * 3 + 2) * 3 + 2] = 0xFF;
    const std::string path = (dir / "out.png").string();
    writePng(path, image);
    writePng(path, image);  // replacing an existing picture

    png_image read{};
    read.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&read, path.c_str())) << read.message;
    EXPECT_EQ(read.width, 3u);
    EXPECT_EQ(read.height, 2u);
    EXPECT_EQ(read.format & PNG_FORMAT_FLAG_COLOR, PNG_FORMAT_FLAG_COLOR);
    read.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> back(PNG_IMAGE_SIZE(read));
    ASSERT_TRUE(png_image_finish_read(&read, nullptr, back.data(), 0, nullptr)) << read.message;
    EXPECT_EQ(back, image.rgb);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(PngFile, UnwritablePlaceRaisesTheFileSystemFailure)
{
    const RgbImage image = renderScreen(Screen{}, true);
    try {
        writePng((dir / "missing" / "out.png").string(), image);
        FAIL() << "no failure";
    } catch (const Failure& f) {
        EXPECT_EQ(f.code(), FailureCode::FileNotFound);
    }
}

}  // namespace
}  // namespace zyl
