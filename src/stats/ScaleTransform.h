#pragma once
// The measurement scales of a plot: "LIN", "SQR" (square root) and "LOG"
// (natural logarithm), named by the datafile's scale type text.
#include <string_view>

namespace zyl {

// The value on the scale. The type is compared as an exact text; any other
// type transforms nothing and gives back `unchanged` (the caller's variable
// keeps its previous value). A square root of a negative value or a
// logarithm of a value <= 0 is an unexpected failure.
double scaleTransform(double x, std::string_view scaleType, double unchanged);
// The inverse: y, y * y or e^y.
double scaleInverse(double y, std::string_view scaleType, double unchanged);

}  // namespace zyl
