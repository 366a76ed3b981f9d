#pragma once
// The plot configuration form: the 20 configuration values on one screen.
#include <string>

#include "datafile/Configuration.h"
#include "platform/Machine.h"
#include "ui/ExitKey.h"

namespace zyl {

// Edits a working copy of the configuration. F10 saves it to ZYL.CFG and
// makes it the program's configuration (the C4 flag following value 16);
// Esc drops it. Returns the exit key that left the form (F10 or Escape).
ExitKey plotConfigurationForm(Machine& machine, Configuration& configuration, bool& c4Correction);

}  // namespace zyl
