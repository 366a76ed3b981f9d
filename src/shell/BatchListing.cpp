/*
 * Prints the listing of a datafile into memory and then delivers it as one job to a file or an LPT
 * port. All refusals come before printing starts.
 */
#include "shell/BatchListing.h"

#include "datafile/ConfigurationFile.h"
#include "datafile/DatafileListing.h"
#include "output/DatafilePrintout.h"
#include "platform/CapturedPorts.h"

namespace zyl {

namespace {
int listing(Machine& machine, const std::string& name, JobDestination destination, std::ostream& out, std::ostream& err)
{
    const std::string fileName = fileNameOf(name);
    if (!machine.files.fileExists(fileName)) {
        err << "zyl: no datafile " << fileName << " in the working folder\n";
        return batchRefused;
    }
    // Serves only as a check: printDatafile below is given the name, not this result.
    if (!readListedDatafile(machine.files.readFile(fileName))) {
        err << "Datafile not in correct format\n";
        return batchRefused;
    }
    if (!outFileAllowed(destination, err))
        return batchRefused;
    const Configuration configuration = loadConfiguration(machine.files);
    const std::string& configured = configuration[cfg::outputPort];
    // "LPT2" gives 2; a setting such as "COM1" or "LPT4" falls back to 1.
    const int digit =
        configured.rfind("LPT", 0) == 0 && configured.size() == 4 && configured[3] >= '1' && configured[3] <= '3'
            ? configured[3] - '0'
            : 1;
    destination.port = "LPT" + std::to_string(digit);

    CapturedPorts captured;
    // The same devices with the ports exchanged, so printing lands in captured. The members are
    // set by position and must follow their order in Machine.
    Machine capturing{machine.screen, machine.keyboard, machine.tones,           machine.clock,
                      machine.files,  captured,         machine.commandProcessor};
    printDatafile(capturing, name, digit);
    // Leaves before delivery, so no output file is created and no port is opened, yet the status
    // is batchDone.
    if (captured.jobs.empty()) {
        out << fileName << ": no dataset holds values, nothing to print\n";
        return batchDone;
    }
    deliverJob(machine, destination, captured.allBytes(), "listing of " + fileName, out);
    return batchDone;
}
}  // namespace

int runBatchListing(Machine& machine, const std::string& name, JobDestination destination, std::ostream& out,
                    std::ostream& err)
{
    return runBatchVerb(err, [&] { return listing(machine, name, destination, out, err); });
}

}  // namespace zyl
