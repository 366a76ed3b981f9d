/*
 * Draws the box over the text screen, opens the configured port, sends the raster copy of the
 * graphics screen through a sink on that port and then finishes the job.
 */
#include "output/RasterOutput.h"

#include "output/HardCopyBox.h"
#include "output/RasterStream.h"

namespace zyl {

void printRaster(Machine& machine, const Settings& settings, int graphicsMode, bool colourDisplay)
{
    TextScreen& text = machine.text();
    drawHardCopyBox(text, colourDisplay, "[ PRINTING ]");
    showCheckPrinter(text);
    text.printAt(10, 60, " <ESC> to return");
    PortCopySink sink(machine, openConfiguredPort(machine, settings.port, true), colourDisplay);
    // A job stopped by Escape still returns here after its closing reset, so finishJob runs either
    // way.
    writeRasterCopy(machine.graphics(), settings.device, graphicsMode, sink);
    finishJob(machine, sink.port(), colourDisplay);
}

}  // namespace zyl
