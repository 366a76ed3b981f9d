/*
 * Finds one entry point in the window module, has it open a window, and wraps the returned handle
 * and table of calls as a WindowFrontEnd. The wrapper passes the handle back as the first argument
 * of every table call. Keys, tones, sleeps and flushes return a status, and any value but
 * windowStays is thrown as ProgramEnd on this side of the table.
 */
#include "platform/posix/WindowModuleLoader.h"

#include "platform/ProgramEnd.h"
#include "platform/WindowModule.h"
#include "platform/posix/BinaryModule.h"

namespace zyl {

namespace {

ZylOpenWindow* loadWindowModule(std::string& whyNot)
{
    return reinterpret_cast<ZylOpenWindow*>(moduleEntryPoint(windowModuleFile, openWindowSymbol, whyNot));
}

// The module's window through its table of calls.
class ModuleWindow final : public WindowFrontEnd {
public:
    ModuleWindow(ZylWindow* window, const ZylWindowCalls& calls) : window_(window), calls_(calls) {}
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
    // The status is checked before the key is read, so a closed window gives no key. The string is
    // built from the length because a key may itself begin with NUL, followed by a scan code.
    std::string keyFrom(int (*call)(ZylWindow*, ZylKey*))
    {
        ZylKey key{};
        endIfClosed(call(window_, &key));
        return {key.bytes, static_cast<std::size_t>(key.length)};
    }

    ZylWindow* window_;
    // Referred to, not copied: the table must outlive this object.
    const ZylWindowCalls& calls_;
};

}  // namespace

std::unique_ptr<WindowFrontEnd> openModuleWindow(Screen& screen, std::string& whyNot)
{
    ZylOpenWindow* open = loadWindowModule(whyNot);
    if (!open)
        return nullptr;
    char reason[256] = "";
    const ZylWindowCalls* calls = nullptr;
    ZylWindow* window = open(windowModuleVersion, &screen, &calls, reason, sizeof reason);
    // The reason counts only when no window comes back; calls is dereferenced only when one does.
    if (!window) {
        whyNot = reason;
        return nullptr;
    }
    return std::make_unique<ModuleWindow>(window, *calls);
}

}  // namespace zyl
