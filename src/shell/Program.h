#pragma once
#include <string>

#include "platform/Machine.h"

namespace zyl {

// Exit statuses of the program.
inline constexpr int exitQuit = 0;
inline constexpr int exitAborted = 1;

// Runs the program from start-up until the user quits (exitQuit), aborts in
// the error box or no graphics mode is available (exitAborted). Every
// unexpected failure is shown by the error box, which restarts from scratch.
int runProgram(Machine& machine, const std::string& commandLine);

}  // namespace zyl
