#include "shell/BatchHardcopy.h"

#include "datafile/FieldText.h"
#include "platform/CapturedPorts.h"
#include "platform/Keys.h"
#include "plot/DrawPlot.h"
#include "plot/PlotContext.h"
#include "shell/BatchPlot.h"
#include "shell/HardCopy.h"
#include "shell/ProgramState.h"

namespace zyl {

namespace {

// No one at the keys: the plotter's paper is loaded, nothing stops the job.
class ReadyKeyboard : public Keyboard {
public:
    std::string poll() override { return {}; }
    std::string wait() override { return key::Enter; }
    void flush() override {}
};

int hardcopy(Machine& machine, const std::string& name, std::optional<int> device, JobDestination destination,
             std::ostream& out, std::ostream& err)
{
    ProgramState state;
    if (const int status = prepareBatchPlot(machine, name, state, err))
        return status;
    if (!outFileAllowed(destination, err))
        return batchRefused;
    if (device)
        state.configuration[cfg::outputDevice] = std::to_string(*device);
    const std::string& deviceText = state.configuration[cfg::outputDevice];

    // The screen copies copy the plot on the screen.
    ReadyKeyboard keys;
    CapturedPorts captured;
    Machine capturing{machine.screen, keys, machine.tones, machine.clock, machine.files, captured,
                      machine.commandProcessor};
    const GlyphTable glyphs = loadGlyphTable();
    PlotRecords records;
    PlotContext context(capturing, glyphs, plotInputOf(state), records);
    renderPlot(context);
    printHardCopy(capturing, state, records);

    destination.port = upperCase(trim(state.configuration[cfg::outputPort]));
    destination.raw = rasterDevice(deviceText);
    deliverJob(machine, destination, captured.allBytes(),
               "hard copy of " + batchDatafileName(name) + " for device " + deviceText, out);
    return batchDone;
}

}  // namespace

int runBatchHardcopy(Machine& machine, const std::string& name, std::optional<int> device,
                     JobDestination destination, std::ostream& out, std::ostream& err)
{
    return runBatchVerb(err, [&] { return hardcopy(machine, name, device, destination, out, err); });
}

}  // namespace zyl
