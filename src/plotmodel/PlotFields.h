#pragma once
// Where the plot description and scale forms edit the datafile's
// description lines: line number, screen row and field width.
#include <array>
#include <string>

#include "datafile/Datafile.h"

namespace zyl {

struct FormField {
    int line;
    int row;
    int width;
};

// The plot description form: lines 1 to 12 at column 44.
inline constexpr int descriptionColumn = 44;
inline constexpr std::array<FormField, 12> descriptionFields{{
    {line::title, 5, 16},
    {line::description1, 6, 32},
    {line::description2, 7, 32},
    {line::scaleHeading, 8, 34},
    {line::userId, 9, 3},
    {line::lsl, 10, 7},
    {line::usl, 11, 7},
    {line::legend1, 12, 16},
    {line::legend1 + 1, 13, 16},
    {line::legend1 + 2, 14, 16},
    {line::legend1 + 3, 15, 16},
    {line::legend1 + 4, 16, 16},
}};

// The plot scale selection form: lines 15 to 18 at column 38.
inline constexpr int scaleColumn = 38;
inline constexpr std::array<FormField, 4> scaleFields{{
    {line::scaleMin, 6, 8},
    {line::scaleMax, 7, 8},
    {line::scaleDecimals, 8, 1},
    {line::scaleType, 9, 3},
}};

}  // namespace zyl
