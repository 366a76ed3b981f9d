#pragma once
// The raster copies of the plot for the HP LaserJet II/IID (device 7: black
// and white at 75 dots per inch) and the HP PaintJet XL (device 8: three
// colour planes at 180 dots per inch, scaled to the page), as PCL raster
// graphics of the left part of the graphics screen (pixels 0 to 407).
#include "datafile/Settings.h"
#include "platform/Machine.h"

namespace zyl {

// Prints the screen on the configured port in untranslated mode; Escape
// after any row ends the raster and resets the printer, which ejects the
// page. Port failures are raised.
void printRaster(Machine& machine, const Settings& settings, int graphicsMode, bool colourDisplay);

}  // namespace zyl
