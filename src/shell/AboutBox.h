#pragma once
#include "platform/Machine.h"

namespace zyl {

// The about box of the main menu: a greeting, the free memory and the free
// disk space of the current drive; it waits for a key.
void showAboutBox(Machine& machine);

// A figure in its mask; one too wide for the mask is shown in full.
std::string figureInMask(const char* mask, double value);

}  // namespace zyl
