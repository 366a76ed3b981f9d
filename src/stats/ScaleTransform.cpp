/*
 * Maps measurements onto a plot's scale and back, the scale being chosen once from its text and
 * then passed to both directions.
 */
#include "stats/ScaleTransform.h"

#include <cmath>
#include <iterator>

#include "platform/Failure.h"

namespace zyl {

ScaleType scaleTypeOf(std::string_view text)
{
    // The index of the matching name is cast straight to the enum, so the two lists must change
    // together.
    for (std::size_t i = 0; i < std::size(scaleTypeNames); ++i)
        if (scaleTypeNames[i] == text)
            return static_cast<ScaleType>(i);
    return ScaleType::unknown;
}

double scaleTransform(double x, ScaleType scaleType, double unchanged)
{
    switch (scaleType) {
    case ScaleType::linear: return x;
    case ScaleType::squareRoot:
        // NaN fails this comparison, and the logarithm's, and passes through as NaN.
        if (x < 0)
            throw Failure(FailureCode::Unexpected);
        return std::sqrt(x);
    case ScaleType::logarithm:
        if (x <= 0)
            throw Failure(FailureCode::Unexpected);
        return std::log(x);
    case ScaleType::unknown: break;
    }
    return unchanged;
}

double scaleInverse(double y, ScaleType scaleType, double unchanged)
{
    switch (scaleType) {
    case ScaleType::linear: return y;
    case ScaleType::squareRoot: return y * y;
    case ScaleType::logarithm: {
        const double x = std::exp(y);
        // Reached once y exceeds about 709.78, where e^y leaves the range of double.
        if (std::isinf(x))
            throw Failure(FailureCode::Overflow);
        return x;
    }
    case ScaleType::unknown: break;
    }
    return unchanged;
}

}  // namespace zyl
