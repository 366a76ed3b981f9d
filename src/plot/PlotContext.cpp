/*
 * Draws plot texts through the stroke font with one fixed setting.
 */
#include "plot/PlotContext.h"

namespace zyl {

void PlotContext::drawText(std::string_view text, int x, int y, int colour)
{
    zyl::drawText(graphics(), glyphs, text, x, y, 4, 0, colour, 6, 0);
}

}  // namespace zyl
