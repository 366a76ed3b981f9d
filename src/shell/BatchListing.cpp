/*
 * Prints the listing of one datafile: the file is read and checked, a parallel port is chosen, the
 * listing is collected in memory by a KeptJob, and deliverJob sends it to the named file or the
 * port.
 */
#include "shell/BatchListing.h"

#include "datafile/ConfigurationFile.h"
#include "datafile/DatafileListing.h"
#include "datafile/Settings.h"
#include "output/ListingStream.h"

namespace zyl {

int runBatchListing(Machine& machine, const std::string& name, JobDestination destination, std::ostream& out,
                    std::ostream& err)
{
    const std::string fileName = fileNameOf(name);
    if (!machine.files.fileExists(fileName)) {
        err << "zyl: no datafile " << fileName << " in the working folder\n";
        return batchRefused;
    }
    const std::optional<ListedDatafile> datafile = readListedDatafile(machine.files.readFile(fileName));
    if (!datafile) {
        err << "Datafile not in correct format\n";
        return batchRefused;
    }
    if (!outFileAllowed(machine.files, destination, err))
        return batchRefused;
    // A listing goes to a parallel port: the configured one when it is LPT1
    // to LPT3, else LPT1.
    const std::string configured = readSettings(loadConfiguration(machine.files)).port;
    // The length is tested first, so configured[3] exists when it is read. LPT2 is kept, while
    // COM1, LPT4 and "LPT1:" all give LPT1.
    const bool parallel =
        configured.size() == 4 && configured.rfind("LPT", 0) == 0 && configured[3] >= '1' && configured[3] <= '3';
    destination.port = parallel ? configured : "LPT1";

    KeptJob job;
    writeListing(*datafile, {machine.clock.date(), machine.clock.time(), name}, job);
    // Nothing to print still counts as done: no port is opened and an --out file is neither made
    // nor replaced.
    if (job.bytes.empty()) {
        out << fileName << ": no dataset holds values, nothing to print\n";
        return batchDone;
    }
    deliverJob(machine, destination, job.bytes, "listing of " + fileName, out);
    return batchDone;
}
}  // namespace zyl
