/*
 * Checks window drawing by comparing chosen screen cells, pixels and device records with fixed
 * expected values. The text tests draw on a fresh screen and pass a table of cells to one shared
 * helper. The message box test runs against a test machine with queued keys and recorded tones,
 * and the progress bar test reads pixels back in graphics mode.
 */
#include "ui/Window.h"

#include <gtest/gtest.h>

#include "support/TestMachine.h"

namespace zyl {
namespace {

// Filled by position in the tables below, so the field order must stay row, column, code,
// foreground, background.
struct Expect {
    int row, col;
    std::uint8_t code;
    int fg, bg;
};

void expectCells(const TextScreen& text, const std::vector<Expect>& cells)
{
    // EXPECT lets the loop go on after a mismatch; the streamed position tells which table entry
    // failed.
    for (const auto& e : cells) {
        const Cell& c = text.cell(e.row, e.col);
        EXPECT_EQ(c.code, e.code) << "at " << e.row << "," << e.col;
        EXPECT_EQ(c.fg, e.fg) << "at " << e.row << "," << e.col;
        EXPECT_EQ(c.bg, e.bg) << "at " << e.row << "," << e.col;
    }
}

TEST(Window, FrameShadowAndColours)
{
    TextScreen text;
    text.setColour(1, 3);
    text.clear();
    drawWindow(text, {.row = 7, .column = 22, .height = 7, .width = 37});
    // Height and width count the inside only: the right edge is 22 + 37 + 1 = 60 and the bottom 7
    // + 7 + 1 = 15. The shadow covers columns 61 and 62 and, in row 16, starts two columns in at
    // 24; 23 and 63 keep the cleared colours.
    expectCells(text, {{7, 22, 201, 11, 1},
                       {7, 59, 205, 11, 1},
                       {7, 60, 187, 11, 1},
                       {7, 61, 220, 0, 3},
                       {7, 62, 220, 0, 3},
                       {8, 22, 186, 11, 1},
                       {8, 23, ' ', 11, 1},
                       {8, 60, 186, 11, 1},
                       {8, 61, 219, 0, 3},
                       {15, 22, 200, 11, 1},
                       {15, 60, 188, 11, 1},
                       {15, 62, 219, 0, 3},
                       {16, 24, 223, 0, 3},
                       {16, 62, 223, 0, 3},
                       {16, 63, ' ', 1, 3},
                       {16, 23, ' ', 1, 3}});
    // The window's colours stay current after the call, replacing the 1 on 3 set above.
    EXPECT_EQ(text.foreground(), 11);
    EXPECT_EQ(text.background(), 1);
}

TEST(Window, HeightZeroHasOnlyEdgesAndFullShadow)
{
    TextScreen text;
    drawWindow(
        text, {.row = 3, .column = 5, .height = 0, .width = 4, .foreground = colour::white, .background = colour::red});
    // With no inside rows the bottom edge follows at 3 + 0 + 1 = 4. Nothing here sets background
    // 3, so the shadow brings its own.
    expectCells(text, {{3, 5, 201, 15, 4},
                       {4, 5, 200, 15, 4},
                       {4, 10, 188, 15, 4},
                       {3, 11, 220, 0, 3},
                       {4, 12, 219, 0, 3},
                       {5, 7, 223, 0, 3},
                       {5, 12, 223, 0, 3}});
}

TEST(Window, FrameKeepsColoursAndHasNoShadow)
{
    TextScreen text;
    text.setColour(15, 4);
    drawFrame(text, 8, 20, 7, 42);
    expectCells(text, {{8, 20, 201, 15, 4},
                       {8, 63, 187, 15, 4},
                       {12, 40, ' ', 15, 4},
                       {16, 63, 188, 15, 4},
                       {8, 64, ' ', 7, 0},
                       {17, 22, ' ', 7, 0}});
    EXPECT_EQ(text.foreground(), 15);
}

TEST(Window, MessageBoxBeepsAndSwallowsOneKey)
{
    test::TestMachine t;
    t.keyboard.keys = {"\x1b", "x"};
    formMessageBox(t.machine, 5, {"Max must be greater ", "than min!"});
    EXPECT_EQ(t.screen.text.textAt(6, 51, 20), "Max must be greater ");
    EXPECT_EQ(t.screen.text.textAt(10, 51, 25), "Press any key to continue");
    // ASSERT ends the test here if no tone was recorded, before played[0] is read.
    ASSERT_EQ(t.tones.played.size(), 1u);
    EXPECT_EQ(t.tones.played[0], (std::pair<int, double>{50, 10}));
    EXPECT_EQ(t.keyboard.keys.size(), 1u);
}

TEST(Window, ProgressBarFillsFortySixSegments)
{
    Screen screen;
    ASSERT_TRUE(screen.setGraphicsMode(12));
    GraphicsScreen& g = screen.graphics;
    g.setWindow(0, 0, 1000, 1000);
    ProgressBar bar;
    bar.show(g, 0, 1);
    EXPECT_EQ(g.pixel(g.toPixelX(720), g.toPixelY(760)), 11);  // outline, left edge
    EXPECT_EQ(g.pixel(g.toPixelX(800), g.toPixelY(760)), 0);   // empty inside
    // One call more than there are segments, so the count has to stop at 46.
    for (int i = 0; i < 47; ++i)
        bar.show(g, 1, 0);
    EXPECT_EQ(bar.filled(), 46);
    EXPECT_EQ(g.pixel(g.toPixelX(800), g.toPixelY(760)), 1);
    EXPECT_EQ(g.pixel(g.toPixelX(947), g.toPixelY(760)), 1);  // last segment ends at 950
}

}  // namespace
}  // namespace zyl
