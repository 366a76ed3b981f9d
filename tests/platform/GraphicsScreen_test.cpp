/*
 * Exercises a 640-pixel-wide, 16-colour screen in its 480- and 350-row modes, from window mapping
 * and drawing through to sprites, plane bytes and text cells. Drawings go in by way of window
 * coordinates or stroke commands, and the results are read back as physical pixels, either singly,
 * as a whole buffer, or as the set of points that are not 0. Window, current position, stroke
 * colour and scale live in the screen and carry over from one call to the next, so the order of
 * calls within a test matters. Setting a mode puts them back to their defaults, while clearing
 * leaves the position where it was.
 */
#include "platform/GraphicsScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <random>
#include <utility>

#include "platform/Cp437Font.h"
#include "platform/Failure.h"
#include "support/LitPixels.h"

namespace zyl {
namespace {

using test::lit;
using test::Points;

// The framework builds a new fixture for each test, so a test begins with a blank 480-row screen
// and no window. Drawing a point in colour 0 is how a test places the start of its strokes while
// the set of lit pixels stays empty.
class GraphicsScreenTest : public ::testing::Test {
protected:
    // Puts the current position at (x, y) without leaving a lit pixel.
    void moveTo(int x, int y) { g.pset(x, y, 0); }
    GraphicsScreen g;
};

TEST_F(GraphicsScreenTest, StartsInMode12Blank)
{
    EXPECT_EQ(g.width(), 640);
    EXPECT_EQ(g.height(), 480);
    EXPECT_EQ(g.cellHeight(), 16);
    EXPECT_EQ(g.pixels().size(), 640u * 480u);
    EXPECT_TRUE(lit(g).empty());
}

TEST_F(GraphicsScreenTest, SetModeResizesAndResets)
{
    // Window, scale, colour, position and pixels are all disturbed first, so that the checks after
    // the mode set can tell a reset from a value that merely survived.
    g.setWindow(0, 0, 1000, 1000);
    g.strokes("S8C4");
    g.pset(10, 10, 7);
    g.setMode(350);
    EXPECT_EQ(g.height(), 350);
    EXPECT_EQ(g.cellHeight(), 14);
    EXPECT_EQ(g.pixels().size(), 640u * 350u);
    EXPECT_TRUE(lit(g).empty());
    // With the window still in force this would be 100 * 639 / 1000, which rounds to 64.
    EXPECT_EQ(g.toPixelX(100), 100);  // no window any more
    // Position back at the centre, colour 15 and one pixel per unit.
    g.strokes("R1");
    // The centre is (640 / 2, 350 / 2). A surviving S8 would have drawn one pixel more, to x 322,
    // and a surviving C4 would show in the colour.
    EXPECT_EQ(lit(g), (Points{{320, 175}, {321, 175}}));
    EXPECT_EQ(g.pixel(320, 175), 15);
    EXPECT_THROW(g.setMode(400), Failure);
}

// A screen already blank is not cleared again: every kind of drawing after
// a clear or a mode set must still leave a blank screen after the next one.
TEST_F(GraphicsScreenTest, ClearAndSetModeBlankWhateverWasDrawnSinceTheLast)
{
    // A single pixel of 5, which combined by OR with a blank screen leaves 5, so the stamp counts
    // as a visible drawing.
    Sprite dot;
    dot.width = dot.height = 1;
    dot.pixels = {5};
    const std::vector<std::function<void(GraphicsScreen&)>> drawings{
        [](GraphicsScreen& s) { s.setPixel(3, 3, 1); },         [](GraphicsScreen& s) { s.pset(3, 3, 2); },
        [](GraphicsScreen& s) { s.line(0, 0, 9, 9, 3); },       [](GraphicsScreen& s) { s.box(1, 1, 8, 8, 4); },
        [](GraphicsScreen& s) { s.fillBox(1, 1, 8, 8, 5); },    [](GraphicsScreen& s) { s.paint(5, 5, 6, 6); },
        [](GraphicsScreen& s) { s.strokes("C7R4D4"); },         [&dot](GraphicsScreen& s) { s.stampOr(2, 2, dot); },
        [](GraphicsScreen& s) { s.drawChar(1, 1, 'A', 15, 1); }};
    // Each drawing runs twice, once wiped by a clear and once by a mode set. The round ends with a
    // mode set followed directly by a clear, the case where there is nothing left to wipe.
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        g.clear();
        drawings[i](g);
        ASSERT_FALSE(lit(g).empty()) << i;
        g.clear();
        EXPECT_TRUE(lit(g).empty()) << i;
        drawings[i](g);
        g.setMode(480);
        EXPECT_TRUE(lit(g).empty()) << i;
        g.setMode(480);
        g.clear();
        EXPECT_TRUE(lit(g).empty()) << i;
    }
}

// A fill of a screen known to be blank gives what the general fill gives
// on a blank screen not known to be one (a pixel set to 0 since the clear).
TEST_F(GraphicsScreenTest, AFillOfABlankScreenIsTheGeneralFill)
{
    // Writing 0 to one pixel changes no colour but counts as drawing, so this screen takes the
    // general fill while the other one is still known to be blank.
    GraphicsScreen general;
    // The pairs include the odd cases: with border 0 the start is itself on the border and nothing
    // is filled, and with fill 0 the screen stays blank.
    for (const auto& [fill, border] : {std::pair{3, 3}, {2, 5}, {4, 0}, {0, 6}, {15, 15}}) {
        g.clear();
        general.clear();
        general.setPixel(5, 5, 0);
        g.paint(100, 200, fill, border);
        general.paint(100, 200, fill, border);
        EXPECT_EQ(g.pixels(), general.pixels()) << fill << " " << border;
    }
}

TEST_F(GraphicsScreenTest, PaletteIsTheStandardSixteen)
{
    EXPECT_EQ(egaPalette[0].r + egaPalette[0].g + egaPalette[0].b, 0);
    // Brown breaks the regular pattern of the palette: its green is 0x55, where the plain dark
    // mixture of red and green would have 0xAA.
    const Rgb brown = egaPalette[6];
    EXPECT_EQ(brown.r, 0xAA);
    EXPECT_EQ(brown.g, 0x55);
    EXPECT_EQ(brown.b, 0x00);
    const Rgb lightBlue = egaPalette[9];
    EXPECT_EQ(lightBlue.r, 0x55);
    EXPECT_EQ(lightBlue.b, 0xFF);
    EXPECT_EQ(egaPalette[15].g, 0xFF);
}

TEST_F(GraphicsScreenTest, WindowMapsCornersToCornerPixels)
{
    for (int height : {480, 350}) {
        g.setMode(height);
        // Window y grows upwards and pixel y downwards, so y 0 lands on the bottom row. The range
        // spans width - 1 and height - 1 steps, which puts 1000 on pixel 639 and not on 640.
        g.setWindow(0, 0, 1000, 1000);
        EXPECT_EQ(g.toPixelX(0), 0);
        EXPECT_EQ(g.toPixelX(1000), 639);
        EXPECT_EQ(g.toPixelY(0), height - 1);
        EXPECT_EQ(g.toPixelY(1000), 0);
        g.pset(0, 0, 2);
        g.pset(1000, 1000, 3);
        EXPECT_EQ(g.pixel(0, height - 1), 2);
        EXPECT_EQ(g.pixel(639, 0), 3);
    }
}

TEST_F(GraphicsScreenTest, WindowRoundsToNearestHalvesToEven)
{
    // 639 / 1278 and 479 / 958 are both 0.5, so odd units fall exactly between two pixels: 1 gives
    // 0.5 and goes to 0, 3 gives 1.5 and goes to 2.
    g.setWindow(0, 0, 1278, 958);  // exactly half a pixel per unit on both axes
    EXPECT_EQ(g.toPixelX(1), 0);   // 0.5
    EXPECT_EQ(g.toPixelX(3), 2);   // 1.5
    EXPECT_EQ(g.toPixelX(4), 2);
    EXPECT_EQ(g.toPixelY(957), 0);  // 0.5 from the top
    EXPECT_EQ(g.toPixelY(955), 2);  // 1.5
    g.resetWindow();
    EXPECT_EQ(g.toPixelX(2.5), 2);
    EXPECT_EQ(g.toPixelY(3.5), 4);
    // A window without width has no scale, as it would divide by zero.
    EXPECT_THROW(g.setWindow(0, 0, 0, 1000), Failure);
}

TEST_F(GraphicsScreenTest, FarAwayCoordinatesStayOffScreen)
{
    // Such values do not fit an int, and converting them unchecked is undefined in C++. The count
    // of 640 below is exactly the line's row, so this point must not end up on an edge pixel
    // either.
    g.pset(1e300, -1e300, 5);
    g.line(-1e12, 10, 1e12, 10, 4);
    EXPECT_EQ(g.pixel(0, 10), 4);
    EXPECT_EQ(g.pixel(639, 10), 4);
    EXPECT_EQ(lit(g).size(), 640u);
}

TEST_F(GraphicsScreenTest, LineIncludesBothEndsAndMovesThePosition)
{
    g.line(10, 20, 14, 22, 9);
    const Points p = lit(g);
    // The line is longer across than down, so it has one pixel in each column from 10 to 14.
    EXPECT_EQ(p.size(), 5u);
    EXPECT_TRUE(p.count({10, 20}));
    EXPECT_TRUE(p.count({14, 22}));
    // Starting from the line's end at x 14, two units to the right reach x 16.
    g.strokes("C1R2");
    EXPECT_EQ(g.pixel(16, 22), 1);
}

// Solid lines across or down the screen, either way round and partly or
// wholly off it: the pixels of the segment that are on the screen.
TEST_F(GraphicsScreenTest, SolidLinesAcrossAndDownKeepToTheirSegmentOnTheScreen)
{
    struct Case {
        int x1, y1, x2, y2;
    };
    const Case cases[] = {{5, 7, 12, 7},    {12, 7, 5, 7},    {-20, 0, 3, 0},  {630, 479, 700, 479}, {9, -5, 9, 4},
                          {9, 470, 9, 900}, {639, 9, 639, 2}, {-3, 5, -3, 50}, {5, 480, 50, 480},    {8, 8, 8, 8}};
    for (const Case& c : cases) {
        GraphicsScreen screen;
        screen.line(c.x1, c.y1, c.x2, c.y2, 3);
        Points expected;
        // In these cases either x or y is the same at both ends, so the rectangle between the
        // corners is the segment itself. Cases wholly off the screen expect an empty set.
        for (int x = std::min(c.x1, c.x2); x <= std::max(c.x1, c.x2); ++x)
            for (int y = std::min(c.y1, c.y2); y <= std::max(c.y1, c.y2); ++y)
                if (x >= 0 && x < 640 && y >= 0 && y < 480)
                    expected.insert({x, y});
        EXPECT_EQ(lit(screen), expected) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
}

TEST_F(GraphicsScreenTest, LinePatternStartsAtBit15AndLeavesGapsAlone)
{
    // The ground of colour 6 shows that the gaps of a pattern are skipped and not painted with 0.
    g.fillBox(0, 0, 639, 1, 6);
    g.line(0, 0, 35, 0, 2, 0x1111);  // one pixel on, three off, starting with off
    g.line(0, 1, 35, 1, 2, 0x8001);
    // 36 pixels run past two lengths of the 16-bit pattern, so its repetition is checked too.
    // 0x8001 has bits 15 and 0 set, which lights x 0, 15, 16, 31 and 32.
    for (int x = 0; x <= 35; ++x) {
        EXPECT_EQ(g.pixel(x, 0), x % 4 == 3 ? 2 : 6) << "x " << x;
        const bool on = x % 16 == 0 || x % 16 == 15;
        EXPECT_EQ(g.pixel(x, 1), on ? 2 : 6) << "x " << x;
    }
}

TEST_F(GraphicsScreenTest, BoxOutlineAndFilledBox)
{
    g.box(10, 10, 13, 12, 4);
    EXPECT_EQ(lit(g).size(), 10u);  // the perimeter of a 4 x 3 box
    EXPECT_EQ(g.pixel(11, 11), 0);
    EXPECT_EQ(g.pixel(13, 12), 4);
    g.fillBox(13, 12, 10, 10, 5);  // corners in either order
    EXPECT_EQ(lit(g).size(), 12u);
    EXPECT_EQ(g.pixel(11, 11), 5);
    g.fillBox(-50, -50, 2000, 2000, 1);  // cut to the screen
    EXPECT_EQ(lit(g).size(), 640u * 480u);
}

TEST_F(GraphicsScreenTest, StrokeMovesDrawFromTheCurrentPosition)
{
    struct Case {
        const char* commands;
        Points pixels;
        std::pair<int, int> end;  // where the next drawn point lands
    };
    // The scale counts quarters of a pixel per unit, so S8 doubles a move and R2 then reaches x
    // 104. A B before a move leaves no pixels, a count of 0 lights just the current one, and small
    // letters and blanks are accepted.
    const Case cases[] = {
        {"R3", {{100, 100}, {101, 100}, {102, 100}, {103, 100}}, {103, 100}},
        {"U2", {{100, 100}, {100, 99}, {100, 98}}, {100, 98}},
        {"L1", {{100, 100}, {99, 100}}, {99, 100}},
        {"D", {{100, 100}, {100, 101}}, {100, 101}},  // missing count means 1
        {"E2", {{100, 100}, {101, 99}, {102, 98}}, {102, 98}},
        {"F1", {{100, 100}, {101, 101}}, {101, 101}},
        {"G1", {{100, 100}, {99, 101}}, {99, 101}},
        {"H1", {{100, 100}, {99, 99}}, {99, 99}},
        {"D0", {{100, 100}}, {100, 100}},
        {"BR3", {}, {103, 100}},
        {"BU", {}, {100, 99}},
        {"S8R2", {{100, 100}, {101, 100}, {102, 100}, {103, 100}, {104, 100}}, {104, 100}},
        {"s8 e 1", {{100, 100}, {101, 99}, {102, 98}}, {102, 98}},
        {"TA90R2", {{100, 100}, {100, 99}, {100, 98}}, {100, 98}},  // turned anticlockwise
        {"ta 180 r1", {{100, 100}, {99, 100}}, {99, 100}},
        {"R2L2", {{100, 100}, {101, 100}, {102, 100}}, {100, 100}},
    };
    for (const Case& c : cases) {
        g.setMode(480);
        moveTo(100, 100);
        g.strokes(c.commands);
        EXPECT_EQ(lit(g), c.pixels) << c.commands;
        // The position persists into the next call; colour 15 is the default.
        g.clear();
        // S4 and TA0 undo a scale or angle left by the case. BD0 moves nowhere, and D0 lights the
        // one pixel at the current position, which must be the expected end.
        g.strokes("S4TA0BD0D0");
        EXPECT_EQ(lit(g), (Points{c.end})) << c.commands;
    }
}

TEST_F(GraphicsScreenTest, StrokeColourAndScalePersistBetweenCalls)
{
    moveTo(50, 50);
    g.strokes("C 12");
    g.strokes("S8");
    g.strokes("r1");
    EXPECT_EQ(g.pixel(50, 50), 12);
    EXPECT_EQ(g.pixel(52, 50), 12);
    EXPECT_EQ(g.pixel(53, 50), 0);
    // The scale of 8 still holds, so one unit moves two pixels, from x 52 to 54.
    g.strokes("BR1D0");
    EXPECT_EQ(g.pixel(54, 50), 12);
}

TEST_F(GraphicsScreenTest, FractionalScaleKeepsTheExactPosition)
{
    moveTo(0, 10);
    // Ten moves of 0.5 add up to 5. If the position were rounded to a pixel after each call, the
    // steps would be lost or doubled.
    g.strokes("S2");  // half a pixel per unit
    for (int i = 0; i < 10; ++i)
        g.strokes("BR1");
    g.strokes("D0");
    EXPECT_EQ(lit(g), (Points{{5, 10}}));
}

TEST_F(GraphicsScreenTest, StrokesIgnoreTheWindowExceptForTheStart)
{
    g.setWindow(0, 0, 1000, 1000);
    g.pset(500, 500, 0);
    // The start goes through the window, but R10 counts pixels: 10 pixels and the start make 11,
    // where 10 window units would be only about 6.
    const int x = g.toPixelX(500), y = g.toPixelY(500);
    g.strokes("R10");
    EXPECT_EQ(g.pixel(x + 10, y), 15);
    EXPECT_EQ(g.pixel(x + 11, y), 0);
    EXPECT_EQ(lit(g).size(), 11u);
}

TEST_F(GraphicsScreenTest, PaintFillsInsideTheBorderOnly)
{
    g.box(100, 100, 200, 150, 4);
    // This line spans the whole inside of the box, so the fill has to pass through it to reach the
    // lower part.
    g.line(101, 125, 199, 125, 2);  // a line of the fill colour does not stop it
    g.pset(50, 50, 7);
    g.paint(150, 110, 2, 4);
    for (int y = 101; y < 150; ++y)
        for (int x = 101; x < 200; ++x)
            ASSERT_EQ(g.pixel(x, y), 2) << x << "," << y;
    EXPECT_EQ(g.pixel(100, 120), 4);
    EXPECT_EQ(g.pixel(200, 150), 4);
    EXPECT_EQ(g.pixel(99, 120), 0);
    EXPECT_EQ(g.pixel(50, 50), 7);
}

TEST_F(GraphicsScreenTest, PaintOverwritesOtherColoursAndStartsNowhereOnBorder)
{
    g.pset(320, 100, 5);
    g.paint(350, 240, 3, 3);  // the title screen's fill of the whole screen
    EXPECT_EQ(lit(g).size(), 640u * 480u);
    EXPECT_EQ(g.pixel(320, 100), 3);
    EXPECT_EQ(g.pixel(0, 0), 3);
    g.paint(10, 10, 1, 3);  // starting on the border colour fills nothing
    EXPECT_EQ(g.pixel(10, 10), 3);
    // Pulled in to the edge, this start would find colour 3 with border 0 and flood the screen;
    // pixel (0, 10) shows that it does not.
    g.paint(-5, 10, 1, 0);  // off the screen
    EXPECT_EQ(g.pixel(0, 10), 3);
}

// A plain breadth-first fill to check the scan-line fill on a maze of
// random border pixels, where spans split and join in every way.
TEST_F(GraphicsScreenTest, PaintMatchesSimpleFillOnRandomMaze)
{
    std::mt19937 random(7);
    // About 40 % of the pixels become border and another 24 % (0.6 * 0.4) already have the fill
    // colour, which the fill must pass through and not take for finished ground.
    std::bernoulli_distribution wall(0.4);
    for (int y = 0; y < g.height(); ++y)
        for (int x = 0; x < g.width(); ++x)
            if (wall(random))
                g.setPixel(x, y, 9);
            else if (wall(random))
                g.setPixel(x, y, 1);
    std::vector<std::uint8_t> expected = g.pixels();
    // Visits need their own marks, because colour 1 occurs in the maze before the fill begins.
    std::vector<bool> seen(expected.size());
    std::deque<std::pair<int, int>> queue{{320, 240}};
    // The start may have been drawn as a border pixel, which would stop the fill at once, so it is
    // blanked here and in the expected copy taken before.
    g.setPixel(320, 240, 0);
    expected[240 * 640 + 320] = 0;
    while (!queue.empty()) {
        const auto [x, y] = queue.front();
        queue.pop_front();
        if (x < 0 || y < 0 || x >= 640 || y >= 480)
            continue;
        const std::size_t k = static_cast<std::size_t>(y * 640 + x);
        if (seen[k] || expected[k] == 9)
            continue;
        seen[k] = true;
        expected[k] = 1;
        // The four direct neighbours only: a fill that also went diagonally would leak between
        // border pixels touching at their corners.
        queue.insert(queue.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    g.paint(320, 240, 1, 9);
    EXPECT_EQ(g.pixels(), expected);
}

TEST_F(GraphicsScreenTest, CaptureAndStampCombineByOr)
{
    g.setPixel(10, 10, 1);
    g.setPixel(12, 11, 2);
    const Sprite s = g.capture(12, 11, 10, 10);  // corners in either order
    ASSERT_EQ(s.width, 3);
    ASSERT_EQ(s.height, 2);
    // Pixels are kept row by row from the top left, so (10, 10) comes first and (12, 11) last.
    EXPECT_EQ(s.pixels, (std::vector<std::uint8_t>{1, 0, 0, 0, 0, 2}));
    g.fillBox(100, 100, 102, 101, 4);
    g.stampOr(100, 100, s);
    // 4 | 1 is 5, 4 | 0 stays 4 and 4 | 2 is 6.
    EXPECT_EQ(g.pixel(100, 100), 5);
    EXPECT_EQ(g.pixel(101, 100), 4);
    EXPECT_EQ(g.pixel(102, 101), 6);
    g.stampOr(638, 479, s);  // cut at the screen's edges
    EXPECT_EQ(g.pixel(638, 479), 1);
    // Two columns and one row are cut off, so the sprite's last pixel, the 2, is the one that
    // lands on (0, 0).
    g.stampOr(-2, -1, s);
    EXPECT_EQ(g.pixel(0, 0), 2);
    EXPECT_EQ(g.pixel(1, 0), 0);
    g.stampOr(5, 5, Sprite{});
}

TEST_F(GraphicsScreenTest, CaptureInWindowCoordinatesUsesTopLeftCorner)
{
    g.setWindow(0, 0, 1000, 1000);
    g.setPixel(g.toPixelX(10), g.toPixelY(128), 14);
    // As window y grows upwards, 128 is the top edge and 110 the bottom: pixel rows 418 to 426,
    // columns 6 to 10.
    const Sprite s = g.capture(10, 128, 15, 110);
    EXPECT_EQ(s.width, g.toPixelX(15) - g.toPixelX(10) + 1);
    EXPECT_EQ(s.height, g.toPixelY(110) - g.toPixelY(128) + 1);
    EXPECT_EQ(s.pixels.front(), 14);
    g.clear();
    g.stampOr(500, 500, s);
    EXPECT_EQ(g.pixel(g.toPixelX(500), g.toPixelY(500)), 14);
}

TEST_F(GraphicsScreenTest, ReadPlaneByteLeftmostPixelIsBit7)
{
    g.setPixel(8, 3, 1);    // plane 0
    g.setPixel(9, 3, 10);   // planes 1 and 3
    g.setPixel(15, 3, 15);  // all planes
    EXPECT_EQ(g.readPlaneByte(0, 8, 3), 0x81);
    // Colour 10 is binary 1010, so pixel 9 appears in planes 1 and 3 as 0x40, beside the 0x01 of
    // pixel 15.
    EXPECT_EQ(g.readPlaneByte(1, 8, 3), 0x41);
    EXPECT_EQ(g.readPlaneByte(2, 8, 3), 0x01);
    EXPECT_EQ(g.readPlaneByte(3, 8, 3), 0x41);
    EXPECT_EQ(g.readPlaneByte(0, 0, 3), 0x00);
    // Row 500 lies below the screen and reads as 0.
    EXPECT_EQ(g.readPlaneByte(0, 636, 500), 0x00);
}

TEST_F(GraphicsScreenTest, DrawCharPaintsTheWholeCell)
{
    for (int height : {480, 350}) {
        g.setMode(height);
        const int cell = g.cellHeight();
        // Row and column count from 1, row first: column 3 begins at x (3 - 1) * 8 = 16 and row 2
        // at y one cell height.
        g.drawChar(2, 3, 'A', 14, 1);
        const std::uint8_t* glyph = cp437Glyph(cell, 'A');
        for (int r = 0; r < cell; ++r)
            for (int b = 0; b < 8; ++b)
                ASSERT_EQ(g.pixel(16 + b, cell + r), (glyph[r] & (0x80 >> b)) ? 14 : 1);
        // The pixels just left, right, above and below the cell must stay untouched.
        EXPECT_EQ(g.pixel(15, cell), 0);
        EXPECT_EQ(g.pixel(24, cell), 0);
        EXPECT_EQ(g.pixel(16, cell - 1), 0);
        EXPECT_EQ(g.pixel(16, 2 * cell), 0);
    }
}

TEST_F(GraphicsScreenTest, EveryDrawingCountsAsAChange)
{
    // The checks ask only for a higher number, as one drawing may advance it by more than one.
    auto before = g.revision();
    g.pset(1, 1, 1);
    EXPECT_GT(g.revision(), before);
    before = g.revision();
    g.strokes("R1");
    EXPECT_GT(g.revision(), before);
    before = g.revision();
    g.paint(300, 300, 2, 2);
    EXPECT_GT(g.revision(), before);
}

}  // namespace
}  // namespace zyl
