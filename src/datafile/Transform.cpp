/*
 * Computes each result at double precision and puts it back in place at single precision, carrying
 * on past values that fail.
 */
#include "datafile/Transform.h"

#include <cmath>
#include <limits>

namespace zyl {

std::optional<float> transformValue(int transformation, float x, double m, double b)
{
    const double v = x;
    double y = 0;
    switch (transformation) {
    case 1: y = v * m + b; break;
    case 2: y = std::pow(v, m); break;
    // The logarithm of 0 is minus infinity, which the range check below refuses as it does NaN.
    case 3: y = std::log(v); break;
    case 4: y = std::log(v) / std::log(10.0); break;
    case 5: y = std::exp(v); break;
    default: return std::nullopt;
    }
    // NaN fails the comparison too: a power of a negative number, the
    // logarithm of one.
    if (!(std::fabs(y) <= std::numeric_limits<float>::max()))
        return std::nullopt;
    // The range check must come first, since converting a double beyond the float range is
    // undefined.
    return static_cast<float>(y);
}

bool transformDatafile(Datafile& datafile, int transformation, double m, double b)
{
    bool transformed = true;
    for (int k = 1; k <= datasetCount; ++k) {
        Dataset& d = datafile.dataset(k);
        d.minimum = 1e35f;
        d.maximum = -1e35f;
        d.sum = d.sumOfSquares = 0;
        // With step 2 the loop visits items 1, 3, 5 and skips the frequencies between them.
        const int step = datafile.isFrequency(k) ? 2 : 1;
        for (int i = 1; i <= d.count; i += step) {
            if (const auto y = transformValue(transformation, d.value(i), m, b))
                d.value(i) = *y;
            else
                transformed = false;
        }
    }
    return transformed;
}

}  // namespace zyl
