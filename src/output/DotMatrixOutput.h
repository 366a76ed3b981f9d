#pragma once
// The screen copies of the dot-matrix printers: the left part of the
// graphics screen (pixels 0 to 407 of every row, the plot) as bit images,
// every pixel that is not black a dot. Devices 1 (IBM Graphics Printer),
// 2 (IBM Proprinter), 3 (Epson) and 4 (Okidata 2410).
#include "datafile/Settings.h"
#include "platform/Machine.h"

namespace zyl {

// Prints the screen on the configured port; Escape after any band ends the
// image and still feeds the page out. Port failures are raised.
void printDotMatrix(Machine& machine, const Settings& settings, int graphicsMode, bool colourDisplay);

}  // namespace zyl
