/*
 * Converts between data units and the plot-scale units in which the normal lines are fitted. The
 * fits pass each point through scaleTransform, and the frequency fit brings its centre back with
 * scaleInverse. Neither keeps state, so the fallback for an unlisted type comes from the caller.
 */
#include "stats/ScaleTransform.h"

#include <cmath>

#include "platform/Failure.h"

namespace zyl {

double scaleTransform(double x, std::string_view scaleType, double unchanged)
{
    if (scaleType == "LIN")
        return x;
    if (scaleType == "SQR") {
        if (x < 0)
            throw Failure(FailureCode::Unexpected);
        return std::sqrt(x);
    }
    if (scaleType == "LOG") {
        // Zero fails here, though the square root accepts it: its logarithm would be minus
        // infinity and spoil the fit's sums.
        if (x <= 0)
            throw Failure(FailureCode::Unexpected);
        return std::log(x);
    }
    return unchanged;
}

double scaleInverse(double y, std::string_view scaleType, double unchanged)
{
    if (scaleType == "LIN")
        return y;
    if (scaleType == "SQR")
        return y * y;
    if (scaleType == "LOG") {
        const double x = std::exp(y);
        // e^y leaves the range of double above y of about 709.8; a very negative y just gives 0
        // and passes.
        if (std::isinf(x))
            throw Failure(FailureCode::Overflow);
        return x;
    }
    return unchanged;
}

}  // namespace zyl
