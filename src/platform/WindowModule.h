#pragma once
// The window front-end is a module of its own, zyl-sdl.so beside the binary,
// which the program loads only when it opens a window: batch commands and
// headless runs then neither load the window system's libraries nor need
// them installed. The module's one entry point has C linkage so that the
// program can look it up by name.
#include <cstddef>

#include "platform/Clock.h"
#include "platform/Keyboard.h"
#include "platform/Screen.h"
#include "platform/Tones.h"

namespace zyl {

// The window as the program's keyboard, tones and clock; destroying it
// closes the window.
class WindowFrontEnd : public Keyboard, public Tones, public Clock {};

// Changes whenever the entry point or WindowFrontEnd changes, so that a
// module left over from another build is refused instead of misread.
inline constexpr int windowModuleVersion = 1;
inline constexpr char windowModuleFile[] = "zyl-sdl.so";
inline constexpr char openWindowSymbol[] = "zyl_open_window";

}  // namespace zyl

extern "C" {
// Opens the window over the screen. Without one (no display, or version is
// not the module's) returns null and writes a short reason, no full stop,
// into whyNot, cut to whyNotSize bytes with its terminating NUL.
using ZylOpenWindow = zyl::WindowFrontEnd*(int version, zyl::Screen* screen, char* whyNot, std::size_t whyNotSize);
}
