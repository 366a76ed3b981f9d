#pragma once
// The summary of the loaded datafile under the main menu (rows 18 to 23):
// per dataset its legend, n, average, standard deviation, minimum and maximum.
#include <string>
#include <string_view>
#include <vector>

#include "datafile/LoadedDatafile.h"
#include "platform/Machine.h"

namespace zyl {

// The 9-character masks of the summary columns, chosen by the value.
std::string_view summaryValueMask(double v);      // average, minimum, maximum
std::string_view summaryDeviationMask(double v);  // standard deviation

// A text of the summary as it is drawn: its place on the text screen, its
// CP437 characters and its colour, on the summary's background.
struct SummaryText {
    int row, column;
    std::string text;
    int foreground;
};
inline constexpr int summaryBackground = 3;

// The texts of the summary of the datafile under its name, in the order
// they are drawn; the standard deviations are taken as they stand.
std::vector<SummaryText> datafileSummary(const Datafile& datafile, const std::string& name, bool c4Correction);

// The summary's rows as the screen shows them, one UTF-8 line each without
// the blanks at its end.
std::vector<std::string> summaryLines(const std::vector<SummaryText>& texts);

// Computes the standard deviations (with the C4 correction when it is on)
// and draws the summary; draws nothing while no datafile is loaded.
void showDatafileSummary(Machine& machine, LoadedDatafile& loaded, bool c4Correction);

}  // namespace zyl
