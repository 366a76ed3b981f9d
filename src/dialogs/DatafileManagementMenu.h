#pragma once
// The datafile-management menu, main-menu item 1.
#include <functional>
#include <string>
#include <vector>

#include "datafile/LoadedDatafile.h"
#include "platform/Machine.h"

namespace zyl {

// Draws the menu and runs its items until Escape returns to the main menu;
// the menu is drawn afresh after every item. dosShell runs the command
// processor (item D), which belongs to the program shell.
void datafileManagementMenu(Machine& machine, LoadedDatafile& loaded, std::vector<std::string>& datafileList,
                            const std::function<void()>& dosShell);

}  // namespace zyl
