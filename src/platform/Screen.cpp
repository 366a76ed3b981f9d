#include "platform/Screen.h"

namespace zyl {

bool Screen::setGraphicsMode(int mode)
{
    const bool available = (mode == 12 && adapter_ == Adapter::Vga) || (mode == 9 && adapter_ != Adapter::None);
    if (!available)
        return false;
    graphicsMode_ = mode;
    graphics.setMode(mode == 12 ? 480 : 350);
    text.attach(&graphics, mode == 12 ? 30 : 25);
    ++modeChanges_;
    return true;
}

void Screen::setTextMode()
{
    // As on the old adapter, asking for the mode that is already set changes nothing.
    if (graphicsMode_ == 0)
        return;
    graphicsMode_ = 0;
    text.attach(nullptr, 25);
    ++modeChanges_;
}

bool Screen::colourAvailable(int colour) const { return !(adapter_ == Adapter::Mono && colour == 15); }

}  // namespace zyl
