/*
 * Makes a hard copy in two ways: printHardCopy sends it to the configured device, while
 * keptHardCopy returns it as bytes for a device the caller names. Both branch on the family of the
 * device.
 */
#include "shell/HardCopy.h"

#include "output/DotMatrixOutput.h"
#include "output/DotMatrixStream.h"
#include "output/HpglOutput.h"
#include "output/HpglStream.h"
#include "output/RasterOutput.h"
#include "output/RasterStream.h"
#include "plot/DrawPlot.h"
#include "plot/PlotContext.h"

namespace zyl {

void printHardCopy(Machine& machine, const PlotInput& input, PlotRecords& records)
{
    const Settings& settings = input.settings;
    // The raster and dot-matrix branches draw nothing themselves, so the plot must already be on
    // the screen.
    switch (familyOf(settings.device)) {
    case DeviceFamily::hpgl: plotHpgl(machine, input, records); break;
    case DeviceFamily::raster: printRaster(machine, settings, input.graphicsMode, input.colourDisplay); break;
    case DeviceFamily::dotMatrix:
        printDotMatrix(machine, settings, input.graphicsMode, input.colourDisplay);
        machine.tones.tone(1000, 1);
        break;
    }
}

std::string keptHardCopy(Machine& machine, const PlotInput& input, OutputDevice device, PlotRecords& records)
{
    KeptJob job;
    const DeviceFamily family = familyOf(device);
    if (family == DeviceFamily::hpgl) {
        writeHpglPlot(input, records, {device, machine.clock.date(), machine.clock.time()}, job);
        // The move matters: bytes is a member of job, so returning it plainly would copy it.
        return std::move(job.bytes);
    }
    const GlyphTable glyphs = loadGlyphTable();
    PlotContext context(machine, glyphs, input, records);
    // The plot has to be drawn before either copy below reads machine.graphics().
    records = renderPlot(context).records;
    if (family == DeviceFamily::raster)
        writeRasterCopy(machine.graphics(), device, input.graphicsMode, job);
    else
        writeDotMatrixCopy(machine.graphics(), device, input.graphicsMode, job);
    return std::move(job.bytes);
}

}  // namespace zyl
