#pragma once
// Create/Edit of the datafile-management menu: a datafile chosen or named
// anew, edited by the data editor, written and read back.
#include <functional>
#include <string>

#include "datafile/Datafile.h"
#include "datafile/ProgramState.h"
#include "platform/Machine.h"

namespace zyl {

struct EditOutcome {
    bool saved = false;
    bool abandoned = false;
};
// The data editor on the datafile model and its name.
using DatafileEditor = std::function<EditOutcome(Machine&, Datafile&, const std::string& name)>;

// True for a name a datafile may have: letters, digits and
// ! $ % & ' ( ) - ^ _ { } ~ @ `.
bool isDatafileName(const std::string& name);

// The name dialog (a new name is allowed), the name check (a name that
// fails it beeps and nothing is edited), the editor, and then: a saved
// datafile is written, a new one joins the datafile list, and unless the
// edit was abandoned the datafile is read back and loaded. An abandoned
// edit, like Escape in the name dialog, leaves no datafile loaded.
void createOrEditDatafile(Machine& machine, ProgramState& state, const DatafileEditor& edit);

}  // namespace zyl
