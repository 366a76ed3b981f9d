#pragma once
// The help screens opened with F1.
#include "platform/Machine.h"

namespace zyl {

// Shows the help of a topic over the current screen and returns when the
// user leaves it; the caller draws its own screen again afterwards.
void showHelp(Machine& machine, int topic);

}  // namespace zyl
