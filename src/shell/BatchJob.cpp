#include "shell/BatchJob.h"

#include <filesystem>
#include <fstream>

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
    }
}

std::string batchDatafileName(const std::string& name)
{
    return name.find('.') != std::string::npos ? name : name + ".ZYL";
}

bool outFileAllowed(const JobDestination& destination, std::ostream& err)
{
    if (!destination.outFile || destination.overwrite || !std::filesystem::exists(*destination.outFile))
        return true;
    err << "zyl: " << *destination.outFile << " exists (--overwrite replaces it)\n";
    return false;
}

// Written beside the target and renamed over it, so that a failure half-way
// leaves no half-written file.
void writeWhole(const std::string& path, const std::string& bytes)
{
    const std::string temporary = path + ".zyl-tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << bytes;
        file.close();
        if (!file) {
            std::filesystem::remove(temporary);
            throw Failure(FailureCode::PathFileAccessError, "cannot write " + path);
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::filesystem::remove(temporary);
        throw Failure(FailureCode::PathFileAccessError, "cannot write " + path);
    }
}

void deliverJob(Machine& machine, const JobDestination& destination, const std::string& bytes,
                const std::string& what, std::ostream& out)
{
    if (destination.outFile) {
        writeWhole(*destination.outFile, bytes);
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
