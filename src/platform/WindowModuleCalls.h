#pragma once
// The module's side of the meeting point with the program, the same for
// every front-end module: the table of calls over a front-end that is the
// program's keyboard, tones and clock, and the opening of one.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include "platform/ProgramEnd.h"
#include "platform/WindowModule.h"

namespace zyl::module {

template <typename FrontEnd>
FrontEnd& frontEnd(ZylWindow* window)
{
    return *reinterpret_cast<FrontEnd*>(window);
}

// Ending the program unwinds from the keyboard; the unwinding stops here
// and the program is told the status instead.
template <typename Call>
int untilEnd(Call call)
{
    try {
        call();
        return windowStays;
    } catch (const ProgramEnd& end) {
        return end.status;
    }
}

inline void giveKey(const std::string& key, ZylKey* to)
{
    to->length = static_cast<int>(std::min(key.size(), sizeof to->bytes));
    std::memcpy(to->bytes, key.data(), static_cast<std::size_t>(to->length));
}

template <std::size_t size>
void giveText(const std::string& text, char (*to)[size])
{
    std::snprintf(*to, size, "%s", text.c_str());
}

inline void giveReason(const std::string& reason, char* whyNot, std::size_t whyNotSize)
{
    if (whyNotSize > 0)
        std::snprintf(whyNot, whyNotSize, "%s", reason.c_str());
}

// An exception other than the end (memory running out) cannot cross into
// the program: noexcept ends the process there.
template <typename F>
const ZylWindowCalls callsOf{
    [](ZylWindow* w, ZylKey* key) noexcept { return untilEnd([&] { giveKey(frontEnd<F>(w).poll(), key); }); },
    [](ZylWindow* w, ZylKey* key) noexcept { return untilEnd([&] { giveKey(frontEnd<F>(w).wait(), key); }); },
    [](ZylWindow* w) noexcept { return untilEnd([&] { frontEnd<F>(w).flush(); }); },
    [](ZylWindow* w, int hz, double ticks) noexcept { return untilEnd([&] { frontEnd<F>(w).tone(hz, ticks); }); },
    [](ZylWindow* w, double seconds) noexcept { return untilEnd([&] { frontEnd<F>(w).sleep(seconds); }); },
    [](ZylWindow* w, char (*text)[11]) noexcept { giveText(frontEnd<F>(w).date(), text); },
    [](ZylWindow* w, char (*text)[9]) noexcept { giveText(frontEnd<F>(w).time(), text); },
    [](ZylWindow* w) noexcept { return frontEnd<F>(w).seconds(); },
    [](ZylWindow* w) noexcept { delete &frontEnd<F>(w); },
};

// The entry point's work: open(reason) gives the front-end or null and a
// reason; a module of another build is refused before anything opens.
template <typename FrontEnd, typename Open>
ZylWindow* openFrontEnd(int version, const char* moduleFile, const ZylWindowCalls** calls, char* whyNot,
                        std::size_t whyNotSize, Open open) noexcept
try {
    if (version != windowModuleVersion) {
        giveReason("its module " + std::string(moduleFile) + " belongs to another build", whyNot, whyNotSize);
        return nullptr;
    }
    std::string reason;
    std::unique_ptr<FrontEnd> frontEnd = open(reason);
    if (!frontEnd) {
        giveReason(reason, whyNot, whyNotSize);
        return nullptr;
    }
    *calls = &callsOf<FrontEnd>;
    return reinterpret_cast<ZylWindow*>(frontEnd.release());
} catch (const std::exception& e) {
    giveReason(e.what(), whyNot, whyNotSize);
    return nullptr;
}

}  // namespace zyl::module
