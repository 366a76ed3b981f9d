#pragma once
// `zyl hardcopy NAME [--device N] [--out FILE]`: the hard copy of the plot
// of NAME.ZYL as key 1 of the options box makes it, for the configured
// output device or N, to the configured port or to FILE. The plotter's
// ready prompt is taken as answered. Never writes the datafile.
#include <optional>
#include <ostream>
#include <string>

#include "platform/Machine.h"
#include "shell/BatchJob.h"

namespace zyl {

// Status: 0 written, 2 refused (message on err), 1 an unexpected failure.
int runBatchHardcopy(Machine& machine, const std::string& name, std::optional<int> device, JobDestination destination,
                     std::ostream& out, std::ostream& err);

}  // namespace zyl
