#pragma once
#include <string>

#include "platform/Machine.h"
#include "platform/ProgramEnd.h"

namespace zyl {

// Runs the program from start-up until the user quits (exitQuit), aborts in
// the error box or no graphics mode is available (exitAborted), or the
// machine ends it (ProgramEnd: its status). Every unexpected failure is
// shown by the error box, which restarts from scratch. A startDatafile
// (a name without ".ZYL") is loaded at the first start, so that the main
// menu opens with it; a restart begins empty as always.
int runProgram(Machine& machine, const std::string& commandLine, const std::string& startDatafile = "");

}  // namespace zyl
