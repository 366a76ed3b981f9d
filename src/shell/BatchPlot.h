#pragma once
// `zyl plot NAME`: the plot of a datafile without a screen. Reads the
// datafile and ZYL.CFG of the working folder, applies the checks of the plot
// forms, draws what Make Plot draws into the machine's graphics screen,
// writes it as PNG and prints the statistics block. Never writes the datafile.
#include <optional>
#include <ostream>
#include <string>

#include "platform/Machine.h"

namespace zyl {

// Status: 0 plotted, 2 refused (message on err), 1 an unexpected failure.
int runBatchPlot(Machine& machine, const std::string& name, const std::optional<std::string>& pngFile,
                 std::ostream& out, std::ostream& err);

}  // namespace zyl
