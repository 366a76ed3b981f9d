#include "shell/BatchHardcopy.h"

#include "datafile/FieldText.h"
#include "shell/BatchPlot.h"
#include "shell/HardCopy.h"
#include "shell/ProgramState.h"

namespace zyl {

namespace {

std::string shownName(const std::string& source)
{
    if (source == "-")
        return "standard input";
    return isCsvSource(source) ? source : fileNameOf(source);
}

int hardcopy(Machine& machine, const PlotSource& source, std::optional<int> device, JobDestination destination,
             std::ostream& out, std::ostream& err)
{
    ProgramState state;
    if (const int status = prepareBatchPlot(machine, source, state, err))
        return status;
    if (!outFileAllowed(machine.files, destination, err))
        return batchRefused;
    const Settings settings = readSettings(state.configuration);
    // The command line takes only the devices 1 to 9.
    const OutputDevice chosen = device ? static_cast<OutputDevice>(*device) : settings.device;
    PlotRecords records;
    const std::string job = keptHardCopy(machine, state, chosen, records);

    destination.port = settings.port;
    destination.raw = familyOf(chosen) == DeviceFamily::raster;
    deliverJob(machine, destination, job,
               "hard copy of " + shownName(source.name) + " for device " + std::to_string(deviceNumber(chosen)), out);
    return batchDone;
}

}  // namespace

int runBatchHardcopy(Machine& machine, const PlotSource& source, std::optional<int> device, JobDestination destination,
                     std::ostream& out, std::ostream& err)
{
    return runBatchVerb(err, [&] { return hardcopy(machine, source, device, destination, out, err); });
}

}  // namespace zyl
