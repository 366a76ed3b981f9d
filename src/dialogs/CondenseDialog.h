#pragma once
// Condense Import Data, item 0 of the datafile-management menu: a large
// comma-separated file of 50 to 999,999 numbers written as class
// mid-points and frequencies, for an import into a frequency dataset.
#include <string>
#include <vector>

#include "platform/Machine.h"

namespace zyl {

// Asks for the source, the target (CONDENSE unless changed; named exactly
// as typed) and the legend option, then reads the source twice, for its
// range and for the counts of its classes, and writes the target. The
// datafile in use is not touched; the list is rebuilt, since the target
// may be named like a datafile.
void condenseImportData(Machine& machine, std::vector<std::string>& datafileList);

}  // namespace zyl
