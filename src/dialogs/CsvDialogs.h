#pragma once
// Import of a comma-separated file into a new datafile and export of a
// datafile's numbers as a comma-separated file: items 7 and 8 of the
// datafile-management menu.
#include <string>
#include <vector>

#include "datafile/LoadedDatafile.h"
#include "platform/Machine.h"

namespace zyl {

// Asks for the source file, the target datafile name, the legend option
// and the number of datasets, reads up to 2000 records into the datafile
// in use and saves it as the target, which becomes the loaded datafile.
// Records after the 2000th are left out, and the user is told how many.
void importCsvDialog(Machine& machine, LoadedDatafile& loaded, std::vector<std::string>& datafileList);

// Asks for a datafile and the export file, and writes the datafile's
// numbers one column per dataset. The datafile is read into the datafile
// in use, so afterwards no datafile counts as loaded, whichever way the
// dialog ends.
void exportCsvDialog(Machine& machine, LoadedDatafile& loaded, std::vector<std::string>& datafileList);

}  // namespace zyl
