#include "shell/BatchJob.h"

#include "shell/ErrorBox.h"

namespace zyl {

void reportBatchFailure(const Failure& failure, std::ostream& err)
{
    // A failure without a detail of its own is only its code's text.
    err << "zyl: " << failureLine(failure.code());
    const std::string detail = failure.what();
    if (detail != Failure(failure.code()).what())
        err << " (" << detail << ')';
    err << '\n';
}

int runBatchVerb(std::ostream& err, const std::function<int()>& verb)
{
    try {
        return verb();
    } catch (const Failure& f) {
        reportBatchFailure(f, err);
        return batchFailed;
    } catch (...) {
        // Exhausted memory (or anything else that reached the top) ends the
        // batch with the line the error box would show.
        reportBatchFailure(Failure(failureCodeOf(std::current_exception())), err);
        return batchFailed;
    }
}

bool targetAllowed(bool exists, const std::string& target, bool overwrite, std::ostream& err)
{
    if (!exists || overwrite)
        return true;
    err << "zyl: " << target << " exists (--overwrite replaces it)\n";
    return false;
}

bool outFileAllowed(FileSystem& files, const JobDestination& destination, std::ostream& err)
{
    return !destination.outFile ||
           targetAllowed(files.hostFileExists(*destination.outFile), *destination.outFile, destination.overwrite, err);
}

void deliverJob(Machine& machine, const JobDestination& destination, const std::string& bytes, const std::string& what,
                std::ostream& out)
{
    if (destination.outFile) {
        machine.files.replaceHostFile(*destination.outFile, bytes);
        out << what << " written to " << *destination.outFile << '\n';
        return;
    }
    auto port = machine.ports.open(destination.port, destination.raw);
    port->write(bytes);
    port->close();
    const std::string file = port->jobFile();
    out << what << " sent to " << destination.port << (file.empty() ? "" : " (" + file + ")") << '\n';
}

}  // namespace zyl
