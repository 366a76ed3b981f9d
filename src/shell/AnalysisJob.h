#pragma once
// The analysis a batch verb runs on a source: its header for the run and
// the figures asked beyond the plot's.
#include <optional>

#include "plotmodel/HeaderOptions.h"
#include "shell/BatchCapability.h"
#include "shell/CommandOption.h"

namespace zyl {

// The figures of zyl stats beyond those of the plot.
struct AnalysisOptions {
    std::optional<double> target;  // of Cpm
    CapabilityOptions capability;
};

// --title, --lsl, ... --scale: the header of the plot for this run.
const OptionGroup& headerOptions();
// --target and those of the capability analysis.
const OptionGroup& analysisOptions();

}  // namespace zyl
