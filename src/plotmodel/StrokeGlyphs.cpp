/*
 * Keeps the stroke font in a fixed table and turns character codes into strokes, and strokes into
 * points. A code passes through glyphIndex to a place in the table, and glyphStrokesOf replaces a
 * place past the end by the question mark. glyphOutline works on its own with a stroke string and
 * gives the lines a vector page needs. The functions share no state, so the caller must pass a
 * table filled by loadGlyphTable; with a default one each code yields an empty string.
 */
#include "plotmodel/StrokeGlyphs.h"

#include "platform/StrokeLanguage.h"

namespace zyl {

namespace {

// The position in this list is the glyph index, so the order must match the arithmetic in
// glyphIndex: codes 31 to 95 take indices 0 to 64, and codes 123 to 125 follow directly as 65 to
// 67. Inserting or dropping a string shifts all glyphs after it.
constexpr std::array<std::string_view, glyphCount> glyphStrokes = {
    "D6R1U6R1D6R1U6R1D6BL4BU6",                      // 31 solid block
    "",                                              // 32 space
    "BR2D4BD2D0BL2BU6",                              // 33 exclamation mark
    "BD2E1U1BR2D1G1BH2",                             // 34 quotation mark
    "BR1D6BR2U6BR1BD2L4BD2R4BL4BU4",                 // 35 number sign
    "BD5BR1R2U2L2U2R2BU1BL1D6BL2BU6",                // 36 dollar sign
    "BR4G1D1G2D1G1BU6R1D1L1U1BD6BR3U1R1D1L1BL3BU6",  // 37 percent sign
    "BD6BR4H4U1E1R1D2G2D1F1R1E2BL4BU4",              // 38 ampersand
    "BR3D1G1BH2",                                    // 39 apostrophe
    "BR2G2D2F2BL2BU6",                               // 40 left parenthesis
    "BR2F2D2G2BL2BU6",                               // 41 right parenthesis
    "BD1F4BL2U4BR2G4BU2R4BL4BU3",                    // 42 asterisk
    "BR2BD1D4BR2BU2L4BU3",                           // 43 plus sign
    "BR2BD4D1G1BL1BU6",                              // 44 comma
    "BD3R4BL4BU3",                                   // 45 hyphen-minus
    "BD5D1R1U1L1BU5",                                // 46 full stop
    "BR4G1D1G2D1G1BU6",                              // 47 solidus
    "BR1R2F1D4G1L2H1U4E1BL1",                        // 48 0
    "BF1E1D6BR1L2BL1BU6",                            // 49 1
    "BD1E1R2F1D1G4R4U1BL4BU5",                       // 50 2
    "BD1E1R2F1D1G1L1BR1F1D1G1L2H1BU5",               // 51 3
    "D4R4BD2BL1U6BL4",                               // 52 4
    "BD5F1R2E1U1H1L3U3R4BL4",                        // 53 5
    "BD3R3F1D1G1L2H1U4E1R2F1BU1BL4",                 // 54 6
    "R4D1G3D2BL1BU6",                                // 55 7
    "BR1R2F1D1G1F1D1G1L2H1U1E1R2BL2H1U1E1BL1",       // 56 8
    "BD5F1R2E1U4H1L2G1D1F1R3BL4BU3",                 // 57 9
    "BR2BD1D1BD2D1BL2BU5",                           // 58 colon
    "BR2BD1D1BD2G1BL1BU5",                           // 59 semicolon
    "BR4G3F3BL4BU6",                                 // 60 less-than sign
    "BD2R4BD2L4BU4",                                 // 61 equals sign
    "F3G3BU6",                                       // 62 greater-than sign
    "BD1E1R2F1D1G1L1D2BD1D0BL2BU6",                  // 63 question mark
    "BR3BD3L1D1R2U3L4D5R4BL4BU6",                    // 64 commercial at
    "BD1D5BU2R4BD2U5H1L2G1BU1",                      // 65 A
    "D6R3E1U1H1L3BR3E1U1H1L3",                       // 66 B
    "BD1D4F1R2E1BU4H1L2G1BU",                        // 67 C
    "D6R3E1U4H1L3",                                  // 68 D
    "D6R4BU3BL1L3BU3R4BL4",                          // 69 E
    "D6BU3R3BL3U3R4BL4",                             // 70 F
    "BD1D4F1R3U3L1BU3BR1L3G1BU1",                    // 71 G
    "D6BU3R4BD3U6BL4",                               // 72 H
    "BD6BR1R2BL1U6BR1L2BL1",                         // 73 I
    "BD5F1R1E1U5BL3",                                // 74 J
    "D6BU3R1F3BU6G3L1BU3",                           // 75 K
    "D6R4BL4BU6",                                    // 76 L
    "D6BR4U6G2H2",                                   // 77 M
    "D6BR4U6BD4H4",                                  // 78 N
    "BD1D4F1R2E1U4H1L2G1BU1",                        // 79 O
    "D6BU3R3E1U1H1L3",                               // 80 P
    "BD1D4F1R1BR2H2BF1BG1E2U3H1L2G1BU1",             // 81 Q
    "D6BR4H3BL1R3E1U1H1L3",                          // 82 R
    "BD6R3E1U1H1L2H1U1E1R3BL4",                      // 83 S
    "BD6BR2U6BR2L4",                                 // 84 T
    "D5F1R3E1U5BL4",                                 // 85 U
    "D3F1D1F1E1U1E1U3BL4",                           // 86 V
    "D5F1E1U1BD1F1E1U5BL4",                          // 87 W
    "BD6U1E4U1BD6U1H4U1",                            // 88 X
    "D2F2D2BU2E2U2BL4",                              // 89 Y
    "BD6BR4L4U1E4U1L4",                              // 90 Z
    "BR4L3D6R3BL4BU6",                               // 91 left square bracket
    "F1D1F2D1F1BL4BU6",                              // 92 reverse solidus
    "BR1R3D6L3BL1BU6",                               // 93 right square bracket
    "BD2E2F2BL4BU2",                                 // 94 circumflex accent
    "BD6R4BL4BU6",                                   // 95 low line
    "BR4L1G1D1G1F1D1F1R1BL4BU6",                     // 123 left curly bracket
    "BR2D3BD1D3BL2BU6",                              // 124 vertical line
    "R1F1D1F1G1D1G1L1BU6",                           // 125 right curly bracket
};

}  // namespace

// Copies the views, not the characters. They point at string literals, which live as long as the
// program, so the table may be copied and kept freely.
GlyphTable loadGlyphTable() { return GlyphTable{glyphStrokes}; }

int glyphIndex(int code)
{
    // The unbroken part of the table: code 65 gives 34, and code 63 gives 32, which is
    // questionMarkGlyph.
    if (code >= 31 && code <= 95)
        return code - 31;
    // Closes the gap between codes 95 and 123 in the table: 123 - 58 = 65, the place right after
    // the low line.
    if (code >= 122 && code <= 125)
        return code - 58;
    // The result may lie past the table, as 200 - 32 = 168 does, so a caller must check it before
    // using it as an index.
    if (code >= 95)
        return code - 32;
    // Only codes below 31 get here, negative ones included, so the function does not return a
    // negative index.
    return questionMarkGlyph;
}

std::string_view glyphStrokesOf(const GlyphTable& glyphs, int code)
{
    const int index = glyphIndex(code);
    // The upper bound is the only check needed, since glyphIndex never goes below 0. Code 100
    // gives 68, which equals glyphCount and so becomes the question mark.
    return glyphs.strokes[static_cast<std::size_t>(index < glyphCount ? index : questionMarkGlyph)];
}

GlyphOutline glyphOutline(std::string_view strokes)
{
    GlyphOutline outline;
    GlyphPoint at;
    bool inRun = false;
    // Follows the pen from (0, 0). Steps of another kind than a move are passed over and neither
    // shift the pen nor end a run.
    readStrokes(strokes, [&](const StrokeStep& step) {
        if (step.kind != StrokeStep::Kind::move)
            return;
        const GlyphPoint to{at.x + step.dx, at.y + step.dy};
        if (step.draw) {
            // A run opens with the point where the pen stands, because the step itself only tells
            // where it goes.
            if (!inRun)
                outline.runs.push_back({at});
            // A step of no length adds a point only when it opens a run, which makes a dot: at (2,
            // 6) the run becomes (2, 6), (2, 6). Later in a run it would only double the last
            // point, so it is dropped.
            if (step.dx != 0 || step.dy != 0 || outline.runs.back().size() == 1)
                outline.runs.back().push_back(to);
            inRun = true;
        } else {
            // Even a blank move of no length ends the run, so the next drawn step starts a new
            // one.
            inRun = false;
        }
        at = to;
    });
    outline.end = at;
    return outline;
}

}  // namespace zyl
