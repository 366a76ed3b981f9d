#pragma once
// The raster copies of the plot for the HP LaserJet II/IID (device 7: black
// and white at 75 dots per inch) and the HP PaintJet XL (device 8: three
// colour planes at 180 dots per inch, scaled to the page), as PCL raster
// graphics of the left part of the graphics screen (pixels 0 to 407).
#include "datafile/Settings.h"
#include "output/JobSink.h"
#include "platform/GraphicsScreen.h"

namespace zyl {

// The copy of the screen in the graphics mode, from the reset to the end of
// the raster that ejects the page: the PaintJet's for it, else the
// LaserJet's. A sink that stops the job after a row ends the raster there.
void writeRasterCopy(const GraphicsScreen& graphics, OutputDevice device, int graphicsMode, JobSink& sink);

}  // namespace zyl
