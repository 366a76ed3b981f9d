#include "platform/Cp437Font.h"

#include <gtest/gtest.h>

namespace zyl {
namespace {

int litRows(int height, std::uint8_t code, int from, int to)
{
    const std::uint8_t* glyph = cp437Glyph(height, code);
    int lit = 0;
    for (int r = from; r < to; ++r)
        lit += glyph[r] != 0;
    return lit;
}

// Codes that a single console font lacks and the embedding takes from the
// next font, or looks up by another character.
TEST(Cp437Font, FallbackGlyphsAreDrawnInBothCellHeights)
{
    for (const int h : {16, 14}) {
        SCOPED_TRACE(h);
        EXPECT_EQ(litRows(h, 219, 0, h), h) << "full block";
        EXPECT_EQ(litRows(h, 220, 0, h / 2 - 1), 0) << "lower half block: top empty";
        EXPECT_EQ(litRows(h, 220, h / 2 + 1, h), h - h / 2 - 1) << "lower half block: bottom solid";
        EXPECT_EQ(litRows(h, 223, 0, h / 2 - 1), h / 2 - 1) << "upper half block: top solid";
        EXPECT_EQ(litRows(h, 223, h / 2 + 1, h), 0) << "upper half block: bottom empty";
        for (const int code : {16, 17, 178, 221, 222, 229, 236, 240})
            EXPECT_GT(litRows(h, static_cast<std::uint8_t>(code), 0, h), 2) << code;
    }
}

// Runs of lit pixels in one glyph row: 1 for a single line, 2 for a double.
int runs(std::uint8_t bits)
{
    int count = 0;
    for (int b = 7; b >= 0; --b)
        if ((bits >> b & 1) && !(b < 7 && (bits >> (b + 1) & 1)))
            ++count;
    return count;
}

// The fonts lend their arrows and single-line pieces to the solid pointers
// and the double-line frame pieces; these must come out as themselves.
TEST(Cp437Font, PointersAreSolidAndFramesDouble)
{
    for (const int h : {16, 14}) {
        SCOPED_TRACE(h);
        const std::uint8_t* right = cp437Glyph(h, 16);
        const std::uint8_t* left = cp437Glyph(h, 17);
        int rightTip = 0, leftTip = 0;
        for (int r = 0; r < h; ++r) {
            EXPECT_LE(runs(right[r]), 1);
            rightTip += right[r] == 0x80;  // the thin rows of a solid triangle
            leftTip += left[r] == 0x02;
        }
        EXPECT_EQ(rightTip, 2);
        EXPECT_EQ(leftTip, 2);

        int horizontalLines = 0;
        for (int r = 0; r < h; ++r)
            horizontalLines += cp437Glyph(h, 205)[r] == 0xFF;
        EXPECT_EQ(horizontalLines, 2) << "double horizontal edge";
        EXPECT_EQ(runs(cp437Glyph(h, 186)[h / 2]), 2) << "double vertical edge";
        EXPECT_EQ(runs(cp437Glyph(h, 179)[h / 2]), 1) << "single vertical line";
        EXPECT_EQ(runs(cp437Glyph(h, 201)[h - 1]), 2) << "double top-left corner";
    }
}

TEST(Cp437Font, BlanksAndLettersAreThemselves)
{
    for (const int h : {16, 14}) {
        EXPECT_EQ(litRows(h, 0, 0, h), 0);
        EXPECT_EQ(litRows(h, 32, 0, h), 0);
        EXPECT_EQ(litRows(h, 255, 0, h), 0) << "no-break space";
        EXPECT_GE(litRows(h, 'A', 0, h), 7);
    }
    EXPECT_NE(cp437Glyph(16, 'A'), cp437Glyph(14, 'A'));
}

}  // namespace
}  // namespace zyl
