#pragma once
// The five transformations of a datafile's values: y = m * X + b, y = X^m,
// y = ln(X), y = log10(X) and y = e^X.
#include <array>
#include <optional>
#include <string_view>

#include "datafile/Datafile.h"

namespace zyl {

inline constexpr int transformationCount = 5;
// The formulas as the transform dialog lists them, 1 to 5.
inline constexpr std::array<std::string_view, transformationCount + 1> transformationFormulas{
    "", "y = m * X + b", "y = X^m", "y = ln(X)", "y = log10(X)", "y = e^X"};

// The transformed value at single precision, or nothing when the result is
// no finite single-precision number: the logarithm of a value that is not
// positive, a power that is not defined, a result too large.
std::optional<float> transformValue(int transformation, float x, double m, double b);

// Transforms every stored value of every dataset (of a frequency dataset
// only the mid-points; the frequencies stay) and clears the load-time
// minimum, maximum and sums, which a read of the written file computes
// again. A value that cannot be transformed is left as it was and the
// others are still transformed; the result is false when that happened
// (the transformation is then aborted as a whole).
bool transformDatafile(Datafile& datafile, int transformation, double m, double b);

}  // namespace zyl
