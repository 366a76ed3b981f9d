#pragma once
// The display adapter: the text screen, the graphics screen and which of the
// two is visible.
#include <cstdint>
#include <string_view>

#include "platform/GraphicsScreen.h"
#include "platform/TextScreen.h"

namespace zyl {

enum class Adapter { Vga, Ega, Mono, None };
// The adapters by name, in the order of Adapter.
inline constexpr std::string_view adapterNames[] = {"vga", "ega", "mono", "none"};

class Screen {
public:
    explicit Screen(Adapter adapter = Adapter::Vga) : adapter_(adapter) {}

    TextScreen text;
    GraphicsScreen graphics;

    // Mode 12 (640 x 480) or 9 (640 x 350); false when the adapter has no such mode.
    bool setGraphicsMode(int mode);
    // The 80 x 25 text screen. Coming from a graphics mode clears it, as a
    // mode change does; in text mode already, nothing changes.
    void setTextMode();
    bool inGraphics() const { return graphicsMode_ != 0; }
    int graphicsMode() const { return graphicsMode_; }
    // Whether the display shows the colour; a monochrome display refuses 15.
    bool colourAvailable(int colour) const;
    Adapter adapter() const { return adapter_; }

    std::uint64_t revision() const { return text.revision() + graphics.revision() + modeChanges_; }

private:
    Adapter adapter_;
    int graphicsMode_ = 0;
    std::uint64_t modeChanges_ = 0;
};

}  // namespace zyl
