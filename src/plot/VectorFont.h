#pragma once
// The stroke font on the graphics screen: drawText runs the glyphs of
// plotmodel/StrokeGlyphs.h through GraphicsScreen::strokes.
#include <string_view>

#include "platform/GraphicsScreen.h"
#include "plotmodel/StrokeGlyphs.h"

namespace zyl {

// Draws text from (x, y), given in the screen's current coordinates: the start
// pixel is set to colour 0, then each glyph is drawn at the stroke scale
// (4 = one pixel per unit), turned by angle degrees, in colour, followed by a
// move of advanceRight units right and advanceDown down without drawing. The
// scale, colour, angle and position stay with the screen afterwards.
void drawText(GraphicsScreen& screen, const GlyphTable& glyphs, std::string_view text, int x, int y, int scale,
              int angle, int colour, int advanceRight, int advanceDown);

}  // namespace zyl
