#pragma once
// Change Drive/Directory of the datafile-management menu.
#include <string>
#include <vector>

#include "platform/Machine.h"

namespace zyl {

// The current drive and directory as the dialog shows them: "C:\HOME\ANNA".
std::string driveAndDirectoryText(FileSystem& files);

// Asks for a new directory ("A:", "A:\DATA", "..", "\DATA", "DATA"; \ or /)
// and makes it current, then rebuilds the datafile list. A drive or
// directory that cannot be used shows "INVALID DRIVE OR DIRECTORY!", goes
// back to the directory that was current and asks again; Escape or an empty
// answer leaves everything as it was.
void changeDriveOrDirectory(Machine& machine, std::vector<std::string>& datafileList);

}  // namespace zyl
