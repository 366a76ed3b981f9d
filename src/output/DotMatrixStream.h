#pragma once
// The screen copies of the dot-matrix printers: the left part of the
// graphics screen (pixels 0 to 407 of every row, the plot) as bit images,
// every pixel that is not black a dot. Devices 1 (IBM Graphics Printer),
// 2 (IBM Proprinter), 3 (Epson) and 4 (Okidata 2410).
#include "datafile/Settings.h"
#include "output/JobSink.h"
#include "platform/GraphicsScreen.h"

namespace zyl {

// The copy of the screen for a dot-matrix device in the graphics mode; a
// device of another family prints as the IBM Graphics Printer. A sink that
// stops the job after a band ends the image there; the page is still fed
// out.
void writeDotMatrixCopy(const GraphicsScreen& graphics, OutputDevice outputDevice, int graphicsMode, JobSink& sink);

}  // namespace zyl
