// The glyphs of the stroke font as lines: the runs a stroke string draws
// and where it leaves the position.
#include "plotmodel/StrokeGlyphs.h"

#include <gtest/gtest.h>

namespace zyl {
namespace {

using GlyphRun = std::vector<std::pair<int, int>>;

std::vector<GlyphRun> runsOf(const GlyphOutline& outline)
{
    std::vector<GlyphRun> runs;
    for (const auto& run : outline.runs) {
        runs.emplace_back();
        for (const GlyphPoint& p : run)
            runs.back().push_back({p.x, p.y});
    }
    return runs;
}

TEST(StrokeGlyphs, OutlinesOfGlyphsWithDotsBlindMovesAndOddEnds)
{
    const GlyphTable glyphs = loadGlyphTable();
    // "!": a stroke down, a blind move and a dot of a zero-length move.
    const GlyphOutline bang = glyphOutline(glyphStrokesOf(glyphs, '!'));
    EXPECT_EQ(runsOf(bang), (std::vector<GlyphRun>{{{2, 0}, {2, 4}}, {{2, 6}, {2, 6}}}));
    EXPECT_EQ(bang.end.x, 0);
    EXPECT_EQ(bang.end.y, 0);
    // "4" ends one unit left of its start, "U" one unit right.
    const GlyphOutline four = glyphOutline(glyphStrokesOf(glyphs, '4'));
    EXPECT_EQ(runsOf(four), (std::vector<GlyphRun>{{{0, 0}, {0, 4}, {4, 4}}, {{3, 6}, {3, 0}}}));
    EXPECT_EQ(four.end.x, -1);
    EXPECT_EQ(glyphOutline(glyphStrokesOf(glyphs, 'U')).end.x, 1);
    EXPECT_TRUE(glyphOutline(glyphStrokesOf(glyphs, ' ')).runs.empty());
    // A code without a glyph is drawn as the question mark.
    EXPECT_EQ(glyphStrokesOf(glyphs, 'q'), glyphs.strokes[questionMarkGlyph]);
    EXPECT_EQ(glyphStrokesOf(glyphs, 200), glyphs.strokes[questionMarkGlyph]);
}

}  // namespace
}  // namespace zyl
