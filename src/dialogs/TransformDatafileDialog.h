#pragma once
// Transform Datafile, item 9 of the datafile-management menu: one of five
// formulas applied to every value of a datafile, written as the target,
// which becomes the loaded datafile.
#include <string>
#include <vector>

#include "datafile/LoadedDatafile.h"
#include "platform/Machine.h"

namespace zyl {

// Source and target may be the same datafile (after the overwrite
// question). When a value has no finite single-precision result the
// transformation is aborted after all values: nothing is written and no
// datafile counts as loaded. Ending before the source is read leaves the
// datafile in use as it was.
void transformDatafileDialog(Machine& machine, LoadedDatafile& loaded, std::vector<std::string>& datafileList);

}  // namespace zyl
