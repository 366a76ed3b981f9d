#pragma once
// Create/Edit of the datafile-management menu: a datafile chosen or named
// anew, edited by the data editor, written and read back.
#include <string>
#include <vector>

#include "datafile/LoadedDatafile.h"
#include "platform/Machine.h"

namespace zyl {

// The name dialog (a new name is allowed), the name check (a name that
// fails it beeps and nothing is edited), the data editor, and then: a saved
// datafile is written, a new one joins the datafile list, and unless the
// edit was abandoned the datafile is read back and loaded. An abandoned
// edit, like Escape in the name dialog, leaves no datafile loaded.
void createOrEditDatafile(Machine& machine, LoadedDatafile& loaded, std::vector<std::string>& datafileList);

}  // namespace zyl
