#pragma once
// The graphics mode the plots are drawn in, as the program chooses it when
// it starts: 640 x 480 (mode 12) unless EGA is asked for or the adapter
// lacks it, else 640 x 350 (mode 9), in colour where the display shows
// colour 15; no mode at all on an adapter without graphics, which the
// program cannot run on.
#include <optional>
#include <string_view>

#include "platform/Screen.h"

namespace zyl {

struct GraphicsChoice {
    int graphicsMode = 12;
    bool colourDisplay = true;
};

// Why the program cannot start without a mode.
inline constexpr std::string_view requiresEgaMessage = "ZYL V3.30 REQUIRES EGA COLOR MONITOR";

// Sets the mode chosen on the screen; nothing when no mode can be had.
std::optional<GraphicsChoice> chooseGraphicsMode(Screen& screen, bool egaAsked);

}  // namespace zyl
