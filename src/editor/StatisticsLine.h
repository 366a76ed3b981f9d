#pragma once
// The running statistics at the foot of the raw-data screen.
#include <string>
#include <string_view>

namespace zyl {

// The heading that follows "Data Input" on row 24 for a raw dataset:
// n, AVG and the sigma sign over their columns.
std::string statisticsHeading();
// The picture the average is printed through, chosen by the value; the
// standard deviation takes the picture of the datafile summary.
std::string_view averagePicture(double v);
// n in 4 positions, 4 blanks, the average, 3 blanks, the deviation; at
// most 34 characters, so that it ends before the key hint of row 25.
std::string statisticsLine(int n, double average, double standardDeviation);

}  // namespace zyl
