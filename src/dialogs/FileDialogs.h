#pragma once
// The print, delete, rename and copy dialogs of the datafile-management
// menu. Each begins with a name typed above the page of datafile names;
// Escape on an empty name leaves without change. Deleting, renaming or
// overwriting the loaded datafile leaves no datafile loaded; the datafile
// list is rebuilt after every change on disk.
#include <string>
#include <vector>

#include "datafile/LoadedDatafile.h"
#include "platform/Machine.h"

namespace zyl {

// Prints the listing of the file chosen on LPT1, LPT2 or LPT3.
void printFileDialog(Machine& machine, const std::vector<std::string>& datafileList);
void deleteFileDialog(Machine& machine, LoadedDatafile& loaded, std::vector<std::string>& datafileList);
void renameFileDialog(Machine& machine, LoadedDatafile& loaded, std::vector<std::string>& datafileList);
void copyFileDialog(Machine& machine, LoadedDatafile& loaded, std::vector<std::string>& datafileList);

}  // namespace zyl
