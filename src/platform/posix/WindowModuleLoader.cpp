#include "platform/posix/WindowModuleLoader.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "platform/ProgramEnd.h"
#include "platform/WindowModule.h"

namespace zyl {

namespace {

// The module is looked for in the binary's own folder, never on a search
// path, so that the window always comes from the same build as the program.
std::filesystem::path moduleBesideBinary(std::string& whyNot)
{
    std::error_code error;
    const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        whyNot = "cannot find its own binary: " + error.message();
        return {};
    }
    return binary.parent_path() / windowModuleFile;
}

ZylOpenWindow* loadWindowModule(std::string& whyNot)
{
    const std::filesystem::path module = moduleBesideBinary(whyNot);
    if (module.empty())
        return nullptr;
    // Binding every symbol now finds a broken module here rather than in
    // the middle of a session.
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        whyNot = std::string("cannot load its module: ") + dlerror();
        return nullptr;
    }
    void* entry = dlsym(handle, openWindowSymbol);
    if (!entry) {
        whyNot = "its module " + module.string() + " has no entry point " + openWindowSymbol;
        dlclose(handle);
        return nullptr;
    }
    return reinterpret_cast<ZylOpenWindow*>(entry);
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
    std::string keyFrom(int (*call)(ZylWindow*, ZylKey*))
    {
        ZylKey key{};
        endIfClosed(call(window_, &key));
        return {key.bytes, static_cast<std::size_t>(key.length)};
    }

    ZylWindow* window_;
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
    if (!window) {
        whyNot = reason;
        return nullptr;
    }
    return std::make_unique<ModuleWindow>(window, *calls);
}

}  // namespace zyl
