/*
 * Redraws the plot of a datafile and sends its hard copy to a file or a port. The state is
 * prepared first, then the plot is rendered, then the job is captured from the screen and the
 * plot's records, and only then delivered.
 */
#include "shell/BatchHardcopy.h"

#include "datafile/FieldText.h"
#include "plot/DrawPlot.h"
#include "plot/PlotContext.h"
#include "shell/BatchPlot.h"
#include "shell/HardCopy.h"
#include "shell/ProgramState.h"

namespace zyl {

namespace {

int hardcopy(Machine& machine, const std::string& name, std::optional<int> device, JobDestination destination,
             std::ostream& out, std::ostream& err)
{
    ProgramState state;
    // Any status but 0 ends the verb, be it a refusal or a screen without a usable graphics mode.
    if (const int status = prepareBatchPlot(machine, name, state, err))
        return status;
    if (!outFileAllowed(destination, err))
        return batchRefused;
    // Overrides the device in this state only; nothing here saves the configuration.
    if (device)
        state.configuration[cfg::outputDevice] = std::to_string(*device);
    const std::string& deviceText = state.configuration[cfg::outputDevice];

    // The screen copies copy the plot on the screen.
    const GlyphTable glyphs = loadGlyphTable();
    PlotRecords records;
    PlotContext context(machine, glyphs, plotInputOf(state), records);
    renderPlot(context);
    const std::string job = capturedHardCopy(machine, state, records);

    destination.port = upperCase(trim(state.configuration[cfg::outputPort]));
    // Taken from the device after the override, so the port is opened to suit the device the job
    // was made for.
    destination.raw = rasterDevice(deviceText);
    deliverJob(machine, destination, job, "hard copy of " + fileNameOf(name) + " for device " + deviceText, out);
    return batchDone;
}

}  // namespace

int runBatchHardcopy(Machine& machine, const std::string& name, std::optional<int> device, JobDestination destination,
                     std::ostream& out, std::ostream& err)
{
    return runBatchVerb(err, [&] { return hardcopy(machine, name, device, destination, out, err); });
}

}  // namespace zyl
