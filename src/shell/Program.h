#pragma once
#include <string>

#include "platform/Machine.h"
#include "platform/ProgramEnd.h"

namespace zyl {

// Runs the program from start-up until the user quits (exitQuit), aborts in
// the error box or no graphics mode is available (exitAborted), or the
// machine ends it (ProgramEnd: its status). Every unexpected failure is
// shown by the error box, which restarts from scratch.
int runProgram(Machine& machine, const std::string& commandLine);

}  // namespace zyl
