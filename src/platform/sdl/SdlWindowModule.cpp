// The window module's side of the meeting point with the program: the entry
// point and the table of calls over the SDL front-end.
#include "platform/WindowModuleCalls.h"
#include "platform/sdl/SdlFrontEnd.h"

extern "C" __attribute__((visibility("default"))) ZylWindow* zyl_open_window(int version, zyl::Screen* screen,
                                                                             const ZylWindowCalls** calls, char* whyNot,
                                                                             std::size_t whyNotSize) noexcept
{
    return zyl::module::openConsole(version, zyl::windowModuleFile, *screen, calls, whyNot, whyNotSize,
                                    [&](std::string& reason) { return zyl::openSdlFrontEnd(reason); });
}

// The program finds the entry point by name alone: this keeps its type the
// one the program calls it by.
[[maybe_unused]] constexpr ZylOpenWindow* checkedEntryPoint = &zyl_open_window;
