#pragma once
// `zyl listing NAME [--out FILE]`: the printed listing of NAME.ZYL, as Print
// Datafile writes it, to LPT1 (or the LPT port of ZYL.CFG) or to FILE.
// Never writes the datafile.
#include <ostream>
#include <string>

#include "platform/Machine.h"
#include "shell/BatchJob.h"

namespace zyl {

// Status: 0 written, 2 refused (message on err); an unexpected failure is
// thrown.
int runBatchListing(Machine& machine, const std::string& name, JobDestination destination, std::ostream& out,
                    std::ostream& err);

}  // namespace zyl
