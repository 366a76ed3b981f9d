#include "platform/posix/BinaryModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "platform/posix/ModuleFileCheck.h"
#include "platform/posix/ModulePackages.h"

namespace zyl {

void* moduleEntryPoint(const char* file, const char* symbol, std::string& whyNot, std::vector<std::string>& missing)
{
    std::error_code error;
    const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        whyNot = "cannot find its own binary: " + error.message();
        return nullptr;
    }
    // Beside the binary in the build folder; in an installed tree in the
    // modules' folder of the same prefix, wherever that prefix lies.
    const std::filesystem::path beside = binary.parent_path() / file;
    const std::filesystem::path installed = (binary.parent_path() / ZYL_INSTALLED_MODULE_DIR / file).lexically_normal();
    const bool isBeside = std::filesystem::exists(beside, error);
    if (!isBeside && !std::filesystem::exists(installed, error)) {
        whyNot = "cannot load its module: neither " + beside.string() + " nor " + installed.string() + " exists";
        return nullptr;
    }
    const std::filesystem::path& module = isBeside ? beside : installed;
    if (const std::string fault = moduleFileFault(module); !fault.empty()) {
        whyNot = "cannot load its module: " + module.string() + ": " + fault;
        return nullptr;
    }
    // Binding every symbol now finds a broken module here rather than in
    // the middle of its work.
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // The loader names only the first library it cannot find.
        whyNot = std::string("cannot load its module: ") + dlerror();
        missing = missingPackages(file);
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
