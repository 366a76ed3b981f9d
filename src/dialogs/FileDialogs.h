#pragma once
// The print, delete, rename and copy dialogs of the datafile-management
// menu. Each begins with a name typed above the page of datafile names;
// Escape on an empty name leaves without change. Deleting, renaming or
// overwriting the loaded datafile leaves no datafile loaded; the datafile
// list is rebuilt after every change on disk.
#include <functional>
#include <string>

#include "datafile/ProgramState.h"
#include "platform/Machine.h"

namespace zyl {

// Prints a datafile: the name as typed (its file is name + ".ZYL") and the
// port digit 1 to 3 of LPT1 to LPT3.
using DatafilePrinter = std::function<void(Machine&, const std::string& name, int portDigit)>;

void printFileDialog(Machine& machine, const ProgramState& state, const DatafilePrinter& print);
void deleteFileDialog(Machine& machine, ProgramState& state);
void renameFileDialog(Machine& machine, ProgramState& state);
void copyFileDialog(Machine& machine, ProgramState& state);

}  // namespace zyl
