#pragma once
// The front-ends a person works at, as the host has them: a window and the
// terminal the program was started in (modules beside the binary), or the
// page of a browser.
#include <memory>
#include <string>

#include "platform/Clock.h"
#include "platform/Keyboard.h"
#include "platform/Screen.h"
#include "platform/Tones.h"

namespace zyl {

// The program's keyboard, tones and clock on the front-end; destroying it
// closes the front-end. Closing it by hand ends the program: the keyboard
// throws ProgramEnd.
class LiveFrontEnd : public Keyboard, public Tones, public Clock {};

class LiveFrontEnds {
public:
    virtual ~LiveFrontEnds() = default;
    // Whether the program, asked for no front-end in particular, runs in the
    // terminal rather than a window.
    virtual bool terminalInsteadOfWindow() const = 0;
    // The window over the screen, or nothing and a short reason (no full
    // stop) in whyNot.
    virtual std::unique_ptr<LiveFrontEnd> openWindow(Screen& screen, std::string& whyNot) = 0;
    // The program in the terminal of standard input and output, the same
    // way; graphics names how the graphics screen is shown ("sixel",
    // "kitty", "iterm" or "symbols"), or is empty for what the terminal is
    // found to understand. Every way out of the program, signals and
    // failures too, leaves the terminal as it was.
    virtual std::unique_ptr<LiveFrontEnd> openTerminal(Screen& screen, const std::string& graphics,
                                                       std::string& whyNot) = 0;
};

}  // namespace zyl
