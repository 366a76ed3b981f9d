/*
 * Checks typed names and probes files for reading. A Transform target loses its typed extension
 * first, then passes through the same name check, which appends it again.
 */
#include "datafile/FileChecks.h"

#include <algorithm>
#include <string_view>

#include "datafile/DatafileIo.h"

namespace zyl {

bool isDatafileName(const std::string& name)
{
    constexpr std::string_view others = "!$%&'()-^_{}~@`";
    return std::all_of(name.begin(), name.end(), [&](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               others.find(c) != std::string_view::npos;
    });
}

std::optional<std::string> datafileFileNamed(const std::string& name)
{
    // The empty test is needed because all_of accepts an empty name.
    if (name.empty() || name.size() > 8 || !isDatafileName(name))
        return std::nullopt;
    return name + datafileExtension;
}

std::optional<std::string> datafileTargetFile(const std::string& typed)
{
    const std::string_view extension = datafileExtension;
    const bool withExtension = typed.ends_with(extension);
    // "AB.ZYL" is checked as "AB"; "AB.zyl" keeps its dot, since the match is case-sensitive, and
    // is refused.
    return datafileFileNamed(withExtension ? typed.substr(0, typed.size() - extension.size()) : typed);
}

bool isReadableFile(FileSystem& files, const std::string& name)
{
    // Wildcards are refused before the file system sees the name.
    return name.find_first_of("*?") == std::string::npos && files.fileExists(name) && !files.list(name).empty();
}

}  // namespace zyl
