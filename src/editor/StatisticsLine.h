#pragma once
// The running statistics at the foot of the raw-data screen.
#include <string>
#include <string_view>

namespace zyl {

// The heading that follows "Data Input" on row 24 for a raw dataset:
// n, AVG and the sigma sign over their columns.
std::string statisticsHeading();
// The pictures the average and the standard deviation are printed through,
// chosen by the value.
std::string_view averagePicture(double v);
std::string_view deviationPicture(double v);
// n in 4 positions, 4 blanks, the average, 3 blanks, the deviation; at
// most 34 characters, so that it ends before the key hint of row 25.
std::string statisticsLine(int n, double average, double standardDeviation);

}  // namespace zyl
