#pragma once
// The datafile batch commands, each as its dialog would do it, without a
// screen: `zyl import`, `zyl export`, `zyl condense`, `zyl transform`. Files
// are taken in the working folder; a target that exists is refused unless
// overwrite is set. Status: 0 done (a short report on out), 2 refused
// (message on err), 1 an unexpected failure.
#include <optional>
#include <ostream>
#include <string>

#include "platform/Machine.h"
#include "shell/BatchSource.h"
#include "shell/CommandOption.h"

namespace zyl {

// The formula of zyl transform and its parameters.
struct FormulaOptions {
    int formula = 0;
    std::optional<std::string> m, b;
};

// --formula, --m, --b.
const OptionGroup& formulaOptions();

// SOURCE into TARGET.ZYL; prints the summary rows of the new datafile.
int runBatchImport(Machine& machine, const std::string& source, const std::string& target, const SourceOptions& options,
                   bool overwrite, std::ostream& out, std::ostream& err);
// The numbers of datafile NAME as the comma-separated file OUTPUT.
int runBatchExport(Machine& machine, const std::string& name, const std::string& output, bool overwrite,
                   std::ostream& out, std::ostream& err);
// SOURCE condensed into TARGET (CONDENSE when not given); prints the item
// count and the number of classes written.
int runBatchCondense(Machine& machine, const std::string& source, const std::optional<std::string>& target,
                     const SourceOptions& options, bool overwrite, std::ostream& out, std::ostream& err);
// Datafile SOURCE transformed into TARGET; prints the summary rows of the
// transformed datafile.
int runBatchTransform(Machine& machine, const std::string& source, const std::string& target,
                      const FormulaOptions& formula, bool overwrite, std::ostream& out, std::ostream& err);

}  // namespace zyl
