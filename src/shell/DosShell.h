#pragma once
#include <string>
#include <vector>

#include "platform/Machine.h"

namespace zyl {

// Hands the screen to the command processor under a red band that says how
// to come back, and rebuilds the datafile list afterwards, since the user
// may have changed the directory's files.
void dosShell(Machine& machine, std::vector<std::string>& datafileList);

}  // namespace zyl
