/*
 * Checks text drawn from stroke strings by comparing sets of lit pixels. A character code is
 * mapped to a table index, the strokes found there draw from the current pen position, and the pen
 * then moves on by the advance, so where a glyph starts depends on where the one before it ended.
 * Expected pixels are either listed or produced by drawing the same characters at explicit starts.
 */
#include "plot/VectorFont.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "support/LitPixels.h"

namespace zyl {
namespace {

using test::lit;
using test::Points;

class VectorFontTest : public ::testing::Test {
protected:
    // The pixels of text drawn alone on a blank screen at (x, y).
    Points drawn(std::string_view text, int x = 100, int y = 100, int scale = 4, int advance = 6)
    {
        // A new screen for each call keeps the scale, colour and pen position of an earlier text
        // out of this one. At scale 4 one unit is one pixel.
        GraphicsScreen screen;
        drawText(screen, glyphs, text, x, y, scale, 0, 15, advance, 0);
        return lit(screen);
    }
    // Several texts, each at its own start, on one screen.
    Points drawnApart(std::initializer_list<std::pair<std::string_view, int>> texts)
    {
        // Serves as the reference for drawn(): here the starts are given, there they result from
        // the advance.
        GraphicsScreen screen;
        for (const auto& [text, x] : texts)
            drawText(screen, glyphs, text, x, 100, 4, 0, 15, 6, 0);
        return lit(screen);
    }
    const GlyphTable glyphs = loadGlyphTable();
};

TEST_F(VectorFontTest, TableHoldsTheStrokeStrings)
{
    EXPECT_TRUE(GlyphTable{}.strokes[0].empty());  // empty until loaded
    EXPECT_EQ(glyphs.strokes[0], "D6R1U6R1D6R1U6R1D6BL4BU6");
    EXPECT_EQ(glyphs.strokes[1], "");
    EXPECT_EQ(glyphs.strokes[32], "BD1E1R2F1D1G1L1D2BD1D0BL2BU6");
    EXPECT_EQ(glyphs.strokes[34], "BD1D5BU2R4BD2U5H1L2G1BU1");
    EXPECT_EQ(glyphs.strokes[67], "R1F1D1F1G1D1G1L1BU6");
}

TEST_F(VectorFontTest, EveryGlyphButThreeEndsWhereItStarted)
{
    // A dot two units right and six down of where the glyph ended.
    for (int index = 0; index < glyphCount; ++index) {
        // How far from its start the glyph leaves the pen; this offset shifts the character that
        // follows.
        int dx = 0, dy = 0;
        if (index == 21)  // "4"
            dx = -1;
        else if (index == 54)  // "U"
            dx = 1;
        else if (index == 66)  // "|"
            dy = 1;
        GraphicsScreen g;
        g.pset(100, 100, 0);
        g.strokes(glyphs.strokes[static_cast<std::size_t>(index)]);
        // Removes the glyph's pixels but keeps the pen position, so the dot drawn next marks the
        // end point alone.
        g.clear();
        g.strokes("BR2BD6D0");
        EXPECT_EQ(lit(g), (Points{{102 + dx, 106 + dy}})) << "glyph " << index;
    }
}

TEST_F(VectorFontTest, GlyphIndexFollowsTheFourRules)
{
    // Codes up to 30 give 32, the question mark; 31 to 95 subtract 31; 122 to 125 subtract 58; the
    // other codes from 96 subtract 32. The pairs sit around the changes, as with 121 giving 89 and
    // 122 giving 64.
    const std::pair<int, int> cases[] = {
        {0, 32},  {30, 32}, {31, 0},   {32, 1},   {33, 2},   {48, 17},  {65, 34},  {90, 59},  {95, 64},  {96, 64},
        {97, 65}, {99, 67}, {100, 68}, {121, 89}, {122, 64}, {123, 65}, {124, 66}, {125, 67}, {126, 94}, {255, 223},
    };
    for (const auto& [code, index] : cases)
        EXPECT_EQ(glyphIndex(code), index) << "code " << code;
}

TEST_F(VectorFontTest, ExclamationMarkIsAStrokeAndADot)
{
    EXPECT_EQ(drawn("!"), (Points{{102, 100}, {102, 101}, {102, 102}, {102, 103}, {102, 104}, {102, 106}}));
}

TEST_F(VectorFontTest, SolidBlockFillsTheCell)
{
    // Five by seven pixels, so an advance of 6 leaves one blank column between characters.
    Points block;
    for (int x = 100; x < 105; ++x)
        for (int y = 100; y < 107; ++y)
            block.insert({x, y});
    EXPECT_EQ(drawn("\x1F"), block);
}

TEST_F(VectorFontTest, ScaleEightDoublesEveryUnit)
{
    // The stem's four units become 8 pixels, 200 to 208 inclusive. The dot six units down lands at
    // 212 and stays a single pixel, since a stroke of length 0 has nothing to scale.
    Points bang;
    for (int y = 200; y <= 208; ++y)
        bang.insert({104, y});
    bang.insert({104, 212});
    EXPECT_EQ(drawn("!", 100, 200, 8, 11), bang);
    // With advance 11 at scale 8 one character every 22 pixels.
    GraphicsScreen apart;
    drawText(apart, glyphs, "!", 100, 200, 8, 0, 15, 11, 0);
    drawText(apart, glyphs, "!", 122, 200, 8, 0, 15, 11, 0);
    EXPECT_EQ(drawn("!!", 100, 200, 8, 11), lit(apart));
}

TEST_F(VectorFontTest, AdvanceFollowsWhereTheGlyphEnds)
{
    // The 4 ends one unit left, so the next starts at 100 + 6 - 1 = 105; after U it is 107. A
    // space draws no strokes but still advances.
    EXPECT_EQ(drawn("44"), drawnApart({{"4", 100}, {"4", 105}}));
    EXPECT_EQ(drawn("U!"), drawnApart({{"U", 100}, {"!", 107}}));
    EXPECT_EQ(drawn("A B"), drawnApart({{"A", 100}, {"B", 112}}));
    EXPECT_EQ(drawn("AB", 100, 100, 4, 0), drawnApart({{"A", 100}, {"B", 100}}));
}

TEST_F(VectorFontTest, EmptyTextOnlySetsTheStartPixel)
{
    GraphicsScreen g;
    // The fill makes the start pixel visible: it is set to colour 0, which a blank screen would
    // hide.
    g.fillBox(90, 90, 110, 110, 5);
    drawText(g, glyphs, "", 100, 100, 4, 0, 15, 6, 0);
    drawText(g, glyphs, " ", 104, 100, 4, 0, 15, 6, 0);
    for (int y = 90; y <= 110; ++y)
        for (int x = 90; x <= 110; ++x)
            EXPECT_EQ(g.pixel(x, y), (y == 100 && (x == 100 || x == 104)) ? 0 : 5) << x << "," << y;
}

TEST_F(VectorFontTest, CharactersWithoutGlyphDrawAQuestionMark)
{
    const Points question = drawn("?");
    // Guards the loop below, where two empty drawings would also compare equal.
    ASSERT_FALSE(question.empty());
    for (const char* text : {"\x01", "\x1E", "d", "y", "~", "\x7F", "\xC8", "\xFF"})
        EXPECT_EQ(drawn(text), question) << "code " << int(static_cast<unsigned char>(text[0]));
    EXPECT_EQ(drawn("z"), drawn("_"));
}

TEST_F(VectorFontTest, StartIsMappedButStrokesStayInPixels)
{
    GraphicsScreen g;
    g.setWindow(0, 0, 1000, 1000);
    drawText(g, glyphs, "-", 500, 500, 4, 0, 12, 6, 0);
    const int x = g.toPixelX(500), y = g.toPixelY(500) + 3;
    EXPECT_EQ(lit(g), (Points{{x, y}, {x + 1, y}, {x + 2, y}, {x + 3, y}, {x + 4, y}}));
    EXPECT_EQ(g.pixel(x, y), 12);
    // Scale, colour and position stay for the next strokes.
    g.strokes("D0");
    // After the dash the pen is six pixels right and back on the starting row, three above the
    // dash.
    EXPECT_EQ(g.pixel(x + 6, y - 3), 12);
}

}  // namespace
}  // namespace zyl
