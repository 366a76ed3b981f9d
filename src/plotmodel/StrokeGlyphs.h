#pragma once
// The stroke font of every text the program draws: 68 glyphs, each a stroke
// string (platform/StrokeLanguage.h) in a cell 5 units wide and 7 tall,
// starting at the cell's top left corner. There are no lower-case glyphs.
// The screen draws them through its stroke interpreter, the vector pages
// as lines.
#include <array>
#include <string_view>
#include <vector>

namespace zyl {

inline constexpr int glyphCount = 68;
// The glyph drawn for characters without one of their own.
inline constexpr int questionMarkGlyph = 32;

// Empty until loadGlyphTable fills it; constant afterwards.
struct GlyphTable {
    std::array<std::string_view, glyphCount> strokes{};
};

// The table of the 68 stroke strings, index 0 (code 31, a solid block) to 67.
GlyphTable loadGlyphTable();

// The glyph index of a character code 0-255. Codes 100-121 and 126-255 give
// indices beyond the table, which are drawn as a question mark.
int glyphIndex(int code);

// The stroke string drawn for a character code: its glyph, or the question
// mark's when the index lies beyond the table.
std::string_view glyphStrokesOf(const GlyphTable& glyphs, int code);

// A point of a glyph in units from the cell's top left, y downwards.
struct GlyphPoint {
    int x = 0, y = 0;
};

// The drawn lines of a stroke string: runs of connected points (a dot is a
// run of two equal points), and where the string leaves the position.
struct GlyphOutline {
    std::vector<std::vector<GlyphPoint>> runs;
    GlyphPoint end;
};
GlyphOutline glyphOutline(std::string_view strokes);

}  // namespace zyl
