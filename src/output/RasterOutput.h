#pragma once
// The raster copies of the plot (devices 7 and 8) as key 1 of the options
// box prints them: the box and the progress bar over the screen, Escape,
// and the configured port in untranslated mode.
#include "datafile/Settings.h"
#include "platform/Machine.h"

namespace zyl {

// Prints the screen on the configured port in untranslated mode; Escape
// after any row ends the raster and resets the printer, which ejects the
// page. Port failures are raised.
void printRaster(Machine& machine, const Settings& settings, int graphicsMode, bool colourDisplay);

}  // namespace zyl
