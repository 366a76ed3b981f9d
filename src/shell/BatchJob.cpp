/*
 * Gives the batch verbs one way to check a target, deliver a job and report a failure. A verb asks
 * targetAllowed or outFileAllowed first and then hands its finished bytes to deliverJob. A refusal
 * travels back as a status, while a failure travels as an exception that runBatchVerb turns into a
 * line on err and batchFailed.
 */
#include "shell/BatchJob.h"

#include "shell/CommandLine.h"
#include "shell/ErrorBox.h"

namespace zyl {

const OptionGroup& destinationOptions()
{
    static const OptionGroup group{
        "destination",
        "",
        "where the job goes instead of the printer port",
        {
            valueOption("--out", "FILE", "the job's bytes into FILE",
                        [](CommandLine& cl, const std::string& v) { cl.destination.outFile = v; }),
        }};
    return group;
}

const OptionGroup& overwriteOptions()
{
    static const OptionGroup group{
        "overwrite",
        "",
        "whether a file that is there may be replaced",
        {
            switchOption("--overwrite",
                         "replaces a file that exists (plot and render replace a picture of its own kind without it)",
                         [](CommandLine& cl, const std::string&) { cl.destination.overwrite = true; }),
        }};
    return group;
}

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
    // A Failure keeps its own detail in the message; any other exception is first reduced to a
    // failure code, so its own text is not shown.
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

// Takes the answer to whether the target exists, not the file system, because callers look it up
// in different ways: fileExists for the working folder, hostFileExists for --out.
bool targetAllowed(bool exists, const std::string& target, bool overwrite, std::ostream& err)
{
    if (!exists || overwrite)
        return true;
    err << "zyl: " << target << " exists (--overwrite replaces it)\n";
    return false;
}

bool outFileAllowed(FileSystem& files, const JobDestination& destination, std::ostream& err)
{
    const Destination& file = destination.file;
    // Without --out there is nothing to refuse, and the test order keeps the empty optional from
    // being read.
    return !file.outFile || targetAllowed(files.hostFileExists(*file.outFile), *file.outFile, file.overwrite, err);
}

void deliverJob(Machine& machine, const JobDestination& destination, const std::string& bytes, const std::string& what,
                std::ostream& out)
{
    // A named file takes precedence: the port is then not opened.
    if (const auto& outFile = destination.file.outFile) {
        machine.files.replaceHostFile(*outFile, bytes);
        out << what << " written to " << *outFile << '\n';
        return;
    }
    auto port = machine.ports.open(destination.port, destination.raw);
    port->write(bytes);
    port->close();
    // Asked after close, when the job is complete; an empty name leaves out the brackets in the
    // report.
    const std::string file = port->jobFile();
    out << what << " sent to " << destination.port << (file.empty() ? "" : " (" + file + ")") << '\n';
}

}  // namespace zyl
