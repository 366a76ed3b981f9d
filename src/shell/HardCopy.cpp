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

void printHardCopy(Machine& machine, ProgramState& state, PlotRecords& records)
{
    const PlotInput input = plotInputOf(state);
    const Settings& settings = input.settings;
    switch (familyOf(settings.device)) {
    case DeviceFamily::hpgl: plotHpgl(machine, input, records); break;
    case DeviceFamily::raster: printRaster(machine, settings, state.graphicsMode, state.colourDisplay); break;
    case DeviceFamily::dotMatrix:
        printDotMatrix(machine, settings, state.graphicsMode, state.colourDisplay);
        machine.tones.tone(1000, 1);
        break;
    }
}

std::string keptHardCopy(Machine& machine, ProgramState& state, OutputDevice device, PlotRecords& records)
{
    KeptJob job;
    const DeviceFamily family = familyOf(device);
    if (family == DeviceFamily::hpgl) {
        writeHpglPlot(plotInputOf(state), records, {device, machine.clock.date(), machine.clock.time()}, job);
        return std::move(job.bytes);
    }
    const GlyphTable glyphs = loadGlyphTable();
    PlotContext context(machine, glyphs, plotInputOf(state), records);
    renderPlot(context);
    if (family == DeviceFamily::raster)
        writeRasterCopy(machine.graphics(), device, state.graphicsMode, job);
    else
        writeDotMatrixCopy(machine.graphics(), device, state.graphicsMode, job);
    return std::move(job.bytes);
}

}  // namespace zyl
