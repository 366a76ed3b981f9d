#pragma once
// The summary of the loaded datafile under the main menu (rows 18 to 23):
// per dataset its legend, n, average, standard deviation, minimum and maximum.
#include <string_view>

#include "datafile/LoadedDatafile.h"
#include "platform/Machine.h"

namespace zyl {

// The 9-character masks of the summary columns, chosen by the value.
std::string_view summaryValueMask(double v);      // average, minimum, maximum
std::string_view summaryDeviationMask(double v);  // standard deviation

// Computes the standard deviations (with the C4 correction when it is on)
// and draws the summary; draws nothing while no datafile is loaded.
void showDatafileSummary(Machine& machine, LoadedDatafile& loaded, bool c4Correction);

}  // namespace zyl
