#pragma once
// The print, delete, rename and copy dialogs of the datafile-management
// menu. Each begins with a name typed above the page of datafile names;
// Escape on an empty name leaves without change. Deleting, renaming or
// overwriting the loaded datafile leaves no datafile loaded; the datafile
// list is rebuilt after every change on disk.
#include "datafile/ProgramState.h"
#include "platform/Machine.h"

namespace zyl {

// Prints the listing of the file chosen on LPT1, LPT2 or LPT3.
void printFileDialog(Machine& machine, const ProgramState& state);
void deleteFileDialog(Machine& machine, ProgramState& state);
void renameFileDialog(Machine& machine, ProgramState& state);
void copyFileDialog(Machine& machine, ProgramState& state);

}  // namespace zyl
