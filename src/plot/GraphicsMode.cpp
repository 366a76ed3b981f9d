/*
 * Chooses a graphics mode by trying to set it, so a successful choice leaves the screen in it.
 */
#include "plot/GraphicsMode.h"

namespace zyl {

std::optional<GraphicsChoice> chooseGraphicsMode(Screen& screen, bool egaAsked)
{
    if (!egaAsked && screen.setGraphicsMode(12))
        return GraphicsChoice{12, true};
    if (!screen.setGraphicsMode(9))
        return std::nullopt;
    return GraphicsChoice{9, screen.colourAvailable(15)};
}

}  // namespace zyl
