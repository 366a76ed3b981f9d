#pragma once
// The module's side of the meeting point with the program, the same for
// every front-end module: the table of calls over the live console of the
// module's back-end, and the opening of one.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include "platform/LiveConsole.h"
#include "platform/ProgramEnd.h"
#include "platform/WindowModule.h"

namespace zyl::module {

inline LiveConsole& console(ZylWindow* window) { return *reinterpret_cast<LiveConsole*>(window); }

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
inline const ZylWindowCalls consoleCalls{
    [](ZylWindow* w, ZylKey* key) noexcept { return untilEnd([&] { giveKey(console(w).poll(), key); }); },
    [](ZylWindow* w, ZylKey* key) noexcept { return untilEnd([&] { giveKey(console(w).wait(), key); }); },
    [](ZylWindow* w) noexcept { return untilEnd([&] { console(w).flush(); }); },
    [](ZylWindow* w, int hz, double ticks) noexcept { return untilEnd([&] { console(w).tone(hz, ticks); }); },
    [](ZylWindow* w, double seconds) noexcept { return untilEnd([&] { console(w).sleep(seconds); }); },
    [](ZylWindow* w, char (*text)[11]) noexcept { giveText(console(w).date(), text); },
    [](ZylWindow* w, char (*text)[9]) noexcept { giveText(console(w).time(), text); },
    [](ZylWindow* w) noexcept { return console(w).seconds(); },
    [](ZylWindow* w) noexcept { delete &console(w); },
};

// The entry point's work: open(reason) gives the module's back-end or null
// and a reason; a module of another build is refused before anything opens.
template <typename Open>
ZylWindow* openConsole(int version, const char* moduleFile, Screen& screen, const ZylWindowCalls** calls, char* whyNot,
                       std::size_t whyNotSize, Open open) noexcept
try {
    if (version != windowModuleVersion) {
        giveReason("its module " + std::string(moduleFile) + " belongs to another build", whyNot, whyNotSize);
        return nullptr;
    }
    std::string reason;
    auto backEnd = open(reason);
    if (!backEnd) {
        giveReason(reason, whyNot, whyNotSize);
        return nullptr;
    }
    auto console = std::make_unique<LiveConsole>(screen, std::move(backEnd));
    *calls = &consoleCalls;
    return reinterpret_cast<ZylWindow*>(console.release());
} catch (const std::exception& e) {
    giveReason(e.what(), whyNot, whyNotSize);
    return nullptr;
}

}  // namespace zyl::module
