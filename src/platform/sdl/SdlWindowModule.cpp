// The window module's side of the meeting point with the program: the entry
// point and the table of calls over the SDL front-end.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include "platform/ProgramEnd.h"
#include "platform/WindowModule.h"
#include "platform/sdl/SdlFrontEnd.h"

namespace {

zyl::SdlFrontEnd& frontEnd(ZylWindow* window) { return *reinterpret_cast<zyl::SdlFrontEnd*>(window); }

// Closing the window ends the program by unwinding from the keyboard; the
// unwinding stops here and the program is told the status instead.
template <typename Call>
int untilEnd(Call call)
{
    try {
        call();
        return zyl::windowStays;
    } catch (const zyl::ProgramEnd& end) {
        return end.status;
    }
}

void giveKey(const std::string& key, ZylKey* to)
{
    to->length = static_cast<int>(std::min(key.size(), sizeof to->bytes));
    std::memcpy(to->bytes, key.data(), static_cast<std::size_t>(to->length));
}

template <std::size_t size>
void giveText(const std::string& text, char (*to)[size])
{
    std::snprintf(*to, size, "%s", text.c_str());
}

// An exception other than the end (memory running out) cannot cross into
// the program: noexcept ends the process there.
const ZylWindowCalls windowCalls{
    [](ZylWindow* w, ZylKey* key) noexcept { return untilEnd([&] { giveKey(frontEnd(w).poll(), key); }); },
    [](ZylWindow* w, ZylKey* key) noexcept { return untilEnd([&] { giveKey(frontEnd(w).wait(), key); }); },
    [](ZylWindow* w) noexcept { return untilEnd([&] { frontEnd(w).flush(); }); },
    [](ZylWindow* w, int hz, double ticks) noexcept { return untilEnd([&] { frontEnd(w).tone(hz, ticks); }); },
    [](ZylWindow* w, double seconds) noexcept { return untilEnd([&] { frontEnd(w).sleep(seconds); }); },
    [](ZylWindow* w, char (*text)[11]) noexcept { giveText(frontEnd(w).date(), text); },
    [](ZylWindow* w, char (*text)[9]) noexcept { giveText(frontEnd(w).time(), text); },
    [](ZylWindow* w) noexcept { return frontEnd(w).seconds(); },
    [](ZylWindow* w) noexcept { delete &frontEnd(w); },
};

void giveReason(const std::string& reason, char* whyNot, std::size_t whyNotSize)
{
    if (whyNotSize > 0)
        std::snprintf(whyNot, whyNotSize, "%s", reason.c_str());
}

}  // namespace

extern "C" __attribute__((visibility("default"))) ZylWindow* zyl_open_window(int version, zyl::Screen* screen,
                                                                             const ZylWindowCalls** calls, char* whyNot,
                                                                             std::size_t whyNotSize) noexcept
try {
    if (version != zyl::windowModuleVersion) {
        giveReason("its module " + std::string(zyl::windowModuleFile) + " belongs to another build", whyNot,
                   whyNotSize);
        return nullptr;
    }
    std::string reason;
    std::unique_ptr<zyl::SdlFrontEnd> window = zyl::openSdlFrontEnd(*screen, reason);
    if (!window) {
        giveReason(reason, whyNot, whyNotSize);
        return nullptr;
    }
    *calls = &windowCalls;
    return reinterpret_cast<ZylWindow*>(window.release());
} catch (const std::exception& e) {
    giveReason(e.what(), whyNot, whyNotSize);
    return nullptr;
}

// The program finds the entry point by name alone: this keeps its type the
// one the program calls it by.
[[maybe_unused]] constexpr ZylOpenWindow* checkedEntryPoint = &zyl_open_window;
