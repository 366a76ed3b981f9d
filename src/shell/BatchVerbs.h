#pragma once
// The batch verbs as one table: each verb's words, the option groups it
// takes, its checks, its run function and its line of the usage. The
// command line is parsed by it, `zyl --help`, zyl(1), the completion and the
// README's list of verbs are made from it, and main runs the verb it names.
// A new verb is a new entry; a new option is an entry of its group.
#include <cstddef>
#include <istream>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

#include "platform/Machine.h"
#include "platform/VectorDocument.h"
#include "shell/CommandLine.h"

namespace zyl {

// What a verb runs on: the batch machine (no keys, no screen shown), the
// PDF and SVG documents, the two output streams, and standard input for a
// SOURCE of "-".
struct BatchRun {
    Machine& machine;
    VectorDocuments& documents;
    std::ostream& out;
    std::ostream& err;
    std::istream& in;
    // Whether out and err are terminals: the statistics rows are then
    // printed in columns.
    bool outIsTerminal = false;
    bool errIsTerminal = false;
};

struct BatchVerb {
    std::string_view name;
    std::string_view arguments;  // its words as the synopsis shows them, after "zyl NAME"
    std::string_view summary;    // what it does, for the usage
    std::vector<const OptionGroup*> groups;
    std::size_t fewestWords, mostWords;
    std::string_view needs;  // what its words must be, for the refusal
    // Refusals beyond the words and the options (std::invalid_argument); may be null.
    void (*check)(const CommandLine&);
    // The verb's status: 0 done, 1 an unexpected failure, 2 refused.
    int (*run)(BatchRun&, const CommandLine&);
};

std::span<const BatchVerb> batchVerbs();
// The verb of that name, or null.
const BatchVerb* batchVerbNamed(std::string_view name);

// Runs the verb of the command line: its status, or 1 after the error
// box's line on err for an unexpected failure.
int runBatchCommand(BatchRun& run, const CommandLine& cl);

}  // namespace zyl
