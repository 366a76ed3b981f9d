#pragma once
// `zyl validate`: the reference cases shipped with the program run through
// zyl stats --json as a user runs it, each figure compared by its name in
// the document with the value certified (NIST's reference datasets) or
// computed in R, and the installation checked against the checksums made
// when it was installed. One line per check, then a summary; status 0 only
// when every check passes.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "shell/BatchVerbs.h"

namespace zyl {

// --json: the results as one JSON document; --pdf FILE: the validation
// report beside the lines.
struct ValidateRequest {
    bool json = false;
    std::optional<std::string> pdf;
    std::vector<std::string> arguments;  // the command line, for the report
};

int runBatchValidate(BatchRun& run, const ValidateRequest& request);

}  // namespace zyl
