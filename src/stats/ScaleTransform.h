#pragma once
// The measurement scales of a plot: linear, square root and natural
// logarithm, named "LIN", "SQR" and "LOG" by the datafile's scale type text.
#include <string_view>

namespace zyl {

enum class ScaleType {
    linear,
    squareRoot,
    logarithm,
    // A text that names no scale: nothing is transformed, and the caller's
    // variable keeps its previous value.
    unknown,
};

// The scale types by name, in the order of ScaleType.
inline constexpr std::string_view scaleTypeNames[] = {"LIN", "SQR", "LOG"};

// The scale named by a scale type text, compared exactly ("log" names none).
ScaleType scaleTypeOf(std::string_view text);

// The value on the scale, or `unchanged` for an unknown scale. A square root
// of a negative value or a logarithm of a value <= 0 is an unexpected
// failure.
double scaleTransform(double x, ScaleType scaleType, double unchanged);
// The inverse: y, y * y or e^y.
double scaleInverse(double y, ScaleType scaleType, double unchanged);

}  // namespace zyl
