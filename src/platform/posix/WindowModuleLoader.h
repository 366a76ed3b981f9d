#pragma once
// The window and the terminal front-end of a POSIX host, each opened
// through its module beside the running binary. A module stays loaded for
// the rest of the process: the front-end's code lives in it.
#include "platform/LiveFrontEnds.h"

namespace zyl {

class ModuleFrontEnds final : public LiveFrontEnds {
public:
    // No display is named (DISPLAY and WAYLAND_DISPLAY unset or empty) and
    // standard input and output are a terminal.
    bool terminalInsteadOfWindow() const override;
    // Fails where the module is missing or cannot be loaded, or there is no display.
    std::unique_ptr<LiveFrontEnd> openWindow(Screen& screen, std::string& whyNot) override;
    std::unique_ptr<LiveFrontEnd> openTerminal(Screen& screen, const std::string& graphics,
                                               std::string& whyNot) override;
};

}  // namespace zyl
