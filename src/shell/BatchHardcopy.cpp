/*
 * Makes the hard copy of a source's plot in memory and delivers it as one job. prepareAnalysisJob
 * supplies the job and its settings, keptHardCopy makes the bytes, and deliverJob brings them to
 * the named file or the configured port. A file that may not be replaced is refused before the
 * bytes are made, and the notes follow the delivery.
 */
#include "shell/BatchHardcopy.h"

#include <stdexcept>

#include "datafile/FieldText.h"
#include "shell/AnalysisJob.h"
#include "shell/BatchPlot.h"
#include "shell/CommandLine.h"
#include "shell/HardCopy.h"

namespace zyl {

namespace {

// Used only in the report line; a CSV source is shown as typed.
std::string shownName(const std::string& source)
{
    if (source == "-")
        return "standard input";
    return isCsvSource(source) ? source : fileNameOf(source);
}

// The command line takes only the devices 1 to 9.
int parseDevice(const std::string& text)
{
    if (text.size() != 1 || text[0] < '1' || text[0] > '9')
        throw std::invalid_argument("--device must be 1 to 9, not \"" + text + "\"");
    return text[0] - '0';
}

}  // namespace

const OptionGroup& deviceOptions()
{
    static const OptionGroup group{
        "device",
        "",
        "the output device the hard copy is made for",
        {
            valueOption("--device", "N", "device N of the configuration's list instead of the configured one",
                        [](CommandLine& cl, const std::string& v) { cl.device = parseDevice(v); },
                        {"1", "2", "3", "4", "5", "6", "7", "8", "9"}),
        }};
    return group;
}

int runBatchHardcopy(Machine& machine, const PlotSource& source, std::optional<int> device, JobDestination destination,
                     std::ostream& out, std::ostream& err)
{
    const PreparedJob prepared = prepareAnalysisJob(machine, source, err);
    // prepared.job is used only after this test; another status is passed on unchanged.
    if (prepared.status != batchDone)
        return prepared.status;
    if (!outFileAllowed(machine.files, destination, err))
        return batchRefused;
    const Settings& settings = prepared.job->settings;
    const OutputDevice chosen = device ? static_cast<OutputDevice>(*device) : settings.device;
    PlotRecords records;
    const std::string job = keptHardCopy(machine, plotInputOf(*prepared.job), chosen, records);

    // Port and raw are set in this function's own copy, so a caller fills in only the file part.
    // Raw follows the chosen device, which --device may have made different from the configured
    // one.
    destination.port = settings.port;
    destination.raw = familyOf(chosen) == DeviceFamily::raster;
    deliverJob(machine, destination, job,
               "hard copy of " + shownName(source.name) + " for device " + std::to_string(deviceNumber(chosen)), out);
    tellNotes(*prepared.job, out, err);
    return batchDone;
}

}  // namespace zyl
