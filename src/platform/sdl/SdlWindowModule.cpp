// The entry point of the window module.
#include <cstdio>
#include <memory>
#include <string>

#include "platform/WindowModule.h"
#include "platform/sdl/SdlFrontEnd.h"

namespace {

void giveReason(const std::string& reason, char* whyNot, std::size_t whyNotSize)
{
    if (whyNotSize > 0)
        std::snprintf(whyNot, whyNotSize, "%s", reason.c_str());
}

}  // namespace

extern "C" __attribute__((visibility("default"))) zyl::WindowFrontEnd* zyl_open_window(
    int version, zyl::Screen* screen, char* whyNot, std::size_t whyNotSize)
{
    if (version != zyl::windowModuleVersion) {
        giveReason("its module " + std::string(zyl::windowModuleFile) + " belongs to another build", whyNot,
                   whyNotSize);
        return nullptr;
    }
    std::string reason;
    std::unique_ptr<zyl::SdlFrontEnd> window = zyl::openSdlFrontEnd(*screen, reason);
    if (!window)
        giveReason(reason, whyNot, whyNotSize);
    return window.release();
}

// The program finds the entry point by name alone: this keeps its type the
// one the program calls it by.
[[maybe_unused]] constexpr ZylOpenWindow* checkedEntryPoint = &zyl_open_window;
