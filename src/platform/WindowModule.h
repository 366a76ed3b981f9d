#pragma once
// The window front-end is a module of its own, zyl-sdl.so beside the binary,
// which the program loads only when it opens a window: batch commands and
// headless runs then neither load the window system's libraries nor need
// them installed. The terminal front-end, zyl-terminal.so, is a module of
// the same kind, with the same table of calls, over curses and chafa.
// Program and module meet through one entry point found by
// name and a table of C calls that pass plain values and buffers. One C++
// object crosses, the Screen the program draws on: the module only reads
// it, through the code of this tree's platform/ compiled into the module
// itself, and never allocates into it, frees it or keeps it past the
// window. Nothing that a C++ runtime owns (a string, an exception) goes
// either way: the binary carries its own runtime, which the module does not
// share, and a key, a date or a reason comes back as bytes. The Screen's
// layout is that of one build, so the module belongs with the binary it was
// built with: it is loaded from beside that binary, and the version below
// refuses one whose entry point or table differs.
#include <cstddef>
#include <string_view>

#include "platform/Screen.h"

namespace zyl {

// Changes whenever the entry point or the table changes, so that a module
// left over from another build is refused instead of misread.
inline constexpr int windowModuleVersion = 2;
inline constexpr char windowModuleFile[] = "zyl-sdl.so";
inline constexpr char openWindowSymbol[] = "zyl_open_window";
inline constexpr char terminalModuleFile[] = "zyl-terminal.so";
inline constexpr char openTerminalSymbol[] = "zyl_open_terminal";
// What the calls that handle the window's events return while the window
// stays; otherwise the user closed it, and they return the exit status the
// program ends with.
inline constexpr int windowStays = -1;
// How the terminal front-end can show the graphics screen, by name: in the
// order of the terminal's GraphicsProtocol.
inline constexpr std::string_view terminalGraphicsNames[] = {"sixel", "kitty", "iterm", "symbols"};

}  // namespace zyl

extern "C" {

struct ZylWindow;

// A key as the keyboard delivers it: length 0 for none, 1 for an ordinary
// key, 2 for NUL and the scan code of an extended key.
struct ZylKey {
    int length;
    char bytes[2];
};

// The window as the program's keyboard, tones and clock, as the Keyboard,
// Tones and Clock interfaces describe them. Dates are "mm-dd-yyyy" and
// times "hh:mm:ss", each with its NUL.
struct ZylWindowCalls {
    int (*poll)(ZylWindow* window, ZylKey* key);
    int (*wait)(ZylWindow* window, ZylKey* key);
    int (*flush)(ZylWindow* window);
    int (*tone)(ZylWindow* window, int hz, double ticks);
    int (*sleep)(ZylWindow* window, double seconds);
    void (*date)(ZylWindow* window, char (*text)[11]);
    void (*time)(ZylWindow* window, char (*text)[9]);
    double (*seconds)(ZylWindow* window);
    void (*close)(ZylWindow* window);
};

// Opens the window over the screen and points calls at its table. Without
// one (no display, or version is not the module's) returns null and writes a
// short reason, no full stop, into whyNot, cut to whyNotSize bytes with its
// terminating NUL.
using ZylOpenWindow = ZylWindow*(int version, zyl::Screen* screen, const ZylWindowCalls** calls, char* whyNot,
                                 std::size_t whyNotSize);
// The same for the terminal of standard input and output; graphics names how
// the graphics screen is shown (one of terminalGraphicsNames), or is empty
// for what the terminal is found to understand.
using ZylOpenTerminal = ZylWindow*(int version, zyl::Screen* screen, const char* graphics, const ZylWindowCalls** calls,
                                   char* whyNot, std::size_t whyNotSize);
}
