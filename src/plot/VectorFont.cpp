#include "plot/VectorFont.h"

#include <string>

namespace zyl {

namespace {

// A number as the stroke strings want it: a leading blank when it is not
// negative, a minus sign otherwise.
std::string strokeNumber(int value) { return (value >= 0 ? " " : "") + std::to_string(value); }

}  // namespace

void drawText(GraphicsScreen& screen, const GlyphTable& glyphs, std::string_view text, int x, int y, int scale,
              int angle, int colour, int advanceRight, int advanceDown)
{
    screen.pset(x, y, 0);
    screen.strokes("S" + strokeNumber(scale) + "C" + strokeNumber(colour) + "TA" + strokeNumber(angle));
    const std::string advance = "br" + strokeNumber(advanceRight) + "bd" + strokeNumber(advanceDown);
    // Text along the line is noted whole; turned or stepping down, each
    // character where it stands.
    const bool along = angle == 0 && advanceDown == 0;
    if (along)
        screen.noteText(text, colour);
    for (const char c : text) {
        if (!along)
            screen.noteText(std::string_view(&c, 1), colour);
        screen.strokes(glyphStrokesOf(glyphs, static_cast<unsigned char>(c)));
        screen.strokes(advance);
    }
}

}  // namespace zyl
