#include "shell/HardCopy.h"

#include "output/DotMatrixOutput.h"
#include "output/HpglOutput.h"
#include "output/RasterOutput.h"

namespace zyl {

bool rasterDevice(const std::string& device) { return device == "7" || device == "8"; }

void printHardCopy(Machine& machine, ProgramState& state, PlotRecords& records)
{
    const std::string& device = state.configuration[cfg::outputDevice];
    if (device == "5" || device == "6" || device == "9") {
        plotHpgl(machine, plotInputOf(state), records);
    } else if (rasterDevice(device)) {
        printRaster(machine, state.configuration, state.graphicsMode, state.colourDisplay);
    } else {
        printDotMatrix(machine, state.configuration, state.graphicsMode, state.colourDisplay);
        machine.tones.tone(1000, 1);
    }
}

}  // namespace zyl
