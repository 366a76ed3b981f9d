/*
 * Finds the packages to install for a module by trying each library it needs, and words the advice
 * for the user.
 */
#include "platform/posix/ModulePackages.h"

#include <dlfcn.h>

#include <algorithm>
#include <string_view>

namespace zyl {

std::vector<std::string> missingPackages(const char* module)
{
    std::vector<std::string> packages;
    for (const ModuleLibrary& needed : moduleLibraries) {
        if (std::string_view(needed.module) != module)
            continue;
        // The loader itself is asked, so its own search path decides; the library is only probed
        // and released again.
        if (void* library = dlopen(needed.library, RTLD_LAZY | RTLD_LOCAL)) {
            dlclose(library);
            continue;
        }
        // One unknown package drops those already found, since a partial list would mislead.
        if (!*needed.package)
            return {};
        if (std::find(packages.begin(), packages.end(), needed.package) == packages.end())
            packages.emplace_back(needed.package);
    }
    return packages;
}

std::string packageAdvice(const std::string& needs, const std::vector<std::string>& packages)
{
    std::string names, command;
    for (std::size_t i = 0; i < packages.size(); ++i) {
        // Three packages a, b and c give "a, b and c" and the command " a b c".
        names += (i == 0 ? "" : i + 1 == packages.size() ? " and " : ", ") + packages[i];
        command += " " + packages[i];
    }
    return needs + (packages.size() == 1 ? " the package " : " the packages ") + names + " (apt-get install" + command +
           ")";
}

}  // namespace zyl
