#pragma once
// The datafile in use on the drive: NAME.ZYL in the working directory.
#include <string>

#include "datafile/LoadedDatafile.h"
#include "platform/FileSystem.h"

namespace zyl {

inline constexpr const char* datafileExtension = ".ZYL";

// Replaces currentDatafileName + ".ZYL" with the datafile in use. The text
// goes to a temporary file that is renamed over the old one, so a failure
// half-way leaves the old datafile whole.
void writeDatafile(FileSystem& files, const LoadedDatafile& loaded);

}  // namespace zyl
