#pragma once
// `zyl hardcopy SOURCE [--device N] [--out FILE]`: the hard copy of the plot
// of a datafile or comma-separated numbers (shell/BatchSource.h) as key 1 of the options box makes it, for the
// configured output device or N, to the configured port or to FILE. The plotter's ready prompt is taken as answered.
// Never writes the datafile.
#include <optional>
#include <ostream>
#include <string>

#include "platform/Machine.h"
#include "shell/BatchJob.h"
#include "shell/BatchSource.h"

namespace zyl {

// --device.
const OptionGroup& deviceOptions();

// Status: 0 written, 2 refused (message on err); an unexpected failure is
// thrown.
int runBatchHardcopy(Machine& machine, const PlotSource& source, std::optional<int> device, JobDestination destination,
                     std::ostream& out, std::ostream& err);

}  // namespace zyl
