#pragma once
// The dot-matrix screen copies (devices 1 to 4) as key 1 of the options box
// prints them: the box and the progress bar over the screen, Escape, and
// the configured port.
#include "datafile/Settings.h"
#include "platform/Machine.h"

namespace zyl {

// Prints the screen on the configured port; Escape after any band ends the
// image and still feeds the page out. Port failures are raised.
void printDotMatrix(Machine& machine, const Settings& settings, int graphicsMode, bool colourDisplay);

}  // namespace zyl
