/*
 * Settles the graphics mode, draws the title with four curves under it, holds the picture until a
 * key is pressed and goes back to text mode. The mode has to be settled first, because the drawing
 * reads the colour flag that takeGraphicsMode leaves in the state. The glyph table is loaded on
 * the way and reaches the caller through glyphs.
 */
#include "shell/TitleScreen.h"

#include <cmath>

#include "plot/GraphicsMode.h"
#include "ui/FieldEditor.h"
#include "ui/Pause.h"

namespace zyl {

namespace {
// The mode of the plots into the state; without one the reason on the text
// screen.
bool takeGraphicsMode(Machine& machine, const std::string& commandLine, ProgramState& state)
{
    const std::optional<GraphicsChoice> choice =
        chooseGraphicsMode(machine.screen, upperCase(trim(commandLine)) == "EGA");
    if (!choice) {
        TextScreen& text = machine.text();
        text.setColour(7, 0);
        text.clear();
        text.print(requiresEgaMessage);
        for (int i = 0; i < 4; ++i)
            text.newLine();
        return false;
    }
    state.graphicsMode = choice->graphicsMode;
    state.colourDisplay = choice->colourDisplay;
    return true;
}

// The four bell curves under the title, widest first.
void drawBellCurves(GraphicsScreen& g, bool colour, int ink)
{
    // Entry 0 is filler, so that i, which also sets the range and step of a curve, indexes both
    // tables directly.
    static constexpr double width[] = {0, 0.45, 0.8, 1.5, 2.5};
    static constexpr int curveColour[] = {0, 14, 10, 13, 1};
    for (int i = 4; i >= 1; --i) {
        const int c = colour ? curveColour[i] : ink;
        const double s = width[i];
        // The range is 3 * i wide, so each curve gets 40 steps: for i = 4, x runs from -6 to 6 by
        // 0.3, which is columns 127 to 487.
        const double step = 3.0 * i / 40;
        double lastX = 0, lastY = 0;
        bool first = true;
        // Counting steps keeps the last point that floating-point sums could lose.
        for (int n = 0;; ++n) {
            const double x = -1.5 * i + n * step;
            if (x > 1.5 * i + 1e-9)
                break;
            const double d = std::exp(-0.5 * (x / s) * (x / s)) / std::sqrt(6.2831853 * s);
            const double px = 30 * x + 307, py = 175 - 175 * d / 0.75;
            if (!first && lastX > 0 && px > 60 && px < 580) {
                // Four strokes, shifted by one pixel left and up, make the curve two pixels thick.
                g.line(px, py, lastX, lastY, c);
                g.line(px - 1, py - 1, lastX - 1, lastY - 1, c);
                g.line(px, py - 1, lastX, lastY - 1, c);
                g.line(px - 1, py, lastX - 1, lastY, c);
            }
            first = false;
            lastX = px;
            lastY = py;
        }
    }
}
}  // namespace

bool showTitleScreen(Machine& machine, const std::string& commandLine, ProgramState& state, GlyphTable& glyphs)
{
    if (!takeGraphicsMode(machine, commandLine, state))
        return false;
    GraphicsScreen& g = machine.graphics();
    g.clear();
    if (state.colourDisplay)
        g.paint(350, 240, 3, 3);
    glyphs = loadGlyphTable();
    // In capitals: the stroke font has no lower-case glyphs.
    for (int x : {65, 66})
        drawText(g, glyphs, "VELMARIS", x, 200, 8, 0, 1, 11, 0);
    // In colour the background has been painted, so 0 stands out on it; otherwise nothing was
    // painted and the ink is 1.
    const int ink = state.colourDisplay ? 0 : 1;
    g.line(70, 176, 552, 176, ink);
    g.line(70, 175, 552, 175, ink);
    drawBellCurves(g, state.colourDisplay, ink);
    for (int x : {222, 223})
        drawText(g, glyphs, "VERSION 3.30A", x, 250, 8, 0, ink, 8, 0);
    machine.keyboard.wait();
    machine.screen.setTextMode();
    machine.text().clear();
    pauseAndFlush(machine, 0.2);
    return true;
}

}  // namespace zyl
