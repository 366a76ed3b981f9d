#pragma once
// The stroke font of every text on the graphics screen: 68 glyphs, each a
// stroke string for GraphicsScreen::strokes in a cell 5 units wide and 7 tall,
// starting at the cell's top left corner. There are no lower-case glyphs.
#include <array>
#include <string_view>

#include "platform/GraphicsScreen.h"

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
// indices beyond the table, which drawText shows as a question mark.
int glyphIndex(int code);

// Draws text from (x, y), given in the screen's current coordinates: the start
// pixel is set to colour 0, then each glyph is drawn at the stroke scale
// (4 = one pixel per unit), turned by angle degrees, in colour, followed by a
// move of advanceRight units right and advanceDown down without drawing. The
// scale, colour, angle and position stay with the screen afterwards.
void drawText(GraphicsScreen& screen, const GlyphTable& glyphs, std::string_view text, int x, int y,
              int scale, int angle, int colour, int advanceRight, int advanceDown);

}  // namespace zyl
