#pragma once
// The plot configuration form: the 20 configuration values on one screen.
#include <string>

#include "datafile/ProgramState.h"
#include "platform/Machine.h"

namespace zyl {

// Edits a working copy of the configuration. F10 saves it to ZYL.CFG and
// makes it the program's configuration; Esc drops it. Returns the exit key
// that left the form ("F10" or "ESC").
std::string plotConfigurationForm(Machine& machine, ProgramState& state);

}  // namespace zyl
