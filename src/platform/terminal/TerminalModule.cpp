// The terminal module's side of the meeting point with the program: the
// entry point and the table of calls over the terminal front-end.
#include "platform/WindowModuleCalls.h"
#include "platform/terminal/TerminalFrontEnd.h"

extern "C" __attribute__((visibility("default"))) ZylWindow*
zyl_open_terminal(int version, zyl::Screen* screen, const char* graphics, const ZylWindowCalls** calls, char* whyNot,
                  std::size_t whyNotSize) noexcept
{
    return zyl::module::openConsole(
        version, zyl::terminalModuleFile, *screen, calls, whyNot, whyNotSize,
        [&](std::string& reason) { return zyl::openTerminalFrontEnd(graphics ? graphics : "", reason); });
}

// The program finds the entry point by name alone: this keeps its type the
// one the program calls it by.
[[maybe_unused]] constexpr ZylOpenTerminal* checkedEntryPoint = &zyl_open_terminal;
