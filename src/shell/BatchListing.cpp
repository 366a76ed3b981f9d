#include "shell/BatchListing.h"

#include "datafile/ConfigurationFile.h"
#include "datafile/DatafileListing.h"
#include "output/ListingStream.h"

namespace zyl {

namespace {
int listing(Machine& machine, const std::string& name, JobDestination destination, std::ostream& out, std::ostream& err)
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
    const Configuration configuration = loadConfiguration(machine.files);
    const std::string& configured = configuration[cfg::outputPort];
    const int digit =
        configured.rfind("LPT", 0) == 0 && configured.size() == 4 && configured[3] >= '1' && configured[3] <= '3'
            ? configured[3] - '0'
            : 1;
    destination.port = "LPT" + std::to_string(digit);

    KeptJob job;
    writeListing(*datafile, {machine.clock.date(), machine.clock.time(), name}, job);
    if (job.bytes.empty()) {
        out << fileName << ": no dataset holds values, nothing to print\n";
        return batchDone;
    }
    deliverJob(machine, destination, job.bytes, "listing of " + fileName, out);
    return batchDone;
}
}  // namespace

int runBatchListing(Machine& machine, const std::string& name, JobDestination destination, std::ostream& out,
                    std::ostream& err)
{
    return runBatchVerb(err, [&] { return listing(machine, name, destination, out, err); });
}

}  // namespace zyl
