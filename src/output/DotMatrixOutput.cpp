/*
 * Draws the box first, then opens the configured port and streams the screen's copy to it through
 * one sink.
 */
#include "output/DotMatrixOutput.h"

#include "output/DotMatrixStream.h"
#include "output/HardCopyBox.h"

namespace zyl {

void printDotMatrix(Machine& machine, const Settings& settings, int graphicsMode, bool colourDisplay)
{
    TextScreen& text = machine.text();
    drawHardCopyBox(text, colourDisplay, "[ PRINTING ]");
    showCheckPrinter(text);
    text.printAt(10, 60, " <ESC> to return");
    PortCopySink sink(machine, openConfiguredPort(machine, settings.port, false), colourDisplay);
    writeDotMatrixCopy(machine.graphics(), settings.device, graphicsMode, sink);
    // Reached after Escape too, since writeDotMatrixCopy then returns normally.
    finishJob(machine, sink.port(), colourDisplay);
}

}  // namespace zyl
