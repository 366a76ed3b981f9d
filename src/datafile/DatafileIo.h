#pragma once
// The datafile in use on the drive: NAME.ZYL in the working directory.
#include <string>

#include "datafile/LoadedDatafile.h"
#include "platform/FileSystem.h"

namespace zyl {

inline constexpr const char* datafileExtension = ".ZYL";

// A typed name as a file name: without a "." it gets ".ZYL", with one it is
// taken as typed, so other files of the directory can be named too.
inline std::string fileNameOf(const std::string& typed)
{
    return typed.find('.') == std::string::npos ? typed + datafileExtension : typed;
}

// Replaces currentDatafileName + ".ZYL" with the datafile in use. The text
// goes to a temporary file that is renamed over the old one, so a failure
// half-way leaves the old datafile whole.
void writeDatafile(FileSystem& files, const LoadedDatafile& loaded);

}  // namespace zyl
