/*
 * Opens the window or the terminal front-end from a separately loaded module and wraps it as a
 * LiveFrontEnd. Both ways share one template that finds the entry point and calls it, then either
 * returns null with the reason in whyNot or hands the window and its table of calls to the
 * wrapper. From then on the wrapper works through that table, and where a call returns a status
 * other than windowStays, it is thrown as ProgramEnd.
 */
#include "platform/posix/WindowModuleLoader.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/ProgramEnd.h"
#include "platform/WindowModule.h"
#include "platform/posix/BinaryModule.h"
#include "platform/posix/ModulePackages.h"

namespace zyl {

namespace {

// The module's window through its table of calls.
class ModuleWindow final : public LiveFrontEnd {
public:
    ModuleWindow(ZylWindow* window, const ZylWindowCalls& calls) : window_(window), calls_(calls) {}
    // Copying is deleted, so the window is closed once, by the one wrapper that holds it.
    ~ModuleWindow() override { calls_.close(window_); }
    ModuleWindow(const ModuleWindow&) = delete;
    ModuleWindow& operator=(const ModuleWindow&) = delete;

    std::string poll() override { return keyFrom(calls_.poll); }
    std::string wait() override { return keyFrom(calls_.wait); }
    void flush() override { endIfClosed(calls_.flush(window_)); }
    void tone(int hz, double ticks) override { endIfClosed(calls_.tone(window_, hz, ticks)); }
    void sleep(double seconds) override { endIfClosed(calls_.sleep(window_, seconds)); }
    std::string date() override
    {
        char text[11] = "";
        calls_.date(window_, &text);
        return text;
    }
    std::string time() override
    {
        char text[9] = "";
        calls_.time(window_, &text);
        return text;
    }
    double seconds() override { return calls_.seconds(window_); }

private:
    static void endIfClosed(int status)
    {
        if (status != windowStays)
            throw ProgramEnd{status};
    }
    std::string keyFrom(int (*call)(ZylWindow*, ZylKey*))
    {
        ZylKey key{};
        // The status is checked first, so a key that comes with an ending status is dropped. The
        // string below is built with the key's length because a key may hold a NUL, which would
        // cut a plain C string short.
        endIfClosed(call(window_, &key));
        return {key.bytes, static_cast<std::size_t>(key.length)};
    }

    ZylWindow* window_;
    // Only a reference: the table has to outlive this wrapper, whose destructor still calls
    // through it.
    const ZylWindowCalls& calls_;
};

// The front-end a module's entry point opens: open(calls, reason, size)
// calls it with the arguments of its kind.
template <typename Entry, typename Open>
std::unique_ptr<LiveFrontEnd> openThrough(const char* file, const char* symbol, std::string& whyNot, Open open)
{
    std::vector<std::string> missing;
    auto* entry = reinterpret_cast<Entry*>(moduleEntryPoint(file, symbol, whyNot, missing));
    if (!entry) {
        // When the lookup lists what is missing, advice built from that list replaces the text in
        // whyNot.
        if (!missing.empty())
            whyNot = packageAdvice("it needs", missing);
        return nullptr;
    }
    char reason[256] = "";
    const ZylWindowCalls* calls = nullptr;
    ZylWindow* window = open(*entry, &calls, reason, sizeof reason);
    if (!window) {
        whyNot = reason;
        return nullptr;
    }
    return std::make_unique<ModuleWindow>(window, *calls);
}

}  // namespace

std::unique_ptr<LiveFrontEnd> ModuleFrontEnds::openWindow(Screen& screen, std::string& whyNot)
{
    return openThrough<ZylOpenWindow>(
        windowModuleFile, openWindowSymbol, whyNot,
        [&](ZylOpenWindow& open, const ZylWindowCalls** calls, char* why, std::size_t size) {
            return open(windowModuleVersion, &screen, calls, why, size);
        });
}

bool ModuleFrontEnds::terminalInsteadOfWindow() const
{
    const auto named = [](const char* variable) {
        const char* value = std::getenv(variable);
        return value && *value;
    };
    // An empty value counts as unset: DISPLAY="" without WAYLAND_DISPLAY still chooses the
    // terminal, provided that input and output are both one.
    return !named("DISPLAY") && !named("WAYLAND_DISPLAY") && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
}

std::unique_ptr<LiveFrontEnd> ModuleFrontEnds::openTerminal(Screen& screen, const std::string& graphics,
                                                            std::string& whyNot)
{
    return openThrough<ZylOpenTerminal>(
        terminalModuleFile, openTerminalSymbol, whyNot,
        [&](ZylOpenTerminal& open, const ZylWindowCalls** calls, char* why, std::size_t size) {
            return open(windowModuleVersion, &screen, graphics.c_str(), calls, why, size);
        });
}

}  // namespace zyl
