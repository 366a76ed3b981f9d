/*
 * Answers questions about the program's surroundings: where its validation cases lie, who runs it
 * and on which machine, whether a module loads, and what a host file holds. The functions share no
 * state and can be called in any order. What cannot be found out comes back as an empty optional
 * or the word "unknown", while moduleLoadFault turns this round and returns nothing when all is
 * well.
 */
#include "platform/InstalledFiles.h"

#include <dlfcn.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/posix/ModuleFileCheck.h"

namespace zyl {

namespace {

ValidationFolder withCases(const std::filesystem::path& path, const std::string& prefix)
{
    ValidationFolder folder{path.string(), prefix, {}};
    std::error_code error;
    // A folder that cannot be opened yields no entries, so the result then has an empty list of
    // cases.
    for (const auto& entry : std::filesystem::directory_iterator(path, error))
        if (entry.path().extension() == ".cases")
            folder.caseFiles.push_back(entry.path().string());
    // Directory order is unspecified, so sorting makes the order of the cases repeatable.
    std::sort(folder.caseFiles.begin(), folder.caseFiles.end());
    return folder;
}

}  // namespace

std::optional<ValidationFolder> validationFolder()
{
    std::error_code error;
    const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return std::nullopt;
    const std::filesystem::path beside = binary.parent_path() / "validation";
    if (std::filesystem::is_directory(beside, error))
        return withCases(beside, "");
    // For a binary /usr/bin/x the prefix is /usr and the folder tried is
    // /usr/share/velmaris/validation. The folder beside the binary has been tried first and wins.
    const std::filesystem::path prefix = binary.parent_path().parent_path();
    const std::filesystem::path installed = prefix / "share" / "velmaris" / "validation";
    if (std::filesystem::is_directory(installed, error))
        return withCases(installed, prefix.string());
    return std::nullopt;
}

std::string userName()
{
    const passwd* entry = getpwuid(getuid());
    return entry && entry->pw_name ? entry->pw_name : "unknown";
}

std::string machineName()
{
    // The zeroed last byte is never offered to gethostname, so a name that fills the rest still
    // ends in a null.
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0 || !name[0])
        return "unknown";
    return name;
}

std::optional<std::string> moduleLoadFault(const std::string& path)
{
    if (const std::string fault = moduleFileFault(path); !fault.empty())
        return fault;
    // Loaded with every symbol bound, and left loaded, as the program keeps
    // the modules it uses: unloading one would drop the memory its own copy
    // of the C++ runtime set aside at load, which the leak checks report.
    if (!dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
        return std::string(dlerror());
    return std::nullopt;
}

std::optional<std::string> hostFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return bytes.str();
}

}  // namespace zyl
