#include "platform/posix/BinaryModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace zyl {

void* moduleEntryPoint(const char* file, const char* symbol, std::string& whyNot)
{
    std::error_code error;
    const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        whyNot = "cannot find its own binary: " + error.message();
        return nullptr;
    }
    const std::filesystem::path module = binary.parent_path() / file;
    // Binding every symbol now finds a broken module here rather than in
    // the middle of its work.
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        whyNot = std::string("cannot load its module: ") + dlerror();
        return nullptr;
    }
    void* entry = dlsym(handle, symbol);
    if (!entry) {
        whyNot = "its module " + module.string() + " has no entry point " + symbol;
        dlclose(handle);
        return nullptr;
    }
    return entry;
}

}  // namespace zyl
