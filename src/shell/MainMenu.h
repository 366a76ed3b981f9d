#pragma once
#include "platform/Machine.h"
#include "shell/ProgramState.h"

namespace zyl {

enum class MenuChoice { DatafileManagement = 1, PlotConfiguration = 2, LoadDatafile = 3, MakePlot = 4, Quit };

// Draws the main menu and reads keys until one of 1 to 4 is chosen (4 only
// with a datafile loaded) or the quit question is answered "Y". Handles the
// about box and help itself.
MenuChoice mainMenu(Machine& machine, ProgramState& state);

}  // namespace zyl
