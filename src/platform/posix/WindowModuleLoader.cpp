#include "platform/posix/WindowModuleLoader.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace zyl {

namespace {

// The module is looked for in the binary's own folder, never on a search
// path, so that the window always comes from the build it was made with.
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

}  // namespace

std::unique_ptr<WindowFrontEnd> openModuleWindow(Screen& screen, std::string& whyNot)
{
    ZylOpenWindow* open = loadWindowModule(whyNot);
    if (!open)
        return nullptr;
    char reason[256] = "";
    std::unique_ptr<WindowFrontEnd> window(open(windowModuleVersion, &screen, reason, sizeof reason));
    if (!window)
        whyNot = reason;
    return window;
}

}  // namespace zyl
