#pragma once
// What the batch verbs that print share: a job is made whole in memory and
// only then written, to a file the user names (--out) or to a printer port,
// and a failure reads as the error box's line.
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "datafile/DatafileIo.h"
#include "platform/Failure.h"
#include "platform/Machine.h"
#include "shell/CommandOption.h"

namespace zyl {

inline constexpr int batchDone = 0, batchFailed = 1, batchRefused = 2;

// The error box's line, and what failed when the failure says.
void reportBatchFailure(const Failure& failure, std::ostream& err);

// Runs a verb: its status, or 1 after reporting an unexpected failure.
int runBatchVerb(std::ostream& err, const std::function<int()>& verb);

// The file a verb writes its job to instead of a port, and whether the
// verb may replace a file that is there.
struct Destination {
    std::optional<std::string> outFile;  // replaces nothing unless overwrite
    bool overwrite = false;
};

// --out; --overwrite.
const OptionGroup& destinationOptions();
const OptionGroup& overwriteOptions();

// Where a batch job goes.
struct JobDestination {
    Destination file;
    std::string port;  // used without file.outFile
    bool raw = false;
};

// Refuses a target that exists, with its message on err, unless overwrite:
// true when the verb may write it.
bool targetAllowed(bool exists, const std::string& target, bool overwrite, std::ostream& err);

// The same for the --out file of a job: true when the job may go on.
bool outFileAllowed(FileSystem& files, const JobDestination& destination, std::ostream& err);

// Writes the job's bytes and says on out where they went.
void deliverJob(Machine& machine, const JobDestination& destination, const std::string& bytes, const std::string& what,
                std::ostream& out);

}  // namespace zyl
