#include "shell/HardCopy.h"

#include "output/DotMatrixOutput.h"
#include "output/HpglOutput.h"
#include "output/RasterOutput.h"
#include "platform/CapturedPorts.h"
#include "platform/Keys.h"

namespace zyl {

namespace {

class ReadyKeyboard : public Keyboard {
public:
    std::string poll() override { return {}; }
    std::string wait() override { return key::Enter; }
    void flush() override {}
};

}  // namespace

bool rasterDevice(const std::string& device) { return device == "7" || device == "8"; }

void printHardCopy(Machine& machine, ProgramState& state, PlotRecords& records)
{
    const std::string& device = state.configuration[cfg::outputDevice];
    if (device == "5" || device == "6" || device == "9") {
        plotHpgl(machine, plotInputOf(state), records);
    } else if (rasterDevice(device)) {
        printRaster(machine, readSettings(state.configuration), state.graphicsMode, state.colourDisplay);
    } else {
        printDotMatrix(machine, readSettings(state.configuration), state.graphicsMode, state.colourDisplay);
        machine.tones.tone(1000, 1);
    }
}

}  // namespace zyl

namespace zyl {

std::string capturedHardCopy(Machine& machine, ProgramState& state, PlotRecords& records)
{
    ReadyKeyboard keys;
    CapturedPorts captured;
    Machine capturing{machine.screen, keys,     machine.tones,           machine.clock,
                      machine.files,  captured, machine.commandProcessor};
    printHardCopy(capturing, state, records);
    return captured.allBytes();
}

}  // namespace zyl
