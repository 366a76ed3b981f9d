#pragma once
// Opens the window, or the terminal front-end, through its module beside
// the running binary.
#include <memory>
#include <string>

#include "platform/Clock.h"
#include "platform/Keyboard.h"
#include "platform/Screen.h"
#include "platform/Tones.h"

namespace zyl {

// The window as the program's keyboard, tones and clock; destroying it
// closes the window. Closing it by hand ends the program: the keyboard
// throws ProgramEnd.
class WindowFrontEnd : public Keyboard, public Tones, public Clock {};

// The window over the screen, or nothing and a short reason (no full stop)
// in whyNot: the module is missing or cannot be loaded, or there is no
// display. The module stays loaded for the rest of the process: the
// window's code lives in it.
std::unique_ptr<WindowFrontEnd> openModuleWindow(Screen& screen, std::string& whyNot);

// The program in the terminal of standard input and output, the same way;
// graphics as ZylOpenTerminal takes it. Every way out of the program,
// signals and failures too, leaves the terminal as it was.
// Whether the program, asked for no front-end in particular, runs in the
// terminal rather than a window: no display is named (DISPLAY and
// WAYLAND_DISPLAY unset or empty) and standard input and output are a terminal.
bool terminalInsteadOfWindow();

std::unique_ptr<WindowFrontEnd> openModuleTerminal(Screen& screen, const std::string& graphics, std::string& whyNot);

}  // namespace zyl
