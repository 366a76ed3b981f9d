#pragma once
// `zyl stats SOURCE`: the figures of the plot of SOURCE (a datafile or
// comma-separated numbers), computed as the plot computes them under the
// configuration in force, without drawing anything: the statistics rows zyl
// plot prints, one JSON document, or comma-separated rows. The output is
// made whole before any of it is written, so a refusal or a failure leaves
// standard output empty.
#include <optional>
#include <ostream>

#include "platform/Machine.h"
#include "shell/BatchSource.h"

namespace zyl {

enum class FiguresForm { rows, json, csv };

// Status: 0 written, 2 refused (one line on err), 1 an unexpected failure.
int runBatchStats(Machine& machine, const PlotSource& source, FiguresForm form, std::optional<double> target,
                  std::ostream& out, std::ostream& err);

}  // namespace zyl
